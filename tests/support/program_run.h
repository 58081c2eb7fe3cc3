#pragma once
// Runs a built program as a script would: its own process, its arguments as
// given, its output and messages caught in files of a temporary folder.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace hl::test {

struct ProgramRun {
  int status = -1;  // exit status, or -1 when the program did not exit normally
  std::string out, err;
  long peakKilobytes = 0;  // the child's peak resident memory (ru_maxrss)
  bool timedOut = false;   // killed by the time guard
};

// Runs program and waits for it; with a time guard (seconds > 0) a child
// still running after that long is killed and reported as timedOut.
inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args,
                             int guardSeconds = 0) {
  TempDir streams;
  const std::string outFile = streams.file("out"), errFile = streams.file("err");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  ProgramRun run;
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int wstatus = 0;
  rusage usage{};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(guardSeconds);
  for (;;) {
    const pid_t done = wait4(pid, &wstatus, guardSeconds > 0 ? WNOHANG : 0, &usage);
    if (done == pid) break;
    if (done < 0 && errno != EINTR) return run;
    if (guardSeconds > 0 && std::chrono::steady_clock::now() > deadline && !run.timedOut) {
      run.timedOut = true;
      kill(pid, SIGKILL);
    }
    if (guardSeconds > 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  run.peakKilobytes = usage.ru_maxrss;
  if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
  run.out = streams.read("out");
  run.err = streams.read("err");
  return run;
}

// A program running as a child whose standard output comes back through a
// pipe, line by line; its standard error goes to /dev/null when quiet.
class PipedChild {
 public:
  PipedChild(const std::string& program, const std::vector<std::string>& args, bool quietErrors = false) {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    if (quietErrors) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    out_ = fdopen(fds[0], "r");
  }
  ~PipedChild() {
    if (out_) fclose(out_);
  }
  PipedChild(const PipedChild&) = delete;
  PipedChild& operator=(const PipedChild&) = delete;

  pid_t pid() const { return pid_; }
  // The next line with its line feed, or "" at the end of the output.
  std::string line() {
    char buffer[256] = {};
    return out_ && std::fgets(buffer, sizeof buffer, out_) ? std::string(buffer) : std::string();
  }
  // The exit status, or -1 when the child did not exit by itself.
  int wait() {
    if (pid_ <= 0) return -1;
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0)
      if (errno != EINTR) return -1;
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  FILE* out_ = nullptr;
};

// Peak memory checks of a child hold in the ordinary build only: under the
// sanitizers the child's own bookkeeping blurs the figure.
inline constexpr bool kChildMemoryMeasurable =
#ifdef HL_SANITIZED_BUILD
    false;
#else
    true;
#endif

}  // namespace hl::test
