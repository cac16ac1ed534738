/*
 * Tests the transport settings held beside a flow model: their defaults, their storage as an XML
 * document, the table that ties packages to files, the lookup of input files, the marking of
 * outdated packages and the default output times. Most tests change fields of one in-memory object
 * and then call a method on it. The storage tests go through the project's store under the model
 * id "m1", either reading back into a second model or placing a document there by hand, so the id
 * and the project folder must agree between writer and reader.
 */
#include "core/model/ZMt3dData.h"

#include "core/app/XEnum.h"
#include "core/values/RecordXml.h"
#include "core/transport/TransportTestProject.h"
#include "core/model/ModelDataStore.h"
#include "core/model/TransportFileTable.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "core/transport/SeawatVDFPackage.h"
#include "core/transport/SeawatVSCPackage.h"

#include <QCryptographicHash>
#include <QMap>
#include <QXmlStreamWriter>

#include <gtest/gtest.h>

namespace {

class Mt3dDataTest : public ::testing::Test, public TransportTestProject
{
protected:
    // Declared before the reference below, which is initialised from it and is valid only as long
    // as the model lives.
    std::unique_ptr<ZModflowData> model = makeModel("m1", 3, 2, 2, 2);
    ZMt3dData& transport = *model->GetMt3dData();

    // Stores a settings document of the given "Details" and "Species" attributes (base64 values).
    void storeDocument(const std::function<void(QXmlStreamWriter&)>& details, int speciesCount)
    {
        QByteArray bytes;
        QXmlStreamWriter w(&bytes);
        w.writeStartDocument();
        w.writeStartElement("ObjectData");
        w.writeStartElement("Details");
        details(w);
        w.writeEndElement();
        // Each species gets its index and nothing else, so whatever a test finds in its other
        // fields is what reading gives for a missing attribute.
        for (int i = 0; i < speciesCount; ++i) {
            w.writeStartElement("Species");
            RecordXml::write(w, "index", i);
            w.writeEndElement();
        }
        w.writeEndElement();
        w.writeEndDocument();
        // Written under the name the settings are read from. The ASSERT needs a function returning
        // void, and a failure leaves only this helper: the calling test goes on.
        ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal("m1", "ModelData", "MDT_MT3DControlData_BasicSettingsXML", bytes));
    }
};

TEST_F(Mt3dDataTest, NewTransportModelHasAHundredSlotsAndTenPackages)
{
    // An ASSERT, since the loop below indexes a hundred entries and must not run on a shorter
    // list. Names count from 1 and indices from 0, and slot 0 alone starts active.
    ASSERT_EQ(transport.speciesList.size(), 100);
    for (int i = 0; i < 100; ++i) {
        EXPECT_EQ(transport.speciesList.at(i)->displayName, QStringLiteral("species #%1").arg(i + 1));
        EXPECT_EQ(transport.speciesList.at(i)->index, i);
        EXPECT_EQ(transport.speciesList.at(i)->isActive, i == 0);
    }
    EXPECT_EQ(transport.TransportModel, ZMt3dData::MT3DMS);
    // A flow import that made no transport model relies on it: the wells' density column is off.
    EXPECT_EQ(transport.WELDENS, 0);
    ASSERT_EQ(transport.packages.size(), 10);
    QStringList types;
    for (ZModflowPackage* package : transport.packages)
        types << package->m_qsObjectType;
    // The order of the list is compared too, not just its contents.
    EXPECT_EQ(types, (QStringList{"MDT_MT3DADV", "MDT_MT3DBTN", "MDT_MT3DDSP", "MDT_MT3DRCT", "MDT_MT3DSSM",
                                  "MDT_MT3DGCG", "MDT_MT3DSFT", "MDT_MT3DLKT", "MDT_SEAWATVDF", "MDT_SEAWATVSC"}));
    EXPECT_EQ(transport.getActiveSpecies().size(), 1);
    EXPECT_EQ(transport.getPackageById(transport.dsp->m_id), transport.dsp);
    // An empty id finds no package and gives null, so a caller with an id that may be empty has to
    // test the result.
    EXPECT_EQ(transport.getPackageById(QString()), nullptr);
}

