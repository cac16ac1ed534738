// The streamflow transport package: its settings, name-file lines and check, and the file
// "mt3d.sft" written from and read back into the SFR2 package's reaches and periods.
#include "core/transport/Mt3dSFTPackage.h"
#include "core/model/ModelParts.h"

#include "core/transport/TransportTestProject.h"
#include "core/model/species.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>
#include <QVector>

#include <utility>

namespace {

// Writes the streamflow transport file from a small SFR2 network, reads files back in, and checks
// records, name-file lines, logs and stored settings. The reaches made here carry values that show
// where they came from: segment 2, reach 1 has 21 in species slot 0 and 21.03 in slot 3. The
// fixture lists the reaches out of network order on purpose of the checks, since the file numbers
// them by segment and then reach. Most tests change a reach, a period record or a setting, call
// built() and look at single lines.
ZModflowSFR2Cell reach(int column, int segment, int number)
{
    ZModflowSFR2Cell r;
    r.Layer = 0;
    r.Row = 0;
    r.Column = column;
    r.iseg = segment;
    r.ireach = number;
    r.rchlen = 10;
    for (int i = 0; i < 100; ++i) {
        r.cinitsf[i] = segment * 10 + number + i / 100.0;
        r.dispsf[i] = 0.5 * number;
    }
    return r;
}

// Fills all 100 species slots, with values only in slots 0 and 3, the two the fixture makes
// active. A boundary line of the file therefore shows just these two numbers.
QList<double> concentrations(double first, double fourth)
{
    QList<double> values = QVector<double>(100, 0.0).toList();
    values[0] = first;
    values[3] = fourth;
    return values;
}

// A model of three columns, one row and layer and two stress periods with an active SFR2
// package whose reaches are listed as (7,1), (2,2), (2,1); species slots 0 and 3 are active.
class Mt3dSFTPackageTest : public ::testing::Test, public TransportTestProject
{
protected:
    // The members are initialised before this body runs, so the model and both packages exist
    // already. Settings are stored as well as set, because the writer works from the stored ones.
    Mt3dSFTPackageTest()
    {
        transport.TransportModel = ZMt3dData::MT3DUSGS;
        for (int i = 0; i < transport.speciesList.size(); ++i) {
            transport.speciesList[i]->isActive = i == 0 || i == 3;
            transport.speciesList[i]->index = i;
        }
        sfr->Active = true;
        sfr->Reaches = {reach(2, 7, 1), reach(1, 2, 2), reach(0, 2, 1)};
        sfr->WriteSettingsXML();
        sfr->SetBasicSettingsXML();
        sft.Active = true;
        sft.SetBasicSettingsXML();
    }

    QString path(const QString& name) const { return folder.filePath(name); }
    // Asks for a rebuild, writes the file and returns its lines, with an empty one after the last
    // line break. A status other than 1 fails the test and shows the log, but the lines are still
    // returned.
    QStringList built(QString* logText = nullptr)
    {
        sft.setRebuildWanted(true);
        QString log;
        QTextStream stream(&log);
        const int status = sft.WriteInputFile(&stream, folder.path() + QLatin1Char('/'));
        stream.flush();
        if (logText)
            *logText = log;
        EXPECT_EQ(status, 1) << log.toStdString();
        return QString::fromLatin1(testsupport::readWholeFile(path("mt3d.sft"))).split("\r\n");
    }

