// The seawater-intrusion package on a 3 x 2 grid: settings in the settings document, one layer in
// memory with its ISOURCE and zeta rows, the current cell and the editor, refinement, the input
// file and its import.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/DataImportRequest.h"
#include "core/model/PackageDataExchange.h"
#include "core/model/ModelDataStore.h"
#include "core/shapes/ZBaseline2D.h"
#include "core/packages/swi2/ZModflowSWI2Package.h"
#include "support/RequestEdits.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QTextStream>

namespace {

using Swi = ZModflowSWI2Package;
// The table store() and stored() use to reach a layer's arrays directly, without going through the
// package under test.
const QString kSwiTestTable = QStringLiteral("ModelData");
// Marks a value that a shape does not set. The shape tests build pieces from it to tell "not
// given" from a real 0, which is a valid ISOURCE and a valid zeta.
constexpr double kUnset = ZModflowFlowPackage::kNoValue;

// ISOURCE, then the ten zeta values.
QList<double> swiValues(double isource, double zeta)
{
    // Position 0 is ISOURCE and position n is the zeta of surface n, so the list has 1 + 10 = 11
    // values, the length the package calls kValueCount. The same order is used by shapes, by the
    // cell editor and by CurrentCellValues.
    return QList<double>{isource} + filled(Swi::SurfaceCapacity, zeta);
}

// One piece of a shape that falls in a cell. The index is the cell's place within its layer, row *
// 3 + column on this grid, so 5 is row 1, column 2. The id tells which shape the piece belongs to;
// polyline pieces are averaged only with pieces of the same id.
cell swiPiece(int index, const QString& shape, const QList<double>& values)
{
    cell record;
    record.index = index;
    record.id = shape;
    record.values = values;
    return record;
}

// Fixture for the tests below. It holds one package over the small project and reads and writes
// the model store beside it, so a test can tell what the package holds in memory from what it has
// stored. Layers, rows and columns count from 0 here, while the input file counts them from 1.
class SWI2PackageTest : public ::testing::Test, public SmallGridProject
{
protected:
    // The project base is constructed first, so the model already exists when the package asks it
    // for its parts.
    explicit SWI2PackageTest(int layers = 2) : SmallGridProject(layers)
    {
        swi = std::make_unique<Swi>(model->packageParts(), nullptr);
    }

    // Plants a layer's array behind the package's back. A failed ASSERT leaves just this helper,
    // not the calling test, which then carries on without the array.
    void store(const QString& name, int layer, const QList<double>& values)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model->m_id, kSwiTestTable, name, layer, -1, -1, values));
    }
    // The read's own result is ignored, so a missing array shows up as a failed comparison in the
    // caller. Where absence is the point, tests ask exists() instead.
    QList<double> stored(const QString& name, int layer) const
    {
        QList<double> values;
        ModelDataStore::readDoubleList(model->m_id, kSwiTestTable, name, layer, -1, -1, values);
        return values;
    }
    bool exists(const QString& name, int layer) const
    {
        return ModelDataStore::modelDataExists(model.get(), name, layer, -1, -1);
    }
    // Builds the input file and returns its lines. The rebuild flag has to be set first: without
    // it WriteInputFile returns -1, as the end of the defaults test shows. The checks are EXPECTs
    // because ASSERT cannot be used in a function that returns a value.
    QStringList written()
    {
        swi->setRebuildWanted(true);
        EXPECT_EQ(swi->WriteInputFile(nullptr, folder.path() + "/"), 1);
        QStringList lines;
        EXPECT_TRUE(readCrLfLines(folder.filePath("modflow.swi"), lines));
        return lines;
    }
    // A fresh package importing the text; its log in `log`.
    bool import(const QByteArray& text, QString* log = nullptr)
    {
        // A name other than modflow.swi, so an import never overwrites the file written() made;
        // the refusal tests also look for this name in the log.
        const QString path = folder.filePath("input.swi");
        testsupport::writeWholeFile(path, text);
        QString text2;
        QTextStream out(&text2);
        // Replaces the package, so values found afterwards come from the import or from defaults,
        // not from what the test had set in memory. Pointers to the former package, such as one
        // placed in editingData, no longer hold after this.
        swi = std::make_unique<Swi>(model->packageParts(), nullptr);
        const bool result = swi->ImportModflow2000File(out, path);
        out.flush();
        if (log)
            *log = text2;
        return result;
    }
    // Needs an earlier written() in the same test, since it reads the file that call left behind.
    // Afterwards swi is a new package, and later settings must be made on that one.
    bool reimportWritten()
    {
        return import(testsupport::readWholeFile(folder.filePath("modflow.swi")));
    }

    // An editor that answers with the values (or cancels) and keeps what it was shown.
    void answerWith(const QList<double>& values, bool accept = true)
    {
        // The answer is captured by value because the lambda runs after answerWith() has returned.
        // The request is copied before the answer goes in, so shownRequest keeps what the package
        // offered, not what the editor replied.
        editor = [this, values, accept](Swi&, Swi::EditRequest& request) {
            shownRequest = request;
            if (accept)
                request.values = values;
            return accept;
        };
    }

    // The edits with the editor in the dialog's place.
    void edit(CellEditPlace place, int layer = 0, int row = 0, int column = 0)
    {
        // The layer, row and column matter for the section places. A CurrentCell edit goes to the
        // grid's current cell: the accepted-editor test calls it with these zeros while the
        // current column is 1, and cell 1 changes.
        testsupport::editCell(*swi, place, editor, layer, row, column);
    }
    void editShape(bool polygon) { testsupport::editShape(*swi, polygon, editor); }

    std::function<bool(Swi&, Swi::EditRequest&)> editor;
    std::unique_ptr<Swi> swi;
    // Filled by editors made with answerWith(); an editor assigned directly, as in the
    // accepted-editor test, leaves it alone.
    Swi::EditRequest shownRequest;
};

