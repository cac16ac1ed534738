/*
 * Checks that a wrapper of two arrays, conductivity and parameter numbers, edits them as one.
 * Member 0 is the value array and member 1 the numbers; the same order holds for the two values of
 * a polygon and the two fields of the dialog. The shapes belong to the wrapper and are stored
 * under the key of the first array. The tests follow a common path: storeBoth fills the rows,
 * StartEdit backs them up and makes working files, an operation runs, and rows, files and members
 * are compared before FinishEdit or EditFinishQuestion::finish ends the edit.
 */
#include "gui/tree/EditFinishQuestion.h"
#include "core/model/DataImportRequest.h"
#include "core/model/PackageDataExchange.h"
#include "gui/model/PackageRecordEdits.h"
#include "gui/packages/flow/AquiferPropertyFixture.h"
#include "support/RecordingInteraction.h"
#include "core/model/SmallGridProject.h"
#include "core/app/XEnum.h"
#include "core/storage/ZDatabase.h"
#include "gui/widgets/TwoValuesInputDialog.h"
#include "core/exchange/ArrayExchangeWriting.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowShapeRows.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/packages/flow/ZModflowAquiferPropertyEditWraper.h"
#include "core/shapes/ShapeValues.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using aquifertest::filled;

namespace {

// Acts on each two-value dialog that opens while it lives, after recording its title, its two
// shown numbers and whether the layer choice and the apply buttons are shown.
class TwoValueDialogs
{
public:
    // A modal dialog blocks the caller but runs its own event loop, in which this timer keeps
    // firing and can reach the dialog. The action has to close the dialog; one left open would be
    // recorded and acted on again at the next tick.
    explicit TwoValueDialogs(std::function<void(TwoValuesInputDialog&)> act)
    {
        // The action is captured by copy since the parameter is gone when the timer fires. The
        // connection ends with the timer, which is a member, so the captured this stays valid.
        QObject::connect(&timer, &QTimer::timeout, [this, act] {
            auto* dialog = qobject_cast<TwoValuesInputDialog*>(QApplication::activeModalWidget());
            // Most ticks find no dialog, and the cast also gives null for a modal window of
            // another kind.
            if (!dialog)
                return;
            seen << dialog->windowTitle() + ": " + dialog->le0->text() + ", " + dialog->le1->text();
            // isVisibleTo asks whether the widget would show along with its dialog, so the result
            // does not depend on the dialog being on screen yet.
            scopeShown << dialog->comboBox->isVisibleTo(dialog);
            applyShown << dialog->pbApply0->isVisibleTo(dialog);
            act(*dialog);
        });
        timer.start(10);
    }
    QStringList seen;
    QList<bool> scopeShown;
    QList<bool> applyShown;

private:
    QTimer timer;
};

// The scope is the index in the layer choice; the reset test uses 1 for the entire model.
std::function<void(TwoValuesInputDialog&)> typeIn(const QString& value, const QString& number, int scope = 0)
{
    // Everything is captured by value, because the returned function runs long after this one has
    // returned.
    return [=](TwoValuesInputDialog& dialog) {
        dialog.le0->setText(value);
        dialog.le1->setText(number);
        dialog.comboBox->setCurrentIndex(scope);
        dialog.accept();
    };
}

// A model of 5 columns, 2 rows and 4 layers (10 m cells from the origin), edited through a
// wrapper of HK (default 0.0001) and its parameter numbers, as the Parameters menu builds it.
class EditWrapper : public ::testing::Test
{
protected:
    // DELR needs one width per column, so it changes together with NCOL, and the coordinates are
    // updated afterwards. The display name is the one quoted in the question about saving. The
    // backup table has to be there before StartEdit.
    void SetUp() override
    {
        project.dis->NCOL = 5;
        project.dis->DELR = {10, 10, 10, 10, 10};
        project.dis->UpdateEdgeCoordinates();
        project.dis->UpdateGridPoints();
        model.m_qsDisplayName = "Valley";
        ZDatabase(project.path).createModelDataTable("ModelDataBackup");
    }
    // The wrappers are locals of the tests and already destroyed here, so the model must not keep
    // a pointer to one.
    void TearDown() override { model.packageSet().editingData = nullptr; }

