// The game's command line: --help, --version and --lang, read before any
// window exists, so that the first two work without a display.
#pragma once

#include <QString>
#include <QStringList>
#include <cstdio>
#include <optional>

struct TCommandLine {
  enum class TAction { Play, Help, Version, Error };
  enum class TProblem { None, UnknownOption, MissingValue, ExtraArgument };
  TAction Action = TAction::Play;
  // The value of --lang; empty when not given.
  QString Language;
  TProblem Problem = TProblem::None;
  // The option or argument at fault, as typed.
  QString Culprit;
};

// Reads `arguments` (the program first). Help wins over version, and an
// error over both. Qt's own options (-platform, -style, ...) pass unread:
// the application object takes them later.
TCommandLine ParseCommandLine(const QStringList& arguments);

// The texts, in the language installed at the call.
QString UsageText();
// "lumo 1.1.2.8".
QString VersionText();
// One line saying what was wrong (without its line end).
QString ErrorText(const TCommandLine& line);

// Reads the command line, picks the language (--lang, else LUMO_LANG, else
// the desktop's) into `language` and installs it, and answers --help and
// --version on `out`, an error with the usage on `err`. Returns the exit
// code when the run ends here (0 after help or version, 2 after an error),
// nothing when the game is to be played.
std::optional<int> RunCommandLine(const QStringList& arguments, QString& language, std::FILE* out, std::FILE* err);

// main's side of the above: a start with arguments gets a short-lived
// application object to read them (and --help and --version their answer);
// a plain start, as a desktop launcher makes it, has nothing to read, and
// building an application object twice is a cost on the way to the first
// frame. `language` is left empty then, for PlayLanguage.
std::optional<int> AnswerCommandLine(int& argc, char** argv, QString& language);
// The language to play in: the one the command line chose, else the choice
// from LUMO_LANG and the desktop's languages.
QString PlayLanguage(const QString& fromCommandLine);
