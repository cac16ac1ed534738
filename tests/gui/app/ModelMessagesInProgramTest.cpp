/*
 * Imports a small discretization file whose time unit is undefined and checks that the warning
 * raised on the way appears as the text of a modal box. The test installs its own object
 * environment, builds a model around the file and runs the import under a watcher. It then
 * destroys the model and puts the environment back before it checks anything.
 */
#include "core/storage/ZDatabase.h"
#include "core/model/ModelParts.h"
#include "core/tree/ZObjectData.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "support/ModalWatcher.h"
#include "support/TestSupport.h"

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

#include <memory>

// What the model library says while the program runs reaches the person in the program's own
// message box (the test main installs the program's interface services, as main() does).
TEST(ModelMessagesInProgram, ImportWarningShowsInAMessageBox)
{
    QTemporaryDir folder;
    const QString projectPath = folder.filePath("project.gvproj");
    { ZDatabase create(projectPath); }
    // The environment is shared by all objects, so the earlier one is kept here and put back
    // below; the new one refers to the local projectPath.
    const ZObjectData::Environment previous = ZObjectData::environment();
    ZObjectData::setEnvironment({[&] { return projectPath; }, [] { return 1; }, {}, {}});

    auto model = std::make_unique<ZModflowData>();
    model->m_id = "project_1";
    model->setProjectFolder(folder.path());
    auto* dis = new ZModflowDiscretization(model->packageParts());
    const QString disPath = folder.filePath("model.dis");
    // ITMUNI 0: the time unit is undefined.
    ASSERT_TRUE(testsupport::writeWholeFile(disPath, "1 1 2 1 0 2\n0\n"
                                                     "CONSTANT 100\nCONSTANT 100\n"
                                                     "CONSTANT 10\nCONSTANT 0\n"
                                                     "1.0 1 1.0 SS\n"));
    // The import call takes only a log, so the file has to be registered with the model first.
    model->setImportedFolder(folder.path());
    model->AddInputFile("DIS", disPath, "10");

    // Set up before the import, because a modal box opens and closes inside that call.
    testsupport::ModalWatcher watcher;
    QString log;
    QTextStream logStream(&log);
    const bool imported = dis->ImportFromModflowFile(&logStream);
    logStream.flush();
    model.reset();
    ZObjectData::setEnvironment(previous);

    EXPECT_TRUE(imported) << log.toStdString();
    EXPECT_EQ(watcher.texts(), QStringList{disPath + ", line 1: ITMUNI is 0, which the engine takes as 0 (undefined) "
                                                     "and computes with as days; the time unit of the model is kept as Day"});
}
