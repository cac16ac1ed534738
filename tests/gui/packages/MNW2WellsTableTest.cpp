/*
 * Checks the table model of the MNW2 wells and the two dialogs opened from its cells, for the pump
 * location and the pump capacity. The model edits rows of its own: data() shows a change at once,
 * while getData() gives it only after CommitRows(). EditWell() opens its dialog modally, so a test
 * registers an onModal handler first, and the row changes only when the dialog is accepted.
 * Refusals appear as message boxes, recorded by a ModalWatcher that must exist before the action
 * causing them.
 */
#include "packages/MNW2PumpcapDialog.h"
#include "packages/MNW2PumpcapModel.h"
#include "packages/MNW2PumplocDialog.h"
#include "packages/MNW2WellsModel.h"

#include "common/XBaseTableProxyModel.h"
#include "gui/packages/PackageRowProject.h"
#include "support/ModalWatcher.h"
#include "support/OnModal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using testsupport::ModalWatcher;
using testsupport::onModal;

MNW2Well mnw2Well(const QString& name)
{
    MNW2Well well;
    well.WellID = name;
    return well;
}

// Periods count from zero, so 3 is the fourth stress period. The rate holds until the well's next
// entry.
MNW2Pumping pumpingFrom(int period, double rate)
{
    MNW2Pumping p;
    p.Period = period;
    p.QDes = rate;
    return p;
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
    // Reads what the user sees, not what is stored: a pump location comes back as "Default" or
    // "Elevation", not as its number.
    QVariant shown(MNW2WellsModel& table, int row, int column)
    {
        return table.data(table.index(row, column), Qt::DisplayRole);
    }
    // Goes through setData() like typing in the cell, so a refused name gives false and opens a
    // message box.
    bool rename(MNW2WellsModel& table, int row, const QString& name)
    {
        return table.setData(table.index(row, MNW2WellsModel::WellIDColumn), name, Qt::EditRole);
    }

    // Parent of the models and dialogs. As a fixture member it outlives those local to a test.
    QWidget host;
};

TEST_F(MNW2WellsTable, AppendNamesTheFirstFreeWellAndShowsDefaults)
{
    MNW2WellsModel empty(&host, &model, {});
    empty.AppendRow();
    EXPECT_EQ(shown(empty, 0, MNW2WellsModel::WellIDColumn).toString(), "Well_1");

    // The gap is filled first: with Well_1 and Well_3 taken, the new well is Well_2, though its
    // row goes to the end.
    MNW2WellsModel table(&host, &model, {mnw2Well("Well_1"), mnw2Well("Well_3")});
    table.AppendRow();
    ASSERT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.rowStatus(2), int(XBaseTableModel::RowNew));
    EXPECT_EQ(table.rowStatus(0), 0);
    const QStringList row = {shown(table, 2, 1).toString(), shown(table, 2, 3).toString(),
        shown(table, 2, 4).toString(), shown(table, 2, 5).toString(), shown(table, 2, 6).toString()};
    EXPECT_EQ(row, (QStringList{"Well_2", "0", "0/Screen Interval/NONE", "Default", "Off"}));
    table.CommitRows();
    EXPECT_EQ(wellIDs(table.getData()), (QStringList{"Well_1", "Well_3", "Well_2"}));
}

