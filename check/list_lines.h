// A checksum list's lines, read from a descriptor in blocks: each line
// without its newline, numbered from 1, the byte-order mark a Windows
// editor puts before the first line taken off. Only the current line is
// held, so a list of a million lines costs a block, not its size.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorlin::check {

class ListLines {
public:
    explicit ListLines(int fd) : m_fd(fd) {}

    // The next line, valid until the next call; false at the end or on a
    // read error (Error() then says which).
    bool Next(std::string_view& line);

    std::uintmax_t Number() const { return m_number; }  // of the line last given
    int Error() const { return m_error; }               // errno of a failed read, else 0
    std::uint64_t BytesRead() const { return m_bytes; }
    bool EndsWithNewline() const { return m_lastByte == '\n' || m_bytes == 0; }  // at the end
    bool FirstLineEndsWithCrLf() const { return m_firstCrLf; }
    // Whether Next may wait for more bytes: no whole line is buffered and
    // nothing is ready on the descriptor (a list arriving down a pipe).
    // Never for a regular file.
    bool MightBlock() const;

private:
    bool Fill();

    int m_fd;
    std::string m_buffer;
    std::size_t m_start = 0;  // where the next line starts in m_buffer
    std::string m_line;       // a line that was not whole in the buffer
    std::uintmax_t m_number = 0;
    std::uint64_t m_bytes = 0;
    int m_error = 0;
    bool m_end = false;
    char m_lastByte = 0;
    bool m_firstCrLf = false;
};

}  // namespace quorlin::check
