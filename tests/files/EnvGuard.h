// Restores the environment variables a test changes. POSIX only: the tests
// that move the per-user folders about have no Windows counterpart.
#pragma once

#ifndef _WIN32
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class EnvGuard {
public:
  explicit EnvGuard(std::vector<std::string> names) {
    for (auto& n : names) {
      const char* v = std::getenv(n.c_str());
      saved_.emplace_back(n, v ? std::optional<std::string>(v) : std::nullopt);
    }
  }
  ~EnvGuard() {
    for (const auto& [n, v] : saved_) Set(n.c_str(), v ? v->c_str() : nullptr);
  }
  EnvGuard(const EnvGuard&) = delete;
  EnvGuard& operator=(const EnvGuard&) = delete;

  // Sets `name`, or removes it when `value` is null.
  static void Set(const char* name, const char* value) {
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  }

private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};
#endif
