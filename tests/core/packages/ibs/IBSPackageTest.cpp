// The interbed storage package on a 3 x 2 grid: the layer arrays in the project, the input file
// and its PEST template, the data check, the import of hand-written files, the section edits,
// the refinement, the data tools' formats and the shapes' values.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/DataImportRequest.h"
#include "core/model/PackageDataExchange.h"
#include "core/model/ZModflowShapeRows.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/ibs/ZModflowIBSPackage.h"
#include "core/shapes/ZBaseline2D.h"
#include "support/RequestEdits.h"
#include "support/PestParameters.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTextStream>

namespace {

using Ibs = ZModflowIBSPackage;
// Checks the interbed storage package from two sides: values are put into the project's table and
// read back through the package, or set through the package and read back from the table or the
// built file. The tests share the fixture's project, one package object and a temporary folder, so
// what a test sees depends on which layer is loaded and which layers carry the LAY_IBS1 flag.
// Flags and rows have to be set before a build, and a layer has to be loaded before its arrays are
// touched in memory. Dialogs are replaced by a scripted editor that records what it was shown and
// returns preset values. Cells count along the rows, so row 1, column 2 is index 1 * 3 + 2 = 5,
// and a 3D index adds 6 for each layer above.
const QString kIbsTable = QStringLiteral("ModelData");
constexpr double kNoValue = ZModflowFlowPackage::kNoValue;

// Owns the package under test beside the project it inherits. C++ destroys the members of this
// class before the base SmallGridProject, so the package goes before the model whose parts it was
// built from.
class IBSPackageTest : public ::testing::Test, public SmallGridProject
{
protected:
    // Four layers by default, which leaves room for flagged and unflagged layers in one project;
    // the derived fixture at the end passes 45 to make the flag line wrap.
    explicit IBSPackageTest(int layers = 4) : SmallGridProject(layers)
    {
        ::setPeriods(*dis, {1, 1});
        dis->periods[1].isSteady = false;  // the engine's interbeds take only the first period steady
        ibs = std::make_unique<Ibs>(model->packageParts(), nullptr);
    }

    // Writes a row straight into the table, past the package, so a test can set up a state the
    // package did not create, even one of the wrong size. The period index is -1 because these
    // arrays belong to the layer, not to a stress period. The ASSERT ends this helper on failure,
    // not the calling test.
    void store(const QString& name, int layer, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, kIbsTable, name, layer, -1, -1, values));
    }
    // The result of the read is dropped on purpose of simplicity for the callers: a row that does
    // not exist comes back as an empty list, which is how the tests tell "nothing stored" from
    // "zeros stored".
    QList<double> stored(const QString& name, int layer) const
    {
        QList<double> values;
        ModelDataStore::readDoubleList(model->m_id, kIbsTable, name, layer, -1, -1, values);
        return values;
    }
    // Builds and returns the lines of either file. Any name but "modflow.ibs" selects the template
    // build, so the caller passes "pest.ibs" to read the file that build writes.
    QStringList written(const QString& file = "modflow.ibs")
    {
        // Without this mark WriteInputFile returns -1 and leaves the file alone, and the EXPECT of
        // 1 below would fail on a second call.
        ibs->setRebuildWanted(true);
        const int built = file == "modflow.ibs" ? ibs->WriteInputFile(nullptr, folder.path() + "/")
                                                : ibs->WritePestTemplateFile(nullptr, folder.path() + "/");
        EXPECT_EQ(built, 1);
        QStringList lines;
        EXPECT_TRUE(readCrLfLines(folder.filePath(file), lines));
        return lines;
    }
    // Takes the text through a real file, named differently from the built "modflow.ibs" so that a
    // round trip does not overwrite its own source. New log text is appended to what the caller's
    // string already holds.
    bool import(const QByteArray& text, QString& log)
    {
        const QString path = folder.filePath("input.ibs");
        testsupport::writeWholeFile(path, text);
        QTextStream out(&log);
        const bool result = ibs->ImportModflow1996File(out, path);
        out.flush();
        return result;
    }
    // The editor answers with these values (and switches); counts its runs.
    void answerWith(const QList<double>& values, bool accept = true)
    {
        // The values are captured by copy, so the editor can outlive the call to answerWith. It
        // records the request before overwriting it; the other order would make lastShown the
        // answer instead of what the dialog was opened with.
        editor = [this, values, accept](Ibs&, Ibs::EditRequest& request) {
            ++editorRuns;
            lastShown = request.values;
            request.values = values;
            return accept;
        };
    }

    // The edits with the editor in the dialog's place.
    void edit(CellEditPlace place, int layer = 0, int row = 0, int column = 0)
    {
        testsupport::editCell(*ibs, place, editor, layer, row, column);
    }
    void editPolygon() { testsupport::editShape(*ibs, true, editor); }

    std::function<bool(Ibs&, Ibs::EditRequest&)> editor;
    std::unique_ptr<Ibs> ibs;
    int editorRuns = 0;
    QList<double> lastShown;
};

