// What the command line asks for, parsed with getopt_long as coreutils parses it.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quorlin::cli {

struct Options {
    std::vector<std::size_t> rows;  // catalogue rows, in catalogue order; empty: none chosen
    bool algorithmGiven = false;    // -a or --all
    std::vector<std::string> files;
    std::optional<std::string> message;  // -m
    bool recursive = false;
    bool follow = false;
    bool tag = false;
    bool sfv = false;
    bool magnet = false;  // --magnet: a magnet link per file, as rhash --magnet writes it
    bool binary = false;
    bool zero = false;
    bool uppercase = false;
    bool check = false;
    bool update = false;  // --update: add the folder's new files to each list
    bool audit = false;   // --audit: check each list, then tell what its folder adds
    bool json = false;    // --json: JSON Lines on standard output instead of text
    bool ignoreMissing = false;
    bool quiet = false;
    bool status = false;
    bool strict = false;
    bool warn = false;
    // Signed lists (-c): the signature named, the keys trusted alone, and
    // whether only a good signature lets a list pass (--key implies it).
    std::string signature;
    std::vector<std::string> keys;
    bool requireSignature = false;
    // --fetch-key: an unknown signer's key asked of the keyserver
    // (--keyserver, else dirmngr's), imported when the user says yes.
    bool fetchKey = false;
    std::string keyserver;
    unsigned jobs = 1;   // worker threads (-j; the number of cores unless given)
    int progress = -1;   // --progress 1, --no-progress 0, else -1: when standard error is a terminal
};

// Parses argv. Returns the options, or the exit status when the program is
// done (after --help, --version, or a misuse reported on standard error).
struct ParseOutcome {
    std::optional<Options> options;
    int exitStatus = 0;
};
ParseOutcome ParseCommandLine(int argc, char** argv);

// The --help text.
std::string HelpText();

}  // namespace quorlin::cli
