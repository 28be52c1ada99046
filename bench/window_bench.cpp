// Measures "Calculate" in the real window on a file against the run without
// widgets, the plain loop of engine_bench (every ticked row fed in turn on one
// thread) and the floor: the slowest ticked row alone in that loop. The
// ticked rows run side by side on the pool, so the floor is what a run can
// approach; the cost of driving the widgets (progress bar repaints, breaths)
// shows against the run. Runs on whatever Qt platform is set: offscreen, or a
// real X server (e.g. Xvfb) for the full painting path.
//
//   window_bench [--size-mib N] [--reps N]
#include <QApplication>
#include <QCheckBox>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "bench_support.h"
#include "main_window.h"

#include <QPushButton>

namespace {

using namespace quorlin;
using namespace quorlin::bench;

}  // namespace

int main(int argc, char** argv) {
    std::size_t sizeMiB = 256;
    int reps = 3;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--size-mib")) sizeMiB = std::strtoul(argv[i + 1], nullptr, 10);
        else if (!std::strcmp(argv[i], "--reps")) reps = std::atoi(argv[i + 1]);
    }
    int qtArgc = 1;
    QApplication app(qtArgc, argv);

    char pattern[] = "/tmp/quorlin-wbench-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    const std::string file = MakeRandomFile(dir, "bench.bin", sizeMiB << 20);
    ui::TForm1 form;
    form.show();
    form.RadioButtonFile->setChecked(true);
    form.EditInputFile->setText(QString::fromStdString(file));
    std::printf("platform %s, %zu MiB, best of %d\n\n", qPrintable(QGuiApplication::platformName()), sizeMiB, reps);
    std::printf("| algorithms | window (s) | run (s) | plain loop (s) | slowest alone (s) | window / slowest | "
                "window / plain | longest wait (ms) |\n"
                "|---|---:|---:|---:|---:|---:|---:|---:|\n");
    // The longest the window's thread leaves its events waiting during a
    // run: how long a window manager's ping or a screen reader's question
    // may wait for an answer. A timer that fires whenever events are handled
    // measures the gaps between breaths.
    double longestWait = 0;
    Clock::time_point lastBreath = Clock::now();
    QTimer breath;
    breath.setInterval(0);
    QObject::connect(&breath, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        longestWait = std::max(longestWait, std::chrono::duration<double, std::milli>(now - lastBreath).count());
        lastBreath = now;
    });
    const std::vector<std::vector<std::size_t>> cases = {{0}, {15}, {3}, {0, 3, 5, 7}, {5, 7, 9, 14}};
    TimePlainLoop(file, {0});
    for (const auto& rows : cases) {
        for (std::size_t r = 0; r < kAlgorithmCount; ++r) form.CheckBox(r)->setChecked(false);
        for (std::size_t r : rows) form.CheckBox(r)->setChecked(true);
        double window = 1e9, plain = 1e9, run = 1e9, slowest = 1e9;
        longestWait = 0;
        for (int i = 0; i < reps; ++i) {
            plain = std::min(plain, TimePlainLoop(file, rows));
            double longest = 0;
            for (std::size_t r : rows) longest = std::max(longest, TimePlainLoop(file, {r}));
            slowest = std::min(slowest, longest);
            run = std::min(run, TimeRun(file, rows));
            const auto start = Clock::now();
            lastBreath = start;
            breath.start();
            form.Button1Click(static_cast<QObject*>(form.Button1));
            breath.stop();
            window = std::min(window, Seconds(start));
            app.processEvents();
        }
        std::printf("| %s | %.3f | %.3f | %.3f | %.3f | %.2f | %.2f | %.1f |\n", Name(rows).c_str(), window, run, plain,
                    slowest, window / slowest, window / plain, longestWait);
        std::fflush(stdout);
    }
    std::filesystem::remove_all(dir);
    return 0;
}
