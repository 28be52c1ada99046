// Shared by the benchmark programs: a file of random bytes, and the plain loop
// every measurement is compared with.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <cryptopp/cryptlib.h>

#include "engine.h"

namespace quorlin::bench {

using Clock = std::chrono::steady_clock;
using Selection = std::vector<std::size_t>;

inline double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

inline std::string MakeRandomFile(const std::filesystem::path& dir, const char* name, std::size_t bytes) {
    const auto path = (dir / name).string();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    std::mt19937_64 random(42);
    std::vector<std::uint64_t> chunk(1 << 17);
    for (std::size_t written = 0; written < bytes;) {
        for (auto& w : chunk) w = random();
        const std::size_t n = std::min(bytes - written, chunk.size() * sizeof(std::uint64_t));
        std::fwrite(chunk.data(), 1, n, f);
        written += n;
    }
    std::fclose(f);
    return path;
}

// Reads the file in 1024-byte chunks with the run's stdio buffering and feeds
// them straight to the selected Crypto++ objects: the floor for the run.
inline double TimePlainLoop(const std::string& file, const Selection& rows) {
    const auto start = Clock::now();
    std::vector<std::unique_ptr<CryptoPP::HashTransformation>> hashes;
    for (std::size_t r : rows) hashes.push_back(kCatalogue[r].create());
    std::FILE* f = std::fopen(file.c_str(), "rb");
    std::setvbuf(f, nullptr, _IOFBF, kStdioBufferSize);
    unsigned char block[kBlockSize];
    while (std::size_t k = std::fread(block, 1, sizeof block, f))
        for (auto& h : hashes) h->Update(block, k);
    std::fclose(f);
    std::vector<CryptoPP::byte> digest(64);
    for (auto& h : hashes) h->Final(digest.data());
    return Seconds(start);
}

inline std::string Name(const Selection& rows) {
    if (rows.size() == kAlgorithmCount) return "all sixteen";
    std::string name;
    for (std::size_t r : rows) name += (name.empty() ? "" : "+") + std::string(kCatalogue[r].caption);
    return name;
}

}  // namespace quorlin::bench
