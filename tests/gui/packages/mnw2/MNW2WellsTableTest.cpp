/*
 * Checks the table of multi-node wells and the dialogs that edit one well's nodes, pumping, pump
 * location and pump capacity. A test builds a model or dialog from well records, changes it
 * through setData, the widgets or the slots, and reads back the records. Edits reach the table's
 * list with CommitRows, and a dialog's well is read with getWell after OK. Where a call opens a
 * modal dialog, its handler is registered with onModal beforehand, while ModalWatcher collects
 * message texts. Indexes are stored from 0 but shown from 1, and files carry the stored numbers.
 */
#include "gui/packages/mnw2/MNW2NodesDialog.h"
#include "gui/packages/mnw2/MNW2NodesModel.h"
#include "gui/packages/mnw2/MNW2PumpcapDialog.h"
#include "gui/packages/mnw2/MNW2PumpcapModel.h"
#include "gui/packages/mnw2/MNW2PumpingDialog.h"
#include "gui/packages/mnw2/MNW2PumpingModel.h"
#include "gui/packages/mnw2/MNW2PumplocDialog.h"
#include "gui/packages/mnw2/MNW2WellsModel.h"

#include "gui/widgets/XTableView.h"
#include "gui/widgets/XTableWidget.h"
#include "gui/dialogs/ConcentrationDialog.h"

#include "gui/widgets/XBaseTableProxyModel.h"
#include "core/packages/mnw2/MNW2TestRecords.h"
#include "gui/packages/base/PackageRowProject.h"
#include "support/ModalWatcher.h"
#include "support/OnModal.h"

#include <QBrush>
#include <QCheckBox>
#include <QDir>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMessageBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::ModalWatcher;
using testsupport::onModal;

// Everything but the name keeps its default, and several tests rely on those defaults: a screen
// interval, no losses, pump capacity off and no nodes or pumping records.
MNW2Well mnw2Well(const QString& name)
{
    MNW2Well well;
    well.WellID = name;
    return well;
}

QStringList wellIDs(const QList<MNW2Well>& wells)
{
    QStringList names;
    for (const MNW2Well& well : wells)
        names << well.WellID;
    return names;
}

}  // namespace

// The wells table hosted in a plain widget over a row of five cells.
class MNW2WellsTable : public PackageRowProject
{
protected:
    QVariant shown(MNW2WellsModel& table, int row, int column)
    {
        return table.data(table.index(row, column), Qt::DisplayRole);
    }
    // Returns what setData returns, so a refused name shows up as false as well as in a message.
    bool rename(MNW2WellsModel& table, int row, const QString& name)
    {
        return table.setData(table.index(row, MNW2WellsModel::WellIDColumn), name, Qt::EditRole);
    }

    QWidget host;
    // A package of the model: the pumping dialog's concentration editor shows its model's species.
    const ZModflowPackage* modelPackage = project.dis;
};

TEST_F(MNW2WellsTable, AppendNamesTheFirstFreeWellAndShowsDefaults)
{
    // With no wells the numbering starts at 1. In the second table Well_1 and Well_3 are taken, so
    // the gap at 2 is filled, yet the new row still goes to the end.
    MNW2WellsModel empty(&host, &model.grid(), modelPackage, {}, QString());
    empty.AppendRow();
    EXPECT_EQ(shown(empty, 0, MNW2WellsModel::WellIDColumn).toString(), "Well_1");

    MNW2WellsModel table(&host, &model.grid(), modelPackage, {mnw2Well("Well_1"), mnw2Well("Well_3")}, QString());
    table.AppendRow();
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.rowStatus(2), int(XBaseTableModel::RowNew));
    EXPECT_EQ(table.rowStatus(0), 0);
    const QStringList row = {shown(table, 2, 1).toString(), shown(table, 2, 3).toString(),
        shown(table, 2, 4).toString(), shown(table, 2, 5).toString(), shown(table, 2, 6).toString()};
    // The nodes cell joins three things: the number of nodes, the node type and the loss type.
    EXPECT_EQ(row, (QStringList{"Well_2", "0", "0/Screen Interval/NONE", "Default", "Off"}));
    table.CommitRows();
    EXPECT_EQ(wellIDs(table.getData()), (QStringList{"Well_1", "Well_3", "Well_2"}));
}

TEST_F(MNW2WellsTable, WellIDsMustBeUniqueAsTheEngineFileWritesThem)
{
    // Names are compared without regard to case and by their first 20 characters. The twenty
    // letters followed by x or y differ in the 21st alone, so they count as the same name.
    const QString longName = QString("A").repeated(20);
    MNW2WellsModel table(&host, &model.grid(), modelPackage,
                         {mnw2Well("Well_1"), mnw2Well("Well_2"), mnw2Well(longName + "x")}, QString());
    struct Case { int row; QString name; bool accepted; QString message; };
    const QList<Case> cases = {
        {0, "", false, "WellID may not be blank."},
        {0, "Well_2", false, "The WellID \"Well_2\" is used.\nUnique WellID is required."},
        {0, "WELL_2", false, "The WellID \"WELL_2\" is used.\nUnique WellID is required."},
        {0, longName + "y", false, "The WellID \"" + longName + "y\" is used.\nUnique WellID is required."},
        {0, "Well_1", true, ""},
        {1, "Deep", true, ""},
    };
    for (const Case& c : cases) {
        // A new watcher for each case keeps the messages of one case out of the next.
        ModalWatcher watcher;
        const QString before = shown(table, c.row, 1).toString();
        EXPECT_EQ(rename(table, c.row, c.name), c.accepted) << c.name.toStdString();
        EXPECT_EQ(watcher.texts(), c.accepted ? QStringList() : QStringList{c.message}) << c.name.toStdString();
        EXPECT_EQ(shown(table, c.row, 1).toString(), c.accepted ? c.name : before);
    }

    // A name that writes like an existing one is not offered either.
    MNW2WellsModel upper(&host, &model.grid(), modelPackage, {mnw2Well("WELL_1")}, QString());
    upper.AppendRow();
    EXPECT_EQ(shown(upper, 1, 1).toString(), "Well_2");
}

