#include "core/packages/mnw2/ZModflowMNW2Package.h"

#include "core/packages/list/ListPackageTestProject.h"
#include "core/packages/mnw2/MNW2TestRecords.h"
#include "core/app/XEnum.h"
#include "core/formats/ModflowInputReader.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/PackageActivationQuestion.h"
#include "core/model/ss.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"
#include "core/packages/mnwi/ZModflowMNWIPackage.h"
#include "core/values/XDataStream.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QVector>

#include <functional>

namespace {

// Three layers of 3 x 2 cells of 10 m and three stress periods; layer k spans 30 - 10k down to
// 20 - 10k.
class MNW2Package : public ListPackageTestProject<ZModflowMNW2Package>
{
protected:
    MNW2Package() : ListPackageTestProject(3, 3, 2, 3, 10.0, 10.0)
    {
        for (int layer = 0; layer < 3; ++layer) {
            storeLayer("MDT_CellTop", layer, QVector<double>(6, 30.0 - 10.0 * layer).toList());
            storeLayer("MDT_CellBottom", layer, QVector<double>(6, 20.0 - 10.0 * layer).toList());
        }
    }
    QString inputFile(const QString& name, const QString& text)
    {
        const QString path = project.folder.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toLatin1());
        return path;
    }
    bool import(const QString& text, bool keep = false)
    {
        return mnw->ImportModflowFile(log, inputFile(QStringLiteral("in.mnw2"), text), 1, keep);
    }
    QList<MNW2Well> storedWells()
    {
        mnw->LoadData(0, -1, -1, true, false);
        return mnw->wells;
    }
    QString fileText(const QString& name)
    {
        QFile file(project.folder.filePath(name));
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }

    ZModflowMNW2Package* mnw = package;
};

TEST_F(MNW2Package, IdentityAndTheNameFileLinesOfBothPackages)
{
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::MNW2), mnw);
    ASSERT_TRUE(mnw->mnwi());
    EXPECT_EQ(model.packageSet().GetPackageByKey("MDT_MNWI"), mnw->mnwi());
    EXPECT_EQ(mnw->GetNameFileEntry(), "MNW2" + QString(13, ' ') + "117 modflow.mnw2\r\n");
    mnw->m_qsOutputFileName.clear();
    EXPECT_EQ(mnw->GetNameFileEntry(), "MNW2" + QString(13, ' ') + "117 modflow.mnw2\r\n");
    mnw->Active = true;
    EXPECT_EQ(mnw->mnwi()->GetNameFileEntry(), "MNWI" + QString(13, ' ') + "128 modflow.mnwi\r\n");
    mnw->Active = false;
    EXPECT_EQ(mnw->mnwi()->GetNameFileEntry(), QString());
    EXPECT_EQ(mnw->getVariables(), (ZObjectData::KeyLabelList{{QString(), "QDes"}})) << "the interface names the rate";
    EXPECT_STREQ(mnw->variableField("QDes"), "QDes");
    EXPECT_EQ(mnw->mnwiOutputFileName(1), "modflow_mnwi_wel1.txt");
    mnw->BYNDflag = false;
    EXPECT_EQ(mnw->mnwiOutputFileName(2), QString());
    EXPECT_EQ(mnw->mnwiOutputFileName(3), "modflow_mnwi_qsum.txt");
}

TEST_F(MNW2Package, TheStoredRecordKeepsEveryFieldAndACutRecordLoadsNoWells)
{
    MNW2Well well = byNodeWell("W1", {nodeAt(0, 1, 2), nodeAt(2, 1, 2)}, {pumpingFrom(1, -50.0)});
    well.ReservedText = "kept";
    well.Pumping[0].ReservedValue = 4.5;
    well.Pumping[0].ReservedInt = 0;
    well.Pumping[0].Conc[3] = 2.5;
    well.PumpCurve = {{10.0, 100.0}, {5.0, 200.0}};
    well.Nodes[1].PP = 0.3;
    well.Active = 0;
    mnw->wells = {well, MNW2Well()};
    mnw->WEL1flag = false;
    mnw->QSUMFileName = "q.txt";
    ASSERT_TRUE(mnw->SaveData(-1, -1, -1));
    const QByteArray record = mnw->settingsRecord();

    mnw->ClearCurrentData();
    mnw->WEL1flag = true;
    mnw->QSUMFileName.clear();
    const QList<MNW2Well> read = storedWells();
    ASSERT_EQ(read.size(), 2);
    EXPECT_FALSE(mnw->WEL1flag);
    EXPECT_EQ(mnw->QSUMFileName, "q.txt");
    const MNW2Well& r = read.at(0);
    EXPECT_EQ(r.WellID, "W1");
    EXPECT_EQ(r.GUID, well.GUID);
    EXPECT_EQ(r.Active, 0);
    EXPECT_EQ(r.ReservedText, "kept");
    EXPECT_EQ(r.Pumping.at(0).ReservedValue, 4.5);
    EXPECT_EQ(r.Pumping.at(0).ReservedInt, 0);
    EXPECT_EQ(r.Pumping.at(0).Conc, well.Pumping.at(0).Conc);
    EXPECT_EQ(r.PumpCurve, well.PumpCurve);
    EXPECT_EQ(r.Nodes.at(1).PP, 0.3);
    EXPECT_EQ(r.Nodes.at(1).Order, 2);

    // A record cut inside its wells loads no well; its fixed fields are read.
    ASSERT_FALSE(mnw->readSettingsRecord(record.left(record.size() / 2)));
    EXPECT_TRUE(mnw->wells.isEmpty());
    EXPECT_FALSE(mnw->WEL1flag);
    // No stored record: the wells held stay.
    mnw->clearData();
    mnw->wells = {well};
    mnw->LoadData(0, -1, -1, true, false);
    EXPECT_EQ(mnw->wells.size(), 1);
}

TEST_F(MNW2Package, UniqueNamesAndTheWellsOfACell)
{
    MNW2Well a = byNodeWell("A", {nodeAt(1, 0, 2)}, {});
    MNW2Well a1 = byNodeWell("A_1", {}, {});
    mnw->wells = {a, a1};
    QString name = "A";
    mnw->MakeUniqueWellName(name);
    EXPECT_EQ(name, "A_2");
    name = "B";
    mnw->MakeUniqueWellName(name);
    EXPECT_EQ(name, "B");
    mnw->wells[1].WellID = QString(20, 'x');
    name = QString(20, 'x');
    mnw->MakeUniqueWellName(name);
    EXPECT_EQ(name, QString(18, 'x') + "_1");

    MNW2Well screen;
    screen.Nodes = {nodeAt(0, 0, 2, 15.0, 5.0)};  // layers 2 and 3 (1-based)
    MNW2Well off = a;
    off.Active = 0;
    mnw->wells = {a, screen, off};
    EXPECT_EQ(mnw->GetWellsAtCell(0, 1, 0, 2).size(), 2);
    EXPECT_EQ(mnw->GetWellsAtCell(0, 2, 0, 2).size(), 1);
    EXPECT_EQ(mnw->GetWellsAtCell(0, 0, 0, 2).size(), 0);
}