    std::unique_ptr<ZModflowAquiferPropertyEditWraper> wrapper()
    {
        // The order of the AddProperty calls fixes the member indexes that the tests pass around:
        // 0 for HK, 1 for the numbers. The numbers accept 0 to 10000, the limit that the cell
        // editor test probes.
        auto w = std::make_unique<ZModflowAquiferPropertyEditWraper>(model.packageParts(), XEnum::MDT_HK,
                                                                     "Horizontal Hydraulic Conductivity", 2);
        w->AddProperty(new ZModflowAquiferProperty(XEnum::MDT_HK, model.packageParts(), nullptr, "Horizontal Hydraulic Conductivity",
            "Horizontal Hydraulic Conductivity [L/T]", 0.0001, 1, 1e-30, 1e30, QString(), false));
        w->AddProperty(new ZModflowAquiferProperty(XEnum::MDT_HK_PN, model.packageParts(), nullptr, "Parameter Number",
            "Parameter Number [-]", 0.0, 0, 0.0, 10000, QString(), true));
        return w;
    }
    void store(const QString& key, int layer, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList("m1", "ModelData", key, layer, -1, -1, values));
    }
    // HK differs by layer (value, value + 1 and so on) so that mixed-up layers show, while the
    // numbers are the same in all four. A layer has 5 x 2 = 10 cells.
    void storeBoth(double value, double number)
    {
        for (int layer = 0; layer < 4; ++layer) {
            store("MDT_HK", layer, filled(10, value + layer));
            store("MDT_HK_PN", layer, filled(10, number));
        }
    }
    QList<double> stored(const QString& key, int layer)
    {
        QList<double> values;
        ModelDataStore::readDoubleList("m1", "ModelData", key, layer, -1, -1, values);
        return values;
    }
    // Counts the rows of all keys, so 0 means that the backups of both arrays are gone.
    int backupRows()
    {
        return ZDatabase(project.path).selectString("SELECT COUNT(*) FROM ModelDataBackup").toInt();
    }
    bool workingFile(const QString& key, int layer) const
    {
        return QFileInfo::exists(model.GetBinaryFolderPath(false) + QStringLiteral("%1_Layer%2.bin").arg(key).arg(layer + 1));
    }
    // A polygon over columns 0 and 1 of row 0 (cells 0 and 1).
    static ZPolygon2D firstTwoCells(const QList<double>& values)
    {
        // The rectangle starts at the grid's upper left corner (0, 20) and covers 20 by 10 m,
        // which is two cells of the first row. The value list is replaced afterwards so that the
        // polygon holds exactly as many values as the caller gave, be it one or two.
        ZPolygon2D polygon(QRectF(0, 20, 20, 10), values.value(0), 1);
        polygon.values = values;
        return polygon;
    }

    // Declared ahead of the model reference, which is taken from it.
    SmallGridProject project{4};
    ZModflowData& model = *project.model;
    struct Interaction : testsupport::RecordingInteraction
    {
        // Answers without a dialog. A test sets the answer before it calls finish and reads the
        // recorded texts to see whether it was asked at all.
        Answer question(const QString& text, int, Answer, const QString& = QString()) override
        {
            questions << text;
            return answer;
        }
        Answer answer = Yes;
    } interaction;
};

TEST_F(EditWrapper, APolygonReplaceGivesEachArrayItsValueAndNoValueLeavesOneAlone)
{
    storeBoth(1.0, 0.0);
    auto w = wrapper();
    ASSERT_TRUE(w->StartEdit());
    const ZModflowAquiferProperty& hk = *w->properties()[0];
    const ZModflowAquiferProperty& numbers = *w->properties()[1];
    w->polygons = {firstTwoCells({0.5, 3})};
    // Picks the polygon that ApplyPolygonData works on.
    w->setPickedVertex(0);
    w->ApplyPolygonData(ShapeValueApplication::Replace);
    // Cells 0 and 1 lie inside the polygon and take 0.5 and 3 in their arrays; cell 2 lies outside
    // and keeps the stored 1 and 0.
    EXPECT_EQ(hk.currentValues().mid(0, 3), (QList<double>{0.5, 0.5, 1}));
    EXPECT_EQ(numbers.currentValues().mid(0, 3), (QList<double>{3, 3, 0}));
    EXPECT_TRUE(w->isModified());

    // noValue in second place means that the numbers are left alone: HK becomes 2, while the
    // numbers keep the 3 from the first polygon.
    w->polygons = {firstTwoCells({2, ShapeValues::noValue})};
    w->ApplyAllPolygonData(ShapeValueApplication::Replace);
    EXPECT_EQ(hk.currentValues().mid(0, 3), (QList<double>{2, 2, 1}));
    EXPECT_EQ(numbers.currentValues().mid(0, 3), (QList<double>{3, 3, 0}));
    EXPECT_EQ(model.GetCellValue(1, "MDT_HK_PN"), 3.0);
    // The second argument is the member. Index 2 is past the last one and yields 0.
    EXPECT_EQ(w->GetCellValue(1, 0), 2.0);
    EXPECT_EQ(w->GetCellValue(1, 2), 0.0);
    ASSERT_TRUE(w->FinishEdit(ZObjectData::EditEnd::Keep));
}

