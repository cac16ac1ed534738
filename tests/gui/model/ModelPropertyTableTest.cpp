/*
 * Drives the property table of a model's tree item inside a project window: a model is added, its
 * data are changed directly or by a menu action, and the rows are read back as texts, tool tips,
 * colours and hidden states. After a direct write to the model the tests call UpdateCellValues
 * before they read. Rows are mostly found by caption, because the captions carry the units. Modal
 * dialogs are answered by timers that must be started before the call that opens the dialog, as
 * that call returns when the dialog closes. The column width test builds tables of its own on the
 * settings file.
 */
#include "gui/app/InterfaceGlobals.h"
#include "core/model/ModelParts.h"
#include "core/app/ApplicationInfo.h"
#include "support/RecordingInteraction.h"
#include "MainWindowProject.h"
#include "core/model/ModelTestProject.h"
#include "gui/app/GAppData.h"
#include "gui/shell/Mainform.h"
#include "core/app/XEnum.h"
#include "gui/widgets/XLabelPushButton.h"
#include "gui/widgets/XNoteDialog.h"
#include "gui/widgets/ValueInputDialog.h"
#include "gui/app/XUpdateTimer.h"
#include "gui/menus/DiscretizationMenu.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowItem.h"
#include "gui/model/XModflowPropertyTable.h"
#include "core/model/ZModflowData.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <utility>

namespace {

// model and table are null until addModel has run, and rowOf and valueOf use table without a
// check, so a test adds its model first and asserts the result.
class ModelPropertyTableTest : public MainWindowProject
{
protected:
    // Columns, rows, layers is the order of the arguments; the table shows them the other way
    // round. A second call would point model and table at the newer model. Without an item both
    // become null, so the caller has to assert before it goes on.
    XModflowItem* addModel(int ncol, int nrow, int nlay)
    {
        XModflowItem* item = models()->AddNewModel(uniformGrid(ncol, nrow, nlay, 2));
        model = item ? item->model() : nullptr;
        table = item ? dynamic_cast<XModflowPropertyTable*>(item->propertyTable()) : nullptr;
        return item;
    }

    // The row whose caption is text; -1 when the table has none.
    int rowOf(const QString& text) const
    {
        // QTableWidget returns null for a cell that was never given an item, hence the check
        // before text(). The first matching row wins.
        for (int row = 0; row < table->rowCount(); ++row)
            if (table->item(row, 0) && table->item(row, 0)->text() == text)
                return row;
        return -1;
    }

    // A row that is absent gives "<missing>", one without a value an empty string, so a failed
    // comparison tells the two apart.
    QString valueOf(const QString& caption) const
    {
        const int row = rowOf(caption);
        if (row < 0)
            return QStringLiteral("<missing>");
        // Rows with a [...] button show their value in the line edit of the cell widget, so the
        // widget is asked before the table item.
        if (auto* editor = qobject_cast<XLabelPushButton*>(table->cellWidget(row, 1)))
            return editor->m_pLineEdit->text();
        return table->item(row, 1) ? table->item(row, 1)->text() : QString();
    }

    // Call this before the dialog is opened: the shot fires in the event loop the modal dialog
    // runs. It looks once, after 50 ms, and does nothing if no note dialog is the active modal
    // window by then.
    static void answerNextDialog(bool accept, const QString& text = QString())
    {
        QTimer::singleShot(50, [accept, text] {
            auto* dialog = qobject_cast<XNoteDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            // A null string, the default, leaves the text of the dialog as it is; an empty but
            // non-null one would clear it.
            if (!text.isNull())
                dialog->text->setPlainText(text);
            accept ? dialog->accept() : dialog->reject();
        });
    }

    // A new model leaves work behind: its item shows the current cell a moment later, and a dock
    // that changed size refreshes the view a second later, a redraw that marks the project
    // modified. A test of that flag starts once both have run (timers due and posted events are
    // handled before each look).
    bool settled(const XModflowItem* item) const
    {
        // Gives false when the work has not ended within 30 seconds, so callers assert the result.
        return QTest::qWaitFor(
            [item] {
                QCoreApplication::processEvents();
                return !item->isShowDataPending() && !gAppData->updateTimer->isActive();
            },
            30000);
    }

