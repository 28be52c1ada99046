// The main window's stored description: every control with its class, parent,
// place, caption and tab number, the sixteen result rows in the window's row
// order, and which handler each event calls, by name. The window is built
// from these tables and nothing moves its controls afterwards.
#pragma once

#include <span>

namespace quorlin::ui {

enum class ControlKind { GroupBox, RadioButton, Edit, Button, Memo, Panel, ProgressBar, Image };

struct ControlDescription {
    const char* name;
    ControlKind kind;
    const char* parent;  // nullptr: the window itself
    int left, top, width, height;
    const char* caption;
    int tab;  // -1: not a tab stop
};

// One row of results on the window, top to bottom. The window's row order is a
// fact of the layout, distinct from the catalogue's processing order: each
// row names its algorithm by its catalogue caption.
struct ResultRowDescription {
    const char* algorithm;
    const char* resultField;
    int fieldTop;
    int fieldTab;
    const char* checkBox;
    int boxTop;
    int boxWidth;
    int boxHeight;
    int boxTab;
    bool autoSelect;  // select the whole text when focused other than by the mouse
};

inline constexpr int kResultFieldLeft = 8, kResultFieldWidth = 282, kResultFieldHeight = 21;
inline constexpr int kCheckBoxLeft = 301;
inline constexpr int kClientWidth = 395, kClientHeight = 576;

// Events a handler can be bound to.
enum class Event { OnClick, OnEnter, OnMouseActivate, OnSelectionChange };

struct EventBinding {
    const char* control;
    Event event;
    const char* handler;  // a method of TForm1 taking the sender
};

std::span<const ControlDescription> Controls();
std::span<const ResultRowDescription> ResultRows();
std::span<const EventBinding> EventBindings();

}  // namespace quorlin::ui