TEST_F(MNW2WellsTable, PumpingShowsTheRateOfTheCurrentPeriod)
{
    MNW2Well well = mnw2Well("P");
    well.Pumping = {pumpingFrom(0, -5.0), pumpingFrom(3, -9.0)};  // periods 1 and 4
    MNW2Well later = mnw2Well("Q");
    later.Pumping = {pumpingFrom(1, 2.0)};
    struct Case { int period; double first, second; };
    // A rate holds until the next record. In period index 2 the first well still has the -5 of its
    // record at 0, and from 3 on it has -9. The second well shows 0 in period 0, before its first
    // record.
    const Case cases[] = {{0, -5.0, 0.0}, {2, -5.0, 2.0}, {3, -9.0, 2.0}};
    for (const Case& c : cases) {
        model.grid().currentStressPeriod = c.period;
        MNW2WellsModel table(&host, &model.grid(), modelPackage, {well, later}, QString());
        EXPECT_EQ(shown(table, 0, MNW2WellsModel::PumpingColumn).toDouble(), c.first) << c.period;
        EXPECT_EQ(shown(table, 1, MNW2WellsModel::PumpingColumn).toDouble(), c.second) << c.period;
        EXPECT_EQ(table.headerData(3, Qt::Horizontal, Qt::WhatsThisRole).toString(),
            QString("This is the applicable pumping rate of the current period %1").arg(c.period + 1));
    }
}

TEST_F(MNW2WellsTable, CommitKeepsTheRowsInTheirOrderWithTheirEdits)
{
    MNW2WellsModel table(&host, &model.grid(), modelPackage,
                         {mnw2Well("A"), mnw2Well("B"), mnw2Well("C"), mnw2Well("D")}, QString());
    // The three edits go to row 2 before any row is removed, so the result also shows that edits
    // move with their row and don't stay at its old number.
    ASSERT_TRUE(table.setData(table.index(2, MNW2WellsModel::ActiveColumn), Qt::Unchecked, Qt::CheckStateRole));
    ASSERT_TRUE(table.setData(table.index(2, MNW2WellsModel::PPFLAGColumn), Qt::Checked, Qt::CheckStateRole));
    ASSERT_TRUE(rename(table, 2, "C2"));
    // A row of -1 is accepted and reports success, whereas an empty list given to RemoveRows below
    // reports false.
    EXPECT_TRUE(table.RemoveRow(-1));
    EXPECT_TRUE(table.RemoveRow(1));
    EXPECT_EQ(table.getData().size(), 4);  // the list follows the rows only on commit
    EXPECT_FALSE(table.RemoveRows({}));
    // Row numbers count the rows as they stand at the time of the call. With B gone, C2 has moved
    // from row 2 to row 1, so removing 0 and 2 leaves it.
    EXPECT_TRUE(table.RemoveRows({0, 2}));
    ASSERT_TRUE(table.CommitRows());
    const QList<MNW2Well> wells = table.getData();
    ASSERT_EQ(wellIDs(wells), QStringList{"C2"});
    EXPECT_EQ(wells[0].Active, 0);
    EXPECT_EQ(wells[0].PPFLAG, 1);
}

TEST_F(MNW2WellsTable, DoubleClickUnderASortEditsTheClickedWell)
{
    MNW2WellsModel table(&host, &model.grid(), modelPackage, {mnw2Well("Zed"), mnw2Well("Alpha")}, QString());
    XBaseTableProxyModel proxy;
    proxy.setSourceModel(&table);
    // The sort types are handed to the proxy before it sorts, so that it has the table's own rule
    // for each column.
    proxy.m_SortTypes = table.m_SortTypes;
    proxy.sort(MNW2WellsModel::WellIDColumn);
    // Ascending order puts Alpha first, so the clicked second line is Zed, row 0 of the table.
    // EditWell takes rows of the table, not of the view, and without this mapping it would open
    // Alpha.
    const QModelIndex clicked = proxy.mapToSource(proxy.index(1, MNW2WellsModel::PumplocColumn));
    ASSERT_EQ(clicked.row(), 0);

    QString label;
    onModal<MNW2PumplocDialog>([&label](MNW2PumplocDialog& dialog) {
        label = dialog.labelWellID->text();
        dialog.cbPumpLoc->setCurrentIndex(MNW2Well::PumpByElevation);
        dialog.OKClicked();
    });
    // The handler above must be in place first, since this call returns after the dialog has
    // closed.
    table.EditWell(clicked.row(), clicked.column());
    EXPECT_EQ(label, "WellID = Zed");
    EXPECT_EQ(shown(table, 0, MNW2WellsModel::PumplocColumn).toString(), "Elevation");
    EXPECT_EQ(shown(table, 1, MNW2WellsModel::PumplocColumn).toString(), "Default");
    table.CommitRows();
    EXPECT_EQ(table.getData()[0].Pumploc, MNW2Well::PumpByElevation);
    EXPECT_EQ(table.getData()[1].Pumploc, MNW2Well::PumpAtTopNode);
}

TEST_F(MNW2WellsTable, PumpLocationEnablesTheBoxesOfItsModeAndKeepsStoredDigits)
{
    MNW2Well well = mnw2Well("P");
    // The value has more digits than the box may show. OK without an edit must give back the
    // stored number, not the text of the box, while a value entered in the second dialog must
    // replace it.
    well.Zpump = 12.3456;
    well.PUMPROW = 7;   // beyond the single row
    well.PUMPCOL = -1;
    MNW2PumplocDialog dialog(&host, &model.grid(), well, QString());
    struct Case { int mode; bool cell, elevation; };
    // Mode 0 needs neither entry, mode 1 opens the layer, row and column boxes, and mode 2 opens
    // the elevation.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}};
    for (const Case& c : cases) {
        dialog.PumpLocChanged(c.mode);
        EXPECT_EQ(dialog.sbPumplay->isEnabled(), c.cell) << c.mode;
        EXPECT_EQ(dialog.sbPUMPROW->isEnabled(), c.cell) << c.mode;
        EXPECT_EQ(dialog.sbPUMPCOL->isEnabled(), c.cell) << c.mode;
        EXPECT_EQ(dialog.dsbZpump->isEnabled(), c.elevation) << c.mode;
    }
    // The boxes count from 1, so five columns give a maximum of 5. Stored indexes outside the grid
    // are drawn into range: row 7 and column -1 both come back as 0.
    EXPECT_EQ(dialog.sbPUMPCOL->maximum(), 5);
    dialog.OKClicked();
    MNW2Well back = dialog.getWell();
    EXPECT_EQ(back.Zpump, 12.3456);
    EXPECT_EQ(back.PUMPROW, 0);
    EXPECT_EQ(back.PUMPCOL, 0);

    MNW2PumplocDialog edited(&host, &model.grid(), well, QString());
    edited.dsbZpump->setValue(20.5);
    edited.OKClicked();
    EXPECT_EQ(edited.getWell().Zpump, 20.5);
}

