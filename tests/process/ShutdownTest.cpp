#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempDir.h"

extern char** environ;

namespace {

const std::string kIni = "; my settings\r\n[Field]\r\nWidth=7\r\nHeight=4\r\n[Pattern]\r\nType=3\r\n";
const std::string kRnk = "83,21,1,5,5,2008/01/23\r\n4000,3,6,20,12,2026/12/15\r\n";

// The game copied into a folder of its own, so that its two files land there.
class Game {
public:
  Game() {
    std::filesystem::copy_file(LUMO_EXE, dir.File("lumo"));
    TempDir::Write(dir.File("lumo.ini"), kIni);
    TempDir::Write(dir.File("lumo.rnk"), kRnk);
  }
  ~Game() {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  }

  // Starts the game and waits until its field is on the (offscreen) screen.
  void Start() {
    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) env.emplace_back(*e);
    env.emplace_back("QT_QPA_PLATFORM=offscreen");
    env.emplace_back("LUMO_REPORT_STARTUP=1");
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string exe = dir.File("lumo");
    char* argv[] = {exe.data(), nullptr};
    ASSERT_EQ(::posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string seen;
    char buf[512];
    while (seen.find("LUMO_FIRST_PAINT") == std::string::npos) {
      pollfd p{out[0], POLLIN, 0};
      ASSERT_GT(::poll(&p, 1, 120000), 0) << "the game did not paint its field (a guard against a hang only): " << seen;
      const ssize_t n = ::read(out[0], buf, sizeof buf);
      ASSERT_GT(n, 0) << "the game ended early: " << seen;
      seen.append(buf, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
  }

  // Sends `sig` and returns how the game ended.
  int Stop(int sig) {
    ::kill(pid, sig);
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = -1;
    return status;
  }

  std::string Ini() const { return TempDir::Read(dir.File("lumo.ini")); }
  std::string Rnk() const { return TempDir::Read(dir.File("lumo.rnk")); }

  TempDir dir;
  pid_t pid = -1;
};

TEST(Shutdown, SessionSignalsCloseTheGameAndSaveBothFiles) {
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(sig);
    Game game;
    game.Start();
    // A settings file changed by hand while the game runs is written over at
    // close; the results file is read again and keeps what another copy of
    // the game (here the hand) added meanwhile.
    const std::string added = "5,5,2,3,3,2026/12/16\r\n";
    TempDir::Write(game.dir.File("lumo.rnk"), kRnk + added);
    TempDir::Write(game.dir.File("lumo.ini"), "");
    const int status = game.Stop(sig);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(game.Ini(), kIni);
    EXPECT_EQ(game.Rnk(), kRnk + added);
  }
}

TEST(Shutdown, AKilledGameLeavesBothFilesAsTheyWere) {
  Game game;
  game.Start();
  const int status = game.Stop(SIGKILL);
  EXPECT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(game.Ini(), kIni);
  EXPECT_EQ(game.Rnk(), kRnk);
}

}  // namespace
