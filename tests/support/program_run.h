#pragma once
// Runs a built program as a script would: its own process, its arguments as
// given, its output and messages caught in files of a temporary folder.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <vector>

#include "support/temp_dir.h"

extern char** environ;

namespace hl::test {

struct ProgramRun {
  int status = -1;  // exit status, or -1 when the program did not exit normally
  std::string out, err;
};

inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& args) {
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
  while (waitpid(pid, &wstatus, 0) < 0)
    if (errno != EINTR) return run;
  if (WIFEXITED(wstatus)) run.status = WEXITSTATUS(wstatus);
  run.out = streams.read("out");
  run.err = streams.read("err");
  return run;
}

}  // namespace hl::test
