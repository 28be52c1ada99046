// Where the main window opens: centred on the whole desktop by its outer
// (frame) size, never left of or above the desktop's edge.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class QWidget;
class QWindow;

namespace quorlin::ui {

// The frame's top-left corner for a window of outer size `outer` centred on
// `desktop`: halves rounded toward zero, clamped to the desktop's left and top
// edges (a window larger than the desktop starts at its corner).
QPoint CentredOrigin(const QRect& desktop, const QSize& outer);

// The rectangle spanning every monitor, not the one the window is on.
QRect DesktopGeometry();

// The frame the window manager will draw around `window`, asked of it before
// the window is mapped (the EWMH _NET_REQUEST_FRAME_EXTENTS request), so the
// window can be placed by its outer size without moving once it is visible.
// Empty when the platform is not X11, no window manager supports the request,
// or none answers in time.
std::optional<QMargins> RequestFrameExtents(QWindow* window);

// The frame `window` (a top-level widget) has or will have: the window
// manager's answer where it gives one, else what Qt knows.
QMargins ExpectedFrame(QWidget* window);

// Places a top-level widget that is not yet shown so that its frame's
// top-left corner lands on `frameOrigin`. Qt would put the client area there
// while it does not know the frame, so the client is placed inside it.
void PlaceFrameAt(QWidget* window, QPoint frameOrigin, const QMargins& frame);

}  // namespace quorlin::ui
