#include "blake3_parallel.h"

extern "C" int quorlin_blake3_parallel(const unsigned char* data, std::size_t len, std::size_t threads,
                                       unsigned char* out, std::size_t outLen);

namespace quorlin {

bool Blake3Parallel(const unsigned char* data, std::size_t size, unsigned threads, unsigned char* out,
                    std::size_t outBytes) {
    return quorlin_blake3_parallel(data, size, threads, out, outBytes) == 0;
}

}  // namespace quorlin
