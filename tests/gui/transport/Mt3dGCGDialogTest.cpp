// The GCG solver dialog: the convergence criterion's check, the values shown and stored, and the
// import of a GCG file with its outcome.
#include "gui/transport/TransportDialogProject.h"
#include "core/formats/ModflowInputReader.h"
#include "support/ModalWatcher.h"
#include "support/TestSupport.h"
#include "gui/transport/Mt3dGCGDialog.h"
#include "core/transport/Mt3dGCGPackage.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QPushButton>
#include <QSpinBox>

using testsupport::ModalWatcher;

namespace {

// Drives the GCG solver dialog through its fields, OK and Import, and compares three places that
// can differ: the widgets, the package's fields and the stored settings row. ModalWatcher gathers
// the message boxes, while the file to import is taken from `recorder.fileNames`, so a name has to
// be queued before Import is clicked. The import test is one chain on one dialog, where later
// steps rely on the log, the settings row and the values left by earlier ones.
class Mt3dGCGDialogTest : public TransportDialogProject
{
protected:
    Mt3dGCGPackage& gcg() const { return *transport->gcg; }
    // Imports into the model append their sections to this one file, so a test counts matches in
    // it instead of comparing the whole text.
    QString logPath() const { return model->GetModelFolder(true) + "/mt3d_import_log.txt"; }
};

TEST_F(Mt3dGCGDialogTest, CcloseMustBeAPositiveNumber)
{
    // Zero, a negative number, text and an empty field; for the last one typeInto just clears the
    // edit with Delete.
    for (const char* text : {"0", "-1", "abc", ""}) {
        Mt3dGCGDialog dialog(nullptr, model.get(), QString());
        dialog.show();
        typeInto(dialog.leCCLOSE, text);
        ModalWatcher watcher;
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_EQ(watcher.texts(), QStringList{"CCLOSE must be > 0."}) << text;
        // Rejected is also the result a dialog starts with, so the message above is what proves
        // that OK ran and refused.
        EXPECT_EQ(dialog.result(), QDialog::Rejected) << text;
        // The refused text is left selected, so the next key typed replaces it.
        EXPECT_EQ(dialog.leCCLOSE->selectedText(), dialog.leCCLOSE->text()) << text;
        EXPECT_DOUBLE_EQ(gcg().CCLOSE, 1e-5) << text;
        EXPECT_NE(gcg().status(), ZModflowPackage::DataChanged) << text;
    }
    Mt3dGCGDialog dialog(nullptr, model.get(), QString());
    typeInto(dialog.leCCLOSE, "1e-7");
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(gcg().CCLOSE, 1e-7);
}

TEST_F(Mt3dGCGDialogTest, ShowsThePackageAndOkStoresItsSettings)
{
    // Set in memory only. The check for a missing settings row further down shows that the editors
    // took these fields directly and that opening the dialog stored nothing.
    gcg().MXITER = 30;
    gcg().ITER1 = 50;
    gcg().CCLOSE = 1e-5;
    Mt3dGCGDialog dialog(nullptr, model.get(), QString());
    EXPECT_EQ(dialog.sbOuterIteration->value(), 30);
    EXPECT_EQ(dialog.sbInnerIteration->value(), 50);
    EXPECT_EQ(dialog.leCCLOSE->text(), "1E-05");
    EXPECT_FALSE(gcg().hasBasicSettings());
    dialog.cbPreconditioningMethod->setCurrentIndex(2);
    dialog.sbOuterIteration->setValue(12);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(gcg().ISOLVE, 2);
    EXPECT_DOUBLE_EQ(gcg().CCLOSE, 1e-5);
    // ISOLVE is the combo's index, counted from 0, and the file writes it one higher: index 2
    // gives the third value, 3. The 12 is the edited MXITER and the 50 the untouched ITER1.
    EXPECT_TRUE(gcg().fileText().startsWith("12 50 3 0")) << gcg().fileText().toStdString();
    EXPECT_EQ(gcg().status(), ZModflowPackage::DataChanged);

    // The next build reloads the stored settings: they hold the accepted edits.
    gcg().MXITER = 99;
    gcg().ISOLVE = 0;
    ASSERT_TRUE(gcg().GetBasicSettingsXML());
    EXPECT_EQ(gcg().MXITER, 12);
    EXPECT_EQ(gcg().ISOLVE, 2);
}

TEST_F(Mt3dGCGDialogTest, ImportShowsItsOutcomeAndAFailureKeepsThePackage)
{
    Mt3dGCGDialog dialog(nullptr, model.get(), QString());
    {
        // No file name is queued yet, which acts as a cancelled choice. This has to run first,
        // because the log exists after the next step.
        ModalWatcher watcher;
        QTest::mouseClick(dialog.pbImport, Qt::LeftButton);
        EXPECT_TRUE(watcher.texts().isEmpty()) << "a cancelled choice";
        EXPECT_FALSE(QFile::exists(logPath()));
    }
    {
        recorder.fileNames << testsupport::fixturesDir() + "/mt3dusgs/p7/p7.gcg";
        ModalWatcher watcher;
        QTest::mouseClick(dialog.pbImport, Qt::LeftButton);
        // A file read as it stands gives no warning, and the log is not named.
        EXPECT_EQ(watcher.texts(), QStringList{"The selected file has been imported successfully"});
        EXPECT_EQ(watcher.titles(), QStringList{"Import Pacakage"});
        EXPECT_EQ(dialog.sbInnerIteration->value(), 200);
        EXPECT_EQ(dialog.cbPreconditioningMethod->currentIndex(), 2);
        EXPECT_TRUE(testsupport::readWholeFile(logPath()).startsWith(QByteArray(108, '-') + "\r\nDateTime: "));
    }
    {
        // Lines after the last item the engine reads are said in the log, as the transport
        // model's import says them.
        const QString left = folder.filePath("left.gcg");
        ASSERT_TRUE(testsupport::writeWholeFile(left, testsupport::readWholeFile(testsupport::fixturesDir() +
                                                                               "/mt3dusgs/p7/p7.gcg") +
                                                          "left over\n"));
        recorder.fileNames << left;
        ModalWatcher watcher;
        QTest::mouseClick(dialog.pbImport, Qt::LeftButton);
        // The person is pointed to the log that says it.
        EXPECT_EQ(watcher.texts(), QStringList{"The selected file has been imported successfully. The following log "
                                               "file names what was kept otherwise than the file gives or was not "
                                               "read\n" +
                                               logPath()});
        const QString log = QString::fromLatin1(testsupport::readWholeFile(logPath()));
        // A count of 1 over the whole log also shows that the clean import before it wrote no such
        // warning.
        EXPECT_EQ(log.count(ModflowInputReader::warningLine(
                      ModflowInputReader::location(left, 3) +
                      ": the engine reads no further than line 2, where the file's last item ends; the 1 line of data "
                      "from here on (\"left over\") is not read, by the engine or the import")),
                  1)
            << log.toStdString();
        EXPECT_EQ(log.count(QString(108, '-') + "\r\nDateTime: "), 2) << "the earlier import's section stays";
    }
    ASSERT_TRUE(gcg().hasBasicSettings());
    // Changes the field but not the stored 200. With the two apart, the checks at the end can tell
    // a package left alone from one reloaded out of its settings.
    gcg().ITER1 = 77;
    {
        recorder.fileNames << folder.filePath("missing.gcg");
        ModalWatcher watcher;
        QTest::mouseClick(dialog.pbImport, Qt::LeftButton);
        ASSERT_EQ(watcher.texts().size(), 1);
        EXPECT_EQ(watcher.texts().first(),
                  "Failed to import the selected file. See the following log file for details\n" + logPath());
        EXPECT_EQ(watcher.titles(), QStringList{"Import Pacakage"});
    }
    {
        // A file the engine stops on is refused with its line, shown to the person.
        const QString junk = folder.filePath("junk.gcg");
        // Only the leading 0 stops the engine. ITER1 is a readable 200 here, so the 77 found
        // afterwards shows that nothing was taken over from a refused file.
        ASSERT_TRUE(testsupport::writeWholeFile(junk, "0 200 3 0\n1 1e-6 0\n"));
        recorder.fileNames << junk;
        ModalWatcher watcher;
        QTest::mouseClick(dialog.pbImport, Qt::LeftButton);
        ASSERT_EQ(watcher.texts().size(), 1);
        EXPECT_TRUE(watcher.texts().first().startsWith(
            "Failed to import the selected file. " + junk + ", line 1: MXITER is 0; the engine stops: "
            "\"OUTER ITERATION NUMBER MUST BE > 0.\"\nSee the following log file"))
            << watcher.texts().first().toStdString();
    }
    EXPECT_TRUE(gcg().hasBasicSettings()) << "the settings row survives a failed import";
    EXPECT_EQ(gcg().ITER1, 77) << "the package as it was";
    // The editor showed 200 after the last good import and nobody typed in it, so the dialog
    // re-reads the package after a failed import too.
    EXPECT_EQ(dialog.sbInnerIteration->value(), 77);
    ASSERT_TRUE(gcg().GetBasicSettingsXML());
    EXPECT_EQ(gcg().ITER1, 200) << "the stored settings are the imported ones";
}

}  // namespace