    std::unique_ptr<ZModflowData> model = makeModel("s1", 3, 1, 1, 2);
    ZMt3dData& transport = *model->GetMt3dData();
    Mt3dSFTPackage& sft = *transport.sft;
    // The constructor takes the model's parts, so this member must come after model.
    // NameFileEntriesAndCheck deletes it early to leave the model without the package.
    ZModflowSFR2Package* sfr = new ZModflowSFR2Package(model->packageParts(), nullptr);  // owned by the model
};

TEST_F(Mt3dSFTPackageTest, SettingsDefaultsAndTheirRow)
{
    // A second package on the same transport data, never stored or loaded, so its fields show the
    // plain defaults.
    Mt3dSFTPackage fresh(model->packageParts(), &transport);
    EXPECT_EQ(fresh.m_qsDisplayName, "MT3D Streamflow Transport Package (SFT)");
    EXPECT_EQ(fresh.templateFilename(), "pest.sft");
    EXPECT_FALSE(fresh.Active);
    EXPECT_EQ(fresh.isfsolv, 1);
    EXPECT_EQ(fresh.wimp, 0.5);
    EXPECT_EQ(fresh.wups, 1.0);
    EXPECT_EQ(fresh.cclosesf, 0.1);
    EXPECT_EQ(fresh.mxitersf, 50);
    EXPECT_EQ(fresh.crntsf, 0.75);
    EXPECT_EQ(fresh.iprtxmd, 1);
    sft.crntsf = 0.6;
    sft.isfsolv = 2;
    ASSERT_TRUE(sft.SetBasicSettingsXML());
    // Overwrites both fields after storing them, so the values seen after the reload come from the
    // stored settings.
    sft.crntsf = 0;
    sft.isfsolv = 0;
    ASSERT_TRUE(sft.GetBasicSettingsXML());
    EXPECT_EQ(sft.crntsf, 0.6);
    EXPECT_EQ(sft.isfsolv, 2);
}

TEST_F(Mt3dSFTPackageTest, NameFileEntriesAndCheck)
{
    const QString sftLine = ModflowFileModel::NameFileLine("SFT", 19, "mt3d.sft");
    EXPECT_EQ(sftLine, "SFT               19 mt3d.sft\r\n");
    EXPECT_EQ(sft.GetNameFileEntry(), sftLine);
    // An observed reach adds the observation file on unit 60. The change is made in memory only,
    // and the entry already follows it.
    sfr->Reaches[0].isObservationPoint = true;
    EXPECT_EQ(sft.GetNameFileEntry(), sftLine + ModflowFileModel::NameFileLine("DATA", 60, "mt3d.sft.obs"));
    for (ZMt3dData::Engine engine : {ZMt3dData::MT3DMS, ZMt3dData::SEAWAT}) {
        transport.TransportModel = engine;
        EXPECT_EQ(sft.GetNameFileEntry(), "");
    }
    transport.TransportModel = ZMt3dData::MT3DUSGS;
    sft.Active = false;
    sft.SetBasicSettingsXML();
    EXPECT_EQ(sft.GetNameFileEntry(), "");

    QString log;
    QTextStream stream(&log);
    // For an inactive package the check passes after its heading and gives no verdict on SFR2.
    EXPECT_TRUE(sft.CheckModelData(&stream));
    stream.flush();
    EXPECT_EQ(log, sft.m_qsDescription + "\r\n- Check for the presence of the SFR2 Package: ");
    sft.Active = true;
    EXPECT_TRUE(sft.CheckModelData(&stream));
    stream.flush();
    EXPECT_TRUE(log.endsWith("[Passed]\r\n  - SFR2 package is required and is activated.\r\n"));
    // Deleting the package takes it away from the model. The check then fails, and the writer
    // stops with -1 instead of the usual 1.
    delete sfr;
    sfr = nullptr;
    EXPECT_FALSE(sft.CheckModelData(&stream));
    stream.flush();
    EXPECT_TRUE(log.endsWith("[Failed]\r\n  - SFR2 package is required, but is not activated.\r\n"));
    EXPECT_EQ(sft.WriteInputFile(&stream, folder.path() + "/"), -1);
    stream.flush();
    EXPECT_TRUE(log.endsWith("The required SFR2 package has not been defined.\r\n"));
}

TEST_F(Mt3dSFTPackageTest, FileFollowsTheNetworkOrder)
{
    sfr->Reaches[0].isObservationPoint = true;  // reach (7,1), third in the network
    sfr->WriteSettingsXML();
    const QStringList lines = built();
    ASSERT_GE(lines.size(), 10);
    EXPECT_EQ(lines.at(0), "3 0 0 60 0            -- 1. NSFINIT, MXSFBC, ICBCSF, IOUTOBS, IETSFR");
    EXPECT_EQ(lines.at(1), "1 0.5 1 0.1 50 0.75 1        -- 2. ISFSOLV, WIMP, WUPS, CCLOSESF, MXITERSF, CRNTSF, IPRTXMD");
    const QString text = lines.join("\n");
    {
        // Every real keeps its digits (six would give 0.512346 and 0.753457).
        const double wimp = sft.wimp, crntsf = sft.crntsf;
        // Both values are put back and stored at the end of the block, so the builds further down
        // start from the defaults again.
        sft.wimp = 0.51234567;
        sft.crntsf = 0.753456789;
        ASSERT_TRUE(sft.SetBasicSettingsXML());  // the writer reads the stored settings
        EXPECT_TRUE(built().at(1).startsWith("1 0.51234567 1 0.1 50 0.753456789 1 ")) << built().at(1).toStdString();
        sft.wimp = wimp;
        sft.crntsf = crntsf;
        ASSERT_TRUE(sft.SetBasicSettingsXML());
    }
    // CINITSF of species slot 0 lists (2,1), (2,2), (7,1).
    EXPECT_TRUE(text.contains("21")) << text.toStdString();
    // The first finds of 21, 22 and 71 must come in this order, although the reaches are listed as
    // 71, 22, 21.
    EXPECT_LT(text.indexOf("21"), text.indexOf("22"));
    EXPECT_LT(text.indexOf("22"), text.indexOf("71"));
    const int nobs = lines.indexOf("         1  -- 5. NOBSSF");
    ASSERT_GE(nobs, 0) << text.toStdString();
    // The observed reach is first in the list but third in the network, and the file gives the
    // network number. The period lines follow: 0 boundaries in period 1, and -1 in period 2 to
    // reuse them.
    EXPECT_EQ(lines.at(nobs + 1), "3");
    EXPECT_EQ(lines.at(nobs + 2), "         0 -- 7. ITMP for Period 1");
    EXPECT_EQ(lines.at(nobs + 3), "        -1 -- 7. ITMP for Period 2");

    // Without an observed reach IOUTOBS falls to 0, and the first period line comes directly after
    // the count of 0.
    sfr->Reaches[0].isObservationPoint = false;
    const QStringList plain = built();
    EXPECT_TRUE(plain.at(0).startsWith("3 0 0 0 0 "));
    const int none = plain.indexOf("         0  -- 5. NOBSSF");
    ASSERT_GE(none, 0);
    EXPECT_EQ(plain.at(none + 1), "         0 -- 7. ITMP for Period 1");
}

TEST_F(Mt3dSFTPackageTest, BoundaryLinesCountWhatIsWritten)
{
    const QString first = sfr->Reaches.at(2).reach_id;   // (2,1)
    const QString second = sfr->Reaches.at(1).reach_id;  // (2,2)
    const QString third = sfr->Reaches.at(0).reach_id;   // (7,1)
    ZSFR2PeriodData record;
    // All three reaches have a boundary type, but only the first and third have concentrations.
    // MXSFBC is therefore 3, while period 2 announces and lists 2 boundaries, reaches 1 and 3.
    record.boundary_type = {{first, 0}, {second, 1}, {third, 2}};
    record.reach_conc = {{first, concentrations(1.5, 4.5)}, {third, concentrations(7, 8)}};
    ASSERT_TRUE(sfr->SavePeriodData(1, record, true));
    sfr->SetBasicSettingsXML();
    QString log;
    const QStringList lines = built(&log);
    EXPECT_TRUE(lines.at(0).startsWith("3 3 0 0 0 ")) << "MXSFBC counts the boundary types";
    const int itmp = lines.indexOf("         2 -- 7. ITMP for Period 2");
    ASSERT_GE(itmp, 0) << lines.join("\n").toStdString();
    EXPECT_EQ(lines.at(itmp - 1), "         0 -- 7. ITMP for Period 1");
    EXPECT_EQ(lines.at(itmp + 1), "1 0 1.5 4.5  -- 8. ISFNBC, ISFBCTYP, (CBCSF(n), n=1, NCOMP)");
    EXPECT_EQ(lines.at(itmp + 2), "3 2 7 8 ");

    // Written, read back and written again: the same file.
    record.boundary_type.remove(second);
    // The type of (2,2) is dropped because the file has no line for it: it would count in MXSFBC
    // on the first writing, 3, but could not be read back, and the second file would say 2.
    ASSERT_TRUE(sfr->SavePeriodData(1, record, true));
    built();
    const QByteArray before = testsupport::readWholeFile(path("mt3d.sft"));
    // Spoils the starting concentration, the period record and WIMP, so the import has to restore
    // each of them from the file.
    sfr->Reaches[2].cinitsf[0] = 99;
    sfr->SavePeriodData(1, ZSFR2PeriodData(), true);
    sfr->SetBasicSettingsXML();
    sft.wimp = 0.9;
    QString importLog;
    QTextStream stream(&importLog);
    ASSERT_TRUE(sft.ImportFromMt3dFile(&stream, path("mt3d.sft"))) << importLog.toStdString();
    stream.flush();
    EXPECT_TRUE(sft.Active);
    EXPECT_EQ(sfr->Reaches.at(2).cinitsf.at(0), 21);
    EXPECT_EQ(sft.wimp, 0.5);
    bool found = false;
    const ZSFR2PeriodData read = sfr->ReadPeriodData(1, found);
    EXPECT_EQ(read.reach_conc.value(third), concentrations(7, 8));
    EXPECT_TRUE(sfr->includesConcInTransportModel());
    built();
    EXPECT_EQ(testsupport::readWholeFile(path("mt3d.sft")), before);
}

// An imported file's observation reaches are kept as it lists them (reach numbers in the
// network, their order, none where it lists none) whatever the reaches' gages say, and so are
// IETSFR and the observation file's unit IOUTOBS (the engine writes the file's heading where it
// observes none); a reach number out of the network is refused.
TEST_F(Mt3dSFTPackageTest, TheFilesOwnObservationReachesAndIETSFRAreKept)
{
    sfr->Reaches[1].isObservationPoint = true;  // (2,2), second in the network
    sfr->WriteSettingsXML();
    // A file for the network of 3 with unit 45 and IETSFR 1. Two active species with two arrays
    // each make four constant records, so the observation count stands on the seventh line and the
    // first observed reach on the eighth.
    const auto file = [&](const QString& observations) {
        const QString zeros = "         0        0.\r\n";
        return fileWith("own.sft", "3 0 0 45 1\r\n1 0.5 1 0.1 50 0.75 1\r\n" + zeros + zeros + zeros + zeros +
                                       observations + "         0\r\n        -1\r\n");
    };
    QString log;
    QTextStream stream(&log);
    ASSERT_TRUE(sft.ImportFromMt3dFile(&stream, file("2\r\n3\r\n1\r\n"))) << (stream.flush(), log.toStdString());
    // Positions in the network counted from 0: the file's 3 and 1 become 2 and 0, in the order of
    // the file. The gaged reach (2,2) does not appear.
    EXPECT_EQ(sft.observationReaches(), (QList<int>{2, 0}));
    EXPECT_EQ(sft.ietsfr, 1);
    QStringList lines = built();
    EXPECT_EQ(lines.at(0), "3 0 0 45 1            -- 1. NSFINIT, MXSFBC, ICBCSF, IOUTOBS, IETSFR");
    const QString sftLine = ModflowFileModel::NameFileLine("SFT", 19, "mt3d.sft");
    EXPECT_EQ(sft.GetNameFileEntry(), sftLine + ModflowFileModel::NameFileLine("DATA", 45, "mt3d.sft.obs"));
    int nobs = lines.indexOf("         2  -- 5. NOBSSF");
    ASSERT_GE(nobs, 0) << lines.join('\n').toStdString();
    EXPECT_EQ(lines.mid(nobs + 1, 2), (QStringList{"3", "1"}));

    // Stored with the package, and followed through a change of the network's order.
    Mt3dSFTPackage reopened(model->packageParts(), &transport);
    // A new package object sees only what is stored, so this shows that the file's choice outlives
    // the object that imported it.
    ASSERT_TRUE(reopened.GetBasicSettingsXML());
    EXPECT_TRUE(reopened.ownObservationReaches);
    EXPECT_EQ(reopened.ietsfr, 1);
    sfr->Reaches[0].iseg = 1;  // (7,1) becomes the network's first reach
    sfr->WriteSettingsXML();
    // The list follows the reaches and not their old numbers. The former (7,1) moves from position
    // 2 to 0, and (2,1) from 0 to 1.
    EXPECT_EQ(reopened.observationReaches(), (QList<int>{0, 1}));

    // None listed: none written, though a reach is gaged; the file's unit still gets the heading.
    ASSERT_TRUE(sft.ImportFromMt3dFile(&stream, file("0\r\n")));
    // An empty list taken from a file differs from having no list: it keeps the gaged (2,2) from
    // being observed.
    EXPECT_TRUE(sft.observationReaches().isEmpty());
    EXPECT_EQ(sft.GetNameFileEntry(), sftLine + ModflowFileModel::NameFileLine("DATA", 45, "mt3d.sft.obs"));
    lines = built();
    EXPECT_TRUE(lines.at(0).startsWith("3 0 0 45 1 ")) << lines.at(0).toStdString();

    // IOUTOBS as the file gives it: 0 (or below) saves no observations, and a unit of another of
    // the program's files (the listing's 16, the basic transport file's 1) takes 60.
    const auto unitFile = [&](const char* unit) {
        const QString zeros = "         0        0.\r\n";
        return fileWith("unit.sft", QString("3 0 0 %1 0\r\n1 0.5 1 0.1 50 0.75 1\r\n").arg(unit) + zeros + zeros + zeros +
                                        zeros + "1\r\n2\r\n         0\r\n        -1\r\n");
    };
    // Unit read and unit written. The 77 comes last because the package opened after the loop must
    // find it in the stored settings.
    for (const auto& [read, written] : {std::pair<const char*, int>{"0", 0}, {"-3", 0}, {"16", 60}, {"1", 60}, {"77", 77}}) {
        SCOPED_TRACE(read);
        ASSERT_TRUE(sft.ImportFromMt3dFile(&stream, unitFile(read))) << (stream.flush(), log.toStdString());
        EXPECT_EQ(sft.writtenObservationUnit(), written);
        EXPECT_EQ(sft.GetNameFileEntry(),
                  sftLine + (written > 0 ? ModflowFileModel::NameFileLine("DATA", written, "mt3d.sft.obs") : QString()));
        EXPECT_TRUE(built().at(0).startsWith(QString("3 0 0 %1 0 ").arg(written)));
    }
    Mt3dSFTPackage stored(model->packageParts(), &transport);
    ASSERT_TRUE(stored.GetBasicSettingsXML());
    EXPECT_EQ(stored.observationUnit, 77);

    log.clear();
    // The network has three reaches, so 4 is the first number past its end.
    EXPECT_FALSE(sft.ImportFromMt3dFile(&stream, file("1\r\n4\r\n")));
    stream.flush();
    EXPECT_TRUE(log.contains("own.sft, line 8: ISFNOBS is 4, no reach of the stream network of 3; the engine takes it "
                             "as a reach number unchecked, out of its arrays"))
        << log.toStdString();
}

TEST_F(Mt3dSFTPackageTest, APeriodWhoseRecordCannotBeReadReusesThePreviousOne)
{
    // Both periods are given a status, but no period record is saved. Period 1 has nothing before
    // it and is written with 0 boundaries, period 2 with -1, and the build still succeeds.
    sfr->SetPeriodStatus(0, 1, 1);
    sfr->SetPeriodStatus(1, 1, 1);
    sfr->SetBasicSettingsXML();
    QString log;
    const QStringList lines = built(&log);
    EXPECT_TRUE(lines.contains("         0 -- 7. ITMP for Period 1"));
    EXPECT_TRUE(lines.contains("        -1 -- 7. ITMP for Period 2"));
    EXPECT_TRUE(log.contains("...The stream data of stress period 2 could not be read: the period reuses the previous one.\r\n"))
        << log.toStdString();
}

TEST_F(Mt3dSFTPackageTest, ImportRefusesAnotherReachCount)
{
    const QString file = fileWith("other.sft", "4 0 0 0 0\r\n1 0.5 1 0.1 50 0.75 1\r\n");
    QString log;
    QTextStream stream(&log);
    // Differs from the 0.5 in the file, so it shows whether a refused import changed the setting.
    sft.wimp = 0.3;
    sft.SetBasicSettingsXML();
    EXPECT_FALSE(sft.ImportFromMt3dFile(&stream, file));
    stream.flush();
    EXPECT_TRUE(log.contains("....Read 1. NSFINIT, MXSFBC, ICBCSF, IOUTOBS, IETSFR...[Failed]\r\n"
                             "    NSFINIT does not match the number of reaches defined in the SFR2 Package.\r\n"))
        << log.toStdString();
    // The fixture had switched the package on; the failed import leaves it off, with WIMP as it
    // was.
    EXPECT_FALSE(sft.Active);
    EXPECT_EQ(sft.wimp, 0.3);

    // A boundary line too short for the two species: the engine's list-directed read goes on to
    // the next line, the next period's NTMP, and stops at its comment.
    ZSFR2PeriodData record;
    record.boundary_type = {{sfr->Reaches.at(2).reach_id, 0}};
    record.reach_conc = {{sfr->Reaches.at(2).reach_id, concentrations(1, 2)}};
    ASSERT_TRUE(sfr->SavePeriodData(0, record, true));
    sfr->SetBasicSettingsXML();
    // The refused import has switched the package off, so it is switched on and stored again
    // before the next build.
    sft.Active = true;
    sft.SetBasicSettingsXML();
    QString text = built().join("\r\n");
    // Leaves only ISFNBC and ISFBCTYP on the line. The read takes the next line's -1 as the first
    // concentration and meets "--" where the second should be, so the message names CBCSF(2) and
    // the line after the boundary.
    text.replace("1 0 1 2  -- 8. ISFNBC, ISFBCTYP, (CBCSF(n), n=1, NCOMP)", "1 0");
    const QString shortLine = fileWith("short.sft", text);
    EXPECT_FALSE(sft.ImportFromMt3dFile(&stream, shortLine));
    stream.flush();
    EXPECT_TRUE(log.contains("short.sft, line 14: \"--\" is not a finite number (expected CBCSF(2) of boundary 1 of the "
                             "1 of stress period 1 (record 8))"))
        << log.toStdString();
    EXPECT_FALSE(sft.Active);

    // A boundary of a negative reach, and one that is no whole number, are refused with the reason.
    for (const auto& [value, reason] :
         {std::pair{"-2", "ISFNBC is -2, no reach of the stream network; the engine takes it as a reach number "
                          "unchecked, out of its arrays"},
          std::pair{"x", "\"x\" is not a whole number (expected ISFNBC of boundary 1"}}) {
        text = built().join("\r\n");
        // Replaces only the reach number; the type and both concentrations stay valid, so the
        // refusal is for ISFNBC alone.
        text.replace("1 0 1 2  -- 8. ISFNBC", QString::fromLatin1(value) + " 0 1 2  -- 8. ISFNBC");
        log.clear();
        EXPECT_FALSE(sft.ImportFromMt3dFile(&stream, fileWith("negative.sft", text)));
        stream.flush();
        EXPECT_TRUE(log.contains(QLatin1String(reason))) << log.toStdString();
    }

    // NTMP is read with (I10): ten digits beyond the range of int are refused, not read as 0 (no
    // boundaries).
    text = built().join("\r\n");
    // Makes sure the text to replace is there; otherwise replace() would change nothing and an
    // intact file would be imported.
    ASSERT_TRUE(text.contains("         1 -- 7. ITMP for Period 1")) << text.toStdString();
    // Eleven nines are put in, but the field is ten wide. The message therefore shows ten of them,
    // 9999999999, which is above the largest int, 2147483647.
    text.replace("         1 -- 7. ITMP for Period 1", "99999999999 -- 7. ITMP for Period 1");
    log.clear();
    EXPECT_FALSE(sft.ImportFromMt3dFile(&stream, fileWith("huge.sft", text)));
    stream.flush();
    EXPECT_TRUE(log.contains("huge.sft, line 12: \"9999999999\" is beyond the range of whole numbers (expected NTMP)"))
        << log.toStdString();
    EXPECT_FALSE(sft.Active);
}

}  // namespace
