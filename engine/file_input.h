// Sequential binary reading of the file a run hashes, behind an interface so a
// failing read can be injected in tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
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
    virtual void Close() = 0;
};

inline constexpr std::size_t kStdioBufferSize = 64 * 1024;

// C stdio with 64-bit offsets.
class StdioFileInput final : public FileInput {
public:
    ~StdioFileInput() override;
    bool Open(const std::string& name) override;
    std::int64_t Length() override;
    std::size_t Read(unsigned char* buffer, std::size_t size) override;
    bool Failed() override;
    void Close() override;

private:
    std::FILE* m_file = nullptr;
};

}  // namespace quorlin
