// Running a shell command from a test: what it wrote on standard output and
// its exit status. Also the quorsum under test, which QUORSUM_UNDER_TEST may
// replace (a sanitizer build of it, for instance).
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace quorlin::testing {

struct ShellResult {
    std::string out;
    int status;
};

inline ShellResult Shell(const std::string& command) {
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string out;
    char chunk[4096];
    while (std::size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) out.append(chunk, n);
    const int raw = pclose(pipe);
    return {out, WIFEXITED(raw) ? WEXITSTATUS(raw) : -1};
}

// The exit status of a command whose output is not wanted (it goes where
// the test's goes).
inline int Status(const std::string& command) {
    const int raw = std::system(command.c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

#ifdef QUORSUM_EXECUTABLE
inline std::string QuorsumUnderTest() {
    const char* other = std::getenv("QUORSUM_UNDER_TEST");
    return other != nullptr && *other != '\0' ? other : QUORSUM_EXECUTABLE;
}

// The quorsum under test behind a watchdog of its own: a run that hangs is
// ended after `seconds` (a sanitizer build gets five times as long) with
// status 124, and its case fails at once instead of the whole test at
// CTest's timeout.
inline std::string WatchedQuorsum(int seconds = 20) {
    const char* other = std::getenv("QUORSUM_UNDER_TEST");
    if (other != nullptr && *other != '\0') seconds *= 5;
    return "timeout -k 2 " + std::to_string(seconds) + " " + QuorsumUnderTest();
}
#endif

}  // namespace quorlin::testing
