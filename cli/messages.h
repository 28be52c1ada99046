// Messages on standard error in coreutils' form: "quorsum: NAME: reason",
// with NAME quoted the way coreutils quotes it for a shell.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "name_quoting.h"

namespace quorlin::cli {

using check::QuoteName;

// A status line on standard error, redrawn in place ("\r", text, erase to the
// end of the line), and its removal. Every message and every flush of the
// results removes it first, so it never mixes with them.
void ShowStatus(const std::string& text);
void ClearStatus();
// SIGINT, SIGTERM and SIGHUP erase the status line before they end quorsum.
void EraseStatusOnSignals();

// Standard output is fully buffered in a buffer of this size, and flushed
// whenever quorsum is about to wait: lines appear as soon as nothing else is
// ready, and many small results cost few writes. On a terminal it is line
// buffered, as in coreutils, so each result shows at once. Into a pipe or
// socket, which other runs may share (xargs -P), the buffer is PIPE_BUF:
// every write(2) then holds whole lines and is atomic, so no line is cut by
// another run's.
inline constexpr std::size_t kOutputBuffer = 64 * 1024;

// Sets standard output's buffering as above; called once, first thing.
void SetUpOutput();

// Buffers `text` (whole lines) so that one write(2) carries all of it.
void WriteWhole(const std::string& text);

// Writes what standard output holds, after removing the status line.
void FlushOutput();

// "quorsum: " + text, on standard error.
void Complain(const std::string& text);
// "quorsum: NAME: strerror(error)".
void ComplainAbout(std::string_view name, int error);

}  // namespace quorlin::cli
