// Runs the real game in a child process, driven through its test hook
// (LUMO_TEST_HOOK=1): commands go to its standard input, answers and boxes
// come back on its standard output, its error output goes to a file.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

class GameProcess {
public:
  // How long a wait for the game may take before the test calls it a hang:
  // only a guard, never a limit the game is held to; wide enough for a start
  // on a long history under the sanitizers on a loaded two-core machine, and
  // within CTest's limit for a process test.
  static constexpr int HangGuardMilliseconds = 120000;

  GameProcess() = default;
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;
  ~GameProcess() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (in_ >= 0) ::close(in_);
    if (out_ >= 0) ::close(out_);
  }

  // Environment entries that replace the inherited ones of the same name.
  std::vector<std::string> env;
  // Runs the game as user nobody through setpriv (only root may).
  bool asNobody = false;
  // When not zero, the game's address space is limited to this many bytes
  // (through prlimit).
  unsigned long long addressLimit = 0;
  // Where the error output goes.
  std::string errFile = "/dev/null";

  // Starts `exe` and waits until its window is up.
  void Start(const std::string& exe) {
    // A game that ended early must fail the test, not kill the test runner
    // when a command is written to it.
    ::signal(SIGPIPE, SIG_IGN);
    int in[2], out[2];
    ASSERT_EQ(::pipe2(in, O_CLOEXEC), 0);
    ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);

    // The test's own entries first: they win over these defaults. The boxes
    // the tests read are the Japanese ones, whatever the machine's language.
    std::vector<std::string> all = env;
    for (std::string d : {"QT_QPA_PLATFORM=offscreen", "LUMO_TEST_HOOK=1", "LUMO_LANG=ja"}) {
      const std::string name = d.substr(0, d.find('=') + 1);
      bool set = false;
      for (const std::string& mine : env) set = set || mine.rfind(name, 0) == 0;
      if (!set) all.push_back(d);
    }
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      const std::string name = entry.substr(0, entry.find('=') + 1);
      bool replaced = false;
      for (const std::string& mine : all) replaced = replaced || mine.rfind(name, 0) == 0;
      if (!replaced) all.push_back(entry);
    }
    std::vector<char*> envp;
    for (auto& e : all) envp.push_back(e.data());
    envp.push_back(nullptr);

    std::vector<std::string> args;
    if (asNobody) args = {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--"};
    if (addressLimit != 0) {
      for (std::string a : {std::string("/usr/bin/prlimit"), "--as=" + std::to_string(addressLimit), std::string("--")}) {
        args.push_back(a);
      }
    }
    args.push_back(exe);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int rc = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    in_ = in[1];
    out_ = out[0];
    ASSERT_EQ(rc, 0);
    WaitFor("ready");
  }

  // Sends a hook command and waits until the game has done it.
  void Send(const std::string& command) {
    const std::string line = command + "\n";
    ASSERT_EQ(::write(in_, line.data(), line.size()), static_cast<ssize_t>(line.size()));
    if (command != "close") WaitFor("ok " + command);
  }

  // Closes the window and waits for the game to end; returns its exit status.
  int Close() {
    Send("close");
    return Wait();
  }

  // Sends `sig` and waits for the game to end; returns its exit status.
  int Stop(int sig) {
    ::kill(pid_, sig);
    return Wait();
  }

  // Everything the game wrote to its standard output so far.
  const std::string& Output() const { return seen_; }

  // The boxes that told the player of a file, one a line: every warning and
  // every information box but a won or given-up game's own.
  std::string Reports() const {
    std::string reports;
    for (std::size_t at = 0; at < seen_.size();) {
      std::size_t end = seen_.find('\n', at);
      if (end == std::string::npos) end = seen_.size();
      const std::string line = seen_.substr(at, end - at);
      const bool box = line.rfind("warn:", 0) == 0 || line.rfind("inform:", 0) == 0;
      const bool game = line.rfind("inform:くりあ", 0) == 0 || line.rfind("inform:ギブアップ", 0) == 0;
      if (box && !game) reports += line + "\n";
      at = end + 1;
    }
    return reports;
  }

  pid_t Pid() const { return pid_; }

  // Sends `sig` without waiting.
  void Signal(int sig) const { ::kill(pid_, sig); }

  // Waits for the game to end (after Signal); returns its exit status.
  int WaitForEnd() { return Wait(); }

private:
  void WaitFor(const std::string& line) {
    while (seen_.find(line + "\n") == std::string::npos) {
      pollfd p{out_, POLLIN, 0};
      ASSERT_GT(::poll(&p, 1, HangGuardMilliseconds), 0) << "waited in vain for \"" << line << "\"; the game said: " << seen_;
      ASSERT_TRUE(ReadSome()) << "the game ended before \"" << line << "\": " << seen_;
    }
  }
  bool ReadSome() {
    char buf[4096];
    const ssize_t n = ::read(out_, buf, sizeof buf);
    if (n <= 0) return false;
    seen_.append(buf, static_cast<std::size_t>(n));
    return true;
  }
  int Wait() {
    for (;;) {
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, HangGuardMilliseconds) <= 0) {
        ADD_FAILURE() << "the game did not end; it said: " << seen_;
        ::kill(pid_, SIGKILL);
        break;
      }
      if (!ReadSome()) break;
    }
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return status;
  }

  pid_t pid_ = -1;
  int in_ = -1;
  int out_ = -1;
  std::string seen_;
};
