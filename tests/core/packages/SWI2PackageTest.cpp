// The seawater-intrusion package on a 3 x 2 grid: settings in the settings document, one layer in
// memory with its ISOURCE and zeta rows, the current cell and the editor, refinement, the input
// file and its import.
#include "core/packages/BasicPackagesProject.h"
#include "model/ModelDataStore.h"
#include "packages/ZModflowSWI2Package.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTextStream>

namespace {

using Swi = ZModflowSWI2Package;
const QString kSwiTestTable = QStringLiteral("ModelData");

// Inherits the project, so tests use model and folder directly. A layer has six cells in row
// order, three columns to a row: cell (row, column) is at row * 3 + column, counted from zero.
class SWI2PackageTest : public ::testing::Test, public SmallGridProject
{
protected:
    explicit SWI2PackageTest(int layers = 2) : SmallGridProject(layers)
    {
        swi = std::make_unique<Swi>(model.get(), nullptr);
    }
    // The editor belongs to the class, not to one package, and a test's editor captures its local
    // variables by reference. Left in place, it would be called after those variables are gone.
    ~SWI2PackageTest() override { Swi::setEditor({}); }

    // Puts a layer's row straight into the store, past the package. Layers count from zero; the
    // two -1 keys are unused for layer rows.
    void store(const QString& name, int layer, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, kSwiTestTable, name, layer, -1, -1, values));
    }
    QList<double> stored(const QString& name, int layer) const
    {
        QList<double> values;
        ModelDataStore::readDoubleList(model->m_id, kSwiTestTable, name, layer, -1, -1, values);
        return values;
    }
    // Layer -1 asks for data that belongs to no layer, such as the settings document.
    bool exists(const QString& name, int layer) const
    {
        return ModelDataStore::modelDataExists(model.get(), name, layer, -1, -1);
    }
    QStringList written()
    {
        // Without the flag WriteInputFile() returns -1 and writes nothing.
        swi->rebuildInputFile = true;
        EXPECT_EQ(swi->WriteInputFile(nullptr, folder.path() + "/"), 1);
        QStringList lines;
        EXPECT_TRUE(readCrLfLines(folder.filePath("modflow.swi"), lines));
        return lines;
    }
    // A fresh package importing the text; its log in `log`.
    bool import(const QByteArray& text, QString* log = nullptr)
    {
        const QString path = folder.filePath("input.swi");
        testsupport::writeWholeFile(path, text);
        QString text2;
        QTextStream out(&text2);
        // A new package, so values set earlier in a test cannot pass for imported ones. Pointers
        // to the old package end here; rows already in the store stay.
        swi = std::make_unique<Swi>(model.get(), nullptr);
        const bool result = swi->ImportModflow2000File(out, path);
        out.flush();
        if (log)
            *log = text2;
        return result;
    }
    // Needs a written() call before it, whose modflow.swi it reads.
    bool reimportWritten()
    {
        return import(testsupport::readWholeFile(folder.filePath("modflow.swi")));
    }

    // Destroyed before the project base class, so the package never outlives the model it was
    // given.
    std::unique_ptr<Swi> swi;
};

