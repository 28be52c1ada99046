#include "algorithm_costs.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "algorithm_catalogue.h"

namespace quorlin::cli {
namespace {

struct Cost {
    std::string_view caption;
    double microsecondsPerMiB;
};

// From implementations_bench over 128 MiB, the catalogue's pick for each row.
// Only the ratios matter; a faster machine scales them all alike.
constexpr std::array<Cost, kAlgorithmCount> kCosts{{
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
}};

}  // namespace

double CostPerMiB(std::size_t row) {
    for (const Cost& cost : kCosts)
        if (cost.caption == kCatalogue.at(row).caption) return cost.microsecondsPerMiB;
    throw std::logic_error("no measured cost for " + std::string(kCatalogue.at(row).caption));
}

}  // namespace quorlin::cli
