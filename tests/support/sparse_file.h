// A sparse file just over 4 GiB, with marker bytes near the ends and around
// the 2 GiB and 4 GiB marks, where a 32-bit length or offset goes wrong.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quorlin::testing {

constexpr std::int64_t kGiB = std::int64_t{1} << 30;
constexpr std::int64_t kSparseLength = 4 * kGiB + 1500;

inline void MakeSparseFile(const std::string& path) {
    const int fd = open(path.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    if (fd < 0 || ftruncate(fd, kSparseLength) != 0) throw std::runtime_error("cannot make " + path);
    const auto at = [fd](std::int64_t offset, const std::string& bytes) {
        if (pwrite(fd, bytes.data(), bytes.size(), offset) != static_cast<ssize_t>(bytes.size()))
            throw std::runtime_error("cannot write the sparse file");
    };
    at(0, "start of the file");
    at(2 * kGiB - 5, "across 2 GiB");
    at(4 * kGiB - 5, "across 4 GiB");
    at(kSparseLength - 3, "end");
    close(fd);
}

}  // namespace quorlin::testing
