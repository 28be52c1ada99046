#include "accessible_roles.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace quorlin::ui {
namespace {

// A top-level window of the program's own (a QWidget, not a QMainWindow
// or a QDialog, which Qt already exposes as windows).
class Frame : public QAccessibleWidget {
public:
    explicit Frame(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}
};

class StatusBar : public QAccessibleWidget {
public:
    explicit StatusBar(StatusLine* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override {
        const auto* line = static_cast<const StatusLine*>(widget());
        if (t == QAccessible::Name) return line->News();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("quorlin::ui::StatusLine")) return new StatusBar(static_cast<StatusLine*>(widget));
    if ((className == QLatin1String("quorlin::ui::ListWindow") || className == QLatin1String("quorlin::ui::TForm1")) &&
        widget->isWindow())
        return new Frame(widget);
    return nullptr;
}

}  // namespace

void InstallAccessibleRoles() { QAccessible::installFactory(Factory); }

void StatusLine::Announce(const QString& news) {
    m_news = news;
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace quorlin::ui
