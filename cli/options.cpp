#include "options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "algorithm_catalogue.h"
#include "algorithm_table.h"
#include "algorithm_names.h"
#include "hash_pool.h"

namespace quorlin::cli {
namespace {

constexpr const char* kProgram = "quorsum";

// coreutils' words for options that only make sense together with others.
const std::map<std::string, std::string> kMisuse = {
    {"--ignore-missing", "the --ignore-missing option is meaningful only when verifying checksums"},
    {"--quiet", "the --quiet option is meaningful only when verifying checksums"},
    {"--status", "the --status option is meaningful only when verifying checksums"},
    {"--strict", "the --strict option is meaningful only when verifying checksums"},
    {"--warn", "the --warn option is meaningful only when verifying checksums"},
    {"--tag", "the --tag option is meaningless when verifying checksums"},
    {"--zero", "the --zero option is not supported when verifying checksums"},
    {"--message", "the --message option is meaningless when verifying checksums"},
    {"--recursive", "the --recursive option is meaningless when verifying checksums"},
    {"--follow", "the --follow option is meaningful only with --recursive"},
    {"--sfv", "the --sfv option writes CRC32 alone, and only when printing checksums"},
};

// Options of quorsum's own that choose what is printed: two of them that
// cannot go together are both named, as the user gave them.
bool ChoosesAlgorithms(std::string_view option) {
    return option == "--all" || option == "--every" || option == "--sfv" || option == "--algorithm";
}

const std::string kInvalidAlgorithm = "invalid argument '";
const std::string kNoBlake3Option =
    "BLAKE3 is not supported: Debian 12 packages no BLAKE3 library; b3sum computes it";

int Misuse(const std::string& message) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kProgram, message.c_str(), kProgram);
    return 1;
}

// CLI11 names the first option of a failed requirement or exclusion in its
// message; the misuse table gives coreutils' sentence for it.
int ReportParseError(const CLI::ParseError& e) {
    const std::string what = e.what();
    if (what.find(kNoBlake3Option) != std::string::npos) return Misuse(kNoBlake3Option);
    if (const auto at = what.find(kInvalidAlgorithm); at != std::string::npos) {
        std::string valid;
        for (std::size_t row = 0; row < kRowCount; ++row) valid += "\n  - '" + std::string(CliName(row)) + "'";
        return Misuse(what.substr(at) + "\nValid arguments are:" + valid);
    }
    // "--status requires --check", "--check excludes --tag": the option named
    // as a whole word.
    const auto names = [&what](const std::string& option) {
        for (std::size_t at = what.find(option); at != std::string::npos; at = what.find(option, at + 1)) {
            const std::size_t end = at + option.size();
            if (end == what.size() || what[end] == ' ') return true;
        }
        return false;
    };
    if (dynamic_cast<const CLI::ExcludesError*>(&e) != nullptr) {
        // "--every excludes --sfv"
        const std::size_t at = what.find(" excludes ");
        const std::string first = what.substr(0, at), second = at == std::string::npos ? "" : what.substr(at + 10);
        if (ChoosesAlgorithms(first) && ChoosesAlgorithms(second)) {
            const bool sfv = first == "--sfv" || second == "--sfv";
            return Misuse("the " + first + " option cannot be combined with " + second +
                          (sfv ? ": --sfv writes CRC32 alone" : ""));
        }
    }
    if (dynamic_cast<const CLI::RequiresError*>(&e) != nullptr || dynamic_cast<const CLI::ExcludesError*>(&e) != nullptr)
        for (const auto& [option, sentence] : kMisuse)
            if (names(option)) return Misuse(sentence);
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e) != nullptr) {
        const std::string option = what.substr(0, what.find(':'));
        return Misuse("option '" + option + "' requires an argument");
    }
    // getopt's words for an unknown option.
    if (const auto at = what.find("not expected: "); at != std::string::npos) {
        std::string option = what.substr(at + 14);
        option = option.substr(0, option.find(' '));
        if (option.rfind("--", 0) == 0) return Misuse("unrecognized option '" + option + "'");
        if (option.size() > 1 && option[0] == '-') return Misuse("invalid option -- '" + option.substr(1, 1) + "'");
    }
    // Every misuse the words can still hold is named above; CLI11's own
    // sentences are not shown.
    return Misuse("invalid use of the options");
}

// The long options and whether each takes a value, for what getopt does
// before CLI11 sees the words: unique prefixes, values given to flags.
struct LongOption {
    const char* name;
    bool value;
};
constexpr LongOption kLongOptions[] = {
    {"algorithm", true}, {"all", false},       {"binary", false},      {"check", false},         {"every", false},
    {"follow", false},
    {"help", false},     {"ignore-missing", false}, {"jobs", true},    {"length", true},         {"message", true},
    {"no-progress", false},
    {"sfv", false},
    {"progress", false}, {"quiet", false},     {"recursive", false},   {"status", false},        {"strict", false},
    {"tag", false},      {"text", false},      {"uppercase", false},   {"version", false},       {"warn", false},
    {"zero", false},
};
constexpr std::string_view kShortFlags = "bcrtwz";
constexpr std::string_view kShortWithValue = "ajlm";

