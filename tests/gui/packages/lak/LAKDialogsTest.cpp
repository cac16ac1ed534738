// The lake dialogs as a person uses them (offscreen): the lake dialog's settings, cell values,
// lake table and multiple-lake table with their checks; the multiple-lake system dialog; the lake
// concentration dialog; and the dialog over the imported l1a2k model, its gage output edited.
#include "gui/packages/lak/LAKConcentrationDialog.h"
#include "gui/packages/list/ListPackagePropertyRows.h"
#include "gui/packages/lak/ModflowLAKDialog.h"
#include "gui/packages/lak/LAKSublakesDialog.h"
#include "core/packages/lak/ZModflowLAKPackage.h"

#include "gui/app/GAppData.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "gui/forms/IntegerRecordTable.h"
#include "gui/widgets/XTableWidget.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/packages/base/BasicPackageFactories.h"
#include "core/packages/gage/ZModflowGagePackage.h"
#include "gui/packages/base/PackageRowProject.h"
#include "core/model/StressPeriod.h"
#include "core/model/ZModflowDiscretization.h"
#include "support/ComboItems.h"
#include "support/ModalWatcher.h"
#include "support/OneStationObservations.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Column = ModflowLAKDialog::LakeColumn;

// Sets only these four fields; the others keep the defaults of ZModflowLAKLake. Later tests lean
// on those defaults, for example the south lake's weight shown as "1" and its evaporation of 0.
ZModflowLAKLake lakeWith(double stage, double precipitation, const QString& name, const QColor& colour)
{
    ZModflowLAKLake lake;
    lake.m_InitialStage = stage;
    lake.m_Precipitation = precipitation;
    lake.m_LakeName = name;
    lake.m_Color = colour;
    return lake;
}

// Types into a table cell and leaves it for another, as the person's Tab or click does.
void typeIntoCell(QTableWidget* table, int row, int column, const QString& text, int nextRow, int nextColumn)
{
    // The cell has to be current before its text changes, so that the move below really leaves it.
    // The item must already exist, as its pointer is used unchecked.
    table->setCurrentCell(row, column);
    table->item(row, column)->setText(text);
    // The next cell must differ from the edited one; otherwise the current cell does not change
    // and no check on leaving would run.
    table->setCurrentCell(nextRow, nextColumn);
}

// In Qt, setValue alone does not emit editingFinished, which a real box sends on Enter or loss of
// focus. Emitting it by hand gives the dialog the end of an edit, after the value is in place.
void finishEditing(QSpinBox* box, int value)
{
    box->setValue(value);
    emit box->editingFinished();
}

// Gives each test a fresh lake package with two lakes and three multiple-lake systems, in a model
// whose first stress period is transient and whose second is steady. Tests change the package or
// the model first and then call open(), because the dialog takes its rows from what it finds when
// it is made.
class LAKDialogTest : public ::testing::Test
{
protected:
    LAKDialogTest()
    {
        StressPeriod steady;
        steady.isSteady = true;
        StressPeriod transient;
        transient.isSteady = false;
        // Index 0 is transient and index 1 is steady; a test picks one through
        // currentStressPeriod.
        project.dis->periods = {transient, steady};
        model.grid().currentLayer = 0;
        // Grid indices count from 0, while the dialog's label counts from 1: layer 0, row 4,
        // column 6 is shown as [1, 5, 7].
        model.grid().currentRow = 4;
        model.grid().currentColumn = 6;
        model.sessionLink().setPreferences(&appData.preferences());  // as the model item hands them over
        lak = new ZModflowLAKPackage(model.packageParts(), nullptr);  // owned by the model
        lak->m_NumberOfLakes = 2;
        // The keys count from 0 and the shown lake numbers from 1, so key 0 is the lake in the row
        // numbered 1.
        lak->m_Lakes = {{0, lakeWith(101.5, 0.25, "north", QColor(1, 2, 3))},
                        {1, lakeWith(99, -0.5, "south", QColor(4, 5, 6))}};
        // The first entry of each system is its centre lake and the rest are its sublakes. System
        // 0 is centre 1 with sublake 2 at sill 98; systems 1 and 2 have a centre alone, so their
        // sublake cell is shown empty.
        lak->m_SublakeSystems = {{0, {ZLAKSubLake(1, 0), ZLAKSubLake(2, 98)}}, {1, {ZLAKSubLake(2, 0)}},
                                 {2, {ZLAKSubLake(1, 0)}}};
        // Layouts are kept in the settings file between dialogs, so a column width left by an
        // earlier test would otherwise show up in this one.
        QSettings(GAppData::settingsFile(), QSettings::IniFormat).remove("Dialogs/ModflowLAKDialog");
    }

