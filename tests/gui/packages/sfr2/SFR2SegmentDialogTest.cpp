// The segment editor: rows of the period's segments, added and deleted rows, the result in the
// order received whatever the sort, the cross section of the chosen row, the shading of unused
// columns, the tabular inflow stored at once and the segment files.
#include "support/HandedShell.h"
#include "gui/packages/sfr2/SFR2SegmentDialog.h"

#include "gui/app/GAppData.h"
#include "gui/widgets/XTableView.h"
#include "gui/widgets/XTableWidget.h"
#include "core/model/SmallGridProject.h"
#include "gui/dialogs/TimeSeriesDialog.h"
#include "gui/dialogs/TimeSeriesModel.h"
#include "gui/dialogs/ModalDriver.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "gui/packages/sfr2/SFR2EightPointDialog.h"
#include "gui/packages/sfr2/SFR2SegmentModel.h"
#include "gui/packages/sfr2/SFR2SegmentForms.h"
#include "gui/packages/sfr2/SFR2SegmentProxyModel.h"
#include "support/ModalWatcher.h"

#include <QBrush>
#include <QFile>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace {

// Flow and elevation follow from the number: segment 2 has flow 20 and elevation 102. Segments
// that are swapped or mixed up therefore differ in more than their number.
ZModflowSFR2Segment segment(int number, int icalc = 1)
{
    ZModflowSFR2Segment s;
    s.nseg = number;
    s.icalc = icalc;
    s.flow = number * 10.0;
    s.roughch = 0.03;
    s.hcond1 = 2.0;
    s.elevup = 100.0 + number;
    return s;
}

// The dialog with its file choices and its delete question answered by the test.
class TestSegmentDialog : public SFR2SegmentDialog
{
public:
    using SFR2SegmentDialog::SFR2SegmentDialog;
    QString fileName;
    // The answer is no unless a test changes it, so a deletion has to be allowed explicitly.
    bool answer = false;
    QStringList questions;

protected:
    QString openFileName() override { return fileName; }
    QString saveFileName() override { return fileName; }
    bool askYesNo(const QString& text) override
    {
        // The text is kept before the answer is given, so a question answered with no can be
        // checked too.
        questions << text;
        return answer;
    }
};

class SFR2SegmentDialogTest : public ::testing::Test
{
protected:
    GAppData appData;
    SmallGridProject project{1};
    ZModflowData& model = testsupport::handedShell(*project.model, appData);
    // The tests fetch the same package again through the model's package set, so a change made
    // through this pointer, such as to isfropt, is seen by dialogs built afterwards.
    ZModflowSFR2Package* sfr = new ZModflowSFR2Package(model.packageParts(), nullptr);  // owned by the model
    // Closes the message boxes; tests that drive a sub-editor stop it first.
    std::optional<testsupport::ModalWatcher> watcher{std::in_place};

