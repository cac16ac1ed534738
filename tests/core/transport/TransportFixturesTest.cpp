/*
 * Walks the fixture folders for name files, then takes each model through two imports and two
 * comparisons. transportModels gathers the paths, importedModel builds a project of the size the
 * fixture's BTN file gives and lets the packages read their files, and checkAgainstListing holds
 * the result against the engine's own printout. The same model then writes its packages to a fresh
 * folder, a second project reads those, and expectSameTransport compares the two. The listing
 * check catches a misread input, which the round trip alone would miss if reading and writing
 * shared the mistake.
 */
#include "core/transport/TransportTestProject.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dGCGPackage.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cmath>

// Every transport model among the shared fixtures (a name file with a BTN entry): its BTN, ADV,
// DSP and GCG files are imported and compared with what the engine's listing echoes of them,
// then written by the program and imported again, which must give the same values.
namespace {

struct TransportModelFiles
{
    QString nameFile;
    QMap<QString, QString> paths;  // file type ("BTN") to the file's absolute path
    // Empty when the name file has no LIST entry; the test then leaves out the comparison with the
    // engine.
    QString listing;
};

QList<TransportModelFiles> transportModels()
{
    QList<TransportModelFiles> models;
    QDirIterator it(testsupport::fixturesDir(), {"*.nam"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString nameFile = it.next();
        const QMap<QString, QStringList> entries = testsupport::nameFileEntries(nameFile);
        if (!entries.contains("BTN"))
            continue;
        TransportModelFiles model{nameFile, {}, {}};
        // Of several files of one type the first alone is kept. Names are resolved against the
        // name file's own folder, so the working directory of the test run does not matter.
        for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry)
            model.paths.insert(entry.key(), QFileInfo(nameFile).dir().filePath(entry.value().first()));
        model.listing = model.paths.value("LIST");
        models.append(model);
    }
    return models;
}

// NLAY, NROW, NCOL and NPER of a BTN file: the record after the two headings and the options line
// (a line whose first ten columns are not a number).
QList<int> btnDimensions(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty list, which importedModel reads with value(), so each
    // dimension becomes 0 instead of an index running past the end.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QTextStream in(&file);
    in.readLine();
    in.readLine();
    QString line = in.readLine();
    bool isNumber = false;
    // A record such as "         3        31" has "3" in its first ten columns and is the
    // dimension record itself; where those columns are blank or hold text, the next line is taken
    // instead.
    line.left(10).trimmed().toInt(&isNumber);
    if (!isNumber)
        line = in.readLine();
    QList<int> dimensions;
    // The fields are cut by column, not split at blanks, since full ten-column numbers may touch.
    // For i = 1 the cut is columns 11 to 20, the rows. A blank field counts as 0.
    for (int i = 0; i < 4; ++i)
        dimensions.append(line.mid(i * 10, 10).trimmed().toInt());
    return dimensions;
}

// The numbers the listing prints after "<label> =", in order, and the layer each names, if any.
struct Echo
{
    double value;
    int layer;  // from 1; 0 when the line names none
};

// Gives an empty list both for a listing that cannot be opened and for a label that does not
// occur, so a caller's loop over it then makes no check at all.
QList<Echo> echoes(const QString& listing, const QString& label)
{
    QList<Echo> found;
    QFile file(listing);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return found;
    // The label is escaped because labels hold brackets, dots and parentheses. It must begin the
    // line, apart from blanks. "POROSITY = 0.3 FOR LAYER 2" yields 0.3 and layer 2; one further
    // word may stand between the number and FOR LAYER.
    const QRegularExpression pattern("^\\s*" + QRegularExpression::escape(label) +
                                     "\\s*=\\s*(\\S+)(?:\\s+\\S*\\s*FOR LAYER\\s+(\\d+))?");
    QTextStream in(&file);
    while (!in.atEnd()) {
        const auto match = pattern.match(in.readLine());
        bool isNumber = false;
        const double value = match.hasMatch() ? match.captured(1).toDouble(&isNumber) : 0.0;
        // Text after the equals sign that is no number is passed over. Without a layer the second
        // capture is empty and toInt gives the 0 that Echo promises.
        if (isNumber)
            found.append({value, match.captured(2).toInt()});
    }
    return found;
}

// The allowance scales with the larger magnitude: 0.25 and 0.250002 differ by 2e-6, within 2.5e-6
// at 1e-5. Zero is therefore near no ordinary nonzero number, however small, and NaN is near
// nothing.
bool near(double expected, double actual, double relative)
{
    return std::fabs(expected - actual) <= relative * std::max({std::fabs(expected), std::fabs(actual), 1e-30});
}

class TransportFixturesTest : public ::testing::Test, public TransportTestProject
{
protected:
    // `files` supplies only the dimensions and `paths` the files to read, so the model read back
    // from written files has the fixture's size too.
    std::unique_ptr<ZModflowData> importedModel(const QString& id, const TransportModelFiles& files,
                                                const QMap<QString, QString>& paths)
    {
        const QList<int> d = btnDimensions(files.paths.value("BTN"));
        // The BTN record runs layers, rows, columns, periods, while makeModel takes columns, rows,
        // layers, periods; hence the indices 2, 1, 0, 3.
        auto model = makeModel(id, d.value(2), d.value(1), d.value(0), d.value(3));
        QList<Mt3dInputFile> entries;
        for (auto path = paths.cbegin(); path != paths.cend(); ++path)
            entries.append({path.key(), path.value(), "0"});
        ZMt3dData& transport = *model->GetMt3dData();
        transport.setInputFiles(entries);
        QString log;
        QTextStream logStream(&log);
        for (Mt3dPackage* package : packagesOf(transport)) {
            // The file type follows the first eight characters of the object type, and is the key
            // used in `paths`. A package without a file is not imported. A failed import is
            // reported, but the model is still returned.
            if (paths.contains(package->m_qsObjectType.mid(8))) {
                EXPECT_TRUE(package->ImportFromMt3dFile(&logStream, QString())) << log.toStdString();
            }
        }
        return model;
    }

