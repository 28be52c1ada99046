// GoogleTest entry for window tests: one application object for all tests,
// headless unless a platform is chosen.
#include <gtest/gtest.h>

#include <cstdlib>

#include "toolkit_application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    quorlin::ui::TApplication application(argc, argv);
    application.Title = QStringLiteral("Quorlin 1.2");
    return RUN_ALL_TESTS();
}