TEST_F(EditWrapper, NoRestoresBothArraysAndCancelKeepsEditing)
{
    storeBoth(1.0, 0.0);
    auto w = wrapper();
    ASSERT_TRUE(w->StartEdit());
    EXPECT_FALSE(w->isModified());
    EXPECT_GT(backupRows(), 0);
    w->polygons = {firstTwoCells({0.5, 3})};
    w->setPickedVertex(0);
    w->ApplyPolygonData(ShapeValueApplication::Replace);
    // As the rows are already changed, No cannot simply drop the values in memory; it has to bring
    // the rows back from the backup.
    ASSERT_EQ(stored("MDT_HK_PN", 0).value(0), 3.0) << "applied shapes reach the rows at once";

    // Cancel makes finish return false and leaves the edit open, with the flag and the applied
    // values as they were.
    interaction.answer = UserInteraction::Cancel;
    EXPECT_FALSE(EditFinishQuestion::finish(*w, true));
    EXPECT_TRUE(w->isModified());
    EXPECT_EQ(w->properties()[1]->currentValues().value(0), 3.0);

    interaction.answer = UserInteraction::No;
    ASSERT_TRUE(EditFinishQuestion::finish(*w, true));
    // One question for each call of finish, and not one for each array: the pair is asked about
    // once, under the wrapper's name.
    ASSERT_EQ(interaction.questions.size(), 2);
    EXPECT_EQ(interaction.questions[0], "Save the changes to Horizontal Hydraulic Conductivity of the model 'Valley'?");
    // Both arrays return to what storeBoth wrote, the backup is emptied, and the working file goes
    // as well, since it held the discarded values.
    EXPECT_EQ(stored("MDT_HK", 0), filled(10, 1.0));
    EXPECT_EQ(stored("MDT_HK_PN", 0), filled(10, 0.0));
    EXPECT_EQ(backupRows(), 0);
    EXPECT_FALSE(workingFile("MDT_HK", 0));
}

TEST_F(EditWrapper, TheWorkingFilesHoldTheLayerBeingEditedAlsoWhenItsRowHasAnotherSize)
{
    storeBoth(1.0, 2.0);
    // Two values cannot fill a layer of ten cells, so the default 0.0001 is edited in their place.
    store("MDT_HK", 0, {5.0, 6.0});  // shorter than the layer: edited as defaults
    auto w = wrapper();
    ASSERT_TRUE(w->StartEdit());
    ASSERT_EQ(w->properties()[0]->currentValues(), filled(10, 0.0001));
    ASSERT_TRUE(workingFile("MDT_HK", 0) && workingFile("MDT_HK_PN", 0));
    for (int i = 0; i < 10; ++i) {
        // The file has to match what is being edited. Made from the short row, it would disagree
        // with the values in memory.
        EXPECT_EQ(model.GetCellValue(i, "MDT_HK"), 0.0001) << i;
        EXPECT_EQ(model.GetCellValue(i, "MDT_HK_PN"), 2.0) << i;
    }
    // Showing defaults is no change in itself; the flag is needed for Keep to replace the short
    // row with ten defaults.
    w->setModified(true);
    ASSERT_TRUE(w->FinishEdit(ZObjectData::EditEnd::Keep));
    EXPECT_EQ(stored("MDT_HK", 0), filled(10, 0.0001));
    EXPECT_FALSE(workingFile("MDT_HK", 0));
}

