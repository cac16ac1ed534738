/*
 * Drives the shape table dialogs and the dialog for data along polylines without a person at the
 * screen, and checks what reaches the package or the input fields. Table edits go through the
 * model or its sorting proxy, and clicks on buttons and headers are fired from code. The table
 * tests then read the package, which the dialog changes while it is open, and signal spies count
 * what was announced. Rows have two numberings, source rows that match the package's list and
 * proxy rows as sorted, and two helpers translate between them. Small subclasses override the
 * hooks for questions and warnings, so no box waits for an answer.
 */
#include "gui/app/GAppData.h"
#include "gui/widgets/XTableView.h"
#include "gui/shapes/GetDataAlongPolylinesDialog.h"
#include "gui/shapes/PolygonDialog.h"
#include "gui/shapes/PolylineDialog.h"
#include "gui/shapes/ShapeTableModel.h"
#include "core/shapes/ZShapeCollection.h"

#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTemporaryDir>

namespace {

// Answers the header question as told instead of asking.
template <typename Dialog>
class Answering : public Dialog
{
public:
    using Dialog::Dialog;
    // The return value of askOnOff: false plays a person who dismisses the question, and then the
    // value in on must have no effect.
    bool confirm = true;
    bool on = false;
    // Filled before the answer is given, so a declined question is recorded too.
    QStringList asked;

protected:
    bool askOnOff(const QString& question, bool& answer) override
    {
        asked << question;
        answer = on;
        return confirm;
    }
};

// Every polygon gets the same square, so tests tell them apart by name, priority and hole flag
// alone.
ZPolygon2D polygon(const QString& name, int priority, bool hole = false)
{
    ZPolygon2D p(QRectF(0, 10, 10, 10), 0, 1);
    p.Name = name;
    p.priority = priority;
    p.isHole = hole;
    return p;
}

ZBaseline2D polyline(const QString& name, int priority)
{
    ZBaseline2D p(1);
    p.Name = name;
    p.priority = priority;
    return p;
}

// The source rows in the order the table shows them.
QList<int> shownOrder(ShapeTableDialog& dialog)
{
    // With priorities 10, 2 and 5 sorted upwards, the proxy shows source rows 1, 2 and 0, and the
    // result is {1, 2, 0}.
    QList<int> rows;
    for (int r = 0; r < dialog.proxy()->rowCount(); ++r)
        rows << dialog.proxy()->mapToSource(dialog.proxy()->index(r, 0)).row();
    return rows;
}

// Takes a source row, so a test can name a shape by its place in the package whatever the sort
// order is. The write still goes through the proxy, the model whose indexes the table works with.
void setCheck(ShapeTableDialog& dialog, int sourceRow, int column, bool checked)
{
    const QModelIndex index = dialog.proxy()->mapFromSource(dialog.model()->index(sourceRow, column));
    dialog.proxy()->setData(index, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

}  // namespace

TEST(PolygonDialog, EmptyListLeavesNoCurrentPolygon)
{
    // The package starts with index 3 although its list is empty, so the dialog has to cope with a
    // current index that names nothing and replace it by -1 on OK.
    ZShapeCollection package;
    package.currentPolygon = 3;
    PolygonDialog dialog(nullptr, &package, QString());
    QSignalSpy zoom(&dialog, &PolygonDialog::zoomToPolygonSignal);
    EXPECT_EQ(dialog.model()->rowCount(), 0);
    dialog.pbZoomTo->click();
    // With no row to zoom to, the button must stay silent, or a receiver would be handed an index
    // without a polygon.
    EXPECT_EQ(zoom.count(), 0);
    dialog.pbOK->click();
    EXPECT_TRUE(package.polygons.isEmpty());
    EXPECT_EQ(package.currentPolygon, -1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(PolygonDialog, ChecksApplyAtOnceNamesOnlyOnOkAndCancelRestores)
{
    ZShapeCollection package;
    package.polygons = {polygon("a", 1, true), polygon("b", 2, true)};
    package.currentPolygon = 1;
    {
        // The inner scope destroys the first dialog before the package is checked, so the restored
        // values are those left after the whole life of a cancelled dialog.
        PolygonDialog dialog(nullptr, &package, QString());
        QSignalSpy current(&dialog, &ShapeTableDialog::currentChangedSignal);
        // Column 2 is the hole mark. It is written to the package straight away, unlike the name
        // in column 4, which waits for OK.
        setCheck(dialog, 0, 2, false);
        EXPECT_FALSE(package.polygons[0].isHole);
        EXPECT_TRUE(package.polygons[1].isHole);
        ASSERT_FALSE(current.isEmpty());
        // The last signal must carry row 0, the row just edited, although polygon 1 was current
        // when the dialog opened.
        EXPECT_EQ(current.last().at(0).toInt(), 0);
        dialog.model()->setData(dialog.model()->index(1, 4), "  renamed ", Qt::EditRole);
        EXPECT_EQ(package.polygons[1].Name, "b");
        dialog.pbCancel->click();
    }
    EXPECT_TRUE(package.polygons[0].isHole);
    EXPECT_EQ(package.polygons[1].Name, "b");

    PolygonDialog dialog(nullptr, &package, QString());
    // On OK the outer blanks are dropped and the inner run of three shrinks to one, giving "new
    // name".
    dialog.model()->setData(dialog.model()->index(1, 4), "  new   name ", Qt::EditRole);
    dialog.model()->setData(dialog.model()->index(0, 3), 7, Qt::EditRole);
    EXPECT_EQ(package.polygons[0].priority, 7);
    // A priority of 0 is refused: setData returns false and the 7 set before it stays.
    EXPECT_FALSE(dialog.model()->setData(dialog.model()->index(0, 3), 0, Qt::EditRole));
    dialog.pbOK->click();
    EXPECT_EQ(package.polygons[1].Name, "new name");
    EXPECT_EQ(package.polygons[0].priority, 7);
    // Edits made through the model do not select a row, so polygon 1 is still the current one
    // although row 0 was changed.
    EXPECT_EQ(package.currentPolygon, 1);
}

TEST(PolygonDialog, HeaderQuestionsChangeEveryRowOrNothing)
{
    ZShapeCollection package;
    package.polygons = {polygon("a", 1, true), polygon("b", 2, false)};
    Answering<PolygonDialog> dialog(nullptr, &package, QString());
    QSignalSpy current(&dialog, &ShapeTableDialog::currentChangedSignal);

    // First a declined question: it is put, but the hole in row 0 survives.
    dialog.confirm = false;
    dialog.table->horizontalHeader()->sectionClicked(2);
    EXPECT_EQ(dialog.asked, QStringList{"Set all polygons as hole:"});
    EXPECT_TRUE(package.polygons[0].isHole);

    dialog.confirm = true;
    dialog.on = false;
    // Drops earlier signals so that the count below covers the header action alone.
    current.clear();
    dialog.table->horizontalHeader()->sectionClicked(2);
    EXPECT_FALSE(package.polygons[0].isHole || package.polygons[1].isHole);
    // Row 1 was no hole to begin with, yet it is marked as modified too: the polygon table applies
    // the answer to both rows without comparing first.
    EXPECT_TRUE(dialog.model()->rowStatus(1) & XBaseTableModel::RowModified);
    // Two rows give two cell signals and two row signals, which makes 4.
    EXPECT_EQ(current.count(), 4);  // one per changed cell, then one per row

    // The name column has no on or off state, so clicking its header adds no question to the two
    // already asked.
    dialog.table->horizontalHeader()->sectionClicked(4);
    EXPECT_EQ(dialog.asked.size(), 2);
}

TEST(PolygonDialog, SortsByPriorityAsNumbersAndEditsTheShownPolygon)
{
    ZShapeCollection package;
    package.polygons = {polygon("x", 10), polygon("y", 2), polygon("z", 5)};
    PolygonDialog dialog(nullptr, &package, QString());
    // Sorting by column 1 leaves the package order, while column 3 compares priorities as numbers.
    // As text, "10" would come before "2" and "5" and the order would wrongly stay {0, 1, 2}.
    dialog.proxy()->sort(1);
    EXPECT_EQ(shownOrder(dialog), QList<int>({0, 1, 2}));
    dialog.proxy()->sort(3);
    EXPECT_EQ(shownOrder(dialog), QList<int>({1, 2, 0}));

    // Row 0 of the sorted table is polygon "y".
    dialog.proxy()->setData(dialog.proxy()->index(0, 3), 40, Qt::EditRole);
    // The edit in shown row 0 must land in source row 1. Writing to package index 0 instead would
    // have changed "x", whose 10 is checked next.
    EXPECT_EQ(package.polygons[1].priority, 40);
    EXPECT_EQ(package.polygons[0].priority, 10);

    QSignalSpy zoom(&dialog, &PolygonDialog::zoomToPolygonSignal);
    // The priority of 40 may have moved "y" to another shown row, so the expected index is read
    // from the order after the edit and not assumed to be 1.
    dialog.table->setCurrentIndex(dialog.proxy()->index(0, 4));
    dialog.pbZoomTo->click();
    ASSERT_EQ(zoom.count(), 1);
    EXPECT_EQ(zoom.first().at(0).toInt(), shownOrder(dialog).first());
}

TEST(PolylineDialog, HeaderChangesOnlyDifferingRowsAndSortsAnyColumn)
{
    ZShapeCollection package;
    package.polylines = {polyline("river", 3), polyline("canal", 1), polyline("drain", 2)};
    Answering<PolylineDialog> dialog(nullptr, &package, QString());
    QSignalSpy current(&dialog, &ShapeTableDialog::currentChangedSignal);

    dialog.on = true;
    // The polylines are on already, so answering "on" differs from no row: none is marked as
    // modified and no signal is sent. The polygon table, in contrast, marks rows that already
    // match.
    dialog.table->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(dialog.asked, QStringList{"Turn all polylines:"});
    for (int row = 0; row < 3; ++row)
        EXPECT_FALSE(dialog.model()->rowStatus(row) & XBaseTableModel::RowModified);
    EXPECT_EQ(current.count(), 0);

    // Now one row differs, and the header answer, still "on", brings its vertices back.
    setCheck(dialog, 2, 1, false);
    EXPECT_FALSE(package.polylines[2].showVertices);
    dialog.table->horizontalHeader()->sectionClicked(1);
    EXPECT_TRUE(package.polylines[2].showVertices);

    dialog.proxy()->sort(3);
    EXPECT_EQ(shownOrder(dialog), QList<int>({1, 2, 0}));
    // Source row 0 is "river", which the sort above put last. Switched off, it is the one row
    // without a check mark, so sorting by column 0 moves it to the front.
    setCheck(dialog, 0, 0, false);
    dialog.proxy()->sort(0);
    EXPECT_EQ(shownOrder(dialog).first(), 0);

    // Cancel has to undo a check mark that reached the package at once, and it must do so by
    // source row although the table is sorted.
    dialog.pbCancel->click();
    EXPECT_TRUE(package.polylines[0].isOn);
    EXPECT_EQ(package.currentPolyline, -1);
}

namespace {

// Collects warnings in place of showing them, since a modal box would hold up the test run.
class WarnedDataDialog : public GetDataAlongPolylinesDialog
{
public:
    using GetDataAlongPolylinesDialog::GetDataAlongPolylinesDialog;
    QStringList warnings;

protected:
    void warn(const QString& text, QWidget*) override { warnings << text; }
};

}  // namespace

TEST(GetDataAlongPolylinesDialog, FileRulesAndRequiredFields)
{
    WarnedDataDialog dialog(nullptr, GAppData::settingsFile());
    EXPECT_EQ(dialog.dsbResolution->minimum(), 1.0);
    EXPECT_EQ(dialog.dsbResolution->maximum(), 100000000.0);
    EXPECT_EQ(dialog.sbNumberofPoints->minimum(), 5);
    EXPECT_EQ(dialog.sbNumberofPoints->maximum(), 500);

    // Both file fields are empty here, and the raster file is the first to be reported. The output
    // file is named once the raster is filled in.
    dialog.pbOK->click();
    EXPECT_EQ(dialog.warnings, QStringList{"ASCII Raster File is not specified."});

    QTemporaryDir dir;
    const QString raster = dir.filePath("dem.asc");
    // The temporary QFile closes at the end of the statement and leaves an empty file, which is
    // enough for the dialog to accept it.
    QFile(raster).open(QIODevice::WriteOnly);
    dialog.takeRasterFile(raster);
    EXPECT_EQ(dialog.leASCIIRasterFile->text(), raster);
    dialog.pbOK->click();
    EXPECT_EQ(dialog.warnings.last(), "Output File is not specified.");

    const QString locked = dir.filePath("locked.txt");
    QFile(locked).open(QIODevice::WriteOnly);
    QFile::setPermissions(locked, QFileDevice::ReadOwner);
    const bool lockHolds = !QFileInfo(locked).isWritable();  // not when the tests run as root
    // An output file need not exist yet. It also gives the field a value that a refused choice
    // must leave in place.
    dialog.takeOutputFile(dir.filePath("new.txt"));
    dialog.takeOutputFile(locked);
    // Where the permission bits bind, the locked file is refused and "new.txt" stays. For a user
    // who may write anyway, the locked file is accepted.
    EXPECT_EQ(dialog.leOutputFile->text(), lockHolds ? dir.filePath("new.txt") : locked);
    if (lockHolds) {
        EXPECT_EQ(dialog.warnings.last(), "This selected file is not writable.");
    }

    dialog.pbOK->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // An empty name, which Qt's file dialogs return when cancelled, clears the raster field.
    dialog.takeRasterFile(QString());
    EXPECT_TRUE(dialog.leASCIIRasterFile->text().isEmpty());
}
