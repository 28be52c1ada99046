#include "list_recognition.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>

#include "algorithm_catalogue.h"
#include "algorithm_names.h"
#include "algorithm_table.h"
#include "check_line.h"
#include "line_attribution.h"
#include "list_lines.h"

namespace quorlin::check {
namespace {

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() > end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

bool NamedLikeAList(std::string_view path) {
    std::string name(path.substr(path.rfind('/') == std::string_view::npos ? 0 : path.rfind('/') + 1));
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const bool text = EndsWith(name, ".txt");
    if (text) name.resize(name.size() - 4);
    if (EndsWith(name, "sums") || EndsWith(name, "checksum")) return true;
    // Linux Mint's sha256sum.txt, md5sum.txt: an algorithm's name, then "sum"
    // (the desktop's globs *sha256sum.txt...).
    if (text)
        for (std::size_t row = 0; row < kRowCount; ++row)
            if (!IsSumRow(row) && (name == std::string(CliName(row)) + "sum" || EndsWith(name, std::string(CliName(row)) + "sum")))
                return true;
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
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return false;
    ListLines lines(fd);
    std::string_view line;
    int seen = 0;
    bool list = true;
    // A signed list's own lines before its checksum lines: a clearsigned
    // message's start and armor headers ("Hash: SHA256", up to a blank
    // line), or signify's comment and signature.
    enum { Start, ArmorHeaders, SignifySignature, Lines } where = Start;
    while (list && seen < 5 && lines.Next(line)) {
        if (where == Start && line == "-----BEGIN PGP SIGNED MESSAGE-----") {
            where = ArmorHeaders;
            continue;
        }
        if (where == Start && line.rfind("untrusted comment: ", 0) == 0) {
            where = SignifySignature;
            continue;
        }
        if (where == ArmorHeaders) {
            if (line.find_first_not_of(" \t\r") == std::string_view::npos) where = Lines;
            continue;
        }
        if (where == SignifySignature) {
            where = Lines;
            continue;
        }
        // A clearsigned list's text ends where its signature begins.
        if (line == "-----BEGIN PGP SIGNATURE-----") break;
        where = Lines;
        const CheckLine parsed = ParseCheckLine(line);
        switch (parsed.kind) {
        case CheckLine::Kind::Skip: continue;
        case CheckLine::Kind::Gnu:
            list = IsHex(parsed.digest) && SomeAlgorithmHasLength(parsed.digest.size());
            break;
        case CheckLine::Kind::Bsd:
        case CheckLine::Kind::Columns:
        case CheckLine::Kind::UnknownTag: break;
        default: list = false;
        }
        ++seen;
    }
    close(fd);
    return list && seen > 0;
}

}  // namespace quorlin::check
