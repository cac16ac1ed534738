// SEAWAT's density (VDF) and viscosity (VSC) files, line by line, and their imports.
#include "core/app/ApplicationInfo.h"
#include "core/model/ModelParts.h"
#include "core/app/XEnum.h"
#include "core/transport/TransportTestProject.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "support/RecordingInteraction.h"
#include "core/transport/SeawatVDFPackage.h"
#include "core/transport/SeawatVSCPackage.h"

#include <gtest/gtest.h>

namespace {

// Lines joined by "|", for comparisons whose failures read.
std::string joined(const QStringList& lines)
{
    // The writers' lines carry no "|" of their own in these tests, so a failed comparison shows as
    // one string with the record boundaries still visible.
    return lines.join('|').toStdString();
}

// The tests set fields on the transport data directly, then either write a package through lines()
// or feed text to import(). Stored arrays go through the model, so an array object made later sees
// what an earlier one saved.
class SeawatPackagesTest : public ::testing::Test, public TransportTestProject
{
protected:
    void SetUp() override
    {
        // Two layers of one row and two columns, with four stress periods: an array has two values
        // per layer, and a file of arrays needs four period records.
        model = makeModel("seawat", 2, 1, 2, 4);
        transport = model->GetMt3dData();
        transport->TransportModel = ZMt3dData::SEAWAT;
        // Species numbers in the files count active slots, so a test must start with none active
        // for its numbers to follow from the slots it turns on.
        for (species* slot : transport->speciesList)
            slot->isActive = false;
    }

    QStringList lines(ZModflowPackage& package)
    {
        // A text ending in CR LF splits into its lines plus one empty last part. That part is
        // checked and dropped, so size() counts real lines and index 0 is the first.
        QStringList all = writtenFile(package).split("\r\n");
        EXPECT_TRUE(all.last().isEmpty()) << "every line ends in CR LF";
        all.removeLast();
        return all;
    }

    // Makes a new object at each call, holding no state from earlier ones; a status read through
    // it therefore comes from the model's storage.
    std::unique_ptr<ZModflowAquiferProperty> arrayObject(int type)
    {
        return std::make_unique<ZModflowAquiferProperty>(type, model->packageParts(), nullptr, "a", "a", 0.0, 1, -1e30, 1e30,
                                                         QString(), true);
    }

    // The period counts from 0 here and from 1 in the files. With value 1025, layer 0 gets 1025
    // 1025 and layer 1 gets 1025 1026, so one call covers both the CONSTANT and the INTERNAL form
    // of an array.
    void storePeriodArrays(int type, int period, double value)
    {
        for (int layer = 0; layer < 2; ++layer)
            ASSERT_TRUE(model->writeStoredReals(modelDataTypeName(type), layer, period, -1, {value, value + layer}));
        const auto array = arrayObject(type);
        array->SetPeriodStatus(period, 1, 1);
        // The array object dies with this helper, so the status must be stored now for the
        // package's writer to find the period.
        ASSERT_TRUE(array->SetBasicSettingsXML());
    }

    bool import(ZModflowPackage& package, const QString& text)
    {
        // Cleared so that the text shown on a failure belongs to this import and not to an earlier
        // one in the same test.
        logText.clear();
        auto* transportPackage = dynamic_cast<Mt3dPackage*>(&package);
        return transportPackage->ImportFromMt3dFile(&log, fileWith("in.txt", text));
    }