    // This order, BTN first, is the order of importing and of writing; the map of paths would give
    // ADV first.
    static QList<Mt3dPackage*> packagesOf(ZMt3dData& t) { return {t.btn, t.adv, t.dsp, t.gcg}; }

    // Layers and species count from 0, and species is -1 for an array not kept by species. An
    // empty result is what sends transportTop and transportThickness to the flow model.
    static QList<double> stored(const ZModflowData& model, const QString& name, int layer, int species)
    {
        QList<double> values;
        model.readStoredReals(name, layer, -1, species, values);
        return values;
    }

    // The basic transport file's top and thicknesses as the program writes them: its own where
    // the import kept them, else the flow model's.
    static QList<double> transportTop(const ZModflowData& model)
    {
        const QList<double> own = stored(model, "MDT_MT3DBTN_HTOP", 0, -1);
        return own.isEmpty() ? stored(model, "MDT_CellTop", 0, -1) : own;
    }
    // The choice is made layer by layer, so one model may mix its own thicknesses with the flow
    // model's.
    static QList<double> transportThickness(const ZModflowData& model, int layer)
    {
        const QList<double> own = stored(model, "MDT_MT3DBTN_DZ", layer, -1);
        return own.isEmpty() ? model.grid().discretization->GetLayerThickness(layer) : own;
    }

    // The listing gives one number for a uniform array, so every cell must match it. The test for
    // an empty list is needed because all_of is true of no values.
    static bool allNear(const QList<double>& values, double expected, double relative)
    {
        return !values.isEmpty() &&
               std::all_of(values.cbegin(), values.cend(), [&](double v) { return near(expected, v, relative); });
    }

