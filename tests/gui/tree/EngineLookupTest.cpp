// Engines are looked up one way: the preferences show the verdict a run reaches, bare names are
// found on PATH, and the program chooser lists executable files of any name.
#include "gui/app/GAppData.h"
#include "core/runs/ModflowRunSteps.h"
#include "support/TestSupport.h"
#include "gui/tree/ExecutableFileDialog.h"

#include <QAbstractItemModel>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Writes a tiny shell script that exits with 0. The permissions are set outright after writing, so
// without the executable flag the file is readable but cannot be run.
QString writeProgram(const QString& path, bool executable)
{
    testsupport::writeWholeFile(path, "#!/bin/sh\nexit 0\n");
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable)
        permissions |= QFile::ExeOwner;
    QFile::setPermissions(path, permissions);
    return path;
}

// Puts the temporary folder's bin directory first on PATH and makes the folder the current
// directory. Relative paths such as bin/gv-test-mp7 therefore name files that exist, and their
// refusal comes from the lookup rule, not from a missing file.
class EngineLookupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkpath("bin"));
        savedPath = qgetenv("PATH");
        // Prepended, so a test program wins over one of the same name elsewhere on PATH.
        qputenv("PATH", QFile::encodeName(folder.filePath("bin")) + ":" + savedPath);
        savedCurrent = QDir::currentPath();
        QDir::setCurrent(folder.path());
    }
    void TearDown() override
    {
        // PATH and the current directory are process-wide and would leak into later tests. The
        // directory is left here, before the temporary folder is removed with the fixture.
        qputenv("PATH", savedPath);
        QDir::setCurrent(savedCurrent);
    }

    QTemporaryDir folder;
    QByteArray savedPath;
    QString savedCurrent;
};

TEST_F(EngineLookupTest, PreferencesShowTheVerdictTheRunReaches)
{
    writeProgram(folder.filePath("bin/gv-test-mp7"), true);
    const QString script = writeProgram(folder.filePath("engine.sh"), true);
    const QString plain = writeProgram(folder.filePath("plain.sh"), false);
    struct Case {
        QString path;
        bool runs;
    };
    const Case cases[] = {
        {"gv-test-mp7", true},          // a bare name found on PATH
        {"gv-no-such-engine", false},   // a bare name PATH does not know
        {script, true},                 // an absolute path of an executable file
        {plain, false},                 // a file that cannot run
        {"./engine.sh", false},         // relative: it would name another file in the model folder
        {"bin/gv-test-mp7", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // An empty problem text means the engine is accepted. Both lookups are compared with the
        // expected verdict, not just with each other, so agreeing on a wrong answer still fails.
        const bool preferencesAccept = GAppData::engineProblem("MODPATH", c.path).isEmpty();
        const bool runAccepts = ModflowRunSteps::executableProblem("MODPATH", c.path).isEmpty();
        EXPECT_EQ(preferencesAccept, c.runs);
        EXPECT_EQ(runAccepts, c.runs);
    }
    EXPECT_EQ(ModflowRunSteps::resolvedExecutable("gv-test-mp7"), folder.filePath("bin/gv-test-mp7"));
}

TEST_F(EngineLookupTest, TheChooserListsExecutableFilesOfAnyName)
{
    writeProgram(folder.filePath("bin/mp7"), true);
    writeProgram(folder.filePath("bin/mt3d-usgs_1.1.0"), true);
    writeProgram(folder.filePath("bin/notes.txt"), false);
    // A subdirectory must be listed beside the programs, since the user needs it to navigate.
    ASSERT_TRUE(QDir(folder.path()).mkpath("bin/older"));

    ExecutableFileDialog chooser(nullptr, folder.filePath("bin"));
    chooser.resize(500, 300);
    chooser.show();
    auto* list = chooser.findChild<QListView*>(QStringLiteral("listView"));
    ASSERT_NE(list, nullptr);
    QSet<QString> shown;
    const QSet<QString> expected = {"mp7", "mt3d-usgs_1.1.0", "older"};
    QDeadlineTimer deadline(10000);
    // The list fills while events are processed, so it is read again every 20 ms for up to 10
    // seconds. The sets must be equal: an extra entry such as notes.txt keeps the loop going until
    // the deadline, and the check below then fails.
    while (shown != expected && !deadline.hasExpired()) {
        QTest::qWait(20);
        shown.clear();
        const QAbstractItemModel* model = list->model();
        for (int row = 0; row < model->rowCount(list->rootIndex()); ++row)
            shown << model->index(row, 0, list->rootIndex()).data().toString();
    }
    EXPECT_EQ(shown, expected);
}

}  // namespace
