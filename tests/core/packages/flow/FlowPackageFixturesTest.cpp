// The flow packages against the MODFLOW-2005 fixture models: every BCF6 and LPF file imports,
// is written by our writer and re-imports to the same data; the listing of the reference run
// agrees with what was imported; and the real engine, given our file in place of the model's,
// gives the reference run's budgets and heads.
#include "core/model/LeastPackage.h"
#include "core/model/ModelTestProject.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/bcf/ZModflowBCFPackage.h"
#include "core/packages/lpf/ZModflowLPFPackage.h"
#include "support/EngineRun.h"
#include "support/NearlyEqual.h"
#include "support/TestSupport.h"
#include "core/packages/base/BasicPackageFactories.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace testsupport;

namespace {

using Kind = PackageKind;

// The name is the folder under mf2005 and, in the tests that do not search for a name file, also
// the stem of the .nam file. The kind decides whether the flow file is looked up as LPF or as
// BCF6.
struct FlowFixture {
    const char* name;
    Kind kind;
};

// A new entry runs through two tests: the engine test takes whatever .nam file its folder holds,
// while the layers test needs one called name + ".nam".
const FlowFixture kFixtures[] = {
    {"bcf2ss", Kind::BCF},     {"fhb", Kind::BCF},      {"ibs2k", Kind::BCF},        {"l1a2k", Kind::BCF},
    {"l1b2k_bath", Kind::BCF}, {"mnw1", Kind::BCF},     {"swi2ex4sww", Kind::BCF},   {"restest", Kind::BCF},
    {"tr2k_s3", Kind::BCF},    {"UZFtest2", Kind::LPF}, {"swtex4", Kind::LPF},       {"test1ss", Kind::LPF},
    {"test1tr", Kind::LPF},    {"testsfr2", Kind::LPF}, {"testsfr2_tab", Kind::LPF}, {"twrip", Kind::LPF},
};

// Only arrays under these keys are compared between the two imports, so a new flow array needs its
// key here to be covered.
const QStringList kArrayKeys = {"MDT_HK", "MDT_VK", "MDT_VKCB", "MDT_HANI", "MDT_VANI", "MDT_Ss",
                                "MDT_Sy", "MDT_WETDRY", "MDT_T", "MDT_S", "MDT_VCONT"};

// The name file's entries as (type upper-cased, unit, file) triples.
struct NameEntry {
    // The unit stays text because it is later compared as a string with the first field of the
    // flow file.
    QString type, unit, file;
};

// Blanks are collapsed before splitting, so tabs and a trailing carriage return do no harm. Lines
// with fewer than three fields and comment lines drop out, fields after the third are ignored, and
// a file name must contain no blanks.
QList<NameEntry> nameEntries(const QString& nameFile)
{
    QList<NameEntry> entries;
    for (const QString& raw : QString::fromUtf8(readWholeFile(nameFile)).split('\n')) {
        const QStringList fields = raw.simplified().split(' ');
        if (fields.size() >= 3 && !fields[0].startsWith('#'))
            entries.append({fields[0].toUpper(), fields[1], fields[2]});
    }
    return entries;
}

// The type has to be given in upper case, as nameEntries stores it. The first match wins, and an
// empty string means there is no such entry, which the engine test uses to tell an LPF model from
// a BCF6 one.
QString entryFile(const QList<NameEntry>& entries, const QString& type)
{
    for (const NameEntry& entry : entries)
        if (entry.type == type)
            return entry.file;
    return QString();
}

// The line comes back untrimmed, so callers that split it into fields simplify it first. A file of
// nothing but comments and blank lines gives an empty string.
QString firstDataLine(const QString& path)
{
    for (const QString& line : QString::fromUtf8(readWholeFile(path)).split('\n'))
        if (!line.trimmed().isEmpty() && !line.trimmed().startsWith('#'))
            return line;
    return QString();
}

// Whatever an imported model holds of the flow package's data.
struct FlowData {
    // The key carries the zero-based layer, so "MDT_HK0" is the top layer's array. QMap keeps its
    // keys sorted, which lets two key sets be compared as joined strings.
    QMap<QString, QList<double>> arrays;  // key + layer
    QList<Layer> layers;
    double hdry = 0;
    int iwdflg = 0, iwetit = 0, ihdwet = 0;
    double wetfct = 0;
    // A count instead of a flag, so that a second wetting object shows up as a difference just as
    // a lacking one does.
    int wettingObjects = 0;
    bool wettingActive = false;
};

// The arrays are read from the data store under the model's id, while the settings and the layers
// come from the objects in memory; a comparison of two results therefore covers both.
FlowData flowDataOf(const ZModflowData& model)
{
    FlowData data;
    const ZModflowDiscretization* dis = model.grid().discretization;
    for (const QString& key : kArrayKeys)
        for (int k = 0; k < dis->NLAY; ++k) {
            QList<double> values;
            // An array that is not stored leaves no entry, so that its absence is itself compared
            // and is not mistaken for an array of zeros.
            if (ModelDataStore::readDoubleList(model.m_id, "ModelData", key, k, -1, -1, values))
                data.arrays.insert(key + QString::number(k), values);
        }
    data.layers = dis->layers.mid(0, dis->NLAY);
    data.hdry = model.runSettings().HDRY;
    data.iwdflg = dis->IWDFLG;
    data.wetfct = dis->WETFCT;
    data.iwetit = dis->IWETIT;
    data.ihdwet = dis->IHDWET;
    for (const ZModflowPackage* package : model.packageSet().packages)
        data.wettingObjects += package->m_Type == XEnum::MDT_WETDRY ? 1 : 0;
    data.wettingActive = model.packageSet().typedPackage(PackageKind::Wetting) && model.packageSet().typedPackage(PackageKind::Wetting)->Active;
    return data;
}

// The ASSERT macros leave only this function, and the calling test goes on. They stand before each
// indexed loop because unequal sizes would make the indexing run past the end.
void expectSameFlowData(const FlowData& expected, const FlowData& actual)
{
    EXPECT_EQ(expected.arrays.keys().join(" ").toStdString(), actual.arrays.keys().join(" ").toStdString());
    for (auto it = expected.arrays.begin(); it != expected.arrays.end(); ++it) {
        // A key lacking on the other side gives an empty list here, which the size check then
        // reports under that key.
        const QList<double> other = actual.arrays.value(it.key());
        ASSERT_EQ(it.value().size(), other.size()) << it.key().toStdString();
        for (int i = 0; i < other.size(); ++i)
            ASSERT_TRUE(testsupport::nearlyEqual(it.value()[i], other[i], 1e-13)) << it.key().toStdString() << " cell " << i << ": "
                                                         << it.value()[i] << " / " << other[i];
    }
    ASSERT_EQ(expected.layers.size(), actual.layers.size());
    for (int k = 0; k < expected.layers.size(); ++k) {
        const Layer& a = expected.layers[k];
        const Layer& b = actual.layers[k];
        EXPECT_EQ(a.LAYTYP, b.LAYTYP) << k;
        EXPECT_EQ(a.LAYAVG, b.LAYAVG) << k;
        EXPECT_EQ(a.CHANI, b.CHANI) << k;
        EXPECT_EQ(a.LAYVKA, b.LAYVKA) << k;
        EXPECT_EQ(a.LAY_T, b.LAY_T) << k;
        EXPECT_EQ(a.LAY_S, b.LAY_S) << k;
        EXPECT_EQ(a.LAY_VCONT, b.LAY_VCONT) << k;
    }
    // These values are compared exactly, without the 1e-13 allowed for the arrays: the text our
    // writer produces must give back the same doubles.
    EXPECT_EQ(expected.hdry, actual.hdry);
    EXPECT_EQ(expected.iwdflg, actual.iwdflg);
    EXPECT_EQ(expected.wetfct, actual.wetfct);
    EXPECT_EQ(expected.iwetit, actual.iwetit);
    EXPECT_EQ(expected.ihdwet, actual.ihdwet);
    EXPECT_EQ(expected.wettingObjects, actual.wettingObjects);
    EXPECT_EQ(expected.wettingActive, actual.wettingActive);
}

class FlowPackageFixturesTest : public ::testing::Test, public ModelTestProject
{
protected:
    FlowPackageFixturesTest() : wetting({{Kind::Wetting, QStringLiteral("Wetting")}})
    {
        // Both factories are in place before a test body imports anything and are taken back in
        // the destructor, since the table is shared beyond this fixture.
        registerPackageFactory(PackageKind::BCF);
        registerPackageFactory(PackageKind::LPF);
    }
    ~FlowPackageFixturesTest() override
    {
        // The members would otherwise be destroyed only after this body has run, so the models are
        // released here while the factories are still registered.
        models.clear();
        PackageKindTable::registerFactory(Kind::BCF, {});
        PackageKindTable::registerFactory(Kind::LPF, {});
    }