// The shared well carries a curve of two pairs and a lift of ten digits, so that lost precision
// shows in any round trip. Pumpcap stays at its default of off unless a test sets it.
class MNW2PumpCapacity : public MNW2WellsTable
{
protected:
    MNW2PumpCapacity()
    {
        well.PumpCurve = {{10.0, 5.0}, {123.4567891, 0.1}};
        well.Hlift = 123.4567891;
        well.HWtol = 0.5;
    }
    // The counter gives each call its own file name. The QFile is closed when the method returns,
    // so the text is on disk before a dialog loads it. EXPECT is used because a fatal assertion
    // can't leave a method that returns a value.
    QString write(const QString& text)
    {
        const QString path = project.folder.filePath(QStringLiteral("curve%1.txt").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toLatin1());
        return path;
    }
    // Reads the pairs from the dialog's model, so it shows the table's state before OK has passed
    // anything to the well.
    QList<MNW2Well::CurvePoint> shownPairs(MNW2PumpcapDialog& dialog)
    {
        MNW2PumpcapModel& table = *dialog.model();
        QList<MNW2Well::CurvePoint> pairs;
        for (int row = 0; row < table.rowCount(); ++row)
            pairs.append({table.getValue(table.index(row, 0)).toDouble(), table.getValue(table.index(row, 1)).toDouble()});
        return pairs;
    }

    MNW2Well well = mnw2Well("Pumped");
    int m_files = 0;
};

TEST_F(MNW2PumpCapacity, AddCopiesTheLastRowUpToTwentyFiveRows)
{
    MNW2PumpcapDialog dialog(&host, &model.grid(), mnw2Well("P"), QString());
    MNW2PumpcapModel& table = *dialog.model();
    dialog.AddClicked();
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.rowStatus(0), int(XBaseTableModel::RowNew));
    ASSERT_TRUE(table.setData(table.index(0, 1), "7.5", Qt::EditRole));
    dialog.AddClicked();
    // The first row started at zeros and then got 7.5, and the second click repeats it as it
    // stands after the edit.
    EXPECT_EQ(shownPairs(dialog), (QList<MNW2Well::CurvePoint>{{0.0, 7.5}, {0.0, 7.5}}));
    {
        // The block ends this watcher before the next one starts, so each sees just its own
        // messages.
        ModalWatcher watcher;
        EXPECT_FALSE(table.setData(table.index(0, 0), "high", Qt::EditRole));
        EXPECT_EQ(watcher.texts(), QStringList{"The entry must be a numeric value.\n"});
    }
    while (table.rowCount() < 25)
        dialog.AddClicked();
    ModalWatcher watcher;
    dialog.AddClicked();
    EXPECT_EQ(table.rowCount(), 25);
    EXPECT_EQ(watcher.texts(), QStringList{"The number of rows may not exceed 25."});
}

TEST_F(MNW2PumpCapacity, SwitchingPumpcapOffKeepsTheCurveAndOKChecksTheEditors)
{
    // The fixture's well has the capacity off, so it is switched on here to start with the curve
    // box enabled.
    well.Pumpcap = 1;
    MNW2PumpcapDialog dialog(&host, &model.grid(), well, QString());
    EXPECT_TRUE(dialog.gbPumpCurve->isEnabled());
    EXPECT_EQ(dialog.leHlift->text(), "123.4567891");
    dialog.cbUsePumpCap->setChecked(false);
    EXPECT_FALSE(dialog.gbPumpCurve->isEnabled());

    dialog.leHWtol->setText("0");  // below its lowest value: unfinished input
    {
        ModalWatcher watcher;
        dialog.OKClicked();
        EXPECT_EQ(watcher.texts(), QStringList{"HWtol must be a number of at least 1E-10."});
        // A result of 0 means the dialog was not accepted: the bad tolerance kept OK from
        // finishing, and correcting the text lets the same dialog go on.
        EXPECT_EQ(dialog.result(), 0);
    }
    dialog.leHWtol->setText("0.02");
    dialog.OKClicked();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    const MNW2Well back = dialog.getWell();
    EXPECT_EQ(back.Pumpcap, 0);
    EXPECT_EQ(back.HWtol, 0.02);
    EXPECT_EQ(back.Hlift, 123.4567891);
    // Disabling the box must not empty the curve, or switching the option off and on again would
    // lose the pairs.
    EXPECT_EQ(back.PumpCurve, well.PumpCurve);
}

TEST_F(MNW2PumpCapacity, FilesCarryWhatTheControlsShow)
{
    MNW2PumpcapDialog dialog(&host, &model.grid(), well, QString());
    dialog.cbUsePumpCap->setChecked(true);
    dialog.leLiftq0->setText("40");
    // The file is composed from the controls without pressing OK. Lines end in a carriage return
    // and a line feed, so the split leaves an empty last piece.
    const QStringList lines = QString::fromLatin1(dialog.composeFile()).split("\r\n");
    EXPECT_EQ(lines, (QStringList{"#MN2PUMPCAP", "1.0", "1", "123.4567891", "40", "0", "0.5", "#Lift, Discharge",
        "10, 5", "123.4567891, 0.1", ""}));

    MNW2PumpcapDialog other(&host, &model.grid(), mnw2Well("Other"), QString());
    ASSERT_TRUE(other.loadFile(write(lines.join("\r\n"))));
    EXPECT_TRUE(other.cbUsePumpCap->isChecked());
    EXPECT_TRUE(other.gbPumpCurve->isEnabled());
    EXPECT_EQ(other.leLiftq0->text(), "40");
    EXPECT_EQ(shownPairs(other), well.PumpCurve);

    // Values are read across blanks and line ends: the flag is 0, then 1, 2, 3 and 4 fill the four
    // numbers, with 4 as HWtol. "1, 2, 3" gives the pair 1 and 2 without its third value, and the
    // lone 9 is skipped. The new pairs replace those loaded before.
    ASSERT_TRUE(other.loadFile(write("#mn2pumpcap 1.0 0\n1 2 3\n4\n# note\n1, 2, 3\n9\n5 6\n")));
    EXPECT_FALSE(other.cbUsePumpCap->isChecked());
    EXPECT_EQ(other.leHWtol->text(), "4");
    EXPECT_EQ(shownPairs(other), (QList<MNW2Well::CurvePoint>{{1.0, 2.0}, {5.0, 6.0}}));
}

TEST_F(MNW2PumpCapacity, RefusedFilesLeaveTheTable)
{
    QString tooMany = "#MN2PUMPCAP\r\n1.0\r\n1\r\n0\r\n0\r\n0\r\n0.01\r\n#Lift, Discharge\r\n";
    for (int i = 0; i < 30; ++i)
        tooMany += QString("%1, 1\r\n").arg(i);
    struct Case { QString text; QString message; };
    const QList<Case> cases = {{"#MN2NODE\r\n1.0\r\n", "The file does not contain valid data!"},
        {tooMany, "Line 34: the pump curve may not have more than 25 pairs."}};
    for (const Case& c : cases) {
        MNW2PumpcapDialog dialog(&host, &model.grid(), well, QString());
        ModalWatcher watcher;
        EXPECT_FALSE(dialog.loadFile(write(c.text)));
        EXPECT_EQ(watcher.texts(), QStringList{c.message});
        EXPECT_EQ(shownPairs(dialog), well.PumpCurve);
        // The second file asks for the capacity to be on, yet the box stays off. A refused file
        // must change neither the table nor the controls, even when its first lines were good.
        EXPECT_FALSE(dialog.cbUsePumpCap->isChecked());
    }
}