    // Both belong to the project window's model item; the fixture does not delete them.
    ZModflowData* model = nullptr;
    XModflowPropertyTable* table = nullptr;
    testsupport::RecordingInteraction messages;
};

TEST_F(ModelPropertyTableTest, ModelInformationAndStatistics)
{
    ASSERT_NE(addModel(20, 10, 3), nullptr);
    ASSERT_NE(table, nullptr);
    // The cell index counts from 0, the caption from 1: index 0 is shown as [1, 1, 1].
    table->UpdateCellValues(0, 0);
    EXPECT_EQ(table->item(0, 0)->text(), "Model Information");
    EXPECT_EQ(valueOf("Timestamp"), "N/A") << "before any run";
    EXPECT_TRUE(table->item(1, 1)->toolTip().endsWith("Start = N/A\nComplete = N/A"));
    EXPECT_EQ(valueOf("NLAY, NROW, NCOL"), "[3, 10, 20]");
    // Row 9 is the header of the second group: row 0 heads the first, rows 1 to 8 belong to it,
    // and the aquifer rows start at 10. The other tests rely on this when they ask for a row of at
    // least 10.
    EXPECT_EQ(table->item(9, 0)->text(), "Aquifer Parameters at [1, 1, 1] - [1]");

    // A completed run shows its completion time; a started one alone still shows nothing.
    model->ModflowTimeStampStart = QDateTime(QDate(2021, 5, 4), QTime(10, 0));
    table->UpdateCellValues(0, 0);
    EXPECT_EQ(valueOf("Timestamp"), "N/A");
    model->ModflowTimeStamp = QDateTime(QDate(2021, 5, 4), QTime(10, 5));
    table->UpdateCellValues(0, 0);
    // The expected text goes through the same conversion to local time, so the test does not
    // depend on the time zone of the machine.
    EXPECT_EQ(valueOf("Timestamp"), model->ModflowTimeStamp.toLocalTime().toString(Qt::ISODate));

    const QString statistics = table->modelStatistics();
    // 20 columns x 10 rows x 3 layers = 600 cells.
    EXPECT_TRUE(statistics.contains("Numbers of all cells = 600\r\n")) << statistics.toStdString();
    EXPECT_TRUE(statistics.contains("Numbers of layers = 3\r\nNumbers of rows = 10\r\nNumbers of columns = 20\r\n"));
}

TEST_F(ModelPropertyTableTest, CellValueTexts)
{
    ASSERT_NE(addModel(6, 5, 1), nullptr);
    // 6 x 5 cells in the one layer; this guards the direct write to index 7 below.
    ASSERT_EQ(model->grid().currentLayerIBOUND.size(), 30);
    // The words follow the sign: -1 is constant-head, 0 no-flow and 3 variable-head, with the
    // number kept in front. The last value is shown as two dashes instead of a number.
    const struct {
        double ibound;
        const char* text;
    } cases[] = {{-1, "-1 (constant-head)"}, {0, "0 (no-flow)"}, {3, "3 (variable-head)"}, {2147483646.0, "--"}};
    for (const auto& c : cases) {
        // With a single layer, index 7 means the same cell in the layer's array and in the whole
        // grid, so it also serves as the cell index of the update.
        model->grid().currentLayerIBOUND[7] = c.ibound;
        table->UpdateCellValues(0, 7);
        EXPECT_EQ(valueOf("IBOUND (flow) [-]"), c.text) << c.ibound;
    }
    EXPECT_EQ(valueOf("ICBUND (transport) [-]"), "1 (variable-concentration)");
    EXPECT_GE(rowOf("Cell Geometry [m]"), 10);
    EXPECT_EQ(rowOf("Horizontal K [m/s]"), -1) << "no stored HK";
    {
        // The array object ends with this block. The 2.5 shown afterwards therefore comes from
        // what StartEdit and SaveData left stored, not from a live object.
        ZModflowAquiferProperty hk(XEnum::MDT_HK, packagePartsOf(model), nullptr, "HK", "HK [L/T]", 2.5, 1, 1e-30, 1e30, QString(),
                                   false);
        ASSERT_TRUE(hk.StartEdit());
        ASSERT_TRUE(hk.SaveData(model->grid().currentStressPeriod, model->grid().currentLayer, 0));
    }
    table->UpdateCellValues(0, 7);
    EXPECT_EQ(valueOf("Horizontal K [m/s]"), "2.5 | --") << "no parameter numbers";
    EXPECT_TRUE(valueOf("Cell Geometry [m]").endsWith(", 100, 100")) << valueOf("Cell Geometry [m]").toStdString();

    // The captions and tips take the model's units, whatever they are.
    model->lengthUnit = 0;  // foot
    model->timeUnit = 3;    // day
    table->UpdateCellValues(0, 7);
    // IBOUND has no dimension and must keep its [-] while the others change to feet and days.
    for (const char* caption : {"Horizontal K [ft/d]", "Cell Geometry [ft]", "Top of Layer [ft]", "IBOUND (flow) [-]"})
        EXPECT_GE(rowOf(caption), 10) << caption;
    // A missing caption gives row -1, for which cellWidget returns null, so the assertion below
    // covers that case too.
    auto* geometry = dynamic_cast<XLabelPushButton*>(table->cellWidget(rowOf("Cell Geometry [ft]"), 1));
    ASSERT_NE(geometry, nullptr);
    EXPECT_TRUE(geometry->toolTip().startsWith("[Thickness, Row Width, Column Width] [ft]"))
        << geometry->toolTip().toStdString();
}

TEST_F(ModelPropertyTableTest, EditedArrayRowIsYellow)
{
    XModflowItem* item = addModel(6, 5, 1);
    ASSERT_NE(item, nullptr);
    window->discretizationMenu()->iboundAction->trigger();
    ASSERT_NE(model->packageSet().editingData, nullptr);
    table->UpdateCellValues(0, 0);
    const int ibound = rowOf("IBOUND (flow) [-]");
    // Needed before the next line, which would call a method on a null item if the row were -1.
    ASSERT_GE(ibound, 10);
    EXPECT_EQ(table->item(ibound, 0)->background().color(), QColor(Qt::yellow));
    // The geometry row is the counterpart: it is not in edit and must not be coloured.
    const int geometry = rowOf("Cell Geometry [m]");
    EXPECT_NE(table->item(geometry, 0)->background().color(), QColor(Qt::yellow));
}

// The [...] beside a cell's value opens that value's editor, its array put in edit as its menu
// entry does; the notes of the array are a right click away and named so.
TEST_F(ModelPropertyTableTest, TheButtonBesideAValueOpensTheValueEditorOfTheCell)
{
    XModflowItem* item = addModel(6, 5, 1);
    ASSERT_NE(item, nullptr);
    const struct {
        const char* caption;
        int type;
        const char* typed;
        double value;
    } cases[] = {
        {"IBOUND (flow) [-]", XEnum::MDT_IBOUND, "0", 0},
        {"Top of Layer [m]", XEnum::MDT_CellTop, "12.5", 12.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        table->UpdateCellValues(0, model->grid().GetCurrentCellIndex3D());
        // Looked up anew after the refresh of each pass, so that no widget pointer from an earlier
        // fill is used.
        auto* editor = qobject_cast<XLabelPushButton*>(table->cellWidget(rowOf(c.caption), 1));
        ASSERT_NE(editor, nullptr);
        EXPECT_TRUE(editor->toolTip().endsWith(
            "\nClick the [...] button to edit the value of this cell; right-click for the notes of the array"))
            << editor->toolTip().toStdString();
        // The first window that opens modally over the table is answered: the value editor takes
        // the typed value, any other is recorded and closed.
        QString shownDialog;
        // Unlike answerNextDialog this timer repeats every 20 ms until some modal window is up,
        // whatever its type. It has to run before click(), which does not return while the window
        // is open.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            // Stopped before the window is touched, so that a later tick cannot answer a second
            // one.
            answer.stop();
            shownDialog = modal->metaObject()->className();
            if (auto* values = qobject_cast<ValueInputDialog*>(modal)) {
                values->le0->setText(c.typed);
                values->accept();
            } else {
                // Closing an unexpected window lets click() return; the test then fails on the
                // recorded class name instead of hanging.
                modal->close();
            }
        });
        answer.start(20);
        editor->m_pButton->click();
        // If no window opened, the timer is still running here and would answer one of a later
        // pass.
        answer.stop();
        EXPECT_EQ(shownDialog, "ValueInputDialog");
        ASSERT_NE(model->packageSet().editingData, nullptr) << "the array is in edit";
        EXPECT_EQ(XEnum::modelDataTypeFromKey(model->packageSet().editingData->m_qsObjectType), c.type);
        auto* array = dynamic_cast<ZModflowAquiferProperty*>(model->packageSet().editingData);
        ASSERT_NE(array, nullptr);
        EXPECT_DOUBLE_EQ(array->currentValues().value(model->grid().GetCurrentCellIndex2D()), c.value);
        // Ends the edit of this array before the next pass asks for another one.
        ASSERT_TRUE(item->EndPackageEditing(model->packageSet().editingData, false));
    }

