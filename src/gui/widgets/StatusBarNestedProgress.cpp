/*
 * Shows nested progress on the second bar of a widget that a callback supplies. start keeps the
 * pointer until finish; in between, step advances that bar, and both step and finish do nothing
 * when start found no usable bar.
 */
#include "gui/widgets/StatusBarNestedProgress.h"

#include "gui/widgets/ProgressTaskTexts.h"
#include "gui/widgets/XProgressBar.h"

#include <utility>

StatusBarNestedProgress::StatusBarNestedProgress(std::function<XProgressBar*()> bar) : m_bar(std::move(bar)) {}

void StatusBarNestedProgress::start(int steps)
{
    m_shown = m_bar ? m_bar() : nullptr;
    // While a project open or save drives the display, the operations show nothing of their own.
    if (m_shown && m_shown->m_bSuppressed)
        m_shown = nullptr;
    if (!m_shown)
        return;
    // Remembers whether the widget was hidden, so that finish hides it and turns the first bar
    // back on only in that case.
    m_widgetShown = m_shown->isHidden();
    if (m_widgetShown) {
        m_shown->ShowFirst(false);
        m_shown->show();
    }
    m_shown->SetSecondMessage(QString());
    m_shown->SetSecondProgress(0, steps);
    m_shown->ShowSecond(true);
}

void StatusBarNestedProgress::step(const ProgressStep& step)
{
    if (!m_shown)
        return;
    m_shown->AdvanceSecond(1);
    m_shown->SetSecondMessage(ProgressTaskTexts::step(step));
}

void StatusBarNestedProgress::finish()
{
    if (!m_shown)
        return;
    m_shown->ShowSecond(false);
    if (m_widgetShown) {
        m_shown->hide();
        m_shown->ShowFirst(true);
    }
    m_shown = nullptr;
    m_widgetShown = false;
}
