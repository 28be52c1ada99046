#include "list_run.h"

#include "folder_walk.h"
#include "hash_pool.h"

namespace quorlin::ui {

// Lines and verdicts kept for the window's next poll.
class ListRun::Report : public check::ListReport {
public:
    explicit Report(ListRun& run) : m_run(run) {}
    void Listed(const check::LineVerdict& line) override {
        std::lock_guard lock(m_run.m_mutex);
        m_run.m_updates.listed.push_back(line);
    }
    void Verdict(const check::LineVerdict& verdict) override {
        std::lock_guard lock(m_run.m_mutex);
        m_run.m_updates.verdicts.push_back(verdict);
    }

private:
    ListRun& m_run;
};

ListRun::~ListRun() {
    Cancel();
    Join();
}

void ListRun::Join() {
    if (m_thread.joinable()) m_thread.join();
}

void ListRun::StartCheck(const std::string& listPath, bool sizesFirst, std::optional<std::uintmax_t> onlyLine) {
    m_start = std::chrono::steady_clock::now();
    m_sizesFirst = sizesFirst;
    m_sizesKnown = sizesFirst;
    m_thread = std::thread([this, listPath, onlyLine] {
        check::ListSettings settings;
        settings.onlyLine = onlyLine;
        settings.jobs = check::AvailableCores();
        settings.namesFrom = check::ListSettings::NamesFrom::ListsFolder;
        check::HashPool pool(settings.jobs, false, nullptr, this);
        check::ListChecker checker(settings, pool, nullptr, this);
        {
            std::lock_guard lock(m_mutex);
            m_checker = &checker;
            if (m_cancelled) checker.Cancel();
        }
        // Who signed the list is known before its files are read; the
        // bytes verified are the bytes checked.
        const auto signaturesKnown = [this](const check::SignedList& signedList) {
            {
                std::lock_guard lock(m_mutex);
                m_signatures = signedList;
                m_signatures->text.clear();
            }
            if (m_onFinished) m_onFinished();  // wakes the window to show it
        };
        Report report(*this);
        const check::ListTally tally =
            check::CheckList(checker, settings, listPath, {}, report, signaturesKnown, &m_stop).tally;
        {
            std::lock_guard lock(m_mutex);
            m_checker = nullptr;
        }
        pool.WeighWhatWasHashed();
        m_tally = tally;
        m_finished = true;
        if (m_onFinished) m_onFinished();
    });
}

void ListRun::StartVerifyFile(const std::string& file, const std::string& signature) {
    m_start = std::chrono::steady_clock::now();
    m_sizesFirst = false;
    m_sizesKnown = false;
    m_thread = std::thread([this, file, signature] {
        check::SignedList signedList;
        check::KeyChoice choice;
        choice.signatureFile = signature;
        signedList.verdicts = check::VerifyFile(file, signature, choice, &m_stop);
        {
            std::lock_guard lock(m_mutex);
            m_signatures = signedList;
        }
        check::LineVerdict line = check::DownloadVerdict(file, signedList);
        line.tag = signedList.verdicts.empty() ? "" : check::FormatName(signedList.verdicts.front().format);
        check::LineVerdict listed = line;
        listed.status = check::LineStatus::Misformatted;  // no verdict yet
        Report report(*this);
        report.Listed(listed);
        check::ListTally tally;
        tally.properlyFormatted = true;
        (line.status == check::LineStatus::Ok ? tally.ok : line.status == check::LineStatus::Failed ? tally.failed : tally.unchecked) += 1;
        report.Verdict(line);
        m_files = 1;
        m_tally = tally;
        m_finished = true;
        if (m_onFinished) m_onFinished();
    });
}

void ListRun::StartMake(const check::ListRequest& request) {
    m_start = std::chrono::steady_clock::now();
    m_sizesFirst = false;
    m_sizesKnown = false;
    m_thread = std::thread([this, request] {
        check::HashPool pool(check::AvailableCores(), false, nullptr, this);
        check::ListMaker maker(pool);
        {
            std::lock_guard lock(m_mutex);
            m_maker = &maker;
            if (m_cancelled) maker.Cancel();
        }
        Report report(*this);
        check::MadeList made = maker.Make(request, &report);
        {
            std::lock_guard lock(m_mutex);
            m_maker = nullptr;
        }
        pool.WeighWhatWasHashed();
        m_made = std::move(made);
        m_finished = true;
        if (m_onFinished) m_onFinished();
    });
}

void ListRun::Cancel() {
    std::lock_guard lock(m_mutex);
    m_cancelled = true;
    m_stop.Stop();  // a verification under way ends too
    if (m_checker != nullptr) m_checker->Cancel();
    if (m_maker != nullptr) m_maker->Cancel();
}

std::optional<check::SignedList> ListRun::Signatures() const {
    std::lock_guard lock(m_mutex);
    return m_signatures;
}

ListRun::Updates ListRun::TakeUpdates() {
    Updates taken;
    std::lock_guard lock(m_mutex);
    std::swap(taken, m_updates);
    return taken;
}

ListRun::Progress ListRun::Now() const {
    Progress p;
    p.bytesExpected = m_expected;
    p.bytesDone = m_done;
    p.filesDone = m_files;
    p.sizesKnown = m_sizesKnown;
    p.elapsed = std::chrono::steady_clock::now() - m_start;
    return p;
}

void ListRun::Expect(std::uint64_t bytes, bool known) {
    m_expected += bytes;
    if (!known) m_sizesKnown = false;
}

void ListRun::Done(std::uint64_t bytes, std::uint64_t files) {
    m_done += bytes;
    m_files += files;
}

}  // namespace quorlin::ui