TEST_F(MNW2Package, TransportSourcesAreTheInjectionWellsThatTakePart)
{
    mnw->Active = true;
    MNW2Well injecting = byNodeWell("IN", {nodeAt(1, 1, 0), nodeAt(2, 1, 0)}, {pumpingFrom(0, 20.0)});
    injecting.Pumping[0].Conc[0] = 3.0;
    MNW2Well extracting = byNodeWell("OUT", {nodeAt(0, 0, 0)}, {pumpingFrom(0, -20.0)});
    MNW2Well later = byNodeWell("LATER", {nodeAt(0, 0, 1)}, {pumpingFrom(2, 20.0)});
    MNW2Well inactive = byNodeWell("OFF", {nodeAt(0, 0, 2)}, {pumpingFrom(0, 20.0)});
    inactive.Active = 0;
    MNW2Well noNodes = byNodeWell("NONE", {}, {pumpingFrom(0, 20.0)});
    MNW2Well screen;
    screen.Nodes = {nodeAt(0, 0, 2, 25.0, 10.0), nodeAt(0, 0, 2, 40.0, 30.0)};  // layers 1-2; above the top
    mnw->wells = {injecting, extracting, later, inactive, noNodes, screen};
    EXPECT_EQ(mnw->GetSinkSourceCount(), 2 + 1 + 1 + 2);
    const QList<ss> sources = mnw->GetSinkSourceCells(nullptr, 0);
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(sources.at(0).ITYPE, 27);
    EXPECT_EQ(sources.at(0).Layer, 1);
    EXPECT_EQ(sources.at(0).cellindex3D, 0 + 1 * 3 + 1 * 6);
    EXPECT_EQ(sources.at(0).conc.value(0), 3.0);
    EXPECT_EQ(mnw->GetSinkSourceCells(nullptr, 2).size(), 2);
    // Stored and unloaded, as a model's build leaves every package, the wells are read again.
    ASSERT_TRUE(mnw->SaveData(-1, -1, -1));
    mnw->UnloadData();
    EXPECT_EQ(mnw->GetSinkSourceCount(), 2 + 1 + 1 + 2);
    EXPECT_EQ(mnw->GetSinkSourceCells(nullptr, 2).size(), 2);
    mnw->setIncludeConcInTransportModel(false);
    EXPECT_EQ(mnw->GetSinkSourceCount(), 0);
}

TEST_F(MNW2Package, WithoutWellsEveryPeriodHasNoWells)
{
    mnw->wells = {byNodeWell("OFF", {nodeAt(0, 0, 0)}, {pumpingFrom(0, -5.0)}), MNW2Well()};
    mnw->wells[0].Active = 0;
    ASSERT_TRUE(mnw->SaveData(-1, -1, -1));
    ASSERT_EQ(write(), 1);
    const QStringList lines = fileLines("modflow.mnw2");
    EXPECT_EQ(lines.mid(1), (QStringList{"0 508 0 --- 1. MNWMAX IWL2CB MNWPRNT {OPTION}",
                                         "0 --- 3. Data Itmp for period 1", "0 --- 3. Data Itmp for period 2",
                                         "0 --- 3. Data Itmp for period 3"}));
    EXPECT_TRUE(lines.at(0).startsWith("#Modflow Multi-Node Well 2 (MNW2) Package Input File; Built by "));
}

TEST_F(MNW2Package, TheFileListsEachWellAndItsLatestRecordFromItsFirstPeriodOn)
{
    MNW2Well byNode = byNodeWell(QString(21, 'w'), {nodeAt(2, 1, 0), nodeAt(0, 1, 0)}, {});
    byNode.Nodes[0].Order = 2;  // the lower node second
    byNode.Nodes[1].Order = 1;
    byNode.Pumping = {pumpingFrom(0, 0.00001), pumpingFrom(2, -7.25)};
    byNode.LossType = MNW2Well::Thiem;
    byNode.Nodes[0].Rw = 0.3;
    byNode.Nodes[1].Rw = 0.25;
    MNW2Well screen;
    screen.WellID = "screen";
    screen.LossType = MNW2Well::Skin;
    screen.Qlimit = 1;
    screen.Pumploc = MNW2Well::PumpByElevation;
    screen.Zpump = 12.5;
    screen.Nodes = {nodeAt(0, 0, 2, 14.2, 12.0), nodeAt(0, 0, 2, 14.9, 14.5), nodeAt(0, 0, 2, 25.0, 20.0)};
    MNW2Pumping limited = pumpingFrom(1, -100.0);
    limited.Hlim = -7.5;
    limited.QCut = -1;
    limited.Qfrcmn = 0.1;
    limited.Qfrcmx = 0.15;
    screen.Pumping = {limited};
    screen.Pumpcap = 1;
    screen.Pumping[0].CapMult = 0.5;
    screen.PumpCurve = {{5.0, 100.0}, {10.0, 50.0}};
    screen.Hlift = 30.0;
    // Two names that the engine file would write alike.
    MNW2Well twinA = byNodeWell("Twin", {nodeAt(0, 0, 0)}, {});
    MNW2Well twinB = byNodeWell("TWIN", {nodeAt(0, 0, 1)}, {});
    mnw->wells = {byNode, screen, twinA, twinB};
    // Held in memory only: the writer stores it before it writes.
    mnw->setModified(true);
    mnw->setDataLoaded(true);
    mnw->setLoadedPeriod(0);
    ASSERT_EQ(write(), 1);
    const QString w20 = QString(20, 'W');
    EXPECT_EQ(fileLines("modflow.mnw2").mid(1),
              (QStringList{"4 508 0 --- 1. MNWMAX IWL2CB MNWPRNT {OPTION}",
                           "\"" + w20 + "\" 2 --- 2a.Data : WELLID NNODES",
                           "THIEM 0 0 0 0 --- 2b. Data: LOSSTYPE PUMPLOC Qlimit PPFLAG PUMPCAP",
                           "-1 --- 2c. Data: {Rw Rskin Kskin B C P CWC}",
                           "1 2 1 0.25  --- 2d-1. Data: LAY ROW COL Rw {PP}",
                           "3 2 1 0.3  --- 2d-1. Data: LAY ROW COL Rw {PP}",
                           "\"SCREEN\" -3 --- 2a.Data : WELLID NNODES",
                           "SKIN -1 -1 0 2 --- 2b. Data: LOSSTYPE PUMPLOC Qlimit PPFLAG PUMPCAP",
                           "-1 -1 -1 --- 2c. Data: {Rw Rskin Kskin B C P CWC}",
                           "25 20 1 3 0.2 0 0 --- 2d-2. Data: Ztop Zbotm ROW COL Rw Rskin Kskin",
                           "14.9 14.5 1 3 0.2 0 0 --- 2d-2. Data: Ztop Zbotm ROW COL Rw Rskin Kskin",
                           "14.2 12 1 3 0.2 0 0 --- 2d-2. Data: Ztop Zbotm ROW COL Rw Rskin Kskin",
                           "12.5 --- 2e. Data: Zpump",
                           "30 0 0 0.01 --- 2g. Data: Hlift LIFTq0 LIFTqmax HWtol",
                           "10 50  --- 2h. Data: LIFTn Qn",
                           "5 100 ",
                           "\"TWIN\" 1 --- 2a.Data : WELLID NNODES",
                           "NONE 0 0 0 0 --- 2b. Data: LOSSTYPE PUMPLOC Qlimit PPFLAG PUMPCAP",
                           "1 1 1  --- 2d-1. Data: LAY ROW COL {PP}",
                           "\"TWIN_1\" 1 --- 2a.Data : WELLID NNODES",
                           "NONE 0 0 0 0 --- 2b. Data: LOSSTYPE PUMPLOC Qlimit PPFLAG PUMPCAP",
                           "1 1 2  --- 2d-1. Data: LAY ROW COL {PP}",
                           "1 --- 3. Data Itmp for period 1",
                           "\"" + w20 + "\" 1E-05  --- 4a.Data: WELLID Qdes",
                           "2 --- 3. Data Itmp for period 2",
                           "\"" + w20 + "\" 1E-05  --- 4a.Data: WELLID Qdes",
                           "\"SCREEN\" -100 0.5  --- 4a. Data: WELLID Qdes CapMult",
                           "-7.5 -1 0.1 0.15  --- 4b. Data: Hlim QCUT Qfrcmn Qfrcmx",
                           "2 --- 3. Data Itmp for period 3",
                           "\"" + w20 + "\" -7.25  --- 4a.Data: WELLID Qdes",
                           "\"SCREEN\" -100 0.5  --- 4a. Data: WELLID Qdes CapMult",
                           "-7.5 -1 0.1 0.15  --- 4b. Data: Hlim QCUT Qfrcmn Qfrcmx"}));
    // The companion's file: every output on, then MNWOBS 0 without a line end.
    EXPECT_EQ(fileText("modflow.mnwi"), "520 522 521 -- 1. WEL1flag, QSUMflag, BYNDflag\r\n0");
    mnw->WEL1flag = mnw->QSUMflag = mnw->BYNDflag = false;
    EXPECT_EQ(mnw->mnwi()->inputFileText(), "0 0 0 -- 1. WEL1flag, QSUMflag, BYNDflag\r\n0");
    // The wells held were stored first.
    mnw->ClearCurrentData();
    EXPECT_EQ(storedWells().size(), 4);
}

