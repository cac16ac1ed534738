/*
 * Writes a model to its XML document, reads it back and checks what survives: settings, defaults
 * for absent attributes, refusal of damaged documents, the choice of model IDs and the packages
 * made again at open. The simpler tests pass the document from composeXML to readDocument in
 * memory. The stored ones call startSave, writeXML and finishSave in that order and then construct
 * a second model with the first one's storage key. Packages are made again through factories
 * registered in PackageKindTable, which outlives a test, so a test that registers one puts an
 * empty factory back as its last step.
 */
#include "core/model/LeastPackage.h"
#include "core/model/ModelTestProject.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/values/Base64ValueCodec.h"
#include "core/app/XEnum.h"
#include "core/packages/pcg/ZModflowPCGPackage.h"

#include "core/files/ProjectPaths.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

namespace {

// The open project "site.gvproj" and the steps of its save around the model's writer.
class ModelDocumentTest : public ::testing::Test, protected ModelTestProject
{
protected:
    ModelDocumentTest() : ModelTestProject(QStringLiteral("site.gvproj")) {}

    // Creates the table that writeXML fills during a save; it has to exist before the model is
    // written.
    void startSave()
    {
        ZDatabase database(projectPath);
        ASSERT_TRUE(database.createObjectTable("tempObjects"));
    }

    // What a project save leaves behind: the rows written into the save table become the
    // object table.
    void finishSave()
    {
        // The old object table must go first, since a table cannot be renamed to a name in use.
        // The rename also frees the name tempObjects, so startSave can be called again for another
        // save in the same test.
        ZDatabase database(projectPath);
        ASSERT_TRUE(database.execute("DROP TABLE IF EXISTS Objects; ALTER TABLE tempObjects RENAME TO Objects;"));
    }
};

// Puts the elements inside the root element as they are, without checking them, so the tests can
// also build broken documents with it.
QByteArray documentOf(const QString& elements)
{
    return QStringLiteral("<?xml version=\"1.0\"?><ObjectData>%1</ObjectData>").arg(elements).toUtf8();
}

// The leading space lets calls be joined directly behind an element name, as in "<ModelSetting" +
// attribute(...) + attribute(...) + "/>".
QString attribute(const char* name, const QString& value)
{
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), toBase64Value(value));
}

// A QString goes to the overload above, other types come here. A bare string literal would also
// land here as a character pointer, which is why callers wrap text in QStringLiteral. Numbers keep
// their type on the way to toBase64Value: 6.0 is encoded as a double and 1 as an int.
template <typename T>
QString attribute(const char* name, T value)
{
    return QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), toBase64Value(value));
}