    // The three cell values are the lake number, the leakance and the parameter number, in the
    // order GetCellValues returns them. The dialog is made but not shown; a test that needs real
    // header geometry calls show() itself.
    std::unique_ptr<ModflowLAKDialog> open(const QList<double>& cell = {1, 0.5, 3})
    {
        return std::make_unique<ModflowLAKDialog>(lak, cell, nullptr, GAppData::settingsFile());
    }
    // The messages OK shows.
    QStringList pressOK(ModflowLAKDialog& dialog)
    {
        // The watcher has to exist before the click, because the message boxes open and close
        // while the click is still being handled.
        testsupport::ModalWatcher watcher(&dialog);
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        return watcher.texts();
    }
    // Leaves towards the lake number column of the same row, so the column under test must be
    // another one. Returns the messages that the check on leaving showed, or an empty list when
    // the text was taken.
    QStringList leaveCell(ModflowLAKDialog& dialog, int row, int column, const QString& text)
    {
        testsupport::ModalWatcher watcher(&dialog);
        typeIntoCell(dialog.lakeTable, row, column, text, row, Column::LakeNumber);
        return watcher.texts();
    }

    // Declared before the project, so it is built first and destroyed last: the model holds a
    // pointer into its preferences. The constructor body also needs project, and the model
    // reference bound to it, to be ready.
    GAppData appData;
    SmallGridProject project{1};
    ZModflowData& model = *project.model;
    ZModflowLAKPackage* lak = nullptr;
};

// The picked cell's rows in the property table come from the loaded layer's arrays.
TEST_F(LAKDialogTest, PickedCellsShowTheirLakeOrNone)
{
    // The arrays cover one layer, row after row, so a cell's index is row * columns + column with
    // both counted from 0.
    const int cells = model.GetNumberOfColumns() * model.GetNumberOfRows();
    lak->m_LKARR = QVector<double>(cells, 0.0).toList();
    lak->m_BDLKNC = QVector<double>(cells, 0.0).toList();
    lak->m_PN = QVector<double>(cells, 0.0).toList();
    const int lakeCell = model.GetNumberOfColumns() + 2;  // row 2, column 3
    lak->m_LKARR[lakeCell] = 2;
    // A third has no finite decimal form, so the expected "0.3333" proves that the display
    // precision of 4 set below is used.
    lak->m_BDLKNC[lakeCell] = 1.0 / 3.0;
    lak->m_PN[lakeCell] = 4;
    appData.preferences().displayPrecision = 4;

    XPropertyTableWidget table(nullptr, nullptr);
    table.setColumnCount(2);
    // The call moves this counter on by the rows it appends, which lets several packages write
    // into one table; here it doubles as the count of rows written.
    int row = 0;
    // The arguments run column, row, layer: (2, 1, 0) is the cell titled [1, 2, 3] in the layer,
    // row, column order of the heading, and the one filled above.
    ListPackagePropertyRows::AppendCellProperties(lak, 0, model.grid().GetCellIndex3D(2, 1, 0), &table, &row);
    // One heading row and three value rows.
    ASSERT_EQ(row, 4);
    EXPECT_EQ(table.item(0, 0)->text(), "Lake at [1, 2, 3]");
    EXPECT_EQ(table.item(0, 0)->toolTip(), "cell location is given in [layer, row, column]");
    EXPECT_EQ(table.item(0, 0)->background().color(), QColor(Qt::yellow));
    const QList<QPair<QString, QString>> expected = {
        {"Lake Number (LKARR) [-]", "2"}, {"Lakebed Leakance (BDLKNC) [1/s]", "0.3333"}, {"Parameter Number (PEST) [-]", "4"}};
    for (int i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(table.item(1 + i, 0)->text(), expected[i].first);
        EXPECT_EQ(table.item(1 + i, 1)->text(), expected[i].second);
    }

    // Outside the lakes, and beyond the arrays of an unloaded package: one "None" row.
    for (const QList<double>& lakes : {lak->m_LKARR, QList<double>()}) {
        // The first pass puts the same array back, where cell 0 holds lake number 0; the second
        // leaves LKARR empty, so the lookup must not index into it.
        lak->m_LKARR = lakes;
        // Both the counter and the table start again, or the second pass would append below the
        // rows of the first.
        row = 0;
        table.setRowCount(0);
        ListPackagePropertyRows::AppendCellProperties(lak, 0, model.grid().GetCellIndex3D(0, 0, 0), &table, &row);
        ASSERT_EQ(row, 2);
        EXPECT_EQ(table.item(0, 0)->text(), "Lake at [1, 1, 1]");
        EXPECT_EQ(table.item(1, 0)->text(), "None");
        EXPECT_EQ(table.item(1, 0)->background().color(), QColor(245, 245, 245));
    }
}

