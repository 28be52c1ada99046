// A list window's work on a thread of its own: checking a list, or making one
// for a folder, on the checking core's pool. The window polls it: verdicts
// come in batches, progress as counters, so a hundred thousand lines cost
// the window no more than a few repaints.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "list_check.h"
#include "list_making.h"
#include "list_signature.h"
#include "progress_sink.h"

namespace quorlin::ui {

class ListRun : private check::ProgressSink {
public:
    // `finished` is called on the run's thread as it ends, and when a
    // list's signatures are known, to wake the window at once instead of at
    // its next poll.
    explicit ListRun(std::function<void()> finished = nullptr) : m_onFinished(std::move(finished)) {}
    ~ListRun() override;  // cancels and waits: a closed window leaves no thread behind
    ListRun(const ListRun&) = delete;
    ListRun& operator=(const ListRun&) = delete;

    // Checks `listPath`, its names read from its folder. With `sizesFirst`
    // each listed file's size is looked up as it is handed to the pool, for
    // progress over bytes; without, progress counts files, and the thread
    // that reads the list spends no system call per line.
    // With `onlyLine`, that line of the list alone is checked again.
    void StartCheck(const std::string& listPath, bool sizesFirst, std::optional<std::uintmax_t> onlyLine = {});
    // Verifies a signed download itself: one line, `file`, OK when a good
    // signature vouches for it.
    void StartVerifyFile(const std::string& file, const std::string& signature);
    // Makes a list for a folder: its files are told as lines, then their
    // verdicts, as a check's are; progress counts them.
    void StartMake(const check::ListRequest& request);
    // Ends the run early: what is known is kept; a list being made is not written.
    void Cancel();

    bool Finished() const { return m_finished; }
    // The lines read and the verdicts told since the last call, each in the
    // list's order, taken together: a verdict's line is always among the
    // lines taken with it or before.
    struct Updates {
        std::vector<check::LineVerdict> listed;
        std::vector<check::LineVerdict> verdicts;
    };
    Updates TakeUpdates();

    struct Progress {
        std::uint64_t bytesExpected = 0, bytesDone = 0, filesDone = 0;
        bool sizesKnown = true;  // false: some input's size is unknown (a made list's files are not looked at first)
        std::chrono::steady_clock::duration elapsed{};
    };
    Progress Now() const;

    // The list's signatures, once verified (before its files are read):
    // nothing until then.
    std::optional<check::SignedList> Signatures() const;

    // Once Finished.
    const std::optional<check::ListTally>& Tally() const { return m_tally; }
    const std::optional<check::MadeList>& Made() const { return m_made; }

private:
    void Join();

    // ProgressSink: told by the pool, on its threads.
    void Expect(std::uint64_t bytes, bool known) override;
    void AllExpected() override {}
    void Done(std::uint64_t bytes, std::uint64_t files) override;
    void Tick() override {}
    void Clear() override {}
    bool Shown() const override { return m_sizesFirst; }

    class Report;
    std::thread m_thread;
    std::function<void()> m_onFinished;
    std::atomic<bool> m_finished{false};
    mutable std::mutex m_mutex;  // guards m_updates, m_signatures and the cancel targets
    Updates m_updates;
    check::ListChecker* m_checker = nullptr;
    check::VerificationStop m_stop;  // ends a signature's verification on Cancel
    check::ListMaker* m_maker = nullptr;
    bool m_cancelled = false;
    std::atomic<std::uint64_t> m_expected{0}, m_done{0}, m_files{0};
    std::atomic<bool> m_sizesKnown{true};
    bool m_sizesFirst = true;
    std::chrono::steady_clock::time_point m_start;
    std::optional<check::SignedList> m_signatures;  // guarded by m_mutex; its text left out
    std::optional<check::ListTally> m_tally;
    std::optional<check::MadeList> m_made;
};

}  // namespace quorlin::ui