TEST_F(MNW2WellsTable, PumpCapacityCellFollowsTheAcceptedDialogOnly)
{
    MNW2WellsModel table(&host, &model.grid(), modelPackage, {mnw2Well("W")}, QString());
    // The new name is not committed before the dialog opens. The label below still shows it, so
    // the dialog is given the row's current state, not the list's.
    ASSERT_TRUE(rename(table, 0, "Renamed"));
    onModal<MNW2PumpcapDialog>([](MNW2PumpcapDialog& dialog) {
        dialog.cbUsePumpCap->setChecked(true);
        dialog.CancelClicked();
    });
    table.EditWell(0, MNW2WellsModel::PumpcapColumn);
    // The box was ticked in the dialog, but cancelling must leave the row as it was.
    EXPECT_EQ(shown(table, 0, MNW2WellsModel::PumpcapColumn).toString(), "Off");

    QString label;
    onModal<MNW2PumpcapDialog>([&label](MNW2PumpcapDialog& dialog) {
        label = dialog.labelWellID->text();
        dialog.cbUsePumpCap->setChecked(true);
        dialog.OKClicked();
    });
    table.EditWell(0, MNW2WellsModel::PumpcapColumn);
    EXPECT_EQ(label, "WellID = Renamed");
    EXPECT_EQ(shown(table, 0, MNW2WellsModel::PumpcapColumn).toString(), "On");
    table.CommitRows();
    EXPECT_EQ(table.getData()[0].Pumpcap, 1);
}

// The nodes and pumping dialogs over the row of five cells; files go to the project folder.
class MNW2WellDialogs : public MNW2WellsTable
{
protected:
    // Works like the method of the pump capacity tests, with a counter of its own, so a second
    // file in a test doesn't replace the first.
    QString write(const QString& text)
    {
        const QString path = project.folder.filePath(QStringLiteral("well%1.txt").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toLatin1());
        return path;
    }
    // Gives the first few columns of every row through getValue, which returns the table's values,
    // not the display text.
    static QList<QVariantList> rows(const XBaseTableModel& table, int columns)
    {
        QList<QVariantList> values;
        for (int row = 0; row < table.rowCount(); ++row) {
            QVariantList cells;
            for (int column = 0; column < columns; ++column)
                cells << table.getValue(table.index(row, column));
            values << cells;
        }
        return values;
    }
    // Asks for the flags of row 0 and takes them for the whole table, so the table needs at least
    // one row.
    static QList<int> openColumns(const XBaseTableModel& table)
    {
        QList<int> open;
        for (int column = 0; column < table.columnCount(); ++column)
            if (table.flags(table.index(0, column)) & Qt::ItemIsEditable)
                open << column;
        return open;
    }

    int m_files = 0;
};

namespace {

// The range from 10 down to 2 is a valid screen, as Ztop must be greater than Zbotm. The fields
// not set here keep their defaults, among them an unset Order.
MNW2Node screenNodeAt(int layer, int row, int column)
{
    MNW2Node node;
    node.Layer = layer;
    node.Row = row;
    node.Column = column;
    node.Ztop = 10.0;
    node.Zbotm = 2.0;
    return node;
}

}  // namespace

TEST_F(MNW2WellDialogs, NodeColumnsOpenByPpflagNodeTypeAndLossType)
{
    struct Case { int ppflag, nodeType, lossType; QList<int> open; };
    // Node type and loss type open columns separately. By node opens 0 to 3, a screen opens 2 to
    // 5. PP, column 6, needs PPFLAG and a node type of by node, so the third case leaves it
    // closed. THIEM adds 7, SKIN 7 to 9, GENERAL 7 and 10 to 12, and a specified CWC 13.
    const Case cases[] = {
        {0, MNW2Well::ByNode, MNW2Well::LossNone, {0, 1, 2, 3}},
        {1, MNW2Well::ByNode, MNW2Well::Thiem, {0, 1, 2, 3, 6, 7}},
        {1, MNW2Well::ScreenInterval, MNW2Well::Skin, {2, 3, 4, 5, 7, 8, 9}},
        {0, MNW2Well::ScreenInterval, MNW2Well::General, {2, 3, 4, 5, 7, 10, 11, 12}},
        {0, MNW2Well::ByNode, MNW2Well::SpecifyCwc, {0, 1, 2, 3, 13}},
    };
    for (const Case& c : cases) {
        MNW2Well well = mnw2Well("N");
        well.PPFLAG = c.ppflag;
        well.Nodes = {screenNodeAt(0, 0, 0)};
        MNW2NodesDialog dialog(&host, &model.grid(), well, QString());
        dialog.cbNodeType->setCurrentIndex(c.nodeType);
        // The slot is called with the index the box was just given, so the box and the model agree
        // on the mode.
        dialog.NodeTypeChanged(c.nodeType);
        dialog.cbLosstype->setCurrentIndex(c.lossType);
        dialog.LossTypeChanged(c.lossType);
        EXPECT_EQ(openColumns(*dialog.model()), c.open) << c.ppflag << c.nodeType << c.lossType;
    }
}

