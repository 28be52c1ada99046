// A folder walk as its visitor sees it: every file once, depth first with
// each folder's entries in byte order, however far the listing runs ahead of
// the visitor; and a walk that is stopped, or whose visitor throws, ends
// there, with nothing told after it.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "folder_walk.h"
#include "independent_tools.h"
#include "temp_dir.h"

namespace quorlin::check {
namespace {

struct Collected : WalkVisitor {
    std::vector<std::string> files, unreadable, loops;
    std::atomic<bool>* stop = nullptr;
    std::size_t stopAfter = 0;
    std::size_t throwAt = 0;
    void File(const std::string& path) override {
        if (throwAt != 0 && files.size() + 1 == throwAt) throw std::runtime_error("visitor failed");
        files.push_back(path);
        if (stop != nullptr && files.size() == stopAfter) *stop = true;
    }
    void Unreadable(const std::string& path, int) override { unreadable.push_back(path); }
    void Loop(const std::string& folder, const std::string&) override { loops.push_back(folder); }
};

// Folders of files whose names are letters and digits alone, more than the
// walk lists ahead of its visitor: depth first with entries in byte order is
// then the byte order of the whole paths, which sort gives independently.
std::string MakeTree(const testing::TempDir& dir, int folders, int perFolder) {
    const std::filesystem::path tree = dir.path() / "tree";
    for (int f = 0; f < folders; ++f)
        for (int i = 0; i < perFolder; ++i) {
            const auto folder = tree / ("d" + std::to_string(f)) / ("sub" + std::to_string(i % 3));
            std::filesystem::create_directories(folder);
            std::ofstream(folder / ("f" + std::to_string(i))) << "x";
        }
    return tree.string();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(FolderWalk, EveryFileOnceInTheOrderOfTheirPaths) {
    const testing::TempDir dir;
    for (const auto& [folders, perFolder] : {std::pair{1, 1}, std::pair{3, 100}, std::pair{20, 400}}) {
        SCOPED_TRACE(std::to_string(folders) + " folders of " + std::to_string(perFolder));
        const std::string tree = MakeTree(dir, folders, perFolder);
        Collected seen;
        WalkFolder(tree, false, seen);
        EXPECT_EQ(seen.files, Lines(testing::CommandOutput("find '" + tree + "' -type f | LC_ALL=C sort")));
        EXPECT_TRUE(seen.unreadable.empty());
        EXPECT_TRUE(seen.loops.empty());
        std::filesystem::remove_all(tree);
    }
}

TEST(FolderWalk, AStoppedWalkTellsNothingAfterTheStop) {
    const testing::TempDir dir;
    const std::string tree = MakeTree(dir, 20, 400);
    for (std::size_t after : {std::size_t{1}, std::size_t{300}, std::size_t{5000}}) {
        SCOPED_TRACE(after);
        std::atomic<bool> stop{false};
        Collected seen;
        seen.stop = &stop;
        seen.stopAfter = after;
        WalkFolder(tree, false, seen, &stop);
        EXPECT_EQ(seen.files.size(), after);
    }
}

TEST(FolderWalk, AVisitorThatThrowsEndsTheWalk) {
    const testing::TempDir dir;
    const std::string tree = MakeTree(dir, 20, 400);
    for (std::size_t at : {std::size_t{1}, std::size_t{5000}}) {
        Collected seen;
        seen.throwAt = at;
        EXPECT_THROW(WalkFolder(tree, false, seen), std::runtime_error);
        EXPECT_EQ(seen.files.size(), at - 1);
    }
}

}  // namespace
}  // namespace quorlin::check
