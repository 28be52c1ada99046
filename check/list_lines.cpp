/*
 * Cuts a descriptor's bytes into lines, a block at a time. Next looks for a newline in the
 * buffered block and calls Fill only once that block is used up, since Fill overwrites it. A line
 * within one block is a view into the buffer; one crossing blocks is gathered in m_line.
 */
#include "list_lines.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace quorlin::check {

namespace {
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kBlock = 1 << 16;
}  // namespace

bool ListLines::Fill() {
    m_buffer.resize(kBlock);
    for (;;) {
        const ssize_t n = read(m_fd, m_buffer.data(), kBlock);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) m_error = errno;
        // End of input and a failed read both set m_end, so Next never reads the descriptor again.
        if (n <= 0) {
            m_buffer.clear();
            m_end = true;
            return false;
        }
        m_buffer.resize(static_cast<std::size_t>(n));
        m_bytes += static_cast<std::uint64_t>(n);
        m_lastByte = m_buffer.back();
        m_start = 0;
        return true;
    }
}

bool ListLines::MightBlock() const {
    if (m_end || m_buffer.find('\n', m_start) != std::string::npos) return false;
    pollfd ready{m_fd, POLLIN, 0};
    // Zero means nothing is ready yet; a hang-up or a failed poll gives false.
    return poll(&ready, 1, 0) == 0;
}

bool ListLines::Next(std::string_view& line) {
    m_line.clear();
    bool pieced = false;  // the line spans blocks: gathered in m_line
    for (;;) {
        if (m_start >= m_buffer.size() && (m_end || !Fill())) {
            // The end: a last line without a newline is still a line.
            if (m_error != 0 || !pieced) return false;
            line = m_line;
            break;
        }
        const std::size_t end = m_buffer.find('\n', m_start);
        const std::size_t stop = end == std::string::npos ? m_buffer.size() : end;
        if (end != std::string::npos && !pieced) {
            line = std::string_view(m_buffer).substr(m_start, stop - m_start);
        } else {
            // With blocks "ab" and "c\nd", m_line becomes "ab", then "abc", and m_start is left at
            // "d".
            m_line.append(m_buffer, m_start, stop - m_start);
            line = m_line;
            pieced = true;
        }
        m_start = stop + (end == std::string::npos ? 0 : 1);
        if (end != std::string::npos) break;
    }
    if (++m_number == 1) {
        // The '\r' is only noted, and stays on the line.
        m_firstCrLf = !line.empty() && line.back() == '\r';
        if (line.substr(0, kByteOrderMark.size()) == kByteOrderMark) line.remove_prefix(kByteOrderMark.size());
    }
    return true;
}

}  // namespace quorlin::check
