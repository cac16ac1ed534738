#pragma once

class ProgressTick;
class ZModflowData;

// Holds the tick a long operation was handed on its model while the operation runs, for the
// package readers and writers it calls: they reach the model, not the operation's entry point.
// The tick held before comes back when the scope ends. A null tick keeps the one held: an inner
// entry point called without a tick (the second phase of an import, a transport part) ticks
// the caller of the outer one. Without a model it holds nothing.
class ProgressTickScope
{
public:
    ProgressTickScope(ZModflowData* model, ProgressTick* tick);
    ~ProgressTickScope();
    ProgressTickScope(const ProgressTickScope&) = delete;
    ProgressTickScope& operator=(const ProgressTickScope&) = delete;

private:
    ZModflowData* m_model;
    ProgressTick* m_held = nullptr;
};