// Each package of a transport model has its row of the file table: the package's default file
// and template are the row's, no two files share a name-file unit (the engine would read one for
// the other), and SEAWAT alone reads the density and viscosity files, MT3D alone the lake and
// stream transport files.
TEST_F(Mt3dDataTest, EveryPackageTakesItsFileFromItsRowOfTheFileTable)
{
    // Remembers which file type took each unit, so that a clash can name both types in the failure
    // message.
    QMap<int, QString> typeOfUnit;
    for (ZModflowPackage* package : transport.packages) {
        const TransportFileTable::Row* row = TransportFileTable::of(package->m_Type);
        // Stops the test here when a package has no row, as the lines after it dereference the
        // row.
        ASSERT_NE(row, nullptr) << qPrintable(package->m_qsObjectType);
        EXPECT_EQ(package->m_qsOutputFileName, QString::fromLatin1(row->defaultFileName));
        EXPECT_EQ(package->templateFilename(), TransportFileTable::templateFileName(package->m_Type));
        EXPECT_FALSE(typeOfUnit.contains(row->unit)) << row->fileType << " and " << qPrintable(typeOfUnit.value(row->unit));
        typeOfUnit.insert(row->unit, QString::fromLatin1(row->fileType));
    }
    EXPECT_EQ(transport.dsp->templateFilename(), "pest.dsp");
    // A package may have no template, which shows as an empty name, so callers have to allow for
    // that.
    EXPECT_TRUE(transport.adv->templateFilename().isEmpty());
    const QStringList mt3d = TransportFileTable::typesReadBy(TransportFileTable::Mt3d);
    const QStringList seawat = TransportFileTable::typesReadBy(TransportFileTable::Seawat);
    // Both engines share the first six types, in the same order; the last two differ for each.
    EXPECT_EQ(mt3d, (QStringList{"adv", "btn", "dsp", "rct", "ssm", "gcg", "sft", "lkt"}));
    EXPECT_EQ(seawat, (QStringList{"adv", "btn", "dsp", "rct", "ssm", "gcg", "vdf", "vsc"}));
    // A flow package has no row in this table and gives null.
    EXPECT_EQ(TransportFileTable::of(XEnum::MDT_WEL), nullptr);
}