TEST_F(EditWrapper, AMemberWithoutDataStartsFromItsDefaultsWhichGoAgainWithAnEndWithoutEdits)
{
    // Only HK gets rows, so the numbers start the edit with nothing stored.
    for (int layer = 0; layer < 4; ++layer)
        store("MDT_HK", layer, filled(10, 1.0));
    auto w = wrapper();
    ASSERT_TRUE(w->StartEdit());
    EXPECT_FALSE(w->isModified()) << "defaults are no change";
    // StartEdit itself writes the defaults of the second array into every layer, although nobody
    // has given a number yet.
    for (int layer = 0; layer < 4; ++layer)
        EXPECT_EQ(stored("MDT_HK_PN", layer), filled(10, 0.0)) << layer;
    // Ending without a change must take those default rows away again, or merely opening the
    // editor would add data to the model.
    ASSERT_TRUE(EditFinishQuestion::finish(*w, true));
    EXPECT_TRUE(interaction.questions.isEmpty());
    for (int layer = 0; layer < 4; ++layer) {
        EXPECT_TRUE(stored("MDT_HK_PN", layer).isEmpty()) << "never given: " << layer;
        EXPECT_EQ(stored("MDT_HK", layer), filled(10, 1.0)) << layer;
    }

    // Numbers given at a cell are a change: asked about and kept.
    ASSERT_TRUE(w->StartEdit());
    w->properties()[1]->currentCellValue = 4;
    // HK gets the value it already has, so the number 4 is the only real change in this step.
    w->properties()[0]->currentCellValue = 1.0;
    ASSERT_TRUE(w->SetCurrentCellValue());
    ASSERT_TRUE(EditFinishQuestion::finish(*w, true));
    // The question is asked this time and answered with the default Yes, which keeps the numbers.
    EXPECT_EQ(interaction.questions.size(), 1);
    EXPECT_EQ(w->properties()[1]->status(), 6);
    EXPECT_EQ(stored("MDT_HK_PN", 0).value(0), 4.0);
}

TEST_F(EditWrapper, CopyingALayerCopiesShapesBothArraysAndTheirWorkingFiles)
{
    storeBoth(1.0, 0.0);
    store("MDT_HK", 1, filled(10, 8.0));
    store("MDT_HK_PN", 1, filled(10, 5.0));
    auto w = wrapper();
    ASSERT_TRUE(w->StartEdit());  // layer 0 is loaded
    // Stored straight into the rows of layer 1 after the edit has begun; the wrapper, with layer 0
    // loaded, has to fetch these shapes from there.
    ZModflowUtility::savePolygonsToDBXML("m1", "ModelData", "MDT_HK_polygonsXML", 1, -1, -1,
                                         {firstTwoCells({0.5, 3})});
    ASSERT_TRUE(w->CopyLayerData(-1, -1, 1, 3));
    EXPECT_TRUE(w->isModified());
    // 8 and 5 are the values of layer 1. The loaded layer 0 would have given 1 and 0.
    EXPECT_EQ(stored("MDT_HK", 3), filled(10, 8.0));
    EXPECT_EQ(stored("MDT_HK_PN", 3), filled(10, 5.0));
    QList<ZPolygon2D> polygons;
    // The shapes are looked for under the key of the first array, where the wrapper keeps them for
    // the pair.
    ZModflowUtility::getPolygonsFromDBXML("m1", "ModelData", "MDT_HK_polygonsXML", 3, -1, -1, polygons);
    EXPECT_EQ(polygons.size(), 1);
    // Index 9 + 10 * 3 = 39 is the last cell of layer 3, so the copy has reached the end of the
    // layer.
    EXPECT_EQ(model.GetCellValue(9 + 10 * 3, "MDT_HK"), 8.0);
    EXPECT_EQ(model.GetCellValue(9 + 10 * 3, "MDT_HK_PN"), 5.0);
    EXPECT_TRUE(workingFile("MDT_HK_PN", 3));
    interaction.answer = UserInteraction::No;
    ASSERT_TRUE(EditFinishQuestion::finish(*w, true));
}