// With one surface and two layers the file has 12 lines: the header, items 1, 2a, 2b, 3a and 4,
// then two lines each for ZETA, SSZ and ISOURCE. The fixed line numbers below rest on that count.
TEST_F(SWI2PackageTest, DefaultsWriteTheItemsWithNuPaddedToItsCount)
{
    swi->InitializeData();
    const QStringList lines = written();
    ASSERT_GE(lines.size(), 7);
    EXPECT_TRUE(lines[0].startsWith("#Modflow Seawater Intrusion 2 Package Input File; Built by ")) << lines[0].toStdString();
    // The double space before the dashes is where an option word goes; the next test gets ADAPTIVE
    // there.
    EXPECT_EQ(lines[1], "1 0 0 512 508 0  -- 1. NSRF ISTRAT NOBS ISWIZT ISWIBD ISWIOBS [OPTIONS]");
    EXPECT_EQ(lines[2], "2 1 0 -- 2a. NSOLVER IPRSOL MUTSOL");
    EXPECT_EQ(lines[3], "50 30 1 0.01 0.01 1 0 1  -- 2b. MXITER ITER1 NPCOND ZCLOSE RCLOSE RELAX NBPOL DAMP [DAMPT]");
    EXPECT_EQ(lines[4], "0.2 0.2 0.1 0.1 -- 3a. TOESLOPE TIPSLOPE [ALPHA] [BETA]");
    EXPECT_EQ(lines[5], "CONSTANT   0  -- 4. NU(ISTRAT = 0 : NSRF + 2; ISTRAT = 1 : NSRF + 1) ");
    // NSRF is 1 and ISTRAT 0, so NU needs 1 + 2 = 3 values. Equal values are written as a single
    // CONSTANT line, which hides the count in the file, hence the look at the package itself.
    EXPECT_EQ(swi->NU, filled(3, 0)) << "padded in the package";
    // Item 5 runs through the layers within a surface, so the layer number changes first.
    EXPECT_EQ(lines[6], "CONSTANT   0 -- 5. ZETA(NCOL, NROW)for Surface 1; Layer 1 ");
    EXPECT_EQ(lines[7], "CONSTANT   0 -- 5. ZETA(NCOL, NROW)for Surface 1; Layer 2 ");
    EXPECT_EQ(lines[8], "CONSTANT   0.2 -- 6. SSZ(NCOL, NROW) for Layer 1 ") << "the default porosity";
    EXPECT_EQ(lines[11], "CONSTANT   0 -- 7. ISOURCE(NCOL, NROW) for Layer 2 ");
    EXPECT_EQ(lines.size(), 12);
    EXPECT_EQ(swi->GetNameFileEntry(), "SWI2" + QString(13, ' ') + "123 modflow.swi\r\n");

    // With no rebuild wanted the call writes nothing new and answers -1 instead of 1.
    swi->setRebuildWanted(false);
    EXPECT_EQ(swi->WriteInputFile(nullptr, folder.path() + "/"), -1);
}

TEST_F(SWI2PackageTest, SolverDampingAndAdaptiveStepsAndTheirReimport)
{
    // A negative DAMP is what brings DAMPT into item 2b. With the default DAMP of 1 the line ends
    // after DAMP.
    swi->DAMP = -0.5;
    swi->DAMPT = 0.7;
    swi->adaptive = true;
    swi->NADPTMX = 7;
    swi->ADPTFCT = 0.25;
    swi->ISTRAT = 1;
    swi->NU = {0, 0.025, 1, 2, 3};  // more than NSRF + 1: all written
    // The settings are saved before the build, so the test does not depend on whether the build
    // takes them from memory or from the settings document.
    ASSERT_TRUE(swi->SaveSettingsXML());
    QStringList lines = written();
    EXPECT_EQ(lines[1], "1 1 0 512 508 0 ADAPTIVE -- 1. NSRF ISTRAT NOBS ISWIZT ISWIBD ISWIOBS [OPTIONS]");
    EXPECT_EQ(lines[3], "50 30 1 0.01 0.01 1 0 -0.5 0.7 -- 2b. MXITER ITER1 NPCOND ZCLOSE RCLOSE RELAX NBPOL DAMP [DAMPT]");
    EXPECT_EQ(lines[5], "7 1 0.25 -- 3b. NADPTMX NADPTMN ADPTFCT");
    // The NU values differ, so they cannot be a CONSTANT: a header line comes first and the values
    // follow on the next line.
    EXPECT_EQ(lines[6], "INTERNAL 1 (FREE) -1  -- 4. NU(ISTRAT = 0 : NSRF + 2; ISTRAT = 1 : NSRF + 1)");
    EXPECT_EQ(lines[7], "0 0.025 1 2 3 ");

    // Our own comments are not values: DAMPT comes back, ADAPTIVE is the option word.
    ASSERT_TRUE(reimportWritten());
    EXPECT_EQ(swi->DAMP, -0.5);
    EXPECT_EQ(swi->DAMPT, 0.7);
    EXPECT_TRUE(swi->adaptive);
    EXPECT_EQ(swi->NADPTMX, 7);
    EXPECT_EQ(swi->ALPHA, 0.1);
    // NSRF 1 with ISTRAT 1 gives 1 + 1 = 2 values. The file line holds five, and the reader stops
    // after the second, so this round trip shortens the list.
    EXPECT_EQ(swi->NU, (QList<double>{0, 0.025})) << "NSRF + 1 values are read";

    // The member counts solvers from 0 and the file from 1: 0 is written as 1, the direct solver,
    // and a 1 in the file is read back as 0. The default file's 2 is PCG.
    swi->NSOLVER = 0;
    swi->adaptive = false;
    ASSERT_TRUE(swi->SaveSettingsXML());
    lines = written();
    EXPECT_EQ(lines[2], "1 1 0 -- 2a. NSOLVER IPRSOL MUTSOL");
    EXPECT_TRUE(lines[3].startsWith("0.2 0.2 0.1 0.1 -- 3a.")) << "no 2b with the direct solver";
    ASSERT_TRUE(reimportWritten());
    EXPECT_EQ(swi->NSOLVER, 0);
    EXPECT_FALSE(swi->adaptive);
    EXPECT_EQ(swi->MXITER, 50) << "2b keeps its values";
}