TEST_F(Mt3dDataTest, StoringAndLoadingReturnsEveryField)
{
    // Settings such as SEAWAT, WELDENS 1 and SAVUCN off differ from what a new model or a document
    // without the attribute gives, so a field dropped while storing cannot pass for one that was
    // kept. A new stored field needs a line here and one after the reload.
    transport.TransportModel = ZMt3dData::SEAWAT;
    transport.DryCell = false;
    transport.NoWetdryPrint = false;
    transport.OmitDryCellBudget = false;
    transport.AltWTSORB = true;
    transport.ModflowStyleArrays = true;
    transport.CINACT = -999.0;
    transport.THKMIN = 0.05;
    transport.CHKMAS = false;
    transport.NPRMAS = 3;
    transport.NPRS = -4;
    transport.OutputTimeStart = 1.0;
    transport.OutputTimeEnd = 9.0;
    transport.OutputTimeInterval = 2.0;
    transport.TIMPRS = {1.0, 3.0, 5.5};
    transport.IFMTCN = transport.IFMTNP = transport.IFMTRF = transport.IFMTDP = true;
    transport.SAVUCN = false;
    transport.MT3DMUFLG = -1;
    transport.IWTABLE = true;
    transport.DENSEREF = 1025.0;
    transport.WELDENS = 1;
    transport.GHBELEV = 1;
    transport.RBDTHK = 1;
    transport.V_MTMUTEMPSPEC_ID = "key";
    transport.V_A5 = 2.5;
    transport.vdf->Active = true;
    transport.speciesList[4]->isActive = true;
    transport.speciesList[4]->displayName = "Chloride";
    transport.speciesList[4]->drhodc = 0.7;
    transport.speciesList[4]->viscosityOn = true;
    // The id is generated, so it is taken from the slot before storing and not written as a
    // constant.
    const QString key = transport.speciesList[4]->id;
    ASSERT_TRUE(transport.writeXML());

    // A second model with the same id and folder shares nothing in memory with the first, so its
    // values can come only from the store.
    ZModflowData reopened;
    reopened.m_id = "m1";
    reopened.setProjectFolder(folder.path());
    ZMt3dData& loaded = *reopened.GetMt3dData();
    ASSERT_TRUE(loaded.readXML());
    EXPECT_EQ(loaded.TransportModel, ZMt3dData::SEAWAT);
    EXPECT_FALSE(loaded.DryCell);
    EXPECT_FALSE(loaded.NoWetdryPrint);
    EXPECT_FALSE(loaded.OmitDryCellBudget);
    EXPECT_TRUE(loaded.AltWTSORB);
    EXPECT_TRUE(loaded.ModflowStyleArrays);
    EXPECT_EQ(loaded.CINACT, -999.0);
    EXPECT_EQ(loaded.THKMIN, 0.05);
    EXPECT_FALSE(loaded.CHKMAS);
    EXPECT_EQ(loaded.NPRMAS, 3);
    EXPECT_EQ(loaded.NPRS, -4);
    EXPECT_EQ(loaded.OutputTimeStart, 1.0);
    EXPECT_EQ(loaded.OutputTimeEnd, 9.0);
    EXPECT_EQ(loaded.OutputTimeInterval, 2.0);
    EXPECT_EQ(loaded.TIMPRS, (QList<double>{1.0, 3.0, 5.5}));
    EXPECT_TRUE(loaded.IFMTCN && loaded.IFMTNP && loaded.IFMTRF && loaded.IFMTDP);
    EXPECT_FALSE(loaded.SAVUCN);
    EXPECT_EQ(loaded.MT3DMUFLG, -1);
    EXPECT_TRUE(loaded.IWTABLE);
    EXPECT_EQ(loaded.DENSEREF, 1025.0);
    EXPECT_EQ(loaded.WELDENS, 1);
    EXPECT_EQ(loaded.GHBELEV, 1);
    EXPECT_EQ(loaded.RBDTHK, 1);
    EXPECT_EQ(loaded.V_MTMUTEMPSPEC_ID, "key");
    EXPECT_EQ(loaded.V_A5, 2.5);
    EXPECT_TRUE(loaded.vdf->Active);
    // Left off above while vdf was switched on, so this tells the two flags apart.
    EXPECT_FALSE(loaded.vsc->Active);
    // Reading replaces the slots a new model already has; appending to them would give more than
    // 100.
    ASSERT_EQ(loaded.speciesList.size(), 100);
    const species& chloride = *loaded.speciesList.at(4);
    EXPECT_TRUE(chloride.isActive);
    EXPECT_EQ(chloride.displayName, "Chloride");
    EXPECT_EQ(chloride.drhodc, 0.7);
    EXPECT_TRUE(chloride.viscosityOn);
    EXPECT_EQ(chloride.id, key);
    // The names follow the slots: slot 0 is active from the start under its default name, and slot
    // 4 was switched on above.
    EXPECT_EQ(loaded.activeSpeciesNames(), (QStringList{"species #1", "Chloride"}));
}

TEST_F(Mt3dDataTest, MissingAttributesTakeTheStoredFormsDefaults)
{
    // Each value differs from its default, so a field that takes the default on reading can be
    // told from one left as it was. CINACT is the one that stays: -5 remains, while DryCell goes
    // from false to true.
    transport.CINACT = -5.0;
    transport.TransportModel = ZMt3dData::MT3DUSGS;
    transport.DryCell = false;
    transport.SAVUCN = false;
    storeDocument([](QXmlStreamWriter& w) { RecordXml::write(w, "THKMIN", 0.2); }, 3);
    // The result is false, yet the settings have been applied, as the next lines show. A false
    // result therefore does not mean that the object is unchanged.
    EXPECT_FALSE(transport.readXML()) << "the packages' own documents are missing";
    EXPECT_TRUE(transport.DryCell);
    EXPECT_EQ(transport.TransportModel, ZMt3dData::MT3DMS);
    EXPECT_EQ(transport.CINACT, -5.0) << "no CINACT keeps the current one";
    EXPECT_EQ(transport.THKMIN, 0.2);
    EXPECT_TRUE(transport.SAVUCN) << "an older document without SAVUCN gives the default";
    // The list takes the document's length, 3 in place of 100, so code must not count on a hundred
    // slots after reading.
    ASSERT_EQ(transport.speciesList.size(), 3);
    EXPECT_TRUE(transport.speciesList.at(2)->isActive) << "no isActive reads as active";
    // No id is made up for a species stored without one, so ids may be empty after reading.
    EXPECT_TRUE(transport.speciesList.at(2)->id.isEmpty());
    EXPECT_EQ(transport.speciesList.at(2)->index, 2);
}

