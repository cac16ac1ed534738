// The status bar's note follows the project commands: a save ends on "Ready", and a note never
// covers a running progress bar.
#include "gui/model/MainWindowProject.h"
#include "gui/widgets/XProgressBar.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

using StatusNoteTest = MainWindowProject;

TEST_F(StatusNoteTest, ASaveEndsOnReady)
{
    XProgressBar* progress = appData.progressBar;
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(window->fileMenu()->fileSave()) << prompts->messages.join("|").toStdString();
    EXPECT_EQ(progress->m_pLabel->text(), "Ready");
    ASSERT_TRUE(window->fileMenu()->fileSave());
    EXPECT_EQ(progress->m_pLabel->text(), "Ready") << "also while the last note is still shown";
}

TEST_F(StatusNoteTest, ANoteWaitsForARunningProgressBar)
{
    XProgressBar* progress = appData.progressBar;
    ASSERT_NE(progress, nullptr);
    window->showNote("first note");
    progress->SetMessage("Reading heads");
    progress->SetMaximum(10);
    ASSERT_TRUE(progress->isShowingProgress());
    window->showNote("second note");
    EXPECT_TRUE(progress->m_pProgressBar->isVisible());
    EXPECT_EQ(progress->m_pLabel->text(), "Reading heads");
}

}  // namespace
