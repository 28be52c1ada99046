// A window double for engine tests: it holds the state of the controls a run
// touches and logs every progress-bar and message call in order.
#pragma once

#include <array>
#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "algorithm_catalogue.h"
#include "calculation_window.h"

namespace quorlin::testing {

struct ShownMessage {
    std::string text;
    int x;
    int y;
};

class RecordingWindow : public CalculationWindow {
public:
    bool textSource = true;
    std::string memo;
    std::string fileName;
    std::array<bool, kAlgorithmCount> checked{};
    std::array<std::string, kAlgorithmCount> results{};
    std::array<int, kAlgorithmCount> checkReads{};
    std::vector<std::size_t> publishOrder;  // rows in the order their fields were written
    WindowRect rect{100, 50, 403, 610};

    // Progress bar state with the toolkit's starting range 0..100.
    int position = 0, minimum = 0, maximum = 100, step = 10;
    std::vector<std::string> progressLog;
    std::vector<ShownMessage> messages;
    int steps = 0;

    void CheckAll() { checked.fill(true); }
    void UseFile(const std::string& name) {
        textSource = false;
        fileName = name;
    }

    bool IsTextSourceChecked() override { return textSource; }
    bool IsFileSourceChecked() override { return !textSource; }
    std::string MemoText() override { return memo; }
    std::string InputFileName() override { return fileName; }
    std::bitset<kAlgorithmCount> CheckedRows() override {
        std::bitset<kAlgorithmCount> rows;
        for (std::size_t i = 0; i < kAlgorithmCount; ++i) {
            ++checkReads[i];
            rows[i] = checked[i];
        }
        return rows;
    }
    void SetResultText(std::size_t row, const std::string& text) override {
        results.at(row) = text;
        publishOrder.push_back(row);
    }

    void SetProgressPosition(int p) override {
        progressLog.push_back("position " + std::to_string(p));
        position = Clamp(p);
    }
    void SetProgressMin(int m) override {
        progressLog.push_back("min " + std::to_string(m));
        if (m > maximum) throw std::out_of_range("progress minimum above maximum");
        minimum = m;
        position = Clamp(position);
    }
    void SetProgressMax(int m) override {
        progressLog.push_back("max " + std::to_string(m));
        if (m < minimum) throw std::out_of_range("progress maximum below minimum");
        maximum = m;
        position = Clamp(position);
    }
    int ProgressMax() override { return maximum; }
    void SetProgressStep(int s) override {
        progressLog.push_back("step " + std::to_string(s));
        step = s;
    }
    // Steps are counted rather than logged: a large file takes millions.
    void StepProgress() override {
        ++steps;
        position = Clamp(position + step);
    }
    WindowRect OuterRect() override { return rect; }
    void ShowErrorAt(const std::string& text, int x, int y) override { messages.push_back({text, x, y}); }
    // Counts the breaths; from breath number `abandonAt` on, the user has
    // closed the window.
    int breaths = 0;
    int abandonAt = 0;
    void HandlePendingEvents() override {
        ++breaths;
        if (abandonAt > 0 && breaths >= abandonAt) throw RunAbandoned();
    }

private:
    int Clamp(int p) const { return p < minimum ? minimum : (p > maximum ? maximum : p); }
};

// The catalogue row whose check box carries `caption`.
inline std::size_t RowOf(const std::string& caption) {
    for (std::size_t i = 0; i < kAlgorithmCount; ++i)
        if (caption == kCatalogue[i].caption) return i;
    throw std::invalid_argument("no algorithm captioned " + caption);
}

}  // namespace quorlin::testing