// Six fields of ten columns, as expected for each time step once saveCompaction has been stored as
// false.
const QString kStepLine = "         0         0         0         1         0         1";

TEST_F(IBSPackageTest, InputFileHasTheFlaggedLayersArraysAndAStepLineEach)
{
    ::setPeriods(*dis, {3, 1});
    // Index 1 is the layer the file calls Layer 2: indices count from 0 in the project and from 1
    // in the written labels.
    dis->layers[1].LAY_IBS1 = 1;
    store("MDT_IBS_HC", 1, filled(6, 25.5));
    store("MDT_IBS_SFE", 1, {1, 2, 3, 4, 5, 6});
    store("MDT_IBS_HC", 0, filled(6, 7));  // an unflagged layer is not written
    ibs->saveCompaction = false;
    ASSERT_TRUE(ibs->WriteSettings());
    ibs->saveCompaction = true;  // the build writes what is stored
    const QStringList lines = written();
    // One line for item 1, one for the flags, six for layer 2 (HC 1, Sfe a header and 2 rows, Sfv
    // 1, COM 1), one for item 7 and one for each of the 3 + 1 time steps: 1 + 1 + 6 + 1 + 4 = 13.
    ASSERT_EQ(lines.size(), 13);
    EXPECT_EQ(lines[0], "       508         1");
    EXPECT_EQ(lines[1], " 0 1 0 0");
    // Six equal values shrink to one CONSTANT line, while the differing Sfe values below need an
    // INTERNAL header followed by a line for each grid row.
    EXPECT_EQ(lines[2], "CONSTANT   25.5 -- 3. HC(NCOL,NROW) of Layer 2 ");
    EXPECT_EQ(lines[3], "INTERNAL 1 (FREE) -1 -- 4. Sfe(NCOL,NROW) of Layer 2");
    EXPECT_EQ(lines[4], "1 2 3 ");
    EXPECT_EQ(lines[6], "CONSTANT   0 -- 5. Sfv(NCOL,NROW) of Layer 2 ") << "no stored row";
    EXPECT_EQ(lines[7], "CONSTANT   0 -- 6. COM(NCOL,NROW) of Layer 2 ");
    EXPECT_EQ(lines[8], "         0         0         0       511       511       511 -- 7. ISUBFM ICOMFM IHCFM "
                        "ISUBUN ICOMUN IHCUN");
    for (int step = 9; step < 13; ++step)
        EXPECT_EQ(lines[step], kStepLine) << step;
    // The build read the stored settings over the members, so the true assigned after
    // WriteSettings is gone from memory as well.
    EXPECT_FALSE(ibs->saveCompaction);
    EXPECT_EQ(ibs->outputControlFlag, 1);
    EXPECT_EQ(ibs->GetNameFileEntry(), "IBS" + QString(14, ' ') + "113 modflow.ibs\r\n");

    // The rows of layer 2 are still stored; clearing the flag alone is enough to keep its arrays
    // out of the file.
    dis->layers[1].LAY_IBS1 = 0;
    EXPECT_EQ(written().size(), 1 + 1 + 1 + 4) << "items 1, 2, 7 and 8 only";
    ibs->setRebuildWanted(false);
    EXPECT_EQ(ibs->WriteInputFile(nullptr, folder.path() + "/"), -1);
}

TEST_F(IBSPackageTest, AnEditedLayerIsStoredBeforeTheFileIsWritten)
{
    dis->layers[0].LAY_IBS1 = 1;
    ibs->LoadData(-1, 0, -1, true, false);
    ibs->preconsolidationHead = filled(6, 4);
    // The array was assigned directly, which the package cannot notice. The flags mark it as
    // edited so that the build stores it before reading layers back; otherwise the file would show
    // the stored state instead of the 4s.
    ibs->setModifiedFlags();
    EXPECT_EQ(written().value(2), "CONSTANT   4 -- 3. HC(NCOL,NROW) of Layer 1 ");
}