// Zeta values are limited to the cell's top and bottom as they are written, while the store keeps
// what was entered. Reading the file back therefore stores the limited values.
TEST_F(SWI2PackageTest, ZetaIsWrittenWithinItsCellsSurfaceBySurface)
{
    swi->NSRF = 2;
    // Layer 1 gets a top of 10 and a bottom of -20; the second layer has neither array stored.
    store("MDT_CellTop", 0, filled(6, 10));
    store("MDT_CellBottom", 0, filled(6, -20));
    // The name counts surfaces from 0, so ZETA0 is Surface 1 in the file. With the limits above,
    // 12.5 is written as 10 and -30 as -20, and the other values lie between and pass unchanged.
    store("MDT_SWI2_ZETA0", 0, {12.5, -30, 0, 0, 0, 5});
    store("MDT_SWI2_ZETA1", 1, {1, 2, 3, 4, 5, 6});
    // Only the second layer gets a porosity, so the first is written with the default 0.2 and
    // comes back from the import as a stored array.
    store("MDT_Porosity", 1, {0.1, 0.2, 0.3, 0.1, 0.2, 0.3});
    ASSERT_TRUE(swi->SaveSettingsXML());
    const QStringList lines = written();
    const int first = lines.indexOf("INTERNAL 1 (FREE) -1 -- 5. ZETA(NCOL, NROW)for Surface 1; Layer 1");
    // indexOf gives -1 when the header is absent, and the offsets below would then point at
    // unrelated lines.
    ASSERT_GT(first, 0);
    // One line per grid row: the six values of a layer take two lines of three columns.
    EXPECT_EQ(lines[first + 1], "10 -20 0 ");
    EXPECT_EQ(lines[first + 2], "0 0 5 ");
    EXPECT_EQ(lines[first + 3], "CONSTANT   0 -- 5. ZETA(NCOL, NROW)for Surface 1; Layer 2 ") << "no stored row";
    EXPECT_EQ(lines[first + 4], "CONSTANT   0 -- 5. ZETA(NCOL, NROW)for Surface 2; Layer 1 ");
    EXPECT_EQ(lines[first + 5], "INTERNAL 1 (FREE) -1 -- 5. ZETA(NCOL, NROW)for Surface 2; Layer 2");
    EXPECT_EQ(stored("MDT_SWI2_ZETA0", 0), (QList<double>{12.5, -30, 0, 0, 0, 5})) << "the stored values stay";

    ASSERT_TRUE(reimportWritten());
    // The round trip made the limits permanent: 12.5 is now stored as 10 and -30 as -20.
    EXPECT_EQ(stored("MDT_SWI2_ZETA0", 0), (QList<double>{10, -20, 0, 0, 0, 5}));
    EXPECT_EQ(stored("MDT_SWI2_ZETA1", 1), (QList<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(stored("MDT_Porosity", 1), (QList<double>{0.1, 0.2, 0.3, 0.1, 0.2, 0.3}));
    EXPECT_EQ(stored("MDT_Porosity", 0), filled(6, 0.2)) << "the import replaces the porosity";
}

// Reads a hand-written file that differs from the package's own output: comments in several
// places, optional numbers left out, and CONSTANT mixed with INTERNAL arrays.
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
                            "INTERNAL 1 (FREE) -1\n1 2 -1\n0 1 -2\nCONSTANT 1\n";
    QString log;
    ASSERT_TRUE(import(text, &log)) << log.toStdString();
    EXPECT_FALSE(swi->adaptive);
    EXPECT_EQ(swi->IPRSOL, 999);
    EXPECT_EQ(swi->MUTSOL, 3);
    // The file says 2. This member counts from 0 like NSOLVER, so it holds 1, whereas NBPOL below
    // is kept just as the file has it.
    EXPECT_EQ(swi->NPCOND, 1);
    EXPECT_EQ(swi->ZCLOSE, 1e-3);
    EXPECT_EQ(swi->NBPOL, 1);
    EXPECT_EQ(swi->DAMP, 0.8);
    // Item 2b has eight numbers here, MXITER to DAMP, and DAMPT would be the ninth.
    EXPECT_EQ(swi->DAMPT, 0.0) << "the line has none";
    EXPECT_EQ(swi->TOESLOPE, 0.005);
    EXPECT_EQ(swi->ALPHA, 0.1);
    EXPECT_EQ(swi->BETA, 0.1);
    // One CONSTANT fills the whole list, NSRF + 2 = 3 values with ISTRAT 0.
    EXPECT_EQ(swi->NU, filled(3, 0.025));
    // The arrays follow in layer order: -5 went to the first layer and -6 to the second.
    EXPECT_EQ(stored("MDT_SWI2_ZETA0", 1), filled(6, -6));
    // The two lines of three numbers are rows 0 and 1 of the first layer. Negative source numbers
    // come through unchanged.
    EXPECT_EQ(stored("MDT_SWI2_ISOURCE", 0), (QList<double>{1, 2, -1, 0, 1, -2}));
    EXPECT_TRUE(log.contains("......Read 5. ZETA(NCOL,NROW) of surface 1 in layer 2..[OK]\r\n")) << log.toStdString();
    EXPECT_TRUE(log.endsWith("....imported successfully.\r\n")) << log.toStdString();

    // The settings are stored with the arrays.
    swi = std::make_unique<Swi>(model->packageParts(), nullptr);
    // A package that has seen nothing but the settings document. The test never saved, so these
    // values can only be there because the import did it.
    swi->LoadSettingsXML();
    EXPECT_EQ(swi->ITER1, 5);
    EXPECT_EQ(swi->RELAX, 0.9);
}

// Each text is readable up to the one thing it tests, so the log must name that fault. A refusal
// has to come before anything is stored, even when, as in the last case, the settings and NU were
// read well before the failure.
TEST_F(SWI2PackageTest, RefusedImportsKeepNothing)
{
    struct Case {
        const char* what;
        QByteArray text;
        // A fragment the log must contain, not the whole message.
        const char* refusal;
    };
    // The numbers sit right at the limits: 101 is one above the highest NSRF read and 3 one above
    // the highest NSOLVER. The third text shows that a comment line does not count as item 3a, and
    // the last gives three of the six values a layer needs.
    const Case cases[] = {
        {"NSRF not a number", "abc 0 0 55 0 0\n1 0 3\n0.2 0.2\nCONSTANT 0\n",
         "\"abc\" is not a whole number (expected NSRF)"},
        {"NSRF beyond the surfaces read", "101 0 0 55 0 0\n1 0 3\n0.2 0.2\n",
         "NSRF is 101; from 1 to 100 surfaces are read"},
        {"NSOLVER neither solver", "1 0 0 55 0 0\n3 0 3\n0.2 0.2\n",
         "NSOLVER is 3; 1 (the direct solver) or 2 (PCG) is read"},
        {"file ends before item 3a", "1 0 0 55 0 0\n1 0 3\n# nothing more\n",
         "the file ends before 3a. TOESLOPE TIPSLOPE"},
        {"zeta cut short", "1 0 0 55 0 0\n1 0 3\n0.2 0.2\nCONSTANT 0\nINTERNAL 1 (FREE) -1\n1 2 3\n",
         "ZETA(NCOL,NROW) of surface 1 in layer 1"},
    };
    // The cases share one project, so anything a refused import stored would also make the later
    // cases fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QString log;
        EXPECT_FALSE(import(c.text, &log));
        EXPECT_TRUE(log.contains(c.refusal)) << log.toStdString();
        EXPECT_TRUE(log.contains("input.swi, line ")) << log.toStdString();
        EXPECT_FALSE(exists("MDT_SWI2_ZETA0", 0));
        EXPECT_FALSE(exists("MDT_Porosity", 0));
        // The settings belong to no layer and are kept under layer -1.
        EXPECT_FALSE(exists("MDT_SWI2_SettingsXML", -1));
    }
}

