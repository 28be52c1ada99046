// libFuzzer target: any bytes as a Debian control file (Release, .dsc,
// .changes) read as a list. The reader must not crash or leak, and what
// it returns must hold together: each file under one field, with digests
// of that field's length, on lines the input has.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "algorithm_table.h"
#include "control_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorlin::check;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<std::pair<std::uintmax_t, std::string>> lines;
    for (std::uintmax_t number = 1; !text.empty(); ++number) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        lines.emplace_back(number, std::string(text.substr(0, end)));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    if (!lines.empty()) (void)StartsAsControlFile(lines.front().second);
    const ControlFile control = ReadControlFile(lines);
    std::map<std::string, std::size_t> rows;
    for (const ControlEntry& e : control.entries) {
        if (rows.emplace(e.name, e.row).first->second != e.row) std::abort();
        if (e.name.empty() || e.digest.size() != 2 * DigestBytes(e.row)) std::abort();
        if (e.line == 0 || e.line > lines.size()) std::abort();
    }
    if (!control.entries.empty() && !control.listsFiles) std::abort();
    for (const std::uintmax_t line : control.malformed)
        if (line == 0 || line > lines.size()) std::abort();
    return 0;
}
