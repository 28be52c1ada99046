// A small file read whole: a signature, a key, a list to verify.
#pragma once

#include <string>

namespace quorlin::check {

// 0, or the errno of opening or reading it (EISDIR for a folder).
int ReadWholeFile(const std::string& path, std::string& out);

}  // namespace quorlin::check
