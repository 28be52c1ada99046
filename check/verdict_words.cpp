/*
 * Turns the results of checking checksum lists into verdict lines and messages, handed back as
 * strings for the caller to print. For each list, StartList sets the name and the reasons that
 * later texts use, Line words one verdict at a time, and EndOfList adds the closing messages. On
 * the way Line records which digest lengths matched and which failed with no algorithm named;
 * Unnamed reads that record at the list's end and empties it for the next list. The options for
 * status, quiet and warn decide what goes unsaid, while messages about files that cannot be read
 * are given even under status.
 */
#include "verdict_words.h"

#include <cstring>

#include "algorithm_names.h"
#include "algorithm_table.h"
#include "name_quoting.h"
#include "output_line.h"
#include "translation.h"

namespace quorlin::check {
namespace {

// "a, b" then `last` before the last item ("a, b and c").
std::string Listed(const std::vector<std::string>& items, std::string_view last) {
    // No items give an empty string and a single one stands alone. With two, `last` is the only
    // separator; with three, the first gap gets a comma and the second gets `last`.
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) out += i + 1 == items.size() ? std::string(last) : std::string(", ");
        out += items[i];
    }
    return out;
}

// "a, b or c"
std::string Alternatives(const std::vector<std::string>& items) { return Listed(items, Translated(" or ")); }

// `error` is an errno value, worded by strerror. Callers come here only when it is not 0, since 0
// would be worded as a success.
std::string Problem(std::string_view name, int error) { return QuoteName(name) + ": " + std::strerror(error); }

}  // namespace

// Names the same rows twice: by caption in a readable list ("a and b"), and by LengthName joined
// with bare commas ("a,b"), so that the second can be typed as the single argument of -a.
std::string OnlyWeakerReason(const LineVerdict& v) {
    std::vector<std::string> captions;
    for (std::size_t row : v.compared) captions.emplace_back(Caption(row));
    std::string names;
    for (std::size_t i = 0; i < v.compared.size(); ++i) names += (i == 0 ? "" : ",") + LengthName(v.compared[i]);
    return Fill(Translated("matches only as %1, weaker than the usual algorithms of its lengths; name them with -a %2"),
                {Listed(captions, Translated(" and ")), names});
}

// The four verdict endings are translated once, here, and reused for every line. The catalogue
// must therefore be bound before this object is made, or they stay in English while messages
// translated later do not.
VerdictWords::VerdictWords(WordsOptions options)
    : m_o(std::move(options)),
      m_ok(std::string(": ") + Translated("OK") + "\n"),
      m_failed(std::string(": ") + Translated("FAILED") + "\n"),
      m_unread(std::string(": ") + Translated("FAILED open or read") + "\n"),
      m_notChecked(std::string(": ") + Translated("NOT CHECKED") + "\n") {}

// Replaces what the previous list set but leaves the record of matched and failed lengths alone,
// so EndOfList has to run before the next StartList. A null `unvouched` becomes an empty string,
// which EndOfList takes as no reason to report.
void VerdictWords::StartList(std::string shown, std::optional<std::size_t> listRow, const char* unvouched) {
    m_list = std::move(shown);
    m_listRow = listRow;
    m_unvouched = unvouched != nullptr ? unvouched : "";
}

std::string VerdictWords::At(const LineVerdict& v) const {
    return QuoteName(m_list) + ": " + std::to_string(v.line) + ": ";
}

