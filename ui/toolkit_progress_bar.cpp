#include "toolkit_progress_bar.h"

#include <QProgressBar>

#include <algorithm>
#include <cstdlib>

namespace quorlin::ui {

ToolkitProgressBar::ToolkitProgressBar(QProgressBar* bar) : m_bar(bar) {}

int ToolkitProgressBar::Position() const { return m_stepping ? m_position : m_bar->value(); }

void ToolkitProgressBar::Flush() {
    if (!m_stepping) return;
    m_stepping = false;
    if (m_shown != m_position) m_bar->setValue(m_position);
}

void ToolkitProgressBar::SetPosition(int position) {
    m_stepping = false;
    // QProgressBar ignores an out-of-range value instead of clamping it.
    m_bar->setValue(std::clamp(position, m_bar->minimum(), m_bar->maximum()));
}

void ToolkitProgressBar::SetMin(int minimum) {
    Flush();
    if (minimum > m_bar->maximum()) throw ToolkitError("TProgressBar property out of range");
    const int position = m_bar->value();
    m_bar->setMinimum(minimum);
    SetPosition(position);  // setMinimum may have reset the value
}

void ToolkitProgressBar::SetMax(int maximum) {
    Flush();
    if (maximum < m_bar->minimum()) throw ToolkitError("TProgressBar property out of range");
    const int position = m_bar->value();
    m_bar->setMaximum(maximum);
    SetPosition(position);
}

int ToolkitProgressBar::Max() const { return m_bar->maximum(); }

void ToolkitProgressBar::StepIt() {
    if (!m_stepping) {
        m_low = m_bar->minimum();
        m_high = m_bar->maximum();
        m_position = m_shown = m_bar->value();
        // One repaint per pixel of the bar at most: a finer step cannot show.
        const long long pixels = std::max(1, m_bar->width());
        m_gap = std::max(1, static_cast<int>((static_cast<long long>(m_high) - m_low) / pixels));
        m_stepping = true;
    }
    m_position = static_cast<int>(std::clamp<long long>(static_cast<long long>(m_position) + m_step, m_low, m_high));
    if (m_position == m_high || m_position == m_low || std::abs(static_cast<long long>(m_position) - m_shown) >= m_gap) {
        m_bar->setValue(m_position);
        m_shown = m_position;
    }
}

}  // namespace quorlin::ui
