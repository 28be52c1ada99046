#include "options.h"

#include <getopt.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "algorithm_catalogue.h"
#include "algorithm_names.h"
#include "algorithm_table.h"
#include "hash_pool.h"
#include "line_attribution.h"
#include "chosen_implementations.h"
#include "quorlin_version.h"
#include "translation.h"

namespace quorlin::cli {

// The checking core: algorithm rows, list lines, the parallel pool.
using namespace ::quorlin::check;
namespace {

constexpr const char* kProgram = "quorsum";

int Misuse(const std::string& message) {
    std::fprintf(stderr, "%s: %s\n%s\n", kProgram, message.c_str(),
                 Fill(Translated("Try '%1 --help' for more information."), {kProgram}).c_str());
    return 1;
}

// Help and version go to standard output; a failure to write them is an
// error, as for any other output.
int WriteOut(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fprintf(stderr, "quorsum: %s\n", Translated("write error"));
        return 1;
    }
    return 0;
}


// Long options that have no short form.
enum LongOnly : int {
    kAll = 256, kEvery, kFollow, kHelp, kIgnoreMissing, kNoProgress, kProgressOption, kQuiet, kSfv, kStatus, kStrict,
    kTag, kUppercase, kUpdate, kAudit, kJson, kVersion, kSignature, kKey, kRequireSignature, kMagnet,
    kFetchKey, kKeyserver,
};

// getopt_long gives coreutils' handling for free: unique prefixes, "--",
// permutation of operands, and glibc's own messages for what it refuses.
constexpr option kLongOptions[] = {
    {"algorithm", required_argument, nullptr, 'a'},
    {"all", no_argument, nullptr, kAll},
    {"audit", no_argument, nullptr, kAudit},
    {"binary", no_argument, nullptr, 'b'},
    {"check", no_argument, nullptr, 'c'},
    {"every", no_argument, nullptr, kEvery},
    {"fetch-key", no_argument, nullptr, kFetchKey},
    {"follow", no_argument, nullptr, kFollow},
    {"help", no_argument, nullptr, kHelp},
    {"ignore-missing", no_argument, nullptr, kIgnoreMissing},
    {"jobs", required_argument, nullptr, 'j'},
    {"key", required_argument, nullptr, kKey},
    {"keyserver", required_argument, nullptr, kKeyserver},
    {"json", no_argument, nullptr, kJson},
    {"length", required_argument, nullptr, 'l'},
    {"magnet", no_argument, nullptr, kMagnet},
    {"message", required_argument, nullptr, 'm'},
    {"no-progress", no_argument, nullptr, kNoProgress},
    {"progress", no_argument, nullptr, kProgressOption},
    {"quiet", no_argument, nullptr, kQuiet},
    {"recursive", no_argument, nullptr, 'r'},
    {"require-signature", no_argument, nullptr, kRequireSignature},
    {"sfv", no_argument, nullptr, kSfv},
    {"signature", required_argument, nullptr, kSignature},
    {"status", no_argument, nullptr, kStatus},
    {"strict", no_argument, nullptr, kStrict},
    {"tag", no_argument, nullptr, kTag},
    {"text", no_argument, nullptr, 't'},
    {"update", no_argument, nullptr, kUpdate},
    {"uppercase", no_argument, nullptr, kUppercase},
    {"version", no_argument, nullptr, kVersion},
    {"warn", no_argument, nullptr, 'w'},
    {"zero", no_argument, nullptr, 'z'},
    {nullptr, 0, nullptr, 0},
};
constexpr const char* kShortOptions = "a:bcj:l:m:rtwz";

// The rows of one -a LIST, or the message that refuses it, in cksum's words
// for an unknown name.
std::optional<std::string> AddAlgorithms(const char* list, std::vector<std::size_t>& rows) {
    std::string names = list;
    std::size_t at = 0;
    for (;;) {
        const std::size_t comma = names.find(',', at);
        const std::string name = names.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
        const auto row = RowByName(name);
        if (!row) {
            std::string valid;
            for (std::size_t r = 0; r < kRowCount; ++r) valid += "\n  - '" + std::string(CliName(r)) + "'";
            return Fill(Translated("invalid argument '%1' for '%2'"), {name, "--algorithm"}) + "\n" +
                   Translated("Valid arguments are:") + valid;
        }
        rows.push_back(*row);
        if (comma == std::string::npos) return std::nullopt;
        at = comma + 1;
    }
}

// What the options given choose among -a, --all, --every and --sfv, named as
// the user gave them; the first two that cannot go together.
std::optional<std::string> ChoiceConflict(const std::vector<std::string>& given) {
    for (std::size_t i = 0; i < given.size(); ++i)
        for (std::size_t j = i + 1; j < given.size(); ++j)
            if (given[i] != given[j] && !(given[i] == "--sfv" && given[j] == "--algorithm") &&
                !(given[i] == "--algorithm" && given[j] == "--sfv"))
                return Fill(given[i] == "--sfv" || given[j] == "--sfv"
                                ? Translated("the %1 option cannot be combined with %2: --sfv writes CRC32 alone")
                                : Translated("the %1 option cannot be combined with %2"),
                            {given[i], given[j]});
    return std::nullopt;
}

}  // namespace

