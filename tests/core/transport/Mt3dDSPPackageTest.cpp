/*
 * Runs the dispersion package of a small three-layer transport model through text streams: it
 * writes the package's records, imports records from a file, and runs the data check and the check
 * for a run that would disperse nothing. The layer arrays pass through the model's store, where a
 * name, a layer, a period and a species select the values, while the TRPT and TRPV ratios sit on
 * the grid's layers. Tests therefore set species activity, MCOMP or the engine first, since these
 * decide which arrays are written or expected, and then compare text or stored values.
 */
#include "core/transport/Mt3dDSPPackage.h"

#include "core/transport/TransportTestProject.h"

#include <gtest/gtest.h>

namespace {

class DSPPackageTest : public ::testing::Test, public TransportTestProject
{
protected:
    // Each layer has 2 x 2 = 4 cells, so a stored array holds four values. The two references
    // below reach into this model, and members are initialised in the order they are declared, so
    // the model has to stay first.
    std::unique_ptr<ZModflowData> model = makeModel("m1", 2, 2, 3, 1);
    ZMt3dData& transport = *model->GetMt3dData();
    Mt3dDSPPackage& dsp = *transport.dsp;

    QStringList writtenLines()
    {
        // The stream may buffer its output, so it is flushed before the string is split. Splitting
        // at CRLF also pins the line ending: records ended otherwise would stay in one element and
        // the indices used by the tests would fail.
        QString text;
        QTextStream out(&text);
        dsp.writeRecords(out);
        out.flush();
        return text.split("\r\n");
    }

    bool import(const QString& text, QString* log = nullptr)
    {
        // Without a caller's log the messages go to a local string, so the importer gets a valid
        // stream either way. The flush makes the caller's log complete before it is examined.
        QString ownLog;
        QTextStream logStream(log ? log : &ownLog);
        const bool imported = dsp.ImportFromMt3dFile(&logStream, fileWith("in.dsp", text));
        logStream.flush();
        return imported;
    }

