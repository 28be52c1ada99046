#include "message_boxes.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "window_placement.h"

namespace quorlin::ui {

BoxOrigin PlaceBox(int x, int y, int width, int height, int screenLeft, int screenTop, int screenWidth,
                   int screenHeight) {
    return {x < 0 ? screenLeft + (screenWidth - width) / 2 : x, y < 0 ? screenTop + (screenHeight - height) / 2 : y};
}

void ShowPositionedError(QWidget* parent, const QString& text, int x, int y) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("quorlin::ui::TForm1", "Error"), text,
                    QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("PositionedErrorBox"));
    box.adjustSize();
    box.winId();
    // x, y and the centring are for the box's outer rectangle, frame included.
    const QMargins frame = ExpectedFrame(&box);
    const QSize outer = box.size().grownBy(frame);
    QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen->geometry();
    const BoxOrigin at = PlaceBox(x, y, outer.width(), outer.height(), area.left(), area.top(), area.width(), area.height());
    PlaceFrameAt(&box, QPoint(at.x, at.y), frame);  // a dialog placed before it is shown keeps that place
    box.exec();
}

QString ExceptionBoxText(const QString& message) {
    if (!message.isEmpty() && message.back().unicode() > u'.') return message + u'.';
    return message;
}

}  // namespace quorlin::ui
