// A regular file mapped whole for reading, for a hash that runs over all of
// it on several threads at once (blake3_parallel.h).
#pragma once

#include <cstddef>

namespace quorlin {

// A read of a page a file lost to truncation while mapped raises SIGBUS,
// which would end the process. While a MappedFile lives, such a page and
// those after it read as zeros instead, and Truncated() says so: the bytes
// read are then not the file's, and the read is a failure.
class MappedFile {
public:
    // Maps the first `size` bytes of `fd`. Data() is nullptr when it cannot
    // be mapped (Error() is errno); a size of 0 maps nothing and succeeds.
    MappedFile(int fd, std::size_t size);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    const unsigned char* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }
    int Error() const { return m_error; }
    // Whether a page was lost to truncation while mapped.
    bool Truncated() const;

private:
    const unsigned char* m_data = nullptr;
    std::size_t m_size = 0;
    int m_error = 0;
    int m_slot = -1;  // its place among the guarded mappings
};

}  // namespace quorlin
