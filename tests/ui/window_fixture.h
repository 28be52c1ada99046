// A shown, active main window for tests, and helpers that drive it with the
// events a user's mouse and keyboard produce.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

#include "main_window.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace quorlin::testing {

using ui::TEdit;
using ui::TForm1;

// Closes a modal box or popup that stays open longer than any test means it
// to, and fails the test: a fault must end in a red test, not a hung run.
class UnexpectedBoxWatchdog {
public:
    explicit UnexpectedBoxWatchdog(qint64 patienceMs = 3000) : m_patienceMs(patienceMs) {
        m_timer.setInterval(250);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Check(); });
        m_timer.start();
    }

private:
    void Check() {
        QWidget* open = QApplication::activeModalWidget();
        if (open == nullptr) open = QApplication::activePopupWidget();
        if (open != m_seen) {
            m_seen = open;
            m_since.start();
            return;
        }
        if (open == nullptr || m_since.elapsed() < m_patienceMs) return;
        QString text = open->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(open)) text += QStringLiteral(": ") + box->text();
        ADD_FAILURE() << "an unexpected " << open->metaObject()->className() << " stayed open: " << text.toStdString();
        open->close();
        m_seen = nullptr;
    }

    qint64 m_patienceMs;
    QTimer m_timer;
    QPointer<QWidget> m_seen;
    QElapsedTimer m_since;
};

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>();
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }
    void TearDown() override { form.reset(); }

    UnexpectedBoxWatchdog watchdog;

    template <class T = QWidget>
    T* Control(const char* name) {
        auto* w = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    TEdit* Field(const char* name) { return Control<TEdit>(name); }

    void Click(QWidget* w, QPoint at = {}) { QTest::mouseClick(w, Qt::LeftButton, {}, at.isNull() ? w->rect().center() : at); }
    void Tab() { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }

    std::unique_ptr<TForm1> form;
};

// What a modal box showed, captured while it is open, then closed.
struct ShownBox {
    QString title, text;
    QPoint topLeft;
    QMessageBox::Icon icon;
    QString details;  // the informative text
};

// Runs `action`, expecting it to open a modal message box; returns what the box
// showed. The box is closed with OK.
inline std::optional<ShownBox> CaptureMessageBox(const std::function<void()>& action) {
    std::optional<ShownBox> shown;
    // Polled, so a box opened later by a queued call is caught too.
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || shown) return;
        shown = ShownBox{box->windowTitle(), box->text(), box->frameGeometry().topLeft(), box->icon(), box->informativeText()};
        box->button(QMessageBox::Ok)->click();
    });
    poll.start();
    action();
    return shown;
}

}  // namespace quorlin::testing