    // The notes, from the row's menu.
    table->UpdateCellValues(0, model->grid().GetCurrentCellIndex3D());
    auto* ibound = qobject_cast<XLabelPushButton*>(table->cellWidget(rowOf("IBOUND (flow) [-]"), 1));
    ASSERT_NE(ibound, nullptr);
    QStringList entries;
    QTimer noteAnswer;
    QObject::connect(&noteAnswer, &QTimer::timeout, [&noteAnswer] {
        if (auto* dialog = qobject_cast<XNoteDialog*>(QApplication::activeModalWidget())) {
            noteAnswer.stop();
            dialog->text->setPlainText("Boundaries from the 2026 survey");
            dialog->accept();
        }
    });
    // The handler receives the menu in place of a user. It notes the entries and triggers the
    // first; trigger() blocks while the note dialog is open, so the timer is started just before
    // it.
    XObjectList::menuHandler() = [&](QMenu& shown) {
        for (QAction* action : shown.actions())
            entries << action->text();
        noteAnswer.start(20);
        shown.actions().value(0)->trigger();
        noteAnswer.stop();
    };
    emit ibound->m_pLineEdit->customContextMenuRequested(QPoint(2, 2));
    // The handler captures locals of this test by reference and is reachable from outside it, so
    // it must be removed before they go out of scope.
    XObjectList::menuHandler() = nullptr;
    EXPECT_EQ(entries, QStringList{"Notes of IBOUND (flow) [-]..."});
    EXPECT_EQ(model->descriptions().value("MDT_IBOUND_Description"), "Boundaries from the 2026 survey");
}