TEST_F(EditWrapper, PolygonStatisticsCountActiveCellsAndAMissingBoundaryAsActive)
{
    model.grid().currentLayer = 2;
    // Anything but 0 is active, the -1 included: cells 0, 2, 4, 6, 8 and 9. The row belongs to
    // layer 2, the layer made current and loaded here.
    store("MDT_IBOUND", 2, {1, 0, 1, 0, 1, 0, 1, 0, -1, 1});
    auto w = wrapper();
    w->LoadData(-1, 2, -1, true, false);
    // The inactive cells hold 100, so a single one counted by mistake would spoil the sum. The
    // active ones give 1 + 2 + 3 + 4 + 5 + 6 = 21, and 21 / 6 = 3.5.
    w->properties()[0]->setCurrentValues({1, 100, 2, 100, 3, 100, 4, 100, 5, 6});
    // 50 by 20 m, the whole grid, so all ten cells are inside.
    w->polygons = {ZPolygon2D(QRectF(0, 20, 50, 20), 1.0, 1)};
    w->setPickedVertex(0);
    w->DisplayPolygonStatistics();
    ASSERT_EQ(interaction.messages.size(), 1);
    EXPECT_EQ(interaction.messages[0], "Number of cells = 10\nNumber of active cells = 6\nSum of active cell values = "
                                       "21\nAverge active cell value = 3.5");

    // With no boundary row every cell counts as active: 21 + 4 * 100 = 421, and 421 / 10 = 42.1.
    ASSERT_TRUE(ZDatabase(project.path).execute("DELETE FROM ModelData WHERE Name = 'MDT_IBOUND'"));
    w->DisplayPolygonStatistics();
    ASSERT_EQ(interaction.messages.size(), 2);
    EXPECT_EQ(interaction.messages[1], "Number of cells = 10\nNumber of active cells = 10\nSum of active cell values = "
                                       "421\nAverge active cell value = 42.1");
}

TEST_F(EditWrapper, TheCellEditorTakesBothValuesAndTheSameNumbersChangeNothing)
{
    storeBoth(1.0, 2.0);
    // Column 3 of row 1 is index 3 + 5 * 1 = 8 within the layer.
    model.grid().currentColumn = 3;
    model.grid().currentRow = 1;
    auto w = wrapper();
    ASSERT_TRUE(w->StartEdit());
    {
        // Accepting the dialog with the numbers it shows must not mark the edit as changed;
        // otherwise the user would be asked to save nothing.
        TwoValueDialogs same(typeIn("1", "2"));
        PackageRecordEdits::editCurrentCell(*w, nullptr);
        EXPECT_EQ(same.seen, QStringList{"Aquifer Property: 1, 2"});
        EXPECT_EQ(same.applyShown, QList<bool>{false});
    }
    EXPECT_FALSE(w->isModified());
    {
        TwoValueDialogs refused([](TwoValuesInputDialog& dialog) {
            QString text = "10001";
            int position = 0;
            // Not acceptable is all that is asked, since a validator may call such text either
            // invalid or intermediate. 10000 is the upper limit of the second member and still
            // passes. validate takes its arguments by reference, hence the local variables.
            EXPECT_NE(dialog.validator(1)->validate(text, position), QValidator::Acceptable);
            text = "10000";
            EXPECT_EQ(dialog.validator(1)->validate(text, position), QValidator::Acceptable);
            dialog.reject();
        });
        PackageRecordEdits::editCurrentCell(*w, nullptr);
        // Proves that the checks inside the action ran; with no dialog they would have been
        // skipped without a failure.
        EXPECT_EQ(refused.seen.size(), 1);
    }
    {
        TwoValueDialogs typed(typeIn("4.5", "7"));
        PackageRecordEdits::editCurrentCell(*w, nullptr);
    }
    EXPECT_TRUE(w->isModified());
    EXPECT_EQ(w->properties()[0]->currentValues().value(8), 4.5);
    // The typed pair is in memory and in the working file, while the row keeps its 2 until
    // FinishEdit.
    EXPECT_EQ(model.GetCellValue(8, "MDT_HK_PN"), 7.0);
    EXPECT_EQ(stored("MDT_HK_PN", 0).value(8), 2.0) << "stored when the edit is saved";
    ASSERT_TRUE(w->FinishEdit(ZObjectData::EditEnd::Keep));
    EXPECT_EQ(stored("MDT_HK_PN", 0).value(8), 7.0);
}

