#include "translation.h"

#include <libintl.h>
#include <unistd.h>

#include <array>

namespace quorlin::check {

namespace {

// The folder of the running program, from /proc/self/exe; empty when unknown.
std::string ProgramFolder() {
    std::array<char, 4096> path;
    const ssize_t n = readlink("/proc/self/exe", path.data(), path.size() - 1);
    if (n <= 0) return {};
    const std::string program(path.data(), static_cast<std::size_t>(n));
    return program.substr(0, program.rfind('/'));
}

}  // namespace

void BindMessageCatalogue(const char* codeset) {
    const std::string folder = ProgramFolder();
    if (!folder.empty()) bindtextdomain(kMessageDomain, (folder + "/../share/locale").c_str());
    if (codeset != nullptr) bind_textdomain_codeset(kMessageDomain, codeset);
}

const char* Translated(const char* english) { return dgettext(kMessageDomain, english); }

const char* TranslatedPlural(const char* one, const char* many, unsigned long count) {
    return dngettext(kMessageDomain, one, many, count);
}

std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size() + 32);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const auto index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < values.size()) {
                out += values.begin()[index];
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

}  // namespace quorlin::check
