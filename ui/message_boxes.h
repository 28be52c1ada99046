// The two modal boxes the program shows: the positioned error box of the
// calculation run, and the application's standard box for an exception.
#pragma once

#include <QString>

class QWidget;

namespace quorlin::ui {

// Critical icon, caption "Error", one OK button, the box's outer top-left
// corner at x, y in screen pixels. A negative coordinate centres the box on the
// screen along that axis.
void ShowPositionedError(QWidget* parent, const QString& text, int x, int y);

// The box's top-left corner for a box of `width` x `height` on a screen area
// `screen`, following the rule above.
struct BoxOrigin {
    int x, y;
};
BoxOrigin PlaceBox(int x, int y, int width, int height, int screenLeft, int screenTop, int screenWidth,
                   int screenHeight);

// The text of the standard exception box: "." is appended when the message is
// not empty and its last character's code is above that of ".".
QString ExceptionBoxText(const QString& message);

}  // namespace quorlin::ui