// Either part of the result may be empty, and both are when the options silence a verdict.
Said VerdictWords::Line(const LineVerdict& v) {
    Said said;
    switch (v.status) {
    case LineStatus::Ok:
        // Noted before the options are looked at, since one match of a length, however its
        // algorithm was chosen, keeps Unnamed from reporting the failures of that length.
        m_matchedLengths.insert(v.expected.size());
        if (!m_o.status && !m_o.quiet) said.line = VerdictName(v.name) + m_ok;
        break;
    case LineStatus::Failed:
        // Leaving here also skips the record below, which EndOfList does not read under status.
        if (m_o.status) break;
        said.line = VerdictName(v.name) + m_failed;
        // A line that failed under every algorithm its length allowed,
        // nothing having named one: told at the list's end.
        if (v.compared.size() >= 2 || !v.notTried.empty() || !v.slow.empty()) {
            // One entry per digest length: three failing lines of 64 digits give one entry with
            // `lines` at 3. The rows are overwritten each time, so those of the last such line
            // speak for all.
            Failures& failed = m_unnamed[v.expected.size()];
            ++failed.lines;
            failed.compared = v.compared;
            failed.notTried = v.notTried;
            failed.slow = v.slow;
        }
        break;
    case LineStatus::Missing:
    case LineStatus::Unreadable:
        if (v.ignored) break;
        // With no errno to word, the verdict's own reason is the whole message and no verdict line
        // follows.
        if (v.error == 0) {
            said.messages.push_back(v.reason);
            break;
        }
        said.messages.push_back(Problem(v.name, v.error));
        if (!m_o.status) said.line = VerdictName(v.name) + m_unread;
        break;
    case LineStatus::Misformatted:
        if (m_o.warn && !m_o.status)
            said.messages.push_back(
                m_o.type.empty() ? Fill(Translated("%1: %2: improperly formatted checksum line"), {QuoteName(m_list), std::to_string(v.line)})
                                 : Fill(Translated("%1: %2: improperly formatted %3 checksum line"),
                                        {QuoteName(m_list), std::to_string(v.line), m_o.type}));
        break;
    case LineStatus::Unchecked:
        if (m_o.status) break;
        if (v.why == UncheckedWhy::NotVouched || v.why == UncheckedWhy::NoGoodSignature) {
            // The list's last word, or the download's signature, says why.
            said.line = VerdictName(v.name) + m_notChecked;
            break;
        }
        said.messages = Unchecked(v);
        break;
    }
    return said;
}

// Said once per run for each kind, not per line; a tag quorsum lacks only
// with -w.
std::vector<std::string> VerdictWords::Unchecked(const LineVerdict& v) {
    switch (v.why) {
    case UncheckedWhy::UnknownTag:
        if (m_o.warn) return {At(v) + Fill(Translated("could not be checked: no %1 in quorsum"), {v.tag})};
        return {};
    case UncheckedWhy::NoneOfThisLength:
        // The insert succeeds only for a length not seen before, so later lines of that length say
        // nothing. This set is not emptied between lists.
        if (!m_toldNoneChosen.insert(v.expected.size()).second) return {};
        // The list's name is blamed only when it gave a row and no -a was used; the test also
        // guards the dereference of m_listRow in the second branch.
        return {At(v) + (m_o.algorithmGiven || !m_listRow
                             ? Fill(Translated("no algorithm chosen with -a makes a digest of %1 hex digits"),
                                    {std::to_string(v.expected.size())})
                             : Fill(Translated("the list's name says %1, which makes no digest of %2 hex digits"),
                                    {Caption(*m_listRow), std::to_string(v.expected.size())}))};
    case UncheckedWhy::NotSigned: return {At(v) + Translated("not covered by the signature")};
    case UncheckedWhy::OnlyWeaker: return {At(v) + Fill(Translated("could not be checked: %1"), {OnlyWeakerReason(v)})};
    // Line has already given these first two a NOT CHECKED verdict and does not pass them on.
    case UncheckedWhy::NoGoodSignature:
    case UncheckedWhy::NotVouched:
    case UncheckedWhy::None: return {};
    }
    return {};
}

// Gives one message or none. With warn on, `a.rows` must hold at least one row, because rows[0] is
// read as the first choice; rows A, B and C read "taken as A, then tried as B or C".
std::vector<std::string> VerdictWords::Taken(const Attribution& a, std::size_t digits, std::uintmax_t line) const {
    if (!m_o.warn) return {};
    std::vector<std::string> others, weaker, slow;
    for (std::size_t i = 1; i < a.rows.size(); ++i) others.push_back(Caption(a.rows[i]));
    for (std::size_t row : a.weaker) weaker.push_back(Caption(row));
    for (std::size_t row : a.slow) slow.push_back(Caption(row));
    const std::string at = QuoteName(m_list), number = std::to_string(line), length = std::to_string(digits);
    std::string text = others.empty()
                           ? Fill(Translated("%1: %2: digests of %3 hex digits are taken as %4 only"),
                                  {at, number, length, Caption(a.rows[0])})
                           : Fill(Translated("%1: %2: digests of %3 hex digits are taken as %4, then tried as %5"),
                                  {at, number, length, Caption(a.rows[0]), Alternatives(others)});
    if (!weaker.empty())
        text += Fill(TranslatedPlural("; never as %1, which is weaker", "; never as %1, which are weaker", weaker.size()),
                     {Alternatives(weaker)});
    if (!slow.empty())
        text += Fill(TranslatedPlural("; not as %1, which is slow to compute unless named",
                                      "; not as %1, which are slow to compute unless named", slow.size()),
                     {Alternatives(slow)});
    return {text};
}