    // Compares what the listing echoes with what was imported; returns the number of checks.
    int checkAgainstListing(const TransportModelFiles& files, const ZModflowData& model)
    {
        const ZMt3dData& t = *model.GetMt3dData();
        int checks = 0;
        // A label missing from the listing is no failure and adds nothing to the count, which is
        // why the caller demands a total above 0.
        const auto expectOne = [&](const QString& label, double actual) {
            for (const Echo& echo : echoes(files.listing, label)) {
                EXPECT_TRUE(near(echo.value, actual, 1e-5)) << label.toStdString() << ": " << echo.value << " vs " << actual;
                ++checks;
            }
        };
        // The listing counts layers from 1 and the model from 0. A line that names no layer passes
        // -1, which the functions for the top elevation and the diffusion coefficient ignore.
        const auto expectLayers = [&](const QString& label, const std::function<QList<double>(int layer)>& values) {
            for (const Echo& echo : echoes(files.listing, label)) {
                EXPECT_TRUE(allNear(values(echo.layer - 1), echo.value, 1e-5)) << label.toStdString() << " layer " << echo.layer;
                ++checks;
            }
        };
        const int nlay = model.grid().GetNumberOfLayers();
        expectOne("VALUE INDICATING INACTIVE CONCENTRATION CELLS", t.CINACT);
        expectOne("MINIMUM SATURATED THICKNESS [THKMIN] ALLOWED", t.THKMIN);
        expectLayers("POROSITY", [&](int k) { return stored(model, "MDT_Porosity", k, -1); });
        expectLayers("CONCN. BOUNDARY ARRAY", [&](int k) { return stored(model, "MDT_ICBOUND", k, -1); });
        expectLayers("INITIAL CONC.: COMP.  01", [&](int k) { return stored(model, "MDT_MT3DSCONC", k, 0); });
        expectLayers("TOP ELEV. OF 1ST LAYER", [&](int) { return transportTop(model); });
        expectLayers("CELL THICKNESS (DZ)", [&](int k) { return transportThickness(model, k); });
        if (t.dsp->Active) {
            expectLayers("LONG. DISPERSIVITY (AL)", [&](int k) { return stored(model, "MDT_MT3DDSP_AL", k, -1); });
            // Every echo of a label is set against layer k's value, so these checks expect one
            // value throughout the layers; three echoes over three layers count as nine checks.
            for (int k = 0; k < nlay; ++k) {
                expectOne("H. TRANS./LONG. DISP.", model.grid().discretization->layers.at(k).TRPT);
                expectOne("V. TRANS./LONG. DISP.", model.grid().discretization->layers.at(k).TRPV);
                expectLayers("DIFFUSION COEFFICIENT", [&](int) { return stored(model, "MDT_MT3DDSP_DMCOEF", k, 0); });
            }
        }
        if (t.adv->Active)
            expectOne("COURANT NUMBER ALLOWED IN SOLVING THE ADVECTION TERM", t.adv->PERCEL);
        if (t.gcg->Active) {
            expectOne("MAXIMUM OUTER ITERATIONS ALLOWED FOR CLOSURE", t.gcg->MXITER);
            expectOne("MAXIMUM INNER ITERATIONS ALLOWED FOR CLOSURE", t.gcg->ITER1);
            // ISOLVE is kept from 0 and printed from 1: a stored 2 must appear as 3.
            expectOne("PRECONDITIONING TYPE SELECTED", t.gcg->ISOLVE + 1);
            expectOne("ACCELERATION PARAMETER", t.gcg->ACCL);
            expectOne("CONCENTRATION CHANGE CRITERION FOR CLOSURE", t.gcg->CCLOSE);
        }
        const QList<StressPeriod>& periods = model.grid().discretization->periods;
        const QList<Echo> stepSizes = echoes(files.listing, "USER-SPECIFIED TRANSPORT STEPSIZE");
        // The echoes carry no period number, so the nth one belongs to period n. The loop ends at
        // the shorter of the two lists and counts its checks in the header.
        for (int p = 0; p < stepSizes.size() && p < periods.size(); ++p, ++checks)
            EXPECT_TRUE(near(stepSizes.at(p).value, periods.at(p).TransportStepSize, 1e-5)) << "DT0 of period " << p + 1;
        return checks;
    }

