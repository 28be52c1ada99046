/*
 * Finds the message catalogue relative to the running program, looks texts up through gettext
 * under one domain, and fills the placeholders.
 */
#include "translation.h"

#include <libintl.h>

#include "chosen_implementations.h"

namespace quorlin::check {

std::string ShareFolder() {
    const std::string program = ProgramPath();
    const std::size_t slash = program.rfind('/');
    return slash == std::string::npos ? std::string() : program.substr(0, slash) + "/../share";
}

void BindMessageCatalogue(const char* codeset) {
    // Empty when the program's path has no slash; gettext then keeps its default folder.
    const std::string share = ShareFolder();
    if (!share.empty()) bindtextdomain(kMessageDomain, (share + "/locale").c_str());
    if (codeset != nullptr) bind_textdomain_codeset(kMessageDomain, codeset);
}

const char* Translated(const char* english) { return dgettext(kMessageDomain, english); }

const char* TranslatedPlural(const char* one, const char* many, unsigned long count) {
    return dngettext(kMessageDomain, one, many, count);
}

// One pass over `text`, so a %1 inside an inserted value is not replaced again. With the values a
// and b, "%2 of %1" gives "b of a", and a %3 stays as written.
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