    // Imports the discretization, zone, multiplier and flow files of the model in folder.
    ZModflowData* importModel(const QString& folder, const QString& nameFile, QString& log)
    {
        // The list of models owns the result. The returned pointer stays valid while further
        // models are imported, because a growing vector moves the unique_ptrs and not the models
        // they point to.
        auto model = std::make_unique<ZModflowData>();
        model->setProjectFolder(work.path());
        const QList<NameEntry> entries = nameEntries(folder + "/" + nameFile);
        // The format is taken from the options line of the basic package before the import starts:
        // a line containing FREE in any case sets the flag, "NO OPTIONS" leaves it off.
        model->runSettings().freeFormatInput =
            firstDataLine(folder + "/" + entryFile(entries, "BAS6")).toUpper().contains(QLatin1String("FREE"));
        QTextStream out(&log);
        const bool imported = model->ImportBasicFiles(folder + "/" + nameFile, &out);
        out.flush();
        // An EXPECT, because a function returning a value cannot use ASSERT. A failed import still
        // returns its model, so callers also look for the success line in the log.
        EXPECT_TRUE(imported) << log.right(3000).toStdString() << messages.join("\n").toStdString();
        models.push_back(std::move(model));
        return models.back().get();
    }

    // Members are destroyed in reverse order, so the folder outlives the models that have it as
    // their project folder.
    QTemporaryDir work;
    LeastPackageKinds wetting;
    std::vector<std::unique_ptr<ZModflowData>> models;
};

QString listingOf(const QString& folder, const QString& nameFile)
{
    return QString::fromUtf8(readWholeFile(folder + "/" + entryFile(nameEntries(folder + "/" + nameFile), "LIST")));
}

// The layer types of the listing's layer table, top layer first.
QList<int> listedLayerTypes(const QString& listing, bool lpf, int nlay)
{
    const QString header = lpf ? "LAYER FLAGS:" : "LAYER  LAYER-TYPE CODE";
    const int at = listing.indexOf(header);
    QList<int> types;
    // The empty list makes the caller's size check fail, so a listing without the table is not
    // passed over.
    if (at < 0)
        return types;
    const QStringList lines = listing.mid(at).split('\n');
    for (int i = 3 - (lpf ? 0 : 1); i < lines.size() && types.size() < nlay; ++i) {
        const QStringList fields = lines[i].simplified().split(' ');
        if (fields.size() >= 2)
            types << fields[1].toInt();
    }
    return types;
}

// If the listing lacks the phrase, the capture is empty and the result is 0, the same as for a
// listed zero.
double listedHdry(const QString& listing)
{
    static const QRegularExpression pattern("HEAD AT CELLS THAT CONVERT TO DRY=\\s*(\\S+)");
    return pattern.match(listing).captured(1).toDouble();
}

// The first loop imports, writes and re-imports every fixture and prepares its folder for a run;
// the second runs the engine on those folders. The outcome of the first loop does not depend on an
// engine being installed.
TEST_F(FlowPackageFixturesTest, ImportWriteReimportAndRunTheEngine)
{
    ASSERT_TRUE(work.isValid());
    QVector<QPair<QString, QString>> runs;
    QStringList runNames;
    for (const FlowFixture& fixture : kFixtures) {
        SCOPED_TRACE(fixture.name);
        const QString name = fixture.name;
        // The first copy stays as it is and supplies the listing to check against. Only the second
        // is changed, so the two imports read different flow files.
        const QString original = work.filePath(name + "/original");
        const QString substituted = work.filePath(name + "/ours");
        ASSERT_TRUE(copyFixtureFolder("mf2005/" + name, original));
        ASSERT_TRUE(copyFixtureFolder("mf2005/" + name, substituted));
        const QString nameFile = QDir(original).entryList({"*.nam"}, QDir::Files).value(0);
        const QList<NameEntry> entries = nameEntries(original + "/" + nameFile);
        const bool lpf = fixture.kind == Kind::LPF;
        const QString flowFile = entryFile(entries, lpf ? "LPF" : "BCF6");
        ASSERT_FALSE(flowFile.isEmpty());

        QString log;
        ZModflowData* model = importModel(original, nameFile, log);
        ZModflowPackage* flow = model->packageSet().typedPackage(fixture.kind);
        ASSERT_NE(flow, nullptr);
        ASSERT_TRUE(log.contains("....imported successfully.\r\n")) << log.right(3000).toStdString();
        const FlowData imported = flowDataOf(*model);

        // What the reference run's listing says of the same file.
        const QString listing = listingOf(original, nameFile);
        // The casts drop digits the listing does not print. Four double steps, the tolerance of
        // the macro, are far less than one float step, so the two floats must be equal.
        EXPECT_DOUBLE_EQ(float(imported.hdry), float(listedHdry(listing)));
        const QList<int> listedTypes = listedLayerTypes(listing, lpf, model->grid().discretization->NLAY);
        ASSERT_EQ(listedTypes.size(), imported.layers.size());
        // An LPF layer listed with any nonzero type is held as 3, so listed types 1, 0, 0 are
        // expected as 3, 0, 0. BCF6 types are expected unchanged.
        for (int k = 0; k < listedTypes.size(); ++k)
            EXPECT_EQ(imported.layers[k].LAYTYP, lpf && listedTypes[k] != 0 ? 3 : listedTypes[k]) << "layer " << k + 1;

        // Our file in place of the model's. Our BCF6 file is free format, which the engine reads
        // only when the basic package says FREE.
        const QString basFile = substituted + "/" + entryFile(entries, "BAS6");
        if (!lpf && !model->runSettings().freeFormatInput) {
            QString bas = QString::fromUtf8(readWholeFile(basFile));
            // The group keeps the comment lines at the head of the file, and the anchor limits the
            // change to the options line after them: "# title", "NO OPTIONS" becomes "# title",
            // "FREE".
            bas.replace(QRegularExpression("^((?:#[^\\n]*\\n)*)\\s*NO OPTIONS"), "\\1FREE");
            ASSERT_TRUE(writeWholeFile(basFile, bas.toUtf8()));
        }
        // Under the original file name our file overwrites the copied one, and the name file needs
        // no change to lead the import and the engine to it.
        flow->m_qsOutputFileName = flowFile;
        flow->setRebuildWanted(true);
        QString buildLog;
        QTextStream buildOut(&buildLog);
        ASSERT_EQ(flow->WriteInputFile(&buildOut, substituted + "/"), 1) << buildLog.toStdString();
        buildOut.flush();

        QString secondLog;
        // The re-import reads the format again from the basic package in this folder, so the
        // switch to FREE above has to come before it.
        ZModflowData* again = importModel(substituted, nameFile, secondLog);
        ASSERT_TRUE(secondLog.contains("....imported successfully.\r\n")) << secondLog.right(3000).toStdString();
        expectSameFlowData(imported, flowDataOf(*again));

        // The engine's budget file of the flow package is opened on unit 308.
        QFile names(substituted + "/" + nameFile);
        // Appended after the re-import, which thus sees the original entries. The leading line
        // break keeps the new entry apart from a last line that has no line end.
        ASSERT_TRUE(names.open(QIODevice::Append | QIODevice::Text));
        names.write("\nDATA(BINARY)  308 gv_flow.cbc\n");
        names.close();
        // The copied reference outputs are removed, since a leftover one would compare equal to
        // itself even if the engine wrote nothing. The list was read before unit 308 was added and
        // does not contain it.
        for (const NameEntry& entry : entries)
            if (entry.type == "LIST" || entry.type == "DATA(BINARY)")
                QFile::remove(substituted + "/" + entry.file);
        runs.append({substituted, nameFile});
        runNames << name;
    }

    // Placed after the loop so that without the engine the import and write checks have still run.
    GV_SKIP_WITHOUT_ENGINE("mf2005");
    // The runs go in pairs, and result i of a batch belongs to entry first + i of both lists. With
    // 16 fixtures the last batch starts at 14.
    for (int first = 0; first < runs.size(); first += 2) {
        const QVector<EngineRun> results = runMf2005(runs.mid(first, 2));
        for (int i = 0; i < results.size(); ++i) {
            const QString name = runNames[first + i];
            SCOPED_TRACE(name.toStdString());
            const QString reference = fixturesDir() + "/mf2005/" + name;
            const QString nameFile = runs[first + i].second;
            ASSERT_TRUE(results[i].normalTermination()) << results[i].output.right(2000).toStdString();
            const QList<NameEntry> entries = nameEntries(reference + "/" + nameFile);
            const QString listing = entryFile(entries, "LIST");
            const auto expected = listingBudgets(reference + "/" + listing);
            // Two empty budgets would agree with each other, so the reference must have some
            // before the comparison means anything.
            EXPECT_FALSE(expected.isEmpty());
            EXPECT_EQ(compareBudgets(expected, listingBudgets(runs[first + i].first + "/" + listing), 1e-4, 1e-6)
                          .toStdString(),
                      "");
            // The flow package's own budget unit now is 308; the other binary outputs must agree.
            const QString flowLine =
                firstDataLine(reference + "/" + entryFile(entries, entryFile(entries, "LPF").isEmpty() ? "BCF6" : "LPF"));
            // The first number in the flow file is its budget unit. If it is 40, the entry opened
            // on unit 40 is passed over below.
            const QString flowUnit = flowLine.simplified().section(' ', 0, 0);
            for (const NameEntry& entry : entries) {
                if (entry.type != "DATA(BINARY)" || entry.unit == flowUnit ||
                    !QFileInfo::exists(reference + "/" + entry.file))
                    continue;
                EXPECT_EQ(compareBinaryOutputs(reference + "/" + entry.file, runs[first + i].first + "/" + entry.file,
                                               1e-4)
                              .toStdString(),
                          "")
                    << entry.file.toStdString();
            }
        }
    }
}

TEST_F(FlowPackageFixturesTest, TwripParametersGiveTheListedConductivities)
{
    const QString folder = work.filePath("twrip");
    ASSERT_TRUE(copyFixtureFolder("mf2005/twrip", folder));
    QString log;
    ZModflowData* model = importModel(folder, "twrip.nam", log);
    const QString listing = listingOf(folder, "twrip.nam");
    struct Listed {
        const char* label;
        const char* key;
    };
    const Listed listed[] = {{"HYD. COND. ALONG ROWS =", "MDT_HK"}, {"QUASI3D VERT. HYD. COND. =", "MDT_VKCB"}};
    // Patterns that match nothing would leave the loops without a single check, so the matches are
    // counted and the number is tested at the end.
    int compared = 0;
    for (const Listed& item : listed) {
        const QRegularExpression pattern(QRegularExpression::escape(item.label) + "\\s*(\\S+) FOR LAYER\\s+(\\d+)");
        for (auto it = pattern.globalMatch(listing); it.hasNext();) {
            const auto match = it.next();
            const double value = match.captured(1).toDouble();
            // Layers count from 1 in the listing and from 0 in the store: "FOR LAYER 2" is
            // compared with stored layer 1.
            const int layer = match.captured(2).toInt() - 1;
            QList<double> stored;
            ASSERT_TRUE(ModelDataStore::readDoubleList(model->m_id, "ModelData", item.key, layer, -1, -1, stored));
            ASSERT_EQ(stored.size(), 15 * 15);
            // The listing gives one value for the whole layer, so each of the 225 cells must equal
            // it, to the precision of a float.
            for (double cell : stored)
                ASSERT_FLOAT_EQ(float(cell), float(value)) << item.key << " layer " << layer + 1;
            ++compared;
        }
    }
    EXPECT_EQ(compared, 5) << "three HK and two VKCB arrays";
}

// The layers' document is stored once in an import, after the flow package set the layers: the
// stored row is the one a store of the imported layers makes, and the flow package's layer types
// and averaging read back from it.
TEST_F(FlowPackageFixturesTest, ImportStoresTheLayersAsTheFlowPackageLeftThem)
{
    const auto storedLayers = [](const ZModflowData& model) {
        QByteArray bytes;
        EXPECT_TRUE(ModelDataStore::readByteArrayGlobal(model.m_id, "ModelData", "MDT_LAYER_PROPERTIESXML", bytes));
        return bytes;
    };
    int convertibleModels = 0;
    for (const FlowFixture& fixture : kFixtures) {
        SCOPED_TRACE(fixture.name);
        const QString folder = work.filePath(QString("layers_") + fixture.name);
        ASSERT_TRUE(copyFixtureFolder(QString("mf2005/") + fixture.name, folder));
        QString log;
        ZModflowData* model = importModel(folder, QString(fixture.name) + ".nam", log);
        ZModflowDiscretization* dis = model->grid().discretization;
        // Taken before the save below, which replaces the stored row. Read afterwards, the
        // comparison would be of the new row with itself.
        const QByteArray imported = storedLayers(*model);
        ASSERT_TRUE(dis->SaveLayersToDatabaseXML());
        EXPECT_EQ(imported, storedLayers(*model));

        // Copied because the load sets the layers of the discretization anew.
        const QList<Layer> importedLayers = dis->layers;
        ASSERT_TRUE(dis->LoadLayersFromDatabaseXML());
        ASSERT_EQ(dis->layers.size(), importedLayers.size());
        bool convertible = false;
        for (int k = 0; k < importedLayers.size(); ++k) {
            EXPECT_EQ(dis->layers[k].LAYTYP, importedLayers[k].LAYTYP) << "layer " << k + 1;
            EXPECT_EQ(dis->layers[k].LAYAVG, importedLayers[k].LAYAVG) << "layer " << k + 1;
            convertible = convertible || importedLayers[k].LAYTYP != 0;
        }
        convertibleModels += convertible ? 1 : 0;
    }
    // Layer types the discretization alone does not give: a store before the flow package's
    // would differ.
    EXPECT_GE(convertibleModels, 5);
}

TEST_F(FlowPackageFixturesTest, WettingModelsKeepTheirRewettingSettings)
{
    for (const char* name : {"bcf2ss", "l1a2k", "l1b2k_bath"}) {
        SCOPED_TRACE(name);
        const QString folder = work.filePath(name);
        ASSERT_TRUE(copyFixtureFolder(QString("mf2005/") + name, folder));
        QString log;
        ZModflowData* model = importModel(folder, QString(name) + ".nam", log);
        const ZModflowDiscretization* dis = model->grid().discretization;
        // Fields 0 and 1 are the budget unit and HDRY, so the rewetting settings start at field 2.
        // A short line would give zeros instead of an index error.
        const QStringList item1 = firstDataLine(folder + "/" + name + ".bc6").simplified().split(' ');
        EXPECT_EQ(dis->IWDFLG, item1.value(2).toInt());
        EXPECT_EQ(dis->WETFCT, item1.value(3).toDouble());
        EXPECT_EQ(dis->IWETIT, item1.value(4).toInt());
        EXPECT_EQ(dis->IHDWET, item1.value(5).toInt());
        // Confirms that rewetting is on in these models; the equality with the file alone would
        // also hold for a flag of 0.
        EXPECT_EQ(dis->IWDFLG, 1);
        // WETDRY must be stored for layer types 1 and 3 and for no others: a model with types 1, 0
        // has it for layer 1 only.
        for (int k = 0; k < dis->NLAY; ++k) {
            const int type = dis->layers[k].LAYTYP;
            EXPECT_EQ(ModelDataStore::modelDataExistsForLayer(model->m_id, "ModelData", "MDT_WETDRY", k),
                      type == 1 || type == 3)
                << "layer " << k + 1;
        }
        ASSERT_NE(model->packageSet().typedPackage(PackageKind::Wetting), nullptr);
        EXPECT_TRUE(model->packageSet().typedPackage(PackageKind::Wetting)->Active);
    }
}

}  // namespace