TEST_F(LAKDialogTest, ShowsTheCellAndRefusesBadSettingsInFormOrder)
{
    auto dialog = open();
    EXPECT_EQ(dialog->label->text(), "Cell [Layer, Row, Column] = [1, 5, 7]");
    EXPECT_EQ(dialog->sbLakeNumber->value(), 1);
    EXPECT_EQ(dialog->leLeakance->text(), "0.5");
    // The units in brackets follow the model, here metres and seconds.
    EXPECT_EQ(dialog->labelBDLKNC->text(), "Lakebed Leakance (BDLKNC) [1/s]:") << "in the model's units";
    EXPECT_EQ(dialog->LabelSSCNCR->text(), "Convergence Criterion (SSCNCR) [m]:");
    EXPECT_EQ(dialog->LabelNSSITR_3->text(), "Height of Lake Bottom Undulation (SURFDEPTH) [m]:");
    const QList<QPair<int, QString>> headers{{Column::Stage, "STAGE [m]"},
                                             {Column::Weight, "WEIGHT [-]"},
                                             {Column::Precipitation, "PRCPLK [m/s]"},
                                             {Column::Runoff, "RNF [m^3/s] or [-]"}};
    for (const auto& [column, header] : headers)
        EXPECT_EQ(dialog->lakeTable->horizontalHeaderItem(column)->text(), header);
    EXPECT_TRUE(dialog->leLeakance->toolTip().startsWith("This is the lakebed leakance"));
    EXPECT_EQ(dialog->sbParameterNumber->value(), 3);
    // The criterion must be strictly positive. Zero, a tiny negative number and a text that is no
    // number all give the same message, and the dialog stays unaccepted after each.
    for (const QString& bad : {QString("0"), QString("-0.00001"), QString("abc")}) {
        typeInto(dialog->leSSCNCR, bad);
        EXPECT_EQ(pressOK(*dialog), QStringList({"Convergence Criterion (SSCNCR) must be greater than 0."}))
            << bad.toStdString();
    }
    typeInto(dialog->leSSCNCR, "0.001");
    // Leakance tells two failures apart: a number below 0 breaks the range, while a word or an
    // empty field is not a number. Zero itself is allowed, as the step further down shows.
    for (const auto& [typed, message] : {std::pair<QString, QString>{"-1", "Leakance must be >= 0."},
                                         {"abc", "Leakance must be a numeric value.\n\n"},
                                         {"", "Leakance must be a numeric value.\n\n"}}) {
        typeInto(dialog->leLeakance, typed);
        EXPECT_EQ(pressOK(*dialog), QStringList({message})) << typed.toStdString();
    }
    typeInto(dialog->leSurfDepth, "abc");
    // Makes the leakance valid again, so that the depth is the only field left to refuse and
    // exactly one message is expected.
    typeInto(dialog->leLeakance, "0");
    EXPECT_EQ(pressOK(*dialog), QStringList({"SURFDEPTH must be a numeric value.\n\n"}))
        << "a depth that is no number is refused, not stored as 0";
    // The dialog was never shown, so it is the second half of this condition that holds: the
    // refused OK must not have accepted it.
    EXPECT_TRUE(dialog->isVisible() || dialog->result() != QDialog::Accepted);
    typeInto(dialog->leSurfDepth, "0.2");
    EXPECT_TRUE(pressOK(*dialog).isEmpty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    // Only the leakance was edited, from 0.5 to 0; lake number 1 and parameter 3 come back as they
    // were given.
    EXPECT_EQ(dialog->GetCellValues(), QList<double>({1, 0, 3}));
    EXPECT_EQ(lak->m_Sscncr, 0.001);
    EXPECT_EQ(lak->m_Surfdep, 0.2);
}

TEST_F(LAKDialogTest, CancelLeavesThePackageAndUntouchedValuesKeepTheirPrecision)
{
    // Both values have more digits than a form field needs. THETA is shown with two decimals, so
    // writing the shown text back would turn 0.555 into 0.56.
    lak->m_Theta = 0.555;
    lak->m_Sscncr = 0.1234567890123456;
    auto dialog = open();
    EXPECT_EQ(dialog->sbTheta->value(), 0.56);
    // Lowering the lake count to 0 and changing the criterion are the kind of edits that must stay
    // inside the dialog until OK; after Cancel the package still has both lakes.
    finishEditing(dialog->sbNLAKES, 0);
    typeInto(dialog->leSSCNCR, "0.5");
    QTest::mouseClick(dialog->pbCancel, Qt::LeftButton);
    EXPECT_EQ(lak->m_Lakes.size(), 2);
    EXPECT_EQ(lak->m_Sscncr, 0.1234567890123456);

    // A second dialog is accepted without any edit. OK writes every value back, so this catches
    // one that passes through its rounded text or a lake field that gets lost on the way.
    auto again = open();
    EXPECT_TRUE(pressOK(*again).isEmpty());
    EXPECT_EQ(lak->m_Theta, 0.555) << "an untouched THETA is not rounded to the shown 0.56";
    EXPECT_EQ(lak->m_Sscncr, 0.1234567890123456);
    EXPECT_EQ(lak->m_Lakes.value(0).m_LakeName, "north") << "names and colours stay with their lakes";
    EXPECT_EQ(lak->m_Lakes.value(1).m_Color, QColor(4, 5, 6));
    EXPECT_EQ(lak->m_Lakes.value(1).m_Precipitation, -0.5);
}

TEST_F(LAKDialogTest, SystemsFollowNslmsAndNewRowsShowTheHint)
{
    auto dialog = open();
    QTableWidget* systems = dialog->MultiLakeSystemTable;
    ASSERT_EQ(systems->rowCount(), 3);
    EXPECT_EQ(systems->item(0, 0)->text(), "1");
    EXPECT_EQ(systems->item(0, 1)->text(), "2");
    // System 1 has no sublakes, so its list cell is empty. That differs from an undefined row,
    // which shows a hint.
    EXPECT_EQ(systems->item(1, 1)->text(), "");
    finishEditing(dialog->sbNSLMS, 1);
    EXPECT_EQ(systems->rowCount(), 1);
    finishEditing(dialog->sbNSLMS, 3);
    // Going 3, 1, 3 brings the third system back with its centre lake 1. Here the dialog works on
    // its own copy of the systems, unlike the lake rows, which are read again from the package.
    EXPECT_EQ(systems->item(2, 0)->text(), "1") << "a lowered count keeps the working systems until OK";
    finishEditing(dialog->sbNSLMS, 1);
    // OK with a count of 1 is what finally drops systems 1 and 2 from the package; system 0 keeps
    // its centre and its sublake.
    EXPECT_TRUE(pressOK(*dialog).isEmpty());
    ASSERT_EQ(lak->m_SublakeSystems.size(), 1);
    EXPECT_EQ(lak->m_SublakeSystems.value(0), QList<ZLAKSubLake>({ZLAKSubLake(1, 0), ZLAKSubLake(2, 98)}));

    auto reopened = open();
    // The package now holds one system, so raising the count to 2 adds a row with nothing behind
    // it: centre 0 and the grey hint text.
    finishEditing(reopened->sbNSLMS, 2);
    QTableWidget* rows = reopened->MultiLakeSystemTable;
    ASSERT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(rows->item(1, 0)->text(), "0");
    EXPECT_EQ(rows->item(1, 1)->text(), "Double-click this row to define the multiple-lake sytem");
    EXPECT_EQ(rows->item(1, 1)->foreground().color(), QColor(150, 150, 150));
    EXPECT_TRUE(pressOK(*reopened).isEmpty());
    EXPECT_EQ(lak->m_SublakeSystems.size(), 1) << "an undefined row stores no system";
}

TEST_F(LAKDialogTest, HeaderClicksDoNotSortAndLayoutsComeBackOnlyUnderVersionFive)
{
    auto dialog = open();
    // The header needs a real layout before a click can be aimed at one of its sections.
    dialog->show();
    QHeaderView* header = dialog->lakeTable->horizontalHeader();
    // Clicks 5 pixels inside the stage column. Sorting upwards by stage would bring the south lake
    // with 99 to the top, so row 0 still holding lake 1 with 101.5 shows that the order stayed.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(Column::Stage) + 5, 5));
    EXPECT_EQ(dialog->lakeTable->item(0, Column::LakeNumber)->text(), "1");
    EXPECT_EQ(dialog->lakeTable->item(0, Column::Stage)->text(), "101.5");
    // The new width is kept although the dialog is then cancelled: Cancel drops the lake edits but
    // not the table layout.
    header->resizeSection(Column::Stage, 150);
    QTest::mouseClick(dialog->pbCancel, Qt::LeftButton);

    auto sameVersion = open();
    EXPECT_EQ(sameVersion->lakeTable->horizontalHeader()->sectionSize(Column::Stage), 150);
    QTest::mouseClick(sameVersion->pbCancel, Qt::LeftButton);
    // Has to come after the previous dialog has closed, since closing stores the layout again.
    // With a version other than 5 the stored 150 is ignored and the column gets its default width
    // of 90.
    QSettings(GAppData::settingsFile(), QSettings::IniFormat).setValue("Dialogs/ModflowLAKDialog/TableStateVersion", 4);
    auto otherVersion = open();
    EXPECT_EQ(otherVersion->lakeTable->horizontalHeader()->sectionSize(Column::Stage), 90);
}

TEST_F(LAKDialogTest, LakeRowsComeFromThePackageOrTheDefaultsAndFollowTheStressPeriod)
{
    // The count says three while the map holds two lakes, so the third row has to come from the
    // defaults: number 3, stage 0, weight 1 and no observation point.
    lak->m_NumberOfLakes = 3;
    auto dialog = open();
    QTableWidget* table = dialog->lakeTable;
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->item(2, Column::LakeNumber)->text(), "3");
    EXPECT_EQ(table->item(2, Column::Stage)->text(), "0");
    EXPECT_EQ(table->item(2, Column::Weight)->text(), "1");
    // The observation point is a combo box set into the cell, so it is reached through cellWidget
    // and not through a table item.
    auto* point = qobject_cast<QComboBox*>(table->cellWidget(2, Column::ObservationPoint));
    ASSERT_NE(point, nullptr);
    EXPECT_EQ(point->currentText(), "None");
    // Stage limits are open for editing in a steady period only. With no flags at all the cell can
    // be neither edited nor selected.
    EXPECT_EQ(table->item(0, Column::MinimumStage)->flags(), Qt::NoItemFlags) << "the first period is transient";
    EXPECT_EQ(table->item(0, Column::MaximumStage)->flags(), Qt::NoItemFlags);

    // Index 1 is the steady period. A new dialog is opened because the test expects the flags to
    // follow the period current when the rows are built.
    model.grid().currentStressPeriod = 1;
    auto steady = open();
    EXPECT_TRUE(steady->lakeTable->item(0, Column::MinimumStage)->flags() & Qt::ItemIsEditable);
}

