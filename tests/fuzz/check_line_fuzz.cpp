// libFuzzer target: any bytes as one line of a checksum list. The parser must
// not crash, leak or read past the line (AddressSanitizer watches), and what
// it returns must hold together.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "check_line.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quorlin::check::CheckLine;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const CheckLine parsed = quorlin::check::ParseCheckLine(line);
    if (parsed.kind == CheckLine::Kind::Gnu || parsed.kind == CheckLine::Kind::Bsd) {
        // A name never holds a NUL, and a line cannot yield more than it holds.
        if (parsed.name.find('\0') != std::string::npos) std::abort();
        if (parsed.name.size() + parsed.digest.size() > size) std::abort();
        if (parsed.kind == CheckLine::Kind::Bsd && !parsed.row) std::abort();
        if (parsed.kind == CheckLine::Kind::Gnu && parsed.name.empty()) std::abort();
    }
    return 0;
}