TEST_F(MNW2WellsTable, WellIDsMustBeUniqueAsTheEngineFileWritesThem)
{
    const QString longName = QString("A").repeated(20);
    // The third name has 21 characters. It differs from the one tried below only in the last, so
    // the two clash once cut to twenty.
    MNW2WellsModel table(&host, &model, {mnw2Well("Well_1"), mnw2Well("Well_2"), mnw2Well(longName + "x")});
    struct Case { int row; QString name; bool accepted; QString message; };
    // Names are compared without regard to case and by their first twenty characters. Well_1 on
    // row 0 is accepted because a row does not clash with its own name.
    const QList<Case> cases = {
        {0, "", false, "WellID may not be blank."},
        {0, "Well_2", false, "The WellID \"Well_2\" is used.\nUnique WellID is required."},
        {0, "WELL_2", false, "The WellID \"WELL_2\" is used.\nUnique WellID is required."},
        {0, longName + "y", false, "The WellID \"" + longName + "y\" is used.\nUnique WellID is required."},
        {0, "Well_1", true, ""},
        {1, "Deep", true, ""},
    };
    for (const Case& c : cases) {
        ModalWatcher watcher;
        // A refused name has to leave the cell as it was, so the old text is kept for comparison.
        const QString before = shown(table, c.row, 1).toString();
        EXPECT_EQ(rename(table, c.row, c.name), c.accepted) << c.name.toStdString();
        EXPECT_EQ(watcher.texts(), c.accepted ? QStringList() : QStringList{c.message}) << c.name.toStdString();
        EXPECT_EQ(shown(table, c.row, 1).toString(), c.accepted ? c.name : before);
    }

    // A name that writes like an existing one is not offered either.
    MNW2WellsModel upper(&host, &model, {mnw2Well("WELL_1")});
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
    // The rate is that of the last entry at or before the period, or 0 if there is none yet. In
    // period 2 the first well still pumps -5 from period 0 and the second 2 from period 1; from
    // period 3 on the first pumps -9.
    const Case cases[] = {{0, -5.0, 0.0}, {2, -5.0, 2.0}, {3, -9.0, 2.0}};
    for (const Case& c : cases) {
        model.currentStressPeriod = c.period;
        MNW2WellsModel table(&host, &model, {well, later});
        EXPECT_EQ(shown(table, 0, MNW2WellsModel::PumpingColumn).toDouble(), c.first) << c.period;
        EXPECT_EQ(shown(table, 1, MNW2WellsModel::PumpingColumn).toDouble(), c.second) << c.period;
        // The header counts periods from one, the model from zero.
        EXPECT_EQ(table.headerData(3, Qt::Horizontal, Qt::WhatsThisRole).toString(),
            QString("This is the applicable pumping rate of the current period %1").arg(c.period + 1));
    }
}

TEST_F(MNW2WellsTable, CommitKeepsTheRowsInTheirOrderWithTheirEdits)
{
    MNW2WellsModel table(&host, &model, {mnw2Well("A"), mnw2Well("B"), mnw2Well("C"), mnw2Well("D")});
    ASSERT_TRUE(table.setData(table.index(2, MNW2WellsModel::ActiveColumn), Qt::Unchecked, Qt::CheckStateRole));
    ASSERT_TRUE(table.setData(table.index(2, MNW2WellsModel::PPFLAGColumn), Qt::Checked, Qt::CheckStateRole));
    ASSERT_TRUE(rename(table, 2, "C2"));
    // Row -1 counts as success and removes nothing, whereas the empty list below gives false.
    EXPECT_TRUE(table.RemoveRow(-1));
    EXPECT_TRUE(table.RemoveRow(1));
    EXPECT_EQ(table.getData().size(), 4);  // the list follows the rows only on commit
    EXPECT_FALSE(table.RemoveRows({}));
    // B is already gone, so the rows are A, C2 and D; taking out 0 and 2 leaves C2.
    EXPECT_TRUE(table.RemoveRows({0, 2}));
    ASSERT_TRUE(table.CommitRows());
    const QList<MNW2Well> wells = table.getData();
    ASSERT_EQ(wellIDs(wells), QStringList{"C2"});
    EXPECT_EQ(wells[0].Active, 0);
    EXPECT_EQ(wells[0].PPFLAG, 1);
}

TEST_F(MNW2WellsTable, DoubleClickUnderASortEditsTheClickedWell)
{
    MNW2WellsModel table(&host, &model, {mnw2Well("Zed"), mnw2Well("Alpha")});
    XBaseTableProxyModel proxy;
    proxy.setSourceModel(&table);
    proxy.m_SortTypes = table.m_SortTypes;
    proxy.sort(MNW2WellsModel::WellIDColumn);
    // Sorted by name, Alpha is on top and Zed is proxy row 1. EditWell() takes rows of the table,
    // so the index is mapped back to row 0; passing the proxy row would edit Alpha.
    const QModelIndex clicked = proxy.mapToSource(proxy.index(1, MNW2WellsModel::PumplocColumn));
    ASSERT_EQ(clicked.row(), 0);

    QString label;
    onModal<MNW2PumplocDialog>([&label](MNW2PumplocDialog& dialog) {
        label = dialog.labelWellID->text();
        dialog.cbPumpLoc->setCurrentIndex(MNW2Well::PumpByElevation);
        dialog.OKClicked();
    });
    table.EditWell(clicked.row(), clicked.column());
    EXPECT_EQ(label, "WellID = Zed");
    // Only the clicked well changes, first in the shown rows and after the commit in the list too.
    EXPECT_EQ(shown(table, 0, MNW2WellsModel::PumplocColumn).toString(), "Elevation");
    EXPECT_EQ(shown(table, 1, MNW2WellsModel::PumplocColumn).toString(), "Default");
    table.CommitRows();
    EXPECT_EQ(table.getData()[0].Pumploc, MNW2Well::PumpByElevation);
    EXPECT_EQ(table.getData()[1].Pumploc, MNW2Well::PumpAtTopNode);
}

