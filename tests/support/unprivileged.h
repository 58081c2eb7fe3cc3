#pragma once
// Running a stretch of a test without root's right to write into any folder.
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>

namespace hl::test {

// Runs check and gives what it gives ("" when all went well). As root it runs
// in a child process as user nobody, so that folder permissions apply; as
// anyone else it runs here.
inline std::string runWithoutRootRights(const std::function<std::string()>& check) {
  if (::geteuid() != 0) return check();
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    std::string result;
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) {
      result = "cannot become nobody";
    } else {
      try {
        result = check();
      } catch (const std::exception& error) {
        result = std::string("exception: ") + error.what();
      }
    }
    if (!result.empty() && ::write(pipeEnds[1], result.data(), result.size()) < 0) ::_exit(2);
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string result;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, std::size_t(n));
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) result += " (the check's process ended abnormally)";
  return result;
}

}  // namespace hl::test
