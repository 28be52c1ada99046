// A file dragged onto the window: which drops carry one.
#pragma once

#include <QString>

#include <optional>

class QMimeData;

namespace quorlin::ui {

// The full path of the first item dropped, when it is a local file or folder;
// empty for anything else (a web address, text, nothing), which the window
// refuses.
std::optional<QString> DroppedLocalPath(const QMimeData* data);

}  // namespace quorlin::ui