    // Selects the shown rows (of the sorted view).
    static void selectShownRows(SFR2SegmentDialog& dialog, const QList<int>& rows)
    {
        // Clearing comes first because the selections below add to what is there. An empty list
        // therefore leaves nothing selected.
        dialog.table->clearSelection();
        for (int row : rows)
            dialog.table->selectionModel()->select(dialog.proxy()->index(row, 0),
                                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    static QVariant shown(const SFR2SegmentDialog& dialog, int row, int column, int role = Qt::DisplayRole)
    {
        // The row is a position in the view as sorted at that moment, not in the list of segments
        // passed in.
        return dialog.proxy()->index(row, column).data(role);
    }
    static bool grey(const SFR2SegmentDialog& dialog, int row, int column)
    {
        // A cell without a background gives a default brush, whose colour is black, so it counts
        // as not grey.
        return shown(dialog, row, column, Qt::BackgroundRole).value<QBrush>().color() == QColor(200, 200, 200);
    }
};

// Each value column of the segment editor is the segment table's value of that index, with a tip
// of its own, and the column reads back what it shows.
TEST(SFR2SegmentForms, EachValueColumnIsTheSegmentFieldOfItsIndex)
{
    const RecordFieldTable<ZModflowSFR2Segment>& fields = ZModflowSFR2Package::segmentFields();
    const RecordFieldForms& forms = SFR2SegmentForms::forms();
    // The forms and the fields are matched first, and a mismatch would throw. The loop below can
    // then look up each form's field.
    EXPECT_NO_THROW(forms.checkAgainst(fields));
    // Value columns are numbered from 0 like the fields, so the number of fields equals the index
    // of the eight-point column that follows them. A field added to the table without a column
    // breaks this.
    ASSERT_EQ(fields.valueCount(), int(SFR2SegmentModel::EightPoint));
    for (const RecordFieldForm* form : forms.cellForms()) {
        // The addresses are compared: the form has to lead to the very same field object, not to
        // one that merely looks alike.
        EXPECT_EQ(&forms.fieldOf(fields, *form), fields.valueField(form->cellPosition())) << form->key();
        EXPECT_NE(form->cellPlace().tip(), nullptr) << form->key();
        EXPECT_EQ(form->cellPlace().choiceTips().size(), forms.fieldOf(fields, *form).allowedValues().size())
            << form->key() << ": one tip per code";
    }
    EXPECT_EQ(fields.valueField(SFR2SegmentModel::ICALC)->allowedValues(), (std::vector<int>{0, 1, 2}));
    // The order is checked as well as the content: the codes run downwards from 0 to -3.
    EXPECT_EQ(fields.valueField(SFR2SegmentModel::IPRIOR)->allowedValues(), (std::vector<int>{0, -1, -2, -3}));
    ZModflowSFR2Segment segment;
    segment.nseg = 7;
    segment.iprior = -2;
    segment.hcond2 = 0.25;
    segment.depth2 = 1.5;
    SFR2SegmentModel model({segment});
    EXPECT_EQ(model.headerData(SFR2SegmentModel::HCOND2, Qt::Horizontal, Qt::DisplayRole).toString(), "HCOND2");
    EXPECT_EQ(model.data(model.index(0, SFR2SegmentModel::HCOND2), Qt::DisplayRole).toString(), "0.25");
    // The columns are written back into the segments without an edit. The comparison below then
    // shows that reading the shown values loses nothing, such as the 0.25 or the code -2.
    ASSERT_TRUE(model.applyToSegments());
    EXPECT_EQ(model.getSegments(), QList<ZModflowSFR2Segment>{segment});
}

TEST_F(SFR2SegmentDialogTest, LabelRowsAndAddedSegments)
{
    // The period is counted from 0 in the model and from 1 in the label, so 1 appears as "Stress
    // Period 2".
    model.grid().currentStressPeriod = 1;
    TestSegmentDialog empty(nullptr, &model.grid(), model.packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2),
                            model.sessionLink().session(), {}, GAppData::settingsFile());
    EXPECT_EQ(empty.label->text(), "Properties of Stress Period 2");
    EXPECT_EQ(empty.windowTitle(), "SFR2 Segments");
    EXPECT_EQ(empty.tableModel()->rowCount(), 0);
    // The pairs don't fit a single cell. The column exists in the model but is hidden, and they
    // are edited in a dialog of their own.
    EXPECT_TRUE(empty.table->isColumnHidden(SFR2SegmentModel::EightPoint));
    QTest::mouseClick(empty.pbAddSegment, Qt::LeftButton);
    ASSERT_EQ(empty.tableModel()->rowCount(), 1);
    EXPECT_EQ(shown(empty, 0, SFR2SegmentModel::NSEG).toInt(), 0);
    EXPECT_EQ(shown(empty, 0, SFR2SegmentModel::FLOW).toString(), "0");
    // Cleared after the row was added, so the mark checked below comes from OK.
    appData.session().setChanged(false);
    QTest::mouseClick(empty.pbOK, Qt::LeftButton);
    ASSERT_EQ(empty.result(), QDialog::Accepted);
    EXPECT_EQ(empty.getSegments(), QList<ZModflowSFR2Segment>{ZModflowSFR2Segment()});
    EXPECT_TRUE(appData.session().isChanged());
    // The dialog writes its table state to the settings file it was given. The file is opened only
    // after OK, when the version is there to read.
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    EXPECT_EQ(settings.value("Dialogs/SFR2SegmentDialog/TableStateVersion").toInt(), 4);
}

TEST_F(SFR2SegmentDialogTest, DeletingAsksAndNoKeepsTheRows)
{
    TestSegmentDialog dialog(nullptr, &model.grid(), model.packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2),
                             model.sessionLink().session(), {segment(1), segment(2), segment(3), segment(4)},
                             GAppData::settingsFile());
    // The rows are not adjacent, so the 3 in the question counts selected rows and not the span
    // from first to last.
    selectShownRows(dialog, {0, 1, 3});
    QTest::mouseClick(dialog.pbDeleteSegment, Qt::LeftButton);
    EXPECT_EQ(dialog.questions, QStringList{"Delete the selected 3 rows?\n"});
    EXPECT_EQ(dialog.tableModel()->rowCount(), 4);