TEST_F(MNW2WellsTable, PumpLocationEnablesTheBoxesOfItsModeAndKeepsStoredDigits)
{
    MNW2Well well = mnw2Well("P");
    // Has to come back from OK with all its digits as long as nobody edits the box.
    well.Zpump = 12.3456;
    well.PUMPROW = 7;   // beyond the single row
    well.PUMPCOL = -1;
    MNW2PumplocDialog dialog(&host, &model, well);
    struct Case { int mode; bool cell, elevation; };
    // Mode 0 needs no input, mode 1 a cell and mode 2 an elevation; the boxes of the other modes
    // are disabled.
    const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}};
    for (const Case& c : cases) {
        dialog.PumpLocChanged(c.mode);
        EXPECT_EQ(dialog.sbPumplay->isEnabled(), c.cell) << c.mode;
        EXPECT_EQ(dialog.sbPUMPROW->isEnabled(), c.cell) << c.mode;
        EXPECT_EQ(dialog.sbPUMPCOL->isEnabled(), c.cell) << c.mode;
        EXPECT_EQ(dialog.dsbZpump->isEnabled(), c.elevation) << c.mode;
    }
    // The limit is the number of columns, five, and not the last zero-based index, 4.
    EXPECT_EQ(dialog.sbPUMPCOL->maximum(), 5);
    dialog.OKClicked();
    MNW2Well back = dialog.getWell();
    EXPECT_EQ(back.Zpump, 12.3456);
    // The stored 7 and -1 lie outside the grid of one row and five columns, and both end up at
    // index 0.
    EXPECT_EQ(back.PUMPROW, 0);
    EXPECT_EQ(back.PUMPCOL, 0);

    // A second dialog on the same well shows that an edited elevation does replace the stored one.
    MNW2PumplocDialog edited(&host, &model, well);
    edited.dsbZpump->setValue(20.5);
    edited.OKClicked();
    EXPECT_EQ(edited.getWell().Zpump, 20.5);
}

// Adds a well with a two-point pump curve. The long value 123.4567891 would reveal rounding on the
// way through the edits, the table or a file.
class MNW2PumpCapacity : public MNW2WellsTable
{
protected:
    MNW2PumpCapacity()
    {
        well.PumpCurve = {{10.0, 5.0}, {123.4567891, 0.1}};
        well.Hlift = 123.4567891;
        well.HWtol = 0.5;
    }
    // Numbers the files so that each call has its own. The QFile closes on return, which flushes
    // the text before loadFile() reads it.
    QString write(const QString& text)
    {
        const QString path = project.folder.filePath(QStringLiteral("curve%1.txt").arg(++m_files));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toLatin1());
        return path;
    }
    // Reads the pairs back from the table through getValue(), so they can be compared with a
    // stored curve.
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
    MNW2PumpcapDialog dialog(&host, &model, mnw2Well("P"));
    MNW2PumpcapModel& table = *dialog.model();
    dialog.AddClicked();
    ASSERT_EQ(table.rowCount(), 1);
    EXPECT_EQ(table.rowStatus(0), int(XBaseTableModel::RowNew));
    ASSERT_TRUE(table.setData(table.index(0, 1), "7.5", Qt::EditRole));
    dialog.AddClicked();
    // The first row started with zeros, as there was none to copy; the second repeats it with the
    // 7.5 typed since.
    EXPECT_EQ(shownPairs(dialog), (QList<MNW2Well::CurvePoint>{{0.0, 7.5}, {0.0, 7.5}}));
    {
        // The block ends this watcher before the next one is made, so each sees only its own
        // message.
        ModalWatcher watcher;
        EXPECT_FALSE(table.setData(table.index(0, 0), "high", Qt::EditRole));
        EXPECT_EQ(watcher.texts(), QStringList{"The entry must be a numeric value.\n"});
    }
    while (table.rowCount() < 25)
        dialog.AddClicked();
    ModalWatcher watcher;
    // The 26th row is refused with a message and the table stays at 25.
    dialog.AddClicked();
    EXPECT_EQ(table.rowCount(), 25);
    EXPECT_EQ(watcher.texts(), QStringList{"The number of rows may not exceed 25."});
}