// For each digest length whose lines the length alone attributed and that
// all failed (none of that length matched, which a list of the algorithm
// first taken would not do): what they were compared as, and how to name a
// weaker algorithm of that length, which only a name may allow.
std::vector<std::string> VerdictWords::Unnamed() {
    std::vector<std::string> out;
    for (const auto& [digits, failed] : m_unnamed) {
        // A single match shows that the algorithm taken for this length suits the list, so its
        // failures are plain mismatches and need no hint.
        if (m_matchedLengths.count(digits) != 0) continue;
        std::vector<std::string> compared;
        for (std::size_t row : failed.compared) compared.push_back(Caption(row));
        std::string text = Fill(TranslatedPlural("%1: %2 line of %3 hex digits does not match as %4",
                                                 "%1: %2 lines of %3 hex digits do not match as %4",
                                                 static_cast<unsigned long>(failed.lines)),
                                {QuoteName(m_list), std::to_string(failed.lines), std::to_string(digits),
                                 Alternatives(compared)});
        if (!failed.notTried.empty()) {
            // Both lists are filled in the same order, so the second caption belongs to the second
            // -a option.
            std::vector<std::string> captions, options;
            for (std::size_t row : failed.notTried) {
                captions.push_back(Caption(row));
                options.push_back("-a " + std::string(CliName(row)));
            }
            text += Fill(TranslatedPlural("; not tried as %1, which is weaker: if the list holds it, name it with %2",
                                          "; not tried as %1, which are weaker: if the list holds one of them, name "
                                          "it with %2",
                                          failed.notTried.size()),
                         {Alternatives(captions), Alternatives(options)});
        }
        if (!failed.slow.empty()) {
            std::vector<std::string> captions, options;
            for (std::size_t row : failed.slow) {
                captions.push_back(Caption(row));
                options.push_back("-a " + std::string(CliName(row)));
            }
            text += Fill(TranslatedPlural("; not tried as %1, which is slow to compute: if the list holds it, name it "
                                          "with %2",
                                          "; not tried as %1, which are slow to compute: if the list holds one of "
                                          "them, name it with %2",
                                          failed.slow.size()),
                         {Alternatives(captions), Alternatives(options)});
        }
        out.push_back(text);
    }
    // Emptied only after the loop, which still refers to the entries. A second call for the same
    // list would return nothing.
    m_unnamed.clear();
    m_matchedLengths.clear();
    return out;
}

std::vector<std::string> VerdictWords::EndOfList(const ListTally& c) {
    std::vector<std::string> out;
    // A list that could not be opened has no lines to sum up, so this one message replaces all the
    // others.
    if (c.openError != 0) {
        m_unnamed.clear();
        m_matchedLengths.clear();
        // Standard input is recognised by its translated name, so StartList must have been given
        // that same translation; it is then shown as "-".
        return {Problem(m_list == Translated("standard input") ? "-" : m_list, c.openError)};
    }
    // Tested first because a read that broke off may be why no checksum line was found, and only
    // the read error is then told.
    if (c.readError) {
        out.push_back(Fill(Translated("%1: read error"), {QuoteName(m_list)}));
    } else if (c.NoChecksumLines()) {
        // Lines that hold a checksum no algorithm at hand may check are
        // told as such, even when the list holds nothing else.
        out.push_back(Fill(Translated("%1: no properly formatted checksum lines found"), {QuoteName(m_list)}));
    } else if (!m_o.status) {
        for (const std::string& warning : c.Warnings()) out.push_back(warning);
        if (m_o.ignoreMissing && c.ok == 0) out.push_back(Fill(Translated("%1: no file was verified"), {QuoteName(m_list)}));
    }
    if (!m_o.status)
        for (std::string& text : Unnamed()) out.push_back(std::move(text));
    // The reason is kept in English until this point, so it has to be a text the catalogue holds
    // to appear translated.
    if (!m_unvouched.empty() && !m_o.status)
        out.push_back(Fill(Translated("%1: no file was checked, since %2"), {QuoteName(m_list), Translated(m_unvouched.c_str())}));
    return out;
}

}  // namespace quorlin::check
