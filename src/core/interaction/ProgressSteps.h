#pragma once

// The progress of a long model operation, reported one step at a time. The interface shows it
// (a progress dialog or the status bar); model code takes a null pointer for "not shown".
class ProgressSteps
{
public:
    virtual ~ProgressSteps() = default;
    virtual void advance() = 0;
};