    dialog.answer = true;
    dialog.table->sortByColumn(SFR2SegmentModel::NSEG, Qt::DescendingOrder);  // shown 4 3 2 1
    // In this sort the shown rows 0 and 3 are segments 4 and 1. Deleting has to translate them to
    // positions in the list: using them directly would remove the same two here, but the order of
    // what is left is checked as well.
    selectShownRows(dialog, {0, 3});
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // The key event goes straight to the handler, so the test doesn't depend on which widget has
    // the focus. The Delete key asks the same question as the button.
    dialog.TableKeyPressed(&del);
    EXPECT_EQ(dialog.questions.last(), "Delete the selected 2 rows?\n");
    dialog.accept();
    const QList<ZModflowSFR2Segment> left = dialog.getSegments();
    ASSERT_EQ(left.size(), 2);
    EXPECT_EQ(left.at(0).nseg, 2);
    EXPECT_EQ(left.at(1).nseg, 3);
}

TEST_F(SFR2SegmentDialogTest, OkReturnsTheReceivedOrderWhateverTheSort)
{
    // The numbers are neither rising nor falling, so sorting either way gives an order that
    // differs from the one received.
    const QList<ZModflowSFR2Segment> received{segment(7), segment(2), segment(5)};
    TestSegmentDialog dialog(nullptr, &model.grid(), model.packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2),
                             model.sessionLink().session(), received, GAppData::settingsFile());
    dialog.table->sortByColumn(SFR2SegmentModel::NSEG, Qt::AscendingOrder);
    EXPECT_EQ(shown(dialog, 0, SFR2SegmentModel::NSEG).toInt(), 2);
    // FLOW of the shown first row (segment 2), typed as text.
    ASSERT_TRUE(dialog.proxy()->setData(dialog.proxy()->index(0, SFR2SegmentModel::FLOW), "12.5"));
    dialog.accept();
    QList<ZModflowSFR2Segment> expected = received;
    // Segment 2 is shown first but was received second. The edit in shown row 0 therefore belongs
    // at index 1, as the number 12.5 and not the text.
    expected[1].flow = 12.5;
    EXPECT_EQ(dialog.getSegments(), expected);
}

