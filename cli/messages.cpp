#include "messages.h"

#include <signal.h>
#include <stdio_ext.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <cwctype>

namespace quorlin::cli {
namespace {

// Characters a shell gives a meaning to anywhere in a word.
bool ShellSpecial(char c) { return std::strchr("!\"$&()*;<=>?[\\]^`|' :", c) != nullptr && c != '\0'; }

// The characters that may stand between double quotes as they are, when a
// name holds a single quote and nothing else that needs care.
bool PlainInDoubleQuotes(char c, std::size_t at, std::size_t size) {
    if (std::isalnum(static_cast<unsigned char>(c)) || std::strchr("%+,-./:]_ '@", c) != nullptr) return true;
    if (c == '#' || c == '~') return at == 0;
    if (c == '{' || c == '}') return size == 1;
    return false;
}

char ControlLetter(char c) {
    switch (c) {
        case '\a': return 'a';
        case '\b': return 'b';
        case '\f': return 'f';
        case '\n': return 'n';
        case '\r': return 'r';
        case '\t': return 't';
        case '\v': return 'v';
        default: return 0;
    }
}

// How many bytes at `at` make one character in the current locale, and
// whether it prints. A byte that starts no valid character is one
// unprintable byte; an incomplete character at the end takes the rest.
std::pair<std::size_t, bool> CharacterAt(std::string_view name, std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(name[at]);
    if (MB_CUR_MAX == 1) return {1, std::isprint(c) != 0};
    std::mbstate_t state{};
    wchar_t wide = 0;
    const std::size_t n = std::mbrtowc(&wide, name.data() + at, name.size() - at, &state);
    if (n == static_cast<std::size_t>(-1)) return {1, false};
    if (n == static_cast<std::size_t>(-2)) return {name.size() - at, false};
    return {std::max<std::size_t>(n, 1), std::iswprint(static_cast<wint_t>(wide)) != 0};
}

// The name between single quotes, closed around single quotes ('\'') and
// around $'...' pieces for what does not print (octal bytes, or \n, \t and
// the like). `escapeOpen` says whether a $'...' piece is open: it is the
// state after the previous pass, which coreutils carries into its second pass
// over a name with a single quote; the output keeps that trace.
struct SingleQuoted {
    std::string text;
    bool escapeOpen = false;
    bool singleQuote = false;    // the name holds one
    bool doubleQuotable = true;  // every character may stand as it is between double quotes
};

SingleQuoted QuoteSingle(std::string_view name, bool escapeOpen) {
    SingleQuoted q;
    q.escapeOpen = escapeOpen;
    std::string& out = q.text;
    out = "'";
    const auto openEscape = [&] {
        if (!q.escapeOpen) out += "'$'";
        q.escapeOpen = true;
        out += '\\';
    };
    const auto closeEscape = [&] {
        if (q.escapeOpen) out += "''";
        q.escapeOpen = false;
    };
    for (std::size_t i = 0; i < name.size();) {
        const char c = name[i];
        if (const char letter = ControlLetter(c)) {
            openEscape();
            out += letter;
            q.doubleQuotable = false;
            ++i;
            continue;
        }
        if (c == '\'') {
            out += "'\\''";
            q.escapeOpen = false;
            q.singleQuote = true;
            ++i;
            continue;
        }
        const auto [bytes, printable] = CharacterAt(name, i);
        if (!printable) {
            for (std::size_t k = 0; k < bytes; ++k) {
                const auto b = static_cast<unsigned char>(name[i + k]);
                openEscape();
                out += static_cast<char>('0' + (b >> 6));
                out += static_cast<char>('0' + ((b >> 3) & 7));
                out += static_cast<char>('0' + (b & 7));
            }
            q.doubleQuotable = false;
        } else {
            for (std::size_t k = 0; k < bytes; ++k) {
                closeEscape();
                out += name[i + k];
            }
            if (bytes == 1 && !PlainInDoubleQuotes(c, i, name.size())) q.doubleQuotable = false;
        }
        i += bytes;
    }
    out += '\'';
    return q;
}

// Whether a name can be shown as it is: nothing in it a shell would read
// differently, nothing that does not print, no colon (messages use colons
// to separate their parts).
bool ShowsAsItIs(std::string_view name) {
    if (name.empty()) return false;
    for (std::size_t i = 0; i < name.size();) {
        const char c = name[i];
        if (ShellSpecial(c) || c == '\\' || ControlLetter(c) != 0) return false;
        if ((c == '#' || c == '~') && i == 0) return false;
        if ((c == '{' || c == '}') && name.size() == 1) return false;
        const auto [bytes, printable] = CharacterAt(name, i);
        if (!printable) return false;
        i += bytes;
    }
    return true;
}

}  // namespace

std::string QuoteName(std::string_view name) {
    if (ShowsAsItIs(name)) return std::string(name);
    SingleQuoted q = QuoteSingle(name, false);
    if (!q.singleQuote) return q.text;
    if (q.doubleQuotable) return "\"" + std::string(name) + "\"";
    return QuoteSingle(name, q.escapeOpen).text;
}

namespace {
// Read by the signal handler that erases the status line.
volatile std::sig_atomic_t g_statusShown = 0;
bool g_outputIsTerminal = false;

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
    std::setvbuf(stdout, nullptr, g_outputIsTerminal ? _IOLBF : _IOFBF, kOutputBuffer);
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
    if (__fpending(stdout) + text.size() > kOutputBuffer) FlushOutput();
    if (g_outputIsTerminal || text.size() > kOutputBuffer) ClearStatus();  // written at once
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
