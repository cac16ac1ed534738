// A MODFLOW run of a model whose folder, from someone else, holds a link at the listing's name:
// the person sees the refusal in the console and in a message, the stand-in engine never runs,
// and the file the link leads to keeps its bytes.
#include "gui/model/ImportedModelProject.h"
#include "gui/runs/RunSupport.h"
#include "core/model/ModelTestProject.h"
#include "support/TestSupport.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "gui/runs/ModflowOutputDialog.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace testsupport;

namespace {

class HostileLinksRunTest : public ImportedModelProject
{
};

TEST_F(HostileLinksRunTest, ALinkAtTheListingsNameRefusesTheRunAndSaysWhere)
{
    appData.preferences().saveProjectFileOption = 1;
    XModflowItem* item = models()->AddNewModel(uniformGrid(3, 1, 1, 1));
    ASSERT_NE(item, nullptr);
    QTemporaryDir outside;
    const QString precious = outside.filePath("precious1.txt");
    ASSERT_TRUE(writeWholeFile(precious, "precious"));
    const QString folder = item->model()->GetModelFolderPath(true);
    ASSERT_TRUE(QFile::link(precious, folder + "modflow.list"));
    appData.engines.modflow2005 =
        writeScript(dir.filePath("engine.sh"), "echo written > modflow.list\necho ran > ran.txt\n");

    RunDialogClicker clicker;
    item->RunModflow();
    EXPECT_EQ(clicker.opened, 1);
    EXPECT_FALSE(item->IsRunning());
    EXPECT_EQ(item->lastRunOutcome(), EngineProcess::Outcome::Refused);
    EXPECT_EQ(readWholeFile(precious), QByteArray("precious"));
    EXPECT_FALSE(QFileInfo::exists(folder + "ran.txt")) << "the engine never started";
    const QString named = "modflow.list (a link to " + precious + ")";
    ASSERT_FALSE(interaction.messages.isEmpty());
    EXPECT_TRUE(interaction.messages.last().startsWith("The run was not started")) << interaction.messages.last().toStdString();
    EXPECT_TRUE(interaction.messages.last().contains(named)) << interaction.messages.last().toStdString();
    ASSERT_NE(item->console(), nullptr);
    const QString console = item->console()->textBox->toPlainText();
    EXPECT_TRUE(console.contains(named)) << console.toStdString();
    EXPECT_TRUE(item->console()->pbClose->isEnabled());
    EXPECT_FALSE(appData.session().modelRunning);
}

}  // namespace