TEST_F(IBSPackageTest, PestParametersAverageSfvOverTheFlaggedLayers)
{
    dis->layers[0].LAY_IBS1 = 1;
    dis->layers[2].LAY_IBS1 = 1;
    store("MDT_IBS_PN", 0, {2, 0, 0, 0, 0, 1});
    store("MDT_IBS_SFV", 0, {0.001, 5, 5, 5, 5, 0.25});
    // The parameter number 2.7 counts as 2. IBS_2 therefore has cells in two flagged layers, with
    // Sfv 0.001 and 0.003, and its start value is (0.001 + 0.003) / 2 = 0.002. IBS_1 has the one
    // cell with 0.25.
    store("MDT_IBS_PN", 2, {0, 2.7, 0, 0, 0, 0});
    store("MDT_IBS_SFV", 2, {9, 0.003, 9, 9, 9, 9});
    store("MDT_IBS_PN", 1, filled(6, 3));  // not flagged
    store("MDT_IBS_SFV", 1, filled(6, 3));
    EXPECT_EQ(ibs->SearchPestParameters(false), (QStringList{"IBS_1@0.25", "IBS_2@0.002"}));
    // With true the search is limited to parameters the model has active, and none is yet; for the
    // same reason the template build below returns -1 and creates no file.
    EXPECT_TRUE(ibs->SearchPestParameters(true).isEmpty());
    EXPECT_EQ(ibs->WritePestTemplateFile(nullptr, folder.path() + "/"), -1);
    EXPECT_FALSE(QFile::exists(folder.filePath("pest.ibs")));

    setActivePestParameters(*model, {"IBS_1"});
    const QStringList lines = written("pest.ibs");
    EXPECT_EQ(lines.value(0), "ptf !");
    EXPECT_TRUE(lines.value(1).startsWith("#Modflow Interbed Storage Package Template File; Built by "));
    const int sfv = lines.indexOf("INTERNAL 1 (FREE) -1 -- 5. [Sfv(NCOL,NROW)] of Layer 1");
    ASSERT_GT(sfv, 0);
    EXPECT_EQ(lines.value(sfv + 1), "0.001 5 5 ");
    EXPECT_EQ(lines.value(sfv + 2), "5 5 ! IBS_1       ! ");
    // The last cell carries parameter 1, which is active, so its number gives way to a marker. The
    // first cell carries parameter 2, which is not active, and keeps its 0.001 in the row above.
    EXPECT_EQ(ibs->templateStatus(), 1);

    // Esc during the template: the template says so, the input file's status stays.
    ibs->setStatus(Ibs::FileBuilt);
    model->runSettings().stopRequested = true;
    EXPECT_EQ(ibs->WritePestTemplateFile(nullptr, folder.path() + "/"), Ibs::BuildCancelled);
    model->runSettings().stopRequested = false;
    EXPECT_EQ(ibs->templateStatus(), Ibs::BuildCancelled);
    EXPECT_EQ(ibs->status(), Ibs::FileBuilt);
}

TEST_F(IBSPackageTest, OnlyTheFirstPeriodMayBeSteady)
{
    const QString error =
        "  [Error] When the IBS package is used, only the first stress period may be set as steady-state.\r\n";
    const struct {
        // One entry for each stress period. A first period that is transient is not enough to
        // pass: {false, true} fails because a later period is steady.
        QList<bool> steady;
        bool passes;
    } cases[] = {{{true, false, false}, true}, {{false, true}, false}, {{true}, true}, {{true, false, true}, false}};
    for (const auto& c : cases) {
        ::setPeriods(*dis, QVector<int>(c.steady.size(), 1).toList());
        for (int p = 0; p < c.steady.size(); ++p)
            dis->periods[p].isSteady = c.steady[p];
        QString report;
        QTextStream out(&report);
        EXPECT_EQ(ibs->CheckModelData(&out), c.passes);
        out.flush();
        EXPECT_EQ(report, c.passes ? QString() : error);
    }
    // A null report is accepted and the verdict is unchanged. The project is still in the state of
    // the last case, true, false, true, so the answer is false.
    EXPECT_FALSE(ibs->CheckModelData(nullptr));
}