TEST_F(SWI2PackageTest, DefaultsWriteTheItemsWithNuPaddedToItsCount)
{
    swi->InitializeData();
    const QStringList lines = written();
    ASSERT_GE(lines.size(), 7);
    EXPECT_TRUE(lines[0].startsWith("#Modflow Seawater Intrusion 2 Package Input File; Built by ")) << lines[0].toStdString();
    EXPECT_EQ(lines[1], "1 0 0 312 308 0  -- 1. NSRF ISTRAT NOBS ISWIZT ISWIBD ISWIOBS [OPTIONS]");
    EXPECT_EQ(lines[2], "2 1 0 -- 2a. NSOLVER IPRSOL MUTSOL");
    EXPECT_EQ(lines[3], "50 30 1 0.01 0.01 1 0 1  -- 2b. MXITER ITER1 NPCOND ZCLOSE RCLOSE RELAX NBPOL DAMP [DAMPT]");
    EXPECT_EQ(lines[4], "0.2 0.2 0.1 0.1 -- 3a. TOESLOPE TIPSLOPE [ALPHA] [BETA]");
    EXPECT_EQ(lines[5], "CONSTANT   0  -- 4. NU(ISTRAT = 0 : NSRF + 2; ISTRAT = 1 : NSRF + 1) ");
    // ISTRAT 0 with one surface needs NSRF + 2 = 3 values. The writer fills up the package's own
    // list, not just the line in the file.
    EXPECT_EQ(swi->NU, filled(3, 0)) << "padded in the package";
    EXPECT_EQ(lines[6], "CONSTANT   0 -- 5. ZETA(NCOL, NROW)for Surface 1; Layer 1 ");
    EXPECT_EQ(lines[7], "CONSTANT   0 -- 5. ZETA(NCOL, NROW)for Surface 1; Layer 2 ");
    EXPECT_EQ(lines[8], "CONSTANT   0.2 -- 6. SSZ(NCOL, NROW) for Layer 1 ") << "the default porosity";
    EXPECT_EQ(lines[11], "CONSTANT   0 -- 7. ISOURCE(NCOL, NROW) for Layer 2 ");
    // The header, five lines for items 1, 2a, 2b, 3a and 4, then two layers each of zeta, porosity
    // and ISOURCE: 1 + 5 + 6 = 12.
    EXPECT_EQ(lines.size(), 12);
    EXPECT_EQ(swi->GetNameFileEntry(), "SWI2" + QString(13, ' ') + "123 modflow.swi\r\n");

    swi->rebuildInputFile = false;
    EXPECT_EQ(swi->WriteInputFile(nullptr, folder.path() + "/"), -1);
}

TEST_F(SWI2PackageTest, SolverDampingAndAdaptiveStepsAndTheirReimport)
{
    // A negative DAMP brings DAMPT into item 2b; with the default DAMP of 1 the line ends without
    // it.
    swi->DAMP = -0.5;
    swi->DAMPT = 0.7;
    swi->adaptive = true;
    swi->NADPTMX = 7;
    swi->ADPTFCT = 0.25;
    swi->ISTRAT = 1;
    swi->NU = {0, 0.025, 1, 2, 3};  // more than NSRF + 1: all written
    ASSERT_TRUE(swi->SaveSettingsXML());
    QStringList lines = written();
    EXPECT_EQ(lines[1], "1 1 0 312 308 0 ADAPTIVE -- 1. NSRF ISTRAT NOBS ISWIZT ISWIBD ISWIOBS [OPTIONS]");
    EXPECT_EQ(lines[3], "50 30 1 0.01 0.01 1 0 -0.5 0.7 -- 2b. MXITER ITER1 NPCOND ZCLOSE RCLOSE RELAX NBPOL DAMP [DAMPT]");
    // The adaptive option inserts item 3b, which moves NU down one line.
    EXPECT_EQ(lines[5], "7 1 0.25 -- 3b. NADPTMX NADPTMN ADPTFCT");
    // Values that differ are written as an INTERNAL array with the numbers on the next line; a
    // uniform list is one CONSTANT line.
    EXPECT_EQ(lines[6], "INTERNAL 1 (FREE) -1  -- 4. NU(ISTRAT = 0 : NSRF + 2; ISTRAT = 1 : NSRF + 1)");
    EXPECT_EQ(lines[7], "0 0.025 1 2 3 ");

    // Our own comments are not values: DAMPT comes back, ADAPTIVE is the option word.
    ASSERT_TRUE(reimportWritten());
    EXPECT_EQ(swi->DAMP, -0.5);
    EXPECT_EQ(swi->DAMPT, 0.7);
    EXPECT_TRUE(swi->adaptive);
    EXPECT_EQ(swi->NADPTMX, 7);
    EXPECT_EQ(swi->ALPHA, 0.1);
    EXPECT_EQ(swi->NU, (QList<double>{0, 0.025})) << "NSRF + 1 values are read";

    // The package counts solvers from zero and the file from one: 0 here is written as 1, the
    // direct solver, and read back as 0.
    swi->NSOLVER = 0;
    swi->adaptive = false;
    ASSERT_TRUE(swi->SaveSettingsXML());
    lines = written();
    EXPECT_EQ(lines[2], "1 1 0 -- 2a. NSOLVER IPRSOL MUTSOL");
    EXPECT_TRUE(lines[3].startsWith("0.2 0.2 0.1 0.1 -- 3a.")) << "no 2b with the direct solver";
    ASSERT_TRUE(reimportWritten());
    EXPECT_EQ(swi->NSOLVER, 0);
    EXPECT_FALSE(swi->adaptive);
    // The file has no item 2b now, so the fresh package keeps its default.
    EXPECT_EQ(swi->MXITER, 50) << "2b keeps its values";
}

