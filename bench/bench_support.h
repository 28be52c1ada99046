// Shared by the benchmark programs: a file of random bytes, and the plain loop
// every measurement is compared with.
#pragma once

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <cryptopp/cryptlib.h>

#include <fcntl.h>
#include <unistd.h>

#include "calculation_run.h"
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

// Reads the file in pieces that stay in the cache and feeds each straight to
// every one of `hashes` in turn, on one thread: the floor for the run.
inline double TimeLoop(const std::string& file, std::vector<std::unique_ptr<CryptoPP::HashTransformation>> hashes,
                       Clock::time_point start) {
    const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return -1;
    constexpr std::size_t kPiece = 256 * 1024;
    std::unique_ptr<unsigned char, decltype(&std::free)> piece(
        static_cast<unsigned char*>(std::aligned_alloc(64, kPiece)), &std::free);
    for (ssize_t k; (k = read(fd, piece.get(), kPiece)) > 0;)
        for (auto& h : hashes) h->Update(piece.get(), static_cast<std::size_t>(k));
    close(fd);
    std::vector<CryptoPP::byte> digest(64);
    for (auto& h : hashes) h->Final(digest.data());
    return Seconds(start);
}

// The selected rows' hash objects, from the libraries the window uses on this
// machine.
inline double TimePlainLoop(const std::string& file, const Selection& rows) {
    const auto start = Clock::now();
    std::vector<std::unique_ptr<CryptoPP::HashTransformation>> hashes;
    for (std::size_t r : rows) hashes.push_back(CreateChosen(r));
    return TimeLoop(file, std::move(hashes), start);
}

// A window that costs nothing: fixed check boxes, a progress bar that ignores
// every call.
class NullWindow final : public CalculationWindow {
public:
    NullWindow(std::string file, const Selection& rows) : m_file(std::move(file)) {
        for (std::size_t r : rows) m_checked[r] = true;
    }
    bool IsTextSourceChecked() override { return false; }
    bool IsFileSourceChecked() override { return true; }
    std::string MemoText() override { return {}; }
    std::string InputFileName() override { return m_file; }
    std::bitset<kAlgorithmCount> CheckedRows() override { return m_checked; }
    void SetResultText(std::size_t row, const std::string& text) override { m_results[row] = text; }
    void SetProgressPosition(int) override {}
    void SetProgressMin(int) override {}
    void SetProgressMax(int m) override { m_max = m; }
    int ProgressMax() override { return m_max; }
    void SetProgressStep(int) override {}
    void StepProgress() override {}
    WindowRect OuterRect() override { return {}; }
    void HandlePendingEvents() override {}
    void ShowErrorAt(const std::string& text, int, int) override {
        std::fprintf(stderr, "error: %s\n", text.c_str());
        std::exit(1);
    }

private:
    std::string m_file;
    std::bitset<kAlgorithmCount> m_checked;
    std::string m_results[kAlgorithmCount];
    int m_max = 0;
};

inline double TimeRun(const std::string& file, const Selection& rows) {
    NullWindow window(file, rows);
    const auto start = Clock::now();
    check::RunCalculation(window);
    return Seconds(start);
}

// The same rows computed by their Crypto++ classes, as every row was before
// the fastest implementation was chosen per algorithm: the baseline of the
// speed-up.
inline double TimeCryptoPlusPlusLoop(const std::string& file, const Selection& rows) {
    const auto start = Clock::now();
    std::vector<std::unique_ptr<CryptoPP::HashTransformation>> hashes;
    for (std::size_t r : rows)
        for (const Implementation& impl : Implementations())
            if (std::string(impl.caption) == kCatalogue[r].caption && std::string(impl.library) == "Crypto++")
                hashes.push_back(impl.create());
    return TimeLoop(file, std::move(hashes), start);
}

// Wall time of a shell command, or a negative number when it fails.
inline double TimeCommand(const std::string& command) {
    const auto start = Clock::now();
    const int status = std::system((command + " >/dev/null 2>&1").c_str());
    return status == 0 ? Seconds(start) : -1;
}

inline std::string Name(const Selection& rows) {
    if (rows.size() == kAlgorithmCount) return "all sixteen";
    std::string name;
    for (std::size_t r : rows) name += (name.empty() ? "" : "+") + std::string(kCatalogue[r].caption);
    return name;
}

}  // namespace quorlin::bench