// The settings and SEAWAT elements keep the bytes of earlier versions, with and without what only
// an imported basic transport file sets (the digests are those of the documents as they were
// written when these attributes were still written by hand).
TEST_F(Mt3dDataTest, TheStoredSettingsKeepTheirBytes)
{
    const auto storedSettings = [this] {
        EXPECT_TRUE(transport.writeXML());
        QByteArray bytes;
        EXPECT_TRUE(ModelDataStore::readByteArrayGlobal("m1", "ModelData", "MDT_MT3DControlData_BasicSettingsXML", bytes));
        // Cuts from the Details element up to the first species, which also leaves out whatever
        // comes before it, such as the XML declaration.
        const int start = bytes.indexOf("<Details");
        return bytes.mid(start, bytes.indexOf("<Species") - start);  // the species' keys are new each run
    };
    transport.NPRS = 2;
    transport.vsc->Active = true;
    transport.MT3DMUFLG = -1;
    // Taken before the next block, because the fields set there stay set and would enter this
    // document as well.
    const QByteArray plain = storedSettings();

    transport.Legacy99Storage = true;
    transport.TUNIT = "D";
    transport.MUNIT = "KG";
    // Two observation cells of three numbers each, given with the other values that an import
    // sets.
    transport.observationCells = {{1, 2, 3}, {2, 1, 1}};
    transport.NPROBS = 1;
    const QByteArray imported = storedSettings();

    const auto sha1 = [](const QByteArray& bytes) {
        return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex().toStdString();
    };
    // One changed byte, even a reordered attribute or another number format, alters the digest.
    // The text of the document is printed on failure, since the digest itself does not show what
    // changed.
    EXPECT_EQ(sha1(plain), "f5fbd2f4628360b4287f9202d2191d26798aa0ec") << plain.toStdString();
    EXPECT_EQ(sha1(imported), "3d490f0acf2407002f04aa53dca7a9e8b7b9935f") << imported.toStdString();
}

TEST_F(Mt3dDataTest, AModelWithoutStoredSettingsKeepsItsDefaults)
{
    // Set away from the value a new model has, so that a reset to defaults during the failed read
    // would show.
    transport.NPRS = 7;
    EXPECT_FALSE(transport.readXML());
    EXPECT_EQ(transport.NPRS, 7);
    EXPECT_EQ(transport.speciesList.size(), 100);
}

TEST_F(Mt3dDataTest, InputFilesAreFoundByTheirType)
{
    // Each entry is a type, a path and the unit as text. The types are in mixed case on purpose:
    // the lookups below use the other case and still find them.
    transport.setInputFiles({{"BTN", "/data/p7.btn", "1"}, {"adv", "/data/p7.adv", "x"}});
    QString fileName = "given.btn";
    int unit = 0;
    EXPECT_TRUE(transport.locateInputFile(nullptr, fileName, unit, "btn"));
    EXPECT_EQ(fileName, "given.btn");
    // A name given by the caller wins over the table, and the unit then becomes -4999 and not the
    // 1 listed for this type.
    EXPECT_EQ(unit, -4999);
    ASSERT_NE(transport.findInputFile("BTN"), nullptr);
    EXPECT_EQ(transport.findInputFile("BTN")->path, "/data/p7.btn");
    fileName.clear();
    EXPECT_TRUE(transport.locateInputFile(nullptr, fileName, unit, "btn"));
    EXPECT_EQ(fileName, "/data/p7.btn");
    EXPECT_EQ(unit, 1);
    // A name of blanks counts as none, so the listed adv file is looked up. Its unit "x" gives 0
    // without making the call fail.
    fileName = " ";
    EXPECT_TRUE(transport.locateInputFile(nullptr, fileName, unit, "ADV"));
    EXPECT_EQ(unit, 0) << "a unit that is no number";
    QString log;
    QTextStream logStream(&log);
    fileName.clear();
    // No name is given and no dsp entry is listed, so the call fails and logs one line.
    EXPECT_FALSE(transport.locateInputFile(&logStream, fileName, unit, "dsp"));
    logStream.flush();
    EXPECT_EQ(log, "Failed: could not locate the input file\r\n");
}