TEST_F(ModelPropertyTableTest, GroupsCollapseFromTheirHeaderInColumnZeroOnly)
{
    ASSERT_NE(addModel(6, 5, 1), nullptr);
    table->UpdateCellValues(0, 0);
    // Column 1 holds the value; a click there must leave the group open. Row 3 stands for the rows
    // of the group.
    table->CellClicked(0, 1);
    EXPECT_FALSE(table->isRowHidden(3));
    table->CellClicked(0, 0);
    for (int row = 1; row <= 8; ++row)
        EXPECT_TRUE(table->isRowHidden(row)) << row;
    EXPECT_FALSE(table->isRowHidden(10)) << "the aquifer group stays open";
    EXPECT_FALSE(model->propertyTableExpanded().value("DimensionExpanded"));
    // At this point the first group is closed and the second open. The header click closes both
    // instead of inverting each; the next one opens both.
    table->HorizontalHeaderClicked(0);  // all closed
    EXPECT_TRUE(table->isRowHidden(10));
    // The header row of a closed group stays visible, otherwise it could not be opened again.
    EXPECT_FALSE(table->isRowHidden(9));
    table->HorizontalHeaderClicked(0);  // all open
    for (int row = 0; row < table->rowCount(); ++row)
        EXPECT_FALSE(table->isRowHidden(row)) << row;
}

