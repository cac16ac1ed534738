#include "core/interaction/ProgressTick.h"
#include "core/model/ProgressTickScope.h"
#include "core/model/ZModflowData.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

// Records the ticks it is handed.
class RecordedTicks : public ProgressTick
{
public:
    void tick(Input input) override { inputs << input; }
    QList<Input> inputs;
};

using Input = ProgressTick::Input;

}  // namespace

// A model holds an operation's tick for the scope of the operation only; an inner entry point
// called without a tick ticks the outer caller's, one called with a tick of its own ticks that
// one, and each end gives back what was held before.
TEST(ProgressTickScope, HoldsTheCallersTickForTheOperationAndNests)
{
    ZModflowData model;
    RecordedTicks outer, inner;
    model.tickProgress();  // nothing held: nothing happens
    {
        const ProgressTickScope operation(&model, &outer);
        model.tickProgress(Input::Taken);
        {
            const ProgressTickScope secondPhase(&model, nullptr);
            model.tickProgress();
        }
        {
            const ProgressTickScope ownTick(&model, &inner);
            model.tickProgress();
        }
        model.tickProgress();
    }
    EXPECT_EQ(outer.inputs, (QList<Input>{Input::Taken, Input::Held, Input::Held}));
    EXPECT_EQ(inner.inputs, (QList<Input>{Input::Held}));
    EXPECT_EQ(model.operationTick(), nullptr) << "no tick outlives its operation";
    model.tickProgress();
    EXPECT_EQ(outer.inputs.size(), 3);
}

// Without a model a scope holds nothing and a tick of no model does nothing (the readers of a
// package made without one).
TEST(ProgressTickScope, WithoutAModelNothingIsHeld)
{
    RecordedTicks ticks;
    {
        const ProgressTickScope none(nullptr, &ticks);
    }
    EXPECT_TRUE(ticks.inputs.isEmpty());
}