// Follows one layer through memory and store. The package holds all ten surfaces of the loaded
// layer in memory, while the store receives as many as NSRF says.
TEST_F(SWI2PackageTest, LayersAreStoredAsRowsAndSurfacesBeyondNsrfLoadAsZeros)
{
    // InitializeData works on the grid's current layer, which is why layer 0 still has no arrays
    // afterwards.
    model->grid().currentLayer = 1;
    swi->InitializeData();
    EXPECT_TRUE(exists("MDT_SWI2_ISOURCE", 1));
    EXPECT_TRUE(exists("MDT_SWI2_ZETA0", 1));
    EXPECT_FALSE(exists("MDT_SWI2_ZETA1", 1)) << "NSRF 1 stores one surface";
    EXPECT_FALSE(exists("MDT_SWI2_ISOURCE", 0));
    store("MDT_SWI2_ISOURCE", 1, filled(6, 3));
    swi->InitializeData();
    EXPECT_EQ(stored("MDT_SWI2_ISOURCE", 1), filled(6, 3)) << "a stored layer is kept";

    store("MDT_SWI2_ZETA0", 1, {1, 2, 3, 4, 5, 6});
    // Three values cannot fill six cells. The load treats such an array like a missing one and
    // gives zeros, as it does for surface 3, which was never stored.
    store("MDT_SWI2_ZETA1", 1, {1, 2, 3});  // not the grid's size
    swi->NSRF = 3;
    ASSERT_TRUE(swi->SaveSettingsXML());
    ASSERT_TRUE(swi->LoadData(-1, 1, -1, true, false));
    EXPECT_EQ(swi->CurrentZeta.size(), Swi::SurfaceCapacity);
    EXPECT_EQ(swi->CurrentZeta.value(0), (QList<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(swi->CurrentZeta.value(1), filled(6, 0));
    EXPECT_EQ(swi->CurrentZeta.value(2), filled(6, 0));
    const auto variables = swi->getVariables();
    // ISOURCE plus NSRF = 3 surfaces; the other seven held in memory are not offered.
    ASSERT_EQ(variables.size(), 4);
    EXPECT_EQ(variables[1], qMakePair(QString(), QString("MDT_SWI2_ZETA0"))) << "the interface names it";
    // ISOURCE, then each surface's zeta by its number from 1.
    EXPECT_STREQ(swi->variableField(variables[0].second), "ISOURCE");
    EXPECT_EQ(swi->variableNumber(variables[0].second), 0);
    EXPECT_STREQ(swi->variableField(variables[3].second), "ZETA");
    EXPECT_EQ(swi->variableNumber(variables[3].second), 3);
    // The ending after ZETA must be a number; otherwise the name belongs to no field and the
    // answer is null.
    EXPECT_EQ(swi->variableField("MDT_SWI2_ZETAx"), nullptr);

    // The current cell: ISOURCE, then ten zeta values; fewer than eleven change nothing.
    model->grid().currentRow = 1;
    model->grid().currentColumn = 2;
    // Row 1, column 2 is position 1 * 3 + 2 = 5: ISOURCE 3 and, from surface 1, zeta 6.
    swi->GetCurrentCellValue();
    ASSERT_EQ(swi->CurrentCellValues.size(), Swi::kValueCount);
    EXPECT_EQ(swi->CurrentCellValues.mid(0, 2), (QList<double>{3, 6}));
    // Ten values, one short of kValueCount. The call must refuse the whole list and not write the
    // part it has.
    swi->CurrentCellValues = filled(10, 9);
    EXPECT_FALSE(swi->SetCurrentCellValue());
    EXPECT_EQ(swi->CurrentISOURCE.at(5), 3.0);
    QList<double> values;
    // Value i is 100 + i, so each field shows where it came from: ISOURCE gets 100, surface 1 gets
    // 101 and surface 10 gets 110.
    for (int i = 0; i < Swi::kValueCount; ++i)
        values << 100 + i;
    swi->CurrentCellValues = values;
    ASSERT_TRUE(swi->SetCurrentCellValue());
    EXPECT_EQ(swi->CurrentISOURCE, (QList<double>{3, 3, 3, 3, 3, 100}));
    // Surface 10 is set in memory although NSRF is 3.
    EXPECT_EQ(swi->CurrentZeta.value(9).at(5), 110.0);

    // The property rows of the picked cell.
    const QList<CellPropertyRow> rows = swi->CellInfoRows(model->grid().GetCellIndex3D(2, 1, 1));
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].kind, CellPropertyRow::Header);
    EXPECT_EQ(QList<int>({rows[0].cellLayer, rows[0].cellRow, rows[0].cellColumn}), QList<int>({1, 1, 2}));
    EXPECT_STREQ(rows[3].fieldKey, "ZETA");
    EXPECT_EQ(rows[1].value, "3");
    EXPECT_EQ(rows[2].value, "100");
    // The zeta values share one row and stop at NSRF: 101 to 103 are shown, 104 to 110 are not.
    EXPECT_EQ(rows[3].value, "101, 102, 103");
    EXPECT_EQ(swi->CellInfoRows(model->grid().GetCellIndex3D(0, 0, 1))[3].value, "1, 0, 0");

    // The highlight's array by the highlight parameter.
    EXPECT_EQ(swi->LayerHighlightValues(1), swi->CurrentISOURCE);
    swi->setFloodFillParameter(1);
    EXPECT_EQ(swi->LayerHighlightValues(1), swi->CurrentZeta.value(0));
    swi->setFloodFillParameter(11);
    EXPECT_TRUE(swi->LayerHighlightValues(1).isEmpty());

    // The build stores the edited layer first.
    const QStringList lines = written();
    EXPECT_EQ(stored("MDT_SWI2_ISOURCE", 1), (QList<double>{3, 3, 3, 3, 3, 100}));
    // Surface 4 held 104 in memory at cell 5, yet the save stops at surface 3.
    EXPECT_FALSE(exists("MDT_SWI2_ZETA3", 1)) << "surfaces beyond NSRF are never stored";
    EXPECT_TRUE(lines.contains("3 3 100 ")) << lines.join('\n').toStdString();
}

