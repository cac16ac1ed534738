#include "core/project/BusyScope.h"
#include "core/project/ProjectChangeKept.h"
#include "core/project/ProjectSession.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

// The change mark tells its listeners when it goes up or down, once per turn, and a kept mark
// comes back as it was whatever happened meanwhile.
TEST(ProjectSession, TheChangeMarkSignalsEachTurnOnceAndKeptMarksComeBack)
{
    ProjectSession session;
    QSignalSpy turns(&session, &ProjectSession::changedStateChanged);

    session.markChanged();
    session.markChanged();
    ASSERT_EQ(turns.count(), 1) << "a raised mark raised again is no news";
    EXPECT_TRUE(turns.at(0).at(0).toBool());
    EXPECT_TRUE(session.isChanged());

    {
        const ProjectChangeKept kept(&session);
        session.setChanged(false);
    }
    EXPECT_TRUE(session.isChanged());
    ASSERT_EQ(turns.count(), 3);
    EXPECT_FALSE(turns.at(1).at(0).toBool());
    EXPECT_TRUE(turns.at(2).at(0).toBool());

    session.setChanged(false);
    {
        const ProjectChangeKept kept(&session);
        session.markChanged();
    }
    EXPECT_FALSE(session.isChanged()) << "a redraw's mark is put back down";
}

// Work that keeps the mark says so while it lasts, nested or not, and tells once, when the last
// of it ends, after the mark is back: what waited for it then sees the mark as it stays.
TEST(ProjectSession, KeptMarksSayWhenTheLastKeeperEnds)
{
    ProjectSession session;
    QList<bool> markWhenFree;
    QObject::connect(&session, &ProjectSession::changeMarkFree, [&] { markWhenFree << session.isChanged(); });
    EXPECT_FALSE(session.keepsChangeMark());
    {
        const ProjectChangeKept outer(&session);
        {
            const ProjectChangeKept inner(&session);
            session.markChanged();
            EXPECT_TRUE(session.keepsChangeMark());
        }
        EXPECT_TRUE(session.keepsChangeMark()) << "the outer keeper still works";
        EXPECT_TRUE(markWhenFree.isEmpty());
        session.markChanged();
    }
    EXPECT_FALSE(session.keepsChangeMark());
    EXPECT_EQ(markWhenFree, QList<bool>{false});
}

// A change for good made while work keeps the mark stays when the work ends, however deep it
// was made; a save inside the work lowers it for good, and the next keeper keeps marks again.
TEST(ProjectSession, ChangesForGoodOutlastTheKeepers)
{
    ProjectSession session;
    {
        const ProjectChangeKept outer(&session);
        {
            const ProjectChangeKept inner(&session);
            session.markChangedForGood();
        }
        EXPECT_TRUE(session.isChanged()) << "the inner keeper left it";
    }
    EXPECT_TRUE(session.isChanged()) << "the outer keeper left it";

    session.setChanged(false);
    {
        const ProjectChangeKept kept(&session);
        session.markChangedForGood();
        session.setChanged(false);  // saved
    }
    EXPECT_FALSE(session.isChanged());

    {
        const ProjectChangeKept kept(&session);
        session.markChanged();
    }
    EXPECT_FALSE(session.isChanged()) << "a redraw's plain mark is put back down again";
}

// A folder redraw inside a view refresh must not end the refresh's busy state: the styles'
// refresh would run again from inside the redraw and never stop. Another session's flag is
// left alone, and without a session the scopes do nothing.
TEST(ProjectSession, NestedBusyScopesLeaveTheOuterWalkBusy)
{
    ProjectSession session;
    ProjectSession other;
    {
        const BusyScope outer(&session);
        {
            const BusyScope inner(&session);
            const BusyScope none(nullptr);
            const ProjectChangeKept noMark(nullptr);
            EXPECT_TRUE(session.busy);
        }
        EXPECT_TRUE(session.busy);
        EXPECT_FALSE(other.busy);
    }
    EXPECT_FALSE(session.busy);
}

TEST(ProjectSession, FolderAndBaseNameComeFromTheProjectPath)
{
    ProjectSession session;
    session.projectPath = QStringLiteral("/data/basin/north.gvproj");
    EXPECT_EQ(session.workingFolder(), QStringLiteral("/data/basin"));
    EXPECT_EQ(session.projectBaseName(), QStringLiteral("north"));
}
