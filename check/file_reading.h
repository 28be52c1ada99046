// A small file read whole: a signature, a key, a list to verify.
#pragma once

#include <cstddef>
#include <string>

namespace quorlin::check {

// 0, or the errno of opening or reading it (EISDIR for a folder).
int ReadWholeFile(const std::string& path, std::string& out);
// The same for its first `limit` bytes at most: enough to tell a file's
// kind without reading a keyring of many megabytes.
int ReadFileStart(const std::string& path, std::string& out, std::size_t limit);

}  // namespace quorlin::check
