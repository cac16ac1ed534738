/*
 * Opens the observation dialog on a small model, works it by slot calls, clicks and keys, and
 * reads the result from the tables, the observation set and the stored series. Edits take two
 * paths: a point's time series is stored as soon as another point is selected, while changes to
 * the points wait in the dialog and reach the set only with OK. Modal boxes block their caller, so
 * the answer to the proportion editor is armed before the action that opens it, and message texts
 * are collected by the watcher. Table header states go to a settings file in a temporary folder.
 */
#include "gui/app/GAppData.h"
#include "gui/widgets/XTableView.h"
#include "core/observations/ObservationTestModel.h"
#include "gui/gsflow/HRUDataDialog.h"
#include "gui/gsflow/HruRowsModel.h"
#include "core/model/ZMt3dData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/geometry/MapCoordinates.h"
#include "gui/observations/ObservationDialog.h"
#include "gui/observations/ObservationPointModel.h"
#include "gui/observations/ObservationValueModel.h"
#include "core/observations/ZObservation.h"
#include "support/ModalWatcher.h"
#include "support/OnModal.h"
#include "support/TransportSpecies.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// A model of 3 x 2 cells in three layers with an observation set of points A, B and C.
class ObservationDialogTest : public ObservationTestModel
{
protected:
    void SetUp() override
    {
        makeModel(3, 2, 3);
        model->sessionLink().setSession(&appData.session());  // as its model item hands it the shell's
        set = new ZObservation(model.get());
        model->setObservationSet(set);  // the model deletes it
        for (const char* name : {"A", "B", "C"}) {
            // All three points share the centre of one cell and belong wholly to the first layer,
            // with one share per layer in TierBlend. Later checks rely on that start.
            ObservationPoint p = pointInCell(1, 1, 0.5, 0.5);
            p.name = p.label = name;
            p.TierBlend = {1, 0, 0};
            // Points are kept by id, so their table order need not be A, B, C; the tests find rows
            // by name through rowOf.
            set->points.insert(p.id, p);
            ids[name] = p.id;
        }
    }

    QAbstractItemModel* pointView(ObservationDialog& d) { return d.ObservationPointTable->model(); }
    int rowOf(ObservationDialog& d, const QString& name)
    {
        for (int row = 0; row < pointView(d)->rowCount(); ++row)
            if (d.GetPointName(row) == name)
                return row;
        return -1;
    }
    void selectPoint(ObservationDialog& d, const QString& name)
    {
        const int row = rowOf(d, name);
        // The current row decides whose series is shown, the selected rows what the actions work
        // on, so both are set.
        d.ObservationPointTable->setCurrentIndex(pointView(d)->index(row, 1));
        d.ObservationPointTable->selectRow(row);
    }
    QString layerShown(ObservationDialog& d, const QString& name)
    {
        return pointView(d)->data(pointView(d)->index(rowOf(d, name), ObservationPointModel::LayerColumn)).toString();
    }
    // Answers the next layer proportion editor with the values (or cancels it without).
    void answerProportions(const QList<double>& values, QList<double>* shown = nullptr)
    {
        // The lambda runs after this function has returned, so it captures by value. Of shown only
        // the pointer is copied: the caller's list must live until the editor has closed. It is
        // filled before the new values go in and so holds what the editor opened with.
        testsupport::onModal<HRUDataDialog>([=](HRUDataDialog& editor) {
            if (shown)
                for (const HRUDataDialog::Row& row : editor.values())
                    shown->append(row.second.toDouble());
            editor.table->clearSelection();
            for (int i = 0; i < values.size(); ++i)
                editor.tableModel()->setData(editor.tableModel()->index(i, 1), values[i]);
            editor.accept();
        });
    }
    // Reads the stored series past the dialog, so it shows what was really written and not what a
    // table displays.
    QList<TimeValue> stored(const QString& id, int type = ZObservation::Head, const QString& species = QString())
    {
        QList<TimeValue> values;
        ObservationPoint::readTimeValuesFromDB(model.get(), ZObservation::typeKey(type), &values, id, species);
        return values;
    }

