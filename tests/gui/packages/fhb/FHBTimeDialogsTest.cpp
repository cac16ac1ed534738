// The flow-and-head boundary's time-list and time-series dialogs: the rows they show, what OK
// keeps, the checks of an edit, series files in and out, deleting rows and Set Value.
#include "core/values/ModflowCell.h"
#include "core/model/ModelParts.h"
#include "gui/widgets/ValueInputDialog.h"
#include "gui/widgets/XTableView.h"
#include "core/model/SmallGridProject.h"
#include "gui/dialogs/ModalDriver.h"
#include "gui/packages/fhb/FHBTimeDialog.h"
#include "gui/packages/fhb/FHBTimeModel.h"
#include "gui/packages/fhb/FHBTimeSeriesDialog.h"
#include "gui/packages/fhb/FHBTimeSeriesModel.h"
#include "core/packages/fhb/ZModflowFHBPackage.h"
#include "support/ModalWatcher.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

using testsupport::ModalWatcher;

namespace {

// Stands for a value that is not set. The series test below expects it to be shown as 0 and yet
// handed back unchanged.
constexpr double kMarker = ModflowCell::NoValue;

class BDTimeDialogs : public ::testing::Test
{
protected:
    BDTimeDialogs() : project(1)
    {
        fhb = std::make_unique<ZModflowFHBPackage>(project.model->packageParts(), nullptr);
    }

    // Reads the view's own model with the default display role, so a test compares the text a cell
    // shows, row by row as the view has it, and not the number behind it.
    static QStringList shown(XTableView* view, int column)
    {
        QStringList texts;
        QAbstractItemModel* model = view->model();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->data(model->index(row, column)).toString();
        return texts;
    }
    // Each call uses the same path, so a test has to load one file before it asks for the next.
    QString fileWith(const QByteArray& text)
    {
        const QString path = project.folder.filePath("series.txt");
        testsupport::writeWholeFile(path, text);
        return path;
    }