// The command line as getopt_long would read it, in the full spellings CLI11
// knows: "--stat" is "--status"; "-5" or "--st" is a misuse, told in
// getopt's words. Empty, after the message, on a misuse.
std::optional<std::vector<std::string>> GetoptWords(int argc, char** argv) {
    std::vector<std::string> words{argv[0]};
    const auto misuse = [](const std::string& message) {
        Misuse(message);
        return std::nullopt;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--") {
            for (; i < argc; ++i) words.emplace_back(argv[i]);
            break;
        }
        if (word.rfind("--", 0) == 0) {
            const std::size_t equals = word.find('=');
            const std::string name = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
            const LongOption* match = nullptr;
            std::string possibilities;
            for (const LongOption& option : kLongOptions) {
                const std::string_view full = option.name;
                if (full == name) {
                    match = &option;
                    possibilities.clear();
                    break;
                }
                if (full.substr(0, name.size()) == name) {
                    possibilities += std::string(" '--") + option.name + "'";
                    if (match == nullptr) match = &option;
                    else match = &kLongOptions[0] - 1;  // more than one
                }
            }
            if (match == nullptr) return misuse("unrecognized option '" + word + "'");
            if (match < &kLongOptions[0]) return misuse("option '" + word.substr(0, equals) + "' is ambiguous; possibilities:" + possibilities);
            const std::string full = std::string("--") + match->name;
            if (equals != std::string::npos) {
                if (!match->value) return misuse("option '" + full + "' doesn't allow an argument");
                words.push_back(full + word.substr(equals));
            } else {
                words.push_back(full);
                if (match->value) {
                    if (i + 1 == argc) return misuse("option '" + full + "' requires an argument");
                    words.emplace_back(argv[++i]);
                }
            }
            continue;
        }
        words.push_back(word);
        if (word.size() < 2 || word[0] != '-') continue;  // a name, or "-" for standard input
        for (std::size_t k = 1; k < word.size(); ++k) {
            if (kShortWithValue.find(word[k]) != std::string_view::npos) {
                if (k + 1 == word.size()) {  // the value is the next word
                    if (i + 1 == argc) return misuse(std::string("option requires an argument -- '") + word[k] + "'");
                    words.emplace_back(argv[++i]);
                }
                break;
            }
            if (kShortFlags.find(word[k]) == std::string_view::npos)
                return misuse(std::string("invalid option -- '") + word[k] + "'");
        }
    }
    return words;
}

// Among --status, --warn and --quiet the last one given wins, as in
// coreutils: each turns the other two off.
void TakeLastVerbosity(const std::vector<std::string>& words, Options& o) {
    for (const std::string& word : words) {
        if (word == "--") break;
        const bool status = word == "--status", quiet = word == "--quiet";
        bool warn = word == "--warn";
        if (word.size() > 1 && word[0] == '-' && word[1] != '-') {
            const std::size_t value = word.find_first_of(kShortWithValue);
            warn = word.substr(0, value).find('w') != std::string::npos;
        }
        if (status || quiet || warn) {
            o.status = status;
            o.quiet = quiet;
            o.warn = warn;
        }
    }
}

// Help and version go to standard output; a failure to write them is an
// error, as for any other output.
int WriteOut(const std::string& text) {
    std::fputs(text.c_str(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        std::fputs("quorsum: write error\n", stderr);
        return 1;
    }
    return 0;
}

}  // namespace