TEST_F(EditWrapper, ResetForTheEntireModelWritesThePairIntoEveryLayer)
{
    storeBoth(1.0, 2.0);
    auto w = wrapper();
    ASSERT_TRUE(w->StartEdit());
    {
        // Types the very numbers shown for the current layer, but for the entire model. HK holds
        // 1, 2, 3 and 4 in the four layers, so the other layers do change, and the edit has to
        // count as modified.
        TwoValueDialogs all(typeIn("1", "2", 1));
        PackageRecordEdits::reset(*w, nullptr);
        EXPECT_EQ(all.scopeShown, QList<bool>{true});
        EXPECT_EQ(all.seen, QStringList{"Reset - Aquifer Property: 1, 2"});
    }
    EXPECT_TRUE(w->isModified()) << "even with the numbers shown";
    for (int layer = 0; layer < 4; ++layer) {
        EXPECT_EQ(stored("MDT_HK", layer), filled(10, 1.0)) << layer;
        EXPECT_EQ(stored("MDT_HK_PN", layer), filled(10, 2.0)) << layer;
        // Cell 4 of each layer is read through the model, so the reset has to be visible there as
        // well as in the rows.
        EXPECT_EQ(model.GetCellValue(4 + 10 * layer, "MDT_HK"), 1.0) << layer;
    }
    interaction.answer = UserInteraction::No;
    ASSERT_TRUE(EditFinishQuestion::finish(*w, true));
    // Layer 3 held 1 + 3 = 4 before the reset, and the backup taken by StartEdit brings it back.
    EXPECT_EQ(stored("MDT_HK", 3), filled(10, 4.0)) << "No undoes what the reset stored";
}

TEST_F(EditWrapper, APolygonWithOneValueGetsASecondAndTakesTheTypedPair)
{
    storeBoth(1.0, 0.0);
    auto w = wrapper();
    ASSERT_TRUE(w->StartEdit());
    // Has a value for HK only. The editor still needs two numbers and shows 0, the default of the
    // second array, for the other.
    ZPolygon2D polygon = firstTwoCells({0.25});
    w->polygons = {polygon};
    w->setPickedVertex(0);
    int redraws = 0;
    // Counts the signals, because one accepted dialog should lead to exactly one redraw.
    QObject::connect(w.get(), &ZModflowPackage::PolygonChanged, [&redraws] { ++redraws; });
    {
        TwoValueDialogs typed(typeIn("0.75", "4"));
        PackageRecordEdits::editShape(*w, true, nullptr);
        EXPECT_EQ(typed.seen, QStringList{"Aquifer Property: 0.25, 0"});
        EXPECT_EQ(typed.applyShown, QList<bool>{true});
    }
    // Both typed values are kept in the polygon, whose list has grown from one entry to two.
    EXPECT_EQ(w->polygons[0].values, (QList<double>{0.75, 4}));
    EXPECT_TRUE(w->isModified());
    EXPECT_EQ(redraws, 1);
    ASSERT_TRUE(w->FinishEdit(ZObjectData::EditEnd::Keep));
}

TEST_F(EditWrapper, SumOverLayersWorksOnTheValueArrayAndKeepsTheShapes)
{
    storeBoth(1.0, 2.0);
    ZModflowUtility::savePolygonsToDBXML("m1", "ModelData", "MDT_HK_polygonsXML", 0, -1, -1,
                                         {firstTwoCells({0.5, 3})});
    auto w = wrapper();
    ASSERT_TRUE(w->StartEdit());
    ASSERT_EQ(w->polygons.size(), 1);
    w->SumOverLayers();
    // Each cell of the loaded layer takes the sum of its column through the four layers, 1 + 2 + 3
    // + 4 = 10. The parameter numbers are not summed and stay 2.
    EXPECT_EQ(w->properties()[0]->currentValues(), filled(10, 1.0 + 2 + 3 + 4));
    EXPECT_EQ(stored("MDT_HK", 0), filled(10, 10.0));
    EXPECT_EQ(stored("MDT_HK_PN", 0), filled(10, 2.0));
    EXPECT_TRUE(w->isModified());
    QList<ZPolygon2D> polygons;
    ZModflowUtility::getPolygonsFromDBXML("m1", "ModelData", "MDT_HK_polygonsXML", 0, -1, -1, polygons);
    EXPECT_EQ(polygons.size(), 1) << "the member stored the wrapper's shapes, not its own empty list";
    ASSERT_TRUE(w->FinishEdit(ZObjectData::EditEnd::Keep));
}