TEST_F(MNW2WellDialogs, NodeEditsAreCheckedWhileTheirColumnsAreOpen)
{
    MNW2Well well = mnw2Well("N");
    well.Nodes = {screenNodeAt(0, 0, 0)};
    well.LossType = MNW2Well::General;
    MNW2NodesDialog dialog(&host, &model.grid(), well, QString());
    MNW2NodesModel& table = *dialog.model();
    // An empty message means that the edit is accepted. The cases share one table, so accepted
    // values stay for the cases after them.
    struct Case { int column; QString value; QString message; };
    const QList<Case> cases = {
        {MNW2NodesModel::PColumn, "3.51", "P must be 1 <= P <=3.5."},
        {MNW2NodesModel::PColumn, "0.99", "P must be 1 <= P <=3.5."},
        {MNW2NodesModel::PColumn, "1", ""},
        {MNW2NodesModel::PColumn, "3.5", ""},
        {MNW2NodesModel::ZtopColumn, "2", "Ztop must be greater than Zbotm."},
        {MNW2NodesModel::ZbotmColumn, "10", "Ztop must be greater than Zbotm."},
        {MNW2NodesModel::ZbotmColumn, "9.5", ""},
        {MNW2NodesModel::RwColumn, "0", "Rw may not be zero."},
        {MNW2NodesModel::BColumn, "x1", "The entry must be a numeric value."},
        {MNW2NodesModel::CWCColumn, "0", ""},  // closed under GENERAL: not checked
    };
    for (const Case& c : cases) {
        ModalWatcher watcher;
        const QVariant before = table.getValue(table.index(0, c.column));
        EXPECT_EQ(table.setData(table.index(0, c.column), c.value, Qt::EditRole), c.message.isEmpty()) << c.column;
        EXPECT_EQ(watcher.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.column;
        if (!c.message.isEmpty()) {
            EXPECT_EQ(table.getValue(table.index(0, c.column)), before);
        }
    }
    // THIEM keeps the Rw column open, so the check on Rw must still apply after the change of loss
    // type.
    dialog.cbLosstype->setCurrentIndex(MNW2Well::Thiem);
    dialog.LossTypeChanged(MNW2Well::Thiem);
    ModalWatcher watcher;
    EXPECT_FALSE(table.setData(table.index(0, MNW2NodesModel::RwColumn), "0", Qt::EditRole));
    EXPECT_EQ(watcher.texts(), QStringList{"Rw may not be zero."});
}

TEST_F(MNW2WellDialogs, AddNodeTakesTheCurrentCellThenTheNextOrder)
{
    // The current column counts from 0, so index 3 appears as column 4 in the new row.
    model.grid().currentColumn = 3;
    MNW2NodesDialog dialog(&host, &model.grid(), mnw2Well("N"), QString());
    MNW2NodesModel& table = *dialog.model();
    dialog.AddClicked();
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.rowStatus(0), int(XBaseTableModel::RowNew));
    EXPECT_EQ(rows(table, 8)[0], (QVariantList{1, 1, 1, 4, 0.0, 0.0, 1.0, 0.2}));
    // The order is set to 3 so that the next row's 4 can't be mistaken for a count of rows. The
    // rest of the row is copied, as the Ztop of 7.25 shows.
    ASSERT_TRUE(table.setData(table.index(0, MNW2NodesModel::OrderColumn), 3, Qt::EditRole));
    ASSERT_TRUE(table.setData(table.index(0, MNW2NodesModel::ZtopColumn), "7.25", Qt::EditRole));
    dialog.AddClicked();
    const QVariantList added = rows(table, 5)[1];
    EXPECT_EQ(added[0].toInt(), 4);
    EXPECT_EQ(added[3].toInt(), 4);
    EXPECT_EQ(added[4].toDouble(), 7.25);

    dialog.cbNodeType->setCurrentIndex(MNW2Well::ByNode);
    dialog.OKClicked();
    const MNW2Well back = dialog.getWell();
    ASSERT_EQ(back.Nodes.size(), 2);
    EXPECT_EQ(back.NodeType, MNW2Well::ByNode);
    // The shown orders 3 and 4 are stored one lower, as 2 and 3.
    EXPECT_EQ(back.Nodes[0].Order, 2);
    EXPECT_EQ(back.Nodes[1].Order, 3);
    EXPECT_EQ(back.Nodes[1].Column, 3);
}

TEST_F(MNW2WellDialogs, NodeFilesCarryWhatTheBoxesAndTheTableShow)
{
    MNW2Well well = mnw2Well("N");
    MNW2Node node = screenNodeAt(0, 0, 0);
    node.PP = 0.5;
    node.Rskin = 0.123456789012345;
    node.CWC = 1.5e-7;
    well.Nodes = {node};
    MNW2NodesDialog dialog(&host, &model.grid(), well, QString());
    dialog.cbNodeType->setCurrentIndex(MNW2Well::ByNode);
    dialog.cbLosstype->setCurrentIndex(MNW2Well::Skin);
    const QStringList lines = QString::fromLatin1(dialog.composeFile()).split("\r\n");
    // The file writes the layer, row and column from 0 and has no field for the order. The long
    // Rskin and the small CWC must appear with enough digits to read back the same number.
    EXPECT_EQ(lines, (QStringList{"#MN2NODE", "1.0", "0", "2",
        "#Layer, Row, Column, Ztop, Zbottom, PP, Rw, Rskin, Kskin, B, C, P, cwc",
        "0, 0, 0, 10, 2, 0.5, 0.2, 0.123456789012345, 0, 0, 0, 0, 1.5E-07", ""}));

    // This dialog starts as a screen interval without losses, so finding by node and SKIN
    // afterwards proves that the file set both boxes.
    MNW2NodesDialog other(&host, &model.grid(), mnw2Well("Other"), QString());
    ASSERT_EQ(other.cbNodeType->currentIndex(), MNW2Well::ScreenInterval);
    ASSERT_TRUE(other.loadFile(write(lines.join("\r\n"))));
    EXPECT_EQ(other.cbNodeType->currentIndex(), MNW2Well::ByNode);
    EXPECT_EQ(other.cbLosstype->currentIndex(), MNW2Well::Skin);
    const QVariantList shownNode = rows(*other.model(), 4)[0];
    EXPECT_EQ(shownNode, (QVariantList{0, 1, 1, 1}));  // Order unset
    other.OKClicked();
    const MNW2Well back = other.getWell();
    EXPECT_EQ(back.NodeType, MNW2Well::ByNode);
    EXPECT_EQ(back.LossType, MNW2Well::Skin);
    ASSERT_EQ(back.Nodes.size(), 1);
    EXPECT_EQ(back.Nodes[0].PP, 0.5);
    EXPECT_EQ(back.Nodes[0].Rskin, node.Rskin);
    EXPECT_EQ(back.Nodes[0].CWC, 1.5e-7);
    // As the file carries no order, a loaded node keeps -1, which the table shows as 0.
    EXPECT_EQ(back.Nodes[0].Order, -1);

    // A lower-case marker; comments and lines of 7 to 12 values load nothing.
    MNW2NodesDialog short_(&host, &model.grid(), mnw2Well("S"), QString());
    // A node needs 13 values. The lines of 7 and 12 are passed over without a message, and the
    // last line has all 13; its column index 4 is shown as 5.
    ASSERT_TRUE(short_.loadFile(write("#mn2node\n1.0\n1\n0\n# 0 0 0 1 2 3 4 5 6 7 8 9 10\n0 0 1 1 0 1 1\n"
                                      "0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 0\n0 0 4 9 1 1 0.2 0 0 0 0 0 0\n")));
    const QList<QVariantList> loaded = rows(*short_.model(), 4);
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0], (QVariantList{0, 1, 1, 5}));
}