    // `a` is the model read from the fixture and `b` the one read from what `a` wrote. An ASSERT
    // inside the lambdas leaves only that lambda, so one differing array does not hide the others.
    static void expectSameTransport(const ZModflowData& a, const ZModflowData& b, const QString& name)
    {
        SCOPED_TRACE(name.toStdString());
        const ZMt3dData& ta = *a.GetMt3dData();
        const ZMt3dData& tb = *b.GetMt3dData();
        EXPECT_TRUE(near(ta.CINACT, tb.CINACT, 1e-5));
        EXPECT_TRUE(near(ta.THKMIN, tb.THKMIN, 1e-5));
        EXPECT_EQ(ta.SAVUCN, tb.SAVUCN);
        EXPECT_EQ(ta.IFMTCN, tb.IFMTCN);
        EXPECT_EQ(ta.NPRMAS, tb.NPRMAS);
        // The flag follows from the other value: with NPRMAS 10 it must come back true, with 0
        // false, whatever flag `a` itself held.
        EXPECT_EQ(ta.NPRMAS > 0, tb.CHKMAS) << "CHKMAS is written from NPRMAS";
        // A positive NPRS is compared by the length of TIMPRS, so a count of 5 over three kept
        // times matches a reread 3. Zero and negative values are compared as they stand.
        EXPECT_EQ(ta.NPRS > 0 ? ta.TIMPRS.size() : ta.NPRS, tb.NPRS > 0 ? tb.TIMPRS.size() : tb.NPRS);
        EXPECT_EQ(ta.activeSpeciesNames(), tb.activeSpeciesNames());
        const int nlay = a.grid().GetNumberOfLayers();
        const int ncomp = ta.getActiveSpecies().size();
        // Sizes are compared first so that the loop cannot run past `vb`. An array stored in
        // neither model gives two empty lists and passes.
        const auto expectSameArray = [&](const QString& array, int layer, int species) {
            const QList<double> va = stored(a, array, layer, species);
            const QList<double> vb = stored(b, array, layer, species);
            ASSERT_EQ(va.size(), vb.size()) << array.toStdString() << " layer " << layer;
            for (int i = 0; i < va.size(); ++i)
                ASSERT_TRUE(near(va.at(i), vb.at(i), 1e-12)) << array.toStdString() << " layer " << layer << " cell " << i;
        };
        // Takes finished lists because tops and thicknesses may come from the flow model on one
        // side and from the transport data on the other; only the resulting numbers must agree.
        const auto expectNear = [](const QList<double>& va, const QList<double>& vb, const char* what, int layer) {
            ASSERT_EQ(va.size(), vb.size()) << what << " layer " << layer;
            for (int i = 0; i < va.size(); ++i)
                ASSERT_TRUE(near(va.at(i), vb.at(i), 1e-12)) << what << " layer " << layer << " cell " << i;
        };
        expectNear(transportTop(a), transportTop(b), "HTOP", 0);
        for (int k = 0; k < nlay; ++k) {
            expectNear(transportThickness(a, k), transportThickness(b, k), "DZ", k);
            for (const char* array : {"MDT_Porosity", "MDT_ICBOUND", "MDT_MT3DDSP_AL"})
                expectSameArray(array, k, -1);
            for (int s = 0; s < ncomp; ++s) {
                expectSameArray("MDT_MT3DSCONC", k, s);
                expectSameArray("MDT_MT3DDSP_DMCOEF", k, s);
            }
            EXPECT_TRUE(near(a.grid().discretization->layers.at(k).TRPT, b.grid().discretization->layers.at(k).TRPT, 1e-12));
            EXPECT_TRUE(near(a.grid().discretization->layers.at(k).TRPV, b.grid().discretization->layers.at(k).TRPV, 1e-12));
        }
        // `b` is indexed by the periods of `a`; importedModel creates both with the NPER of the
        // same fixture file.
        for (int p = 0; p < a.grid().discretization->periods.size(); ++p) {
            const StressPeriod& pa = a.grid().discretization->periods.at(p);
            const StressPeriod& pb = b.grid().discretization->periods.at(p);
            EXPECT_TRUE(near(pa.TransportStepSize, pb.TransportStepSize, 1e-5)) << p;
            EXPECT_EQ(pa.MaxNumberOfTransportSteps, pb.MaxNumberOfTransportSteps) << p;
            EXPECT_TRUE(near(pa.TransportMultipiler, pb.TransportMultipiler, 1e-5)) << p;
            EXPECT_TRUE(near(pa.MaxTransportStepSize, pb.MaxTransportStepSize, 1e-5)) << p;
            EXPECT_EQ(pa.SSFlag, pb.SSFlag) << p;
        }
        const Mt3dADVPackage& aa = *ta.adv;
        const Mt3dADVPackage& ab = *tb.adv;
        EXPECT_EQ(aa.MIXELM, ab.MIXELM);
        EXPECT_TRUE(near(aa.PERCEL, ab.PERCEL, 1e-5));
        EXPECT_EQ(aa.MXPART, ab.MXPART);
        EXPECT_EQ(aa.NADVFD, ab.NADVFD);
        const Mt3dGCGPackage& ga = *ta.gcg;
        const Mt3dGCGPackage& gb = *tb.gcg;
        EXPECT_EQ(QList<int>({ga.MXITER, ga.ITER1, ga.ISOLVE, ga.NCRS, ga.IPRGCG}),
                  QList<int>({gb.MXITER, gb.ITER1, gb.ISOLVE, gb.NCRS, gb.IPRGCG}));
        // These two have no tolerance: the written text must read back as the very same numbers.
        EXPECT_EQ(ga.ACCL, gb.ACCL);
        EXPECT_EQ(ga.CCLOSE, gb.CCLOSE);
    }
};

TEST_F(TransportFixturesTest, ImportedFilesAgreeWithTheListingAndReadBackAsWritten)
{
    const QList<TransportModelFiles> models = transportModels();
    if (models.isEmpty())
        GTEST_SKIP() << "no transport model in " << testsupport::fixturesDir().toStdString();
    int index = 0;
    for (const TransportModelFiles& files : models) {
        SCOPED_TRACE(files.nameFile.toStdString());
        // The index keeps project ids and output folders apart, as in a1, b1 and written1 for the
        // first model.
        ++index;
        QMap<QString, QString> own;
        // Other types in the name file are left out, so neither import sees them.
        for (const QString type : {"BTN", "ADV", "DSP", "GCG"}) {
            if (files.paths.contains(type))
                own.insert(type, files.paths.value(type));
        }
        const auto original = importedModel(QString("a%1").arg(index), files, own);
        // A fixture may leave its listing out (SEAWAT's box prints 1.7 MB of concentrations).
        if (!files.listing.isEmpty() && QFileInfo::exists(files.listing)) {
            // Guards against a listing whose wording matches no label, where every loop would be
            // empty and the comparison would pass unseen.
            EXPECT_GT(checkAgainstListing(files, *original), 0) << "the listing echoes nothing we know";
        }

        const QString outFolder = folder.filePath(QString("written%1").arg(index));
        // A failure here ends the whole test, so the remaining models are not tried.
        ASSERT_TRUE(QDir().mkpath(outFolder));
        QMap<QString, QString> written;
        for (Mt3dPackage* package : packagesOf(*original->GetMt3dData())) {
            const QString type = package->m_qsObjectType.mid(8);
            if (!own.contains(type))
                continue;
            package->setRebuildWanted(true);
            EXPECT_EQ(package->WriteInputFile(nullptr, outFolder + "/"), 1) << type.toStdString();
            // The path is built from the name the package holds after writing, so the second
            // import opens the file just written and not the fixture's.
            written.insert(type, outFolder + "/" + package->m_qsOutputFileName);
        }
        const auto reread = importedModel(QString("b%1").arg(index), files, written);
        expectSameTransport(*original, *reread, files.nameFile);
    }
}

}  // namespace