namespace {

// `words` filled into lines of at most 79 columns, as the rest of --help is:
// the first goes on after `column` columns already written, each further
// line starts after `indent` blanks.
std::string Filled(const std::vector<std::string>& words, std::size_t indent, std::size_t column) {
    constexpr std::size_t kWidth = 79;
    // Columns, not bytes: a byte of UTF-8 that goes on a character takes none.
    const auto columns = [](std::string_view word) {
        return static_cast<std::size_t>(
            std::count_if(word.begin(), word.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    };
    std::string out;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0 && column + 1 + columns(words[i]) > kWidth) {
            out += '\n' + std::string(indent, ' ');
            column = indent;
        } else if (i > 0) {
            out += ' ';
            ++column;
        }
        out += words[i];
        column += columns(words[i]);
    }
    return out;
}

// The words of a translated text, for Filled.
void AddWords(std::vector<std::string>& words, std::string_view text) {
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) words.emplace_back(text.substr(at, end - at));
        at = end + 1;
    }
}

// The names -a takes, from the algorithm rows: the window's first, then
// quorsum's further digests, then the sums.
std::string AlgorithmNamesHelp() {
    std::vector<std::string> words;
    std::vector<std::string> sums;
    for (std::size_t row = 0; row < kRowCount; ++row) {
        const std::string name(CliName(row));
        if (IsSumRow(row)) sums.push_back(name);
        else words.push_back(name + ",");
        // Words, not one piece: the paragraph is filled as one list.
        if (row + 1 == kAlgorithmCount) {
            words.back() = name;
            AddWords(words, Translated("(the window's algorithms),"));
        }
    }
    words.back().back() = ';';
    std::string sumNames;
    for (const std::string& sum : sums) sumNames += (sumNames.empty() ? "" : ", ") + sum;
    AddWords(words, Fill(Translated("or one of %1, printed alone as cksum, sum -r and sum -s print them; case, '-' and "
                                    "'_' do not matter (SHA-256 is sha256)"),
                         {sumNames}));
    constexpr std::size_t kOptionColumn = 26;  // where option descriptions start
    return std::string(kOptionColumn, ' ') + Filled(words, kOptionColumn, kOptionColumn) + "\n";
}

// The texts joined as a list is in prose: "A, B and C" (`last`: "and", "or").
std::string Listed(const std::vector<std::string>& items, const char* last) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i == 0 ? "" : i + 1 == items.size() ? " " + std::string(last) + " " : ", ") + items[i];
    return out;
}
std::string Listed(const std::vector<std::string>& items) { return Listed(items, Translated("and")); }

// The tags of the rows `keep` picks, in row order.
template <typename Keep>
std::vector<std::string> TagsOf(Keep keep) {
    std::vector<std::string> tags;
    for (std::size_t row = 0; row < kRowCount; ++row)
        if (!IsSumRow(row) && keep(RowOf(row))) tags.emplace_back(BsdTag(row));
    return tags;
}

