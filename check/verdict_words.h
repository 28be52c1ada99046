// What quorsum -c says of a list's verdicts, line by line and at the list's
// end, in coreutils' words and the user's language: the one place they are
// worded. quorsum prints them; the list window's Copy writes the same text,
// so the two cannot say different things of the same list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "line_attribution.h"
#include "list_check.h"

namespace quorlin::check {

struct WordsOptions {
    bool warn = false;    // -w: each improperly formatted line, what a shared length is tried as, unknown tags
    bool status = false;  // --status: nothing but the exit status
    bool quiet = false;   // --quiet: no OK lines
    bool algorithmGiven = false;
    std::string type;     // the one algorithm -a names, as coreutils names it in messages ("MD5"); "" for none
    bool ignoreMissing = false;
};

// What is said of one line, in the order a terminal shows it.
struct Said {
    std::vector<std::string> messages;  // on standard error first, without "quorsum: "
    std::string line;                   // on standard output, with its newline; "" for none
};

class VerdictWords {
public:
    explicit VerdictWords(WordsOptions options);

    // The list whose lines come next, as messages name it; the algorithm its
    // name names; why its lines are not vouched for (UnvouchedReason), if so.
    void StartList(std::string shown, std::optional<std::size_t> listRow, const char* unvouched = "");

    Said Line(const LineVerdict& verdict);
    // With -w: which algorithms lines of a shared length are tried under,
    // and which of that length are not, being weaker.
    std::vector<std::string> Taken(const Attribution& attribution, std::size_t digits, std::uintmax_t line) const;
    // The list's last words: the list unreadable, coreutils' warnings, the
    // lengths whose lines all failed and what else they may be, and why no
    // line was vouched for.
    std::vector<std::string> EndOfList(const ListTally& tally);

private:
    std::string At(const LineVerdict& v) const;
    std::vector<std::string> Unchecked(const LineVerdict& v);
    std::vector<std::string> Unnamed();

    WordsOptions m_o;
    std::string m_list;
    std::optional<std::size_t> m_listRow;
    std::string m_unvouched;
    // coreutils' verdict words in the user's language, looked up once for
    // the many lines of a long list.
    const std::string m_ok, m_failed, m_unread, m_notChecked;
    std::set<std::size_t> m_toldNoneChosen;  // digest lengths told of, once per run
    struct Failures {
        std::uintmax_t lines = 0;
        std::vector<std::size_t> compared, notTried, slow;
    };
    std::map<std::size_t, Failures> m_unnamed;  // by digest length: lines the length attributed that failed
    std::set<std::size_t> m_matchedLengths;     // digest lengths of lines that matched
};

// Why rhash's columns that each matched only as weaker algorithms could not
// be checked, naming -a's way out ("matches only as MD4 and ED2K, ...").
std::string OnlyWeakerReason(const LineVerdict& verdict);

}  // namespace quorlin::check