const char* const kImportedFile =
    "# a test file\n"
    "2 0 0 ; MNWMAX IWL2CB MNWPRNT\n"
    "\"WELL-A\" -1 ; WELLID NNODES\n"
    "SKIN -1 1 0 0 ; LOSSTYPE PUMPLOC Qlimit PPFLAG PUMPCAP\n"
    "0.3 0.5 2.0 ; Rw Rskin Kskin\n"
    "25 12 2 3 ; Ztop Zbotm ROW COL\n"
    "18.5 ; Zpump\n"
    "-7.5 -1 0.10 0.15 ; 2f\n"
    "\"WELL A\", 2\n"
    "THIEM 0 0 0 0\n"
    "0.2 ; Rw\n"
    "1 1 1\n"
    "3,1,1\n"
    "2 ; ITMP period 1\n"
    "\"WELL-A\" -150.5\n"
    "\"WELL A\" 20\n"
    "1 ; period 2\n"
    "\"WELL A\" 30\n"
    "-1 ; period 3: as before\n";

TEST_F(MNW2Package, AnImportedFileGivesTheWellsAndTheirRecords)
{
    ASSERT_TRUE(import(kImportedFile)) << logText.toStdString();
    const QList<MNW2Well> read = storedWells();
    ASSERT_EQ(read.size(), 2);
    const MNW2Well& a = read.at(0);
    EXPECT_EQ(a.WellID, "WELL-A");
    EXPECT_EQ(a.NodeType, MNW2Well::ScreenInterval);
    EXPECT_EQ(a.LossType, MNW2Well::Skin);
    EXPECT_EQ(a.Pumploc, MNW2Well::PumpByElevation);
    EXPECT_EQ(a.Zpump, 18.5);
    EXPECT_EQ(a.Qlimit, 1);
    ASSERT_EQ(a.Nodes.size(), 1);
    EXPECT_EQ(a.Nodes.at(0).Rw, 0.3);
    EXPECT_EQ(a.Nodes.at(0).Kskin, 2.0);
    EXPECT_EQ(a.Nodes.at(0).Row, 1);
    EXPECT_EQ(a.PUMPLAY, 0);  // the top layer its screen reaches
    // Item 2f's limits reach the records; the well switched off in period 2 keeps them.
    ASSERT_EQ(a.Pumping.size(), 2);
    EXPECT_EQ(a.Pumping.at(0).QDes, -150.5);
    EXPECT_EQ(a.Pumping.at(0).Hlim, -7.5);
    EXPECT_EQ(a.Pumping.at(0).QCut, -1);
    EXPECT_EQ(a.Pumping.at(0).Qfrcmn, 0.1);
    EXPECT_EQ(a.Pumping.at(0).Qfrcmx, 0.15);
    // Left out of period 2's list, the well is inactive there, as the engine holds it.
    EXPECT_EQ(a.Pumping.at(0).ReservedInt, 1);
    EXPECT_EQ(a.Pumping.at(1).Period, 1);
    EXPECT_EQ(a.Pumping.at(1).QDes, 0.0);
    EXPECT_EQ(a.Pumping.at(1).ReservedInt, 0);
    const MNW2Well& b = read.at(1);
    EXPECT_EQ(b.WellID, "WELL A");
    EXPECT_EQ(b.NodeType, MNW2Well::ByNode);
    ASSERT_EQ(b.Nodes.size(), 2);
    EXPECT_EQ(b.Nodes.at(1).Layer, 2);
    EXPECT_EQ(b.Pumping.size(), 2);

    ASSERT_EQ(write(), 1);
    const QStringList lines = fileLines("modflow.mnw2");
    EXPECT_TRUE(lines.contains("\"WELL-A\" -1 --- 2a.Data : WELLID NNODES"));
    EXPECT_TRUE(lines.contains("SKIN -1 -1 0 0 --- 2b. Data: LOSSTYPE PUMPLOC Qlimit PPFLAG PUMPCAP"));
    EXPECT_TRUE(lines.contains("-7.5 -1 0.1 0.15  --- 4b. Data: Hlim QCUT Qfrcmn Qfrcmx"));
    EXPECT_TRUE(lines.contains("\"WELL A\" 2 --- 2a.Data : WELLID NNODES"));
    EXPECT_TRUE(lines.contains("\"WELL A\" 30  --- 4a.Data: WELLID Qdes"));
    // Periods 2 and 3 list the one well the file lists there.
    EXPECT_EQ(lines.filter("Data Itmp for period").join(QLatin1Char('|')).toStdString(),
              "2 --- 3. Data Itmp for period 1|1 --- 3. Data Itmp for period 2|1 --- 3. Data Itmp for period 3");
    EXPECT_EQ(lines.filter("\"WELL-A\" -150.5").size(), 1);
}

TEST_F(MNW2Package, AppendedWellsOfTakenNamesAreRenamedAndKeepTheirOwnRecords)
{
    ASSERT_TRUE(import(kImportedFile));
    ASSERT_TRUE(import(kImportedFile, true)) << logText.toStdString();
    const QList<MNW2Well> read = storedWells();
    ASSERT_EQ(read.size(), 4);
    EXPECT_EQ(read.at(2).WellID, "WELL-A_1");
    EXPECT_EQ(read.at(3).WellID, "WELL A_1");
    // The file's item 4a lines reach the wells of their own item 2a lines, not the older ones.
    EXPECT_EQ(read.at(0).Pumping.size(), 2);
    EXPECT_EQ(read.at(2).Pumping.size(), 2);
    EXPECT_EQ(read.at(2).Pumping.at(0).QDes, -150.5);
}

