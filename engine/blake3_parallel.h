// BLAKE3 of a whole buffer on several threads at once: the BLAKE3 team's
// reference crate with its rayon feature (blake3_rayon/). The C
// implementation (adapter_blake3.cpp) hashes streams and small inputs, where
// threads cost more than they save.
#pragma once

#include <cstddef>

namespace quorlin {

// Writes the first `outBytes` bytes of the BLAKE3 output of `size` bytes at
// `data` to `out` (the digest of b3sum --length outBytes), hashed on at most
// `threads` threads. False when no thread could be started.
bool Blake3Parallel(const unsigned char* data, std::size_t size, unsigned threads, unsigned char* out,
                    std::size_t outBytes);

}  // namespace quorlin