// The package's model gives the dialog the lakes' stage stations and the current cell; a package
// made without a model shows neither, and one default lake.
TEST_F(LAKDialogTest, TheModelGivesStationsAndTheCurrentCell)
{
    // The station observes stage, which is what makes it a choice for a lake.
    testsupport::giveOneStation(model, "s1", "Pool Gage", &ObservationPoint::stageObserved);
    // Empty PackageParts mean no model: no grid to name a cell from and no stations to offer. The
    // dialog must still open, with an empty label and one lake row.
    ZModflowLAKPackage detached(PackageParts{}, nullptr);
    const struct {
        const char* what;
        ZModflowLAKPackage* package;
        QStringList offered;
        QString cell;
        int lakes;
    } cases[] = {{"of the model", lak, {"None", "Pool Gage"}, "Cell [Layer, Row, Column] = [1, 5, 7]", 2},
                 {"without a model", &detached, {"None"}, "", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ModflowLAKDialog dialog(c.package, {1, 0.5, 3}, nullptr, GAppData::settingsFile());
        EXPECT_EQ(dialog.label->text(), c.cell);
        ASSERT_EQ(dialog.lakeTable->rowCount(), c.lakes);
        auto* choice = qobject_cast<QComboBox*>(dialog.lakeTable->cellWidget(0, Column::ObservationPoint));
        ASSERT_NE(choice, nullptr);
        // The choices are compared in sorted order, so the case lists them that way, "None" before
        // "Pool Gage".
        EXPECT_EQ(testsupport::sortedComboItems(*choice), c.offered);
    }
}

TEST_F(LAKDialogTest, LeftCellsAreCheckedAndARefusedTextComesBack)
{
    auto dialog = open();
    QTableWidget* table = dialog->lakeTable;
    // A refused text is replaced by the value the cell had before, so the row never keeps
    // something that cannot be stored.
    EXPECT_EQ(leaveCell(*dialog, 0, Column::Precipitation, "abc"), QStringList({"PRCPLK must be a numeric value.\n\n"}));
    EXPECT_EQ(table->item(0, Column::Precipitation)->text(), "0.25");
    // 1.5 is refused, while the two next steps take 0 and 1, the ends of the range.
    EXPECT_EQ(leaveCell(*dialog, 1, Column::Weight, "1.5"), QStringList({"Weight must be a numeric value.\n\n"}));
    EXPECT_EQ(table->item(1, Column::Weight)->text(), "1");
    EXPECT_TRUE(leaveCell(*dialog, 1, Column::Weight, "0").isEmpty());
    EXPECT_TRUE(leaveCell(*dialog, 0, Column::Weight, "1").isEmpty());
    // Runoff may be negative, unlike the weight, so -2 passes without a message.
    EXPECT_TRUE(leaveCell(*dialog, 0, Column::Runoff, "-2").isEmpty());

    // Typed, then OK without leaving the cell: checked all the same.
    table->setCurrentCell(1, Column::Evaporation);
    table->item(1, Column::Evaporation)->setText("wet");
    // The cell was never left, so OK has to check it itself. The refusal also puts "0" back, which
    // is why the second OK below goes through without further typing.
    EXPECT_EQ(pressOK(*dialog), QStringList({"EVAPLK must be a numeric value.\n\n"}));
    EXPECT_EQ(lak->m_Lakes.value(1).m_Evaporation, 0.0);
    EXPECT_EQ(lak->m_Lakes.value(0).m_Weight, 1.0) << "nothing is stored while a cell is refused";
    EXPECT_EQ(table->item(1, Column::Evaporation)->text(), "0");
    EXPECT_TRUE(pressOK(*dialog).isEmpty());
    // The values accepted on leaving their cells reach the package only now, together, with the OK
    // that found nothing to refuse.
    EXPECT_EQ(lak->m_Lakes.value(1).m_Weight, 0.0);
    EXPECT_EQ(lak->m_Lakes.value(0).m_Runoff, -2.0);
}

TEST_F(LAKDialogTest, LoweredAndRaisedLakeCountsRebuildRowsFromThePackage)
{
    // Lakes 2 to 4 get stage 50 + key, so each row can be told by its number: key 3 holds 53.
    lak->m_NumberOfLakes = 5;
    for (int key = 2; key < 5; ++key)
        lak->m_Lakes.insert(key, lakeWith(50 + key, 0, QString(), Qt::red));
    auto dialog = open();
    QTableWidget* table = dialog->lakeTable;
    // Typed into a row that the next step removes. When the count goes back up, the row is built
    // from the package again and shows 53, not 7.
    table->item(3, Column::Stage)->setText("7");
    finishEditing(dialog->sbNLAKES, 2);
    EXPECT_EQ(table->rowCount(), 2);
    finishEditing(dialog->sbNLAKES, 5);
    ASSERT_EQ(table->rowCount(), 5);
    EXPECT_EQ(table->item(3, Column::Stage)->text(), "53");
    // A count of 0 is valid, and OK then empties the lake map.
    finishEditing(dialog->sbNLAKES, 0);
    EXPECT_TRUE(pressOK(*dialog).isEmpty());
    EXPECT_TRUE(lak->m_Lakes.isEmpty());
}

// ---- The multiple-lake system dialog ----

class SublakesDialogTest : public ::testing::Test
{
protected:
    // The table has two columns, so 1 - column is always the other one: from the lake number (0)
    // to the sill (1) and back. The move triggers the check whose messages are returned.
    QStringList leave(LAKSublakesDialog& dialog, int row, int column, const QString& text)
    {
        testsupport::ModalWatcher watcher(&dialog);
        typeIntoCell(dialog.table, row, column, text, row, 1 - column);
        return watcher.texts();
    }
    QStringList pressOK(LAKSublakesDialog& dialog)
    {
        testsupport::ModalWatcher watcher(&dialog);
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        return watcher.texts();
    }

    GAppData appData;
    // Centre lake 5 followed by sublakes 6 and 7 with their sill elevations. The centre goes into
    // its own box, so the table shows two rows for three entries.
    const QList<ZLAKSubLake> system{ZLAKSubLake(5, 0), ZLAKSubLake(6, 101.5), ZLAKSubLake(7, 99)};
};

TEST_F(SublakesDialogTest, ShowsTheSystemAndGivesItBackUnchanged)
{
    LAKSublakesDialog dialog(nullptr, system, &appData.session(), GAppData::settingsFile());
    EXPECT_EQ(dialog.sbCenterLake->value(), 5);
    EXPECT_EQ(dialog.sbNsublakes->value(), 2);
    ASSERT_EQ(dialog.table->rowCount(), 2);
    EXPECT_EQ(dialog.table->item(0, 0)->text(), "6");
    EXPECT_EQ(dialog.table->item(0, 1)->text(), "101.5");
    EXPECT_EQ(dialog.table->item(1, 0)->text(), "7");
    EXPECT_EQ(dialog.table->item(1, 1)->text(), "99");
    EXPECT_TRUE(pressOK(dialog).isEmpty());
    // The centre from its box is put first again and the rows follow in order, so an unedited
    // dialog returns an equal list.
    EXPECT_EQ(dialog.GetSublakes(), system);

    // An empty system and a null session are both allowed. Even then OK returns one entry, the
    // centre lake with number 0 and sill 0, so the result is never an empty list.
    LAKSublakesDialog empty(nullptr, {}, nullptr, GAppData::settingsFile());
    EXPECT_TRUE(pressOK(empty).isEmpty());
    EXPECT_EQ(empty.GetSublakes(), QList<ZLAKSubLake>({ZLAKSubLake(0, 0)}));
}

TEST_F(SublakesDialogTest, BadCellsAreRefusedOnLeavingAndOnOK)
{
    LAKSublakesDialog dialog(nullptr, system, &appData.session(), GAppData::settingsFile());
    // A sublake number may be 0 but not negative; the refused -1 gives way to the earlier 6.
    EXPECT_EQ(leave(dialog, 0, 0, "-1"), QStringList({"ISUB must be >= 0.\n\n"}));
    EXPECT_EQ(dialog.table->item(0, 0)->text(), "6");
    EXPECT_EQ(leave(dialog, 1, 1, "abc"), QStringList({"SILLVT must be a numeric value."}));
    EXPECT_EQ(dialog.table->item(1, 1)->text(), "99");

    // A lake number is whole: 2.5 typed and confirmed with OK is refused, not stored as 0.
    dialog.table->setCurrentCell(0, 0);
    dialog.table->item(0, 0)->setText("2.5");
    EXPECT_EQ(pressOK(dialog), QStringList({"ISUB must be >= 0.\n\n"}));
    EXPECT_EQ(dialog.table->item(0, 0)->text(), "6");

    // Added rows start as lake 0 with sill 0, which passes the checks, so raising the count alone
    // does not block OK.
    finishEditing(dialog.sbNsublakes, 4);
    ASSERT_EQ(dialog.table->rowCount(), 4);
    EXPECT_EQ(dialog.table->item(3, 0)->text(), "0");
    EXPECT_EQ(dialog.table->item(3, 1)->text(), "0");
    // Lowering the count cuts rows from the end: sublake 7 and the two added rows go, and OK
    // returns centre 5 with sublake 6.
    finishEditing(dialog.sbNsublakes, 1);
    EXPECT_EQ(dialog.table->rowCount(), 1);
    EXPECT_TRUE(pressOK(dialog).isEmpty());
    EXPECT_EQ(dialog.GetSublakes(), QList<ZLAKSubLake>({ZLAKSubLake(5, 0), ZLAKSubLake(6, 101.5)}));
}

// ---- The lake concentration dialog ----

class FixedValueConcentrationDialog : public LAKConcentrationDialog
{
public:
    using LAKConcentrationDialog::LAKConcentrationDialog;
    // Answers at once with 2.5, so a header click can fill a column without anyone at the
    // keyboard. Returning true stands for a confirmed entry, and the counter shows whether a click
    // asked at all.
    bool askColumnValue(double& value) override
    {
        ++asked;
        value = 2.5;
        return true;
    }
    int asked = 0;
};

TEST(LakeConcentrationDialogTest, HeadersFillColumnsAndOKChecksEveryCell)
{
    GAppData appData;
    QMap<int, QList<double>> given;
    // Keys 0, 1 and 2 each get 100 values, and adding the key to the same fraction makes every
    // column recognisable: 0.123…, 1.123… and 2.123….
    for (int key : {0, 1, 2})
        given.insert(key, QVector<double>(100, key + 0.1234567890123456).toList());
    // A key that has no column in the table. It must neither add rows nor come back in the result.
    given.insert(7, {1});
    FixedValueConcentrationDialog dialog(nullptr, QStringList(), ModelChangeMark(), given, "Lake Concentration", QString());
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Lake Concentration");
    ASSERT_EQ(dialog.table->rowCount(), 100);
    // Sends the header's own signal, so the test does not depend on where the section lies on the
    // screen.
    auto clickHeader = [&](int column) { emit dialog.table->horizontalHeader()->sectionClicked(column); };
    // The species number only labels the row, so its header must not ask for a value.
    clickHeader(LAKConcentrationDialog::SpeciesNumber);
    EXPECT_EQ(dialog.asked, 0);
    clickHeader(LAKConcentrationDialog::Cinit);
    EXPECT_EQ(dialog.asked, 1);
    // The last row is checked to show that the fill reaches the end of the table.
    EXPECT_EQ(dialog.table->item(99, LAKConcentrationDialog::Cinit)->text(), "2.5");

    // An empty cell counts as no number, just like "x". The two bad cells lie in different rows
    // and columns, so two messages prove that OK goes on after the first one.
    dialog.table->item(3, LAKConcentrationDialog::Cprecip)->setText("");
    dialog.table->item(8, LAKConcentrationDialog::Crunoff)->setText("x");
    testsupport::ModalWatcher watcher(&dialog);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_EQ(watcher.texts(), QStringList({"Lake Concentration must be a numeric value.\n\n", "Lake Concentration must be a numeric value.\n\n"}));
    // The last cell refused is left current, which takes the person to row 8.
    EXPECT_EQ(dialog.table->currentRow(), 8);
    EXPECT_EQ(dialog.table->currentColumn(), int(LAKConcentrationDialog::Crunoff));

    dialog.table->item(3, LAKConcentrationDialog::Cprecip)->setText("4");
    dialog.table->item(8, LAKConcentrationDialog::Crunoff)->setText("5");
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    const QMap<int, QList<double>> edited = dialog.getConcentrations();
    // The extra key 7 is gone; only the three edited columns are returned, each with its full 100
    // values.
    EXPECT_EQ(edited.keys(), QList<int>({0, 1, 2}));
    for (int key : {0, 1, 2})
        EXPECT_EQ(edited.value(key).size(), 100);
    // The three columns map to the keys in order: Cinit is 0, Cprecip is 1 and Crunoff is 2. Row
    // 50 therefore holds the filled-in 2.5 under key 0.
    EXPECT_EQ(edited.value(0).at(50), 2.5);
    EXPECT_EQ(edited.value(1).at(3), 4.0);
    EXPECT_EQ(edited.value(1).at(4), 1.1234567890123456) << "an untouched cell keeps its exact value";
    EXPECT_EQ(edited.value(2).at(8), 5.0);
}

// ---- The imported l1a2k model ----

class LAKFixtureDialogTest : public ::testing::Test, public ModelTestProject
{
protected:
    // The import needs the basic and flow packages' classes, whatever ran before.
    LAKFixtureDialogTest() { registerBasicPackageFactories(); }
    GAppData appData;
};

TEST_F(LAKFixtureDialogTest, TheImportedLakeShowsAndOKWritesTheSameFile)
{
    // Without the fixture there is nothing to import, so the test is skipped rather than failed.
    if (!QFile::exists(testsupport::fixturesDir() + "/mf2005/l1a2k/l1a2k.nam"))
        GTEST_SKIP() << "the l1a2k fixture is not there";
    const QString work = folder.filePath("l1a2k");
    // Works on a copy in the test's own folder, so whatever import and saving write does not land
    // among the fixtures.
    ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/l1a2k", work));
    std::unique_ptr<ZModflowData> model = importFixtureModel(work + "/l1a2k.nam", "l1", folder.path());
    ASSERT_NE(model, nullptr);
    auto* lak = model->packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
    ASSERT_NE(lak, nullptr);
    model->grid().currentStressPeriod = 0;
    // The package needs its arrays in memory before it can be written or asked for a cell's
    // values.
    ASSERT_TRUE(lak->LoadData(0, 0, -1, true, false));
    const QString out = folder.filePath("out");
    QDir().mkpath(out);
    // Writes the package file and returns its lines without the first, so two builds can be
    // compared. The rebuild is asked for on each call, as the second one writes over the same
    // file.
    auto build = [&] {
        QString text;
        QTextStream log(&text);
        lak->setRebuildWanted(true);
        EXPECT_EQ(lak->WriteInputFile(&log, out + "/"), 1) << text.toStdString();
        QFile file(out + "/modflow.lak");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromLatin1(file.readAll()).split("\r\n").mid(1);  // the header carries the build time
    };
    const QStringList before = build();
    // Guards the comparison at the end: two nearly empty files would be equal as well.
    ASSERT_GT(before.size(), 5);
    // The colour belongs to the display and is not covered by comparing the files, so it is kept
    // aside and checked separately.
    const QColor colour = lak->m_Lakes.value(0).m_Color;

    ModflowLAKDialog dialog(lak, lak->loadedCellValues(0), nullptr, GAppData::settingsFile());
    QTableWidget* table = dialog.lakeTable;
    ASSERT_EQ(table->rowCount(), 1);
    EXPECT_EQ(table->item(0, Column::Stage)->text(), "110");
    EXPECT_EQ(table->item(0, Column::Precipitation)->text(), "0.0116");
    EXPECT_EQ(table->item(0, Column::Evaporation)->text(), "0.0103");
    testsupport::ModalWatcher watcher(&dialog);
    QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
    EXPECT_TRUE(watcher.texts().isEmpty()) << watcher.texts().join('|').toStdString();
    // Settings and cell data are stored by separate calls; both run after OK, so the second build
    // sees the package as it is after a full save.
    ASSERT_TRUE(lak->SavePackageSettings());
    ASSERT_TRUE(lak->SaveData(0, 0, -1));
    EXPECT_EQ(build(), before);
    EXPECT_EQ(lak->m_Lakes.value(0).m_Color, colour);
}

// The lake gage's unit and OUTTYPE as l1a2k's gage file gives them (unit 37, none) are shown in
// the options; edited (unit 45, OUTTYPE 2, a second record) they are the gage file's records and
// the name file's lake gage files.
TEST_F(LAKFixtureDialogTest, TheImportedGageOutputIsShownEditedAndWritten)
{
    if (!QFile::exists(testsupport::fixturesDir() + "/mf2005/l1a2k/l1a2k.nam"))
        GTEST_SKIP() << "the l1a2k fixture is not there";
    const QString work = folder.filePath("l1a2k");
    ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/l1a2k", work));
    std::unique_ptr<ZModflowData> model = importFixtureModel(work + "/l1a2k.nam", "l1", folder.path());
    ASSERT_NE(model, nullptr);
    auto* lak = model->packageSet().packageAs<ZModflowLAKPackage>(PackageKind::LAK);
    ASSERT_NE(lak, nullptr);
    model->grid().currentStressPeriod = 0;
    ASSERT_TRUE(lak->LoadData(0, 0, -1, true, false));
    auto* gageFile = model->packageSet().packageAs<ZModflowGagePackage>(PackageKind::GAGE);
    ASSERT_NE(gageFile, nullptr);
    ZModflowGagePackage& gages = *gageFile;
    // Lists the units in the order the package names its output files, which the cases below
    // compare exactly.
    const auto unitsNamed = [&] {
        QList<int> units;
        for (const NameFileOutput& file : lak->outputFiles())
            units << file.unit;
        return units;
    };
    // The first record is the number of gages and the next is the gage itself: the lake number is
    // written negative, so -1 37 1 is lake 1 on unit 37.
    ASSERT_EQ(gages.Records(), (QStringList{"1", "-1 37 1"}));

    // The cases run in order on one package, and each starts from what the one before has stored.
    // The last removes the record that the second edited and keeps the one it added, so they
    // cannot be reordered.
    const struct {
        const char* what;
        std::function<void(IntegerRecordTable*, ModflowLAKDialog&)> edit;
        QStringList records;
        QList<int> units;
    } cases[] = {
        {"shown as the file gives it", [](IntegerRecordTable*, ModflowLAKDialog&) {}, {"1", "-1 37 1"}, {37}},
        {"unit and OUTTYPE edited, a record added",
         [](IntegerRecordTable* table, ModflowLAKDialog& dialog) {
             // Field 1 is the unit and field 2 the OUTTYPE. With an OUTTYPE given, the unit is
             // written negative and the type follows it: unit 45 with type 2 becomes -1 -45 2.
             table->field(0, 1)->setValue(45);
             table->field(0, 2)->setValue(2);
             // The new record's unit is not typed: the dialog fills in 46, the one after 45. Its
             // OUTTYPE is then set to -1, which means not given, so the unit stays positive in -1
             // 46 1.
             dialog.pbAddGage->click();
             table->field(1, 2)->setValue(-1);
         },
         {"2", "-1 -45 2", "-1 46 1"},
         {45, 46}},
        {"the first record removed",
         [](IntegerRecordTable* table, ModflowLAKDialog& dialog) {
             // Remove works on the current row, so the first record has to be selected before the
             // click.
             table->setCurrentCell(0, 0);
             dialog.pbRemoveGage->click();
         },
         {"1", "-1 46 1"},
         {46}},
    };
    for (const auto& step : cases) {
        SCOPED_TRACE(step.what);
        ModflowLAKDialog dialog(lak, lak->loadedCellValues(0), nullptr, GAppData::settingsFile());
        IntegerRecordTable* table = dialog.gageTable;
        if (QString(step.what).startsWith("shown")) {
            // A record holds lake, unit and OUTTYPE. The missing type is kept as -1 and shown to
            // the person as "Not given".
            ASSERT_EQ(table->records(), (QList<IntegerRecordTable::Record>{{1, 37, -1}}));
            EXPECT_EQ(table->field(0, 2)->text(), "Not given");
        }
        step.edit(table, dialog);
        testsupport::ModalWatcher watcher(&dialog);
        QTest::mouseClick(dialog.pbOK, Qt::LeftButton);
        EXPECT_TRUE(watcher.texts().isEmpty()) << watcher.texts().join('|').toStdString();
        ASSERT_TRUE(lak->SavePackageSettings());
        // Reads the settings back, so the comparison below covers what was stored and not just
        // what the dialog left in memory.
        lak->LoadPackageSettings();
        // The edit went through the lake dialog, yet the gage package's records follow it: the
        // lake gages it writes come from the lake package.
        EXPECT_EQ(gages.Records(), step.records);
        EXPECT_EQ(unitsNamed(), step.units);
    }
}

}  // namespace
