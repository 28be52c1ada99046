// quorsum's lines and messages for the verdicts of one list, as -c, --audit
// and the signed lists' checks print them; and the list settings the
// options make.
#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "algorithm_names.h"
#include "json_lines.h"
#include "list_audit.h"
#include "messages.h"
#include "quorsum_run.h"
#include "verdict_words.h"

namespace quorlin::cli {

// What the options say of how lists are checked.
inline check::ListSettings SettingsOf(const Options& o) {
    check::ListSettings settings;
    settings.rows = o.rows;
    settings.algorithmGiven = o.algorithmGiven;
    settings.ignoreMissing = o.ignoreMissing;
    settings.strict = o.strict;
    settings.jobs = o.jobs;
    settings.goodSignatureRequired = o.requireSignature || !o.keys.empty();
    return settings;
}

// quorsum's lines and messages for the verdicts of one list, as coreutils'
// *sum -c prints them.
class ListPrinter : public check::ListReport {
public:
    ListPrinter(const Options& o) : m_o(o), m_words(WordsOf(o)) {}

    // The list whose lines come next, as messages name it, and why its
    // lines are not vouched for, if so (UnvouchedReason: in English, as
    // --json says it of each).
    void SetList(std::string shown, const std::string& listName, const char* unvouched = "") {
        m_words.StartList(shown, listName == "-" ? std::nullopt : check::RowNamedByList(listName), unvouched);
        m_unvouchedReason = unvouched;
        m_folder = check::FolderOf(shown);
        m_list = std::move(shown);
        m_firstRow.reset();
        m_listed = check::NameSet();
        m_missing.clear();
        m_present.clear();
    }

    // --audit: a missing file is told at the end, unless it turns out to
    // have moved; every listed name is kept.
    void HoldMissing(bool hold) { m_holdMissing = hold; }
    const check::NameSet& Listed() const { return m_listed; }
    const std::vector<check::MissingEntry>& Missing() const { return m_missing; }
    // The listed files that matched: a file of one's digest is a copy.
    const std::vector<check::MissingEntry>& Present() const { return m_present; }
    const std::vector<check::LineVerdict>& MissingVerdicts() const { return m_missingVerdicts; }
    // The algorithm of the list's first checksum line: new files are told
    // in it.
    std::optional<std::size_t> FirstRow() const { return m_firstRow; }

    void Verdict(const check::LineVerdict& v) override {
        if (v.row && !m_firstRow && v.status != check::LineStatus::Misformatted) m_firstRow = v.row;
        if (m_holdMissing) {
            if (v.status != check::LineStatus::Misformatted)
                m_listed.Add(check::PlainName(check::ListedName(m_folder, v.name, v.escaped)));
            if (v.status == check::LineStatus::Missing && v.row) {
                m_missing.push_back({v.name, *v.row, v.expected});
                m_missingVerdicts.push_back(v);
                return;
            }
            if (v.status == check::LineStatus::Ok && v.row) m_present.push_back({v.name, *v.row, v.expected});
        }
        if (m_o.json) {
            Json(v);
            if (v.status != check::LineStatus::Unchecked && v.status != check::LineStatus::Misformatted &&
                !(v.status == check::LineStatus::Missing && v.ignored) && v.error != 0)
                ComplainAbout(v.name, v.error);
            if (v.status == check::LineStatus::Unreadable && v.error == 0) Complain(v.reason);
            return;
        }
        const check::Said said = m_words.Line(v);
        for (const std::string& message : said.messages) Complain(message);
        if (!said.line.empty()) WriteWhole(said.line);
    }

    void Taken(const check::Attribution& a, std::size_t digits, std::uintmax_t line) override {
        for (const std::string& message : m_words.Taken(a, digits, line)) Complain(message);
    }

    // The list's last words; true when it passed.
    bool End(const check::ListTally& tally) {
        for (const std::string& message : m_words.EndOfList(tally)) Complain(message);
        return tally.Passed(m_o.strict);
    }

    // --json's object for a verdict; none for a line that is no checksum
    // line, or a missing file that is ignored.
    void Json(const check::LineVerdict& v) const {
        if (m_o.status || v.status == check::LineStatus::Misformatted || (v.status == check::LineStatus::Missing && v.ignored)) return;
        if (v.status == check::LineStatus::Ok && m_o.quiet) return;
        JsonResult json;
        json.name = v.name;
        if (v.row) json.algorithm = check::LengthName(*v.row);
        json.expected = v.expected;
        switch (v.status) {
        case check::LineStatus::Ok: json.status = "ok"; break;
        case check::LineStatus::Failed:
            json.status = "failed";
            json.digest = v.computed;
            break;
        case check::LineStatus::Missing: json.status = "missing"; break;
        case check::LineStatus::Unreadable:
            json.status = "unreadable";
            json.error = v.error != 0 ? std::strerror(v.error) : v.reason;
            break;
        case check::LineStatus::Unchecked:
            json.status = "unchecked";
            json.reason = v.why == check::UncheckedWhy::NotSigned  ? std::string("not covered by the signature")
                          : v.why == check::UncheckedWhy::NotVouched ? "not vouched for: " + m_unvouchedReason
                          : v.why == check::UncheckedWhy::NoGoodSignature ? std::string("no good signature vouches for it")
                          : v.why == check::UncheckedWhy::UnknownTag ? "no " + v.tag + " in quorsum"
                          : v.why == check::UncheckedWhy::OnlyWeaker ? check::OnlyWeakerReason(v)
                                                            : "no algorithm that may be chosen makes a digest of " +
                                                                  std::to_string(v.expected.size()) + " hex digits";
            break;
        case check::LineStatus::Misformatted: break;
        }
        WriteWhole(JsonLine(json));
    }

private:
    static check::WordsOptions WordsOf(const Options& o) {
        check::WordsOptions w;
        w.warn = o.warn;
        w.status = o.status;
        w.quiet = o.quiet;
        w.algorithmGiven = o.algorithmGiven;
        // The kind of checksum named in messages: the one algorithm asked
        // for, else checksums in general.
        w.type = o.rows.size() == 1 ? std::string(check::BsdTag(o.rows[0])) : "";
        w.ignoreMissing = o.ignoreMissing;
        return w;
    }

    const Options& m_o;
    check::VerdictWords m_words;
    std::string m_list;
    std::string m_unvouchedReason;
    std::string m_folder;  // the list's, for --audit's names
    bool m_holdMissing = false;
    std::optional<std::size_t> m_firstRow;
    check::NameSet m_listed;
    std::vector<check::MissingEntry> m_missing;
    std::vector<check::MissingEntry> m_present;
    std::vector<check::LineVerdict> m_missingVerdicts;
};

}  // namespace quorlin::cli
