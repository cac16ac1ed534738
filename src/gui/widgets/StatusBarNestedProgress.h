#pragma once

#include "core/interaction/NestedProgress.h"

#include <functional>

class XProgressBar;

// The status bar's second bar as the display of the model library's nested progress. The bar is
// asked for at each start, since the main window makes it after the display is installed; the
// widget shown only for the second bar is hidden again at the end.
class StatusBarNestedProgress : public NestedProgress::Display
{
public:
    explicit StatusBarNestedProgress(std::function<XProgressBar*()> bar);

    void start(int steps) override;
    void step(const ProgressStep& step) override;
    void finish() override;

private:
    std::function<XProgressBar*()> m_bar;
    XProgressBar* m_shown = nullptr;
    bool m_widgetShown = false;
};
