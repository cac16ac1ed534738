/*
 * Checks the status bar widgets by reading their public labels and bars directly, without showing
 * a window. State is judged by isHidden(), which tells whether a widget itself was hidden and not
 * whether it can be seen on screen. For nested progress the path is longer: a NestedProgress
 * object reports to the installed display, which asks its function for the bar and drives the
 * second bar and caption there.
 */
#include "gui/widgets/StatusBarNestedProgress.h"
#include "gui/widgets/XProgressBar.h"
#include "gui/widgets/XStatusBarLabels.h"

#include <gtest/gtest.h>

TEST(XProgressBar, SuppressedOperationsChangeNothing)
{
    XProgressBar bar;
    bar.SetMessage("Reading project");
    bar.SetProgress(3, 10);
    bar.ShowSecond(true);
    // While this is set, Step(), hide(), updateProgress() and SetSecondMessage() leave the bar as
    // it was, but SetMessage() and SetProgress() still work, as the calls further down show.
    bar.m_bSuppressed = true;

    bar.Step();
    bar.hide();
    bar.updateProgress(7, 20, "Other");
    bar.SetSecondMessage("Nested");
    EXPECT_FALSE(bar.isHidden());
    EXPECT_EQ(bar.m_pProgressBar->value(), 3);
    EXPECT_EQ(bar.m_pProgressBar->maximum(), 10);
    EXPECT_EQ(bar.m_pLabel->text(), "Reading project");
    EXPECT_EQ(bar.m_pLabel2->text(), "");

    bar.SetMessage("Writing project");
    bar.SetProgress(5, 12);
    EXPECT_EQ(bar.m_pLabel->text(), "Writing project");
    EXPECT_EQ(bar.m_pProgressBar->value(), 5);

    bar.m_bSuppressed = false;
    // With the flag cleared, hide() also hides the second bar and puts the first back to value 0
    // and maximum 0.
    bar.hide();
    EXPECT_TRUE(bar.isHidden());
    EXPECT_TRUE(bar.m_pProgressBar2->isHidden());
    EXPECT_EQ(bar.m_pProgressBar->maximum(), 0);
    EXPECT_EQ(bar.m_pProgressBar->value(), 0);
}

namespace {

ProgressStep periodStep(int period)
{
    return ProgressStep::of(ProgressStep::EachPeriod, "Stream (STR)", ProgressStep::StressPeriod, period, 3);
}

}  // namespace

// The model library's nested progress on the second bar: shown with its steps and their words, and
// hidden again at the end; a widget shown for it alone is hidden too, one shown before stays.
TEST(XProgressBar, NestedProgressShowsOnTheSecondBar)
{
    XProgressBar bar;
    StatusBarNestedProgress display([&bar] { return &bar; });
    // The display is a local object, so the previous one is kept and put back at the end;
    // otherwise the installed pointer would outlive it.
    NestedProgress::Display* previous = NestedProgress::install(&display);
    // The unshown case has to come first, because SetMessage() shows the bar and the loop does not
    // hide it again.
    for (const bool shownBefore : {false, true}) {
        if (shownBefore)
            bar.SetMessage("Reading heads");
        {
            // The constructor brings up the second bar and the destructor takes it away, hence the
            // inner block.
            NestedProgress progress(3);
            EXPECT_FALSE(bar.isHidden());
            EXPECT_FALSE(bar.m_pProgressBar2->isHidden());
            EXPECT_EQ(bar.m_pProgressBar->isHidden(), !shownBefore) << "the first bar only when it was shown";
            progress.advance(periodStep(1));
            progress.advance(periodStep(2));
            EXPECT_EQ(bar.m_pProgressBar2->value(), 2);
            EXPECT_EQ(bar.m_pProgressBar2->maximum(), 3);
            EXPECT_EQ(bar.m_pLabel2->text(), "Stress Period 2:");
        }
        EXPECT_TRUE(bar.m_pProgressBar2->isHidden());
        EXPECT_TRUE(bar.m_pLabel2->isHidden());
        EXPECT_EQ(bar.isHidden(), !shownBefore);
        EXPECT_FALSE(bar.m_pProgressBar->isHidden()) << "the first bar comes back for the next";
    }
    {
        NestedProgress hidden(3, false);
        hidden.advance(periodStep(1));
    }
    EXPECT_EQ(bar.m_pProgressBar2->value(), 2) << "a progress not shown reports nothing";
    // Hidden before the flag is set, since hide() does nothing while suppressed.
    bar.hide();
    bar.m_bSuppressed = true;
    {
        NestedProgress whileSuppressed(3);
        EXPECT_TRUE(bar.isHidden()) << "a project open or save keeps the display";
        EXPECT_FALSE(bar.m_pLabel->isHidden());
    }
    bar.m_bSuppressed = false;
    NestedProgress::install(previous);
}

TEST(XProgressBar, BarsAndTheirVisibility)
{
    XProgressBar bar;
    bar.SetProgress(2, 50);
    // A negative maximum hides the first bar and keeps its old maximum of 50; 0 or more brings it
    // back with the new one.
    bar.SetMaximum(-1);
    EXPECT_TRUE(bar.m_pProgressBar->isHidden());
    EXPECT_EQ(bar.m_pProgressBar->maximum(), 50);
    bar.Advance(5);
    EXPECT_EQ(bar.m_pProgressBar->value(), 2) << "a hidden first bar does not advance";
    bar.SetMaximum(0);
    EXPECT_FALSE(bar.m_pProgressBar->isHidden());
    EXPECT_EQ(bar.m_pProgressBar->maximum(), 0);

    bar.SetSecondProgress(1, 100);
    // 1 + 5 = 6, although the second bar was never shown.
    bar.AdvanceSecond(5);
    EXPECT_EQ(bar.m_pProgressBar2->value(), 6) << "the second bar advances even while hidden";

    bar.ShowFirst(false);
    bar.SetMessage("Step");
    EXPECT_TRUE(bar.m_pLabel->isHidden()) << "only ShowFirst(true) brings the caption back";
    bar.ShowText("Map Viewer Resolution: 800 x 600");
    EXPECT_TRUE(bar.m_pProgressBar->isHidden());
    EXPECT_FALSE(bar.isHidden());
}

TEST(XStatusBarLabels, TextsAreSimplifiedAndEmptyNamesHide)
{
    XStatusBarLabels labels;
    labels.SetDataName("  Grid  ");
    EXPECT_FALSE(labels.m_pDataNameLabel->isHidden());
    EXPECT_EQ(labels.m_pDataNameLabel->text(), "Grid");
    // Only spaces simplify to an empty name, which hides the label. The coordinate label below
    // stays up when its text is empty.
    labels.SetDataName("   ");
    EXPECT_TRUE(labels.m_pDataNameLabel->isHidden());
    labels.SetDataType("[Time-independent]\n");
    EXPECT_EQ(labels.m_pDataTypeLabel->text(), "[Time-independent]");
    labels.SetCoordinates("");
    EXPECT_FALSE(labels.m_pCoordinateLabel->isHidden());
    EXPECT_EQ(labels.m_pCoordinateLabel->text(), "");
    // Runs of spaces inside the text shrink to one as well, both after "1," and before "Cell".
    labels.SetCellPosition("[Cartesian] (X, Y) = (1,   2)  Cell: (1, 2, 3)");
    EXPECT_EQ(labels.m_pCellLabel->text(), "[Cartesian] (X, Y) = (1, 2) Cell: (1, 2, 3)");
    labels.SetElevation(" 12.5 m ");
    EXPECT_EQ(labels.m_ElevationLabel.text(), "12.5 m");
}
