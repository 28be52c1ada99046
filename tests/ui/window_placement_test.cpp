// Where the window opens: the centring arithmetic on its own, then the real
// window on a desktop of two monitors side by side whose windows have a frame
// (the offscreen platform set up by two_monitors.json).
#include <QScreen>

#include "window_fixture.h"
#include "window_placement.h"

namespace quorlin::testing {
namespace {

TEST(CentredOrigin, CentresTheOuterSizeAndClampsToTheTopLeftEdges) {
    struct Case {
        const char* what;
        QRect desktop;
        QSize outer;
        QPoint expected;
    } cases[] = {
        {"one monitor", {0, 0, 1280, 1024}, {397, 597}, {442, 214}},
        {"odd halves round toward zero", {0, 0, 1281, 1025}, {403, 610}, {640 - 201, 512 - 305}},
        {"two monitors side by side", {0, 0, 3840, 1080}, {403, 610}, {1920 - 201, 540 - 305}},
        {"a monitor left of the primary", {-1920, 0, 3840, 1080}, {403, 610}, {-201, 235}},
        {"desktop smaller than the window", {0, 0, 300, 400}, {403, 610}, {0, 0}},
        {"smaller, away from the origin", {100, 50, 300, 400}, {403, 610}, {100, 50}},
        {"only taller than the desktop", {0, 0, 1024, 500}, {403, 610}, {512 - 201, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(ui::CentredOrigin(c.desktop, c.outer), c.expected) << c.what;
}

using WindowPlacement = WindowTest;

TEST_F(WindowPlacement, OpensCentredOnBothMonitorsByItsFrame) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    EXPECT_EQ(ui::DesktopGeometry(), QRect(0, 0, 1600, 600));
    const QRect outer = form->frameGeometry();
    ASSERT_NE(outer.size(), form->size()) << "the platform should give the window a frame";
    // Straddling the monitors' common edge, placed by the outer size.
    EXPECT_EQ(outer.topLeft(), QPoint(800 - outer.width() / 2, 300 - outer.height() / 2));
}

TEST_F(WindowPlacement, RunSeesTheOuterRectangle) {
    const QRect outer = form->frameGeometry();
    const WindowRect r = form->OuterRect();
    EXPECT_EQ(QRect(r.left, r.top, r.width, r.height), outer);
}

TEST_F(WindowPlacement, PlacedOnlyOnTheFirstShow) {
    form->move(50, 60);
    form->hide();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    EXPECT_EQ(form->frameGeometry().topLeft(), QPoint(50, 60));
}

}  // namespace
}  // namespace quorlin::testing