TEST_F(MNW2Package, ALineWithoutItsDataRefusesTheFileAndKeepsTheStoredWells)
{
    ASSERT_TRUE(import(kImportedFile));
    struct Case {
        const char* what;
        QString text;
        int line;
        const char* detail;
    };
    QString text = kImportedFile;
    const QList<Case> cases = {
        // The engine's read of the node runs on to the next line; ITMP is then the line of item 4a.
        {"a node line cut short", QString(text).replace("3,1,1\n", "3,1\n"), 15,
         "\"\"WELL-A\"\" is not a whole number (expected ITMP)"},
        {"a 4a name no 2a line gives", QString(text).replace("\"WELL A\" 30", "\"WELL B\" 30"), 18,
         "WellID WELL B was not defined in 2a. Data."},
        {"a missing period", QString(text).remove("-1 ; period 3: as before\n"), 18, ""},
        {"a missing 2b item", QString(text).replace("THIEM 0 0 0 0", "THIEM 0 0"), 11,
         "\"0.2\" is not a whole number (expected PPFLAG)"},
    };
    for (const Case& c : cases) {
        logText.clear();
        model.setImportFailure(QString());
        EXPECT_FALSE(import(c.text, true)) << c.what;
        EXPECT_TRUE(model.importFailure().startsWith(
            ModflowInputReader::location(project.folder.filePath("in.mnw2"), c.line) + ": "))
            << c.what << model.importFailure().toStdString();
        EXPECT_TRUE(logText.contains(model.importFailure())) << c.what << "\n" << logText.toStdString();
        EXPECT_TRUE(logText.contains(c.detail)) << c.what;
        EXPECT_EQ(storedWells().size(), 2) << c.what;
    }
}

// The wells as the import keeps them, one line each: what a copy of a file read otherwise must
// keep alike.
QString wellsSummary(const QList<MNW2Well>& wells)
{
    QStringList lines;
    for (const MNW2Well& w : wells) {
        QStringList fields = {w.WellID, QString::number(w.NodeType), QString::number(w.LossType),
                              QString::number(w.Pumploc), QString::number(w.Qlimit), QString::number(w.PPFLAG),
                              QString::number(w.Pumpcap), QString::number(w.Zpump)};
        for (const MNW2Node& n : w.Nodes)
            fields << QStringLiteral("node %1 %2 %3 %4 %5 %6 %7 %8")
                          .arg(n.Layer).arg(n.Row).arg(n.Column).arg(n.Ztop).arg(n.Zbotm).arg(n.Rw).arg(n.Rskin).arg(n.Kskin);
        for (const MNW2Pumping& p : w.Pumping)
            fields << QStringLiteral("period %1 %2 %3 %4 %5 %6 %7")
                          .arg(p.Period).arg(p.QDes).arg(p.Hlim).arg(p.QCut).arg(p.Qfrcmn).arg(p.Qfrcmx).arg(p.ReservedInt);
        lines << fields.join(QLatin1Char(' '));
    }
    return lines.join(QLatin1Char('\n'));
}

// Every item after the first is a list-directed READ in the engine: repeats, nulls of values the
// read set before, a slash, a record running on over a line end and a name holding ":" or "="
// read as the engine reads them give the wells of kImportedFile; a null of a value the engine
// never set, a repeat count of 0, and the engine's step back a line in item 4a read from the
// wrong line, are refused at their line.
TEST_F(MNW2Package, ItemsAfterTheFirstAreReadAsTheRunTimeReadsAListedRecord)
{
    ASSERT_TRUE(import(kImportedFile)) << logText.toStdString();
    const QString expected = wellsSummary(storedWells());
    struct Case {
        const char* what;
        const char* from;
        const char* to;
        int line;              // of the refusal; 0: taken
        const char* refusal;
    };
    const Case cases[] = {
        {"repeats", "SKIN -1 1 0 0 ;", "SKIN -1 1 2*0 ;", 0, nullptr},
        {"repeated node", "1 1 1\n", "3*1\n", 0, nullptr},
        {"nulls of the first well's values", "THIEM 0 0 0 0", "THIEM 0 0,,,", 0, nullptr},
        {"a slash", "THIEM 0 0 0 0", "THIEM 0 0 /", 0, nullptr},
        {"a slash after the rate", "\"WELL A\" 20\n", "\"WELL A\" 20 / 7\n", 0, nullptr},
        {"a record over two lines", "\"WELL A\", 2\n", "\"WELL A\",\n 2\n", 0, nullptr},
        {"a null of a value never set", "SKIN -1 1 0 0 ;", "SKIN -1 1 ,, 0 ;", 4,
         "the null value \",,\" stands for PPFLAG, which the engine leaves as it was, and it has given it no value "
         "before"},
        {"a slash before a value never set", "0.3 0.5 2.0 ;", "0.3 / ;", 5,
         "the slash \"/\" ends the record before Rskin, which the engine leaves as it was, and it has given it no "
         "value before"},
        {"a repeat count of 0", "25 12 2 3 ;", "25 12 2 0*3 ;", 6,
         "\"0*3\" repeats a value 0 times; the engine stops on a repeat count of 0"},
        {"a whole number written as a real", "18.5 ; Zpump\n-7.5 -1", "18.5 ; Zpump\n-7.5 -1.0", 8,
         "\"-1.0\" is not a whole number (expected QCUT)"},
        // The engine reads WELLNAME and Qdes over two lines, steps back one and reads the rate's
        // line as the name and the next well's name as Qdes.
        {"a rate on the line after its well's name", "\"WELL-A\" -150.5\n", "\"WELL-A\"\n-150.5\n", 17,
         "\"\"WELL A\"\" is not a finite number (expected Qdes)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString text = QString(kImportedFile).replace(QLatin1String(c.from), QLatin1String(c.to));
        ASSERT_NE(text, QString(kImportedFile));
        model.setImportFailure(QString());
        mnw->wells.clear();
        ASSERT_TRUE(mnw->SaveData(-1, -1, -1));
        logText.clear();
        if (c.line == 0) {
            ASSERT_TRUE(import(text)) << logText.toStdString() << model.importFailure().toStdString();
            EXPECT_EQ(wellsSummary(storedWells()).toStdString(), expected.toStdString());
            continue;
        }
        EXPECT_FALSE(import(text));
        const QString refusal = ModflowInputReader::location(project.folder.filePath("in.mnw2"), c.line) + ": " + c.refusal;
        EXPECT_TRUE(model.importFailure().startsWith(refusal))
            << "expected: " << refusal.toStdString() << "\n     got: " << model.importFailure().toStdString();
    }
}

// A name holding ":" or "=" is one word of the list-directed read, and is kept whole.
TEST_F(MNW2Package, ANameOfColonsAndEqualSignsIsOneWord)
{
    const QString text = QString(kImportedFile).replace(QLatin1String("\"WELL A\""), QLatin1String("WELL=A:1"));
    ASSERT_TRUE(import(text)) << logText.toStdString() << model.importFailure().toStdString();
    const QList<MNW2Well> read = storedWells();
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read.at(1).WellID, "WELL=A:1");
    ASSERT_EQ(read.at(1).Pumping.size(), 2);
    EXPECT_EQ(read.at(1).Pumping.at(0).QDes, 20);
    EXPECT_EQ(read.at(1).Pumping.at(1).QDes, 30);
}