TEST_F(IBSPackageTest, ArraysOfALayerAreStoredAndWrongSizedRowsLoadAsZeros)
{
    // Creates zero rows for layers that have none. Rows that exist are left as they are, which the
    // second call shows with the 9s.
    ibs->InitializeData();
    for (int layer = 0; layer < 4; ++layer)
        EXPECT_EQ(stored("MDT_IBS_PN", layer), filled(6, 0)) << layer;
    store("MDT_IBS_HC", 2, filled(6, 9));
    ibs->InitializeData();
    EXPECT_EQ(stored("MDT_IBS_HC", 2), filled(6, 9)) << "a second call changes nothing";

    // Five values for six cells. On loading, the row is replaced by zeros as a whole rather than
    // being padded, and the well-formed HC row of the same layer is unaffected.
    store("MDT_IBS_SFE", 2, {1, 2, 3, 4, 5});
    ASSERT_TRUE(ibs->LoadData(-1, 2, -1, false, false));
    EXPECT_EQ(ibs->preconsolidationHead, filled(6, 9));
    EXPECT_EQ(ibs->elasticStorageFactor, filled(6, 0));
    // A change in memory alone serves as a probe: it survives a load that finds layer 2 already
    // loaded and disappears when the fourth argument forces a read.
    ibs->preconsolidationHead[0] = 1;
    ASSERT_TRUE(ibs->LoadData(-1, 2, -1, false, false));
    EXPECT_EQ(ibs->preconsolidationHead[0], 1) << "the loaded layer is kept without force";
    ASSERT_TRUE(ibs->LoadData(-1, 2, -1, true, false));
    EXPECT_EQ(ibs->preconsolidationHead[0], 9);

    model->grid().currentRow = 1;
    model->grid().currentColumn = 2;
    ibs->GetCurrentCellValue();
    // The values come in field order HC, Sfe, Sfv, COM, PN, so index 4 below is the parameter
    // number. Row 1, column 2 is element 5 of the loaded arrays.
    EXPECT_EQ(ibs->currentCellValues, (QList<double>{9, 0, 0, 0, 0}));
    ibs->setModified(false);
    EXPECT_FALSE(ibs->SetCurrentCellValue()) << "nothing changes";
    EXPECT_FALSE(ibs->isModified());
    ibs->currentCellValues[4] = 3;
    EXPECT_TRUE(ibs->SetCurrentCellValue());
    EXPECT_EQ(ibs->parameterNumber[5], 3);
    EXPECT_EQ(ibs->GetCellValue(model->grid().GetCellIndex3D(2, 1, 0), 4), 3) << "the layer of the index does not count";
    // Field numbers run from 0 to 4; number 5 answers 0 instead of reading past the fields.
    EXPECT_EQ(ibs->GetCellValue(0, 5), 0);
    // The equal-value highlight compares the chosen field, HC for any other number.
    ibs->setFloodFillParameter(4);
    EXPECT_EQ(ibs->LayerHighlightValues(2), ibs->parameterNumber);
    ibs->setFloodFillParameter(7);
    EXPECT_EQ(ibs->LayerHighlightValues(2), ibs->preconsolidationHead);

    ibs->saveSubsidence = false;
    ASSERT_TRUE(ibs->SaveData(-1, 2, -1));
    // The project has two periods, yet index 5 is answered with true: the data do not depend on
    // the period.
    EXPECT_TRUE(ibs->HasPeriodData(5));
    // A second package on the same project sees what was stored and nothing of the first one's
    // memory, so the switch and the parameter number below prove that SaveData wrote both settings
    // and arrays.
    Ibs reopened(model->packageParts(), nullptr);
    ASSERT_TRUE(reopened.LoadData(-1, 2, -1, false, false));
    EXPECT_FALSE(reopened.saveSubsidence);
    EXPECT_EQ(reopened.parameterNumber[5], 3);
    const auto rows = reopened.CellInfoRows(model->grid().GetCellIndex3D(2, 1, 1));
    ASSERT_EQ(rows.size(), 6);
    EXPECT_EQ(rows[0].kind, CellPropertyRow::Header);
    EXPECT_EQ(QList<int>({rows[0].cellLayer, rows[0].cellRow, rows[0].cellColumn}), QList<int>({1, 1, 2}));
    EXPECT_STREQ(rows[1].fieldKey, "HC");
    EXPECT_STREQ(rows[5].fieldKey, "PN");
    EXPECT_EQ(rows[5].value, "3");
}

