// Sequential binary reading of the file a run hashes, behind an interface so a
// failing read can be injected in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace quorlin {

class FileInput {
public:
    virtual ~FileInput() = default;
    // Opens `name` for binary reading without ever blocking. False when it
    // cannot be opened or is neither a regular file nor a block device (a
    // directory, a FIFO, a socket, a character device such as /dev/zero).
    virtual bool Open(const std::string& name) = 0;
    // Length in bytes, found by seeking to the end; the read position is then
    // back at the start.
    virtual std::int64_t Length() = 0;
    // Reads up to `size` bytes; 0 at end of file or on a read error.
    virtual std::size_t Read(unsigned char* buffer, std::size_t size) = 0;
    // True once a read has failed (as opposed to reaching the end of file).
    virtual bool Failed() = 0;
    // The errno of that failure, as the system gave it.
    virtual int Error() { return 0; }
    virtual void Close() = 0;
};

// Files are read from the system 64 KiB at a time and handed out in the
// sizes asked for (the run asks for 1024-byte blocks). C stdio does the same
// underneath, but its fread of 1 KiB costs about 500 ns a call: 0.13 s per
// 256 MiB, more than CRC32 and Adler32 take to hash them.
inline constexpr std::size_t kReadBufferSize = 64 * 1024;

class BufferedFileInput final : public FileInput {
public:
    BufferedFileInput();
    ~BufferedFileInput() override;
    BufferedFileInput(const BufferedFileInput&) = delete;
    BufferedFileInput& operator=(const BufferedFileInput&) = delete;

    bool Open(const std::string& name) override;
    std::int64_t Length() override;
    std::size_t Read(unsigned char* buffer, std::size_t size) override;
    bool Failed() override { return m_failed; }
    int Error() override { return m_error; }
    void Close() override;

private:
    int m_fd = -1;
    bool m_failed = false;
    int m_error = 0;
    std::unique_ptr<unsigned char[]> m_buffer;
    std::size_t m_start = 0, m_end = 0;  // the unread part of m_buffer
};

}  // namespace quorlin
