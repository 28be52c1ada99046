// GoogleTest entry for window tests: one application object for all tests,
// headless unless a platform is chosen.
#include <gtest/gtest.h>

#include <cstdlib>

#include <QPalette>

#include "quorlin_config.h"
#include "toolkit_application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    quorlin::ui::TApplication application(argc, argv);
    application.Title = QStringLiteral(QUORLIN_TITLE);
    // System colours that differ from one another, so a control painted with
    // the wrong one shows (the default palette makes some of them equal).
    QPalette palette = QApplication::palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, QColor(0xFF, 0xFF, 0xF0));
        palette.setColor(group, QPalette::Button, QColor(0xD4, 0xD0, 0xC8));
        palette.setColor(group, QPalette::Window, QColor(0xC0, 0xC8, 0xD4));
    }
    QApplication::setPalette(palette);
    return RUN_ALL_TESTS();
}
