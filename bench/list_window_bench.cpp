// Measures the list window against quorsum on the same work: checking a list
// of many small files and one of a large file, and making a list for a
// folder of many small files; and how soon a list of 100,000 lines shows its
// first rows. Runs on whatever Qt platform is set (offscreen, or Xvfb).
//
//   list_window_bench --quorsum PATH [--files N] [--big-mib N] [--lines N] [--reps N]
#include <QApplication>
#include <QTableView>

#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "algorithm_names.h"
#include "bench_support.h"
#include "hash_pool.h"
#include "list_window.h"

namespace {

using namespace quorlin;
using namespace quorlin::bench;
namespace fs = std::filesystem;

// Waits for the window's run to end in an event loop, as the program's own
// loop waits: asleep between events.
double RunWindow(ui::ListWindow& window, const std::function<void()>& start) {
    QEventLoop loop;
    QObject::connect(&window, &ui::ListWindow::RunEnded, &loop, &QEventLoop::quit);
    const auto t = Clock::now();
    start();
    if (window.Running()) loop.exec();
    return Seconds(t);
}

double RunShell(const std::string& command) {
    const auto t = Clock::now();
    const int status = std::system(command.c_str());
    const double seconds = Seconds(t);
    if (status == -1 || !WIFEXITED(status)) std::fprintf(stderr, "failed: %s\n", command.c_str());
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    std::string quorsum;
    std::size_t files = 10000, bigMiB = 1024, lines = 100000;
    int reps = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--quorsum")) quorsum = fs::absolute(argv[i + 1]).string();
        else if (!std::strcmp(argv[i], "--files")) files = std::strtoul(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--big-mib")) bigMiB = std::strtoul(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--lines")) lines = std::strtoul(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--reps")) reps = std::atoi(argv[i + 1]);
    }
    if (quorsum.empty()) {
        std::fprintf(stderr, "usage: list_window_bench --quorsum PATH [--files N] [--big-mib N] [--lines N] [--reps N]\n");
        return 2;
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    char pattern[] = "/tmp/quorlin-lbench-XXXXXX";
    const fs::path root = mkdtemp(pattern);
    const fs::path small = root / "small", big = root / "big";
    fs::create_directories(small / "sub");
    for (std::size_t i = 0; i < files; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "%s/f%05zu", i % 2 ? "sub" : ".", i);
        std::ofstream(small / name) << std::string(100 + i % 3000, static_cast<char>('a' + i % 26));
    }
    fs::create_directories(big);
    MakeRandomFile(big, "big.bin", bigMiB << 20);
    const std::string q = "'" + quorsum + "'";
    std::system(("cd '" + small.string() + "' && " + q + " -r -a sha256 f* sub > ../small.sha256").c_str());
    std::system(("cd '" + big.string() + "' && " + q + " -a sha256 big.bin > ../big.sha256").c_str());
    // Read once, so every run below reads from the page cache.
    std::system(("cat '" + big.string() + "/big.bin' > /dev/null").c_str());

    ui::ListWindow window;
    window.resize(820, 560);
    window.show();
    QApplication::processEvents();
    std::printf("platform %s, %u processors, best of %d\n\n", qPrintable(QGuiApplication::platformName()),
                check::AvailableCores(), reps);
    std::printf("| work | window (s) | quorsum (s) | window / quorsum |\n|---|---:|---:|---:|\n");
    const auto row = [&](const char* what, const std::function<void()>& start, const std::string& command) {
        double bestWindow = 1e9, bestQuorsum = 1e9;
        for (int r = 0; r < reps; ++r) {
            bestWindow = std::min(bestWindow, RunWindow(window, start));
            bestQuorsum = std::min(bestQuorsum, RunShell(command));
        }
        std::printf("| %s | %.3f | %.3f | %.2f |\n", what, bestWindow, bestQuorsum, bestWindow / bestQuorsum);
        std::fflush(stdout);
    };
    const std::string smallList = (root / "small.sha256").string();
    // The list names files relative to its folder: a copy beside them.
    fs::copy_file(smallList, small / "SHA256SUMS", fs::copy_options::overwrite_existing);
    fs::copy_file(root / "big.sha256", big / "SHA256SUMS", fs::copy_options::overwrite_existing);
    row(("check " + std::to_string(files) + " small files").c_str(),
        [&] { window.Check((small / "SHA256SUMS").string()); },
        "cd '" + small.string() + "' && " + q + " -c SHA256SUMS > /dev/null");
    row(("check one file of " + std::to_string(bigMiB) + " MiB").c_str(),
        [&] { window.Check((big / "SHA256SUMS").string()); },
        "cd '" + big.string() + "' && " + q + " -c SHA256SUMS > /dev/null");
    fs::remove(small / "SHA256SUMS");
    const check::ListRequest request{small.string(), *check::RowByName("sha256"), check::MadeForm::Gnu,
                                     (root / "made.sha256").string()};
    row(("make a list for " + std::to_string(files) + " small files").c_str(), [&] { window.Make(request); },
        "cd '" + small.string() + "' && " + q + " -r -a sha256 . > ../quorsum-made.sha256");

    // A long list: from the call to the first rows painted.
    {
        std::ofstream list(root / "LONGSUMS");
        for (std::size_t i = 0; i < lines; ++i) list << std::string(64, '0') << "  absent/file" << i << "\n";
    }
    double firstRows = 1e9;
    for (int r = 0; r < reps; ++r) {
        const auto t = Clock::now();
        window.Check((root / "LONGSUMS").string());
        window.repaint();  // painted now, with its first rows
        firstRows = std::min(firstRows, Seconds(t));
        QEventLoop loop;
        QObject::connect(&window, &ui::ListWindow::RunEnded, &loop, &QEventLoop::quit);
        if (window.Running()) loop.exec();
    }
    std::printf("\n%zu-line list: first rows painted %.0f ms after the window was asked to open it\n", lines,
                firstRows * 1000);
    fs::remove_all(root);
    return 0;
}