TEST_F(SFR2SegmentDialogTest, CrossSectionOfTheSelectedRowWithTheSmallestNumber)
{
    TestSegmentDialog dialog(nullptr, &model.grid(), model.packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2),
                             model.sessionLink().session(), {segment(5, 2), segment(2, 2), segment(9, 2)},
                             GAppData::settingsFile());
    dialog.show();
    watcher->ignore(&dialog);
    // With nothing selected the dialog asks for a row and opens no editor.
    selectShownRows(dialog, {});
    dialog.CrossSectionClicked();
    EXPECT_EQ(watcher->texts(), QStringList{"Please select a row first"});

    // Stopped before the editor opens, as the driver below has to fill in and close that dialog
    // itself.
    watcher.reset();
    // These are segments 5 and 2 in the order given. The caption has to name 2, the smallest
    // number, and not the first row of the selection.
    selectShownRows(dialog, {0, 1});
    QString caption;
    // The driver has to exist before the click, which doesn't return until the modal editor is
    // closed. Its function runs while the editor is open.
    ModalDriver<SFR2EightPointDialog> driver([&](SFR2EightPointDialog* eight) {
        caption = eight->label->text();
        eight->table->item(3, 1)->setText("2.75");
        eight->accept();
    });
    dialog.CrossSectionClicked();
    EXPECT_TRUE(driver.handled());
    EXPECT_EQ(caption, "Segment Number: 2");
    dialog.accept();
    // Segment 2 was received second. Only the second value of its pair 3 was set, so the first is
    // still the 0.0 of a new segment.
    EXPECT_EQ(dialog.getSegments().at(1).eightpoint.at(3), qMakePair(0.0, 2.75));
    // Segment 5 was selected too but keeps its default pairs, so the edit goes to one segment and
    // not to the whole selection.
    EXPECT_EQ(dialog.getSegments().at(0).eightpoint, ZModflowSFR2Segment().eightpoint);
}

TEST_F(SFR2SegmentDialogTest, UnknownIcalcStaysAndUnusedColumnsAreGrey)
{
    // Whether the streambed columns are in use depends on isfropt as well as on the row, so it is
    // set before the dialog is built.
    sfr->isfropt = 0;
    TestSegmentDialog dialog(nullptr, &model.grid(), model.packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2),
                             model.sessionLink().session(), {segment(1, 3), segment(2, 0), segment(3, 2)},
                             GAppData::settingsFile());
    auto* icalcDelegate =
        qobject_cast<QStyledItemDelegate*>(dialog.table->itemDelegateForColumn(SFR2SegmentModel::ICALC));
    ASSERT_NE(icalcDelegate, nullptr);
    // Code 3 is not among the allowed 0, 1 and 2. The delegate displays it as 0, while the segment
    // returned on OK below still holds 3.
    EXPECT_EQ(icalcDelegate->displayText(shown(dialog, 0, SFR2SegmentModel::ICALC), QLocale::c()), "0");
    // With an unknown code all four of these columns are grey, including the width that the row
    // with the true code 0 uses. The shading follows the stored 3 and not the 0 on display.
    for (int column : {SFR2SegmentModel::ROUGHCH, SFR2SegmentModel::ROUGHBK, SFR2SegmentModel::WIDTH1,
                       SFR2SegmentModel::DEPTH2})
        EXPECT_TRUE(grey(dialog, 0, column)) << column;
    // Which columns are used depends on each row's ICALC: code 0 needs a width and a depth but no
    // roughness, code 2 the bank roughness but no WIDTH2.
    EXPECT_FALSE(grey(dialog, 1, SFR2SegmentModel::WIDTH1));
    EXPECT_FALSE(grey(dialog, 1, SFR2SegmentModel::DEPTH1));
    EXPECT_TRUE(grey(dialog, 1, SFR2SegmentModel::ROUGHCH));
    EXPECT_FALSE(grey(dialog, 2, SFR2SegmentModel::ROUGHBK));
    EXPECT_TRUE(grey(dialog, 2, SFR2SegmentModel::WIDTH2));
    EXPECT_FALSE(grey(dialog, 2, SFR2SegmentModel::HCOND1));  // ISFROPT 0 uses the streambed columns
    dialog.accept();
    EXPECT_EQ(dialog.getSegments().at(0).icalc, 3);

    sfr->isfropt = 1;
    TestSegmentDialog greyStreambed(nullptr, &model.grid(),
                                    model.packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2),
                                    model.sessionLink().session(), {segment(1)}, GAppData::settingsFile());
    // The loop steps through column numbers, so it relies on the streambed columns standing
    // together from HCOND1 to ELEVDN. A column placed between them would be tested too.
    for (int column = SFR2SegmentModel::HCOND1; column <= SFR2SegmentModel::ELEVDN; ++column)
        EXPECT_TRUE(grey(greyStreambed, 0, column)) << column;
}

