#include "messages.h"

#include <stdio_ext.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace quorlin::cli {
namespace {

bool Special(char c, std::size_t at) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
    if ((c == '#' || c == '~') && at == 0) return true;
    return std::strchr(" !\"$&'()*;<=>?[\\]^`{|}", c) != nullptr && c != '\0';
}

bool Control(char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }

std::string ControlPiece(char c) {
    switch (c) {
        case '\n': return "$'\\n'";
        case '\t': return "$'\\t'";
        case '\r': return "$'\\r'";
        default: {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(c));
            return std::string("$'") + octal + "'";
        }
    }
}

}  // namespace

std::string QuoteName(std::string_view name) {
    if (name.empty()) return "''";
    bool special = false, quote = false, control = false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        special |= Special(name[i], i);
        quote |= name[i] == '\'';
        control |= Control(name[i]);
    }
    if (!special) return std::string(name);
    if (quote && !control && name.find_first_of("\"$`\\!") == std::string_view::npos)
        return "\"" + std::string(name) + "\"";
    // Single quotes, closed around each control character or single quote.
    std::string out = "'";
    for (char c : name) {
        if (Control(c)) out += "'" + ControlPiece(c) + "'";
        else if (c == '\'') out += "'\\''";
        else out += c;
    }
    out += "'";
    // '' pieces left empty by the closing and reopening are dropped.
    for (std::size_t at; (at = out.find("''$")) != std::string::npos && at == 0;) out.erase(0, 2);
    if (out.size() >= 2 && out.compare(out.size() - 2, 2, "''") == 0 && out.size() > 2 &&
        out[out.size() - 3] == '\'')
        out.erase(out.size() - 2);
    return out;
}

namespace {
bool g_statusShown = false;
bool g_outputIsTerminal = false;
}

void SetUpOutput() {
    g_outputIsTerminal = isatty(STDOUT_FILENO) == 1;
    std::setvbuf(stdout, nullptr, g_outputIsTerminal ? _IOLBF : _IOFBF, kOutputBuffer);
}

void ShowStatus(const std::string& text) {
    std::fflush(stdout);
    const std::string line = "\r" + text + "\x1b[K";
    std::fwrite(line.data(), 1, line.size(), stderr);
    g_statusShown = true;
}

void ClearStatus() {
    if (!g_statusShown) return;
    std::fputs("\r\x1b[K", stderr);
    g_statusShown = false;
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
    FlushOutput();
    std::fprintf(stderr, "quorsum: %s\n", text.c_str());
}

void ComplainAbout(std::string_view name, int error) { Complain(QuoteName(name) + ": " + std::strerror(error)); }

}  // namespace quorlin::cli