TEST_F(IBSPackageTest, ImportReadsFixedFieldsAndEveryFlaggedLayersArrays)
{
    QString log;
    // IBQ 3 and 2 flag interbeds, -1 none (the engine takes a positive flag only); a line that
    // ends early counts as 0 and the import goes on.
    ASSERT_TRUE(import("       508         1\n 3 2-1\nCONSTANT 5\nCONSTANT 1e-4\nCONSTANT 1e-3\nCONSTANT 0\n"
                       "INTERNAL 1.0 (FREE) 0\n1 2 3\n4 5 6\nCONSTANT 2\nCONSTANT 3\nCONSTANT 4\n"
                       "         0         0         0       511       511       511\n"
                       "         0         0         0       511       511       511\n",
                       log))
        << log.toStdString();
    EXPECT_EQ(ibs->cellBudgetUnit, 508);
    EXPECT_EQ(ibs->outputControlFlag, 1);
    QList<int> flags;
    for (const Layer& layer : dis->layers)
        flags << layer.LAY_IBS1;
    // Flags are read from fields two columns wide: " 3", " 2" and "-1" give 1, 1 and 0, and the
    // fourth layer, beyond the end of the line, gives 0. What is kept is 1 or 0, not the number in
    // the file.
    EXPECT_EQ(flags, (QList<int>{1, 1, 0, 0}));
    EXPECT_EQ(stored("MDT_IBS_HC", 0), filled(6, 5));
    EXPECT_EQ(stored("MDT_IBS_SFE", 0), filled(6, 1e-4));
    EXPECT_EQ(stored("MDT_IBS_HC", 1), (QList<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(stored("MDT_IBS_COM", 1), filled(6, 4));
    EXPECT_TRUE(stored("MDT_IBS_HC", 2).isEmpty());
    EXPECT_TRUE(log.endsWith("....imported successfully.\r\n")) << log.toStdString();

    // What we write reads back to the same arrays.
    const QByteArray ours = testsupport::readWholeFile(folder.filePath("modflow.ibs"));
    // Builds modflow.ibs from the imported data; the import that follows reads that file, so the
    // arrays have to survive both directions.
    written();
    ASSERT_TRUE(import(testsupport::readWholeFile(folder.filePath("modflow.ibs")), log));
    EXPECT_EQ(stored("MDT_IBS_HC", 1), (QList<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(stored("MDT_IBS_SFE", 0), filled(6, 1e-4));
    Q_UNUSED(ours);

    // A free-format item 1 reads as the engine reads it: blanks inside a ten-column field are
    // ignored, so "508 1" is 5081, and the next field is blank.
    ASSERT_TRUE(import("508 1\n 0 0 0 0\n", log));
    EXPECT_EQ(ibs->cellBudgetUnit, 5081);
    EXPECT_EQ(ibs->outputControlFlag, 0);
}

TEST_F(IBSPackageTest, ARefusedFileKeepsNothing)
{
    QString log;
    // The flag of layer 1 and its HC array have been read when the second array fails on "abc".
    // Neither may be left in the project, or a refused file would leave half a package behind.
    EXPECT_FALSE(import("         0         0\n 1\nCONSTANT 5\nCONSTANT abc\n", log));
    EXPECT_TRUE(stored("MDT_IBS_HC", 0).isEmpty());
    EXPECT_EQ(dis->layers[0].LAY_IBS1, 0);
    EXPECT_FALSE(log.contains("imported successfully"));
}

TEST_F(IBSPackageTest, SectionEditOfAnotherLayerStoresThatLayersArraysAtOnce)
{
    ibs->InitializeData();
    model->packageSet().editingData = ibs.get();
    model->grid().currentLayer = 0;
    // Layer 0 is loaded while the edit goes to layer 2. That separates the three places a value
    // can be in: the table, the section and the loaded arrays.
    ibs->LoadData(-1, 0, -1, true, false);
    ibs->LoadRowSection(-1, -1, 1);
    ASSERT_EQ(ibs->rowSections[0].size(), 4 * 3);
    answerWith({1, 2, 3, 4, 5});
    edit(CellEditPlace::RowSection, 2, 1, 2);
    EXPECT_EQ(lastShown, filled(5, 0));
    for (int field = 0; field < Ibs::kFieldCount; ++field) {
        // The same cell has two addresses: row 1 * 3 + column 2 = 5 in its layer's array, and
        // layer 2 * 3 columns + column 2 = 8 in the section of the row.
        EXPECT_EQ(stored(Ibs::fieldName(field), 2).value(5), field + 1) << field;
        EXPECT_EQ(ibs->rowSections[field].value(2 * 3 + 2), field + 1);
        EXPECT_EQ(*ibs->fieldArray(field), filled(6, 0)) << "the loaded layer 0 stays";
    }
    EXPECT_TRUE(ibs->isModified());

    // An OK without a change leaves the earlier edit marked.
    answerWith({1, 2, 3, 4, 5});
    edit(CellEditPlace::RowSection, 2, 1, 2);
    EXPECT_TRUE(ibs->isModified());

    // Copy and paste of a section cell.
    ibs->GetRowSectionCellValue(model->grid().GetCellIndex3D(2, 1, 2));
    // Cleared so that the mark seen after the paste can come from the paste alone.
    ibs->setModified(false);
    ASSERT_TRUE(ibs->SetRowSectionCellValue(0, 1, 0));
    EXPECT_TRUE(ibs->isModified()) << "the paste changed stored rows";
    EXPECT_EQ(ibs->preconsolidationHead[3], 1) << "the loaded layer takes the pasted cell";
    EXPECT_EQ(stored("MDT_IBS_PN", 0).value(3), 5);

    // "Copy Slice Data": row 1 of every layer into row 0, stored and in the loaded layer.
    ibs->CopySectionData(false, -1, -1, 1, 0);
    EXPECT_EQ(stored("MDT_IBS_SFE", 2).mid(0, 3), stored("MDT_IBS_SFE", 2).mid(3, 3));
    EXPECT_EQ(stored("MDT_IBS_SFE", 2).value(2), 2);
    EXPECT_EQ(ibs->preconsolidationHead.mid(0, 3), ibs->preconsolidationHead.mid(3, 3));
    EXPECT_EQ(ibs->preconsolidationHead.value(0), 1);
}

// The column forms do on a column's line what the row forms do on a row's: a section cell's
// values copied and pasted at another of the column's cells, the outline of the highlighted field.
TEST_F(IBSPackageTest, AColumnSectionsCellIsCopiedPastedAndOutlinedAlongTheColumn)
{
    ibs->InitializeData();
    model->packageSet().editingData = ibs.get();
    model->grid().currentLayer = 0;
    ibs->LoadData(-1, 0, -1, true, false);
    ibs->LoadColumnSection(-1, -1, 2);
    // A column section has one value for each layer and row, 4 * 2 = 8, addressed as layer * 2 +
    // row.
    ASSERT_EQ(ibs->columnSections[0].size(), 4 * 2);
    answerWith({1, 2, 3, 4, 5});
    edit(CellEditPlace::ColumnSection, 2, 1, 2);
    ibs->GetColumnSectionCellValue(model->grid().GetCellIndex3D(2, 1, 2));
    EXPECT_EQ(ibs->columnSectionCellValues, QList<double>({1, 2, 3, 4, 5}));
    EXPECT_TRUE(ibs->rowSectionCellValues.isEmpty()) << "the row's copy is another";

    ASSERT_TRUE(ibs->SetColumnSectionCellValue(0, 0, 2));
    for (int field = 0; field < Ibs::kFieldCount; ++field) {
        EXPECT_EQ(stored(Ibs::fieldName(field), 0).value(2), field + 1) << field;
        EXPECT_EQ(ibs->columnSections[field].value(0), field + 1) << "layer 0, row 0 of the column";
        EXPECT_EQ(ibs->fieldArray(field)->value(2), field + 1) << "the loaded layer takes the cell";
    }

    ibs->setFloodFillParameter(3);
    QList<double> outlined;
    ibs->ShowColumnSection(2, [&](const QList<double>& values) { outlined = values; });
    EXPECT_EQ(outlined, ibs->columnSections[3]);
    // Layer 2, row 1 of the column is element 2 * 2 + 1 = 5; field 3 received the fourth answer,
    // 4.
    EXPECT_EQ(outlined.value(2 * 2 + 1), 4);
}

TEST_F(IBSPackageTest, RefinementRepeatsColumnsRowsAndLayers)
{
    // Reduced to two layers so that the repeat counts {2, 3} below match the number of layers.
    dis->layers.removeLast();
    dis->layers.removeLast();
    dis->NLAY = 2;
    store("MDT_IBS_HC", 0, {1, 2, 3, 4, 5, 6});
    store("MDT_IBS_HC", 1, filled(6, 7));
    ibs->LoadData(-1, 1, -1, true, true);
    ibs->polygons.append(rectangle(0, 0, 10, 10, 0, 3));
    ASSERT_TRUE(ibs->SaveData(-1, 1, -1));
    // The lists give how often each column, row and layer is repeated. Columns {1, 2, 1} turn 1 2
    // 3 into 1 2 2 3, rows {2, 1} write the first row twice, and layers {2, 3} send old layer 0 to
    // 0 and 1 and old layer 1 to 2, 3 and 4.
    ibs->RefineGridPeriod({1, 2, 1}, {2, 1}, {2, 3}, 0, nullptr);
    EXPECT_EQ(ibs->refinedColumnCount, 4);
    EXPECT_EQ(ibs->refinedRowCount, 3);
    const QList<double> refined = {1, 2, 2, 3, 1, 2, 2, 3, 4, 5, 5, 6};
    EXPECT_EQ(stored("MDT_IBS_HC", 0), refined);
    EXPECT_EQ(stored("MDT_IBS_HC", 1), refined);
    for (int layer = 2; layer < 5; ++layer) {
        EXPECT_EQ(stored("MDT_IBS_HC", layer), filled(12, 7)) << layer;
        QList<ZPolygon2D> shapes;
        ZModflowUtility::getPolygonsFromDBXML(model->m_id, kIbsTable, "MDT_IBS_polygonsXML", layer, -1, -1, shapes);
        EXPECT_EQ(shapes.size(), 1) << layer;
    }
    EXPECT_EQ(ibs->endColumn, 4);
    EXPECT_EQ(ibs->endRow, 3);
}

TEST_F(IBSPackageTest, DataToolsOfferTheGridsFormatsAndLendOneField)
{
    auto codes = [](const ZObjectData::FilterFormatList& formats) {
        QList<int> ids;
        for (const auto& format : formats)
            ids << format.code;
        return ids;
    };
    EXPECT_EQ(codes(ibs->getImportFormats()), (QList<int>{0, 1, 2, 3, 5, 4})) << "a Cartesian project";
    EXPECT_EQ(codes(ibs->getExportFormats()), (QList<int>{0, 1, 2, 3, 5, 4}));
    session.coordinateSystemId = 0;
    // Unequal column widths remove format 3 from both lists, while coordinate system 0 adds format
    // 6 to the import list alone.
    dis->DELR = {10, 20, 10};
    EXPECT_EQ(codes(ibs->getImportFormats()), (QList<int>{0, 1, 2, 5, 4, 6})) << "no SURFER grid on this grid";
    EXPECT_EQ(ibs->GetImportFields().value(4), (QList<int>{0, 1, 2, 5, 4, 6}));
    EXPECT_EQ(codes(ibs->getExportFormats()), (QList<int>{0, 1, 2, 5, 4})) << "nothing writes an array as a shapefile";

    ibs->LoadData(-1, 0, -1, true, false);
    EXPECT_FALSE(ibs->dataExchange()->ImportData({folder.filePath("none.txt"), 0, 7, 0, 1, 1, 2, 3, 0, 0, false, 0,
                                                  "ALL", {}}));
    ibs->SetDataMap({{"MDT_IBS_SFV", filled(6, 2)}});
    EXPECT_EQ(ibs->inelasticStorageFactor, filled(6, 2));
    EXPECT_EQ(ibs->preconsolidationHead, filled(6, 0));
    EXPECT_EQ(ibs->GetValueRangeMap().value("MDT_IBS_PN"), (QList<double>{0, 99999, 1}));
    EXPECT_FALSE(ibs->exportToFile(folder.filePath("out.txt"), 0, 5, {}));

    // The raster and point files are read, not passed over.
    const QString points = folder.filePath("points.csv");
    // Both points have the value 8, so whatever weights the interpolation gives them, each cell
    // must come out as 8.
    testsupport::writeWholeFile(points, "x,y,value\n5,15,8\n25,5,8\n");
    ASSERT_TRUE(ibs->dataExchange()->ImportData({points, 5, Ibs::Com, 0, 1, 1, 2, 3, 2, 1000, false, 0, "ALL", {}}));
    EXPECT_EQ(ibs->startingCompaction, filled(6, 8));
    EXPECT_EQ(stored("MDT_IBS_COM", 0), filled(6, 8));
}

// Stands for the part of a shape that falls into one cell: index is the cell, id the shape it
// belongs to, and values follow the field order HC, Sfe, Sfv, COM, PN.
cell piece(int index, const QString& shape, const QList<double>& values)
{
    cell record;
    record.index = index;
    record.id = shape;
    record.values = values;
    return record;
}

TEST_F(IBSPackageTest, ShapeValuesReplaceTheCellsValues)
{
    ibs->LoadData(-1, 0, -1, true, false);
    ibs->preconsolidationHead = filled(6, 100);
    // Whatever the operation, the value replaces; a shape without HC gives nothing.
    ibs->ApplyPolygonIntersections(1, {piece(0, "a", {5, 0.001, 0.01, 0, 3}), piece(1, "a", {kNoValue, 1, 1, 1, 1})}, -1);
    EXPECT_EQ(ibs->preconsolidationHead, (QList<double>{5, 100, 100, 100, 100, 100}));
    EXPECT_EQ(ibs->parameterNumber[0], 3);
    ibs->ApplyPolygonIntersections(0, {piece(1, "a", {kNoValue, 1, 1, 1, 1})}, 1);
    EXPECT_EQ(ibs->elasticStorageFactor[1], 0);
    EXPECT_EQ(stored("MDT_IBS_HC", 0).value(0), 5) << "stored at once";

    // Cell 2 gets Sfe 1, 2 and 6 from polyline p and 10 from q. Pieces of one polyline are
    // averaged, (1 + 2 + 6) / 3 = 3, but q begins a new average and its 10 replaces the 3.
    const QList<cell> pieces = {piece(2, "p", {1, 1, 0, 0, 2}), piece(2, "p", {1, 2, 0, 0, 3}),
                                piece(2, "p", {1, 6, 0, 0, 3}), piece(3, "p", {1, 1, 0, 0, 2}),
                                piece(3, "p", {1, 1, 0, 0, 3}), piece(2, "q", {1, 10, 0, 0, 0})};
    ibs->ApplyPolylineIntersections(false, pieces, 1);
    EXPECT_EQ(ibs->elasticStorageFactor[2], 10) << "a later polyline starts again";
    ibs->ApplyPolylineIntersections(false, pieces.mid(0, 3), 1);
    EXPECT_EQ(ibs->elasticStorageFactor[2], 3);
    // Cell 3 has parameter numbers 2 and 3 with mean 2.5. Applied as the single field 4 it is cut
    // to 2; applied with all fields it stays 2.5.
    ibs->ApplyPolylineIntersections(true, pieces, 4);
    EXPECT_EQ(ibs->parameterNumber[3], 2) << "the mean 2.5 truncated";
    ibs->ApplyPolylineIntersections(true, pieces, -1);
    EXPECT_EQ(ibs->parameterNumber[3], 2.5) << "all values: averaged like the others";
}

TEST_F(IBSPackageTest, EditorsOfACellAResetAndAPolygon)
{
    ibs->InitializeData();
    ASSERT_TRUE(ibs->LoadData(-1, 0, -1, true, true));
    model->grid().currentRow = 1;
    model->grid().currentColumn = 0;
    answerWith({1, 2, 3, 4, 5});
    edit(CellEditPlace::CurrentCell);
    EXPECT_EQ(ibs->elasticStorageFactor, (QList<double>{0, 0, 0, 2, 0, 0}));
    EXPECT_TRUE(ibs->isModified());

    editor = [](Ibs&, Ibs::EditRequest& request) {
        request.values = {7, 7, 7, 7, 7};
        request.wholeModel = true;
        return true;
    };
    edit(CellEditPlace::Reset);
    EXPECT_EQ(ibs->startingCompaction, filled(6, 7));
    EXPECT_EQ(stored("MDT_IBS_COM", 3), filled(6, 7)) << "the whole model";

    ZPolygon2D polygon = rectangle(0, 0, 30, 20, 0, kNoValue);
    ibs->polygons = {polygon};
    ibs->setPickedVertex(0);
    ibs->setModified(false);
    // The answer equals what the dialog shows for missing values. The polygon then holds zeros in
    // place of the markers, yet this does not count as a change.
    answerWith({0, 0, 0, 0, 0});
    editPolygon();
    EXPECT_EQ(lastShown, filled(5, 0)) << "the no-value marker shows as 0";
    EXPECT_EQ(ibs->polygons[0].values, filled(5, 0));
    EXPECT_FALSE(ibs->isModified()) << "nothing changed";
}

class IBSManyLayersTest : public IBSPackageTest
{
protected:
    IBSManyLayersTest() : IBSPackageTest(45) {}
};

TEST_F(IBSManyLayersTest, FortyFlagsALine)
{
    const QStringList lines = written();
    // Forty flags of two columns fill the 80 columns of a line, and the remaining 45 - 40 = 5 go
    // on a line of their own.
    EXPECT_EQ(lines.value(1).size(), 80);
    EXPECT_EQ(lines.value(2), " 0 0 0 0 0");
}

}  // namespace