TEST_F(MNW2PumpCapacity, SwitchingPumpcapOffKeepsTheCurveAndOKChecksTheEditors)
{
    well.Pumpcap = 1;
    MNW2PumpcapDialog dialog(&host, &model, well);
    EXPECT_TRUE(dialog.gbPumpCurve->isEnabled());
    EXPECT_EQ(dialog.leHlift->text(), "123.4567891");
    dialog.cbUsePumpCap->setChecked(false);
    EXPECT_FALSE(dialog.gbPumpCurve->isEnabled());

    dialog.leHWtol->setText("0");  // below its lowest value: unfinished input
    {
        ModalWatcher watcher;
        dialog.OKClicked();
        EXPECT_EQ(watcher.texts(), QStringList{"HWtol must be a number of at least 1E-10."});
        // The refused OK leaves the dialog open with its result still 0, so the entry can be
        // corrected and OK pressed again.
        EXPECT_EQ(dialog.result(), 0);
    }
    dialog.leHWtol->setText("0.02");
    dialog.OKClicked();
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
    const MNW2Well back = dialog.getWell();
    // Switching off clears only the flag: the lift and the curve come back unchanged, although
    // their group was disabled.
    EXPECT_EQ(back.Pumpcap, 0);
    EXPECT_EQ(back.HWtol, 0.02);
    EXPECT_EQ(back.Hlift, 123.4567891);
    EXPECT_EQ(back.PumpCurve, well.PumpCurve);
}

TEST_F(MNW2PumpCapacity, FilesCarryWhatTheControlsShow)
{
    MNW2PumpcapDialog dialog(&host, &model, well);
    dialog.cbUsePumpCap->setChecked(true);
    // Typed but not confirmed with OK: the file is composed from the controls, not from the well.
    dialog.leLiftq0->setText("40");
    // Every line ends in a line break, the last one too, which is why the split gives an empty
    // string at the end.
    const QStringList lines = QString::fromLatin1(dialog.composeFile()).split("\r\n");
    EXPECT_EQ(lines, (QStringList{"#MN2PUMPCAP", "1.0", "1", "123.4567891", "40", "0", "0.5", "#Lift, Discharge",
        "10, 5", "123.4567891, 0.1", ""}));

    MNW2PumpcapDialog other(&host, &model, mnw2Well("Other"));
    ASSERT_TRUE(other.loadFile(write(lines.join("\r\n"))));
    EXPECT_TRUE(other.cbUsePumpCap->isChecked());
    EXPECT_TRUE(other.gbPumpCurve->isEnabled());
    EXPECT_EQ(other.leLiftq0->text(), "40");
    EXPECT_EQ(shownPairs(other), well.PumpCurve);

    // The marker may be in lower case, and values may be spread over lines and separated by
    // spaces. 1, 2, 3 and 4 fill the four settings, so HWtol is 4. Of the curve lines, the note is
    // skipped, "1, 2, 3" gives its first two numbers, the lone 9 gives no pair, and "5 6" gives
    // the second. The pairs replace the curve loaded before.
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
        MNW2PumpcapDialog dialog(&host, &model, well);
        ModalWatcher watcher;
        EXPECT_FALSE(dialog.loadFile(write(c.text)));
        EXPECT_EQ(watcher.texts(), QStringList{c.message});
        // The second file switches the capacity on before its faulty line, yet the box stays off
        // and the curve is kept: a refused file is not applied in part.
        EXPECT_EQ(shownPairs(dialog), well.PumpCurve);
        EXPECT_FALSE(dialog.cbUsePumpCap->isChecked());
    }
}

TEST_F(MNW2WellsTable, PumpCapacityCellFollowsTheAcceptedDialogOnly)
{
    MNW2WellsModel table(&host, &model, {mnw2Well("W")});
    // Not committed, so the label checked below shows that the dialog is given the well as edited
    // in its row.
    ASSERT_TRUE(rename(table, 0, "Renamed"));
    onModal<MNW2PumpcapDialog>([](MNW2PumpcapDialog& dialog) {
        dialog.cbUsePumpCap->setChecked(true);
        dialog.CancelClicked();
    });
    // Cancelled after ticking the box, so the cell still shows the well's own state.
    table.EditWell(0, MNW2WellsModel::PumpcapColumn);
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
