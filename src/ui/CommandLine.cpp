/*
 * Turns the program's arguments into either a decision to play or a printed answer with an exit
 * code. AnswerCommandLine builds a temporary application object and hands the arguments to
 * RunCommandLine, which parses them, installs a language and prints. ParseCommandLine itself
 * prints nothing and reports errors in the returned struct, so the texts are made after the
 * language is in force. PlayLanguage settles the language later for a start on which none was
 * chosen here.
 */
#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "Language.h"
#include "VersionConfig.h"

namespace {

constexpr const char* ProgramName = "lumo";

// The options QGuiApplication and QApplication read for themselves; the
// values say which of them take one.
struct TQtOption {
  // Without the leading dash, as QCommandLineOption expects it.
  const char* name;
  bool takesValue;
};
// The parser must know these although their values go unused: a name missing here counts as an
// unknown option and ends the run with code 2. A wrong takesValue would make the option's value
// look like an extra argument, or swallow the argument after it.
constexpr TQtOption QtOptions[] = {
    {"platform", true},     {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qmljsdebugger", true}, {"qwindowgeometry", true},   {"qwindowicon", true},   {"qwindowtitle", true},
    {"session", true},      {"display", true},            {"geometry", true},      {"style", true},
    {"stylesheet", true},   {"reverse", false},           {"widgetcount", false},  {"nograb", false},
    {"dograb", false},      {"sync", false},
};

void Print(std::FILE* file, const QString& text) {
  // Converted to the locale's encoding, which is what a terminal expects.
  std::fputs(text.toLocal8Bit().constData(), file);
  std::fflush(file);
}

}  // namespace

TCommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // "-platform offscreen" is one option, as Qt writes its own.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
  const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
  // The value name "code" is what makes --lang take a value.
  const QCommandLineOption lang(QStringLiteral("lang"), QString(), QStringLiteral("code"));
  parser.addOptions({help, version, lang});
  for (const TQtOption& qt : QtOptions) {
    QCommandLineOption option(QString::fromLatin1(qt.name));
    // An option without a value name is a plain switch to the parser.
    if (qt.takesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  TCommandLine line;
  if (!parser.parse(arguments)) {
    line.Action = TCommandLine::TAction::Error;
    if (!parser.unknownOptionNames().isEmpty()) {
      line.Problem = TCommandLine::TProblem::UnknownOption;
      const QString name = parser.unknownOptionNames().first();
      // The parser reports names without dashes, so they are put back by length: x becomes -x and
      // foo becomes --foo.
      line.Culprit = (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    } else {
      // The one other way parsing fails: an option that takes a value came last.
      line.Problem = TCommandLine::TProblem::MissingValue;
      line.Culprit = QStringLiteral("--lang");
    }
    // Language is still empty on this path, so the error text appears in the language chosen from
    // LUMO_LANG and the desktop.
    return line;
  }
  // The game takes no plain arguments; only the first one is reported.
  if (!parser.positionalArguments().isEmpty()) {
    line.Action = TCommandLine::TAction::Error;
    line.Problem = TCommandLine::TProblem::ExtraArgument;
    line.Culprit = parser.positionalArguments().first();
    return line;
  }
  line.Language = parser.value(lang);
  // Tested before version, so help wins when both are given. With neither, Action keeps its
  // default, Play.
  if (parser.isSet(help))
    line.Action = TCommandLine::TAction::Help;
  else if (parser.isSet(version))
    line.Action = TCommandLine::TAction::Version;
  return line;
}

QString UsageText() {
  // The codes come from the translations built in, so a new language lists
  // itself.
  QStringList codes = AvailableTranslations();
  codes.prepend(QString::fromLatin1(SourceLanguage));
  //: The whole text of "lumo --help". %1 is the program's name, %2 the
  //: codes of the languages ("ja, de, en"). Keep the option names as they
  //: are; align the descriptions as you like.
  return QCoreApplication::translate("CommandLine",
                                     "使い方: %1 [オプション]\n"
                                     "ランプを押して、すべてのランプを点けるか消すかしてそろえるパズルです。\n"
                                     "\n"
                                     "オプション:\n"
                                     "  -h, --help         この説明を表示して終わります。\n"
                                     "  -v, --version      バージョンを表示して終わります。\n"
                                     "  --lang <コード>    表示の言語を選びます (%2)。\n"
                                     "                     環境変数 LUMO_LANG でも選べます。\n")
      .arg(QString::fromLatin1(ProgramName), codes.join(QStringLiteral(", ")));
}

QString VersionText() { return QString::fromLatin1(ProgramName) + QLatin1Char(' ') + QStringLiteral(LUMO_VERSION); }

// Gives an empty text when there is no problem to report.
QString ErrorText(const TCommandLine& line) {
  const QString program = QString::fromLatin1(ProgramName);
  switch (line.Problem) {
    case TCommandLine::TProblem::UnknownOption:
      //: %1 is the program's name, %2 the option as typed.
      return QCoreApplication::translate("CommandLine", "%1: 知らないオプションです: %2").arg(program, line.Culprit);
    case TCommandLine::TProblem::MissingValue:
      return QCoreApplication::translate("CommandLine", "%1: オプション %2 には値が要ります").arg(program, line.Culprit);
    case TCommandLine::TProblem::ExtraArgument:
      return QCoreApplication::translate("CommandLine", "%1: 余分な引数です: %2").arg(program, line.Culprit);
    case TCommandLine::TProblem::None: break;
  }
  return {};
}

std::optional<int> RunCommandLine(const QStringList& arguments, QString& language, std::FILE* out, std::FILE* err) {
  const TCommandLine line = ParseCommandLine(arguments);
  language = ChooseLanguage(line.Language, qEnvironmentVariable("LUMO_LANG"), DesktopLanguages(),
                            AvailableTranslations());
  // Has to come before the switch, because the usage and error texts are translated at the moment
  // they are built.
  InstallTranslation(language);
  switch (line.Action) {
    case TCommandLine::TAction::Play: return std::nullopt;
    case TCommandLine::TAction::Help: Print(out, UsageText()); return 0;
    case TCommandLine::TAction::Version: Print(out, VersionText() + QLatin1Char('\n')); return 0;
    // Message and usage go to the error stream together, so standard output stays empty after a
    // mistake.
    case TCommandLine::TAction::Error: Print(err, ErrorText(line) + QLatin1Char('\n') + UsageText()); return 2;
  }
  // Not reached for the four actions above; it gives the function a return value on every path.
  return std::nullopt;
}

std::optional<int> AnswerCommandLine(int& argc, char** argv, QString& language) {
  if (argc <= 1) return std::nullopt;
  // arguments() needs an application object. This one is destroyed on return, before main builds
  // its QApplication, as Qt allows only one at a time; main then installs the translation again
  // for the new object.
  const QCoreApplication early(argc, argv);
  return RunCommandLine(QCoreApplication::arguments(), language, stdout, stderr);
}

QString PlayLanguage(const QString& fromCommandLine) {
  // A language already chosen by RunCommandLine is kept; it is empty after a start without
  // arguments, and the choice is then made here without a --lang value.
  if (!fromCommandLine.isEmpty()) return fromCommandLine;
  return ChooseLanguage(QString(), qEnvironmentVariable("LUMO_LANG"), DesktopLanguages(), AvailableTranslations());
}
