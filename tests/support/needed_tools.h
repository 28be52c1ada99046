// The peer tools a test program runs as independent oracles. When one is
// not installed, every test of the program is skipped with its name and
// how to install it, instead of failing for a reason that is no fault of
// the code (scripts/setup.sh installs them all).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

namespace quorlin::testing {

// The first of `tools` that is not installed, or "" when all are: for a
// test that needs a tool the rest of its program does not.
inline std::string MissingTool(std::initializer_list<const char*> tools) {
    for (const char* tool : tools)
        if (std::system(("command -v '" + std::string(tool) + "' >/dev/null 2>&1").c_str()) != 0) return tool;
    return {};
}

class NeededTools : public ::testing::Environment {
public:
    NeededTools(std::initializer_list<const char*> tools) : m_tools(tools.begin(), tools.end()) {}
    void SetUp() override {
        for (const std::string& tool : m_tools)
            if (std::system(("command -v '" + tool + "' >/dev/null 2>&1").c_str()) != 0)
                GTEST_SKIP() << "needs " << tool << ", which is not installed: scripts/setup.sh test installs it";
    }

private:
    std::vector<std::string> m_tools;
};

}  // namespace quorlin::testing

// At a test file's top level: the tools its tests run.
#define QUORLIN_NEEDS_TOOLS(...)                                                                \
    [[maybe_unused]] static ::testing::Environment* const quorlin_needed_tools_environment = \
        ::testing::AddGlobalTestEnvironment(new ::quorlin::testing::NeededTools({__VA_ARGS__}))
