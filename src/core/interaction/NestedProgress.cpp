#include "core/interaction/NestedProgress.h"

namespace {

NestedProgress::Display*& installedDisplay()
{
    static NestedProgress::Display* display = nullptr;
    return display;
}

}  // namespace

NestedProgress::Display* NestedProgress::install(Display* display)
{
    Display* previous = installedDisplay();
    installedDisplay() = display;
    return previous;
}

NestedProgress::NestedProgress(int steps, bool shown) : m_display(shown ? installedDisplay() : nullptr)
{
    if (m_display)
        m_display->start(steps);
}

NestedProgress::~NestedProgress()
{
    if (m_display)
        m_display->finish();
}

void NestedProgress::advance(const ProgressStep& step)
{
    if (m_display)
        m_display->step(step);
}