TEST_F(MNW2Package, TheCompanionReadsItsSwitchesAndTheCheckRefusesMnw1BesideIt)
{
    // Its three values read list-directed: a record short of them goes on to the next line.
    model.AddInputFile("mnwi", inputFile("in.mnwi", "520, 0\n 521 9\n0\n"), "128");
    ASSERT_TRUE(mnw->mnwi()->ImportModflow2000File(log, QString())) << logText.toStdString();
    EXPECT_TRUE(mnw->WEL1flag);
    EXPECT_FALSE(mnw->QSUMflag);
    EXPECT_TRUE(mnw->BYNDflag);
    EXPECT_TRUE(mnw->observations.isEmpty());

    QString report;
    QTextStream out(&report);
    mnw->Active = true;
    EXPECT_TRUE(mnw->CheckModelData(&out));
    auto* mnw1 = new ZModflowMNW1Package(model.packageParts());  // owned by the model
    mnw1->Active = true;
    EXPECT_FALSE(mnw->CheckModelData(&out));
    EXPECT_TRUE(report.contains("[Error]"));
    EXPECT_TRUE(report.contains("Multi-Node Well (MNW1)") && report.contains("Multi-Node Well 2 (MNW2)"));
}

TEST_F(MNW2Package, TheCellsPropertiesListEachWellThereInSixRows)
{
    MNW2Well first = byNodeWell("First", {nodeAt(0, 1, 2)}, {pumpingFrom(0, -12.5)});
    MNW2Well screen;
    screen.WellID = "Second";
    screen.Nodes = {nodeAt(0, 1, 2, 28.0, 15.0)};  // layers 1 and 2
    mnw->wells = {first, screen};
    const int cell = 2 + 1 * 3;  // layer 1, row 2, column 3 (1-based)
    const QList<CellPropertyRow> rows = mnw->CellInfoRows(cell);
    ASSERT_EQ(rows.size(), 1 + 2 * 6);
    // The interface names the heading, the instances and the wells' values.
    EXPECT_EQ(rows.at(0).kind, CellPropertyRow::Header);
    EXPECT_EQ((QList<int>{rows.at(0).cellLayer, rows.at(0).cellRow, rows.at(0).cellColumn}), (QList<int>{0, 1, 2}));
    EXPECT_EQ(rows.at(1).instanceNumber, 1);
    QStringList fields;
    for (int i = 2; i < 7; ++i)
        fields << rows.at(i).fieldKey;
    EXPECT_EQ(fields, (QStringList{"WellID", "QDes", "Nodes", "Pumploc", "Pumpcap"}));
    EXPECT_EQ(rows.at(2).value, "First");
    EXPECT_EQ(rows.at(3).value, "-12.5");
    // The node type, pump location and pump capacity are coded; the interface words them.
    EXPECT_EQ(rows.at(4).value, "1/%1/NONE");
    EXPECT_EQ((QList<int>{rows.at(4).valueName, rows.at(5).valueName, rows.at(6).valueName}),
              (QList<int>{MNW2Well::ByNode, MNW2Well::PumpAtTopNode, 0}));
    EXPECT_EQ(rows.at(7).instanceNumber, 2);
    EXPECT_EQ(rows.at(10).valueName, MNW2Well::ScreenInterval);
    EXPECT_EQ(mnw->namesAtInspectedCell, (QStringList{"First", "Second"}));
    const QList<CellPropertyRow> none = mnw->CellInfoRows(cell + 2 * 6);  // layer 3
    ASSERT_EQ(none.size(), 2);
    EXPECT_EQ(none.at(1).kind, CellPropertyRow::None);
    EXPECT_TRUE(mnw->namesAtInspectedCell.isEmpty());
}

TEST_F(MNW2Package, RefinementMovesNodesAndPumpCellsToTheirNewCells)
{
    MNW2Well byNode = byNodeWell("N", {nodeAt(0, 0, 0), nodeAt(1, 1, 1), nodeAt(2, 1, 2)}, {});
    byNode.Pumploc = MNW2Well::PumpByLayer;
    byNode.PUMPLAY = 1;
    byNode.PUMPROW = 1;
    byNode.PUMPCOL = 2;
    MNW2Well screen;
    screen.Nodes = {nodeAt(0, 1, 1, 25.0, 5.0)};
    mnw->wells = {byNode, screen};
    ASSERT_TRUE(mnw->SaveData(-1, -1, -1));
    mnw->RefineGridPeriod({3, 2, 1}, {1, 2}, {2, 1, 1}, 0, nullptr);
    const QList<MNW2Well> read = storedWells();
    ASSERT_EQ(read.size(), 2);
    const QList<MNW2Node>& nodes = read.at(0).Nodes;
    ASSERT_EQ(nodes.size(), 4);  // the node of layer 1 in both of its new layers
    EXPECT_EQ((QList<int>{nodes.at(0).Layer, nodes.at(1).Layer, nodes.at(2).Layer, nodes.at(3).Layer}),
              (QList<int>{0, 1, 2, 3}));
    EXPECT_EQ((QList<int>{nodes.at(0).Column, nodes.at(2).Column, nodes.at(3).Column}), (QList<int>{1, 3, 5}));
    EXPECT_EQ(nodes.at(2).Row, 1);  // rows 1 -> 0, 2 -> 1 and 2: the first of the two
    EXPECT_EQ(nodes.at(0).Order, nodes.at(1).Order);
    // The pump cell follows as a node would.
    EXPECT_EQ(read.at(0).PUMPLAY, 2);
    EXPECT_EQ(read.at(0).PUMPROW, 1);
    EXPECT_EQ(read.at(0).PUMPCOL, 5);
    // A screen keeps its elevations and moves in plan.
    ASSERT_EQ(read.at(1).Nodes.size(), 1);
    EXPECT_EQ(read.at(1).Nodes.at(0).Ztop, 25.0);
    EXPECT_EQ(read.at(1).Nodes.at(0).Column, 3);

    // Totals equal to the grid's change nothing.
    mnw->RefineGridPeriod({1, 1, 1}, {1, 1}, {1, 1, 1}, 0, nullptr);
    EXPECT_EQ(storedWells().at(0).Nodes.at(3).Column, 5);
}

TEST_F(MNW2Package, DisplayCellsHighlightAndPasteOfTheWellsAtACell)
{
    MNW2Well screen;
    screen.WellID = "Well_1";
    screen.Nodes = {nodeAt(0, 1, 2, 22.0, 13.0)};  // layers 30-20 and 20-10
    screen.Pumping = {pumpingFrom(0, -100.0)};
    MNW2Well byNode = byNodeWell("Well_2", {nodeAt(0, 1, 2)}, {pumpingFrom(0, -50.0)});
    mnw->wells = {screen, byNode};
    mnw->RefreshDisplayCells(0);
    ASSERT_EQ(mnw->displayCells().size(), 3);
    EXPECT_EQ(mnw->displayCells().at(0).values[1], 22.0);
    EXPECT_EQ(mnw->displayCells().at(0).values[2], 20.0);
    EXPECT_EQ(mnw->displayCells().at(1).values[1], 20.0);
    EXPECT_EQ(mnw->displayCells().at(1).values[2], 13.0);
    EXPECT_EQ(mnw->displayCells().at(1).m_id, screen.GUID);
    EXPECT_EQ(mnw->LayerHighlightValues(0).value(2 + 1 * 3), -150.0);
    EXPECT_EQ(mnw->LayerHighlightValues(1).value(2 + 1 * 3), -100.0);

    // The wells of the cell pasted twice into another column get new names and keys.
    model.grid().currentLayer = 0;
    model.grid().currentRow = 1;
    model.grid().currentColumn = 2;
    mnw->GetCurrentCellValue();
    ASSERT_EQ(mnw->currentCellWells.size(), 2);
    model.grid().currentRow = 0;
    model.grid().currentColumn = 0;
    mnw->currentCellWells.removeLast();
    ASSERT_TRUE(mnw->SetCurrentCellValue());
    ASSERT_TRUE(mnw->SetCurrentCellValue());
    ASSERT_EQ(mnw->wells.size(), 4);
    EXPECT_EQ(mnw->wells.at(2).WellID, "Well_3");
    EXPECT_EQ(mnw->wells.at(3).WellID, "Well_4");
    EXPECT_NE(mnw->wells.at(2).GUID, screen.GUID);
    EXPECT_EQ(mnw->wells.at(2).Nodes.at(0).Column, 0);
    EXPECT_EQ(mnw->wells.at(2).Nodes.at(0).Ztop, 22.0);
    // A slanted well is not pasted.
    MNW2Well slanted = byNodeWell("S", {nodeAt(0, 0, 0), nodeAt(1, 0, 1)}, {});
    mnw->currentCellWells = {slanted};
    EXPECT_FALSE(mnw->SetCurrentCellValue());
    EXPECT_EQ(mnw->wells.size(), 4);
}