TEST_F(SWI2PackageTest, ZetaIsWrittenWithinItsCellsSurfaceBySurface)
{
    // The stored names count surfaces from zero, the file from one: ZETA0 is surface 1, ZETA1
    // surface 2.
    swi->NSRF = 2;
    store("MDT_CellTop", 0, filled(6, 10));
    store("MDT_CellBottom", 0, filled(6, -20));
    // With a cell top of 10 and bottom of -20, 12.5 is written as 10 and -30 as -20. Layer index 1
    // has no stored top or bottom, and its values pass unchanged.
    store("MDT_SWI2_ZETA0", 0, {12.5, -30, 0, 0, 0, 5});
    store("MDT_SWI2_ZETA1", 1, {1, 2, 3, 4, 5, 6});
    store("MDT_Porosity", 1, {0.1, 0.2, 0.3, 0.1, 0.2, 0.3});
    ASSERT_TRUE(swi->SaveSettingsXML());
    const QStringList lines = written();
    // The following lines are found relative to this one. The order is both layers of surface 1,
    // then both of surface 2; an INTERNAL array takes two more lines, one per grid row.
    const int first = lines.indexOf("INTERNAL 1 (FREE) -1 -- 5. ZETA(NCOL, NROW)for Surface 1; Layer 1");
    ASSERT_GT(first, 0);
    EXPECT_EQ(lines[first + 1], "10 -20 0 ");
    EXPECT_EQ(lines[first + 2], "0 0 5 ");
    EXPECT_EQ(lines[first + 3], "CONSTANT   0 -- 5. ZETA(NCOL, NROW)for Surface 1; Layer 2 ") << "no stored row";
    EXPECT_EQ(lines[first + 4], "CONSTANT   0 -- 5. ZETA(NCOL, NROW)for Surface 2; Layer 1 ");
    EXPECT_EQ(lines[first + 5], "INTERNAL 1 (FREE) -1 -- 5. ZETA(NCOL, NROW)for Surface 2; Layer 2");
    EXPECT_EQ(stored("MDT_SWI2_ZETA0", 0), (QList<double>{12.5, -30, 0, 0, 0, 5})) << "the stored values stay";

    ASSERT_TRUE(reimportWritten());
    // The file holds the limited values, so the import replaces 12.5 and -30 in the store for
    // good.
    EXPECT_EQ(stored("MDT_SWI2_ZETA0", 0), (QList<double>{10, -20, 0, 0, 0, 5}));
    EXPECT_EQ(stored("MDT_SWI2_ZETA1", 1), (QList<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(stored("MDT_Porosity", 1), (QList<double>{0.1, 0.2, 0.3, 0.1, 0.2, 0.3}));
    EXPECT_EQ(stored("MDT_Porosity", 0), filled(6, 0.2)) << "the import replaces the porosity";
}

TEST_F(SWI2PackageTest, ImportTakesTheNumbersBeforeTheFirstWord)
{
    // Item 3a of two numbers and a comment: ALPHA and BETA keep their defaults; "adaptive" in a
    // comment is no option; IPRSOL 0 is 999.
    const QByteArray text = "# comment\n"
                            "1 0 0 55 0 0 -- not adaptive\n"
                            "2 0 3\n"
                            "20 5 2 1e-3 2e-3 0.9 1 0.8\n"
                            "0.005 0.005 -- toe and tip\n"
                            "CONSTANT 0.025\n"
                            "CONSTANT -5\nCONSTANT -6\n"
                            "CONSTANT 0.3\nCONSTANT 0.3\n"
                            "INTERNAL 1 (FREE) -1\n1 2 3\n4 5 -2\nCONSTANT 1\n";
    QString log;
    ASSERT_TRUE(import(text, &log)) << log.toStdString();
    EXPECT_FALSE(swi->adaptive);
    EXPECT_EQ(swi->IPRSOL, 999);
    EXPECT_EQ(swi->MUTSOL, 3);
    // Held one lower than in the file, where it is 2; NBPOL below keeps the file's number.
    EXPECT_EQ(swi->NPCOND, 1);
    EXPECT_EQ(swi->ZCLOSE, 1e-3);
    EXPECT_EQ(swi->NBPOL, 1);
    EXPECT_EQ(swi->DAMP, 0.8);
    EXPECT_EQ(swi->DAMPT, 0.0) << "the line has none";
    EXPECT_EQ(swi->TOESLOPE, 0.005);
    EXPECT_EQ(swi->ALPHA, 0.1);
    EXPECT_EQ(swi->BETA, 0.1);
    // One CONSTANT fills the NSRF + 2 = 3 values.
    EXPECT_EQ(swi->NU, filled(3, 0.025));
    // The second zeta array of the file belongs to the second layer, index 1.
    EXPECT_EQ(stored("MDT_SWI2_ZETA0", 1), filled(6, -6));
    EXPECT_EQ(stored("MDT_SWI2_ISOURCE", 0), (QList<double>{1, 2, 3, 4, 5, -2}));
    EXPECT_TRUE(log.contains("......Read 5. ZETA(NCOL,NROW) of surface 1 in layer 2..[OK]\r\n")) << log.toStdString();
    EXPECT_TRUE(log.endsWith("....imported successfully.\r\n")) << log.toStdString();

    // The settings are stored with the arrays.
    swi = std::make_unique<Swi>(model.get(), nullptr);
    swi->LoadSettingsXML();
    EXPECT_EQ(swi->ITER1, 5);
    EXPECT_EQ(swi->RELAX, 0.9);
}

TEST_F(SWI2PackageTest, RefusedImportsKeepNothing)
{
    struct Case {
        const char* what;
        QByteArray text;
        const char* refusal;
    };
    // The refusals come at different depths: the first three at a bad number, the fourth at a
    // missing item. The last has good settings and NU and fails after three of six zeta values, so
    // nothing may be stored until the whole file has been read.
    const Case cases[] = {
        {"NSRF not a number", "abc 0 0 55 0 0\n1 0 3\n0.2 0.2\nCONSTANT 0\n",
         "\"abc\" is not a finite number (expected NSRF)"},
        {"NSRF beyond the surfaces read", "101 0 0 55 0 0\n1 0 3\n0.2 0.2\n",
         "NSRF is 101; from 1 to 100 surfaces are read"},
        {"NSOLVER neither solver", "1 0 0 55 0 0\n3 0 3\n0.2 0.2\n",
         "NSOLVER is 3; 1 (the direct solver) or 2 (PCG) is read"},
        {"file ends before item 3a", "1 0 0 55 0 0\n1 0 3\n# nothing more\n",
         "the file ends before 3a. TOESLOPE TIPSLOPE"},
        {"zeta cut short", "1 0 0 55 0 0\n1 0 3\n0.2 0.2\nCONSTANT 0\nINTERNAL 1 (FREE) -1\n1 2 3\n",
         "ZETA(NCOL,NROW) of surface 1 in layer 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString log;
        EXPECT_FALSE(import(c.text, &log));
        EXPECT_TRUE(log.contains(c.refusal)) << log.toStdString();
        EXPECT_TRUE(log.contains("input.swi, line ")) << log.toStdString();
        // The cases share one store, so a row left by any of them would show here.
        EXPECT_FALSE(exists("MDT_SWI2_ZETA0", 0));
        EXPECT_FALSE(exists("MDT_Porosity", 0));
        EXPECT_FALSE(exists("MDT_SWI2_SettingsXML", -1));
    }
}

TEST_F(SWI2PackageTest, LayersAreStoredAsRowsAndSurfacesBeyondNsrfLoadAsZeros)
{
    // InitializeData() creates rows for the current layer only; layer 0 stays without any.
    model->currentLayer = 1;
    swi->InitializeData();
    EXPECT_TRUE(exists("MDT_SWI2_ISOURCE", 1));
    EXPECT_TRUE(exists("MDT_SWI2_ZETA0", 1));
    EXPECT_FALSE(exists("MDT_SWI2_ZETA1", 1)) << "NSRF 1 stores one surface";
    EXPECT_FALSE(exists("MDT_SWI2_ISOURCE", 0));
    store("MDT_SWI2_ISOURCE", 1, filled(6, 3));
    swi->InitializeData();
    EXPECT_EQ(stored("MDT_SWI2_ISOURCE", 1), filled(6, 3)) << "a stored layer is kept";

    store("MDT_SWI2_ZETA0", 1, {1, 2, 3, 4, 5, 6});
    store("MDT_SWI2_ZETA1", 1, {1, 2, 3});  // not the grid's size
    swi->NSRF = 3;
    ASSERT_TRUE(swi->SaveSettingsXML());
    ASSERT_TRUE(swi->LoadData(-1, 1, -1, true, false));
    // The list has its full capacity whatever NSRF is, so surface indexes up to 9 are valid. The
    // row of the wrong size and the surface without a row both load as six zeros.
    EXPECT_EQ(swi->CurrentZeta.size(), Swi::SurfaceCapacity);
    EXPECT_EQ(swi->CurrentZeta.value(0), (QList<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(swi->CurrentZeta.value(1), filled(6, 0));
    EXPECT_EQ(swi->CurrentZeta.value(2), filled(6, 0));
    const auto variables = swi->getVariables();
    // ISOURCE and one entry for each of the three surfaces. The label counts surfaces from one,
    // the stored name from zero.
    ASSERT_EQ(variables.size(), 4);
    EXPECT_EQ(variables[1], qMakePair(QString("ZETA (Surface 1) [L]"), QString("MDT_SWI2_ZETA0")));

    // The current cell: ISOURCE, then ten zeta values; fewer than eleven change nothing.
    model->currentRow = 1;
    model->currentColumn = 2;
    swi->GetCurrentCellValue();
    ASSERT_EQ(swi->CurrentCellValues.size(), Swi::kValueCount);
    EXPECT_EQ(swi->CurrentCellValues.mid(0, 2), (QList<double>{3, 6}));
    // One value short of the eleven needed.
    swi->CurrentCellValues = filled(10, 9);
    EXPECT_FALSE(swi->SetCurrentCellValue());
    EXPECT_EQ(swi->CurrentISOURCE.at(5), 3.0);
    QList<double> values;
    for (int i = 0; i < Swi::kValueCount; ++i)
        values << 100 + i;
    swi->CurrentCellValues = values;
    ASSERT_TRUE(swi->SetCurrentCellValue());
    EXPECT_EQ(swi->CurrentISOURCE, (QList<double>{3, 3, 3, 3, 3, 100}));
    // Value 0 is ISOURCE and value i + 1 is surface index i, so the last value, 110, lands in
    // surface index 9.
    EXPECT_EQ(swi->CurrentZeta.value(9).at(5), 110.0);

    // The property rows of the picked cell.
    const QList<CellPropertyRow> rows = swi->CellInfoRows(model->GetCellIndex3D(2, 1, 1));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].label, "SWI2 at [2, 2, 3]");
    EXPECT_EQ(rows[1].value, "3");
    EXPECT_EQ(rows[2].value, "100");
    EXPECT_EQ(rows[3].value, "101, 102, 103");
    EXPECT_EQ(swi->CellInfoRows(model->GetCellIndex3D(0, 0, 1))[3].value, "1, 0, 0");

    // The highlight's array by the highlight parameter.
    EXPECT_EQ(swi->LayerHighlightValues(1), swi->CurrentISOURCE);
    // 1 picks the first surface; 11 lies past the ten surfaces held and gives an empty list.
    swi->FloodFillParameter = 1;
    EXPECT_EQ(swi->LayerHighlightValues(1), swi->CurrentZeta.value(0));
    swi->FloodFillParameter = 11;
    EXPECT_TRUE(swi->LayerHighlightValues(1).isEmpty());

    // The build stores the edited layer first.
    const QStringList lines = written();
    EXPECT_EQ(stored("MDT_SWI2_ISOURCE", 1), (QList<double>{3, 3, 3, 3, 3, 100}));
    EXPECT_FALSE(exists("MDT_SWI2_ZETA3", 1)) << "surfaces beyond NSRF are never stored";
    EXPECT_TRUE(lines.contains("3 3 100 ")) << lines.join('\n').toStdString();
}

TEST_F(SWI2PackageTest, AcceptedEditorsWriteTheCellOrTheWholeLayer)
{
    ASSERT_TRUE(swi->LoadData(-1, 0, -1, true, false));
    model->currentColumn = 1;
    bool cancel = false, wasReset = false;
    QList<double> handed;
    // Stands in for the dialog. It gets the package, whether the whole layer is being reset, and
    // the eleven cell values to change in place; returning false cancels.
    Swi::setEditor([&](Swi& package, bool reset, QList<double>& values) {
        wasReset = reset;
        handed = values;
        if (cancel)
            return false;
        package.TOESLOPE = 0.05;
        values = {2, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10};
        return true;
    });
    swi->EditCurrentCell();
    EXPECT_FALSE(wasReset);
    // The layer has no stored rows, so ISOURCE and the ten zeta values are handed over as zeros.
    EXPECT_EQ(handed, filled(11, 0));
    // Only index 1, the current cell, takes the 2; Reset() below gives the same values to all six
    // cells.
    EXPECT_EQ(swi->CurrentISOURCE, (QList<double>{0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(swi->CurrentZeta.value(9), (QList<double>{0, -10, 0, 0, 0, 0}));
    auto reopened = std::make_unique<Swi>(model.get(), nullptr);
    reopened->LoadSettingsXML();
    EXPECT_EQ(reopened->TOESLOPE, 0.05) << "the settings are stored at once";

    swi->Reset();
    EXPECT_TRUE(wasReset);
    EXPECT_EQ(swi->CurrentISOURCE, filled(6, 2));
    EXPECT_EQ(swi->CurrentZeta.value(0), filled(6, -1));
    cancel = true;
    swi->Reset();
    EXPECT_EQ(swi->CurrentZeta.value(0), filled(6, -1)) << "a cancelled Reset changes nothing";
}

// Three layers, so that a refinement can split some and leave one whole.
class SWI2ThreeLayersTest : public SWI2PackageTest
{
protected:
    SWI2ThreeLayersTest() : SWI2PackageTest(3) {}
};

TEST_F(SWI2ThreeLayersTest, RefinementMovesLayersDownAndCopiesKeepEverySurface)
{
    // Each layer holds its own number, which shows where its row ends up.
    for (int layer = 0; layer < 3; ++layer)
        store("MDT_SWI2_ISOURCE", layer, filled(6, layer + 1));
    // The tenth surface is stored although NSRF is 1, to show that copying does not stop at NSRF.
    store("MDT_SWI2_ZETA9", 0, filled(6, 7));
    // Columns and rows stay whole; the layers split into 2, 1 and 3, six in all. Old layer 1 moves
    // to index 2, where old layer 2 was, so a row must be read before its place is overwritten.
    swi->RefineGridPeriod({1, 1, 1}, {1, 1}, {2, 1, 3}, -1, nullptr);
    const QList<double> expected = {1, 1, 2, 3, 3, 3};
    for (int layer = 0; layer < 6; ++layer)
        EXPECT_EQ(stored("MDT_SWI2_ISOURCE", layer), filled(6, expected[layer])) << layer;

    // Copies layer 0 over layer 5, whose ISOURCE was 3 after the refinement.
    ASSERT_TRUE(swi->CopyLayerData(-1, -1, 0, 5));
    EXPECT_EQ(stored("MDT_SWI2_ISOURCE", 5), filled(6, 1));
    EXPECT_EQ(stored("MDT_SWI2_ZETA9", 5), filled(6, 7)) << "all ten surfaces are copied";
}

}  // namespace
