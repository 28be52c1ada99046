#include "messages.h"

#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cctype>
#include <cstdio>
#include <cstring>

namespace quorlin::cli {

namespace {
// Read by the signal handler that erases the status line.
volatile std::sig_atomic_t g_statusShown = 0;
bool g_outputIsTerminal = false;
std::size_t g_outputBuffer = kOutputBuffer;  // SetUpOutput's choice

// A signal that ends the program leaves no status line behind: the line is
// erased, and the program then dies of the same signal, as it would have.
extern "C" void EraseStatusAndDie(int signal) {
    if (g_statusShown) {
        const char erase[] = "\r\x1b[K";
        [[maybe_unused]] const ssize_t ignored = write(STDERR_FILENO, erase, sizeof erase - 1);
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}
}

void EraseStatusOnSignals() {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;  // left ignored
        action.sa_handler = EraseStatusAndDie;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESETHAND;
        sigaction(signal, &action, nullptr);
    }
}

void SetUpOutput() {
    g_outputIsTerminal = isatty(STDOUT_FILENO) == 1;
    struct stat info {};
    const bool shared = fstat(STDOUT_FILENO, &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
    g_outputBuffer = shared ? PIPE_BUF : kOutputBuffer;
    std::setvbuf(stdout, nullptr, g_outputIsTerminal ? _IOLBF : _IOFBF, g_outputBuffer);
}

void ShowStatus(const std::string& text) {
    std::fflush(stdout);
    const std::string line = "\r" + text + "\x1b[K";
    std::fwrite(line.data(), 1, line.size(), stderr);
    g_statusShown = 1;
}

void ClearStatus() {
    if (!g_statusShown) return;
    std::fputs("\r\x1b[K", stderr);
    g_statusShown = 0;
}

void FlushOutput() {
    if (__fpending(stdout) == 0) return;
    ClearStatus();
    std::fflush(stdout);
}

void WriteWhole(const std::string& text) {
    // Flushed first if it would not fit, so stdio never cuts it in two.
    if (__fpending(stdout) + text.size() > g_outputBuffer) FlushOutput();
    if (g_outputIsTerminal || text.size() > g_outputBuffer) ClearStatus();  // written at once
    std::fwrite(text.data(), 1, text.size(), stdout);
}

void Complain(const std::string& text) {
    // A message starts on an erased line, whether or not results wait.
    ClearStatus();
    FlushOutput();
    std::fprintf(stderr, "quorsum: %s\n", text.c_str());
}

void ComplainAbout(std::string_view name, int error) { Complain(QuoteName(name) + ": " + std::strerror(error)); }

}  // namespace quorlin::cli