// An accepted edit at CurrentCell writes one cell and one at Reset writes the whole layer, both
// through the same editor and the same eleven values.
TEST_F(SWI2PackageTest, AcceptedEditorsWriteTheCellOrTheWholeLayer)
{
    ASSERT_TRUE(swi->LoadData(-1, 0, -1, true, false));
    model->grid().currentColumn = 1;
    bool cancel = false, wasReset = false;
    QList<double> handed;
    // The captures are references so that the test can switch cancel between edits and read what
    // the last request held. A cancel returns before the package or the request is touched.
    editor = [&](Swi& package, Swi::EditRequest& request) {
        wasReset = request.role == Swi::EditRequest::Reset;
        handed = request.values;
        if (cancel)
            return false;
        package.TOESLOPE = 0.05;
        request.values = {2, -1, -2, -3, -4, -5, -6, -7, -8, -9, -10};
        return true;
    };
    edit(CellEditPlace::CurrentCell);
    EXPECT_FALSE(wasReset);
    EXPECT_EQ(handed, filled(11, 0));
    // Column 1 of row 0 is position 1, and its five neighbours keep 0.
    EXPECT_EQ(swi->CurrentISOURCE, (QList<double>{0, 2, 0, 0, 0, 0}));
    EXPECT_EQ(swi->CurrentZeta.value(9), (QList<double>{0, -10, 0, 0, 0, 0}));
    // A second package reading the settings document sees 0.05 although the test never called
    // SaveSettingsXML: accepting the editor saved it.
    auto reopened = std::make_unique<Swi>(model->packageParts(), nullptr);
    reopened->LoadSettingsXML();
    EXPECT_EQ(reopened->TOESLOPE, 0.05) << "the settings are stored at once";

    edit(CellEditPlace::Reset);
    EXPECT_TRUE(wasReset);
    EXPECT_EQ(swi->CurrentISOURCE, filled(6, 2));
    EXPECT_EQ(swi->CurrentZeta.value(0), filled(6, -1));
    cancel = true;
    edit(CellEditPlace::Reset);
    EXPECT_EQ(swi->CurrentZeta.value(0), filled(6, -1)) << "a cancelled Reset changes nothing";
}

// TEST_F constructs its fixture without arguments, so another layer count needs a class of its
// own.
class SWI2ThreeLayersTest : public SWI2PackageTest
{
protected:
    SWI2ThreeLayersTest() : SWI2PackageTest(3) {}
};

TEST_F(SWI2ThreeLayersTest, RefinementMovesLayersDownAndCopiesKeepEverySurface)
{
    // Layer n holds n + 1, so after the refinement each value tells which old layer it came from.
    for (int layer = 0; layer < 3; ++layer)
        store("MDT_SWI2_ISOURCE", layer, filled(6, layer + 1));
    // Surface 10 lies beyond the default NSRF of 1. It is there to show that the copy below does
    // not stop at NSRF.
    store("MDT_SWI2_ZETA9", 0, filled(6, 7));
    // The lists say into how many parts each column, row and layer is split. Columns and rows
    // stay; the layers become 2 + 1 + 3 = 6, so old layer 0 fills 0 and 1, old layer 1 moves to 2,
    // and old layer 2 fills 3 to 5.
    swi->RefineGridPeriod({1, 1, 1}, {1, 1}, {2, 1, 3}, -1, nullptr);
    const QList<double> expected = {1, 1, 2, 3, 3, 3};
    for (int layer = 0; layer < 6; ++layer)
        EXPECT_EQ(stored("MDT_SWI2_ISOURCE", layer), filled(6, expected[layer])) << layer;

    // From layer 0 to layer 5, replacing the 3s the refinement put there.
    ASSERT_TRUE(swi->CopyLayerData(-1, -1, 0, 5));
    EXPECT_EQ(stored("MDT_SWI2_ISOURCE", 5), filled(6, 1));
    EXPECT_EQ(stored("MDT_SWI2_ZETA9", 5), filled(6, 7)) << "all ten surfaces are copied";
}

// ---- Shapes ----

TEST_F(SWI2PackageTest, PolygonsReplaceTheCellsSetValuesWhateverTheOperation)
{
    ASSERT_TRUE(swi->LoadData(-1, 0, -1, true, false));
    const QList<double> untouched = swi->CurrentISOURCE;
    // The last argument picks what is applied: -1 everything, 0 ISOURCE, 1 the zeta values. The
    // first is the operation, which this package ignores: both 0 and 1 replace the cell's values
    // below.
    swi->ApplyPolygonIntersections(1, {swiPiece(0, "new", filled(Swi::kValueCount, kUnset))}, -1);
    EXPECT_EQ(swi->CurrentISOURCE, untouched) << "a polygon never edited changes nothing";
    EXPECT_EQ(swi->CurrentZeta.value(0), filled(6, 0));

    // An unset zeta value is left alone (it used to be written as -999999999).
    QList<double> partly = swiValues(3, kUnset);
    // Only surface 1 gets a value, so cell 1 takes ISOURCE 3 and zeta -5, and surface 2 keeps its
    // 0.
    partly[1] = -5;
    swi->ApplyPolygonIntersections(1, {swiPiece(1, "a", partly)}, -1);
    EXPECT_EQ(swi->CurrentISOURCE.at(1), 3);
    EXPECT_EQ(swi->CurrentZeta.value(0).at(1), -5);
    EXPECT_EQ(swi->CurrentZeta.value(1).at(1), 0);
    EXPECT_EQ(stored("MDT_SWI2_ISOURCE", 0).value(1), 3) << "stored at once";

    // With NSRF 1 every surface is set in memory, only the first stored.
    swi->ApplyPolygonIntersections(0, {swiPiece(2, "a", swiValues(4, -7))}, -1);
    EXPECT_EQ(swi->CurrentZeta.value(9).at(2), -7);
    EXPECT_EQ(stored("MDT_SWI2_ZETA0", 0).value(2), -7);
    EXPECT_FALSE(exists("MDT_SWI2_ZETA1", 0));

    // The apply buttons: ISOURCE alone, or the zeta values alone whatever ISOURCE holds.
    swi->ApplyPolygonIntersections(0, {swiPiece(3, "a", swiValues(6, -8))}, 0);
    EXPECT_EQ(swi->CurrentISOURCE.at(3), 6);
    EXPECT_EQ(swi->CurrentZeta.value(0).at(3), 0);
    swi->ApplyPolygonIntersections(0, {swiPiece(3, "a", swiValues(kUnset, -9))}, 1);
    EXPECT_EQ(swi->CurrentISOURCE.at(3), 6);
    EXPECT_EQ(swi->CurrentZeta.value(0).at(3), -9);
    // Two values where eleven are needed. The record is skipped whole, so even its valid ISOURCE
    // of 5 is not used.
    swi->ApplyPolygonIntersections(0, {swiPiece(4, "short", {5, 5})}, -1);
    EXPECT_EQ(swi->CurrentISOURCE.at(4), 0) << "a record without every value";
}

