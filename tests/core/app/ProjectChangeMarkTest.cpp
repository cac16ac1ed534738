#include "app/ProjectChangeKept.h"
#include "app/ZAppContext.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

// The change mark tells its listeners when it goes up or down, once per turn, and a kept mark
// comes back as it was whatever happened meanwhile.
TEST(ProjectChangeMark, SignalsEachTurnOnceAndKeptMarksComeBack)
{
    ZAppContext context;
    ASSERT_EQ(appContext(), &context);
    QSignalSpy turns(&context, &ZAppContext::projectChangedStateChanged);

    markProjectChanged();
    markProjectChanged();
    ASSERT_EQ(turns.count(), 1) << "a raised mark raised again is no news";
    EXPECT_TRUE(turns.at(0).at(0).toBool());
    EXPECT_TRUE(isProjectChanged());

    {
        const ProjectChangeKept kept;
        context.setProjectChanged(false);
    }
    EXPECT_TRUE(isProjectChanged());
    ASSERT_EQ(turns.count(), 3);
    EXPECT_FALSE(turns.at(1).at(0).toBool());
    EXPECT_TRUE(turns.at(2).at(0).toBool());

    context.setProjectChanged(false);
    {
        const ProjectChangeKept kept;
        markProjectChanged();
    }
    EXPECT_FALSE(isProjectChanged()) << "a redraw's mark is put back down";
}

TEST(ProjectChangeMark, WithoutAContextNothingIsMarked)
{
    ASSERT_EQ(appContext(), nullptr);
    markProjectChanged();
    EXPECT_FALSE(isProjectChanged());
}
