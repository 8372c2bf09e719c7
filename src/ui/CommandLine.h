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