// Where the next test shows a default, this one sets something else: the wrap option is 4 instead
// of 2, the solver 4005 instead of 4002, HDRY -888 instead of -1e20. An attribute lost on the way
// would therefore show up as the default in the copy.
TEST_F(ModelDocumentTest, EverySettingComesBackFromTheDocument)
{
    ZModflowData model;
    // A document of the current version, as a save leaves it.
    ASSERT_TRUE(model.readDocument(documentOf("<ModelSetting" + attribute("dataVersion", QStringLiteral("1.01")) + "/>"),
                                   nullptr));
    ASSERT_EQ(model.dataVersion(), "1.01");
    model.m_id = "site_7";
    model.runSettings().Heading1 = "Valley aquifer";
    model.runSettings().Heading2 = "second line";
    model.runSettings().HDRY = -888;
    model.runSettings().HNOFLOW = -777;
    model.runSettings().IPHDRY = false;
    // This number is above 2147483647, the largest signed 32-bit value, so it comes back only if
    // it is written and read as unsigned.
    model.setMagicNumber(4000000000u);
    model.runSettings().ModflowVersion = 0;
    model.runSettings().freeFormatInput = true;
    model.runSettings().XSectionInput = true;
    model.runSettings().SelectedModflowSolver = 4005;
    model.runSettings().PrimaryFlowPackage = 2;
    model.runSettings().STOPERROR = false;
    model.runSettings().STOPER = 1.5;
    model.runSettings().CHTOCH = false;
    model.runSettings().PRINTTIME = true;
    model.runSettings().SHOWPROGRESS = true;
    model.runSettings().DisplayModelBeforeSimulationStart = 0;
    model.runSettings().DisplayModelAfterSimulationEnd = 2;
    model.setWrapOption(4);
    model.grid().currentLayer = 1;
    model.grid().currentRow = 2;
    model.grid().currentColumn = 3;
    model.grid().currentStressPeriod = 4;
    model.grid().currentTimeStep = 5;
    model.grid().currentSpeciesIndex = 6;
    // The default values are set as a whole, so the current ones are fetched first and changed.
    // Starting from the model's own set keeps the fields not named here, such as Sy, which is
    // expected as 0.2 in the copy. The exchange settings below are handled the same way.
    DefaultPropertyValues defaults = model.defaultValues();
    defaults.HK = 12.5;
    defaults.VCONT = 0.25;
    model.setDefaultValues(defaults);
    model.setDefaultPorosity(0.3);
    model.setColumnSectionExaggeration(3);
    model.setRowSectionExaggeration(4);
    // The two cameras get different fields, so one written or read in place of the other would be
    // noticed.
    ZCamera rowCamera;
    rowCamera.initialized = true;
    rowCamera.position = ZPoint3D(1, 2, 3);
    rowCamera.parallelScale = 9;
    model.setRowCamera(rowCamera);
    ZCamera columnCamera;
    columnCamera.viewUp = ZPoint3D(0, 1, 0);
    model.setColumnCamera(columnCamera);
    model.setLastFoundColumn(11);
    model.setLastFoundRow(12);
    ZModflowData::ExchangeSettings exchange = model.exchangeSettings();
    exchange.rncols = 7;
    exchange.rxmin = -5.5;
    exchange.rExcludeInactiveCells = false;
    exchange.importFormat = 3;
    model.setExchangeSettings(exchange);
    // Only one key of each table is changed. The check that ModelIDExpanded is still true in the
    // copy shows that the other keys are not pulled along.
    model.setPropertyTableExpanded("CellValuesExpanded", false);
    model.setSettingTableExpanded("Misc_Expanded", false);
    model.setDescription("MDT_HK_Description", "pumping test, 2019");
    // XML 1.0 does not allow these control bytes as characters, so the checksum survives only if
    // the document carries it in encoded form.
    model.setBinaryFileChecksum("MDT_HK", QByteArray("\x01\x02", 2));
    model.m_bTemporalDataAvailable = true;
    model.timeUnit = 3;

    const QByteArray document = model.composeXML();
    // The copy takes everything from the document text; nothing has been saved to the project's
    // tables in this test.
    ZModflowData copy;
    QString error;
    ASSERT_TRUE(copy.readDocument(document, &error)) << error.toStdString();
    EXPECT_EQ(copy.m_id, "site_7");
    EXPECT_EQ(copy.m_qsObjectType, "Modflow Model");
    EXPECT_EQ(copy.runSettings().Heading1, model.runSettings().Heading1);
    EXPECT_EQ(copy.runSettings().Heading2, model.runSettings().Heading2);
    EXPECT_EQ(copy.runSettings().HDRY, -888);
    EXPECT_EQ(copy.runSettings().HNOFLOW, -777);
    EXPECT_FALSE(copy.runSettings().IPHDRY);
    EXPECT_EQ(copy.magicNumber(), 4000000000u);
    EXPECT_EQ(copy.runSettings().ModflowVersion, 0);
    EXPECT_TRUE(copy.runSettings().freeFormatInput);
    EXPECT_TRUE(copy.runSettings().XSectionInput);
    EXPECT_EQ(copy.runSettings().SelectedModflowSolver, 4005);
    EXPECT_EQ(copy.runSettings().PrimaryFlowPackage, 2);
    EXPECT_FALSE(copy.runSettings().STOPERROR);
    EXPECT_EQ(copy.runSettings().STOPER, 1.5);
    EXPECT_FALSE(copy.runSettings().CHTOCH);
    EXPECT_TRUE(copy.runSettings().PRINTTIME);
    EXPECT_TRUE(copy.runSettings().SHOWPROGRESS);
    EXPECT_EQ(copy.runSettings().DisplayModelBeforeSimulationStart, 0);
    EXPECT_EQ(copy.runSettings().DisplayModelAfterSimulationEnd, 2);
    EXPECT_EQ(copy.wrapOption(), 4);
    EXPECT_EQ(copy.grid().currentLayer, 1);
    EXPECT_EQ(copy.grid().currentRow, 2);
    EXPECT_EQ(copy.grid().currentColumn, 3);
    EXPECT_EQ(copy.grid().currentStressPeriod, 4);
    EXPECT_EQ(copy.grid().currentTimeStep, 5);
    EXPECT_EQ(copy.grid().currentSpeciesIndex, 6);
    EXPECT_EQ(copy.defaultValues().HK, 12.5);
    EXPECT_EQ(copy.defaultValues().VCONT, 0.25);
    EXPECT_EQ(copy.defaultValues().Sy, 0.2);
    EXPECT_EQ(copy.defaultPorosity(), 0.3);
    EXPECT_EQ(copy.columnSectionExaggeration(), 3);
    EXPECT_EQ(copy.rowSectionExaggeration(), 4);
    EXPECT_TRUE(copy.rowCamera().initialized);
    EXPECT_EQ(copy.rowCamera().position, ZPoint3D(1, 2, 3));
    EXPECT_EQ(copy.rowCamera().parallelScale, 9);
    EXPECT_EQ(copy.columnCamera().viewUp, ZPoint3D(0, 1, 0));
    EXPECT_EQ(copy.lastFoundColumn(), 11);
    EXPECT_EQ(copy.lastFoundRow(), 12);
    EXPECT_EQ(copy.exchangeSettings().rncols, 7);
    EXPECT_EQ(copy.exchangeSettings().rxmin, -5.5);
    EXPECT_FALSE(copy.exchangeSettings().rExcludeInactiveCells);
    EXPECT_EQ(copy.exchangeSettings().importFormat, 3);
    EXPECT_FALSE(copy.propertyTableExpanded().value("CellValuesExpanded"));
    EXPECT_TRUE(copy.propertyTableExpanded().value("ModelIDExpanded"));
    EXPECT_FALSE(copy.settingTableExpanded().value("Misc_Expanded"));
    EXPECT_EQ(copy.descriptions().value("MDT_HK_Description"), "pumping test, 2019");
    EXPECT_EQ(copy.binaryFileChecksums(), model.binaryFileChecksums());
    EXPECT_TRUE(copy.m_bTemporalDataAvailable);
    EXPECT_EQ(copy.timeUnit, 3);
    EXPECT_FALSE(copy.isOldDataVersion());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(ModelDocumentTest, AbsentAttributesKeepTheDefaultsAndOlderKeysAreRead)
{
    // An older document: one exaggeration for both views' row key, data version 1.0, and the
    // period written twice with different values.
    const QByteArray document = documentOf(
        "<ModelSetting" + attribute("dataVersion", QStringLiteral("1.0")) + attribute("verticalExaggeration", 6.0)
        + attribute("currentStressPeriod", 1) + attribute("Heading1", QStringLiteral("old")) + "/>"
        + "<Unknown><Nested/></Unknown>" + "<MiscSetting" + attribute("currentStressPeriod", 3) + "/>");
    // Documents read here contain an element the reader does not know, with another nested inside
    // it. It must be passed over without an error and without losing the MiscSetting behind it.
    ZModflowData model;
    QString error;
    ASSERT_TRUE(model.readDocument(document, &error)) << error.toStdString();
    EXPECT_EQ(model.runSettings().Heading1, "old");
    // The single verticalExaggeration of the older document goes to the row section, while the
    // column section has no source and keeps its default of 1.
    EXPECT_EQ(model.rowSectionExaggeration(), 6.0);
    EXPECT_EQ(model.columnSectionExaggeration(), 1.0);
    // The period is accepted from both elements in document order: ModelSetting sets 1, then
    // MiscSetting replaces it with 3.
    EXPECT_EQ(model.grid().currentStressPeriod, 3) << "the later element wins";
    EXPECT_TRUE(model.isOldDataVersion());
    EXPECT_EQ(model.runSettings().HDRY, -1e20);
    EXPECT_EQ(model.wrapOption(), 2);
    EXPECT_EQ(model.runSettings().SelectedModflowSolver, 4002);
    EXPECT_EQ(model.defaultValues().HK, 0.0001);
    EXPECT_EQ(model.exchangeSettings().rncols, 100);
    EXPECT_TRUE(model.runSettings().STOPERROR);
    // A document of before the basic package kept its options: the program's own.
    EXPECT_TRUE(model.runSettings().CHTOCH);
    EXPECT_FALSE(model.runSettings().PRINTTIME);
    EXPECT_FALSE(model.runSettings().SHOWPROGRESS);

    // The counterpart to the older document: with version 1.01 the model no longer counts as old.
    ZModflowData current;
    ASSERT_TRUE(current.readDocument(documentOf("<ModelSetting" + attribute("dataVersion", QStringLiteral("1.01")) + "/>"),
                                     &error));
    EXPECT_FALSE(current.isOldDataVersion());
}

TEST_F(ModelDocumentTest, DamagedDocumentsAreRefusedWithoutHarm)
{
    struct Case {
        const char* name;
        QByteArray document;
        // Whether an error text is expected besides the false result. A document that is empty or
        // merely ends too early is refused silently, while malformed content is reported.
        bool reported;
    };
    // Cutting 8 characters from the end leaves "</Obj" of the 13 characters of "</ObjectData>", so
    // the ModelSetting element is complete and only the closing root tag is broken.
    const QByteArray whole = documentOf("<ModelSetting" + attribute("Heading1", QStringLiteral("kept")) + "/>");
    const Case cases[] = {
        {"empty", QByteArray(), false},
        {"cut short", whole.left(whole.size() - 8), false},
        {"broken tag", documentOf("<ModelSetting <MiscSetting/>"), true},
        {"mismatched end", documentOf("<ModelSetting></DefaultValues>"), true},
        {"binary", QByteArray("\x00\xff\x13garbage", 10), true},
    };
    for (const Case& c : cases) {
        // Each case starts with a fresh model, so the grid and HDRY checked below can only have
        // been changed by the refused document itself.
        ZModflowData model;
        QString error;
        EXPECT_FALSE(model.readDocument(c.document, &error)) << c.name;
        EXPECT_EQ(!error.isEmpty(), c.reported) << c.name << ": " << error.toStdString();
        if (c.reported) {
            EXPECT_TRUE(error.startsWith("ZModflowData::readXML: ")) << c.name;
        }
        EXPECT_EQ(model.grid().discretization, nullptr) << c.name;
        EXPECT_EQ(model.runSettings().HDRY, -1e20) << c.name;
    }
}

TEST_F(ModelDocumentTest, ModelIdsSkipTakenNamesAndExistingFolders)
{
    const QString base = folder.path();
    // The number is the lowest from 1 up that is neither a folder under the base nor in the given
    // list. Once site_1 exists as a folder the answer is site_2, and with site_2 in the list as
    // well it is site_3.
    EXPECT_EQ(ZModflowData::chooseModelId(base, "site", {}), "site_1");
    ASSERT_TRUE(QDir(base).mkdir("site_1"));
    EXPECT_EQ(ZModflowData::chooseModelId(base, "site", {}), "site_2");
    EXPECT_EQ(ZModflowData::chooseModelId(base, "site", {"site_2"}), "site_3");

    // A model built without a storage key chooses its own ID. The project is site.gvproj and the
    // folder site_1 exists from above, so it becomes site_2.
    ZModflowData model(nullptr, QString());
    EXPECT_EQ(model.m_id, "site_2") << "the open project's base name and folder";
    EXPECT_EQ(model.GetModelFolder(false), base + "/site_2");
}

// An ID names a folder and must be a plain name when the project is opened again, whatever the
// name it is made of (a name file's, the project file's), and with any number after it.
TEST_F(ModelDocumentTest, ModelIdsArePlainNamesWhateverTheirBase)
{
    const QString base = folder.path();
    EXPECT_EQ(ZModflowData::chooseModelId(base, "a;b", {}), "a_b_1");
    // Neither the dots nor the slash survive, so the ID cannot lead out of the project's folder.
    EXPECT_EQ(ZModflowData::chooseModelId(base, "../up", {}), "_up_1");
    EXPECT_EQ(ZModflowData::chooseModelId(base, "", {}), "model_1");
    // The base is shortened to keep the whole name within what isPlainName accepts, and the number
    // must not be what gets cut off.
    const QString longest = ZModflowData::chooseModelId(base, QString(300, 'm'), {});
    EXPECT_TRUE(ProjectPaths::isPlainName(longest)) << longest.size();
    EXPECT_TRUE(longest.endsWith("_1"));
    // The base is cut to 244 characters whatever the length of the number. The names 1 to 12 are
    // all taken in that form, so the search must go on to 13 with the same 244 characters, giving
    // 247 in total.
    QStringList taken;
    for (int n = 1; n <= 12; ++n)
        taken << QString(244, 'm') + "_" + QString::number(n);
    const QString twelfth = ZModflowData::chooseModelId(base, QString(300, 'm'), taken);
    EXPECT_EQ(twelfth, QString(244, 'm') + "_13");
    EXPECT_TRUE(ProjectPaths::isPlainName(twelfth));
}

TEST_F(ModelDocumentTest, StoredModelBringsBackItsGridAndOwnedPackages)
{
    using Kind = PackageKind;
    int created = 0;
    // The factory counts its calls. The first model's LPF is created with new below and bypasses
    // it, so the counter shows only what opening a stored model makes.
    PackageKindTable::registerFactory(Kind::LPF, [&created](ZModflowData& m) {
        ++created;
        return new LeastPackage(m.packageParts(), Kind::LPF, "Layer-Property Flow (LPF)");
    });
    LeastPackageKinds others{{{Kind::WEL, "Well (WEL)"}}};

    ZModflowData model(nullptr, QString());
    // The arguments are columns, rows, layers and stress periods, as the checks on the copy show:
    // 4, 3, 2 and 2. One layer then has 4 x 3 = 12 IBOUND values.
    ASSERT_TRUE(model.InitializeNewModel(uniformGrid(4, 3, 2, 2)));
    ASSERT_NE(model.grid().discretization, nullptr);
    new LeastPackage(model.packageParts(), Kind::LPF, "Layer-Property Flow (LPF)");
    new LeastPackage(model.packageParts(), Kind::WEL, "Well (WEL)");  // a tree child, not recorded by the model
    model.runSettings().Heading1 = "stored";
    // The key must be set before the model is written, because the copy below finds the stored
    // document by it.
    model.m_qsStorageKey = "1_" + model.m_id + "_XML";
    startSave();
    ASSERT_TRUE(model.writeXML());
    EXPECT_TRUE(model.instanceSaved());
    EXPECT_EQ(model.dataVersion(), "1.01");
    finishSave();
    const QByteArray document = model.composeXML();
    // Flags are stored encoded like other values, so the encoded 1 is searched for kinds that are
    // present and the encoded 0 for BCF, which is not.
    for (const char* flag : {"iDiscretization", "iLPFPackage"})
        EXPECT_TRUE(document.contains(QByteArray(flag) + "=\"" + toBase64Value(1).toUtf8())) << flag;
    EXPECT_TRUE(document.contains("iBCFPackage=\"" + toBase64Value(0).toUtf8()));
    EXPECT_FALSE(document.contains("iWEL")) << "only the flags of the kinds the document makes again";

    // Constructing a model with a storage key reads the stored document at once, so the grid and
    // packages are expected without a further call.
    ZModflowData copy(nullptr, model.m_qsStorageKey);
    EXPECT_EQ(copy.m_id, model.m_id);
    EXPECT_EQ(copy.runSettings().Heading1, "stored");
    ASSERT_NE(copy.grid().discretization, nullptr);
    EXPECT_EQ(copy.grid().discretization->NCOL, 4);
    EXPECT_EQ(copy.grid().discretization->NROW, 3);
    EXPECT_EQ(copy.grid().discretization->NLAY, 2);
    EXPECT_EQ(copy.grid().discretization->NPER, 2);
    EXPECT_EQ(copy.grid().currentLayerIBOUND.size(), 12);
    EXPECT_EQ(created, 1) << "the owned kind recorded as present is made again";
    EXPECT_NE(copy.packageSet().typedPackage(PackageKind::LPF), nullptr);
    EXPECT_EQ(copy.packageSet().typedPackage(PackageKind::BCF), nullptr);
    EXPECT_EQ(copy.packageSet().typedPackage(PackageKind::WEL), nullptr);

    // Neither of these two keys leads to a stored model: no grid appears, no factory is called,
    // and no message reaches the user.
    ZModflowData notStored(nullptr, "no key of a stored model");
    EXPECT_FALSE(notStored.readXML());
    EXPECT_EQ(notStored.grid().discretization, nullptr);
    ZModflowData missing(nullptr, "9_missing_XML");
    EXPECT_EQ(missing.grid().discretization, nullptr);
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    // The factory refers to the local counter, which ends with this test, so an empty one takes
    // its place.
    PackageKindTable::registerFactory(Kind::LPF, {});
}

// A wetting made by an import (no tree item lists it) comes back at open as one made from the
// menu does; a document older than the wetting's flag brings it back where its rewetting switch
// is on and its settings are stored, and leaves it out where the switch is off.
TEST_F(ModelDocumentTest, StoredModelBringsBackItsWettingHoweverItWasMade)
{
    using Kind = PackageKind;
    PackageKindTable::registerFactory(Kind::Wetting, [](ZModflowData& m) {
        return new LeastPackage(m.packageParts(), Kind::Wetting, "Wetting Capability");
    });
    ZModflowData model(nullptr, QString());
    ASSERT_TRUE(model.InitializeNewModel(uniformGrid(4, 3, 2, 2)));
    // Asking for the package this way creates it, which stands in for an import that needs it.
    ASSERT_NE(model.packageCreatedOnUse(Kind::Wetting), nullptr);
    model.m_qsStorageKey = "1_" + model.m_id + "_XML";
    const QString flag = toBase64Value(1);
    struct Case {
        const char* name;
        const char* documentFlag;  // replaces iWettingPackage="<1>" in the stored document
        int rewetting;             // the discretization's IWDFLG
        bool back;
    };
    // The first case comes back although its switch is 0, because the flag alone decides. Without
    // the flag the switch decides: 1 brings the wetting back and 0 leaves it out.
    for (const Case& c : {Case{"flagged", nullptr, 0, true}, Case{"older, switch on", "", 1, true},
                          Case{"older, switch off", "", 0, false}}) {
        SCOPED_TRACE(c.name);
        // The switch has to be set before the save, since the copy sees only the stored value.
        model.grid().discretization->IWDFLG = c.rewetting;
        startSave();
        ASSERT_TRUE(model.writeXML());
        finishSave();
        // This tests the pointer and not the text: null keeps the document as it was saved, while
        // the literal "" enters the block and removes the attribute.
        if (c.documentFlag) {
            QByteArray document = model.composeXML();
            const QByteArray attribute = " iWettingPackage=\"" + flag.toUtf8() + "\"";
            // The replacement would quietly change nothing if the attribute were written
            // differently, and the case would then test a flagged document.
            ASSERT_TRUE(document.contains(attribute));
            document.replace(attribute, c.documentFlag);
            ZDatabase database(projectPath);
            // After finishSave the rows are in Objects, so the older document is put there, under
            // the same key, in place of the saved one.
            ASSERT_TRUE(database.replaceObjectData(model.m_qsStorageKey, model.m_qsObjectType, document, "Objects"));
        }
        ZModflowData copy(nullptr, model.m_qsStorageKey);
        EXPECT_EQ(copy.packageSet().typedPackage(Kind::Wetting) != nullptr, c.back);
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    PackageKindTable::registerFactory(Kind::Wetting, {});
}

TEST_F(ModelDocumentTest, NewModelKeepsItsDefaultSolverWhenOpenedAgain)
{
    using Kind = PackageKind;
    PackageKindTable::registerFactory(Kind::PCG, [](ZModflowData& m) { return new ZModflowPCGPackage(m.packageParts()); });

    ZModflowData model(nullptr, QString());
    // Another solver is chosen beforehand, so finding PCG afterwards shows that InitializeNewModel
    // sets the choice itself.
    model.runSettings().SelectedModflowSolver = XEnum::MDT_SIP;
    ASSERT_TRUE(model.InitializeNewModel(uniformGrid(4, 3, 2, 2)));
    EXPECT_EQ(model.runSettings().SelectedModflowSolver, XEnum::MDT_PCG);
    ASSERT_NE(model.packageSet().packageAs<ZModflowPCGPackage>(Kind::PCG), nullptr);
    model.m_qsStorageKey = "1_" + model.m_id + "_XML";
    startSave();
    ASSERT_TRUE(model.writeXML());
    finishSave();

    ZModflowData copy(nullptr, model.m_qsStorageKey);
    EXPECT_EQ(copy.runSettings().SelectedModflowSolver, XEnum::MDT_PCG);
    // The copy has the solver's number from its document, but the package is fetched only after
    // this call, which creates what the selection requires.
    copy.CreateRequiredPackages();
    auto* pcg = copy.packageSet().packageAs<ZModflowPCGPackage>(Kind::PCG);
    ASSERT_NE(pcg, nullptr);
    EXPECT_TRUE(pcg->GetBasicSettingsXML()) << "the settings were stored with the new model";
    // Built from empty parts, this package belongs to no model and supplies the lines of an
    // untouched PCG. The reopened settings must give the same lines, because the new model stored
    // its solver without changes.
    const ZModflowPCGPackage defaults(PackageParts{});
    EXPECT_EQ(pcg->Item1Line(), defaults.Item1Line());
    EXPECT_EQ(pcg->Item2Line(), defaults.Item2Line());
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
    PackageKindTable::registerFactory(Kind::PCG, {});
}

TEST_F(ModelDocumentTest, CancelledNewModelKeepsNoGrid)
{
    ZModflowData model(nullptr, QString());
    // The callback gets the new discretization to fill in, and its false result cancels the
    // creation. The discretization it was given must then be gone from both the grid and the
    // package list.
    EXPECT_FALSE(model.InitializeNewModel([](ZModflowDiscretization&) { return false; }));
    EXPECT_EQ(model.grid().discretization, nullptr);
    EXPECT_TRUE(model.packageSet().packages.isEmpty());
}

}  // namespace
