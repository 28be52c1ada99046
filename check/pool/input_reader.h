// Reading an input to its end, for the reader thread and for small files.
#pragma once

#include <cstddef>

namespace quorlin::check {

// Reads until `size` bytes or the end of the input; the errno of a failure.
int ReadFull(int fd, unsigned char* buffer, std::size_t size, std::size_t& got);

}  // namespace quorlin::check