    // The settings file the dialog's opener hands in.
    QString settingsFile() const { return settingsFolder.filePath("handed.ini"); }

    GAppData appData;
    testsupport::ModalWatcher watcher;
    ZObservation* set = nullptr;
    QMap<QString, QString> ids;
    QTemporaryDir settingsFolder;
};

// A point added with the dialog's Add button starts inside the model, at the middle of its grid,
// in a Cartesian project as in a geographic one (longitude and latitude).
TEST_F(ObservationDialogTest, AnAddedPointStartsAtTheMiddleOfTheGrid)
{
    ZModflowDiscretization& dis = *model->grid().discretization;
    // The middle of three columns is the centre of column 1. The middle of two rows is the edge
    // between them, so row 1 is taken at local y 0.
    const ZPoint2D middle = dis.GetPointInCell(1, 1, 0.5, 0.0);  // 3 columns, 2 rows
    for (const int coordinates : {1, 0}) {
        SCOPED_TRACE(coordinates == 0 ? "geographic" : "Cartesian");
        appData.session().coordinateSystemId = coordinates;
        ObservationDialog dialog(nullptr, model.get(), QString(), settingsFile());
        const int rows = pointView(dialog)->rowCount();
        QTest::mouseClick(dialog.pbAdd, Qt::LeftButton);
        ASSERT_EQ(pointView(dialog)->rowCount(), rows + 1);
        int added = -1;
        for (int row = 0; row < pointView(dialog)->rowCount(); ++row)
            if (!QStringList({"A", "B", "C"}).contains(dialog.GetPointName(row)))
                added = row;
        ASSERT_GE(added, 0);
        const auto shown = [&](int column) {
            return pointView(dialog)->data(pointView(dialog)->index(added, column)).toDouble();
        };
        ZPoint2D at(shown(ObservationPointModel::XColumn), shown(ObservationPointModel::YColumn));
        // X shows the longitude and Y the latitude, but the conversion takes the latitude first,
        // hence at.y before at.x. Its result replaces the pair with map coordinates that can be
        // compared with the grid's middle.
        if (coordinates == 0)
            geodeticToMercator(at.y, at.x, QStringLiteral("WGE"), &at.x, &at.y, QStringLiteral("WGE"));
        // Within the longitude's and latitude's shown digits of it; the cells are 100 m wide.
        EXPECT_NEAR(at.x, middle.x, 0.5);
        EXPECT_NEAR(at.y, middle.y, 0.5);
        // Rejecting drops the added point. Kept, it would be a second row outside A, B and C in
        // the next round, and the search by name could find the wrong one.
        dialog.reject();
    }
}

TEST_F(ObservationDialogTest, OpensOnTheGivenPointElseOnTheFirstRow)
{
    {
        ObservationDialog dialog(nullptr, model.get(), ids["B"], settingsFile());
        EXPECT_EQ(dialog.GetPointName(dialog.ObservationPointTable->currentIndex().row()), "B");
        EXPECT_EQ(dialog.valueTableModel()->rowCount(), 0);
        for (int column = 7; column <= 11; ++column)
            EXPECT_TRUE(dialog.ObservationPointTable->isColumnHidden(column));
        EXPECT_FALSE(dialog.ObservationPointTable->isColumnHidden(3));
    }
    {
        // An id that matches no point is no error: the dialog falls back to row 0. With no points
        // at all, as further down, both tables stay empty.
        ObservationDialog dialog(nullptr, model.get(), "no such id", settingsFile());
        EXPECT_EQ(dialog.ObservationPointTable->currentIndex().row(), 0);
    }
    set->points.clear();
    ObservationDialog empty(nullptr, model.get(), QString(), settingsFile());
    EXPECT_EQ(pointView(empty)->rowCount(), 0);
    EXPECT_EQ(empty.ObservationValueTable->model()->rowCount(), 0);
}