TEST_F(SWI2PackageTest, PolylinePiecesAverageWithinOnePolylineAndIsourceIsAWholeNumber)
{
    ASSERT_TRUE(swi->LoadData(-1, 0, -1, true, false));
    // Cell 0 has two pieces of p, giving means of 1.5 and -10.5. Cell 1 has one piece each of p
    // and q; they are not averaged across polylines, and q, coming later, wins. Cell 2 has a valid
    // zeta but no ISOURCE.
    const QList<cell> pieces = {swiPiece(0, "p", swiValues(1, -10)), swiPiece(0, "p", swiValues(2, -11)),
                                swiPiece(1, "p", swiValues(1, -10)), swiPiece(1, "q", swiValues(5, -20)),
                                swiPiece(2, "p", swiValues(kUnset, -30))};
    swi->ApplyPolylineIntersections(false, pieces, -1);
    EXPECT_EQ(swi->CurrentISOURCE.at(0), 1) << "the mean 1.5 of a zone number, truncated";
    EXPECT_EQ(swi->CurrentZeta.value(4).at(0), -10.5);
    EXPECT_EQ(swi->CurrentISOURCE.at(1), 5) << "a later polyline replaces";
    EXPECT_EQ(swi->CurrentZeta.value(0).at(1), -20);
    EXPECT_EQ(swi->CurrentZeta.value(0).at(2), 0) << "a vertex without ISOURCE gives nothing";
    // The mean of 7 and 8 is 7.5, stored as 7 because ISOURCE is cut to a whole number. The zeta
    // mean of the same pieces, -1.5, keeps its fraction when it is applied next.
    swi->ApplyPolylineIntersections(true, {swiPiece(3, "p", swiValues(7, -1)), swiPiece(3, "p", swiValues(8, -2))}, 0);
    EXPECT_EQ(swi->CurrentISOURCE.at(3), 7);
    EXPECT_EQ(swi->CurrentZeta.value(0).at(3), 0) << "the ISOURCE button leaves zeta";
    swi->ApplyPolylineIntersections(true, {swiPiece(3, "p", swiValues(7, -1)), swiPiece(3, "p", swiValues(8, -2))}, 1);
    EXPECT_EQ(swi->CurrentZeta.value(0).at(3), -1.5);
    EXPECT_EQ(stored("MDT_SWI2_ZETA0", 0).value(3), -1.5);
}

TEST_F(SWI2PackageTest, AShapeEditorShowsUnsetValuesAsZeroAndTakesItsAnswer)
{
    ASSERT_TRUE(swi->LoadData(-1, 0, -1, true, true));
    ZPolygon2D polygon = rectangle(0, 0, 30, 20, 0, kUnset);
    // Three unset values instead of eleven: the editor must be offered a full list, with zeros
    // both for the unset values and for the absent ones.
    polygon.values = filled(3, kUnset);
    swi->polygons = {polygon};
    swi->setPickedVertex(0);
    // The empty answer is never used, because a cancelled editor leaves the request as it was.
    answerWith({}, false);
    editShape(true);
    EXPECT_EQ(shownRequest.role, Swi::EditRequest::Polygon);
    EXPECT_EQ(shownRequest.values, filled(11, 0));
    EXPECT_EQ(swi->polygons[0].values, filled(11, 0)) << "the zeros stay after a cancel";

    answerWith(swiValues(2, -4));
    editShape(true);
    EXPECT_EQ(swi->polygons[0].values, swiValues(2, -4));
    EXPECT_TRUE(swi->isModified());

    ZBaseline2D polyline(1);
    polyline.AppendVertex(0, 0);
    polyline.AppendVertex(30, 20);
    swi->polylines = {polyline};
    // The vertex picked decides which one the editor changes; 1 is the second, at (30, 20).
    swi->setPickedVertex(1);
    answerWith(swiValues(3, -6));
    editShape(false);
    EXPECT_EQ(shownRequest.role, Swi::EditRequest::Vertex);
    EXPECT_EQ(shownRequest.vertex, 1);
    EXPECT_EQ(swi->polylines[0].vertices[1].values, swiValues(3, -6));
}

// ---- Sections ----

