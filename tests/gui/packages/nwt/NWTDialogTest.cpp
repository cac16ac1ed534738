/*
 * Drives the NWT solver dialog as a user would and compares three places afterwards: the widgets
 * of its table, the package object and what the package stored. The fixture builds one model with
 * one package, and its static helpers turn table rows into clicks and choices. Each test opens the
 * dialog on that model, changes rows or imports a file, and then reads the package or a second
 * dialog. Row numbers are the shared key: rows 7 and 13 are group headers, and the rows from 14 to
 * 36 are the optional parameters that the choices in rows 1, 2 and 18 enable. Inserting a row in
 * the dialog shifts these numbers.
 */
#include "core/model/ModelTestProject.h"
#include "core/app/XEnum.h"
#include "gui/widgets/XCheckBox.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "core/formats/ModflowInputReader.h"
#include "core/model/ZModflowData.h"
#include "gui/packages/nwt/ModflowNWTDialog.h"
#include "core/packages/nwt/ZModflowNWTPackage.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class NWTDialogTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // The model gets its id and folder before the package is built from its parts, as the stored
    // settings belong to that id and the import log lies in the model's folder.
    NWTDialogTest()
    {
        model.m_id = QStringLiteral("m1");
        model.setProjectFolder(folder.path());
        nwt = new ZModflowNWTPackage(model.packageParts());
    }

    // The rows (of first to last) whose editor is enabled.
    static QList<int> enabledRows(ModflowNWTDialog& dialog, int first, int last)
    {
        // The row range must hold a cell widget in column 1 throughout, as the pointer is used
        // unchecked. A group header inside the range would break this.
        QList<int> rows;
        for (int row = first; row <= last; ++row)
            if (dialog.table->cellWidget(row, 1)->isEnabled())
                rows << row;
        return rows;
    }
    static QList<int> range(int first, int last)
    {
        // Both ends count: range(14, 18) gives 14, 15, 16, 17, 18. A first row above the last
        // gives an empty list.
        QList<int> rows;
        for (int row = first; row <= last; ++row)
            rows << row;
        return rows;
    }
    static void choose(ModflowNWTDialog& dialog, int row, int index)
    {
        // The cast is unchecked, so the row must really hold an XComboBox. Choosing the index that
        // is already current emits no change signal in Qt.
        static_cast<XComboBox*>(dialog.table->cellWidget(row, 1))->setCurrentIndex(index);
    }
    static void clickBox(ModflowNWTDialog& dialog, int row)
    {
        QCheckBox* box = static_cast<XCheckBox*>(dialog.table->cellWidget(row, 1))->m_pCheckBox;
        // A QCheckBox reacts to clicks on its indicator and text, not on its whole width, so the
        // click goes 4 pixels from the left edge at half height.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
    }
    static void clickHeader(ModflowNWTDialog& dialog, int row)
    {
        // Item views take mouse events on their viewport, and visualItemRect gives the cell in the
        // viewport's own coordinates, so the centre needs no mapping.
        const QRect cell = dialog.table->visualItemRect(dialog.table->item(row, 0));
        QTest::mouseClick(dialog.table->viewport(), Qt::LeftButton, {}, cell.center());
    }

    ZModflowData model;
    ZModflowNWTPackage* nwt = nullptr;
};

TEST_F(NWTDialogTest, OptionsEnableTheRowsTheyUse)
{
    ModflowNWTDialog dialog(nullptr, &model, QString());
    dialog.show();
    // 37 rows are numbered 0 to 36, so the ranges below that end at 36 reach the table's last row.
    ASSERT_EQ(dialog.table->rowCount(), 37);
    for (int options : {0, 1, 2}) {
        choose(dialog, 2, options);
        EXPECT_TRUE(enabledRows(dialog, 14, 36).isEmpty()) << options;
    }
    choose(dialog, 2, 3);  // SPECIFIED, GMRES
    // Rows 19 to 21 stay out although SPECIFIED is chosen: they also need the box in row 18.
    EXPECT_EQ(enabledRows(dialog, 14, 36), range(14, 18) + range(22, 26));
    choose(dialog, 1, 1);  // chiMD
    // The solver method swaps one block for the other: rows 22 to 26 go off and 27 to 36 come on,
    // while 14 to 18 serve both methods.
    EXPECT_EQ(enabledRows(dialog, 14, 36), range(14, 18) + range(27, 36));
    clickBox(dialog, 18);  // BACKFLAG
    EXPECT_EQ(enabledRows(dialog, 19, 21), range(19, 21));
    clickBox(dialog, 18);
    EXPECT_TRUE(enabledRows(dialog, 19, 21).isEmpty());
    EXPECT_EQ(static_cast<XComboBox*>(dialog.table->cellWidget(1, 1))->itemText(1), QString::fromUtf8("2. \u03c7MD"));

    // The run settings start from another solver, so the MDT_NWT expected below can come from the
    // click on OK alone.
    model.runSettings().SelectedModflowSolver = XEnum::MDT_PCG;
    dialog.pbOK->click();
    EXPECT_EQ(nwt->OPTIONS, ZModflowNWTPackage::Specified);
    EXPECT_EQ(nwt->LINMETH, ZModflowNWTPackage::ChiMD);
    EXPECT_EQ(model.runSettings().SelectedModflowSolver, XEnum::MDT_NWT);
}