TEST_F(ObservationDialogTest, ConcentrationShowsTheStoredSpeciesOrTheFirst)
{
    // The species have to be active before their ids can be read. active[1] is Tracer, which
    // differs from the fallback Salt, so the two cases cannot be confused.
    testsupport::setActiveSpecies(*model->GetMt3dData(), {"Salt", "Tracer"});
    const QList<species> active = model->GetMt3dData()->getActiveSpecies();
    set->currentType = ZObservation::Concentration;
    set->currentSpeciesID = active[1].id;
    {
        ObservationDialog dialog(nullptr, model.get(), QString(), settingsFile());
        EXPECT_TRUE(dialog.cbSpecies->isEnabled());
        EXPECT_TRUE(dialog.labelSpecies->isEnabled());
        EXPECT_EQ(dialog.cbSpecies->currentText(), "Tracer");
        EXPECT_EQ(dialog.cbType->currentData().toInt(), 2);
    }
    // A stored id that matches no active species selects the first one. Changing to another type
    // then switches the species box off.
    set->currentSpeciesID = "gone";
    ObservationDialog dialog(nullptr, model.get(), QString(), settingsFile());
    EXPECT_EQ(dialog.cbSpecies->currentText(), "Salt");
    dialog.cbType->setCurrentIndex(dialog.cbType->findData(0));
    EXPECT_FALSE(dialog.cbSpecies->isEnabled());
}

TEST_F(ObservationDialogTest, LeavingAPointStoresItsSeriesAndCancelDropsOnlyTableEdits)
{
    ObservationDialog dialog(nullptr, model.get(), ids["A"], settingsFile());
    ObservationValueModel* values = dialog.valueTableModel();
    dialog.AddValueClicked();
    ASSERT_EQ(values->rowCount(), 1);
    ASSERT_TRUE(values->setData(values->index(0, 0), "2.5"));
    ASSERT_TRUE(values->setData(values->index(0, 1), "17"));
    // A point-table edit that Cancel must drop.
    ObservationPointModel* points = dialog.pointTableModel();
    ASSERT_TRUE(points->setData(points->index(rowOf(dialog, "C"), ObservationPointModel::NameColumn), "Renamed"));
    // Selecting B is what stores A's series, before OK or Cancel has been chosen. That is why
    // Cancel below does not take it back, while the new name of C never reaches the set.
    selectPoint(dialog, "B");
    const QList<TimeValue> a = stored(ids["A"]);
    ASSERT_EQ(a.size(), 1);
    EXPECT_DOUBLE_EQ(a[0].elapsedTime, 2.5);
    EXPECT_DOUBLE_EQ(a[0].observedValue, 17);
    dialog.CancelClicked();
    EXPECT_EQ(stored(ids["A"]).size(), 1) << "Cancel keeps the series already stored";
    EXPECT_EQ(set->points[ids["C"]].name, "C");
}

TEST_F(ObservationDialogTest, OkAppliesThePointsTypeAndTheShownSeries)
{
    ObservationDialog dialog(nullptr, model.get(), ids["B"], settingsFile());
    // The type is changed before the rows are added, because a series belongs to a point and a
    // type; the result is read back under Drawdown.
    dialog.cbType->setCurrentIndex(dialog.cbType->findData(int(ZObservation::Drawdown)));
    dialog.AddValueClicked();
    ASSERT_TRUE(dialog.valueTableModel()->setData(dialog.valueTableModel()->index(0, 1), "3"));
    dialog.AddValueClicked();  // added and left blank: no observation
    ObservationPointModel* points = dialog.pointTableModel();
    ASSERT_TRUE(points->setData(points->index(rowOf(dialog, "C"), ObservationPointModel::NameColumn), "Renamed"));
    // Cleared after the edits, so that the changed flag seen below can come from OK alone.
    appData.session().setChanged(false);
    dialog.OKClicked();
    EXPECT_EQ(set->currentType, int(ZObservation::Drawdown));
    EXPECT_EQ(set->points[ids["C"]].name, "Renamed");
    EXPECT_EQ(set->Name2ID.value("Renamed"), ids["C"]);
    EXPECT_TRUE(appData.session().isChanged());
    ASSERT_EQ(stored(ids["B"], ZObservation::Drawdown).size(), 1);
    EXPECT_EQ(dialog.result(), int(QDialog::Accepted));
}

