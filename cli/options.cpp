#include "options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

#include "algorithm_catalogue.h"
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
};

const std::string kInvalidAlgorithm = "invalid argument '";

int Misuse(const std::string& message) {
    std::fprintf(stderr, "%s: %s\nTry '%s --help' for more information.\n", kProgram, message.c_str(), kProgram);
    return 1;
}

// CLI11 names the first option of a failed requirement or exclusion in its
// message; the misuse table gives coreutils' sentence for it.
int ReportParseError(const CLI::ParseError& e) {
    const std::string what = e.what();
    if (const auto at = what.find(kInvalidAlgorithm); at != std::string::npos) {
        std::string valid;
        for (std::size_t row = 0; row < kAlgorithmCount; ++row) valid += "\n  - '" + std::string(CliName(row)) + "'";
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
    return Misuse(what);
}

}  // namespace

std::string HelpText() {
    return R"HELP(Usage: quorsum [OPTION]... [FILE]...
Print or check checksums: SHA-256 by default, or any of sixteen algorithms.

With no FILE, or when FILE is -, read standard input.

  -a, --algorithm=LIST  use the algorithms in LIST, separated by commas:
                          md5, md2, md4, crc32, adler32, sha1, sha224, sha256,
                          sha384, sha512, tiger, ripemd160, ripemd128,
                          ripemd256, whirlpool, panama; case, '-' and '_' do not
                          matter (SHA-256 is sha256)
      --all             use all sixteen algorithms
  -b, --binary          read in binary mode (the same bytes on GNU/Linux);
                          marks GNU lines with '*'
  -c, --check           read checksums from the FILEs and check them
  -j, --jobs=N          hash on N threads (default: one per processor)
  -m, --message=TEXT    print the checksum of TEXT itself, named "(message)"
  -r, --recursive       read the files in folders, in sorted order
      --follow          follow symbolic links met in folders (with -r)
      --progress        show progress on standard error (by default shown when
                          it is a terminal and the work lasts over a second)
      --no-progress     never show progress
      --tag             create BSD-style lines (the default with several
                          algorithms)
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

Digests are lowercase hexadecimal; CRC32 and Adler32 are written most
significant byte first. With one algorithm a line is 'DIGEST  NAME'; with
--tag or several algorithms it is 'TAG (NAME) = DIGEST', one per algorithm, in
the order of the list above. The tags are MD5, MD2, MD4, CRC32, ADLER32, SHA1,
SHA224, SHA256, SHA384, SHA512, TIGER, RIPEMD160, RIPEMD128, RIPEMD256,
WHIRLPOOL and PANAMA (Panama with little-endian words).

When checking, each line's algorithm comes from its BSD tag, else from -a,
else from the digest's length where only one algorithm has it. The lines
written by md5sum, sha256sum and the like (with or without --tag) are read as
they are.

Results appear in the order of the FILEs, whatever the number of threads.
Exit status is 0 if every file was read and every checksum matched, 1
otherwise.
)HELP";
}

ParseOutcome ParseCommandLine(int argc, char** argv) {
    Options o;
    CLI::App app{"", kProgram};
    app.set_help_flag();  // the help text is coreutils-shaped, written above
    bool help = false, version = false, all = false, text = false;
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
                if (!row) return kInvalidAlgorithm + name + "' for '--algorithm'";
                name = std::to_string(*row);
                return {};
            },
            ""));
    auto* allFlag = app.add_flag("--all", all);
    auto* check = app.add_flag("-c,--check", o.check);
    app.add_flag("-b,--binary", o.binary);
    app.add_flag("-t,--text", text);
    auto* message = app.add_option("-m,--message", o.message);
    auto* recursive = app.add_flag("-r,--recursive", o.recursive);
    app.add_flag("--follow", o.follow)->needs(recursive);
    app.add_flag("--tag", o.tag)->excludes(check);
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
    std::string jobs;
    app.add_option("-j,--jobs", jobs);
    bool progressOn = false, progressOff = false;
    app.add_flag("--progress", progressOn);
    app.add_flag("--no-progress", progressOff);
    app.add_option("files", o.files);
    app.allow_extras(false);
    app.positionals_at_end(false);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return {std::nullopt, ReportParseError(e)};
    }
    if (help) {
        std::fputs(HelpText().c_str(), stdout);
        return {std::nullopt, 0};
    }
    if (version) {
        std::printf("%s (Quorlin) 1.2.0.0\n", kProgram);
        return {std::nullopt, 0};
    }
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
    for (int i = 1; i < argc && (progressOn || progressOff); ++i) {
        if (std::strcmp(argv[i], "--") == 0) break;
        if (std::strcmp(argv[i], "--progress") == 0) o.progress = 1;
        if (std::strcmp(argv[i], "--no-progress") == 0) o.progress = 0;
    }

    std::vector<bool> chosen(kAlgorithmCount, all);
    for (std::size_t row : listed) chosen[row] = true;
    o.algorithmGiven = all || !listed.empty();
    for (std::size_t row = 0; row < kAlgorithmCount; ++row)
        if (chosen[row]) o.rows.push_back(row);
    return {o, 0};
}

}  // namespace quorlin::cli
