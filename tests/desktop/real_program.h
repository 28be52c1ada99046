// The built quorlin as a user meets it: started as its own process on the
// test's X server, driven by real X events (xdotool), observed only from
// outside (window properties, pixels, the clipboard, its exit).
#pragma once

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/types.h>

namespace quorlin::testing {

using Clock = std::chrono::steady_clock;

// Output of a shell command, with its trailing newline removed.
std::string Shell(const std::string& command);
// `text` quoted for the shell.
std::string Quoted(const std::string& text);

// A connection of the test's own to the X server.
class XConnection {
public:
    XConnection();
    ~XConnection();
    xcb_connection_t* get() const { return m_c; }
    xcb_window_t root() const { return m_root; }
    xcb_atom_t Atom(const char* name);

    // Top-level windows the window manager manages for process `pid`.
    std::vector<xcb_window_t> ClientsOf(pid_t pid);
    std::string Title(xcb_window_t window);

    // The window's pixels in a rectangle of its own coordinates, 0xRRGGBB.
    std::vector<std::uint32_t> Pixels(xcb_window_t window, int x, int y, int width, int height);

    // Sends _NET_WM_PING and waits for the answer; how long it took, or
    // nothing when no answer came within `patience`.
    std::optional<std::chrono::milliseconds> Ping(xcb_window_t window, std::chrono::milliseconds patience);
    // Asks the window manager to close the window (its close button's request).
    void RequestClose(xcb_window_t window);
    // Puts a red window over a rectangle of the screen for a moment.
    void CoverBriefly(int x, int y, int width, int height);
    // The window's top-left corner on the screen.
    std::pair<int, int> Origin(xcb_window_t window);

private:
    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
};

// One quorlin process with its main window.
class RealQuorlin {
public:
    explicit RealQuorlin(const std::vector<std::string>& args = {});
    ~RealQuorlin();

    xcb_window_t window() const { return m_window; }
    pid_t pid() const { return m_pid; }

    // Real pointer and key events at client coordinates of the window; each
    // returns once the program has handled them (Settle).
    void Click(int x, int y, int button = 1);
    void Keys(const std::string& keys);
    void Type(const std::string& text);

    // Waits until the program has handled every event sent to it so far:
    // the window manager's ping, sent after them, is answered only then
    // (X delivers a client's events in order). A program busy past the
    // patience, or gone, is not waited for longer.
    void Settle(std::chrono::milliseconds patience = std::chrono::milliseconds(20000));

    // Waits up to `patience` for the process to end; its exit status, or
    // nothing while it still runs.
    std::optional<int> WaitForExit(std::chrono::milliseconds patience);

    // Windows of the process other than the main one (a message box).
    std::vector<std::string> OtherWindows();

    XConnection x;

private:
    pid_t m_pid = -1;
    xcb_window_t m_window = 0;
    bool m_exited = false;
    int m_status = 0;  // once m_exited
};

// The clipboard's text as another program reads it ("" when empty).
std::string ClipboardText();
// Puts `text` on the clipboard from another program.
void SetClipboardText(const std::string& text);

// Client coordinates of the window's controls.
struct At {
    int x, y;
};
inline constexpr At kCalculate{55, 547};
inline constexpr At kMemo{150, 75};
inline constexpr At kFileField{150, 34};
// The check box and the result field of the row whose field is at `top`.
inline At CheckBoxAt(int top) { return {308, top + 10}; }
inline At FieldAt(int top) { return {40, top + 10}; }
inline constexpr int kMd5Top = 124, kMd2Top = 149, kSha1Top = 249;

}  // namespace quorlin::testing
