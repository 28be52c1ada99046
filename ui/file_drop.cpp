#include "file_drop.h"

#include <QMimeData>
#include <QUrl>

namespace quorlin::ui {

std::optional<QString> DroppedLocalPath(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile()) return std::nullopt;
    return urls.front().toLocalFile();
}

}  // namespace quorlin::ui