    // Declared before fhb because the package is built from this project's model: members are
    // built in order and destroyed in reverse, so the model outlives the package.
    SmallGridProject project;
    std::unique_ptr<ZModflowFHBPackage> fhb;
};

TEST_F(BDTimeDialogs, TimeListShowsLaterZerosBlankAndOkKeepsTheTableOrder)
{
    // Only a zero in the first row counts as a time. The zero in row 3 comes up as an empty cell,
    // which is why OK then returns two times from three rows.
    fhb->BDTIM = {0, 10, 0};
    FHBTimeDialog dialog(nullptr, fhb.get(), QString());
    EXPECT_EQ(shown(dialog.tableView, FHBTimeModel::NumberColumn), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(shown(dialog.tableView, FHBTimeModel::TimeColumn), (QStringList{"0", "10", ""}));
    dialog.OKClicked();
    EXPECT_EQ(fhb->BDTIM, (QList<double>{0, 10})) << "the blank last row is left out";
    EXPECT_TRUE(fhb->isModified());

    // A negative time is shown blank, just like a later zero. The list is set before the second
    // dialog is built, since the dialog takes its rows when it is constructed.
    fhb->BDTIM = {5, -1, 7};
    FHBTimeDialog second(nullptr, fhb.get(), QString());
    FHBTimeModel& model = *second.model();
    EXPECT_EQ(shown(second.tableView, FHBTimeModel::TimeColumn), (QStringList{"5", "", "7"}));
    // A negative number and text that is no number get the same message. The watcher lives for one
    // pass, so its list holds just the message of that edit.
    for (const char* refused : {"-1", "abc"}) {
        ModalWatcher watcher;
        EXPECT_FALSE(model.setData(model.index(0, FHBTimeModel::TimeColumn), refused, Qt::EditRole));
        EXPECT_EQ(watcher.texts(), QStringList{"Time must be >= 0.\n"});
    }
    EXPECT_TRUE(model.setData(model.index(2, FHBTimeModel::TimeColumn), "20", Qt::EditRole));
    second.AddClicked();
    // The sort turns the view's order around while the edits below go on addressing model rows.
    // The second refusal still names 20 as BDTIM(3), its model row, so the check follows the model
    // and not the view.
    second.tableView->sortByColumn(FHBTimeModel::TimeColumn, Qt::DescendingOrder);
    // Times the engine stops on stay in the table, and the package keeps its own.
    struct Refused {
        const char* first;
        const char* second;
        const char* message;
    };
    // Model row 2 holds 20 throughout. The first case makes the times 5, blank, 20 and fails on
    // the first time; the second makes them 0, 30, 20 and fails because 20 follows 30.
    const Refused refusals[] = {
        {"5", "", "BDTIM(1) is 5; the engine requires the first time to be 0"},
        {"0", "30", "BDTIM(3) is 20, less than BDTIM(2) (30); the engine requires the times not to decrease"},
    };
    for (const Refused& r : refusals) {
        SCOPED_TRACE(r.message);
        EXPECT_TRUE(model.setData(model.index(0, FHBTimeModel::TimeColumn), r.first, Qt::EditRole));
        EXPECT_TRUE(model.setData(model.index(1, FHBTimeModel::TimeColumn), r.second, Qt::EditRole));
        ModalWatcher watcher;
        second.OKClicked();
        EXPECT_EQ(watcher.texts(), QStringList{r.message});
        EXPECT_EQ(fhb->BDTIM, (QList<double>{5, -1, 7}));
    }
    // A blank between two times is kept as 0, while the blank row at the end is dropped: 0, blank,
    // 20, blank becomes 0, 0, 20. Equal neighbours pass because the times must only not decrease.
    EXPECT_TRUE(model.setData(model.index(1, FHBTimeModel::TimeColumn), "", Qt::EditRole));
    second.OKClicked();
    EXPECT_EQ(fhb->BDTIM, (QList<double>{0, 0, 20})) << "model order; the added blank row left out";

    EXPECT_EQ(FHBTimeDialog(nullptr, nullptr, QString()).tableView, nullptr) << "no FHB package, no form";
}

TEST_F(BDTimeDialogs, TimeListFilesLoadIntoTheTableAndSaveItsTimes)
{
    fhb->BDTIM = {1, 2};
    FHBTimeDialog dialog(nullptr, fhb.get(), QString());
    struct Case {
        QByteArray text;
        QList<double> loaded;
    };
    // The third word is the number of values that follow: "#series 1.0 2 3 4" holds two values, 3
    // and 4. Line breaks and spaces both separate words, and the marker may be in lower case. The
    // table takes its row count from the file, so the two rows it began with become three, then
    // two, then one.
    const Case cases[] = {
        {"#SERIES\n1.0\n3\n0.5\n86400\n1E-20\n", {0.5, 86400, 1e-20}},
        {"#series 1.0 2 3 4\n", {3, 4}},
        {"#SERIESX\n1.0\n1\n8\n", {8}},  // the first word holds the marker
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ASSERT_TRUE(dialog.loadFile(fileWith(c.text)));
        // UpdateData comes before getData wherever these tests read a model's list directly, so
        // that the list matches the rows.
        dialog.model()->UpdateData();
        EXPECT_EQ(dialog.model()->getData(), c.loaded);
    }
    {
        ModalWatcher watcher;
        EXPECT_FALSE(dialog.loadFile(fileWith("5\n1.0\n1\n8\n")));
        EXPECT_EQ(watcher.texts(), QStringList{"The selected file does not contain valid series data!"});
    }
    // Loads known times that differ from the package's 1 and 2, so the checks below can tell
    // whether the table or the package was used.
    ASSERT_TRUE(dialog.loadFile(fileWith("#SERIES\n1.0\n3\n0.5\n86400\n1e-20\n")));
    EXPECT_EQ(fhb->BDTIM, (QList<double>{1, 2})) << "a load changes only the table";
    const QString saved = project.folder.filePath("saved.txt");
    {
        ModalWatcher watcher;
        ASSERT_TRUE(dialog.saveFile(saved));
        EXPECT_EQ(watcher.texts(), QStringList{"Series file saved successfully."});
    }
    // The saved text comes from the table. It has one word to a line with CRLF endings, and the
    // exponent read as 1e-20 is written as 1E-20.
    EXPECT_EQ(testsupport::readWholeFile(saved), QByteArray("#SERIES\r\n1.0\r\n3\r\n0.5\r\n86400\r\n1E-20\r\n"));
    dialog.CancelClicked();
    EXPECT_EQ(fhb->BDTIM, (QList<double>{1, 2})) << "Cancel after a load keeps the package's times";
}

TEST_F(BDTimeDialogs, DeletedRowsAreAskedForAndTheRestNumberedAgain)
{
    fhb->BDTIM = {1, 2, 3, 4, 5};
    FHBTimeDialog dialog(nullptr, fhb.get(), QString());
    dialog.show();
    // Starts from no selection, so that the count in the question is made up of just the two rows
    // chosen next.
    dialog.tableView->clearSelection();
    // The rows are not neighbours, so removing one moves the other. Taking out row 1 and then row
    // 3 without allowing for the shift would leave 1, 3, 4 and not the expected 1, 3, 5.
    for (int row : {1, 3})
        dialog.tableView->selectionModel()->select(dialog.tableView->model()->index(row, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QString question;
    // Has to exist before DeleteClicked, because the question box is answered while that call is
    // still running. The text is copied before the click, as the box closes on it.
    ModalDriver<QMessageBox> driver([&question](QMessageBox* box) {
        question = box->text();
        box->button(QMessageBox::Yes)->click();
    });
    dialog.DeleteClicked();
    ASSERT_TRUE(driver.handled());
    EXPECT_EQ(question, "Delete the selected 2 rows?\n");
    EXPECT_EQ(shown(dialog.tableView, FHBTimeModel::NumberColumn), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(shown(dialog.tableView, FHBTimeModel::TimeColumn), (QStringList{"1", "3", "5"}));
}

TEST_F(BDTimeDialogs, SeriesShowsTheMarkerAsZeroAndOkReturnsItUnedited)
{
    const QList<double> times{0, 1, 2, 3, 4};
    const QList<double> values{1, 2, kMarker, kMarker, kMarker};
    FHBTimeSeriesDialog dialog(nullptr, 2, times, values, "Flow Rate [L^3/T]", QString());
    EXPECT_EQ(shown(dialog.tableView, FHBTimeSeriesModel::ValueColumn), (QStringList{"1", "2", "0", "0", "0"}));
    EXPECT_EQ(dialog.model()->headerData(1, Qt::Horizontal, Qt::DisplayRole).toString(), "Flow Rate [L^3/T]");
    EXPECT_EQ(dialog.pbSetValue->toolTip(), "Click to set a specified flow value to the selected rows");
    FHBTimeSeriesModel& model = *dialog.model();
    {
        ModalWatcher watcher;
        EXPECT_FALSE(model.setData(model.index(0, FHBTimeSeriesModel::ValueColumn), "abc", Qt::EditRole));
        EXPECT_EQ(watcher.texts(), QStringList{"Value must be a number.\n"});
    }
    // No edit was accepted, so OK must return the list as it was passed in: the three markers do
    // not turn into the zeros on show, and the refused "abc" leaves the first value at 1.
    dialog.OKClicked();
    EXPECT_EQ(dialog.getData(), values);
    // This dialog is built with 1 as its second argument where the one above has 2, and the
    // tooltip speaks of head instead of flow.
    EXPECT_EQ(FHBTimeSeriesDialog(nullptr, 1, times, values, "Head [L]", QString()).pbSetValue->toolTip(),
              "Click to set a specified head value to the selected rows");
}

TEST_F(BDTimeDialogs, SeriesFilesFillEveryTimeAndNeedTheExactMarker)
{
    FHBTimeSeriesDialog dialog(nullptr, 1, {0, 1, 2, 3, 4}, {9, 9, 9, 9, 9}, "Head [L]", QString());
    struct Case {
        QByteArray text;
        QList<double> loaded;
    };
    // The five times fix the number of rows. Three values fill the first three and the rest become
    // 0, not the earlier 9; of seven values the first five are taken.
    const Case cases[] = {
        {"#SERIES\n1.0\n3\n4\n5\n6\n", {4, 5, 6, 0, 0}},
        {"#series 1.0 7 1 2 3 4 5 6 7\n", {1, 2, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        ASSERT_TRUE(dialog.loadFile(fileWith(c.text)));
        dialog.model()->UpdateData();
        EXPECT_EQ(dialog.model()->getData(), c.loaded);
    }
    // Unlike the time list, a series refuses a first word that merely begins with the marker.
    // Lower case is still accepted, as the case above shows.
    for (const QByteArray& refused : {QByteArray("#SERIESX 1.0 1 8\n"), QByteArray("3 1.0 1 8\n")}) {
        ModalWatcher watcher;
        EXPECT_FALSE(dialog.loadFile(fileWith(refused)));
        EXPECT_EQ(watcher.texts(), QStringList{"The selected file does not contain valid series data!"});
    }
    const QString saved = project.folder.filePath("saved.txt");
    // The refused files left the table alone, so the save writes the 1 to 5 of the last good load,
    // with 5 as the count.
    ASSERT_TRUE(dialog.saveFile(saved));
    EXPECT_EQ(testsupport::readWholeFile(saved), QByteArray("#SERIES\r\n1.0\r\n5\r\n1\r\n2\r\n3\r\n4\r\n5\r\n"));
}

TEST_F(BDTimeDialogs, SetValueFillsTheSelectedRowsAndACancelledPromptNone)
{
    FHBTimeSeriesDialog dialog(nullptr, 2, {0, 1, 2}, {1, 2, 3}, "Flow Rate [L^3/T]", QString());
    dialog.show();
    dialog.tableView->selectRow(0);
    // Adds row 2 to the selection and leaves row 1 out, so the final check can show that an
    // unselected row keeps its 2.
    dialog.tableView->selectionModel()->select(dialog.tableView->model()->index(2, 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
    {
        ModalWatcher watcher(&dialog);  // closes the prompt: cancelled
        dialog.ResetClicked();
        EXPECT_EQ(watcher.titles(), QStringList{"Reset value"});
    }
    dialog.model()->UpdateData();
    EXPECT_EQ(dialog.model()->getData(), (QList<double>{1, 2, 3})) << "a cancelled prompt changes nothing";
    {
        QString caption;
        // Fills in and accepts the prompt while ResetClicked waits on it. The label is read first,
        // since it should be the dialog's value heading with a colon added.
        ModalDriver<ValueInputDialog> driver([&caption](ValueInputDialog* prompt) {
            caption = prompt->label0->text();
            prompt->le0->setText("12.5");
            prompt->accept();
        });
        dialog.ResetClicked();
        ASSERT_TRUE(driver.handled());
        EXPECT_EQ(caption, "Flow Rate [L^3/T]:");
    }
    dialog.OKClicked();
    EXPECT_EQ(dialog.getData(), (QList<double>{12.5, 2, 12.5}));
}

}  // namespace