// A translated paragraph filled into lines of at most 79 columns. A quoted
// example ('DIGEST  NAME', „…“, «…») is kept on one line, and a double blank
// (an example's) stays as it is.
std::string Paragraph(std::string_view text) {
    constexpr std::string_view kOpen[] = {"\u201E", "\u00AB"};
    constexpr std::string_view kClose[] = {"\u201C", "\u00BB"};
    const auto at = [&](std::size_t i, std::string_view mark) { return text.substr(i, mark.size()) == mark; };
    std::vector<std::string> words;
    std::string word;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool apostropheOpens = c == '\'' && (word.empty() || !std::isalnum(static_cast<unsigned char>(word.back())));
        if (apostropheOpens || std::any_of(std::begin(kOpen), std::end(kOpen), [&](auto m) { return at(i, m); }))
            quoted = true;
        else if ((c == '\'' && (i + 1 == text.size() || !std::isalpha(static_cast<unsigned char>(text[i + 1])))) ||
                 std::any_of(std::begin(kClose), std::end(kClose), [&](auto m) { return at(i, m); }))
            quoted = false;
        const bool lone = (i == 0 || text[i - 1] != ' ') && (i + 1 == text.size() || text[i + 1] != ' ');
        if (c == '\n' || (c == ' ' && lone && !quoted)) {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(word);
    return Filled(words, 0, 0) + "\n";
}

// What the checking paragraph says of the rows: the usual algorithm of each
// length, and the digests a line is never tried as after a stronger one.
std::string CheckingHelp() {
    std::vector<std::size_t> usual;
    for (std::size_t row = 0; row < kRowCount; ++row)
        if (RowOf(row).usualForLength) usual.push_back(row);
    std::sort(usual.begin(), usual.end(), [](std::size_t a, std::size_t b) { return DigestBytes(a) < DigestBytes(b); });
    std::string usualText;
    for (std::size_t row : usual)
        usualText += usualText.empty()
                         ? Fill(Translated("%1 digits %2"), {std::to_string(2 * DigestBytes(row)), BsdTag(row)})
                         : ", " + std::to_string(2 * DigestBytes(row)) + " " + std::string(BsdTag(row));
    const std::vector<std::string> broken = TagsOf([](const AlgorithmRow& r) { return r.strength == Strength::Broken; });
    // The rows some length leaves out of its second look as slow to compute.
    std::vector<bool> slow(kRowCount, false);
    for (std::size_t digits = 2; digits <= 2 * kLongestBlake2b; digits += 2)
        for (std::size_t row : Attribute(std::nullopt, digits, {}, std::nullopt).slow)
            if (row < kRowCount) slow[row] = true;
    std::vector<std::string> slowTags;
    for (std::size_t row = 0; row < kRowCount; ++row)
        if (slow[row]) slowTags.emplace_back(BsdTag(row));
    const std::string slowSentence =
        slowTags.empty() ? std::string()
                         : " " + Fill(Translated("Nor is a digest tried as an algorithm slow to compute (%1) unless something names it."),
                                      {Listed(slowTags)});
    return Paragraph(Fill(Translated(R"HELP(When checking, each line's algorithm comes from its BSD tag; a line without
one ('DIGEST  NAME') is taken for the algorithm the list's name names
(SHA256SUMS, *.md5, ...) alone, else for the usual one of its digest's length
(%1); with -a, only the algorithms given are used. A digest whose algorithm
nothing named that does not match is tried under the other algorithms of its
length at least as strong (never a checksum or %2 after a digest; -w says
which) before the line fails. Lines that cannot be checked (an unknown tag, a
digest of another length than the list's name says) fail the run. The lists
written by md5sum, sha256sum and the like (with or without --tag) are read as
they are.)HELP"),
                          {usualText, Listed(broken, Translated("or"))}) +
                     slowSentence);
}

// How digests are written, and the tags, from the rows.
std::string FormsHelp() {
    const std::vector<std::string> base32 =
        TagsOf([](const AlgorithmRow& r) { return r.displayRule == DisplayRule::Base32; });
    const std::vector<std::string> checksums = TagsOf([](const AlgorithmRow& r) { return r.strength == Strength::Checksum; });
    return Paragraph(Fill(Translated(R"HELP(Digests are lowercase hexadecimal, %1 in base32 as rhash writes
them; the checksums (%2) are written most significant byte first. With one
algorithm a line is 'DIGEST  NAME'; with --tag or several algorithms it is
'TAG (NAME) = DIGEST', one per algorithm, in the order of the list above. The
tags are %3 (as rhash, b2sum, cksum and xxhsum write them; %4 lines are
always BSD lines, as xxhsum writes them).)HELP"),
                          {Listed(base32), Listed(checksums), Listed(TagsOf([](const AlgorithmRow&) { return true; })),
                           Listed(TagsOf([](const AlgorithmRow& r) { return r.lineForm == LineForm::BsdOnly; }))}));
}

}  // namespace

std::string HelpText() {
    // In pieces, as coreutils' --help is, so that a translation of one piece
    // stays whole when another changes; the lists of names come from the
    // algorithm rows.
    std::string text = Translated(R"HELP(Usage: quorsum [OPTION]... [FILE]...
Print or check checksums: SHA-256 by default, or any of the digests and sums
named below.

With no FILE, or when FILE is -, read standard input.

  -a, --algorithm=LIST  use the algorithms in LIST, separated by commas:
)HELP");
    text += AlgorithmNamesHelp();
    static_assert(kAlgorithmCount == 16, "--all's words count the window's rows");
    std::string sums;
    for (std::size_t row = 0; row < kRowCount; ++row)
        if (IsSumRow(row)) sums += (sums.empty() ? "" : ", ") + std::string(CliName(row));
    text += Fill(Translated(R"HELP(      --all             use the window's sixteen algorithms
      --every           use every digest quorsum has (all but %1)
  -l, --length=BITS     the digest length of BLAKE2b (as b2sum -l takes it),
                          a multiple of 8 up to %2, and of BLAKE3 (as
                          b3sum --length takes it, in bytes), up to %3
                          (0: the usual length)
)HELP"),
                 {sums, std::to_string(8 * kLongestBlake2b), std::to_string(8 * kLongestBlake3)});
    text += Translated(R"HELP(  -b, --binary          read in binary mode (the same bytes on GNU/Linux);
                          marks GNU lines with '*'
  -c, --check           read checksums from the FILEs and check them
      --audit           check each list FILE as -c does, then tell each file
                          under its folder that it does not name: NEW, or
                          'OLD: MOVED to NEW' when it has the digest of a
                          listed file that is missing
      --update          add to each checksum list FILE a line for every file
                          under its folder that it does not name, in its own
                          form and algorithm; its lines stay as they are
  -j, --jobs=N          hash on N threads (default: one per processor)
      --json            write JSON Lines, one object per result, instead of
                          text lines (with -c, --audit and --update too)
  -m, --message=TEXT    print the checksum of TEXT itself, named "(message)"
  -r, --recursive       read the files in folders, in sorted order
      --follow          enter links to folders met in folders (with -r;
                          links to files are always hashed)
      --progress        show progress on standard error (by default shown when
                          it is a terminal and the work lasts over a second)
      --no-progress     never show progress
      --tag             create BSD-style lines (the default with several
                          algorithms)
      --sfv             create SFV lines ('NAME CRC32', as rhash --sfv), with
                          CRC32 alone
      --magnet          print a magnet link for each file, as rhash --magnet:
                          its size, its name and the digests chosen with -a
                          (by default TTH, ED2K and AICH); BTIH is the info
                          hash of a torrent of that file alone, so it
                          depends on the file's name as well as its bytes
  -t, --text            read in text mode (default)
      --uppercase       print digests in uppercase, as the Quorlin window does
  -z, --zero            end each output line with NUL, not newline,
                          and disable file name escaping
)HELP");
    // coreutils' words for the options it shares, so that its translations
    // are these too.
    text += Translated(R"HELP(
The following five options are useful only when verifying checksums:
      --ignore-missing  don't fail or report status for missing files
      --quiet           don't print OK for each successfully verified file
      --status          don't output anything, status code shows success
      --strict          exit non-zero for improperly formatted checksum lines
  -w, --warn            warn about improperly formatted checksum lines

)HELP");
    text += Translated(R"HELP(Signed lists, when verifying checksums:
      --signature=FILE  the list's signature (by default LIST.asc, LIST.gpg,
                          LIST.sig, LIST.sign and LIST.minisig are looked
                          for, and a list that is clearsigned or signify's
                          SHA256.sig is signed in itself)
      --key=FILE        trust the keys in FILE alone (OpenPGP, signify or
                          minisign public keys; may be repeated), as gpgv
                          trusts the keyring it is given; implies
                          --require-signature
      --require-signature  fail unless a good signature vouches for the list
)HELP");
    text += Translated(R"HELP(      --fetch-key       ask the keyserver for the key of each signature whose
                          key is unknown, by its fingerprint, and import it
                          when you answer yes; nothing else is ever sent
      --keyserver=URL   the keyserver asked (default: dirmngr.conf's, else
                          GnuPG's own)
)HELP");
    text += "\n";
    text += Translated("      --help        display this help and exit\n");
    text += Translated("      --version     output version information and exit\n");
    text += "\n" + FormsHelp();
    text += "\n" + CheckingHelp();
    text += Translated(R"HELP(
A signed list is checked as it was signed: only the lines its signature
covers are checked, and a line outside them fails the run. Who signed it is
told on standard error before its lines ("good signature by ..."). Under a
bad signature, one by a revoked key or one that cannot be read, and with
--require-signature or --key under an unknown or expired key or none, no
file is checked: each line says NOT CHECKED and the run fails. A
signature opened by itself (FILE.sig) must be a detached signature of FILE.
OpenPGP keys come from the user's keyring (GNUPGHOME), signify's and
minisign's from /etc/signify and ~/.config/quorlin/keys (where the window
imports them), then the keys of known publishers in the keyrings system
packages install; never one beside the list. No key is fetched from the
network unless --fetch-key asks for it.
)HELP");
    text += Translated(R"HELP(
Results appear in the order of the FILEs, whatever the number of threads.
Exit status is 0 if every file was read and every checksum matched, 1
otherwise.
)HELP");
    return text;
}

