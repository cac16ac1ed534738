#pragma once

#include "core/interaction/ProgressStep.h"

#include <QString>

// The progress of a step repeated within a longer operation (one pass per stress period, say),
// shown on the status bar's second bar. Model code makes one for the operation's lifetime; the
// interface installs the display at start-up, and without one nothing is shown. Tests install
// their own display to see what was reported.
class NestedProgress
{
public:
    class Display
    {
    public:
        virtual ~Display() = default;
        virtual void start(int steps) = 0;
        virtual void step(const ProgressStep& step) = 0;
        virtual void finish() = 0;
    };

    // Installs `display` (null: none) and returns the previous one; the caller keeps ownership.
    static Display* install(Display* display);

    // Shown with `steps` steps when `shown` is set; hidden again when the operation ends.
    explicit NestedProgress(int steps, bool shown = true);
    ~NestedProgress();
    NestedProgress(const NestedProgress&) = delete;
    NestedProgress& operator=(const NestedProgress&) = delete;

    // One step further, with the step's words beside the bar.
    void advance(const ProgressStep& step);

private:
    Display* m_display = nullptr;
};
