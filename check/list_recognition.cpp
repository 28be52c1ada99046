#include "list_recognition.h"

#include <sys/stat.h>

#include <cctype>
#include <fstream>

#include "algorithm_names.h"
#include "check_line.h"
#include "line_attribution.h"

namespace quorlin::check {
namespace {

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() > end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

bool NamedLikeAList(std::string_view path) {
    std::string name(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (EndsWith(name, ".txt")) name.resize(name.size() - 4);
    if (EndsWith(name, "sums") || EndsWith(name, "checksum")) return true;
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos || dot == 0) return false;
    std::string ending = name.substr(dot + 1);
    if (EndsWith(ending, "sum")) ending.resize(ending.size() - 3);  // ".md5sum", ".sha256sum"
    if (ending == "sfv" || ending == "b2" || ending == "b3" || ending == "blake3" || ending.rfind("xxh", 0) == 0)
        return true;
    // Another ending naming one of the algorithms; not the sums, whose
    // names ("sum", "bsd", "sysv", "crc") are words of other files.
    return ending.size() >= 3 && ending != "crc" && RowNamedByList("x." + ending).has_value();
}

bool LooksLikeAList(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) ||
        static_cast<unsigned long long>(info.st_size) > kLargestSniffedList)
        return false;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    int seen = 0;
    while (seen < 5 && std::getline(in, line)) {
        if (seen == 0 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
        const CheckLine parsed = ParseCheckLine(line);
        switch (parsed.kind) {
        case CheckLine::Kind::Skip: continue;
        case CheckLine::Kind::Gnu:
            if (!IsHex(parsed.digest) || !SomeAlgorithmHasLength(parsed.digest.size())) return false;
            break;
        case CheckLine::Kind::Bsd:
        case CheckLine::Kind::UnknownTag: break;
        default: return false;
        }
        ++seen;
    }
    return seen > 0;
}

}  // namespace quorlin::check