TEST_F(EditWrapper, SectionOutlineComparesTheFirstMembersSection)
{
    storeBoth(1.0, 2.0);  // HK of layer k is 1 + k, every parameter number 2
    auto w = wrapper();
    QList<double> outlined;
    const auto outline = [&outlined](const QList<double>& values) { outlined = values; };

    // No edit has been started, so the section has to come from the stored rows.
    w->ShowRowSection(1, outline);
    QList<double> byLayer;
    // Five equal values for each layer, from layer 0 down, 20 in all.
    for (double value : {1.0, 2.0, 3.0, 4.0})
        byLayer << filled(5, value);
    EXPECT_EQ(outlined, byLayer) << "the row section of HK, NCOL values per layer";

    // Two rows per layer here, so the list has 2 * 4 = 8 values.
    w->ShowColumnSection(3, outline);
    EXPECT_EQ(outlined, (QList<double>{1, 1, 2, 2, 3, 3, 4, 4})) << "the column section of HK, NROW values per layer";

    // A package on its own outlines its own section.
    w->properties()[1]->ShowRowSection(0, outline);
    EXPECT_EQ(outlined, filled(20, 2.0));
}

// The wrapper's polygon over cells 0 and 1, named so that it can be the area of a data tool.
ZPolygon2D namedArea()
{
    ZPolygon2D polygon(QRectF(0, 20, 20, 10), 0.5, 2);
    polygon.values = {0.5, 3};
    // The data tools find their polygon by this id, which the calls below pass as "area".
    polygon.m_id = "area";
    return polygon;
}

// Takes the list by value and changes its own copy. The list must have at least two entries.
QList<double> withFirstTwo(QList<double> values, double first, double second)
{
    values[0] = first;
    values[1] = second;
    return values;
}

TEST_F(EditWrapper, ModifyingThroughTheWrapperChangesTheNamedMemberInsideTheWrappersPolygon)
{
    storeBoth(1.0, 2.0);
    auto w = wrapper();
    ASSERT_TRUE(w->StartEdit());
    const ZModflowAquiferProperty& numbers = *w->properties()[1];
    w->polygons = {namedArea()};

    // Member index 2 does not exist in a pair, so the call has to leave everything unmodified.
    w->ModifyData("MDT_HK", 2, ShapeValueApplication::Add, "area", 7, -1e30, 1e30, 0, -1, -1, false, false);
    EXPECT_FALSE(w->isModified()) << "there is no third member";

    // The tool's key is the wrapper's; the member's array is stored under its own.
    w->ModifyData("MDT_HK", 1, ShapeValueApplication::Add, "area", 7, -1e30, 1e30, 0, -1, -1, false, false);
    // Adding 7 to the stored 2 gives 9 in the two cells of the polygon; the other eight stay 2.
    const QList<double> expected = withFirstTwo(filled(10, 2.0), 9, 9);
    EXPECT_EQ(numbers.currentValues(), expected);
    EXPECT_EQ(stored("MDT_HK_PN", 0), expected);
    EXPECT_EQ(model.GetCellValue(1, "MDT_HK_PN"), 9.0);
    EXPECT_EQ(model.GetCellValue(2, "MDT_HK_PN"), 2.0);
    EXPECT_EQ(stored("MDT_HK", 0), filled(10, 1.0));
    EXPECT_TRUE(numbers.polygons.isEmpty()) << "the member's own polygons are back";
    EXPECT_TRUE(w->isModified());

    // The wrapper's polygon is stored with both its values, so lending it to the member for the
    // tool has not altered it.
    ASSERT_TRUE(w->FinishEdit(ZObjectData::EditEnd::Keep));
    QList<ZPolygon2D> polygons;
    ZModflowUtility::getPolygonsFromDBXML("m1", "ModelData", "MDT_HK_polygonsXML", 0, -1, -1, polygons);
    ASSERT_EQ(polygons.size(), 1);
    EXPECT_EQ(polygons[0].values, (QList<double>{0.5, 3}));
}