TEST_F(MNW2WellDialogs, RefusedNodeFilesLeaveTheTable)
{
    MNW2Well well = mnw2Well("N");
    well.Nodes = {screenNodeAt(0, 0, 2)};
    struct Case { QString text; QString message; };
    const QList<Case> cases = {
        {"#MN2PUMPING\r\n1.0\r\n", "The selected file does not contain valid data!"},
        {"#MN2NODE\r\n1.0\r\n0\r\n0\r\n#\r\n0, 0, 4, 1, 0, 1, 0.2, 0, 0, 0, 0, 0, 0\r\n0, 1, 0, 1, 0, 1, 0.2, 0, 0, 0, 0, 0, 0\r\n",
            "Line 7: the node lies outside the grid of 1 layers, 1 rows and 5 columns."},
        {"#MN2NODE\r\n1.0\r\n0\r\n0\r\n-1, 0, 0, 1, 0, 1, 0.2, 0, 0, 0, 0, 0, 0\r\n",
            "Line 5: the node lies outside the grid of 1 layers, 1 rows and 5 columns."},
        {"#MN2NODE 1.0 2 0\r\n", "Line 1: the node type must be 0 (By Node) or 1 (Screen Interval)."},
        {"#MN2NODE\r\n1.0\r\n1\r\n5\r\n", "Line 4: the loss type must be a number from 0 to 4."},
    };
    for (const Case& c : cases) {
        MNW2NodesDialog dialog(&host, &model.grid(), well, QString());
        ModalWatcher watcher;
        EXPECT_FALSE(dialog.loadFile(write(c.text)));
        EXPECT_EQ(watcher.texts(), QStringList{c.message});
        EXPECT_EQ(rows(*dialog.model(), 4), (QList<QVariantList>{{0, 1, 1, 3}}));
        // The refused files include some with node type 0, so an unchanged screen interval shows
        // that the header is not applied before the nodes are accepted.
        EXPECT_EQ(dialog.cbNodeType->currentIndex(), MNW2Well::ScreenInterval);
    }
}

TEST_F(MNW2WellsTable, NodesAndPumpingCellsFollowTheAcceptedDialogs)
{
    // A well can have as many pumping records as there are periods. The current period is the
    // second, and the record added below starts in the first, so its rate still applies.
    project.dis->NPER = 3;
    model.grid().currentStressPeriod = 1;
    MNW2WellsModel table(&host, &model.grid(), modelPackage, {mnw2Well("W")}, QString());
    onModal<MNW2NodesDialog>([](MNW2NodesDialog& dialog) {
        dialog.AddClicked();
        dialog.cbNodeType->setCurrentIndex(MNW2Well::ByNode);
        dialog.cbLosstype->setCurrentIndex(MNW2Well::Thiem);
        dialog.OKClicked();
    });
    table.EditWell(0, MNW2WellsModel::NodesColumn);
    EXPECT_EQ(shown(table, 0, MNW2WellsModel::NodesColumn).toString(), "1/Layer/THIEM");

    onModal<MNW2PumpingDialog>([](MNW2PumpingDialog& dialog) {
        dialog.AddClicked();
        dialog.model()->setData(dialog.model()->index(0, MNW2PumpingModel::QDesColumn), "-250", Qt::EditRole);
        dialog.CancelClicked();
    });
    table.EditWell(0, MNW2WellsModel::PumpingColumn);
    // The cancelled dialog had a rate of -250 in its own table, and none of it may reach the row.
    EXPECT_EQ(shown(table, 0, MNW2WellsModel::PumpingColumn).toDouble(), 0.0);

    onModal<MNW2PumpingDialog>([](MNW2PumpingDialog& dialog) {
        dialog.AddClicked();
        dialog.model()->setData(dialog.model()->index(0, MNW2PumpingModel::QDesColumn), "-250", Qt::EditRole);
        dialog.OKClicked();
    });
    table.EditWell(0, MNW2WellsModel::PumpingColumn);
    EXPECT_EQ(shown(table, 0, MNW2WellsModel::PumpingColumn).toDouble(), -250.0);
    table.CommitRows();
    const MNW2Well back = table.getData()[0];
    EXPECT_EQ(back.Nodes.size(), 1);
    EXPECT_EQ(back.LossType, MNW2Well::Thiem);
    ASSERT_EQ(back.Pumping.size(), 1);
    EXPECT_EQ(back.Pumping[0].QDes, -250.0);
}

namespace {

// The period counts from 0, and the concentration goes to the first entry of Conc. The other
// entries keep their defaults.
MNW2Pumping pumpingWith(int period, double rate, double firstConcentration)
{
    MNW2Pumping p = pumpingFrom(period, rate);
    p.Conc[0] = firstConcentration;
    return p;
}

}  // namespace

TEST_F(MNW2WellDialogs, AddPeriodFillsTheFirstGapAndStopsAtThePeriodCount)
{
    struct Case { QList<int> periods; int next; };
    // Periods count from 1 here and may come in any order. The gap is looked for above the lowest
    // period used: 1, 2 and 4 give 3, but 2 and 3 give 4, not 1.
    const Case cases[] = {{{}, 1}, {{1, 2, 4}, 3}, {{4, 2, 1}, 3}, {{1, 2, 3}, 4}, {{2, 3}, 4}};
    for (const Case& c : cases)
        EXPECT_EQ(MNW2PumpingModel::nextPeriod(c.periods), c.next);

    project.dis->NPER = 3;
    MNW2Well well = mnw2Well("P");
    well.Pumping = {pumpingWith(0, -5.0, 3.0), pumpingWith(1, -7.0, 4.0)};
    MNW2PumpingDialog dialog(&host, &model.grid(), modelPackage, well, QString());
    MNW2PumpingModel& table = *dialog.model();
    dialog.AddClicked();
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.rowStatus(2), int(XBaseTableModel::RowNew));
    EXPECT_EQ(table.getValue(table.index(2, 0)).toInt(), 3);
    // The rate is copied from the last row, while the concentrations are not: that row has 4 in
    // its first entry and the new one has zeros.
    EXPECT_EQ(table.getValue(table.index(2, 1)).toDouble(), -7.0);
    EXPECT_EQ(table.concentrations(2), MNW2Pumping().Conc);  // a new row starts with zeros
    EXPECT_EQ(table.data(table.index(2, 2), Qt::DisplayRole).toString(), "[...]");
    ModalWatcher watcher;
    // Three records fill the three periods, so the next click adds nothing and shows the message.
    dialog.AddClicked();
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(watcher.texts(), QStringList{"The number of rows may not exceed \nthe number of periods."});

    MNW2PumpingDialog empty(&host, &model.grid(), modelPackage, mnw2Well("E"), QString());
    empty.AddClicked();
    // Skips period, rate and concentration, and checks the defaults of the remaining five columns.
    // The last two start at 0.01 and 0.05, not at zero.
    EXPECT_EQ(rows(*empty.model(), 8)[0].mid(3), (QVariantList{0.0, 0.0, 0, 0.01, 0.05}));
}

