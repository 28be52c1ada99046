#include "file_drop.h"

#include <QFile>
#include <QMimeData>
#include <QUrl>

namespace quorlin::ui {

std::optional<QString> DroppedLocalPath(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = data->urls();
    if (urls.isEmpty() || !urls.front().isLocalFile()) return std::nullopt;
    return urls.front().toLocalFile();
}

std::optional<QByteArray> DroppedLocalPathBytes(const QMimeData* data) {
    const auto path = DroppedLocalPath(data);
    if (!path) return std::nullopt;
    // The first address of the raw list, "file://[localhost]/path".
    for (const QByteArray& line : data->data(QStringLiteral("text/uri-list")).split('\n')) {
        const QByteArray address = line.trimmed();
        if (address.isEmpty() || address.startsWith('#')) continue;
        QByteArray rest;
        if (address.startsWith("file:///")) rest = address.mid(7);
        else if (address.startsWith("file://localhost/")) rest = address.mid(16);
        else break;
        const QByteArray bytes = QByteArray::fromPercentEncoding(rest);
        // Only where it names the same file as Qt's reading of the address.
        if (QFile::decodeName(bytes) == *path) return bytes;
        break;
    }
    return QFile::encodeName(*path);
}

}  // namespace quorlin::ui