TEST_F(EditWrapper, SourceDataAndImportsLandInTheNamedMemberAndExportsReadIt)
{
    storeBoth(1.0, 2.0);
    QList<double> source;
    // 11 to 20, different in every cell, so a value that lands in the wrong cell is noticed.
    for (int i = 0; i < 10; ++i)
        source << 11 + i;
    store("MDT_Ss", 0, source);
    auto w = wrapper();
    ASSERT_TRUE(w->StartEdit());
    w->polygons = {namedArea()};

    // The index of a third member is refused with false and leaves the edit unmodified.
    EXPECT_FALSE(w->ApplySourceData("MDT_Ss", 0, -1, -1, ShapeValueApplication::Replace, 0, 2, "area", -1));
    EXPECT_FALSE(w->isModified());
    // Member 1 takes the source cell by cell inside the polygon: 11 and 12 in cells 0 and 1, with
    // the 2 kept elsewhere.
    ASSERT_TRUE(w->ApplySourceData("MDT_Ss", 0, -1, -1, ShapeValueApplication::Replace, 0, 1, "area", -1));
    const QList<double> numbers = withFirstTwo(filled(10, 2.0), 11, 12);
    EXPECT_EQ(stored("MDT_HK_PN", 0), numbers) << "only the cells of the wrapper's polygon";
    EXPECT_EQ(model.GetCellValue(1, "MDT_HK_PN"), 12.0);
    EXPECT_EQ(stored("MDT_HK", 0), filled(10, 1.0));
    EXPECT_TRUE(w->isModified());

    QTemporaryDir dir;
    const QString file = dir.filePath("numbers.txt");
    // For an unknown member the export must not even create the file.
    EXPECT_FALSE(w->exportToFile(file, ArrayExchange::Matrix2D, 2, {}));
    EXPECT_FALSE(QFileInfo::exists(file));
    ASSERT_TRUE(w->exportToFile(file, ArrayExchange::Matrix2D, 1, {}));

    EXPECT_FALSE(w->dataExchange()->ImportData({file, ArrayExchange::Matrix2D, 2, ShapeValueApplication::Replace, 1,
                                                1, 2, 5, 0, 0,
                               false, 0, "all", {}}));
    // Reads the exported numbers back into member 0, this time for "all" cells, so HK ends up with
    // the full list of 11, 12 and eight times 2. The round trip checks export and import together.
    ASSERT_TRUE(w->dataExchange()->ImportData({file, ArrayExchange::Matrix2D, 0, ShapeValueApplication::Replace, 1, 1,
                                               2, 5, 0, 0,
                              false, 0, "all", {}}));
    EXPECT_EQ(stored("MDT_HK", 0), numbers);
    EXPECT_EQ(w->properties()[0]->currentValues(), numbers);
    EXPECT_EQ(model.GetCellValue(0, "MDT_HK"), 11.0);
    EXPECT_EQ(stored("MDT_HK_PN", 0), numbers);
    ASSERT_TRUE(w->FinishEdit(ZObjectData::EditEnd::Keep));
}

TEST_F(EditWrapper, ARasterImportThroughTheWrapperFillsTheNamedMemberInsideThePolygon)
{
    storeBoth(1.0, 2.0);
    QTemporaryDir dir;
    const QString raster = dir.filePath("value.asc");
    {
        // The block matters: at its end the stream is flushed and the file closed, so the import
        // finds complete contents.
        QFile file(raster);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
        QTextStream out(&file);
        // One value over a square well beyond the grid.
        out << "ncols 4\nnrows 4\nxllcorner -100\nyllcorner -100\ncellsize 100\nNODATA_value -9999\n";
        // Four cells of 100 from -100 reach to 300 both ways, and the grid is only 50 by 20. Every
        // cell could thus get 4.5, and it is the polygon alone that limits the import to two.
        for (int row = 0; row < 4; ++row)
            out << "4.5 4.5 4.5 4.5\n";
    }
    auto w = wrapper();
    ASSERT_TRUE(w->StartEdit());
    w->polygons = {namedArea()};

    const auto import = [&](int memberIndex) {
        return w->dataExchange()->ImportData({raster, ArrayExchange::AsciiRaster, memberIndex,
                                              ShapeValueApplication::Replace,
                                      1, 1, 2, 5, 1, 1e9, false, 0, "area", {}});
    };
    // The import refuses a third member too, before the same call with member 0 succeeds.
    EXPECT_FALSE(import(2));
    ASSERT_TRUE(import(0));
    const QList<double> expected = withFirstTwo(filled(10, 1.0), 4.5, 4.5);
    EXPECT_EQ(stored("MDT_HK", 0), expected);
    EXPECT_EQ(model.GetCellValue(1, "MDT_HK"), 4.5);
    EXPECT_EQ(stored("MDT_HK_PN", 0), filled(10, 2.0));
    EXPECT_TRUE(w->isModified());
    ASSERT_TRUE(w->FinishEdit(ZObjectData::EditEnd::Keep));
}

}  // namespace