// A layer top changed by a paste or a typed value moves the stored wells' display cells to the
// new layer boundary: the screen of 25 to 12 is cut where layers 1 and 2 now meet.
TEST_F(MNW2Package, AnElevationEditCutsTheScreensAtTheNewLayerBoundary)
{
    MNW2Well screen;
    screen.Nodes = {nodeAt(0, 1, 2, 25.0, 12.0)};
    screen.Pumping = {pumpingFrom(0, -100.0)};
    mnw->wells = {screen};
    ASSERT_TRUE(mnw->SaveData(-1, -1, -1));
    const auto screenParts = [this] {
        QList<QPair<double, double>> parts;
        for (const ModflowCell& cell : qAsConst(mnw->displayCells()))
            parts.append({cell.values[1], cell.values[2]});
        return parts;
    };
    mnw->RefreshDisplayCells(0);
    ASSERT_EQ(screenParts(), (QList<QPair<double, double>>{{25.0, 20.0}, {20.0, 12.0}}));

    ZModflowAquiferProperty top(XEnum::MDT_CellTop, model.packageParts(), nullptr, "Top Elevation", "Top Elevation [L]", 0.0, 1,
                                -1e30, 1e30, QString(), true);
    model.grid().currentLayer = 1;
    model.grid().currentRow = 1;
    model.grid().currentColumn = 2;
    top.LoadData(-1, 1, -1, true, false);
    top.currentCellValue = 15.0;
    ASSERT_TRUE(top.SetCurrentCellValue());  // the paste of a copied value
    EXPECT_EQ(screenParts(), (QList<QPair<double, double>>{{25.0, 15.0}, {15.0, 12.0}}));

    std::optional<ArrayValueEdit> typed = top.cellEditRequest(CellEditPlace::CurrentCell);
    ASSERT_TRUE(typed);
    typed->fields[0].value = 18.0;
    ASSERT_TRUE(top.applyCellEdit(*typed));
    EXPECT_EQ(screenParts(), (QList<QPair<double, double>>{{25.0, 18.0}, {18.0, 12.0}}));
}

TEST_F(MNW2Package, ModifyDataChangesTheRatesInItsRangeOnly)
{
    MNW2Well extracting = byNodeWell("OUT", {nodeAt(0, 0, 0)}, {pumpingFrom(0, -40.0), pumpingFrom(1, -10.0)});
    MNW2Well injecting = byNodeWell("IN", {nodeAt(0, 0, 1)}, {pumpingFrom(0, 30.0)});
    mnw->wells = {extracting, injecting};
    mnw->RefreshDisplayCells(0);
    mnw->ModifyData("QDes", 0, ShapeValueApplication::Multiply, "all", 2.0, -1000.0, 0.0, 0, 0, -1, false, true);
    EXPECT_EQ(mnw->wells.at(0).Pumping.at(0).QDes, -80.0);
    EXPECT_EQ(mnw->wells.at(0).Pumping.at(1).QDes, -20.0);
    EXPECT_EQ(mnw->wells.at(1).Pumping.at(0).QDes, 30.0);
    EXPECT_TRUE(mnw->isModified());
    // Another layer holds no well; an unknown area changes nothing.
    mnw->ModifyData("QDes", 0, ShapeValueApplication::Multiply, "all", 2.0, -1000.0, 1000.0, 1, 0, -1, false, false);
    EXPECT_EQ(mnw->wells.at(1).Pumping.at(0).QDes, 30.0);
    mnw->ModifyData("QDes", 0, ShapeValueApplication::Multiply, "nowhere", 2.0, -1000.0, 1000.0, 0, 0, -1, true,
                    true);
    EXPECT_EQ(mnw->wells.at(1).Pumping.at(0).QDes, 30.0);
    EXPECT_EQ(recorder.messages.size(), 1);
}

TEST_F(MNW2Package, AWellFileAppendsScreenedWellsWithTheirPeriodsRates)
{
    mnw->wells = {byNodeWell("W1", {nodeAt(0, 0, 0)}, {})};
    const QString file = inputFile("wells.csv",
                                   "# wells\n#WELLFILE DEPTH Radius\n"
                                   "W1,15,25,0.3,2,8\n"
                                   "Outside,500,500,0.3,2,8\n"
                                   "W2,5,5,0.25,1,3,5,9\n"
                                   "#PERIOD\n"
                                   "1,-10,0,20\n"
                                   "3,-30,0,40\n"
                                   "#Concentration,1\n"
                                   "3,0,0,7.5\n"
                                   "#Concentration,150\n"
                                   "3,0,0,9\n");
    ASSERT_TRUE(mnw->ImportWellFile(file));
    const QList<MNW2Well> read = storedWells();
    ASSERT_EQ(read.size(), 3);
    const MNW2Well& w1 = read.at(1);
    EXPECT_EQ(w1.WellID, "W1_1");
    EXPECT_EQ(w1.NodeType, MNW2Well::ScreenInterval);
    EXPECT_EQ(w1.LossType, MNW2Well::Thiem);
    ASSERT_EQ(w1.Nodes.size(), 1);
    EXPECT_EQ(w1.Nodes.at(0).Column, 2);
    EXPECT_EQ(w1.Nodes.at(0).Row, 0);
    EXPECT_EQ(w1.Nodes.at(0).Ztop, 28.0);  // below the layer-1 top of 30
    EXPECT_EQ(w1.Nodes.at(0).Zbotm, 22.0);
    EXPECT_EQ(w1.Nodes.at(0).Rw, 0.3);
    ASSERT_EQ(w1.Pumping.size(), 2);
    EXPECT_EQ(w1.Pumping.at(0).Period, 2);
    EXPECT_EQ(w1.Pumping.at(0).QDes, -30.0);
    EXPECT_EQ(w1.Pumping.at(1).Period, 0);
    // The rate columns follow the well lines, the one outside the grid included.
    const MNW2Well& w2 = read.at(2);
    ASSERT_EQ(w2.Nodes.size(), 2);
    EXPECT_EQ(w2.Nodes.at(1).Ztop, 25.0);
    EXPECT_EQ(w2.Pumping.at(0).QDes, 40.0);
    EXPECT_EQ(w2.Pumping.at(0).Conc.at(0), 7.5);
    EXPECT_EQ(w2.Pumping.at(1).QDes, 20.0);
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(recorder.messages.at(0).contains("species 150")) << recorder.messages.at(0).toStdString();

    // Without its rate section the file is refused.
    EXPECT_FALSE(mnw->ImportWellFile(inputFile("short.csv", "#WELLFILE\nW9,15,25,2,1\n")));
    EXPECT_EQ(recorder.messages.last(), "The file does not contain valid data.");
    EXPECT_EQ(storedWells().size(), 3);
}