    std::unique_ptr<ZModflowData> model;
    ZMt3dData* transport = nullptr;
    QString logText;
    // Writes into logText, which is declared first so that it exists before the stream and is
    // destroyed after it.
    QTextStream log{&logText};
    testsupport::RecordingInteraction interaction;
};

TEST_F(SeawatPackagesTest, DensityFromArraysWritesOnlyPeriodsWithData)
{
    // Period index 1 is stress period 2: the period before it has no array and is written as 0,
    // while the two after it are written as -1 and repeat its array.
    storePeriodArrays(XEnum::MDT_MT3DDensity, 1, 1025.0);
    EXPECT_EQ(joined(lines(*transport->vdf)),
              joined(QStringList{QStringLiteral("#VDF file for SEAWAT; built by %1 %2")
                               .arg(ApplicationInfo::applicationName(), ApplicationInfo::versionText()),
                           "0 2 0 0  -- 1. MT3DRHOFLG MFNADVFD NSWTCPL IWTABLE",
                           "0 0 -- 2. DENSEMIN DENSEMAX",
                           "1000 0  -- 4. DENSEREF DRHODC(1)",
                           "0.01  -- 5. FIRSTDT",
                           "0 -- 6. INDENSE. Stress Period 1",
                           "1 -- 6. INDENSE. Stress Period 2",
                           "CONSTANT   1025 -- 7. DENSE(NCOL, NROW) ",
                           "INTERNAL 1 (FREE) -1 -- 7. DENSE(NCOL, NROW)",
                           "1025 1026 ",
                           "-1 -- 6. INDENSE. Stress Period 3",
                           "-1 -- 6. INDENSE. Stress Period 4"}));
}

TEST_F(SeawatPackagesTest, DensityCouplingListsTheActiveCoupledSpecies)
{
    // Active slots 0, 2 and 5 become species numbers 1, 2 and 3. The coupled slots 2 and 5 are
    // thus written as MTRHOSPEC 2 and 3.
    for (int slot : {0, 2, 5})
        transport->speciesList[slot]->isActive = true;
    transport->speciesList[2]->densityOn = transport->speciesList[5]->densityOn = true;
    transport->speciesList[2]->drhodc = 0.7;
    transport->speciesList[7]->densityOn = true;  // not active
    transport->MT3DRHOFLG = -1;
    // Held as 1, MFNADVFD is written as 0; the import test shows the other pairing, a 2 in the
    // file held as 0.
    transport->MFNADVFD = 1;
    transport->NSWTCPL = 1;
    QStringList written = lines(*transport->vdf);
    EXPECT_EQ(written.value(1), "-1 0 1 0  -- 1. MT3DRHOFLG MFNADVFD NSWTCPL IWTABLE");
    EXPECT_EQ(written.value(3), "1000 0 0  -- 4a.DENSEREF DRHODPRHD PRHDREF") << "NSWTCPL 1 writes no DNSCRIT";
    EXPECT_EQ(written.value(4), "2  -- 4b.NSRHOEOS");
    EXPECT_EQ(written.value(5), "2 0.7 0  -- 4c.MTRHOSPEC(NSRHOEOS) DRHODC(NSRHOEOS) CRHOREF(NSRHOEOS)");
    EXPECT_TRUE(written.value(6).startsWith("3 0 0  -- 4c."));
    EXPECT_EQ(written.value(7), "0.01  -- 5. FIRSTDT");
    EXPECT_EQ(written.size(), 8) << "no periods when the density comes from the species";
    // With these values DNSCRIT takes index 3, where record 4a stood for NSWTCPL 1.
    for (int nswtcpl : {-1, 2}) {
        transport->NSWTCPL = nswtcpl;
        EXPECT_EQ(lines(*transport->vdf).value(3), "0.01 --3. DNSCRIT");
    }
}

TEST_F(SeawatPackagesTest, DensityImport)
{
    transport->speciesList[1]->isActive = transport->speciesList[4]->isActive = true;
    // The texts below separate values by single blanks, which fixed ten-column fields would not
    // split.
    model->runSettings().freeFormatInput = true;
    // MT3DRHOFLG 2 names one species. The import turns it into the list form, flag -1 with one
    // coupled species, whose slope 0.7 comes from the record of DENSEREF.
    ASSERT_TRUE(import(*transport->vdf, "# a comment\n2 2 1 1\n0 2000\n1000 0.7\n0.5\n")) << logText.toStdString();
    EXPECT_EQ(transport->MT3DRHOFLG, -1);
    EXPECT_EQ(transport->MFNADVFD, 0);
    EXPECT_TRUE(transport->IWTABLE);
    EXPECT_EQ(transport->DENSEMAX, 2000.0);
    EXPECT_EQ(transport->DENSEREF, 1000.0);
    EXPECT_EQ(transport->FIRSTDT, 0.5);
    EXPECT_TRUE(transport->speciesList[4]->densityOn) << "species number 2 is the second active slot";
    EXPECT_EQ(transport->speciesList[4]->drhodc, 0.7);
    EXPECT_FALSE(transport->speciesList[1]->densityOn);
    EXPECT_TRUE(transport->vdf->Active);

    // Arrays read for a period make it a period with data of its own, so the file is written again.
    transport->MT3DRHOFLG = 0;
    // Stress period 1 has no array, period 2 brings one per layer, and periods 3 and 4 repeat it.
    const QString text = "0 2 0 0\n0 0\n1000 0.7\n0.01\n0\n1\nCONSTANT 1010\nCONSTANT 1020\n-1\n-1\n";
    ASSERT_TRUE(import(*transport->vdf, text)) << logText.toStdString();
    QList<double> read;
    // Layer index 1 and period index 1 select the second array of stress period 2, so CONSTANT
    // 1020 must fill both columns.
    ASSERT_TRUE(model->readStoredReals("MDT_MT3DDENSITY", 1, 1, -1, read));
    EXPECT_EQ(read, (QList<double>{1020, 1020}));
    const QMap<int, StatusNote> status = arrayObject(XEnum::MDT_MT3DDensity)->periodDataStatus();
    EXPECT_EQ(status.value(1).ExistenceFlag, 1);
    EXPECT_EQ(status.value(1).UseFlag, 1);
    EXPECT_TRUE(lines(*transport->vdf).contains("1 -- 6. INDENSE. Stress Period 2"));
    EXPECT_TRUE(lines(*transport->vdf).contains("1000 0.7  -- 4. DENSEREF DRHODC(1)")) << "the slope INDENSE 2 converts with is kept";
}

TEST_F(SeawatPackagesTest, ViscosityFiles)
{
    transport->speciesList[0]->isActive = transport->speciesList[3]->isActive = true;
    transport->MT3DMUFLG = 0;
    // Data in the first period makes its flag 1, and the remaining three periods are written as
    // -1.
    storePeriodArrays(XEnum::MDT_MT3DViscosity, 0, 0.001);
    EXPECT_EQ(joined(lines(*transport->vsc)),
              joined(QStringList{"0  --1. MT3DMUFLG", "0 0  --2. VISCMIN VISCMAX",
                           "0.0008904 0 0  -- 3. VISCREF DMUDC(1) CMUREF(1) ", "1 -- 4. VISC. Stress Period 1",
                           "CONSTANT   0.001 -- 5. VISC(NCOL, NROW) ",
                           "INTERNAL 1 (FREE) -1 -- 5. VISC(NCOL, NROW)", "0.001 1.001 ",
                           "-1 -- 4. VISC. Stress Period 2", "-1 -- 4. VISC. Stress Period 3",
                           "-1 -- 4. VISC. Stress Period 4"}));

    transport->MT3DMUFLG = -1;
    transport->V_MUTEMPOPT = 3;
    // The temperature species is held by its id and written by its number: slot 3 is the second
    // active slot, hence the 2 that opens record 3d.
    transport->V_MTMUTEMPSPEC_ID = transport->speciesList[3]->id;
    transport->speciesList[3]->viscosityOn = true;
    transport->speciesList[3]->dmudc = 1.9e-6;
    transport->description = "Salt and heat";
    EXPECT_EQ(joined(lines(*transport->vsc)),
              joined(QStringList{"#Salt and heat", "-1  --1. MT3DMUFLG", "0 0  --2. VISCMIN VISCMAX", "0.0008904 -- 3a.VISCREF",
                           "1 3  --3b.NSMUEOS MUTEMPOPT",
                           "2 1.9E-06 0 --3c.MTMUSPEC(NSMUEOS) DMUDC(NSMUEOS) CMUREF(NSMUEOS)",
                           "2 0.168 -1.0868  --3d.MTMUTEMPSPEC AMUCOEFF(MUNCOEFF)"}));
    transport->V_A1 = 0.16837502;  // every digit kept (six would give 0.168375)
    EXPECT_TRUE(lines(*transport->vsc).contains("2 0.16837502 -1.0868  --3d.MTMUTEMPSPEC AMUCOEFF(MUNCOEFF)"));
    // Without a temperature species and with MUTEMPOPT 0, the seven lines above shrink to six.
    transport->V_MTMUTEMPSPEC_ID.clear();
    transport->V_MUTEMPOPT = 0;
    EXPECT_EQ(lines(*transport->vsc).size(), 6) << "no record 3d";
}

TEST_F(SeawatPackagesTest, ViscosityImport)
{
    transport->speciesList[2]->isActive = transport->speciesList[6]->isActive = true;
    // A flag of 1 names species number 1, here slot 2, and is held as -1 with that species
    // switched on. Free format need not be set, as viscosity files are read list-directed.
    ASSERT_TRUE(import(*transport->vsc, "1\n0.0001 0.01\n0.0009 0.5 20\n")) << logText.toStdString();
    EXPECT_EQ(transport->MT3DMUFLG, -1);
    EXPECT_EQ(transport->V_VISCREF, 0.0009);
    EXPECT_TRUE(transport->speciesList[2]->viscosityOn);
    EXPECT_EQ(transport->speciesList[2]->dmudc, 0.5);
    EXPECT_EQ(transport->speciesList[2]->cmuref, 20.0);

    // Record 3c couples species 1, while the last record gives species 2 as the temperature
    // species with five coefficients. Slot 6 is therefore known by its id without its own
    // viscosityOn being set.
    ASSERT_TRUE(import(*transport->vsc, "-1\n0 0\n0.0009\n1 2\n1 1 1\n2 1.5 2.5 3.5 4.5 5.5\n")) << logText.toStdString();
    EXPECT_FALSE(transport->speciesList[6]->viscosityOn);
    EXPECT_TRUE(transport->speciesList[2]->viscosityOn);
    EXPECT_EQ(transport->V_MUTEMPOPT, 2);
    EXPECT_EQ(transport->V_MTMUTEMPSPEC_ID, transport->speciesList[6]->id);
    EXPECT_EQ(transport->V_A5, 5.5);

    // The first period's -1 comes before any array; the arrays belong to period index 1, where
    // layer 0 must read back as 0.002.
    ASSERT_TRUE(import(*transport->vsc, "0\n0 0\n0.0009 0 0\n-1\n1\nCONSTANT 0.002\nCONSTANT 0.003\n0\n0\n"));
    EXPECT_EQ(arrayObject(XEnum::MDT_MT3DViscosity)->periodDataStatus().value(1).UseFlag, 1);
    QList<double> read;
    ASSERT_TRUE(model->readStoredReals("MDT_MT3DVISCOSITY", 0, 1, -1, read));
    EXPECT_EQ(read, (QList<double>{0.002, 0.002}));
}

TEST_F(SeawatPackagesTest, ChecksTestNothingAndNameFileLinesNeedSeawat)
{
    // The casts give both pointers the common base type that the braced list needs.
    for (ZModflowPackage* package : {static_cast<ZModflowPackage*>(transport->vdf), static_cast<ZModflowPackage*>(transport->vsc)}) {
        QString text;
        QTextStream report(&text);
        EXPECT_TRUE(package->CheckModelData(&report));
        report.flush();
        EXPECT_EQ(text, package->m_qsDescription + "\r\n- inspection skipped \r\n");
        EXPECT_FALSE(package->CheckModelData(nullptr));
    }
    transport->vdf->Active = transport->vsc->Active = true;
    EXPECT_EQ(transport->vdf->GetNameFileEntry(), QStringLiteral("VDF") + QString(15, ' ') + "31 seawat.vdf\r\n");
    EXPECT_EQ(transport->vsc->GetNameFileEntry(), QStringLiteral("VSC") + QString(15, ' ') + "30 seawat.vsc\r\n");
    // The package is still active, so the empty entry comes from the transport model alone.
    transport->TransportModel = ZMt3dData::MT3DUSGS;
    EXPECT_EQ(transport->vdf->GetNameFileEntry(), QString());
}

}  // namespace