TEST_F(SWI2PackageTest, ARowSectionIsSavedIntoTheEditedLayersOnly)
{
    // Section edits are saved only while this package is the one being edited; further down the
    // test clears the pointer to show that.
    model->packageSet().editingData = swi.get();
    store("MDT_SWI2_ISOURCE", 0, {1, 2, 3, 4, 5, 6});
    store("MDT_SWI2_ZETA0", 0, {-1, -2, -3, -4, -5, -6});
    ASSERT_TRUE(swi->LoadData(-1, 0, -1, true, false));
    swi->LoadRowSection(-1, -1, 1);
    // A row section lists the row's values layer by layer, at layer * 3 + column: 4, 5, 6 from the
    // first layer, then three for the second.
    EXPECT_EQ(swi->RowSectionISOURCE, (QList<double>{4, 5, 6, 0, 0, 0})) << "layer 2 has no arrays yet";
    EXPECT_EQ(swi->RowSectionZeta.size(), Swi::SurfaceCapacity);
    EXPECT_FALSE(swi->SetRowSectionCellValue(0, 1, 0)) << "a paste before any copy";

    // An edit of the layer held changes it at once; one of another layer only the cache.
    answerWith(swiValues(9, -9));
    // Layer 0, row 1, column 2 is position 5 of the layer held and position 2 of the section.
    edit(CellEditPlace::RowSection, 0, 1, 2);
    EXPECT_EQ(swi->CurrentISOURCE.at(5), 9);
    // The accepted values also become the row view's copy, ready for a later paste.
    EXPECT_EQ(swi->RowCellValues, swiValues(9, -9));
    answerWith(swiValues(7, -7));
    edit(CellEditPlace::RowSection, 1, 1, 0);
    // Layer 1, column 0 is section position 1 * 3 + 0 = 3. Position 3 of the layer held is a
    // different cell, in layer 0, and must stay 4.
    EXPECT_EQ(swi->RowSectionISOURCE.at(3), 7);
    EXPECT_EQ(swi->CurrentISOURCE.at(3), 4);
    EXPECT_FALSE(exists("MDT_SWI2_ISOURCE", 1));

    model->packageSet().editingData = nullptr;
    swi->SaveRowSection(-1, -1, 1, false);
    EXPECT_EQ(stored("MDT_SWI2_ISOURCE", 0), (QList<double>{1, 2, 3, 4, 5, 6})) << "not edited: nothing written";
    // The skipped save must not forget the edited layers, or the next one would have nothing to
    // write.
    EXPECT_EQ(swi->sectionEditedLayers(), (QList<int>{0, 1}));
    model->packageSet().editingData = swi.get();
    swi->SaveRowSection(-1, -1, 1, false);
    EXPECT_EQ(stored("MDT_SWI2_ISOURCE", 0), (QList<double>{1, 2, 3, 4, 5, 9}));
    EXPECT_EQ(stored("MDT_SWI2_ISOURCE", 1), (QList<double>{0, 0, 0, 7, 0, 0})) << "made as zeros, then written";
    // A section save stores all ten surfaces of an edited layer, whatever NSRF is; here NSRF is 1.
    EXPECT_EQ(stored("MDT_SWI2_ZETA9", 1), (QList<double>{0, 0, 0, -7, 0, 0}));
    EXPECT_TRUE(swi->sectionEditedLayers().isEmpty());

    // All layers: the cached row goes into every layer.
    swi->RowSectionISOURCE = {11, 12, 13, 21, 22, 23};
    // With the last argument true no layer needs to have been edited. Row 0 of each layer is
    // replaced and row 1 stays, so 4, 5, 9 and 7, 0, 0 survive.
    swi->SaveRowSection(-1, -1, 0, true);
    EXPECT_EQ(stored("MDT_SWI2_ISOURCE", 0), (QList<double>{11, 12, 13, 4, 5, 9}));
    EXPECT_EQ(stored("MDT_SWI2_ISOURCE", 1), (QList<double>{21, 22, 23, 7, 0, 0}));

    // "Copy Slice Data": row 1 of every layer takes row 0, and the layer held follows.
    swi->LoadRowSection(-1, -1, 0);
    // The leading false chooses rows over columns; the last two arguments are the source and the
    // target row. Afterwards the section shown is the target row.
    ASSERT_TRUE(swi->CopySectionData(false, -1, -1, 0, 1));
    EXPECT_EQ(stored("MDT_SWI2_ISOURCE", 1), (QList<double>{21, 22, 23, 21, 22, 23}));
    EXPECT_EQ(swi->CurrentISOURCE, (QList<double>{11, 12, 13, 11, 12, 13}));
    EXPECT_EQ(swi->sectionRow(), 1);
}

TEST_F(SWI2PackageTest, CopiedCellsPasteIntoTheStoredArraysAndEachViewKeepsItsOwnCopy)
{
    model->packageSet().editingData = swi.get();
    // Position 4 is row 1, column 1 of the second layer, the one cell with a value to copy.
    store("MDT_SWI2_ISOURCE", 1, {0, 0, 0, 0, 8, 0});
    ASSERT_TRUE(swi->LoadData(-1, 0, -1, true, false));
    swi->LoadColumnSection(-1, -1, 1);
    // A column section is indexed layer * 2 + row, so two layers of two rows give four values.
    ASSERT_EQ(swi->ColumnSectionISOURCE.size(), 4) << "NROW values per layer";
    swi->GetColumnSectionCellValue(model->grid().GetCellIndex3D(1, 1, 1));
    EXPECT_EQ(swi->ColumnCellValues.value(0), 8) << "another layer than the one held: from the store";
    EXPECT_TRUE(swi->RowCellValues.isEmpty());
    // The row view has no copy of its own, so its paste is refused even though the column view has
    // just taken one.
    EXPECT_FALSE(swi->SetRowSectionCellValue(0, 0, 1));
    // The target is layer 0, row 0, column 1: position 1 of the layer and position 0 of the
    // section. Unlike an edit in a section, a paste is stored at once, with no save call.
    ASSERT_TRUE(swi->SetColumnSectionCellValue(0, 0, 1));
    EXPECT_EQ(swi->CurrentISOURCE.at(1), 8);
    EXPECT_EQ(swi->ColumnSectionISOURCE.at(0), 8);
    EXPECT_EQ(stored("MDT_SWI2_ISOURCE", 0).value(1), 8);

    // The highlight compares the chosen field's section.
    QList<double> highlighted;
    swi->setFloodFillParameter(1);
    swi->ShowColumnSection(1, [&](const QList<double>& values) { highlighted = values; });
    EXPECT_EQ(highlighted, swi->ColumnSectionZeta.value(0));
    // Cleared so that the surface 1 values from the call before cannot pass for a result of the
    // next one.
    highlighted.clear();
    swi->setFloodFillParameter(11);
    swi->ShowColumnSection(1, [&](const QList<double>& values) { highlighted = values; });
    EXPECT_TRUE(highlighted.isEmpty()) << "beyond the ten surfaces kept";
}

// ---- Data tools and the matrix view ----

