// Measures the calculation run against a plain loop that reads the same file in
// 1024-byte chunks with stdio and feeds them straight to the Crypto++ objects,
// and the run's peak memory for a small and a large file.
//
//   engine_bench [--size-mib N] [--reps N] [--memory-gib N] [--file PATH]
//
// Prints one table row per case: best-of-N seconds for both, and their ratio.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "bench_support.h"

namespace {

using namespace quorlin;
using namespace quorlin::bench;

// Peak resident memory (KiB) of a child process that runs one calculation.
long PeakMemoryKiB(const std::string& file, const Selection& rows) {
    const pid_t child = fork();
    if (child == 0) {
        TimeRun(file, rows);
        _exit(0);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    return usage.ru_maxrss;
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t sizeMiB = 256, memoryGiB = 1;
    int reps = 3;
    std::string file;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--size-mib")) sizeMiB = std::strtoul(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--reps")) reps = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--memory-gib")) memoryGiB = std::strtoul(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--file")) file = argv[i + 1];
    }

    char pattern[] = "/tmp/quorlin-bench-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    if (file.empty()) file = MakeRandomFile(dir, "bench.bin", sizeMiB << 20);
    const auto fileBytes = std::filesystem::file_size(file);

    std::vector<Selection> cases;
    for (std::size_t r = 0; r < kAlgorithmCount; ++r) cases.push_back({r});
    cases.push_back({0, 5, 7, 3});  // MD5+SHA1+SHA-256+CRC32, in catalogue terms
    std::sort(cases.back().begin(), cases.back().end());
    Selection all(kAlgorithmCount);
    for (std::size_t r = 0; r < kAlgorithmCount; ++r) all[r] = r;
    cases.push_back(all);

    std::printf("file: %.0f MiB, best of %d runs each\n\n", fileBytes / 1048576.0, reps);
    std::printf("| algorithms | run (s) | plain loop (s) | MB/s (run) | run / plain |\n");
    std::printf("|---|---:|---:|---:|---:|\n");
    double worst = 0;
    TimePlainLoop(file, {0});  // bring the file into the page cache
    for (const auto& rows : cases) {
        double run = 1e9, plain = 1e9;
        // Interleaved so drift hits both alike. Cases that take seconds (MD2)
        // vary little and get two repetitions.
        for (int i = 0; i < (plain > 5 ? std::min(reps, 2) : reps); ++i) {
            plain = std::min(plain, TimePlainLoop(file, rows));
            run = std::min(run, TimeRun(file, rows));
        }
        worst = std::max(worst, run / plain);
        std::printf("| %s | %.3f | %.3f | %.0f | %.3f |\n", Name(rows).c_str(), run, plain, fileBytes / run / 1e6,
                    run / plain);
        std::fflush(stdout);
    }
    std::printf("\nworst run / plain: %.3f\n", worst);

    // The four a download page most often lists, against the Crypto++-only
    // loop of before and against rhash on the same file (single-threaded).
    const Selection four = {0, 3, 5, 7};
    double run = 1e9, cpp = 1e9, rhash = 1e9;
    for (int i = 0; i < reps; ++i) {
        run = std::min(run, TimeRun(file, four));
        cpp = std::min(cpp, TimeCryptoPlusPlusLoop(file, four));
        const double r = TimeCommand("rhash --md5 --crc32 --sha1 --sha256 '" + file + "'");
        if (r >= 0) rhash = std::min(rhash, r);
    }
    std::printf("\nMD5+CRC32+SHA1+SHA-256: run %.3f s, Crypto++ only %.3f s (speed-up %.2f)", run, cpp, cpp / run);
    if (rhash < 1e9) std::printf(", rhash %.3f s (run / rhash %.3f)\n", rhash, run / rhash);
    else std::printf(", rhash not installed (scripts/bench.sh installs it)\n");

    const std::string small = MakeRandomFile(dir, "small.bin", 1 << 20);
    const std::string large = MakeRandomFile(dir, "large.bin", memoryGiB << 30);
    std::printf("\npeak resident memory, all sixteen: %zu MiB file %ld KiB, %zu GiB file %ld KiB\n",
                std::size_t{1}, PeakMemoryKiB(small, all), memoryGiB, PeakMemoryKiB(large, all));
    std::filesystem::remove_all(dir);
    return 0;
}
