// A file dragged onto the window: which drops carry one.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QMimeData;

namespace quorlin::ui {

// The full path of the first item dropped, when it is a local file or folder;
// empty for anything else (a web address, text, nothing), which the window
// refuses.
std::optional<QString> DroppedLocalPath(const QMimeData* data);

// The same path as the bytes the file system knows it by. A name that is not
// valid UTF-8 survives only here: the dropped address is percent-decoded
// byte for byte, not through text.
std::optional<QByteArray> DroppedLocalPathBytes(const QMimeData* data);

}  // namespace quorlin::ui