    QList<double> stored(const QString& name, int layer, int species)
    {
        // Layers and species count from 0 here, while the written comments count layers from 1.
        // Layer-wide arrays without a species, such as AL, use species -1. The list stays empty
        // when nothing is stored, which tells "no array" from "an array of zeros".
        QList<double> values;
        model->readStoredReals(name, layer, -1, species, values);
        return values;
    }
};

TEST_F(DSPPackageTest, KeywordLineByEngine)
{
    dsp.NOCROSS = true;
    struct Case { int engine; const char* line; };
    // NOCROSS is set for all three engines, yet only MT3DUSGS gets the word. The other two keep
    // the bare keyword with its trailing space, which is also what MT3DUSGS gets once the flag is
    // off.
    for (const Case& c : {Case{ZMt3dData::MT3DUSGS, "$MultiDiffusion NOCROSS"}, Case{ZMt3dData::MT3DMS, "$MultiDiffusion "},
                          Case{ZMt3dData::SEAWAT, "$MultiDiffusion "}}) {
        transport.TransportModel = c.engine;
        EXPECT_EQ(writtenLines().at(0), c.line);
    }
    dsp.NOCROSS = false;
    transport.TransportModel = ZMt3dData::MT3DUSGS;
    EXPECT_EQ(writtenLines().at(0), "$MultiDiffusion ");
}

TEST_F(DSPPackageTest, ArraysPerLayerAndActiveSpecies)
{
    // Slots 3 and 6 are deliberately not adjacent: the written comments number the active species
    // 1 and 2 by position, while the store keeps them under 3 and 6.
    for (species* slot : transport.speciesList)
        slot->isActive = slot->index == 3 || slot->index == 6;
    model->grid().discretization->layers[1].TRPT = 0.2;
    // Only layer index 1 of AL is stored, so the file has to fill layers 1 and 3 by itself.
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DDSP_AL", 1, -1, -1, {1, 2, 3, 4}));
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DDSP_DMCOEF", 2, -1, 6, {0.5, 0.5, 0.5, 0.5}));
    const QStringList lines = writtenLines();
    QStringList comments;
    for (const QString& line : lines)
        if (line.contains("--"))
            comments << line.mid(line.indexOf("--"));
    EXPECT_EQ(comments, (QStringList{"-- 1. AL(NCOL,NROW) of Layer 1", "-- 1. AL(NCOL,NROW) of Layer 2",
                                     "-- 1. AL(NCOL,NROW) of Layer 3", "-- 2. TRPT(NLAY)", "-- 3. TRPV(NLAY)",
                                     "-- 4. DMCOEF(NCOL, NROW) of Layer 1, Species 1", "-- 4. DMCOEF(NCOL, NROW) of Layer 2, Species 1",
                                     "-- 4. DMCOEF(NCOL, NROW) of Layer 3, Species 1", "-- 4. DMCOEF(NCOL, NROW) of Layer 1, Species 2",
                                     "-- 4. DMCOEF(NCOL, NROW) of Layer 2, Species 2", "-- 4. DMCOEF(NCOL, NROW) of Layer 3, Species 2"}));
    EXPECT_TRUE(lines.at(1).startsWith("         0         0")) << "a layer never stored is zeros";
    EXPECT_TRUE(lines.at(2).startsWith("       103         1"));
    EXPECT_EQ(lines.at(3), "1 2 ");
    EXPECT_TRUE(lines.at(14).startsWith("         0       0.5")) << "species index 6, layer 3";

    // What is written reads back: the arrays under the species' indices, the layers' ratios.
    const QString text = lines.join("\r\n");
    // Changed after writing, so that finding 0.2 below proves the import set it.
    model->grid().discretization->layers[1].TRPT = 0.9;
    ASSERT_TRUE(import(text));
    EXPECT_TRUE(dsp.MultiDiffusion);
    EXPECT_EQ(stored("MDT_MT3DDSP_AL", 1, -1), (QList<double>{1, 2, 3, 4}));
    EXPECT_EQ(model->grid().discretization->layers[1].TRPT, 0.2);
    EXPECT_EQ(stored("MDT_MT3DDSP_DMCOEF", 2, 6), (QList<double>{0.5, 0.5, 0.5, 0.5}));
    // This array was never stored before; the import stores the zeros that were written for it, so
    // four values come back and not an empty list.
    EXPECT_EQ(stored("MDT_MT3DDSP_DMCOEF", 0, 3), (QList<double>{0, 0, 0, 0}));
}

TEST_F(DSPPackageTest, FileWithoutKeywordsGivesOneDiffusionValuePerLayer)
{
    transport.speciesList[1]->isActive = true;
    // Three AL records, TRPT and TRPV come first, then one array with a value for each layer. The
    // third value, with its Fortran D exponent, is 3e-9 and fills all four cells of layer index 2
    // for both active species.
    ASSERT_TRUE(import("         0       10.      AL\r\n         0       10.\r\n         0       10.\r\n"
                       "         0        .3     TRPT\r\n         0        .1     TRPV\r\n"
                       "       103         1\r\n1e-9 2e-9 3.0D-9\r\n"));
    EXPECT_TRUE(dsp.MultiDiffusion) << "set once the values are held per species";
    EXPECT_FALSE(dsp.NOCROSS);
    EXPECT_EQ(model->grid().discretization->layers[2].TRPV, 0.1);
    for (int species : {0, 1})
        EXPECT_EQ(stored("MDT_MT3DDSP_DMCOEF", 2, species), QVector<double>(4, 3e-9).toList());

    // The keywords are accepted in lower case. Five records cover AL, TRPT and TRPV, and the next
    // six are 2 species x 3 layers, now one array each.
    ASSERT_TRUE(import("$multidiffusion nocross\r\n" + QString("         0         1\r\n").repeated(5) +
                       QString("         0         2\r\n").repeated(6)));
    EXPECT_TRUE(dsp.NOCROSS);
    EXPECT_EQ(stored("MDT_MT3DDSP_DMCOEF", 2, 1), QVector<double>(4, 2.0).toList());
    // Eleven records would be enough, so it is the first line that fails this import.
    EXPECT_FALSE(import("MultiDiffusion NOCROSS\r\n" + QString("         0         1\r\n").repeated(11)))
        << "without the $ the line is the first array's";
    EXPECT_FALSE(dsp.Active);
}

// The engine reads the diffusion coefficients of the mobile species (MCOMP) alone: fewer than
// the active species leaves the immobile ones without, more gives arrays it uses none of, which
// are written again as 0s.
TEST_F(DSPPackageTest, DiffusionOfTheMobileSpeciesAlone)
{
    for (species* slot : transport.speciesList)
        slot->isActive = slot->index == 0 || slot->index == 2;
    // The five records after the keyword are AL of three layers, TRPT and TRPV, so what follows
    // starts the coefficients.
    const QString head = "$MULTIDIFFUSION\r\n" + QString("         0         1\r\n").repeated(5);
    // Gives one species' three layers as constant arrays. The value is padded to 9 characters
    // after a space, making two fields of 10 characters each.
    const auto layers = [](double value) { return QString("         0 %1\r\n").arg(value, 9).repeated(3); };
    transport.MCOMP = 1;
    ASSERT_TRUE(import(head + layers(7)));
    EXPECT_EQ(stored("MDT_MT3DDSP_DMCOEF", 2, 0), QVector<double>(4, 7.0).toList());
    EXPECT_TRUE(stored("MDT_MT3DDSP_DMCOEF", 2, 2).isEmpty()) << "the immobile species has none";
    int arrays = int(writtenLines().filter("-- 4. DMCOEF").size());
    EXPECT_EQ(arrays, 3) << "one species' layers";

    // Three mobile species but only two active slots: the first two sets go to indices 0 and 2,
    // and the third is read past without a slot to hold it.
    transport.MCOMP = 3;
    ASSERT_TRUE(import(head + layers(1) + layers(2) + layers(3)));
    EXPECT_EQ(stored("MDT_MT3DDSP_DMCOEF", 1, 0), QVector<double>(4, 1.0).toList());
    EXPECT_EQ(stored("MDT_MT3DDSP_DMCOEF", 1, 2), QVector<double>(4, 2.0).toList());
    const QStringList lines = writtenLines();
    const QStringList coefficients = lines.filter("-- 4. DMCOEF");
    ASSERT_EQ(coefficients.size(), 9);
    // Three layers for each species put entry 3 at species 2, layer 1, which has the value 2, and
    // entry 8 at species 3, layer 3, which is written as 0.
    EXPECT_TRUE(coefficients.at(3).startsWith("         0         2")) << coefficients.at(3).toStdString();
    EXPECT_TRUE(coefficients.at(8).startsWith("         0         0")) << coefficients.at(8).toStdString();
    EXPECT_TRUE(coefficients.at(8).endsWith("Layer 3, Species 3"));
    EXPECT_FALSE(import(head + layers(1) + layers(2))) << "the file ends before the third mobile species";
}

TEST_F(DSPPackageTest, FailedArrayIsLoggedAndLeavesThePackageOff)
{
    QString log;
    // The first two records serve layers 1 and 2, so the unreadable line is met at layer 3. The
    // log names each array as it is tried, and the last entry shows where reading stopped.
    EXPECT_FALSE(import("         0       10.\r\n         0       10.\r\n  x  \r\n", &log));
    EXPECT_TRUE(log.contains("....Read 1. AL(NCOL,NROW) for Layer 2...[OK]\r\n"));
    EXPECT_TRUE(log.contains("....Read 1. AL(NCOL,NROW) for Layer 3...[Failed]\r\n")) << log.toStdString();
    EXPECT_FALSE(dsp.Active);
}

TEST_F(DSPPackageTest, CheckNeedsBothArrays)
{
    // One stored layer is enough for an array to count as present, here for AL and further down
    // for DMCOEF.
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DDSP_AL", 0, -1, -1, {1, 1, 1, 1}));
    QString log;
    QTextStream logStream(&log);
    EXPECT_FALSE(dsp.CheckModelData(&logStream));
    logStream.flush();
    EXPECT_EQ(log, "MT3D Dispersion Package\r\n"
                   "- Check for the presence of the longitudial dispersivity array: [Passed]\r\n"
                   "- Check for the presence of the diffusion coefficient array: [Failed]\r\n");
    // The log is optional; without it the result is the same.
    EXPECT_FALSE(dsp.CheckModelData(nullptr));
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DDSP_DMCOEF", 0, -1, 0, {1, 1, 1, 1}));
    EXPECT_TRUE(dsp.CheckModelData(&logStream));
}

TEST_F(DSPPackageTest, SpeciesWithoutASlotFailTheImport)
{
    // Taking the slot out and putting it back keeps the list's length and leaves the slot in the
    // list. Only its index changes, to one beyond the last slot, 99.
    species* stray = transport.speciesList.takeLast();
    stray->isActive = true;
    stray->index = 150;
    transport.speciesList.append(stray);
    QString log;
    // Twenty records are more than two species over three layers can need (5 + 6 = 11), so the
    // failure cannot come from a file that is too short.
    EXPECT_FALSE(import(QString("         0         1\r\n").repeated(20), &log));
    EXPECT_TRUE(log.contains("outside the 100 species slots")) << log.toStdString();
}

// The run dialog asks before a run whose dispersion package would disperse nothing.
TEST_F(DSPPackageTest, AnActivePackageWithoutDispersivityIsNamed)
{
    for (species* slot : transport.speciesList)
        slot->isActive = slot->index == 1;
    const QString noMechanical = "its longitudinal dispersivity AL is 0 in every cell";
    const QString noneAtAll = "the run has no dispersion at all";
    struct Case
    {
        const char* name;
        bool active;
        QList<double> al;      // layer 3; stored when not empty
        QList<double> dmcoef;  // layer 2, species 1; stored when not empty
        bool namesMechanical;
        bool namesNone;
    };
    // The order matters, because stored arrays stay for the rows after them. "Nothing stored" has
    // to precede the first row that stores zeros, and the later rows give both arrays so that they
    // overwrite what was left.
    const Case cases[] = {
        {"off", false, {}, {}, false, false},
        {"nothing stored", true, {}, {}, true, true},
        {"zeros stored", true, {0, 0, 0, 0}, {0, 0, 0, 0}, true, true},
        {"diffusion only", true, {0, 0, 0, 0}, {0, 0, 1e-9, 0}, true, false},
        {"one cell of the last layer disperses", true, {0, 0, 0, 0.5}, {0, 0, 0, 0}, false, false},
    };
    for (const Case& c : cases) {
        dsp.Active = c.active;
        if (!c.al.isEmpty()) {
            ASSERT_TRUE(model->writeStoredReals("MDT_MT3DDSP_AL", 2, -1, -1, c.al));
        }
        if (!c.dmcoef.isEmpty()) {
            ASSERT_TRUE(model->writeStoredReals("MDT_MT3DDSP_DMCOEF", 1, -1, 1, c.dmcoef));
        }
        // The two phrases are tested apart: a zero AL alone gives the first, and the second needs
        // the coefficients of the active species to be 0 as well. The text is searched, not
        // compared whole.
        const QString gap = dsp.dispersionGap();
        EXPECT_EQ(gap.contains(noMechanical), c.namesMechanical) << c.name << ": " << gap.toStdString();
        EXPECT_EQ(gap.contains(noneAtAll), c.namesNone) << c.name << ": " << gap.toStdString();
    }
    // The coefficients of a species not active do not count.
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DDSP_AL", 2, -1, -1, {0, 0, 0, 0}));
    // The package is still active and species 1 still has zero coefficients from the last row. AL
    // has just been set back to zeros, so the ones stored for inactive species 4 are the sole
    // nonzero values.
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DDSP_DMCOEF", 1, -1, 4, {1, 1, 1, 1}));
    EXPECT_TRUE(dsp.dispersionGap().contains(noneAtAll));
}

}  // namespace
