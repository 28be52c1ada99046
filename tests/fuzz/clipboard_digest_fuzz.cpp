// libFuzzer target: any bytes as text a user copied, read for a digest as
// the window reads the clipboard. Whatever the text, a digest found is
// uppercase hex of whole bytes, at least CRC32's 8 digits, and came from the
// text.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "clipboard_digest.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The first byte, when there is one, splits off a file name to prefer.
    const std::string_view all(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
    const std::string_view fileName = all.substr(0, cut), text = all.substr(cut);
    const quorlin::check::ClipboardReading reading = quorlin::check::ReadClipboardText(text, fileName);
    if (reading.found) {
        const std::string& digest = reading.found->digest;
        if (digest.size() < 8 || digest.size() % 2 != 0 || digest.size() > text.size()) std::abort();
        for (char c : digest)
            if (!std::isxdigit(static_cast<unsigned char>(c)) || std::islower(static_cast<unsigned char>(c))) std::abort();
        if (!reading.instead.empty()) std::abort();
    }
    (void)quorlin::check::NormalisedAlgorithmName(text);
    return 0;
}