TEST_F(SFR2SegmentDialogTest, TabularInflowIsStoredAtOnce)
{
    TestSegmentDialog dialog(nullptr, &model.grid(), model.packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2),
                             model.sessionLink().session(), {segment(12)}, GAppData::settingsFile());
    dialog.show();
    // The watcher closes message boxes on its own, so it is stopped before the driver takes over
    // the time series dialog.
    watcher.reset();
    ModalDriver<TimeSeriesDialog> driver([](TimeSeriesDialog* series) {
        // A row has to be added before its cells can be set. The texts "0" and "4.5" become the
        // pair (0.0, 4.5).
        series->AddClicked();
        series->model()->setData(series->model()->index(0, 0), "0");
        series->model()->setData(series->model()->index(0, 1), "4.5");
        series->OKClicked();
    });
    dialog.tabClicked();
    EXPECT_TRUE(driver.handled());
    // The segment dialog is cancelled on purpose. The series is still in the package below, so it
    // is not held back with the segment edits until OK.
    dialog.reject();
    // The series is filed under the segment number written as text, "12".
    ASSERT_TRUE(sfr->Tabfiles.contains("12"));
    EXPECT_EQ(sfr->Tabfiles.value("12"), (ZModflowSFR2Package::TabSeries{{0.0, 4.5}}));
}

TEST_F(SFR2SegmentDialogTest, SaveAndLoadKeepEverySegmentValue)
{
    QTemporaryDir folder;
    ZModflowSFR2Segment first = segment(3, 2);
    // The thickness, the elevation and the pair are values that segment() leaves at their
    // defaults, so a column missing from the file shows up as a difference.
    first.thickm2 = 0.4;
    first.elevdn = 97.5;
    first.eightpoint[1] = {1.5, 0.25};
    TestSegmentDialog dialog(nullptr, &model.grid(), model.packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2),
                             model.sessionLink().session(), {first, segment(8)}, GAppData::settingsFile());
    dialog.fileName = folder.filePath("segments.txt");
    dialog.saveClicked();
    EXPECT_EQ(watcher->texts(), QStringList{"Stream Segment file saved successfully."});

    // This dialog starts with a segment that is not in the file. The result holds just the two
    // saved ones, so loading replaces the rows and doesn't append to them.
    TestSegmentDialog loading(nullptr, &model.grid(), model.packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2),
                              model.sessionLink().session(), {segment(1)}, GAppData::settingsFile());
    loading.fileName = dialog.fileName;
    loading.loadClicked();
    loading.accept();
    EXPECT_EQ(loading.getSegments(), (QList<ZModflowSFR2Segment>{first, segment(8)}));

    // The watcher still holds the message about the successful save, which would otherwise be in
    // the list compared below.
    watcher->clear();
    QFile other(folder.filePath("other.txt"));
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("#SERIES\r\n1.0\r\n0\r\n");
    // Closing writes out what is still buffered, so the dialog reads the complete file.
    other.close();
    TestSegmentDialog refusing(nullptr, &model.grid(), model.packageSet().packageAs<ZModflowSFR2Package>(PackageKind::SFR2),
                               model.sessionLink().session(), {segment(1)}, GAppData::settingsFile());
    refusing.fileName = other.fileName();
    refusing.loadClicked();
    EXPECT_EQ(watcher->texts(), QStringList{"The selected file does not contain\nstream segment data!"});
    // A refused file leaves the table as it was, so OK returns the one segment the dialog started
    // with.
    refusing.accept();
    EXPECT_EQ(refusing.getSegments(), QList<ZModflowSFR2Segment>{segment(1)});
}

}  // namespace