// The first conflict among the options given, in coreutils' order after
// quorsum's own; `binary`: -b 1, -t 0, neither -1.
std::optional<std::string> OptionConflict(const Options& o, int binary) {
    if (o.update && o.check)
        return std::string(o.audit ? Translated("--update and --audit cannot be used together")
                                   : Translated("--update and --check cannot be used together"));
    if (o.audit && o.files.empty()) return std::string(Translated("--audit needs the checksum lists to audit"));
    if (o.json && (o.tag || o.sfv || o.zero || binary >= 0))
        return std::string(Translated("--json writes objects of its own: it takes no option about text lines"));
    if (o.update && (o.recursive || o.message || o.tag || o.sfv || o.zero || binary >= 0))
        return std::string(Translated("--update writes each list's own lines: it takes no other output option"));
    if (o.update && o.files.empty()) return std::string(Translated("--update needs the checksum lists to update"));
    if (o.sfv && (o.check || o.tag)) return std::string(Translated("the --sfv option writes CRC32 alone, and only when printing checksums"));
    if (o.magnet && (o.check || o.update || o.json || o.tag || o.sfv || o.zero || binary >= 0))
        return std::string(Translated("--magnet writes magnet links alone, and only when printing checksums"));
    if (o.tag && binary == 0) return std::string(Translated("--tag does not support --text mode"));
    if (o.zero && o.check) return std::string(Translated("the --zero option is not supported when verifying checksums"));
    if (o.tag && o.check) return std::string(Translated("the --tag option is meaningless when verifying checksums"));
    if (binary >= 0 && o.check) return std::string(Translated("the --binary and --text options are meaningless when verifying checksums"));
    if (o.ignoreMissing && !o.check) return std::string(Translated("the --ignore-missing option is meaningful only when verifying checksums"));
    if (o.status && !o.check) return std::string(Translated("the --status option is meaningful only when verifying checksums"));
    if (o.warn && !o.check) return std::string(Translated("the --warn option is meaningful only when verifying checksums"));
    if (o.quiet && !o.check && !o.update) return std::string(Translated("the --quiet option is meaningful only when verifying checksums"));
    if (o.strict && !o.check) return std::string(Translated("the --strict option is meaningful only when verifying checksums"));
    if (o.message && o.check) return std::string(Translated("the --message option is meaningless when verifying checksums"));
    if (o.recursive && o.check) return std::string(Translated("the --recursive option is meaningless when verifying checksums"));
    if (o.follow && !o.recursive) return std::string(Translated("the --follow option is meaningful only with --recursive"));
    if ((!o.signature.empty() || !o.keys.empty() || o.requireSignature) && (!o.check || o.audit))
        return std::string(Translated("the --signature, --key and --require-signature options are meaningful only when verifying checksums"));
    if ((o.fetchKey || !o.keyserver.empty()) && (!o.check || o.audit))
        return std::string(Translated("the --fetch-key and --keyserver options are meaningful only when verifying checksums"));
    if (!o.keyserver.empty() && !o.fetchKey) return std::string(Translated("--keyserver is meaningful only with --fetch-key"));
    if (o.fetchKey && !o.keys.empty()) return std::string(Translated("--fetch-key cannot be used with --key, which trusts the keys named alone"));
    if (!o.signature.empty() && o.files.size() > 1) return std::string(Translated("--signature names the signature of one list"));
    if (o.message && !o.files.empty()) return std::string(Translated("a --message cannot be read together with files"));
    return std::nullopt;
}