// The companion is made with its package and deleted with it, once, however the package ends:
// made without a model, deleted within a live model, or closed with its model.
TEST_F(MNW2Package, TheCompanionIsDeletedOnceWithItsOwner)
{
    struct Case {
        const char* name;
        std::function<ZModflowMNW2Package*()> make;
        std::function<void(ZModflowMNW2Package*)> end;
    };
    const auto deleteIt = [](ZModflowMNW2Package* owner) { delete owner; };
    const Case cases[] = {
        {"made without a model", [] { return new ZModflowMNW2Package(PackageParts{}); }, deleteIt},
        {"of a live model", [this] { return new ZModflowMNW2Package(model.packageParts()); }, deleteIt},
        {"closed with its model", [this] { return mnw; }, [this](ZModflowMNW2Package*) { project.model.reset(); }},
    };
    for (const Case& c : cases) {
        ZModflowMNW2Package* owner = c.make();
        ZModflowMNWIPackage* made = owner->mnwi();
        ASSERT_TRUE(made) << c.name;
        const QPointer<ZModflowMNWIPackage> companion = made;
        int deletions = 0;
        QObject::connect(made, &QObject::destroyed, [&deletions] { ++deletions; });
        c.end(owner);
        EXPECT_EQ(deletions, 1) << c.name;
        EXPECT_TRUE(companion.isNull()) << c.name;
        if (project.model) {
            EXPECT_FALSE(project.model->packageSet().packages.contains(made)) << c.name;
        }
    }
}

TEST_F(MNW2Package, SwitchingThePackageOffOrOnSwitchesItsCompanion)
{
    mnw->Active = true;
    mnw->mnwi()->Active = true;
    PackageActivationQuestion::applyAnswer(mnw, UserInteraction::Discard, {});
    EXPECT_FALSE(mnw->Active);
    EXPECT_FALSE(mnw->mnwi()->Active);
    PackageActivationQuestion::applyAnswer(mnw, UserInteraction::Yes, {});
    EXPECT_TRUE(mnw->Active);
    EXPECT_TRUE(mnw->mnwi()->Active);
}

// Item 1 of files of every form (MNWMAX below 0 with NODTOT after it, words left out, auxiliary
// variables) and what is written: the budget choice by IWL2CB's sign on the program's budget
// unit, MNWPRNT as given (below 0 as 0, as the engine takes it); written and imported again, the
// same line.
TEST_F(MNW2Package, ItemOneKeepsTheFilesBudgetChoiceAndPrintFlag)
{
    struct Case {
        const char* item1;
        const char* written;
        int budgetChoice;
        // Item 4a gives the values of two auxiliary variables, which the engine reads after Qdes.
        bool auxiliaryValues = false;
    };
    const Case cases[] = {
        {"2 -53 2 ; MNWMAX IWL2CB MNWPRNT", "2 -508 2", ZModflowMNW2Package::BudgetListedToo},
        {"2 0 0", "2 0 0", ZModflowMNW2Package::BudgetNotSaved},
        {"2 60 1", "2 508 1", ZModflowMNW2Package::BudgetSaved},
        {"-2 7 -53 2", "2 -508 2", ZModflowMNW2Package::BudgetListedToo},
        {"2", "2 0 0", ZModflowMNW2Package::BudgetNotSaved},
        {"2, -1, -3 AUX CONC AUXILIARY DEPTH", "2 -508 0", ZModflowMNW2Package::BudgetListedToo, true},
    };
    const QString comment = QStringLiteral(" --- 1. MNWMAX IWL2CB MNWPRNT {OPTION}");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item1);
        logText.clear();
        QString text = QString(kImportedFile).replace("2 0 0 ; MNWMAX IWL2CB MNWPRNT", c.item1);
        if (c.auxiliaryValues)
            text.replace("-150.5\n", "-150.5 1.5 2.5\n").replace(" 20\n", " 20 1.5 2.5\n").replace(" 30\n", " 30 1.5 2.5\n");
        ASSERT_TRUE(import(text)) << logText.toStdString() << model.importFailure().toStdString();
        EXPECT_EQ(mnw->budgetChoice, c.budgetChoice);
        ASSERT_EQ(write(), 1);
        EXPECT_EQ(fileLines("modflow.mnw2").value(1), c.written + comment);
        EXPECT_EQ(storedWells().size(), 2);
        ASSERT_TRUE(import(fileText("modflow.mnw2")));
        ASSERT_EQ(write(), 1);
        EXPECT_EQ(fileLines("modflow.mnw2").value(1), c.written + comment);
    }
    EXPECT_TRUE(logText.contains("the auxiliary variable CONC is not kept; the file is written without it\r\n")) << logText.toStdString();
    EXPECT_TRUE(logText.contains("the auxiliary variable DEPTH is not kept; the file is written without it\r\n"));
}

// A record of an older project ends with the wells: it reads as a model made in the program
// (IWL2CB on the budget file, MNWPRNT after output control, no observation wells); one cut
// inside the observations keeps its wells and is reported.
TEST_F(MNW2Package, OlderRecordsReadAsAModelMadeInTheProgram)
{
    const QList<MNW2Well> wells = {byNodeWell("W1", {nodeAt(0, 1, 2)}, {pumpingFrom(0, -5.0)})};
    QByteArray older;
    {
        XDataStream stream(&older, QIODevice::WriteOnly);
        stream << QString("1.00") << QString("w.txt") << QString("b.txt") << QString("q.txt") << true << false << true
               << wells;
    }
    mnw->MNWPRNT = 1;
    mnw->budgetChoice = ZModflowMNW2Package::BudgetNotSaved;
    mnw->observations = {MNWIObservation()};
    ASSERT_TRUE(mnw->readSettingsRecord(older));
    EXPECT_EQ(mnw->wells.size(), 1);
    EXPECT_FALSE(mnw->BYNDflag);
    EXPECT_EQ(mnw->MNWPRNT, ZModflowMNW2Package::kPrintFollowsOutputControl);
    EXPECT_EQ(mnw->budgetChoice, ZModflowMNW2Package::BudgetSaved);
    EXPECT_TRUE(mnw->observations.isEmpty());
    EXPECT_EQ(mnw->writtenPrintFlag(), 0);
    EXPECT_EQ(mnw->writtenBudgetUnit(), 508);

    MNWIObservation observed;
    observed.wellKey = wells.at(0).GUID;
    observed.fileName = "w1.txt";
    observed.QNDflag = 1;
    observed.CONCflag = 1;
    mnw->observations = {observed, observed};
    mnw->MNWPRNT = 2;
    mnw->budgetChoice = ZModflowMNW2Package::BudgetListedToo;
    const QByteArray record = mnw->settingsRecord();
    mnw->observations.clear();
    mnw->MNWPRNT = 0;
    ASSERT_TRUE(mnw->readSettingsRecord(record));
    EXPECT_EQ(mnw->observations, (QList<MNWIObservation>{observed, observed}));
    EXPECT_EQ(mnw->MNWPRNT, 2);
    EXPECT_EQ(mnw->budgetChoice, ZModflowMNW2Package::BudgetListedToo);
    EXPECT_FALSE(mnw->readSettingsRecord(record.left(record.size() - 6)));
    EXPECT_EQ(mnw->wells.size(), 1);
    EXPECT_TRUE(mnw->observations.isEmpty());
}