TEST_F(ObservationDialogTest, LayerProportionsSetTheLayerOrSeveralLayers)
{
    ObservationDialog dialog(nullptr, model.get(), ids["A"], settingsFile());
    struct Case
    {
        QList<double> proportions;
        QString shown;
        int layer;
    };
    // One non-zero share names its layer, shown from 1 and stored from 0: {0, 0.5, 0} gives "2"
    // and 1. Two shares, or none, give "Multiple" and -1. The shares are stored as entered, not
    // scaled to a sum of 1.
    const Case cases[] = {
        {{0, 0.5, 0}, "2", 1},
        {{0.3, 0.7, 0}, "Multiple", -1},
        {{0, 0, 0}, "Multiple", -1},
    };
    for (const Case& c : cases) {
        selectPoint(dialog, "A");
        // The answer is armed first, because the action opens a modal editor and goes on only
        // after that has closed.
        answerProportions(c.proportions);
        dialog.LayerProportionActionClicked();
        EXPECT_EQ(layerShown(dialog, "A"), c.shown);
        // Brings the table's edits into points(), so it has to come before the two checks.
        dialog.CommitPoints();
        EXPECT_EQ(dialog.points()[ids["A"]].Layer, c.layer);
        EXPECT_EQ(dialog.points()[ids["A"]].TierBlend, c.proportions);
    }

    // Two points start from zeros and get the same proportions.
    dialog.ObservationPointTable->clearSelection();
    dialog.ObservationPointTable->selectionModel()->select(
        pointView(dialog)->index(rowOf(dialog, "B"), 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    dialog.ObservationPointTable->selectionModel()->select(
        pointView(dialog)->index(rowOf(dialog, "C"), 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QList<double> shown;
    answerProportions({0, 0, 2}, &shown);
    dialog.LayerProportionActionClicked();
    // Zeros, although both points hold {1, 0, 0}: a shared edit does not take its start from one
    // of them.
    EXPECT_EQ(shown, (QList<double>{0, 0, 0}));
    dialog.CommitPoints();
    for (const char* name : {"B", "C"}) {
        EXPECT_EQ(dialog.points()[ids[name]].TierBlend, (QList<double>{0, 0, 2})) << name;
        EXPECT_EQ(dialog.points()[ids[name]].Layer, 2) << name;
    }

    // A double click on a Layer cell edits that point alone, whatever was selected.
    QList<double> ofA;
    answerProportions({1, 0, 0}, &ofA);
    // B and C are still selected and hold {0, 0, 2}. The editor opens on A's own zeros, left by
    // the last case above, and B keeps layer 3.
    dialog.ObservationPointTableDoubleClickedSlot(pointView(dialog)->index(rowOf(dialog, "A"), ObservationPointModel::LayerColumn));
    EXPECT_EQ(ofA, (QList<double>{0, 0, 0}));
    EXPECT_EQ(layerShown(dialog, "A"), "1");
    EXPECT_EQ(layerShown(dialog, "B"), "3");
}

TEST_F(ObservationDialogTest, ActionsWithoutSelectedRowsSaySo)
{
    ObservationDialog dialog(nullptr, model.get(), QString(), settingsFile());
    dialog.ObservationPointTable->clearSelection();
    watcher.clear();
    dialog.DeletePointClicked();
    dialog.ActivatePointClicked();
    dialog.LayerProportionActionClicked();
    dialog.DeactivatePointClicked();
    // The boxes are recorded while events are processed, so the macro waits for the count instead
    // of reading it at once.
    QTRY_COMPARE(watcher.texts().size(), 3);
    for (const QString& text : watcher.texts())
        EXPECT_EQ(text, "No rows selected. Select rows first.");
    EXPECT_EQ(pointView(dialog)->rowCount(), 3);
}

TEST_F(ObservationDialogTest, DownOnTheLastValueRowAddsARow)
{
    ObservationDialog dialog(nullptr, model.get(), ids["A"], settingsFile());
    dialog.show();
    QApplication::processEvents();  // laid out; key and size checks need no exposed window
    dialog.AddValueClicked();
    dialog.AddValueClicked();
    QAbstractItemModel* values = dialog.ObservationValueTable->model();
    // From row 0 the first Down only reaches row 1, the last one. The second Down has nowhere to
    // go and adds row 2, with a weight of 1.
    dialog.ObservationValueTable->setCurrentIndex(values->index(0, 0));
    QTest::keyClick(dialog.ObservationValueTable, Qt::Key_Down);
    EXPECT_EQ(values->rowCount(), 2) << "Down on another row only moves";
    EXPECT_EQ(dialog.ObservationValueTable->currentIndex().row(), 1);
    QTest::keyClick(dialog.ObservationValueTable, Qt::Key_Down);
    ASSERT_EQ(values->rowCount(), 3);
    EXPECT_EQ(values->data(values->index(2, ObservationValueModel::WeightColumn)).toString(), "1");
    dialog.CancelClicked();
}

TEST_F(ObservationDialogTest, ConcentrationWithoutSpeciesIsEmptyReadOnlyAndStoresNothing)
{
    testsupport::setActiveSpecies(*model->GetMt3dData(), {});
    set->currentType = ZObservation::Concentration;
    // Written past the dialog under a species that is not active, so there is a series that a
    // wrong write could replace.
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "ConcentrationObservation", series({{1, 5}}),
                                                      ids["A"], "some-species"));
    ObservationDialog dialog(nullptr, model.get(), ids["A"], settingsFile());
    EXPECT_EQ(dialog.cbSpecies->count(), 0);
    EXPECT_EQ(dialog.ObservationValueTable->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(dialog.pbAddValue->isEnabled());
    // The slot is called directly, past the disabled button, and has to refuse by itself.
    dialog.AddValueClicked();
    EXPECT_EQ(dialog.valueTableModel()->rowCount(), 0);
    // Leaving a point is one moment at which its series is stored, and OK is the other; neither
    // may write the empty table over A's series.
    selectPoint(dialog, "B");
    selectPoint(dialog, "A");
    dialog.OKClicked();
    EXPECT_EQ(storedRowNames("ConcentrationObservation_Bin_" + ids["A"]).size(), 1)
        << "the species' series is left alone";
}

TEST_F(ObservationDialogTest, HeaderStatesComeBackOnlyUnderTheirVersion)
{
    // The dialog's group is removed from the program's own settings file and the removal written
    // out first, so an entry found there later can only be new.
    QSettings program(GAppData::settingsFile(), QSettings::IniFormat);
    program.remove("Dialogs/ObservationDialog");
    program.sync();
    QSettings settings(settingsFile(), QSettings::IniFormat);
    QByteArray narrowed;
    {
        ObservationDialog dialog(nullptr, model.get(), QString(), settingsFile());
        dialog.show();
        QApplication::processEvents();  // laid out; key and size checks need no exposed window
        const QList<int> sizes = dialog.splitter->sizes();
        ASSERT_EQ(sizes.size(), 2);
        // 150 to 250 is 0.6, and the tolerance accepts 0.54 to 0.66.
        EXPECT_NEAR(double(sizes[0]) / sizes[1], 150.0 / 250.0, 0.06) << sizes[0] << " " << sizes[1];
        // 33 differs from the default of 80, so a restored width cannot be mistaken for a fresh
        // one. Closing with Cancel saves it too.
        dialog.ObservationPointTable->horizontalHeader()->resizeSection(1, 33);
        dialog.CancelClicked();
    }
    // This QSettings object was made before the dialog wrote to the file; sync makes it take in
    // those changes.
    settings.sync();
    EXPECT_EQ(settings.value("Dialogs/ObservationDialog/TableStateVersion").toInt(), 4);
    program.sync();
    EXPECT_FALSE(program.contains("Dialogs/ObservationDialog/TableStateVersion"))
        << "the states go to the settings file handed in, not the program's";
    {
        ObservationDialog dialog(nullptr, model.get(), QString(), settingsFile());
        EXPECT_EQ(dialog.ObservationPointTable->horizontalHeader()->sectionSize(1), 33);
    }
    // Under version 3 the stored widths are ignored and the default of 80 returns, even though the
    // file still holds them.
    settings.setValue("Dialogs/ObservationDialog/TableStateVersion", 3);
    settings.sync();
    ObservationDialog dialog(nullptr, model.get(), QString(), settingsFile());
    EXPECT_EQ(dialog.ObservationPointTable->horizontalHeader()->sectionSize(1), 80);
}

}  // namespace

namespace {

// In a Cartesian project the point table takes the map's X and Y: a point added and typed there
// lands where typed, in the cell under it.
TEST_F(ObservationDialogTest, ACartesianPointTypedByXAndYLandsInTheCellUnderIt)
{
    appData.session().coordinateSystemId = 1;
    struct Case {
        int column, row;
    };
    // The first cell, the last cell and one in between. Each round adds its point with OK, so the
    // set grows and the new point is looked up by its id.
    for (const Case& c : {Case{0, 0}, Case{2, 1}, Case{1, 0}}) {
        SCOPED_TRACE(QString("column %1 row %2").arg(c.column).arg(c.row).toStdString());
        ObservationDialog dialog(nullptr, model.get(), QString(), settingsFile());
        EXPECT_EQ(pointView(dialog)->headerData(ObservationPointModel::XColumn, Qt::Horizontal).toString(), "X");
        dialog.AddPointClicked();
        ObservationPointModel* points = dialog.pointTableModel();
        const int row = points->rowCount() - 1;
        const QString id = points->data(points->index(row, ObservationPointModel::IdColumn), Qt::DisplayRole).toString();
        // Unequal offsets, a quarter and three quarters, reveal swapped axes or a flipped y, which
        // 0.5 would hide.
        const ZPoint2D at = model->grid().discretization->GetPointInCell(c.column, c.row, 0.25, 0.75);
        // The position passes through text with six decimals and must still compare equal to the
        // original below.
        ASSERT_TRUE(points->setData(points->index(row, ObservationPointModel::XColumn), QString::number(at.x, 'f', 6),
                                    Qt::EditRole));
        ASSERT_TRUE(points->setData(points->index(row, ObservationPointModel::YColumn), QString::number(at.y, 'f', 6),
                                    Qt::EditRole));
        dialog.OKClicked();
        // Asserted first because QMap's operator[] would insert a default point for a missing id.
        ASSERT_TRUE(set->points.contains(id));
        const ObservationPoint& placed = set->points[id];
        EXPECT_EQ(placed.mercator, at);
        EXPECT_TRUE(placed.inGrid);
        EXPECT_NEAR(placed.local.x, 0.25, 1e-9);
        EXPECT_NEAR(placed.local.y, 0.75, 1e-9);
    }
}

}  // namespace

namespace {

// The type list opens below its box, whatever the current type, so no click lands on a neighbour.
TEST_F(ObservationDialogTest, TheTypeListOpensBelowItsBox)
{
    ObservationDialog dialog(nullptr, model.get(), ids["A"], settingsFile());
    watcher.ignore(&dialog);  // the dialog is modal: the watcher closes only the boxes over it
    dialog.show();
    QApplication::processEvents();
    // In some styles the list opens over the box, shifted up by the current entry, so the first, a
    // middle and the last entry are tried; the last would shift it most.
    for (const int index : {0, dialog.cbType->count() / 2, dialog.cbType->count() - 1}) {
        dialog.cbType->setCurrentIndex(index);
        dialog.cbType->showPopup();
        QWidget* popup = dialog.cbType->view()->window();
        ASSERT_TRUE(QTest::qWaitFor([&] { return popup->isVisible(); }));
        const QPoint boxBottom = dialog.cbType->mapToGlobal(QPoint(0, dialog.cbType->height()));
        EXPECT_GE(popup->geometry().top(), boxBottom.y() - 1) << "current type " << index;
        dialog.cbType->hidePopup();
    }
    dialog.CancelClicked();
}

// A person types into the Time column and presses Return, or clicks another cell.
TEST_F(ObservationDialogTest, ATypedTimeItCannotTakeIsRefusedWithTheReasonAndTheRowKept)
{
    // Set before the dialog is built, so that the header and the refusal name the unit, yr.
    model->timeUnit = 4;  // years
    ObservationDialog dialog(nullptr, model.get(), ids["A"], settingsFile());
    watcher.ignore(&dialog);  // the dialog is modal: the watcher closes only the boxes over it
    dialog.show();
    QApplication::processEvents();
    dialog.AddValueClicked();
    QAbstractItemModel* values = dialog.ObservationValueTable->model();
    EXPECT_EQ(values->headerData(0, Qt::Horizontal).toString(), "Time [yr]");
    ASSERT_TRUE(values->setData(values->index(0, 0), "12.5"));
    for (const bool byClick : {false, true})
        for (const QString typed : {"04/12/2027 00:00:00", "twelve"}) {
            SCOPED_TRACE(typed.toStdString() + (byClick ? " then a click" : " then Return"));
            watcher.clear();
            // The view takes a new edit once the last one's refusal has wound down.
            QLineEdit* editor = nullptr;
            ASSERT_TRUE(QTest::qWaitFor([&] {
                dialog.ObservationValueTable->setCurrentIndex(values->index(0, 0));
                dialog.ObservationValueTable->edit(values->index(0, 0));
                editor = qobject_cast<QLineEdit*>(dialog.ObservationValueTable->indexWidget(values->index(0, 0)));
                return editor != nullptr;
            }));
            // The editor opens with 12.5 in it, which would otherwise mix with the typed text.
            editor->clear();
            QTest::keyClicks(editor, typed);
            // Both ways of ending an edit are tried. The click goes to the viewport because
            // visualRect is in viewport coordinates; it hits the next cell of the same row and
            // takes the focus from the editor.
            if (byClick)
                QTest::mouseClick(dialog.ObservationValueTable->viewport(), Qt::LeftButton, {},
                                  dialog.ObservationValueTable->visualRect(values->index(0, 1)).center());
            else
                QTest::keyClick(editor, Qt::Key_Return);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !watcher.texts().isEmpty(); }));
            // Exactly one box: ending the edit must not report the same text twice, once for the
            // key and once for the lost focus.
            EXPECT_EQ(watcher.texts().size(), 1);
            EXPECT_EQ(watcher.texts()[0], "\"" + typed + "\" is not a time.\nA Time is the simulation time in yr since the "
                                          "start of the simulation, a number from 0 up; a date or a word is not taken.\n");
            EXPECT_EQ(values->data(values->index(0, 0)).toString(), "12.5") << "the row is unchanged";
        }
    dialog.CancelClicked();
}

}  // namespace