namespace {

// What the command line gave besides the options themselves: the choices
// read together once the whole line is read.
struct Given {
    bool all = false, every = false;
    int binary = -1;  // -b 1, -t 0, neither -1: the last one given counts, as in coreutils
    std::vector<std::size_t> listed;
    std::vector<std::string> choosers;  // -a, --all, --every, --sfv in the order given, for the messages
    std::string jobs, length;
    std::optional<int> progress;
};

// The options one by one, as getopt gives them; an outcome when one ends
// the parse (--help, --version, a refused option or name).
std::optional<ParseOutcome> ReadOptions(int argc, char** argv, Options& o, Given& g) {
    // glibc's messages name the program as argv[0] says; they name quorsum,
    // however it was started.
    std::vector<char*> args(argv, argv + argc);
    std::string name = kProgram;
    if (!args.empty()) args[0] = name.data();
    optind = 0;  // a full reinitialisation, so that the parser can run more than once in a process
    opterr = 1;
    std::vector<std::size_t>& listed = g.listed;
    std::vector<std::string>& choosers = g.choosers;
    for (int c; (c = getopt_long(argc, args.data(), kShortOptions, kLongOptions, nullptr)) != -1;) {
        switch (c) {
            case 'a':
                if (const auto refused = AddAlgorithms(optarg, listed))
                    return ParseOutcome{std::nullopt, Misuse(*refused)};
                if (std::find(choosers.begin(), choosers.end(), "--algorithm") == choosers.end())
                    choosers.emplace_back("--algorithm");
                break;
            case kAll: g.all = true; choosers.emplace_back("--all"); break;
            case kEvery: g.every = true; choosers.emplace_back("--every"); break;
            case kSfv: o.sfv = true; choosers.emplace_back("--sfv"); break;
            case kMagnet: o.magnet = true; break;
            case 'b': g.binary = 1; break;
            case 't': g.binary = 0; break;
            case 'c': o.check = true; break;
            case kUpdate: o.update = true; break;
            case kAudit: o.audit = true; o.check = true; break;
            case kJson: o.json = true; break;
            case 'j': g.jobs = optarg; break;
            case 'l': g.length = optarg; break;
            case 'm': o.message = optarg; break;
            case 'r': o.recursive = true; break;
            case 'z': o.zero = true; break;
            case kFollow: o.follow = true; break;
            case kTag: o.tag = true; break;
            case kUppercase: o.uppercase = true; break;
            case kIgnoreMissing: o.ignoreMissing = true; break;
            // Among --status, --warn and --quiet the last one given wins, as in
            // coreutils: each turns the other two off.
            case kStatus: o.status = true; o.warn = o.quiet = false; break;
            case 'w': o.warn = true; o.status = o.quiet = false; break;
            case kQuiet: o.quiet = true; o.status = o.warn = false; break;
            case kStrict: o.strict = true; break;
            case kSignature: o.signature = optarg; break;
            case kKey: o.keys.emplace_back(optarg); o.requireSignature = true; break;
            case kRequireSignature: o.requireSignature = true; break;
            case kFetchKey: o.fetchKey = true; break;
            case kKeyserver: o.keyserver = optarg; break;
            case kProgressOption: g.progress = 1; break;
            case kNoProgress: g.progress = 0; break;
            case kHelp: return ParseOutcome{std::nullopt, WriteOut(HelpText())};
            // Then the library each algorithm runs on here, for reports.
            case kVersion:
                return ParseOutcome{std::nullopt,
                                    WriteOut(std::string(kProgram) + " (Quorlin) " QUORLIN_VERSION "\n" + ImplementationReport())};
            default:  // getopt has said what it refused
                std::fprintf(stderr, "%s\n", Fill(Translated("Try '%1 --help' for more information."), {kProgram}).c_str());
                return ParseOutcome{std::nullopt, 1};
        }
    }
    for (int i = optind; i < argc; ++i) o.files.emplace_back(args[i]);  // operands, after getopt moved them last
    return std::nullopt;
}

// -j: a count from 1 to 1024, in decimal, as sort --parallel takes it.
std::optional<ParseOutcome> ReadJobs(const std::string& jobs, Options& o) {
    o.jobs = AvailableCores();
    if (jobs.empty()) return std::nullopt;
    unsigned long n = 0;
    const bool digits = jobs.find_first_not_of("0123456789") == std::string::npos && jobs.size() <= 4;
    if (digits) n = std::stoul(jobs);
    if (!digits || n < 1 || n > 1024)
        return ParseOutcome{std::nullopt, Misuse(Fill(Translated("invalid number of jobs: '%1'"), {jobs}))};
    o.jobs = static_cast<unsigned>(n);
    return std::nullopt;
}

// -l: the digest length in bits of BLAKE2b, as b2sum takes it (in b2sum's
// words), and of BLAKE3, as b3sum --length takes it in bytes; the rows of
// any length given become their rows of that length.
std::optional<ParseOutcome> ReadLength(const std::string& length, std::vector<std::size_t>& listed) {
    if (length.empty()) return std::nullopt;
    const bool digits = length.find_first_not_of("0123456789") == std::string::npos && length.size() <= 9;
    const unsigned long bits = digits ? std::stoul(length) : 0;
    const auto refuse = [&length](const std::string& reason) {
        std::fprintf(stderr, "quorsum: %s\nquorsum: %s\n", Fill(Translated("invalid length: '%1'"), {length}).c_str(),
                     reason.c_str());
        return ParseOutcome{std::nullopt, 1};
    };
    if (!digits) return refuse(Translated("length is not a positive multiple of 8"));
    if (std::none_of(listed.begin(), listed.end(), [](std::size_t row) { return IsAnyLength(row); }))
        return ParseOutcome{std::nullopt, Misuse(Translated("--length is for BLAKE2b and BLAKE3: give -a blake2b or -a blake3"))};
    for (std::size_t& row : listed) {
        if (!IsAnyLength(row)) continue;
        const std::string name(Caption(row));
        if (bits > 8 * LongestLength(row))
            return refuse(Fill(Translated("maximum digest length for '%1' is %2 bits"),
                               {name, std::to_string(8 * LongestLength(row))}));
        if (bits % 8 != 0) return refuse(Translated("length is not a multiple of 8"));
        // 0 is the default length, as b2sum takes it.
        row = LengthRow(row, bits == 0 ? DigestBytes(row) : bits / 8);
    }
    return std::nullopt;
}

// The rows to hash, from -a, --all, --every, --sfv and --magnet, and the
// forms that allow only some of them.
std::optional<ParseOutcome> ChooseRows(Options& o, const Given& g) {
    std::vector<std::size_t> listed = g.listed;
    // SFV lines hold CRC32 and nothing else.
    if (o.sfv && !listed.empty() && !(listed.size() == 1 && listed[0] == SfvRow()))
        return ParseOutcome{std::nullopt, Misuse(Translated("the --sfv option writes CRC32 alone, and only when printing checksums"))};
    if (o.sfv) listed = {SfvRow()};
    // A magnet link holds the digests that have a URN: rhash's; by default
    // the three file-sharing clients look files up by.
    if (o.magnet) {
        if (g.all || g.every) return ParseOutcome{std::nullopt, Misuse(Translated("--magnet takes the algorithms named with -a"))};
        if (listed.empty())
            for (const char* name : {"tth", "ed2k", "aich"}) listed.push_back(*RowByName(name));
        for (std::size_t row : listed)
            if (row >= kRowCount || RowOf(row).magnetName == nullptr)
                return ParseOutcome{std::nullopt, Misuse(Fill(Translated("a magnet link has no field for %1"), {Caption(row)}))};
    }
    // cksum's and sum's sums have formats of their own: one at a time, never
    // checked (cksum's words).
    for (std::size_t row : listed) {
        if (!IsSumRow(row)) continue;
        if (o.check) return ParseOutcome{std::nullopt, Misuse(Translated("--check is not supported with --algorithm={bsd,sysv,crc}"))};
        if (listed.size() > 1 || o.tag || o.zero || o.sfv)
            return ParseOutcome{std::nullopt,
                                Misuse(Fill(RowOf(row).lineForm == LineForm::Cksum
                                                ? Translated("the %1 sum is printed alone, in cksum's own format")
                                                : Translated("the %1 sum is printed alone, in sum's own format"),
                                            {CliName(row)}))};
    }
    // --all is the window's rows; --every adds quorsum's own digests.
    // In row order, each once; not by a pass over every length of BLAKE3,
    // which would cost every start.
    for (std::size_t row = 0; row < kRowCount; ++row)
        if ((g.every && !IsSumRow(row)) || (g.all && row < kAlgorithmCount)) o.rows.push_back(row);
    o.rows.insert(o.rows.end(), listed.begin(), listed.end());
    std::sort(o.rows.begin(), o.rows.end());
    o.rows.erase(std::unique(o.rows.begin(), o.rows.end()), o.rows.end());
    o.algorithmGiven = g.all || g.every || !listed.empty();
    return std::nullopt;
}

}  // namespace

ParseOutcome ParseCommandLine(int argc, char** argv) {
    Options o;
    Given g;
    if (auto ended = ReadOptions(argc, argv, o, g)) return *ended;
    o.binary = g.binary == 1;
    o.progress = g.progress.value_or(-1);
    // Conflicts, checked once the whole line is read: quorsum's own choices
    // first, then coreutils' checks in coreutils' order.
    if (const auto conflict = ChoiceConflict(g.choosers)) return {std::nullopt, Misuse(*conflict)};
    if (const auto conflict = OptionConflict(o, g.binary)) return {std::nullopt, Misuse(*conflict)};
    if (auto refused = ReadJobs(g.jobs, o)) return *refused;
    if (auto refused = ReadLength(g.length, g.listed)) return *refused;
    if (auto refused = ChooseRows(o, g)) return *refused;
    return {o, 0};
}

}  // namespace quorlin::cli
