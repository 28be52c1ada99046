// Reading one input (a named file, a FIFO or device given by name, or
// standard input) and hashing it with the chosen algorithms.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quorlin::cli {

struct HashResult {
    bool ok = false;
    int error = 0;  // errno of the failure when not ok
    std::vector<std::string> digests;
};

// "-" is standard input. A folder is an error (EISDIR); a read that fails
// part-way gives no digests.
HashResult HashInput(const std::string& name, const std::vector<std::size_t>& rows, bool uppercase);

HashResult HashBytes(const std::string& bytes, const std::vector<std::size_t>& rows, bool uppercase);

}  // namespace quorlin::cli