TEST_F(MNW2WellDialogs, PumpingEditsAndQlimitColumns)
{
    project.dis->NPER = 4;
    MNW2Well well = mnw2Well("P");
    MNW2Pumping limited = pumpingFrom(2, 1.0);
    limited.QCut = 1;
    limited.Hlim = 12.5;
    // The records take the shown periods 1, 2 and 3 out of four. Row 0 therefore can't take 2 but
    // can take 4, which is stored as 3.
    well.Pumping = {pumpingFrom(0, 1.0), pumpingFrom(1, 1.0), limited};
    MNW2PumpingDialog dialog(&host, &model.grid(), modelPackage, well, QString());
    MNW2PumpingModel& table = *dialog.model();
    struct Case { int column; QString value; QString message; };
    const QList<Case> cases = {
        {MNW2PumpingModel::PeriodColumn, "2", "Period 2 is used. Unique period is required."},
        {MNW2PumpingModel::PeriodColumn, "4", ""},
        {MNW2PumpingModel::QDesColumn, "abc", "The entry must be a numeric value.\n"},
        {MNW2PumpingModel::QDesColumn, "", ""},
    };
    for (const Case& c : cases) {
        ModalWatcher watcher;
        EXPECT_EQ(table.setData(table.index(0, c.column), c.value, Qt::EditRole), c.message.isEmpty()) << c.value.toStdString();
        EXPECT_EQ(watcher.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    }

    // Pumpcap off: CapMult closed; Qlimit off: the constraints closed but kept.
    EXPECT_FALSE(dialog.cbQlimit->isChecked());
    EXPECT_EQ(openColumns(table), (QList<int>{0, 1}));
    dialog.cbQlimit->setChecked(true);
    EXPECT_EQ(openColumns(table), (QList<int>{0, 1, 4, 5, 6, 7}));
    // Qlimit opens the columns for the whole table, but the grey follows each row's QCut: row 0
    // has 0 and is grey in column 6, while row 2 has 1 and no special background.
    EXPECT_EQ(table.data(table.index(0, 6), Qt::BackgroundRole).value<QBrush>().color(), QColor(200, 200, 200));
    EXPECT_FALSE(table.data(table.index(2, 6), Qt::BackgroundRole).isValid());
    dialog.cbQlimit->setChecked(false);
    dialog.OKClicked();
    const MNW2Well back = dialog.getWell();
    EXPECT_EQ(back.Qlimit, 0);
    ASSERT_EQ(back.Pumping.size(), 3);
    EXPECT_EQ(back.Pumping[0].Period, 3);
    EXPECT_EQ(back.Pumping[0].QDes, 0.0);
    // Qlimit was switched off again before OK, and the limits of the third record must survive
    // that.
    EXPECT_EQ(back.Pumping[2].Hlim, 12.5);
    EXPECT_EQ(back.Pumping[2].QCut, 1);
}

TEST_F(MNW2WellDialogs, ConcentrationsAndUnshownFieldsStayWithTheirRow)
{
    project.dis->NPER = 6;
    MNW2Well well = mnw2Well("P");
    MNW2Pumping third = pumpingWith(2, 1.0, 7.0);
    // The table shows neither reserved field. They must come back unchanged from a row whose
    // period was edited, so a record can't be rebuilt from the visible columns alone.
    third.ReservedInt = 0;
    third.ReservedValue = 0.25;
    well.Pumping = {third, pumpingWith(4, 2.0, 9.0)};
    MNW2PumpingDialog dialog(&host, &model.grid(), modelPackage, well, QString());
    MNW2PumpingModel& table = *dialog.model();
    ASSERT_TRUE(table.setData(table.index(0, MNW2PumpingModel::PeriodColumn), 4, Qt::EditRole));  // 3 -> 4

    onModal<ConcentrationDialog>([](ConcentrationDialog& editor) {
        // The second line of the editor is the second species, so the text must end up in Conc[1],
        // with Conc[0] untouched.
        editor.table->item(1, 2)->setText("0.5");
        editor.accept();
    });
    XBaseTableProxyModel& proxy = *static_cast<XBaseTableProxyModel*>(dialog.tableView->model());
    // Descending rates put the record with 2.0 on top, so view row 0 is row 1 of the model. The
    // slot takes an index of the view and has to map it, or the 0.5 would go to the first record.
    proxy.sort(MNW2PumpingModel::QDesColumn, Qt::DescendingOrder);
    dialog.TableDoubleClickedSlot(proxy.index(0, MNW2PumpingModel::ConcColumn));  // the second record
    dialog.TableDoubleClickedSlot(proxy.index(0, MNW2PumpingModel::QDesColumn));  // opens nothing

    dialog.OKClicked();
    const QList<MNW2Pumping> back = dialog.getWell().Pumping;
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].Period, 3);
    EXPECT_EQ(back[0].Conc[0], 7.0);
    EXPECT_EQ(back[0].ReservedInt, 0);
    EXPECT_EQ(back[0].ReservedValue, 0.25);
    EXPECT_EQ(back[1].Conc[0], 9.0);
    EXPECT_EQ(back[1].Conc[1], 0.5);
    EXPECT_EQ(back[1].Conc.size(), MNW2Pumping().Conc.size());
}