TEST_F(SWI2PackageTest, DataMapsHoldIsourceAndTheActiveSurfaces)
{
    // Three active surfaces make four entries with ISOURCE, in the data map, the range map and the
    // import fields alike.
    swi->NSRF = 3;
    ASSERT_TRUE(swi->LoadData(-1, 0, -1, true, false));
    const QMap<QString, QList<double>> map = swi->GetDataMap();
    EXPECT_EQ(map.keys(), (QStringList{"MDT_SWI2_ISOURCE", "MDT_SWI2_ZETA0", "MDT_SWI2_ZETA1", "MDT_SWI2_ZETA2"}));
    const QMap<QString, QList<double>> ranges = swi->GetValueRangeMap();
    EXPECT_EQ(ranges.keys(), map.keys());
    EXPECT_EQ(ranges.value("MDT_SWI2_ISOURCE"), (QList<double>{-99999999, 99999999, 1}));
    EXPECT_EQ(ranges.value("MDT_SWI2_ZETA2"), (QList<double>{-1e30, 1e30, 1}));

    QMap<QString, QList<double>> edited = map;
    edited["MDT_SWI2_ZETA1"] = filled(6, -3);
    // Surface 6 is held in memory but is not active, so a value for it in the map must be dropped.
    edited["MDT_SWI2_ZETA5"] = filled(6, -99);
    swi->SetDataMap(edited);
    EXPECT_EQ(swi->CurrentZeta.value(1), filled(6, -3));
    EXPECT_EQ(swi->CurrentZeta.value(5), filled(6, 0)) << "beyond NSRF: ignored";
    EXPECT_EQ(swi->GetImportFields().size(), 4);
    auto codes = [](const ZObjectData::FilterFormatList& formats) {
        QList<int> ids;
        for (const auto& format : formats)
            ids << format.code;
        return ids;
    };
    EXPECT_EQ(codes(swi->getImportFormats()), (QList<int>{0, 1, 3, 5, 4})) << "a Cartesian project, no 3-D array";
    // With this coordinate system, format 6 joins the import list but not the export list. The
    // setting is put back below because the rest of the test uses the same session.
    session.coordinateSystemId = 0;
    EXPECT_EQ(swi->GetImportFields().value(3), (QList<int>{0, 1, 3, 5, 4, 6}));
    EXPECT_EQ(codes(swi->getExportFormats()), (QList<int>{0, 1, 3, 5, 4})) << "nothing writes an array as a shapefile";
    session.coordinateSystemId = 1;

    // A cell's value comes from the layer held, whatever the cell's layer.
    EXPECT_EQ(swi->GetCellValue(model->grid().GetCellIndex3D(2, 1, 1), 2), -3);
    // With the surface's array gone the answer is 0 instead of a read past what is there.
    swi->CurrentZeta.remove(1);
    EXPECT_EQ(swi->GetCellValue(model->grid().GetCellIndex3D(2, 1, 1), 2), 0);

    // An import into a zeta field takes the file only when it is read.
    EXPECT_FALSE(swi->dataExchange()->ImportData({folder.filePath("none.txt"), 0, 1, 0, 1, 1, 2, 3, 0, 0, false, 0,
                                                  "ALL", {}}));
    EXPECT_EQ(swi->CurrentZeta.value(0), filled(6, 0));
    const QString points = folder.filePath("points.csv");
    // Both points carry -12, so any weighted mean of them is -12 too and each of the six cells can
    // be compared with one number.
    testsupport::writeWholeFile(points, "x,y,value\n5,15,-12\n25,5,-12\n");
    ASSERT_TRUE(swi->dataExchange()->ImportData({points, 5, 3, 0, 1, 1, 2, 3, 2, 1000, false, 0, "ALL", {}}));
    EXPECT_EQ(swi->CurrentZeta.value(2), filled(6, -12));
    EXPECT_EQ(stored("MDT_SWI2_ZETA2", 0), filled(6, -12));

    // A source array copied into a surface.
    store("SOURCE", 0, filled(6, 4));
    EXPECT_TRUE(swi->ApplySourceData("SOURCE", 0, -1, -1, 0, 0, 1, "ALL", -1));
    EXPECT_EQ(swi->CurrentZeta.value(0), filled(6, 4));
}

// Splitting repeats a cell's value in each of its parts. A mean between neighbours would give
// ISOURCE numbers that stand for no source.
TEST_F(SWI2PackageTest, RefiningBlocksEachCellWithoutInterpolating)
{
    ASSERT_TRUE(swi->LoadData(-1, 0, -1, true, false));
    swi->CurrentISOURCE = {1, 2, 3, 4, 5, 6};
    // Column 1 is split in two, giving rows 1 2 2 3 and 4 5 5 6. The row call then doubles the
    // first of them, for 4 * 3 = 12 values. Each call returns the new count.
    EXPECT_EQ(swi->RefineColumns({1, 2, 1}), 4);
    EXPECT_EQ(swi->RefineRows({2, 1}), 3);
    EXPECT_EQ(swi->CurrentISOURCE, (QList<double>{1, 2, 2, 3, 1, 2, 2, 3, 4, 5, 5, 6}));
    EXPECT_EQ(swi->CurrentZeta.value(0).size(), 12);
    const QList<double> kept = swi->CurrentISOURCE;
    // Three entries no longer match the four columns the array now has, and the twelve values stay
    // as they are.
    EXPECT_EQ(swi->RefineColumns({1, 1, 1}), 3) << "the old column count";
    EXPECT_EQ(swi->CurrentISOURCE, kept);
}

// Five layers, so that layer 4 exists for the test below.
class SWI2FiveLayersTest : public SWI2PackageTest
{
protected:
    SWI2FiveLayersTest() : SWI2PackageTest(5) {}
};

TEST_F(SWI2FiveLayersTest, ModifyingAZetaFieldStoresItInTheGivenLayer)
{
    swi->NSRF = 2;
    ASSERT_TRUE(swi->LoadData(-1, 4, -1, true, false));
    // Sets the whole of surface 2 to -25 in layer 4, the last one. The check on layer 3 would
    // catch a layer number shifted by one.
    swi->ModifyData("MDT_SWI2_ZETA1", 2, 0, "ALL", -25, -1e30, 1e30, 4, -1, -1, false, false);
    EXPECT_EQ(swi->CurrentZeta.value(1), filled(6, -25));
    EXPECT_EQ(stored("MDT_SWI2_ZETA1", 4), filled(6, -25));
    EXPECT_FALSE(exists("MDT_SWI2_ZETA1", 3));
}

}  // namespace