// The MNWI file of kImportedFile's wells: WELL-A and "WELL A" observed into one file, a record
// running on over a line end, the file named by the name file's unit.
const char* const kObservingFile = "0, 81 82 ; 1. Wel1flag QSUMflag BYNDflag\n"
                                   "2 ; 2. MNWOBS\n"
                                   "'well-a' 45 1 1 1 ; WELLID UNIT QNDflag QBHflag CONCflag\n"
                                   "\"WELL A\" 45.0\n"
                                   " 0 0\n";

// Imported, the observation wells are the owner's, each naming its well by key; written, they
// share the unit of their file, listed in the name file, and import again to the same file. A
// well no longer written leaves its observation out, and a unit the name file does not list
// gets a file of the program's.
TEST_F(MNW2Package, ObservationWellsOfTheMnwiFileAreKeptAndWrittenOnUnitsOfTheirFiles)
{
    model.AddInputFile("data", inputFile("obs.txt", ""), "45");
    model.AddInputFile("mnwi", inputFile("in.mnwi", kObservingFile), "128");
    ASSERT_TRUE(import(kImportedFile)) << logText.toStdString();
    const QList<MNW2Well> wells = storedWells();
    ASSERT_EQ(wells.size(), 2);
    EXPECT_FALSE(mnw->WEL1flag);
    EXPECT_TRUE(mnw->QSUMflag && mnw->BYNDflag);
    ASSERT_EQ(mnw->observations.size(), 2);
    const MNWIObservation& a = mnw->observations.at(0);
    EXPECT_EQ(a.wellKey, wells.at(0).GUID);
    EXPECT_EQ(a.fileName, "obs.txt");
    EXPECT_EQ(a.QNDflag, 1);
    EXPECT_EQ(a.QBHflag, 1);
    EXPECT_EQ(a.CONCflag, 1);
    const MNWIObservation& b = mnw->observations.at(1);
    EXPECT_EQ(b.wellKey, wells.at(1).GUID);
    EXPECT_EQ(b.fileName, "obs.txt");
    EXPECT_EQ(b.QNDflag + b.QBHflag + b.CONCflag, 0);

    mnw->Active = true;
    ZModflowMNWIPackage* mnwi = mnw->mnwi();
    const QString item3 = QStringLiteral(" -- 3. WELLID UNIT QNDflag QBHflag CONCflag\r\n");
    const QString expected = QStringLiteral("0 522 521 -- 1. WEL1flag, QSUMflag, BYNDflag\r\n2 -- 2. MNWOBS\r\n") +
                             "\"WELL-A\" 5001 1 1 1" + item3 + "\"WELL A\" 5001 0 0 0" + item3;
    ASSERT_EQ(write(), 1);
    EXPECT_EQ(fileText("modflow.mnwi"), expected);
    EXPECT_EQ(mnwi->GetNameFileEntry(), "MNWI" + QString(13, ' ') + "128 modflow.mnwi\r\n" + "DATA" +
                                            QString(12, ' ') + "5001 obs.txt\r\n");

    // What was written, imported again, gives the same file.
    const QString written = fileText("modflow.mnw2");
    model.ClearInputFiles();
    model.AddInputFile("mnwi", inputFile("again.mnwi", fileText("modflow.mnwi")), "128");
    model.AddInputFile("data", inputFile("obs.txt", ""), "5001");
    ASSERT_TRUE(import(written)) << logText.toStdString();
    ASSERT_EQ(write(), 1);
    EXPECT_EQ(fileText("modflow.mnwi"), expected);

    // "WELL A" inactive: its observation is left out, the file stays WELL-A's.
    mnw->LoadData(0, -1, -1, true, false);
    mnw->wells[1].Active = 0;
    ASSERT_TRUE(mnw->SaveData(-1, -1, -1));
    logText.clear();
    ASSERT_EQ(write(), 1);
    EXPECT_EQ(fileText("modflow.mnwi"), QStringLiteral("0 522 521 -- 1. WEL1flag, QSUMflag, BYNDflag\r\n1 -- 2. MNWOBS\r\n") +
                                            "\"WELL-A\" 5001 1 1 1" + item3);
    EXPECT_TRUE(logText.contains("...1 observation well(s) left out")) << logText.toStdString();
    EXPECT_EQ(mnwi->GetNameFileEntry().count("DATA"), 1);

    // A unit the name file does not list: the engine's fort.46, the program's file of its own.
    model.ClearInputFiles();
    model.AddInputFile("mnwi", inputFile("in.mnwi", QString(kObservingFile).replace("45.0", "46")), "128");
    logText.clear();
    ASSERT_TRUE(import(kImportedFile)) << logText.toStdString();
    ASSERT_EQ(mnw->observations.size(), 2);
    EXPECT_EQ(mnw->observations.at(1).fileName, "modflow_mnwi_46.txt");
    EXPECT_TRUE(logText.contains("lists no file on unit 46 of observation well WELL A")) << logText.toStdString();
    mnw->LoadData(0, -1, -1, true, false);
    EXPECT_TRUE(mnwi->GetNameFileEntry().contains("5002 modflow_mnwi_46.txt\r\n"));
}

// What the engine stops on in an MNWI file refuses the MNW2 import with the MNWI file's line;
// the wells, switches and observations stay as they were.
TEST_F(MNW2Package, AnMnwiFileTheEngineStopsOnRefusesTheImport)
{
    model.AddInputFile("data", inputFile("obs.txt", ""), "45");
    model.AddInputFile("mnwi", inputFile("in.mnwi", kObservingFile), "128");
    ASSERT_TRUE(import(kImportedFile));
    const QList<MNWIObservation> observations = mnw->observations;
    struct Case {
        const char* what;
        QString text;
        const char* refusal;
    };
    const QString text = kObservingFile;
    const Case cases[] = {
        {"a well the MNW2 file lacks", QString(text).replace("'well-a'", "WELL-C"),
         "in.mnwi, line 3: the MNW2 file has no well WELL-C; the engine stops"},
        {"more observation wells than wells", QString(text).replace("2 ; 2. MNWOBS", "3"),
         "in.mnwi, line 2: MNWOBS is 3, more than the 2 wells of the MNW2 file"},
        {"a negative MNWOBS", QString(text).replace("2 ; 2. MNWOBS", "-1"), "in.mnwi, line 2: MNWOBS is -1"},
        {"a flag that is no whole number", QString(text).replace("81 82", "81.0 82"),
         "in.mnwi, line 1: \"81.0\" is not a whole number (expected QSUMflag)"},
        {"a unit that is no number", QString(text).replace("45.0", "x"), "in.mnwi, line 4: \"x\" is not a finite number"},
        {"a negative unit", QString(text).replace("45.0", "-45"),
         "in.mnwi, line 4: the unit of observation well WELL A is -45; the engine cannot write to it"},
        {"a file cut short", QString(text).remove(" 0 0\n"), "in.mnwi, line 4: the file ends before QNDflag QBHflag"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        model.ClearInputFiles();
        model.AddInputFile("data", inputFile("obs.txt", ""), "45");
        // Every output switched on, where the stored file has WEL1 off.
        model.AddInputFile("mnwi", inputFile("in.mnwi", QString(c.text).replace("0, 81", "520, 81")), "128");
        model.setImportFailure(QString());
        EXPECT_FALSE(import(kImportedFile, true));
        EXPECT_TRUE(model.importFailure().contains(c.refusal)) << model.importFailure().toStdString();
        EXPECT_EQ(storedWells().size(), 2);
        EXPECT_EQ(mnw->observations, observations);
        EXPECT_FALSE(mnw->WEL1flag);
    }
}

}  // namespace
