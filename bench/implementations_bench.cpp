// Weighs every implementation of every algorithm (Crypto++, OpenSSL, libgcrypt,
// nettle, zlib, ISA-L, libb2) on the same bytes in memory, fed in 1 KiB updates
// as the calculation run feeds them, and shows the row's default and the one
// the programs choose on this processor from these measurements.
//
//   implementations_bench [--size-mib N] [--reps N]
//
// MD2 runs at about a tenth of a percent of the others' speed; it gets a
// sixteenth of the bytes so the run stays short.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <cryptopp/cryptlib.h>

#include "bench_support.h"
#include "chosen_implementations.h"
#include "implementation_choice.h"

namespace {

using namespace quorlin;
using namespace quorlin::bench;

double Seconds(const Implementation& impl, const std::vector<unsigned char>& data) {
    std::vector<CryptoPP::byte> digest(64);
    const auto start = Clock::now();
    auto hash = impl.create();
    for (std::size_t at = 0; at < data.size(); at += kBlockSize) hash->Update(data.data() + at, kBlockSize);
    hash->Final(digest.data());
    return quorlin::bench::Seconds(start);
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t sizeMiB = 128;
    int reps = 5;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--size-mib")) sizeMiB = std::strtoul(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--reps")) reps = std::atoi(argv[i + 1]);
    }
    std::vector<unsigned char> data(sizeMiB << 20);
    std::mt19937_64 random(7);
    for (std::size_t i = 0; i < data.size(); i += 8) {
        const auto word = random();
        std::memcpy(data.data() + i, &word, std::min<std::size_t>(8, data.size() - i));
    }
    const std::vector<unsigned char> md2Data(data.begin(), data.begin() + data.size() / 16);

    std::printf("%s: %zu MiB in memory (MD2: %zu MiB), 1 KiB updates, best of %d\n\n", ProcessorName().c_str(),
                sizeMiB, sizeMiB / 16, reps);
    std::printf("| algorithm | library | MB/s | / fastest | default | chosen here |\n|---|---|---:|---:|:---:|:---:|\n");
    double worstChosen = 1;
    // The candidates of one algorithm take turns, repetition by repetition,
    // so a slow spell of the machine does not fall on one of them alone.
    // The window's sixteen, then the algorithms only quorsum offers.
    std::vector<std::pair<const char*, const char*>> rows;  // caption, library used
    for (const AlgorithmRow& row : kAlgorithms) rows.emplace_back(row.caption, row.library);
    for (const auto& [caption, library] : rows) {
        const auto& bytes = std::string(caption) == "MD2" ? md2Data : data;
        std::vector<std::pair<const Implementation*, double>> best;
        for (const Implementation& impl : Implementations())
            if (std::string(impl.caption) == caption) best.emplace_back(&impl, 1e9);
        for (int i = 0; i < reps; ++i)
            for (auto& [impl, seconds] : best) seconds = std::min(seconds, Seconds(*impl, bytes));
        double fastest = 0;
        std::vector<Weighing> weighings;
        for (const auto& [impl, seconds] : best) {
            fastest = std::max(fastest, bytes.size() / seconds / 1e6);
            weighings.push_back({impl->library, seconds / (bytes.size() / 1048576.0)});
        }
        const std::string chosen = ChooseLibrary(weighings, library);
        for (const auto& [impl, seconds] : best) {
            const double speed = bytes.size() / seconds / 1e6;
            const bool isDefault = std::string(impl->library) == library;
            const bool isChosen = impl->library == chosen;
            if (isChosen) worstChosen = std::min(worstChosen, speed / fastest);
            std::printf("| %s | %s | %.0f | %.3f | %s | %s |\n", caption, impl->library, speed, speed / fastest,
                        isDefault ? "yes" : "", isChosen ? "yes" : "");
        }
        std::fflush(stdout);
    }
    std::printf("\nslowest chosen implementation / fastest candidate: %.3f (target at least 0.952, within 5%%)\n",
                worstChosen);
    return 0;
}