TEST_F(NWTDialogTest, CollapsedGroupStaysCollapsedAfterOkAndReopening)
{
    {
        // The inner block ends this dialog before the package it edits is deleted.
        ModflowNWTDialog dialog(nullptr, &model, QString());
        dialog.show();
        // Seen open first, so the hidden rows below are the work of the click on header 13.
        EXPECT_FALSE(dialog.table->isRowHidden(32));
        clickHeader(dialog, 13);
        for (int row = 14; row <= 36; ++row)
            EXPECT_TRUE(dialog.table->isRowHidden(row)) << row;
        EXPECT_FALSE(dialog.table->isRowHidden(12));
        clickHeader(dialog, 7);
        clickHeader(dialog, 7);  // twice: open again
        EXPECT_FALSE(dialog.table->isRowHidden(8));
        dialog.pbOK->click();
    }
    // A newly made package showed this group open above, so a false flag in this new object has to
    // come from what OK stored.
    delete nwt;
    nwt = new ZModflowNWTPackage(model.packageParts());
    EXPECT_FALSE(nwt->OptionalParameterExpanded);
    ModflowNWTDialog reopened(nullptr, &model, QString());
    reopened.show();
    EXPECT_TRUE(reopened.table->isRowHidden(20));
    EXPECT_FALSE(reopened.table->isRowHidden(9));
}

// A failed import keeps the settings (in memory and stored) and names the refusal and the log; a
// good one fills the table from the file, and names the log only where it holds a warning.
TEST_F(NWTDialogTest, ImportKeepsTheSettingsWhenItFails)
{
    // 0.5 is put both in memory and in the store before the import, so each can be checked for the
    // value 0.5 after the refusal.
    nwt->HEADTOL = 0.5;
    ASSERT_TRUE(nwt->SetBasicSettingsXML());
    const QString bad = folder.filePath("bad.nwt");
    const QString good = folder.filePath("good.nwt");
    const QString clean = folder.filePath("clean.nwt");
    for (const auto& file : {qMakePair(bad, QByteArray("0.2 1 50 1E-05 1 1 1 SPECIFIED\n")),
                             qMakePair(good, QByteArray("# good\n0.03 2 60 1E-04 2 1 0 COMPLEX\nleft over\n")),
                             qMakePair(clean, QByteArray("0.04 2 60 1E-04 2 1 0 COMPLEX\n"))}) {
        // The file object ends with each pass, which flushes and closes the file before the dialog
        // reads it.
        QFile out(file.first);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(file.second);
    }
    ModflowNWTDialog dialog(nullptr, &model, QString());
    // The recorder answers the file dialog with these names and collects the messages, so no modal
    // window stops the test.
    recorder.fileNames = QStringList{bad};
    dialog.pbImport->click();
    const QString log = model.GetModelFolder(false) + "/modflow_import_log.txt";
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(model.importFailure().startsWith(ModflowInputReader::location(bad, 1) + ": "))
        << model.importFailure().toStdString();
    EXPECT_EQ(recorder.messages[0], "Failed to import the selected file. " + model.importFailure() +
                                        "\nSee the following log file for details\n" + log);
    EXPECT_DOUBLE_EQ(nwt->HEADTOL, 0.5);
    // The refused file asks for SPECIFIED, so Moderate shows that nothing of a partly read line
    // stays in the package.
    EXPECT_EQ(nwt->OPTIONS, ZModflowNWTPackage::Moderate);
    ZModflowData sameModel;  // a package of the model's id reads the stored row
    sameModel.m_id = model.m_id;
    ZModflowNWTPackage stored(sameModel.packageParts());
    ASSERT_TRUE(stored.GetBasicSettingsXML()) << "the stored row is still there";
    EXPECT_DOUBLE_EQ(stored.HEADTOL, 0.5);
    QFile logFile(log);
    ASSERT_TRUE(logFile.open(QIODevice::ReadOnly));
    const QString logText = QString::fromLatin1(logFile.readAll());
    EXPECT_TRUE(logText.startsWith(QString(108, '-') + "\r\nDateTime: "));
    EXPECT_TRUE(logText.contains("Import Modflow Newton Solver Package"));

    // Messages add up in the recorder, and the checks compare the whole list, so it is emptied
    // before each import.
    recorder.messages.clear();
    recorder.fileNames = QStringList{good};
    dialog.pbImport->click();
    // The person is pointed to the log that says what was not read.
    EXPECT_EQ(recorder.messages, QStringList{"The selected file has been imported successfully. The following log file "
                                             "names what was kept otherwise than the file gives or was not read\n" +
                                             log});
    EXPECT_EQ(nwt->OPTIONS, ZModflowNWTPackage::Complex);
    EXPECT_EQ(static_cast<XComboBox*>(dialog.table->cellWidget(2, 1))->currentIndex(), ZModflowNWTPackage::Complex);
    EXPECT_TRUE(enabledRows(dialog, 14, 36).isEmpty());
    // The line after the last item the engine reads is said in the log, as the model's import says it.
    ASSERT_TRUE(logFile.seek(0));
    EXPECT_EQ(QString::fromLatin1(logFile.readAll())
                  .count(ModflowInputReader::warningLine(
                      ModflowInputReader::location(good, 3) +
                      ": the engine reads no further than line 2, where the file's last item ends; the 1 line of "
                      "data from here on (\"left over\") is not read, by the engine or the import")),
              1);

    // A file read whole, as it stands, gives no warning: the warnings of earlier imports in the
    // log do not count.
    recorder.messages.clear();
    recorder.fileNames = QStringList{clean};
    dialog.pbImport->click();
    EXPECT_EQ(recorder.messages, QStringList{"The selected file has been imported successfully"});
    EXPECT_DOUBLE_EQ(nwt->HEADTOL, 0.04);

    recorder.fileNames.clear();  // no file chosen: nothing happens
    recorder.messages.clear();
    dialog.pbImport->click();
    EXPECT_TRUE(recorder.messages.isEmpty());
}

}  // namespace