std::string HelpText() {
    return R"HELP(Usage: quorsum [OPTION]... [FILE]...
Print or check checksums: SHA-256 by default, or any of twenty-four algorithms.

With no FILE, or when FILE is -, read standard input.

  -a, --algorithm=LIST  use the algorithms in LIST, separated by commas:
                          md5, md2, md4, crc32, adler32, sha1, sha224, sha256,
                          sha384, sha512, tiger, ripemd160, ripemd128,
                          ripemd256, whirlpool, panama (the window's sixteen),
                          sha3-224, sha3-256, sha3-384, sha3-512, blake2b,
                          blake2s, sm3, crc32c, xxh32, xxh64, xxh3, xxh128;
                          or one of crc, bsd, sysv,
                          printed alone as cksum, sum -r and sum -s print
                          them; case, '-' and '_' do not matter (SHA-256 is
                          sha256)
      --all             use the window's sixteen algorithms
      --every           use every digest quorsum has (all but crc, bsd, sysv)
  -l, --length=BITS     BLAKE2b's digest length, a multiple of 8 up to 512
                          (0: 512), as b2sum takes it (with -a blake2b)
  -b, --binary          read in binary mode (the same bytes on GNU/Linux);
                          marks GNU lines with '*'
  -c, --check           read checksums from the FILEs and check them
  -j, --jobs=N          hash on N threads (default: one per processor)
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
  -t, --text            read in text mode (default)
      --uppercase       print digests in uppercase, as the Quorlin window does
  -z, --zero            end each output line with NUL, not newline,
                          and disable file name escaping

The following five options are useful only when verifying checksums:
      --ignore-missing  don't fail or report status for missing files
      --quiet           don't print OK for each successfully verified file
      --status          don't output anything, status code shows success
      --strict          exit non-zero for improperly formatted checksum lines
  -w, --warn            warn about improperly formatted checksum lines

      --help        display this help and exit
      --version     output version information and exit

Digests are lowercase hexadecimal; CRC32, CRC32C and Adler32 are written most
significant byte first. With one algorithm a line is 'DIGEST  NAME'; with
--tag or several algorithms it is 'TAG (NAME) = DIGEST', one per algorithm, in
the order of the list above. The tags are MD5, MD2, MD4, CRC32, ADLER32, SHA1,
SHA224, SHA256, SHA384, SHA512, TIGER, RIPEMD160, RIPEMD128, RIPEMD256,
WHIRLPOOL and PANAMA (Panama with little-endian words), SHA3-224, SHA3-256,
SHA3-384, SHA3-512, BLAKE2b, BLAKE2s, SM3, CRC32C, XXH32, XXH64, XXH3 and
XXH128 (as rhash, b2sum, cksum and xxhsum write them; XXH3 lines are always
BSD lines, as xxhsum writes them).

When checking, each line's algorithm comes from its BSD tag; a line without
one ('DIGEST  NAME') is taken for the algorithm the list's name names
(SHA256SUMS, *.md5, ...) alone, else for the usual one of its digest's length
(32 digits MD5, 40 SHA-1, 64 SHA-256, 128 SHA-512, 8 CRC32); with -a, only
the algorithms given are used. A digest whose algorithm nothing named that
does not match is tried under the other algorithms of its length at least as
strong (never a checksum or MD2, MD4, Panama after a digest; -w says which)
before the line fails. Lines that cannot be checked (an unknown tag, a digest
of another length than the list's name says) fail the run. The lists written
by md5sum, sha256sum and the like (with or without --tag) are read as they
are.

Results appear in the order of the FILEs, whatever the number of threads.
Exit status is 0 if every file was read and every checksum matched, 1
otherwise.
)HELP";
}

ParseOutcome ParseCommandLine(int argc, char** argv) {
    Options o;
    CLI::App app{"", kProgram};
    app.set_help_flag();  // the help text is coreutils-shaped, written above
    bool help = false, version = false, all = false, every = false, text = false;
    std::vector<std::size_t> listed;
    app.add_flag("--help", help);
    app.add_flag("--version", version);
    // Each -a takes one LIST; -a may be repeated.
    app.add_option("-a,--algorithm", listed)
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll)
        ->delimiter(',')
        ->transform(CLI::Validator(
            [](std::string& name) -> std::string {
                const auto row = RowByName(name);
                // Asked for by name often enough that the reason is worth
                // more than the list of names.
                if (!row && NormaliseName(name) == "blake3") return kNoBlake3Option;
                if (!row) return kInvalidAlgorithm + name + "' for '--algorithm'";
                name = std::to_string(*row);
                return {};
            },
            ""));
    auto* allFlag = app.add_flag("--all", all);
    auto* everyFlag = app.add_flag("--every", every);
    auto* check = app.add_flag("-c,--check", o.check);
    app.add_flag("-b,--binary", o.binary);
    app.add_flag("-t,--text", text);
    auto* message = app.add_option("-m,--message", o.message);
    auto* recursive = app.add_flag("-r,--recursive", o.recursive);
    app.add_flag("--follow", o.follow)->needs(recursive);
    auto* tag = app.add_flag("--tag", o.tag)->excludes(check);
    app.add_flag("--sfv", o.sfv)->excludes(check)->excludes(tag)->excludes("--all")->excludes("--every");
    app.add_flag("--uppercase", o.uppercase);
    app.add_flag("-z,--zero", o.zero)->excludes(check);
    app.add_flag("--ignore-missing", o.ignoreMissing)->needs(check);
    app.add_flag("--quiet", o.quiet)->needs(check);
    app.add_flag("--status", o.status)->needs(check);
    app.add_flag("--strict", o.strict)->needs(check);
    app.add_flag("-w,--warn", o.warn)->needs(check);
    message->excludes(check);
    recursive->excludes(check);
    allFlag->excludes("--algorithm");
    everyFlag->excludes("--algorithm");
    everyFlag->excludes(allFlag);
    std::string jobs, length;
    app.add_option("-j,--jobs", jobs);
    app.add_option("-l,--length", length);
    bool progressOn = false, progressOff = false;
    app.add_flag("--progress", progressOn);
    app.add_flag("--no-progress", progressOff);
    app.add_option("files", o.files);
    app.allow_extras(false);
    app.positionals_at_end(false);

    auto words = GetoptWords(argc, argv);
    if (!words) return {std::nullopt, 1};
    try {
        // CLI11 takes the words after the program's name, last first.
        std::vector<std::string> reversed(words->rbegin(), words->rend() - 1);
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, ReportParseError(e)};
    }
    if (help) return {std::nullopt, WriteOut(HelpText())};
    if (version) return {std::nullopt, WriteOut(std::string(kProgram) + " (Quorlin) 1.2.0.0\n")};
    TakeLastVerbosity(*words, o);
    if (o.message && !o.files.empty()) return {std::nullopt, Misuse("a --message cannot be read together with files")};
    o.jobs = AvailableCores();
    if (!jobs.empty()) {
        // A count from 1 to 1024, in decimal, as sort --parallel takes it.
        unsigned long n = 0;
        const bool digits = jobs.find_first_not_of("0123456789") == std::string::npos && jobs.size() <= 4;
        if (digits) n = std::stoul(jobs);
        if (!digits || n < 1 || n > 1024) return {std::nullopt, Misuse("invalid number of jobs: '" + jobs + "'")};
        o.jobs = static_cast<unsigned>(n);
    }
    // The later of --progress and --no-progress wins, as in most GNU tools.
    for (const std::string& word : *words) {
        if (word == "--") break;
        if (word == "--progress") o.progress = 1;
        if (word == "--no-progress") o.progress = 0;
    }

    // -l: BLAKE2b's digest length in bits, as b2sum takes it (b2sum's words).
    if (!length.empty()) {
        const bool digits = length.find_first_not_of("0123456789") == std::string::npos && length.size() <= 4;
        const unsigned long bits = digits ? std::stoul(length) : 0;
        const auto refuse = [&length](const char* reason) {
            std::fprintf(stderr, "quorsum: invalid length: '%s'\nquorsum: %s\n", length.c_str(), reason);
            return ParseOutcome{std::nullopt, 1};
        };
        if (!digits) return refuse("length is not a positive multiple of 8");
        if (bits > 512) return refuse("maximum digest length for 'BLAKE2b' is 512 bits");
        if (bits % 8 != 0) return refuse("length is not a multiple of 8");
        const auto blake2b = std::find(listed.begin(), listed.end(), Blake2bRow(64));
        if (blake2b == listed.end()) return {std::nullopt, Misuse("--length is for BLAKE2b: give -a blake2b")};
        // 0 is the default length, as b2sum takes it.
        *blake2b = Blake2bRow(bits == 0 ? 64 : bits / 8);
        o.blake2bBits = static_cast<unsigned>(bits);
    }
    // SFV lines hold CRC32 and nothing else.
    if (o.sfv && !listed.empty() && !(listed.size() == 1 && CliName(listed[0]) == "crc32"))
        return {std::nullopt, Misuse("the --sfv option writes CRC32 alone, and only when printing checksums")};
    if (o.sfv) listed = {*RowByName("crc32")};
    // cksum's and sum's sums have formats of their own: one at a time, never
    // checked (cksum's words).
    for (std::size_t row : listed) {
        if (!IsSumRow(row)) continue;
        if (o.check) return {std::nullopt, Misuse("--check is not supported with --algorithm={bsd,sysv,crc}")};
        if (listed.size() > 1 || o.tag || o.zero || o.sfv)
            return {std::nullopt, Misuse("the " + std::string(CliName(row)) + " sum is printed alone, in " +
                                         (CliName(row) == std::string_view("crc") ? "cksum" : "sum") + "'s own format")};
    }
    // --all is the window's sixteen; --every adds quorsum's own digests.
    std::vector<bool> chosen(kAllRows, false);
    for (std::size_t row = 0; row < kRowCount; ++row)
        chosen[row] = (every && !IsSumRow(row)) || (all && row < kAlgorithmCount);
    for (std::size_t row : listed) chosen[row] = true;
    o.algorithmGiven = all || every || !listed.empty();
    for (std::size_t row = 0; row < kAllRows; ++row)
        if (chosen[row]) o.rows.push_back(row);
    return {o, 0};
}

}  // namespace quorlin::cli
