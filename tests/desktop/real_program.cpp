#include "real_program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace quorlin::testing {

std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[4096];
        while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
        pclose(pipe);
    }
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

XConnection::XConnection() {
    m_c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(m_c)) throw std::runtime_error("no X server");
    m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
}

XConnection::~XConnection() { xcb_disconnect(m_c); }

xcb_atom_t XConnection::Atom(const char* name) {
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, std::strlen(name), name), nullptr), &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

namespace {
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

std::vector<std::uint32_t> Cardinals(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type) {
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, property, type, 0, 4096), nullptr), &std::free);
    if (!reply || reply->format != 32) return {};
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return {data, data + xcb_get_property_value_length(reply.get()) / 4};
}
}  // namespace

std::vector<xcb_window_t> XConnection::ClientsOf(pid_t pid) {
    std::vector<xcb_window_t> windows;
    for (const std::uint32_t w : Cardinals(m_c, m_root, Atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW)) {
        const auto pids = Cardinals(m_c, w, Atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
        if (!pids.empty() && static_cast<pid_t>(pids[0]) == pid) windows.push_back(w);
    }
    return windows;
}

std::string XConnection::Title(xcb_window_t window) {
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, window, Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), 0, 1024),
                               nullptr),
        &std::free);
    if (!reply) return {};
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

std::vector<std::uint32_t> XConnection::Pixels(xcb_window_t window, int x, int y, int width, int height) {
    Reply<xcb_get_image_reply_t> reply(
        xcb_get_image_reply(m_c,
                            xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, window, x, y, width, height, ~0u),
                            nullptr),
        &std::free);
    if (!reply) return {};
    const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply.get()));
    std::vector<std::uint32_t> pixels(data, data + width * height);
    for (auto& p : pixels) p &= 0xFFFFFF;
    return pixels;
}

std::optional<std::chrono::milliseconds> XConnection::Ping(xcb_window_t window, std::chrono::milliseconds patience) {
    const xcb_atom_t protocols = Atom("WM_PROTOCOLS"), ping = Atom("_NET_WM_PING");
    // The answer goes to the root window, to those who listen to its changes
    // (Qt sends it with StructureNotify, other toolkits with
    // SubstructureNotify).
    const std::uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
    static std::uint32_t stamp = 1000;
    const std::uint32_t timestamp = ++stamp;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = protocols;
    message.data.data32[0] = ping;
    message.data.data32[1] = timestamp;
    message.data.data32[2] = window;
    const auto sent = Clock::now();
    xcb_send_event(m_c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(m_c);
    std::optional<std::chrono::milliseconds> answer;
    while (!answer && Clock::now() - sent < patience) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
            if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
                const auto* reply = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (reply->type == protocols && reply->data.data32[0] == ping && reply->data.data32[1] == timestamp)
                    answer = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - sent);
            }
            std::free(event);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const std::uint32_t none = 0;
    xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &none);
    xcb_flush(m_c);
    return answer;
}

void XConnection::RequestClose(xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom("_NET_CLOSE_WINDOW");
    message.data.data32[1] = 2;  // from a pager or a user's tool, as a close button is
    xcb_send_event(m_c, 0, m_root, XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(m_c);
}

void XConnection::CoverBriefly(int x, int y, int width, int height) {
    const xcb_window_t cover = xcb_generate_id(m_c);
    const std::uint32_t values[] = {0xFF0000, 1};  // red background, override-redirect
    xcb_create_window(m_c, XCB_COPY_FROM_PARENT, cover, m_root, x, y, width, height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(m_c, cover);
    xcb_flush(m_c);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    xcb_destroy_window(m_c, cover);
    xcb_flush(m_c);
}

std::pair<int, int> XConnection::Origin(xcb_window_t window) {
    Reply<xcb_translate_coordinates_reply_t> reply(
        xcb_translate_coordinates_reply(m_c, xcb_translate_coordinates(m_c, window, m_root, 0, 0), nullptr), &std::free);
    return reply ? std::pair<int, int>{reply->dst_x, reply->dst_y} : std::pair<int, int>{0, 0};
}

RealQuorlin::RealQuorlin(const std::vector<std::string>& args) {
    m_pid = fork();
    if (m_pid == 0) {
        std::vector<char*> argv{const_cast<char*>(QUORLIN_EXECUTABLE)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(QUORLIN_EXECUTABLE, argv.data());
        _exit(127);
    }
    const auto start = Clock::now();
    while (Clock::now() - start < std::chrono::seconds(15)) {
        const auto windows = x.ClientsOf(m_pid);
        if (!windows.empty()) {
            m_window = windows.front();
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (m_window == 0) throw std::runtime_error("quorlin's window did not appear");
    Shell("xdotool windowactivate --sync " + std::to_string(m_window));
    Settle();
}

void RealQuorlin::Settle(std::chrono::milliseconds patience) {
    // A program that has ended answers no ping.
    if (WaitForExit(std::chrono::milliseconds(0))) return;
    x.Ping(m_window, patience);
}

RealQuorlin::~RealQuorlin() {
    if (!m_exited) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

void RealQuorlin::Click(int px, int py, int button) {
    Shell("xdotool mousemove --window " + std::to_string(m_window) + " " + std::to_string(px) + " " + std::to_string(py) +
          " sleep 0.05 click " + std::to_string(button));
    Settle();
}

void RealQuorlin::Keys(const std::string& keys) {
    Shell("xdotool key " + keys);
    Settle();
}

void RealQuorlin::Type(const std::string& text) {
    Shell("xdotool type --delay 10 " + Quoted(text));
    Settle();
}

std::optional<int> RealQuorlin::WaitForExit(std::chrono::milliseconds patience) {
    if (m_exited) return m_status;
    const auto start = Clock::now();
    do {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_exited = true;
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return m_status;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (Clock::now() - start < patience);
    return std::nullopt;
}

std::vector<std::string> RealQuorlin::OtherWindows() {
    std::vector<std::string> titles;
    for (const xcb_window_t w : x.ClientsOf(m_pid))
        if (w != m_window) titles.push_back(x.Title(w));
    return titles;
}

std::string ClipboardText() { return Shell("timeout 5 xclip -o -selection clipboard 2>/dev/null"); }

void SetClipboardText(const std::string& text) {
    // xclip stays in the background to serve the selection until another
    // program takes it.
    Shell("printf %s " + Quoted(text) + " | timeout 60 xclip -i -selection clipboard -loops 0 >/dev/null 2>&1 &");
    // Until xclip holds the selection, or ten seconds.
    const auto start = Clock::now();
    while (ClipboardText() != text && Clock::now() - start < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

}  // namespace quorlin::testing
