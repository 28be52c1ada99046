#include "algorithm_costs.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "algorithm_table.h"

namespace quorlin::cli {
namespace {

struct Cost {
    std::string_view caption;
    double microsecondsPerMiB;
};

// From implementations_bench (128 MiB for the sixteen, 64 MiB for the rest),
// the pick for each row.
// Only the ratios matter; a faster machine scales them all alike.
constexpr std::array<Cost, kRowCount> kCosts{{
    {"MD5", 1510},
    {"MD2", 100000},
    {"MD4", 906},
    {"CRC32", 43},
    {"Adler32", 103},
    {"SHA1", 618},
    {"SHA-224", 720},
    {"SHA-256", 720},
    {"SHA-384", 1460},
    {"SHA-512", 1460},
    {"Tiger", 1754},
    {"RIPEMD-160", 2075},
    {"RIPEMD-128", 2639},
    {"RIPEMD-256", 2160},
    {"WHIRLPOOL", 5000},
    {"Panama (LE)", 671},
    {"SHA3-224", 1756},
    {"SHA3-256", 1859},
    {"SHA3-384", 2422},
    {"SHA3-512", 3461},
    {"BLAKE2b", 1091},
    {"BLAKE2s", 1579},
    {"SM3", 2427},
    {"CRC32C", 123},
    {"CRC (cksum)", 59},
    {"BSD sum", 1591},
    {"SysV sum", 463},
    {"XXH32", 221},
    {"XXH64", 81},
    {"XXH3", 68},
    {"XXH128", 68},
}};

}  // namespace

double CostPerMiB(std::size_t row) {
    for (const Cost& cost : kCosts)
        if (cost.caption == Caption(row < kRowCount ? row : Blake2bRow(64))) return cost.microsecondsPerMiB;
    throw std::logic_error("no measured cost for " + std::string(Caption(row)));
}

}  // namespace quorlin::cli
