// A list read line by line in blocks gives the lines the file holds,
// whatever the block boundaries; the names a list holds are found again.
#include "list_lines.h"

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "name_set.h"
#include "temp_dir.h"

namespace quorlin::check {
namespace {

// Each list text goes through a real file and descriptor into ListLines, and what comes back is
// gathered in a Read to be compared with a table of expected results. NameSet is tested apart from
// that, with look-ups both before and after further names are added.
struct Read {
    std::vector<std::string> lines;
    bool endsWithNewline = false;
    bool crlf = false;
    std::uint64_t bytes = 0;
};

Read ReadAll(const std::string& text) {
    testing::TempDir dir;
    const std::string path = dir.Write("list", text);
    const int fd = open(path.c_str(), O_RDONLY);
    ListLines lines(fd);
    Read read;
    std::string_view line;
    while (lines.Next(line)) {
        // Copied into a string of its own, so the result does not depend on how long the view
        // stays valid.
        read.lines.emplace_back(line);
        // Numbers count from 1: after the first line is stored, both sides are 1.
        EXPECT_EQ(lines.Number(), read.lines.size());
    }
    // The loop ends on any false from Next, so a read error must be ruled out before the lines
    // count as the whole file.
    EXPECT_EQ(lines.Error(), 0);
    read.endsWithNewline = lines.EndsWithNewline();
    read.crlf = lines.FirstLineEndsWithCrLf();
    read.bytes = lines.BytesRead();
    // ListLines was given this descriptor, so it is closed only after the last question to it.
    close(fd);
    return read;
}

TEST(ListLines, LinesAsTheFileHoldsThem) {
    // With blocks of 65,536 bytes, 200,000 bytes fill three (196,608) and run into a fourth.
    const std::string longName(200000, 'n');  // spans several blocks
    const std::string block(65535, 'b');      // its newline is a block's last byte
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
        bool endsWithNewline;
        bool crlf;
    } cases[] = {
        {"empty", "", {}, true, false},
        {"two lines", "a\nb\n", {"a", "b"}, true, false},
        {"no last newline", "a\nb", {"a", "b"}, false, false},
        {"blank lines kept", "\n\na\n", {"", "", "a"}, true, false},
        {"byte-order mark, first line only", "\xEF\xBB\xBFx\n\xEF\xBB\xBFy\n", {"x", "\xEF\xBB\xBFy"}, true, false},
        {"CR LF kept in the line", "a\r\nb\r\n", {"a\r", "b\r"}, true, true},
        {"a line longer than a block", "x\n" + longName + "\ny", {"x", longName, "y"}, false, false},
        {"a long last line", longName, {longName}, false, false},
        {"a newline at a block's end", block + "\nz\n", {block, "z"}, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Read read = ReadAll(c.text);
        EXPECT_EQ(read.lines, c.lines);
        EXPECT_EQ(read.endsWithNewline, c.endsWithNewline);
        EXPECT_EQ(read.crlf, c.crlf);
        // Bytes dropped from the lines still count: the byte-order mark case gives 10, both marks
        // and both newlines included.
        EXPECT_EQ(read.bytes, c.text.size());
    }
}

TEST(NameSet, FindsWhatWasAddedAndNothingElse) {
    NameSet names;
    for (const char* name : {"b", "a", "sub/c", "caf\xE9", "a b"}) names.Add(name);
    EXPECT_TRUE(names.Contains("a"));
    EXPECT_TRUE(names.Contains("sub/c"));
    EXPECT_TRUE(names.Contains("caf\xE9"));
    // "c" is only the tail of "sub/c", and "a " only the start of "a b"; whole names alone match.
    EXPECT_FALSE(names.Contains("c"));
    EXPECT_FALSE(names.Contains("a "));
    EXPECT_FALSE(names.Contains(""));
    // Added after a look-up: found too, and the earlier ones still are.
    names.Add("");
    names.Add("0");
    EXPECT_TRUE(names.Contains(""));
    EXPECT_TRUE(names.Contains("0"));
    EXPECT_TRUE(names.Contains("b"));
    EXPECT_TRUE(names.Contains("a b"));
    // Five names from the loop, then the empty one and "0".
    EXPECT_EQ(names.Size(), 7u);
}

}  // namespace
}  // namespace quorlin::check
