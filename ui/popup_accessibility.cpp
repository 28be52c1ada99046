#include "popup_accessibility.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QApplication>
#include <QWidget>

namespace quorlin::ui {
namespace {

// The popups shown now, in the order Qt lists its windows.
QWidgetList ShownPopups() {
    QWidgetList shown;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowType() == Qt::Popup) shown.append(widget);
    return shown;
}

class ApplicationWithPopups : public QAccessibleApplication {
public:
    int childCount() const override { return QAccessibleApplication::childCount() + static_cast<int>(ShownPopups().size()); }

    QAccessibleInterface* child(int index) const override {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows) return QAccessibleApplication::child(index);
        const QWidgetList popups = ShownPopups();
        if (index - windows >= popups.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(popups.at(index - windows));
    }

    int indexOfChild(const QAccessibleInterface* child) const override {
        const int found = QAccessibleApplication::indexOfChild(child);
        if (found >= 0 || child == nullptr) return found;
        const int at = static_cast<int>(ShownPopups().indexOf(qobject_cast<QWidget*>(child->object())));
        return at < 0 ? -1 : QAccessibleApplication::childCount() + at;
    }
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (object != nullptr && object == QCoreApplication::instance()) return new ApplicationWithPopups;
    return nullptr;
}

}  // namespace

void ShowPopupsToScreenReaders() { QAccessible::installFactory(Factory); }

}  // namespace quorlin::ui
