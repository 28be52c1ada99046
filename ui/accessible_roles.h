// What screen readers are told a few of the windows' widgets are, where
// Qt's own accessible interfaces say less: the top-level windows are
// frames (not fillers), and a status line is a status bar whose name is
// the news it last announced.
#pragma once

#include <QLabel>
#include <QString>

namespace quorlin::ui {

// Installed once, with the application, before any window is shown.
void InstallAccessibleRoles();

// A line of status text a listener follows without being flooded: what it
// shows may change often, but its accessible name changes only when
// something is announced (a failure as it happens, the summary at the end).
class StatusLine : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    // Said to a screen reader: the name becomes `news`, and the change is
    // sent as an event.
    void Announce(const QString& news);
    // The accessible name: the news last announced, else the text shown.
    QString News() const { return m_news.isNull() ? text() : m_news; }

private:
    QString m_news;
};

}  // namespace quorlin::ui