TEST_F(Mt3dDataTest, ModelChangesMarkTheTransportPackagesTheyOutdate)
{
    const auto statusesAfter = [&](int dataType) {
        // All packages are first put to FileBuilt, so those found as DataChanged afterwards were
        // marked by this one call and not by an earlier one.
        for (ZModflowPackage* package : transport.packages)
            package->setStatus(ZModflowPackage::FileBuilt);
        model->MarkPackagesModified(dataType);
        QStringList marked;
        for (ZModflowPackage* package : transport.packages)
            if (package->status() == ZModflowPackage::DataChanged)
                marked << package->m_qsObjectType.mid(4);
        return marked;
    };
    // A change of the time data outdates all ten packages; the cases below reach just the packages
    // that depend on the changed data.
    EXPECT_EQ(statusesAfter(XEnum::MDT_TIME).size(), 10);
    EXPECT_EQ(statusesAfter(XEnum::MDT_ICBOUND), QStringList{"MT3DBTN"});
    EXPECT_EQ(statusesAfter(XEnum::MDT_Porosity), QStringList{"MT3DBTN"});
    EXPECT_EQ(statusesAfter(XEnum::MDT_LAYER_PROPERTIES), (QStringList{"MT3DBTN", "MT3DDSP"}));
    EXPECT_EQ(statusesAfter(XEnum::MDT_MT3DDSP_DMCOEF), QStringList{"MT3DDSP"});
    EXPECT_EQ(statusesAfter(XEnum::MDT_WEL), QStringList{"MT3DSSM"});
    EXPECT_EQ(statusesAfter(XEnum::MDT_MT3DRCT_Kd), QStringList{"MT3DRCT"});
    // Conductivity outdates none of them. All are thus still FileBuilt when the unconditional
    // marking below is tested.
    EXPECT_TRUE(statusesAfter(XEnum::MDT_HK).isEmpty());
    transport.markPackagesModified();
    for (ZModflowPackage* package : transport.packages)
        EXPECT_EQ(package->status(), ZModflowPackage::DataChanged);
}

// No print time of 0 (SEAWAT stops on one where density is coupled), the last the end.
TEST_F(Mt3dDataTest, OutputTimesOfANewModelAreTenthsOfTheSimulation)
{
    // For a length of 100 the step is 10, so the times are 10, 20 and so on up to 100. The start
    // is the first step and not 0.
    transport.setDefaultOutputTimes(100.0);
    EXPECT_EQ(transport.OutputTimeStart, 10.0);
    EXPECT_EQ(transport.OutputTimeEnd, 100.0);
    EXPECT_EQ(transport.OutputTimeInterval, 10.0);
    ASSERT_EQ(transport.TIMPRS.size(), 10);
    EXPECT_EQ(transport.TIMPRS.first(), 10.0);
    EXPECT_EQ(transport.TIMPRS.last(), 100.0) << "the end itself is among them";
    transport.setDefaultOutputTimes(0.7);
    // Still ten and not twenty: each call replaces the times of the one before.
    ASSERT_EQ(transport.TIMPRS.size(), 10);
    EXPECT_EQ(transport.TIMPRS.last(), 0.7) << "exactly the end, whatever the rounding of a tenth";
    // NPRS is 1 here although there are ten times, so the number of times has to be taken from the
    // list.
    EXPECT_EQ(transport.NPRS, 1);
    transport.setDefaultOutputTimes(0.3);
    ASSERT_EQ(transport.TIMPRS.size(), 10);
    EXPECT_GT(transport.TIMPRS.first(), 0.0);
    EXPECT_EQ(transport.TIMPRS.last(), 0.3) << "the end exactly, not ten sums of a tenth";
    // A simulation without length has no times to print, and NPRS falls to 0 along with the
    // emptied list.
    transport.setDefaultOutputTimes(0.0);
    EXPECT_TRUE(transport.TIMPRS.isEmpty());
    EXPECT_EQ(transport.NPRS, 0);
}

}  // namespace
