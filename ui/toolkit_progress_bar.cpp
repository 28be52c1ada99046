#include "toolkit_progress_bar.h"

#include <QProgressBar>

#include <algorithm>

namespace quorlin::ui {

ToolkitProgressBar::ToolkitProgressBar(QProgressBar* bar) : m_bar(bar) {}

void ToolkitProgressBar::SetPosition(int position) {
    // QProgressBar ignores an out-of-range value instead of clamping it.
    m_bar->setValue(std::clamp(position, m_bar->minimum(), m_bar->maximum()));
}

void ToolkitProgressBar::SetMin(int minimum) {
    if (minimum > m_bar->maximum()) throw ToolkitError("TProgressBar property out of range");
    const int position = m_bar->value();
    m_bar->setMinimum(minimum);
    SetPosition(position);  // setMinimum may have reset the value
}

void ToolkitProgressBar::SetMax(int maximum) {
    if (maximum < m_bar->minimum()) throw ToolkitError("TProgressBar property out of range");
    const int position = m_bar->value();
    m_bar->setMaximum(maximum);
    SetPosition(position);
}

int ToolkitProgressBar::Max() const { return m_bar->maximum(); }

void ToolkitProgressBar::StepIt() {
    const long long next = static_cast<long long>(m_bar->value()) + m_step;
    SetPosition(static_cast<int>(std::clamp<long long>(next, m_bar->minimum(), m_bar->maximum())));
}

}  // namespace quorlin::ui
