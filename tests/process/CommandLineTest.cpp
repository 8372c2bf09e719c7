// The real executable's command line, run as a terminal would run it: with
// no display at all, so that --help and --version must answer before Qt
// looks for a window system.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"

// Starts the built executable as a child process and compares its exit status, standard output and
// standard error with fixed text. Each test walks a table of arguments, environment and expected
// lines, and every row goes through RunGame, which builds both lists, spawns the child, waits for
// it and returns a TRun. Output goes to files rather than pipes, so the child cannot block on a
// full pipe while the parent only waits.
extern char** environ;

namespace {

struct TRun {
  // Stays -1 when nothing could be started, a value no ended child gives.
  int exitCode = -1;
  std::string out, err;
};

// Runs the game with `args` in the environment this process has, less
// everything that names a display or a language, plus `env`.
TRun RunGame(const std::vector<std::string>& args, const std::vector<std::string>& env,
             const std::string& exe = LUMO_EXE, const std::string& input = "/dev/null") {
  // The "=" keeps a match to the whole name: "LANG=" does not drop LANGUAGE, which needs its own
  // entry. A variable that a test sets belongs here too, or the child gets the inherited value
  // beside the test's.
  static const char* const dropped[] = {"DISPLAY=",   "WAYLAND_DISPLAY=", "QT_QPA_PLATFORM=", "LANG=", "LANGUAGE=",
                                        "LC_ALL=",    "LC_MESSAGES=",     "LUMO_LANG=",       "LUMO_TEST_HOOK="};
  std::vector<std::string> all = env;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    bool drop = false;
    for (const char* d : dropped) drop = drop || entry.rfind(d, 0) == 0;
    if (!drop) all.push_back(entry);
  }
  std::vector<char*> envp;
  // These pointers reach into the strings of `all`, which must not change or go away before the
  // spawn.
  for (auto& e : all) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> argStore = {exe};
  argStore.insert(argStore.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argStore) argv.push_back(a.data());
  argv.push_back(nullptr);

  TempDir dir;
  const std::string out = dir.File("out"), err = dir.File("err");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // With /dev/null the child reads end of file at once instead of sharing the test runner's input.
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  const int rc = ::posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  TRun run;
  // Without a child there is nothing to wait for, and waitpid would take a pid of -1 as any child.
  if (rc != 0) {
    ADD_FAILURE() << "could not start " << LUMO_EXE;
    return run;
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  // A child killed by signal 9 gives 137, so a crash cannot pass for the expected 0 or 2.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.out = TempDir::Read(out);
  run.err = TempDir::Read(err);
  return run;
}

// Without a line end, find gives npos and the whole text comes back.
std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(CommandLineProcessTest, HelpAndVersionAnswerWithoutADisplayInTheChosenLanguage) {
  const struct {
    std::vector<std::string> args;
    std::vector<std::string> env;
    const char* firstLine;
  } cases[] = {
      {{"--help"}, {"LANG=C"}, "使い方: lumo [オプション]"},
      {{"--help"}, {"LANG=C.UTF-8"}, "使い方: lumo [オプション]"},
      {{"--help"}, {"LANG=ja_JP.UTF-8"}, "使い方: lumo [オプション]"},
      {{"-h"}, {"LANG=en_US.UTF-8"}, "Usage: lumo [options]"},
      {{"--help"}, {"LANG=de_DE.UTF-8"}, "Aufruf: lumo [Optionen]"},
      // A language the game lacks gets English, or the next one it has.
      {{"--help"}, {"LANG=pt_PT.UTF-8"}, "Usage: lumo [options]"},
      {{"--help"}, {"LANG=pt_PT.UTF-8", "LANGUAGE=pt:ja"}, "使い方: lumo [オプション]"},
      {{"--help"}, {"LANG=C", "LUMO_LANG=en"}, "Usage: lumo [options]"},
      {{"--help", "--lang", "ja"}, {"LANG=en_US.UTF-8", "LUMO_LANG=en"}, "使い方: lumo [オプション]"},
      {{"--lang=en", "--help"}, {"LANG=C"}, "Usage: lumo [options]"},
      {{"--version"}, {"LANG=C"}, "lumo 1.1.2.8"},
      {{"-v"}, {"LANG=en_US.UTF-8"}, "lumo 1.1.2.8"},
  };
  for (const auto& c : cases) {
    // Reads the first entry of both lists, so no row may leave either empty.
    SCOPED_TRACE(c.args[0] + " " + c.env[0]);
    const TRun run = RunGame(c.args, c.env);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(FirstLine(run.out), c.firstLine);
    EXPECT_EQ(run.err, "");
  }
}

TEST(CommandLineProcessTest, AWrongCommandLineSaysWhatInOneLineThenTheUsageAndExitsWith2) {
  const struct {
    std::vector<std::string> args;
    const char* lang;
    const char* error;
    const char* usage;
  } cases[] = {
      {{"--bogus"}, "LANG=en_US.UTF-8", "lumo: unknown option: --bogus", "Usage: lumo [options]"},
      {{"--bogus"}, "LANG=C", "lumo: 知らないオプションです: --bogus", "使い方: lumo [オプション]"},
      {{"--lang"}, "LANG=en_US.UTF-8", "lumo: option --lang needs a value", "Usage: lumo [options]"},
      {{"results.rnk"}, "LANG=en_US.UTF-8", "lumo: unexpected argument: results.rnk", "Usage: lumo [options]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0] + " " + c.lang);
    const TRun run = RunGame(c.args, {c.lang});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    const std::size_t lineEnd = run.err.find('\n');
    // Must stop here: npos + 1 wraps to 0, and the error line itself would be compared with the
    // usage.
    ASSERT_NE(lineEnd, std::string::npos) << run.err;
    EXPECT_EQ(run.err.substr(0, lineEnd), c.error);
    EXPECT_EQ(FirstLine(run.err.substr(lineEnd + 1)), c.usage);
  }
}

// The language chosen on the command line holds for the game itself, over
// LUMO_LANG: a won game's box (written out by the test hook) speaks it.
TEST(CommandLineProcessTest, TheLanguageOptionHoldsWhileThePlayerPlays) {
  TempDir dir;
  // The game can keep its results beside its executable, so a copy keeps this win out of the
  // build's folder.
  const std::string exe = dir.File("lumo");
  std::filesystem::copy_file(LUMO_EXE, exe);
  const std::string input = dir.File("commands");
  TempDir::Write(input, "win 65 7 2026/12/16\nclose\n");
  const struct {
    std::vector<std::string> args;
    // The hook writes a line break inside a box as a backslash and an n, so each box is one line
    // of output.
    const char* box;
  } cases[] = {
      {{"--lang", "en"}, "inform:Cleared!\\n\\nSolved in 7 clicks."},
      {{"--lang=ja"}, "inform:くりあ\\n\\nクリック : 7 回"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args[0]);
    // Sets the opposite of the language the option asks for, so the environment alone cannot make
    // a row pass.
    const std::string against = c.args[0] == "--lang" ? "LUMO_LANG=ja" : "LUMO_LANG=en";
    const TRun run = RunGame(c.args, {"QT_QPA_PLATFORM=offscreen", "LUMO_TEST_HOOK=1", against, "LANG=C"}, exe, input);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The added line end makes the match fail if the box says anything after the expected text.
    EXPECT_NE(run.out.find(std::string(c.box) + "\n"), std::string::npos) << run.out;
  }
}

}  // namespace