TEST_F(MNW2WellDialogs, PumpingFilesCarryWhatTheBoxAndTheTableShow)
{
    project.dis->NPER = 3;
    MNW2Well well = mnw2Well("P");
    // The concentration of 5 is there to show that files don't carry it: after loading, the record
    // has the default Conc again.
    MNW2Pumping first = pumpingWith(0, -1234.56789012345, 5.0);
    first.Hlim = 1e-20;
    first.QCut = -1;
    well.Pumping = {first, pumpingFrom(1, 0.1)};
    MNW2PumpingDialog dialog(&host, &model.grid(), modelPackage, well, QString());
    dialog.cbQlimit->setChecked(true);
    const QStringList lines = QString::fromLatin1(dialog.composeFile()).split("\r\n");
    // Periods are written from 0. The very small and the long numbers must come out with the
    // digits needed to read them back exactly.
    EXPECT_EQ(lines, (QStringList{"#MN2PUMPING", "1.0", "1", "#Period, QDes, CapMult, Hlim, QCut, Qfrcmn, Qfrcmx",
        "0, -1234.56789012345, 0, 1E-20, -1, 0.01, 0.05", "1, 0.1, 0, 0, 0, 0.01, 0.05", ""}));

    MNW2PumpingDialog other(&host, &model.grid(), modelPackage, mnw2Well("Other"), QString());
    ASSERT_TRUE(other.loadFile(write(lines.join("\r\n"))));
    // The receiving well has Qlimit off by default, so the ticked box must come from the file.
    EXPECT_TRUE(other.cbQlimit->isChecked());
    other.OKClicked();
    const MNW2Well back = other.getWell();
    EXPECT_EQ(back.Qlimit, 1);
    ASSERT_EQ(back.Pumping.size(), 2);
    EXPECT_EQ(back.Pumping[0].QDes, -1234.56789012345);
    EXPECT_EQ(back.Pumping[0].Hlim, 1e-20);
    EXPECT_EQ(back.Pumping[0].QCut, -1);
    EXPECT_EQ(back.Pumping[0].Conc, MNW2Pumping().Conc);
    EXPECT_EQ(back.Pumping[1].Period, 1);

    // Lower-case marker, comments, eight pieces make one record, six are skipped.
    MNW2PumpingDialog loose(&host, &model.grid(), modelPackage, mnw2Well("L"), QString());
    // A record needs at least seven values. The line of eight loads without its last one, and
    // period index 2 is shown as 3. The line of six is passed over.
    ASSERT_TRUE(loose.loadFile(write("#mn2pumping 1.0 0\n# 0 1 2 3 4 5 6\n2 3 0 0 0 0.01 0.05 99\n1 2 3 4 5 6\n")));
    EXPECT_FALSE(loose.cbQlimit->isChecked());
    EXPECT_EQ(rows(*loose.model(), 2), (QList<QVariantList>{{3, 3.0}}));
}

TEST_F(MNW2WellDialogs, RefusedPumpingFilesLeaveTheTable)
{
    project.dis->NPER = 3;
    MNW2Well well = mnw2Well("P");
    well.Pumping = {pumpingFrom(1, 4.0)};
    struct Case { QString text; QString message; };
    const QList<Case> cases = {
        {"MN2PUMPING\r\n1.0\r\n1\r\n", "The file does not contain valid data!"},
        {"#MN2PUMPING\r\n1.0\r\n1\r\n#\r\n0, 1, 0, 0, 0, 0, 0\r\n3, 1, 0, 0, 0, 0, 0\r\n",
            "Line 6: period 4 lies outside the 3 stress periods of the model."},
        {"#MN2PUMPING\r\n1.0\r\n1\r\n1, 1, 0, 0, 0, 0, 0\r\n\r\n1, 2, 0, 0, 0, 0, 0\r\n",
            "Line 6: period 2 is used. Unique period is required."},
    };
    for (const Case& c : cases) {
        MNW2PumpingDialog dialog(&host, &model.grid(), modelPackage, well, QString());
        ModalWatcher watcher;
        EXPECT_FALSE(dialog.loadFile(write(c.text)));
        EXPECT_EQ(watcher.texts(), QStringList{c.message});
        EXPECT_EQ(rows(*dialog.model(), 2), (QList<QVariantList>{{2, 4.0}}));
        EXPECT_FALSE(dialog.cbQlimit->isChecked());
    }
}

TEST_F(MNW2WellDialogs, DeleteUnderASortRemovesTheSelectedRowsAfterYes)
{
    MNW2Well well = mnw2Well("N");
    well.Nodes = {screenNodeAt(0, 0, 0), screenNodeAt(0, 0, 1), screenNodeAt(0, 0, 2), screenNodeAt(0, 0, 3)};
    MNW2NodesDialog dialog(&host, &model.grid(), well, QString());
    // The sort puts the nodes in the order 4, 3, 2, 1 by shown column, the reverse of the model's
    // rows. A delete that took view rows for model rows would remove the wrong nodes.
    dialog.tableView->sortByColumn(MNW2NodesModel::ColumnColumn, Qt::DescendingOrder);
    // Selects rows from the top of the view through its own model. The old selection is cleared
    // first, as each select call adds to it.
    auto selectTop = [&dialog](int count) {
        dialog.tableView->clearSelection();
        for (int row = 0; row < count; ++row)
            dialog.tableView->selectionModel()->select(dialog.tableView->model()->index(row, 0),
                QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    // Registers the answer for the next message box and stores its text. The string is written
    // when the box opens, so it must still exist then.
    auto answer = [](QMessageBox::StandardButton button, QString* question) {
        onModal<QMessageBox>([button, question](QMessageBox& box) {
            *question = box.text();
            box.button(button)->click();
        });
    };
    QString question;
    selectTop(1);
    answer(QMessageBox::No, &question);
    dialog.DeleteClicked();
    EXPECT_EQ(question, "Delete the selected row?\n");
    EXPECT_EQ(dialog.model()->rowCount(), 4);

    selectTop(3);
    answer(QMessageBox::Yes, &question);
    // The delete key must ask the same question as the button, here with the number of rows.
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    dialog.keyPressed(&del);
    EXPECT_EQ(question, "Delete the selected 3 rows?\n");
    // The three rows on top were columns 4, 3 and 2, so the node of column 1 is left.
    EXPECT_EQ(rows(*dialog.model(), 4), (QList<QVariantList>{{0, 1, 1, 1}}));
}

TEST_F(MNW2WellDialogs, SavingWritesTheComposedFileAndKeepsTheCurrentFolder)
{
    project.dis->NPER = 2;
    MNW2Well well = mnw2Well("P");
    well.Pumping = {pumpingFrom(1, 3.0)};
    well.Nodes = {screenNodeAt(0, 0, 1)};
    const QString before = QDir::currentPath();
    // The target is a subfolder, so that a save which moved the current folder to the file's place
    // would be noticed below.
    QDir(project.folder.path()).mkdir("out");
    MNW2PumpingDialog pumping(&host, &model.grid(), modelPackage, well, QString());
    MNW2NodesDialog nodes(&host, &model.grid(), well, QString());
    // Both dialogs are driven through their common base and save to the same path, so the second
    // save must fully replace the first file.
    for (MNW2TableDialog* dialog : {static_cast<MNW2TableDialog*>(&pumping), static_cast<MNW2TableDialog*>(&nodes)}) {
        const QString path = project.folder.filePath("out/saved.txt");
        ModalWatcher watcher;
        dialog->saveFile(path);
        EXPECT_EQ(watcher.texts(), QStringList{"Data saved successfully."});
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The bytes on disk are compared, so the line ends must be written as composed.
        EXPECT_EQ(file.readAll(), dialog->composeFile());
        EXPECT_EQ(QDir::currentPath(), before);
    }
}
