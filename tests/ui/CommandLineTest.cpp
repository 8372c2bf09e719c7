/*
 * Checks how ParseCommandLine sorts arguments into an action, a language and a problem with its
 * culprit, and how the usage, error and version texts come out in Japanese and English. The text
 * functions take no language argument: they follow whatever InstallTranslation last set for the
 * whole process, so a test that switches it ends by putting Japanese back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "CommandLine.h"
#include "Language.h"

namespace {

using TAction = TCommandLine::TAction;
using TProblem = TCommandLine::TProblem;

// Help wins over version in either role, and an error wins over help. A language is kept even when
// the action is Help. The values after -platform and --style must pass along with their options,
// or "offscreen" and "Fusion" would be reported as extra arguments like game.ini.
TEST(CommandLineTest, ReadsTheOptionsAndLetsQtsOwnPass) {
  const struct {
    QStringList args;
    TAction action;
    const char* language;
    TProblem problem;
    const char* culprit;
  } cases[] = {
      {{}, TAction::Play, "", TProblem::None, ""},
      {{"--help"}, TAction::Help, "", TProblem::None, ""},
      {{"-h"}, TAction::Help, "", TProblem::None, ""},
      {{"--version"}, TAction::Version, "", TProblem::None, ""},
      {{"-v"}, TAction::Version, "", TProblem::None, ""},
      {{"--version", "--help"}, TAction::Help, "", TProblem::None, ""},
      {{"--lang", "en"}, TAction::Play, "en", TProblem::None, ""},
      {{"--lang=ja", "--help"}, TAction::Help, "ja", TProblem::None, ""},
      {{"-platform", "offscreen", "-reverse", "--style", "Fusion"}, TAction::Play, "", TProblem::None, ""},
      {{"--bogus"}, TAction::Error, "", TProblem::UnknownOption, "--bogus"},
      {{"-x"}, TAction::Error, "", TProblem::UnknownOption, "-x"},
      {{"--help", "--bogus"}, TAction::Error, "", TProblem::UnknownOption, "--bogus"},
      {{"--lang"}, TAction::Error, "", TProblem::MissingValue, "--lang"},
      {{"game.ini"}, TAction::Error, "", TProblem::ExtraArgument, "game.ini"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.join(' ').toStdString());
    // The parser expects the program name first, as in argv, so {"--help"} is passed as {"lumo",
    // "--help"}.
    const TCommandLine line = ParseCommandLine(QStringList{QStringLiteral("lumo")} + c.args);
    EXPECT_EQ(line.Action, c.action);
    EXPECT_EQ(line.Language, QString::fromLatin1(c.language));
    EXPECT_EQ(line.Problem, c.problem);
    EXPECT_EQ(line.Culprit, QString::fromLatin1(c.culprit));
  }
}

TEST(CommandLineTest, TextsFollowTheInstalledLanguage) {
  // Filled in by hand, so the error text is tested apart from the parser. The same object is used
  // for both languages, which shows that the wording is chosen when ErrorText is called.
  TCommandLine unknown;
  unknown.Action = TAction::Error;
  unknown.Problem = TProblem::UnknownOption;
  unknown.Culprit = QStringLiteral("--bogus");

  InstallTranslation(QStringLiteral("ja"));
  EXPECT_TRUE(UsageText().startsWith(QStringLiteral("使い方: lumo [オプション]\n")));
  EXPECT_EQ(ErrorText(unknown), QStringLiteral("lumo: 知らないオプションです: --bogus"));

  InstallTranslation(QStringLiteral("en"));
  EXPECT_TRUE(UsageText().startsWith(QStringLiteral("Usage: lumo [options]\n")));
  EXPECT_EQ(ErrorText(unknown), QStringLiteral("lumo: unknown option: --bogus"));
  // Every option the parser knows is in the usage.
  for (const char* option : {"-h, --help", "-v, --version", "--lang <code>", "LUMO_LANG"})
    EXPECT_TRUE(UsageText().contains(QString::fromLatin1(option))) << option;
  // Tests running later in this process may expect the Japanese texts.
  InstallTranslation(QStringLiteral("ja"));
}

// The version the game names is the release the package was made from: the
// one its changelog's first entry names. It is the same in every language.
TEST(CommandLineTest, TheVersionIsTheChangelogsAndTheSameInEveryLanguage) {
  std::ifstream changelog(LUMO_CHANGELOG);
  std::string first;
  // Fails for a file that could not be opened as well as for an empty one.
  ASSERT_TRUE(std::getline(changelog, first)) << LUMO_CHANGELOG;
  const std::size_t open = first.find('('), close = first.find(')');
  ASSERT_TRUE(open != std::string::npos && close > open) << first;
  // Takes what lies between the first parentheses: in "name (1.2) rest" they are at 5 and 9, so
  // three characters from 6 give "1.2".
  const QString expected = QStringLiteral("lumo ") + QString::fromStdString(first.substr(open + 1, close - open - 1));
  for (const char* language : {"ja", "en"}) {
    InstallTranslation(QString::fromLatin1(language));
    EXPECT_EQ(VersionText(), expected) << language;
  }
  InstallTranslation(QStringLiteral("ja"));
}

}  // namespace
