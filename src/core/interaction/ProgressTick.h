#pragma once

// The call a long model operation makes between two of its steps to the one who started it, so
// that the caller can keep its window alive: paint it and, where the step allows, take the
// person's input (a build's stop). What a tick does, and how often it lets events through, is the
// caller's: the model library processes no event itself and takes a null pointer for "nothing to
// do" (the tools, the model library's tests).
class ProgressTick
{
public:
    // Whether the person's input may be handled at this point. A build looks at its stop request
    // right after such a tick; an import or a report goes on whatever is pressed, so input waits.
    enum class Input { Held, Taken };

    virtual ~ProgressTick() = default;
    virtual void tick(Input input) = 0;
};