// The rows of the edited object are told whether their group is open, as the model keeps it.
TEST_F(ModelPropertyTableTest, TheEditedObjectsRowsAreToldWhetherTheirGroupIsOpen)
{
    ASSERT_NE(addModel(6, 5, 1), nullptr);
    window->discretizationMenu()->iboundAction->trigger();
    ASSERT_NE(model->packageSet().editingData, nullptr);
    // The function is static, shared by all property tables. The destructor puts the former one
    // back even when an assertion leaves the test early.
    struct Registered {
        XModflowPropertyTable::ObjectRows rows = XModflowPropertyTable::objectRows();
        ~Registered() { XModflowPropertyTable::setObjectRows(rows); }
    } registered;
    QList<bool> told;
    XModflowPropertyTable::setObjectRows(
        [&told](ZObjectData*, int, int, QTableWidget*, int*, bool open) { told.append(open); });
    table->UpdateCellValues(0, 0);
    // The flag is changed in the model and not by a click, so the second fill must read it from
    // there. Two fills give exactly two calls: true, then false.
    model->setPropertyTableExpanded("CurrentPropertyExpanded", false);
    table->UpdateCellValues(0, 0);
    EXPECT_EQ(told, (QList<bool>{true, false}));
}

TEST_F(ModelPropertyTableTest, NotesAreKeptAndMarkTheProjectModified)
{
    const XModflowItem* item = addModel(6, 5, 1);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(settled(item));
    // Both flags are cleared here because the checks below read them; the rejected note must leave
    // the session flag false, the accepted one sets both.
    gAppData->session().setChanged(false);
    model->m_bChanged = false;
    answerNextDialog(false, "dropped");
    table->DisplayNotes(XEnum::MDT_IBOUND);
    EXPECT_EQ(model->descriptions().value("MDT_IBOUND_Description"), "");
    EXPECT_FALSE(gAppData->session().isChanged());

    answerNextDialog(true, "Bedrock outcrop is inactive.");
    table->DisplayNotes(XEnum::MDT_IBOUND);
    EXPECT_EQ(model->descriptions().value("MDT_IBOUND_Description"), "Bedrock outcrop is inactive.");
    EXPECT_TRUE(gAppData->session().isChanged()) << "a close must not drop the note silently";
    EXPECT_TRUE(model->m_bChanged);

    answerNextDialog(true, "geometry");
    table->DisplayNotes(XEnum::MDT_CELLGEOMETRY);
    // The key takes the spelling CellGeometry, not that of the enumerator.
    EXPECT_EQ(model->descriptions().value("MDT_CellGeometry_Description"), "geometry");
    table->DisplayNotes(XEnum::MDT_WEL);  // not an array of the table: no dialog waits here
}

// The width outlives the version; one the builds before kept under the version's group is taken
// over once, and a lasting one already there wins over it.
TEST_F(ModelPropertyTableTest, ColumnWidthOutlivesTheVersion)
{
    const QString lasting = "Dialogs/XModflowPropertyTable/columnWidth";
    const QString earlier = ApplicationInfo::versionText() + "/" + lasting;
    // An invalid QVariant means the key is absent. 160 is the default width, used for 0, for no
    // entry and for the text "wide". With 120 and 110 both stored, the lasting 120 is taken; 110
    // counts when it stands alone.
    const struct {
        QVariant lasting;
        QVariant earlier;
        int width;
    } cases[] = {{0, QVariant(), 160},         {95, QVariant(), 95}, {QVariant(), QVariant(), 160},
                 {QVariant(), 110, 110},       {120, 110, 120},      {"wide", QVariant(), 160}};
    for (const auto& c : cases) {
        const std::string what = c.lasting.toString().toStdString() + " / " + c.earlier.toString().toStdString();
        {
            // The QSettings object ends with this block and so writes its changes before the table
            // reads the file.
            QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
            for (const auto& [key, value] : {std::pair(lasting, c.lasting), std::pair(earlier, c.earlier)})
                if (value.isValid())
                    settings.setValue(key, value);
                else
                    settings.remove(key);
        }
        auto* restored = new XModflowPropertyTable(nullptr, nullptr, GAppData::settingsFile());
        EXPECT_EQ(restored->columnWidth(0), c.width) << what;
        restored->setColumnWidth(0, 130);
        // The new width is looked for after the table is gone, so the destructor is the latest
        // moment at which it can be saved.
        delete restored;
        QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
        EXPECT_EQ(settings.value(lasting).toInt(), 130) << what;
        EXPECT_FALSE(settings.contains(earlier)) << what;
    }
}

}  // namespace
