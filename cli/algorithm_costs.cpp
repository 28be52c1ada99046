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

// From implementations_bench over 128 MiB, the catalogue's pick for each row.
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
    {"SHA3-224", 1300},
    {"SHA3-256", 1380},
    {"SHA3-384", 1800},
    {"SHA3-512", 2600},
    {"BLAKE2b", 1050},
    {"BLAKE2s", 1700},
    {"SM3", 2900},
    {"CRC32C", 300},
}};

}  // namespace

double CostPerMiB(std::size_t row) {
    for (const Cost& cost : kCosts)
        if (cost.caption == Caption(row)) return cost.microsecondsPerMiB;
    throw std::logic_error("no measured cost for " + std::string(Caption(row)));
}

}  // namespace quorlin::cli
