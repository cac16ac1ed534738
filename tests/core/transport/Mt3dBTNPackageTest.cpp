#include "core/transport/Mt3dBTNPackage.h"

#include "core/app/ApplicationInfo.h"
#include "core/transport/TransportTestProject.h"
#include "core/model/Mt3dInputFile.h"
#include "core/transport/Mt3dADVPackage.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

class BTNPackageTest : public ::testing::Test, public TransportTestProject
{
protected:
    std::unique_ptr<ZModflowData> model = makeModel("m1", 3, 2, 2, 2);
    ZMt3dData& transport = *model->GetMt3dData();
    Mt3dBTNPackage& btn = *transport.btn;

    QStringList writtenLines()
    {
        QString text;
        QTextStream out(&text);
        btn.writeRecords(out);
        out.flush();
        return text.split("\r\n");
    }

    // The line after the one that ends with the comment.
    static QString lineAfter(const QStringList& lines, const QString& comment)
    {
        for (int i = 0; i + 1 < lines.size(); ++i)
            if (lines.at(i).endsWith(comment))
                return lines.at(i + 1);
        return "(no such line)";
    }

    static QString lineWith(const QStringList& lines, const QString& comment)
    {
        for (const QString& line : lines)
            if (line.endsWith(comment))
                return line;
        return "(no such line)";
    }

    bool import(const QString& text, QString* log = nullptr)
    {
        QString ownLog;
        QTextStream logStream(log ? log : &ownLog);
        const bool imported = btn.ImportFromMt3dFile(&logStream, fileWith("in.btn", text));
        logStream.flush();
        return imported;
    }
};

TEST_F(BTNPackageTest, HeadRecordsByEngine)
{
    QStringList lines = writtenLines();
    EXPECT_EQ(lines.at(0), "#MT3D/SEAWAT Basic Transport Package");
    EXPECT_EQ(lines.at(1), QString("#Built by %1 %2").arg(ApplicationInfo::applicationName(), ApplicationInfo::versionText()));
    EXPECT_EQ(lines.at(2), "         2         2         3         2         1         1") << "MT3DMS: no options line";

    transport.TransportModel = ZMt3dData::MT3DUSGS;
    EXPECT_EQ(writtenLines().at(2), " DRYCELL NOWETDRYPRINT OMITDRYCELLBUDGET ");
    transport.NoWetdryPrint = false;
    transport.OmitDryCellBudget = false;
    transport.adv->MIXELM = Mt3dADVPackage::MOC;
    EXPECT_TRUE(writtenLines().at(2).startsWith("         2")) << "DRYCELL only with finite differences or TVD";

    model->lengthUnit = 1;
    model->timeUnit = 3;
    EXPECT_EQ(writtenLines().at(3), " DAY   M   M");
    EXPECT_EQ(writtenLines().at(4), "PLACE HOLDER FOR 5. TRNOP(10) WHICH IS NOT USED SINCE MT3DMS 5.0");
}

// An imported file's units are written in their fields; a stored one the engine would not read
// there (longer than its field, or ending its line) gives way to the flow model's.
TEST_F(BTNPackageTest, AStoredUnitIsWrittenOnlyWhereTheEngineReadsIt)
{
    model->lengthUnit = 1;
    model->timeUnit = 3;
    const struct {
        const char* unit;
        const char* record;
    } cases[] = {
        {"D", "   D   M   M"},
        {"YEAR", "YEAR   M   M"},
        {"YEARS", " DAY   M   M"},
        {"D\r\nX", " DAY   M   M"},
        {"D\nX", " DAY   M   M"},
        {"\tD", " DAY   M   M"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        transport.TUNIT = c.unit;
        const QStringList lines = writtenLines();
        EXPECT_EQ(lines.at(3), c.record);
        EXPECT_TRUE(lines.at(4).startsWith("PLACE HOLDER FOR 5."));
        EXPECT_EQ(ZMt3dData::unitProblem(c.unit).isEmpty(), QString(c.record).startsWith(QString(c.unit).rightJustified(4)));
    }
}

TEST_F(BTNPackageTest, LayerTypesFortyToALine)
{
    std::unique_ptr<ZModflowData> deep = makeModel("deep", 1, 1, 41, 1);
    deep->grid().discretization->layers[40].LAYTYP = 1;
    QString text;
    QTextStream out(&text);
    deep->GetMt3dData()->btn->writeRecords(out);
    out.flush();
    const QStringList lines = text.split("\r\n");
    EXPECT_EQ(lines.at(5), QString(" 3").repeated(40));
    EXPECT_EQ(lines.at(6), " 1");
}

TEST_F(BTNPackageTest, OutputTimesAndTheirCount)
{
    transport.NPRS = -5;
    QStringList lines = writtenLines();
    EXPECT_EQ(lineWith(lines, "--16. NPRS"), "        -5 --16. NPRS");
    EXPECT_TRUE(lineAfter(lines, "--16. NPRS").endsWith("-- 18. NOBS, NPROBS"));

    transport.NPRS = 3;
    for (int i = 1; i <= 20; ++i)
        transport.TIMPRS.append(i * 1.5);
    transport.TIMPRS[19] = 0.000012345;
    lines = writtenLines();
    EXPECT_EQ(lineWith(lines, "--16. NPRS"), "        20 --16. NPRS");
    const int first = lines.indexOf(lineWith(lines, "--16. NPRS")) + 1;
    EXPECT_EQ(lines.at(first).size(), 80 + QString(" -- 17. TIMPRS(NPRS)").size());
    EXPECT_TRUE(lines.at(first).startsWith("       1.5         3"));
    EXPECT_EQ(lines.at(first + 1).size(), 81);
    EXPECT_TRUE(lines.at(first + 1).endsWith(" "));
    EXPECT_EQ(lines.at(first + 2).size(), 40);
    EXPECT_TRUE(lines.at(first + 2).endsWith("1.2345E-05"));

    // Read back: the output times to the digits written, the comment not among them.
    ASSERT_TRUE(import(lines.join("\r\n")));
    ASSERT_EQ(transport.TIMPRS.size(), 20);
    EXPECT_EQ(transport.TIMPRS.at(8), 13.5);
    EXPECT_EQ(transport.TIMPRS.at(19), 0.000012345);

    transport.TIMPRS.clear();
    EXPECT_EQ(lineWith(writtenLines(), "--16. NPRS"), "         0 --16. NPRS");
}

TEST_F(BTNPackageTest, OutputControlAndPeriods)
{
    transport.NPRMAS = 0;
    transport.CHKMAS = true;
    StressPeriod& period = model->grid().discretization->periods[1];
    period.Length = 31557600;
    period.nTimeSteps = 12;
    period.SSFlag = true;
    period.TransportStepSize = 0.5;
    const QStringList lines = writtenLines();
    EXPECT_EQ(lineWith(lines, "--14. CINACT, THKMIN"), "    -1E+20      0.01  --14. CINACT, THKMIN");
    EXPECT_EQ(lineWith(lines, "SAVUCN"), "         0         0         0         0         T  -- 15. IFMTCN, IFMTNP, IFMTRF, IFMTDP, SAVUCN");
    EXPECT_EQ(lineWith(lines, "-- 20. CHKMAS, NPRMAS"), "         F         0 -- 20. CHKMAS, NPRMAS");
    EXPECT_EQ(lineWith(lines, "for Period 2").left(40), "  31557600        12         1    SSTATE")
        << "a year in seconds keeps every digit in its ten columns";
    EXPECT_EQ(lineAfter(lines, "SSFlag for Period 2"),
              "       0.5     50000         1         0 -- 23. DT0, MXSTRN, TTSMULT, TTSMAX for Period 2");
}

// A record ending inside its last field: the engine reads the line as if padded with blanks,
// so NPRMAS "    5" (columns 11 to 15) and NPROBS "    3" are read, not kept as before.
TEST_F(BTNPackageTest, ARecordEndingInsideItsLastFieldReadsThatField)
{
    transport.NPRMAS = 1;
    transport.NPROBS = 1;
    QStringList lines = writtenLines();
    const int massLine = lines.indexOf(lineWith(lines, "-- 20. CHKMAS, NPRMAS"));
    const int observationLine = lines.indexOf(lineWith(lines, "-- 18. NOBS, NPROBS"));
    ASSERT_GE(massLine, 0);
    ASSERT_GE(observationLine, 0) << lines.join('\n').toStdString();
    lines[massLine] = "         T    5";
    lines[observationLine] = "         0    3";
    QString log;
    ASSERT_TRUE(import(lines.join("\r\n"), &log)) << log.toStdString();
    EXPECT_TRUE(transport.CHKMAS);
    EXPECT_EQ(transport.NPRMAS, 5);
    EXPECT_EQ(transport.NPROBS, 3);
}

TEST_F(BTNPackageTest, ICBUNDIsZeroWhereTheFlowModelIsInactive)
{
    ASSERT_TRUE(model->writeStoredReals("MDT_ICBOUND", 0, -1, -1, {1, 1, -1, 1, 1, 1}));
    ASSERT_TRUE(model->writeStoredReals("MDT_IBOUND", 0, -1, -1, {0, 1, 1, 1, 1, 1}));
    ASSERT_TRUE(model->writeStoredReals("MDT_IBOUND", 1, -1, -1, {1, 1, 1, 1, 1, 0}));
    ASSERT_TRUE(model->writeStoredReals("MDT_ICBOUND", 1, -1, -1, {2, 2, 2}));  // another grid size
    EXPECT_EQ(btn.layerICBUND(0), (QList<double>{0, 1, -1, 1, 1, 1}));
    EXPECT_EQ(btn.layerICBUND(1), (QList<double>{1, 1, 1, 1, 1, 0}));
}

TEST_F(BTNPackageTest, CheckCountsTheSpecies)
{
    transport.speciesList[0]->isActive = false;
    QString log;
    QTextStream logStream(&log);
    EXPECT_FALSE(btn.CheckModelData(&logStream));
    logStream.flush();
    EXPECT_TRUE(log.contains("- Get the number of species[Failed]: number of species = 0\r\n"));

    transport.speciesList[2]->isActive = true;
    ASSERT_TRUE(model->writeStoredReals("MDT_ICBOUND", 0, -1, -1, QVector<double>(6, 1).toList()));
    ASSERT_TRUE(model->writeStoredReals("MDT_Porosity", 0, -1, -1, QVector<double>(6, 0.3).toList()));
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSCONC", 1, -1, 2, QVector<double>(6, 0).toList()));
    log.clear();
    EXPECT_TRUE(btn.CheckModelData(&logStream)) << "one layer of porosity is enough";
    logStream.flush();
    EXPECT_TRUE(log.contains("  - Species 1 (species #3): [Passed]\r\n")) << log.toStdString();
}

TEST_F(BTNPackageTest, WrittenFileReadsBack)
{
    transport.speciesList[0]->isActive = false;
    transport.speciesList[4]->isActive = true;
    transport.speciesList[7]->isActive = true;
    transport.TransportModel = ZMt3dData::MT3DUSGS;
    transport.CINACT = -999;
    transport.NPRMAS = 4;
    model->grid().discretization->periods[0].TransportMultipiler = 1.2;
    ASSERT_TRUE(model->writeStoredReals("MDT_CellTop", 0, -1, -1, {10, 10, 10, 12, 12, 12}));
    ASSERT_TRUE(model->writeStoredReals("MDT_CellBottom", 0, -1, -1, {0, 0, 0, 0, 0, 1}));
    ASSERT_TRUE(model->writeStoredReals("MDT_CellBottom", 1, -1, -1, {-5, -5, -5, -5, -5, -5}));
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DSCONC", 1, -1, 7, {1, 2, 3, 4, 5, 6}));
    const QString text = writtenLines().join("\r\n");
    transport.CINACT = 0;
    transport.DryCell = false;
    // The flow model's own elevations, which the transport file's grid leaves as they are.
    ASSERT_TRUE(model->writeStoredReals("MDT_CellTop", 0, -1, -1, {50, 50, 50, 50, 50, 50}));
    ASSERT_TRUE(import(text));
    EXPECT_TRUE(btn.Active);
    EXPECT_TRUE(transport.DryCell);
    EXPECT_EQ(transport.CINACT, -999);
    EXPECT_EQ(transport.NPRMAS, 4);
    EXPECT_EQ(model->grid().discretization->periods[0].TransportMultipiler, 1.2);
    EXPECT_EQ(transport.activeSpeciesNames(), (QStringList{"Species #1", "Species #2"}));
    QList<double> values;
    ASSERT_TRUE(model->readStoredReals("MDT_MT3DSCONC", 1, -1, 1, values));
    EXPECT_EQ(values, (QList<double>{1, 2, 3, 4, 5, 6})) << "the second species of the file is slot 1";
    ASSERT_TRUE(model->readStoredReals("MDT_CellTop", 0, -1, -1, values));
    EXPECT_EQ(values, QVector<double>(6, 50).toList());
    ASSERT_TRUE(model->readStoredReals("MDT_CellBottom", 0, -1, -1, values));
    EXPECT_EQ(values, (QList<double>{0, 0, 0, 0, 0, 1}));
    ASSERT_TRUE(model->readStoredReals("MDT_MT3DBTN_HTOP", 0, -1, -1, values));
    EXPECT_EQ(values, (QList<double>{10, 10, 10, 12, 12, 12}));
    ASSERT_TRUE(model->readStoredReals("MDT_MT3DBTN_DZ", 0, -1, -1, values));
    EXPECT_EQ(values, (QList<double>{10, 10, 10, 12, 12, 11}));
    ASSERT_TRUE(model->readStoredReals("MDT_MT3DBTN_DZ", 1, -1, -1, values));
    EXPECT_EQ(values, QVector<double>(6, 5).toList());
    // Written again, the file gives the grid it was read with, not the flow model's changed top.
    transport.CINACT = -999;
    EXPECT_EQ(writtenLines().join("\r\n"), text);
    ASSERT_TRUE(model->readStoredReals("MDT_Porosity", 1, -1, -1, values));
    EXPECT_EQ(values, QVector<double>(6, model->defaultPorosity()).toList());
}

TEST_F(BTNPackageTest, ImportRefusesAnotherGridOrTooManySpecies)
{
    QString log;
    const QString head = "title\r\n\r\n";
    // The dimension the engine cannot run beside the flow model, named with both values.
    const struct
    {
        const char* dimensions;
        const char* refusal;
    } unmatched[] = {
        {"         1         2         3         2", "NLAY is 1 in the BTN Package input file and 2 in the flow model; "
                                                    "MT3D-USGS stops at the link file's first record: \"INVALID NUMBER OF "
                                                    "COLUMNS, ROWS OR LAYERS IN FLOW-TRANSPORT LINK FILE\""},
        {"         2         3         3         2", "NROW is 3 in the BTN Package input file and 2 in the flow model;"},
        {"         2         2         4         2", "NCOL is 4 in the BTN Package input file and 3 in the flow model;"},
        {"         2         2         3         3", "NPER is 3 in the BTN Package input file, more than the flow model's 2 "
                                                    "stress periods"},
        {"         2         2         3         0", "NPER is 0 in the BTN Package input file; the transport model "
                                                    "simulates no stress period"},
    };
    for (const auto& c : unmatched) {
        log.clear();
        EXPECT_FALSE(import(head + c.dimensions + "         1         1\r\n", &log));
        EXPECT_TRUE(log.contains(QString("in.btn, line 3: ") + c.refusal)) << log.toStdString();
        EXPECT_FALSE(btn.Active);
    }
    log.clear();
    EXPECT_FALSE(import(head + "         2         2         3         2       101       101\r\n", &log));
    EXPECT_TRUE(log.contains("has 101 species; the transport model has 100 species slots")) << log.toStdString();
    EXPECT_TRUE(transport.speciesList.at(0)->isActive) << "species left as they were";

    EXPECT_FALSE(import(head + " OMITDRYCELLBUDGET\r\n         2         2         3         9         1         1\r\n"));
    EXPECT_TRUE(transport.OmitDryCellBudget);
    EXPECT_FALSE(transport.DryCell);
}

// A basic transport file of fewer stress periods than the flow model's: MT3D-USGS simulates the
// first NPER of them, and so the transport model; its file is written with NPER and those periods
// again, and so are the other transport files' periods.
TEST_F(BTNPackageTest, FewerPeriodsThanTheFlowModelAreKeptAndWrittenAgain)
{
    model->grid().discretization->periods[0].TransportStepSize = 2.5;
    const QStringList both = writtenLines();
    const int second = both.indexOf(QRegularExpression(".* -- 21\\. PERLEN NSTP TSMULT SSFlag for Period 2$"));
    ASSERT_GT(second, 0);
    QStringList first = both.mid(0, second);
    first[2] = "         2         2         3         1         1         1";
    const QString text = first.join("\r\n") + "\r\n";
    QString log;
    ASSERT_TRUE(import(text, &log)) << log.toStdString();
    EXPECT_TRUE(log.contains("NPER is 1: the transport model simulates the first 1 of the flow model's 2 stress periods"));
    EXPECT_EQ(transport.NPER, 1);
    EXPECT_EQ(transport.transportPeriodCount(), 1);
    EXPECT_EQ(writtenLines().join("\r\n"), text);

    ASSERT_TRUE(import(both.join("\r\n"), &log));
    EXPECT_EQ(transport.NPER, 0) << "every period";
    EXPECT_EQ(transport.transportPeriodCount(), 2);
}

// NSTP is held to the flow model's time steps as the engine holds it to the link file's records:
// other steps stop it, fewer in the last period simulated it runs (the program keeps the flow
// model's steps and refuses them too); a flow model of one steady period it reads once.
TEST_F(BTNPackageTest, TimeStepsOtherThanTheFlowModelsAreRefusedWhereTheyChangeTheRun)
{
    model->grid().discretization->periods[1].nTimeSteps = 3;
    const QStringList lines = writtenLines();
    const auto withSteps = [&](const QStringList& file, int period, int nstp) {
        QStringList edited = file;
        const int line = edited.indexOf(lineWith(edited, QString("-- 21. PERLEN NSTP TSMULT SSFlag for Period %1").arg(period)));
        edited[line].replace(10, 10, QString::number(nstp).rightJustified(10));
        return edited;
    };
    const struct
    {
        int period, nstp;
        const char* refusal;
    } cases[] = {
        {1, 2, "NSTP of stress period 1 is 2 in the BTN Package input file and 1 in the flow model; the engine stops at "
               "the link file's record of another period or step"},
        {2, 4, "NSTP of stress period 2 is 4 in the BTN Package input file and 3 in the flow model; the engine stops"},
        {2, 2, "NSTP of stress period 2 is 2 in the BTN Package input file and 3 in the flow model; the engine "
               "simulates the period's first 2 time steps, and the program keeps the flow model's"},
    };
    for (const auto& c : cases) {
        QString log;
        EXPECT_FALSE(import(withSteps(lines, c.period, c.nstp).join("\r\n"), &log));
        EXPECT_TRUE(log.contains(c.refusal)) << log.toStdString();
    }
    QString log;
    ASSERT_TRUE(import(lines.join("\r\n"), &log)) << log.toStdString();

    // One steady flow period serves every step: the file's own NSTP and TSMULT are kept and
    // written again, never the flow model's.
    std::unique_ptr<ZModflowData> steady = makeModel("steady", 3, 2, 2, 1);
    Mt3dBTNPackage& steadyBtn = *steady->GetMt3dData()->btn;
    const auto written = [&] {
        QString text;
        QTextStream out(&text);
        steadyBtn.writeRecords(out);
        out.flush();
        return text.split("\r\n");
    };
    const QStringList flowSteps = written();
    QStringList ownSteps = withSteps(flowSteps, 1, 5);
    const int record = ownSteps.indexOf(lineWith(ownSteps, "-- 21. PERLEN NSTP TSMULT SSFlag for Period 1"));
    ownSteps[record].replace(20, 10, "       1.5");
    QTextStream logStream(&log);
    ASSERT_TRUE(steadyBtn.ImportFromMt3dFile(&logStream, fileWith("steady.btn", ownSteps.join("\r\n")))) << log.toStdString();
    EXPECT_EQ(steady->grid().discretization->periods[0].nTimeSteps, 1) << "the flow model's steps as they were";
    EXPECT_EQ(written(), ownSteps);
    ASSERT_TRUE(steadyBtn.ImportFromMt3dFile(&logStream, fileWith("steady.btn", flowSteps.join("\r\n"))));
    EXPECT_EQ(steady->grid().discretization->periods[0].TransportTimeSteps, 0) << "the flow model's steps again";
    EXPECT_EQ(written(), flowSteps);

    // More transport periods than the one steady flow period: the engine runs each on the one
    // flow solution, and every period's own records are kept and written again.
    QStringList morePeriods = flowSteps;
    morePeriods[2].replace(30, 10, "         3");
    const int first = morePeriods.indexOf(lineWith(morePeriods, "-- 21. PERLEN NSTP TSMULT SSFlag for Period 1"));
    for (int p = 2; p <= 3; ++p) {
        const int at = first + 2 * (p - 1);
        morePeriods.insert(at, QString(morePeriods.at(first)).replace("Period 1", QString("Period %1").arg(p)));
        morePeriods.insert(at + 1, QString(morePeriods.at(first + 1)).replace("Period 1", QString("Period %1").arg(p)));
    }
    morePeriods[first + 2].replace(0, 30, "         7         4       1.2");
    log.clear();
    ASSERT_TRUE(steadyBtn.ImportFromMt3dFile(&logStream, fileWith("steady.btn", morePeriods.join("\r\n"))))
        << log.toStdString();
    EXPECT_EQ(steady->GetMt3dData()->transportPeriodCount(), 3);
    EXPECT_EQ(steady->grid().discretization->periods.size(), 1) << "the flow model's periods as they were";
    EXPECT_EQ(written().join("\n").toStdString(), morePeriods.join("\n").toStdString());
    // The later periods are kept by the project file's settings too.
    ZMt3dData& settings = *steady->GetMt3dData();
    ASSERT_TRUE(settings.writeXML());
    settings.laterTransportPeriods.clear();
    ASSERT_TRUE(settings.readXML());
    EXPECT_EQ(written().join("\n").toStdString(), morePeriods.join("\n").toStdString());
}

// A period of no steps or of no length simulates no time: refused at its line, never written as
// another.
TEST_F(BTNPackageTest, PeriodsOfNoStepsOrNoLengthAreRefusedAtTheirLine)
{
    const QStringList lines = writtenLines();
    const int record = lines.indexOf(lineWith(lines, "-- 21. PERLEN NSTP TSMULT SSFlag for Period 2"));
    ASSERT_GT(record, 0);
    const struct
    {
        int start;
        const char* field;
        const char* refusal;
    } cases[] = {
        {10, "         0", "NSTP is 0; the engine simulates no time in the period"},
        {10, "        -1", "NSTP is -1; the engine simulates no time in the period"},
        {0, "         0", "PERLEN is 0; the engine simulates no time in the period"},
        {0, "      -100", "PERLEN is -100; the engine simulates no time in the period"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusal);
        QStringList edited = lines;
        edited[record].replace(c.start, 10, c.field);
        QString log;
        EXPECT_FALSE(import(edited.join("\r\n"), &log));
        EXPECT_TRUE(log.contains(QString("in.btn, line %1: %2").arg(record + 1).arg(c.refusal))) << log.toStdString();
    }
}

// Record 3 as MT3D-USGS reads it: the first line after the headings that does not start with
// "#" holds the keywords in any case and order, unless it starts with a digit; each is kept and
// written again, of LEGACY99STORAGE and ALTWTSORB the later. A blank line or a word that is no
// keyword stops the engine and is refused.
TEST_F(BTNPackageTest, KeywordsAreReadAsTheEngineReadsThemAndWrittenAgain)
{
    // The file the program writes for MT3DMS, without a keyword line.
    const QStringList plain = writtenLines();
    const QString dimensions = plain.at(2);
    const auto withLines = [&](const QString& lines) {
        return QStringList(plain.mid(0, 2)).join("\r\n") + "\r\n" + lines + QStringList(plain.mid(2)).join("\r\n");
    };
    transport.TransportModel = ZMt3dData::MT3DUSGS;
    const struct {
        const char* lines;
        bool modflowStyle, dryCell, ftlPrint, legacy, alternative;
        const char* written;  // the words of the written keyword line
    } cases[] = {
        {"ModflowStyleArrays DRYCELL\r\n", true, true, false, false, false, "MODFLOWSTYLEARRAYS DRYCELL"},
        {"# the keywords\r\nFTLPRINT,nowetdryprint\r\n", false, false, true, false, false, "NOWETDRYPRINT FTLPRINT"},
        {"ALTWTSORB LEGACY99STORAGE\r\n", false, false, false, true, false, "LEGACY99STORAGE"},
        {"LEGACY99STORAGE ALTWTSORB\r\n", false, false, false, false, true, "ALTWTSORB"},
        {"", false, false, false, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        QString log;
        ASSERT_TRUE(import(withLines(c.lines), &log)) << log.toStdString();
        EXPECT_EQ(transport.ModflowStyleArrays, c.modflowStyle);
        EXPECT_EQ(transport.DryCell, c.dryCell);
        EXPECT_EQ(transport.FtlPrint, c.ftlPrint);
        EXPECT_EQ(transport.Legacy99Storage, c.legacy);
        EXPECT_EQ(transport.AltWTSORB, c.alternative);
        EXPECT_EQ(log.contains("LEGACY99STORAGE and ALTWTSORB both set the storage formulation"), c.legacy || c.alternative)
            << log.toStdString();
        const QString third = writtenLines().at(2);
        EXPECT_EQ(third.simplified(), c.written[0] ? QString(c.written) : dimensions.simplified()) << third.toStdString();
    }
    for (const char* refused : {"\r\n", "DRYCELL NOSUCH\r\n", "-1\r\n"}) {
        QString log;
        EXPECT_FALSE(import(withLines(refused), &log)) << refused;
        EXPECT_TRUE(log.contains("INVALID BTN PACKAGE INPUT KEYWORDS")) << log.toStdString();
    }
}

// NCOMP, MCOMP and IATS as MT3D-USGS reads them ((7I10), else (6I10), else (4I10) with one
// species): the mobile species' count and IATS are kept as read and written again.
TEST_F(BTNPackageTest, MobileSpeciesAndTimeStepFlagAreKeptAsRead)
{
    transport.TransportModel = ZMt3dData::MT3DUSGS;
    const struct {
        const char* counts;  // NCOMP, MCOMP and IATS as the file gives them (fields 5 to 7)
        int species, mobile, iats;
        const char* written;  // the fields written again
        const char* warning;
    } cases[] = {
        {"         3         1", 3, 1, 0, "         3         1", nullptr},
        {"         2         2         1", 2, 2, 1, "         2         2         1", nullptr},
        {"         1         3", 1, 3, 0, "         1         3", nullptr},
        {"         2         0", 2, 1, 0, "         2         1", "MCOMP is 0; kept as 1, as the engine takes fewer than one mobile species"},
        {"         2         1       1.5", 2, 1, 0, "         2         1", nullptr},  // (7I10) fails: (6I10)
        {"         2       1.5", 1, 1, 0, "         1         1", nullptr},            // (4I10), one species
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counts);
        for (int i = 0; i < 3; ++i)
            transport.speciesList[i]->isActive = i < c.species;  // the file holds their arrays
        transport.MCOMP = 0;
        transport.IATS = 0;
        QStringList lines = writtenLines();
        const QString dimensions = "         2         2         3         2";
        ASSERT_TRUE(lines.at(3).startsWith(dimensions)) << lines.at(3).toStdString();
        lines[3] = dimensions + c.counts;
        QString log;
        ASSERT_TRUE(import(lines.join("\r\n"), &log)) << log.toStdString();
        EXPECT_EQ(transport.getActiveSpecies().size(), c.species);
        EXPECT_EQ(transport.mobileSpeciesCount(), c.mobile);
        EXPECT_EQ(transport.IATS, c.iats);
        EXPECT_EQ(log.contains("Warning"), c.warning != nullptr) << log.toStdString();
        if (c.warning) {
            EXPECT_TRUE(log.contains(c.warning)) << log.toStdString();
        }
        EXPECT_EQ(writtenLines().at(3), dimensions + c.written);
    }
    // A model made in the program moves every species and writes no IATS.
    transport.MCOMP = 0;
    transport.IATS = 0;
    EXPECT_EQ(writtenLines().at(3), "         2         2         3         2         1         1");
}

// SSTATE is the first word from column 31 on, in any case, as the engines read it; a word that
// only holds it, or a later word, is not.
TEST_F(BTNPackageTest, SteadyStateTransportIsTheFirstWordFromColumnThirtyOne)
{
    const QStringList lines = writtenLines();
    const int record = lines.indexOf(lineWith(lines, "-- 21. PERLEN NSTP TSMULT SSFlag for Period 2"));
    ASSERT_GT(record, 0);
    const QString fields = lines.at(record).left(30);
    const struct
    {
        const char* rest;  // from column 31 on
        bool steady;
    } cases[] = {
        {"    SSTATE", true},
        {"       SState -- columns 38 to 43", true},
        {"sstate", true},
        {" , 'SSTATE' quoted", true},
        {"SSTATE,transient", true},
        {"   xSSTATE", false},
        {"   SSTATEx", false},
        {"   transient SSTATE", false},
        {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rest);
        QStringList edited = lines;
        edited[record] = fields + QString::fromLatin1(c.rest);
        model->grid().discretization->periods[1].SSFlag = !c.steady;
        QString log;
        ASSERT_TRUE(import(edited.join("\r\n"), &log)) << log.toStdString();
        EXPECT_EQ(model->grid().discretization->periods[1].SSFlag, c.steady);
        EXPECT_EQ(lineWith(writtenLines(), "SSFlag for Period 2").mid(30, 10).trimmed(), c.steady ? "SSTATE" : "")
            << "written where the engine reads it";
    }
}

// With IATS the engine takes the periods' time steps from the file of the name file's TSO entry:
// it reads record 21 for SSTATE alone (its other fields need be no numbers) and no step lengths
// (record 22), whatever TSMULT says; without a TSO entry it turns IATS off and reads them.
TEST_F(BTNPackageTest, TimeStepsOfTheTimeStepFileAreNotReadFromThePeriods)
{
    transport.TransportModel = ZMt3dData::MT3DUSGS;
    model->grid().discretization->periods[0].TransportStepSize = 0.25;
    model->grid().discretization->periods[1].TransportStepSize = 0.5;
    model->grid().discretization->periods[1].SSFlag = true;
    QStringList lines = writtenLines();
    lines[3] += "         1";
    const int first = lines.indexOf(lineWith(lines, "-- 21. PERLEN NSTP TSMULT SSFlag for Period 1"));
    ASSERT_GT(first, 0);
    lines[first] = "  the steps of the TSO file";
    lines[first + 2] = "   x   y   z                  SSTATE";
    const QString text = lines.join("\r\n");
    model->grid().discretization->periods[1].SSFlag = false;
    model->grid().discretization->periods[1].TransportStepSize = 0;
    transport.setInputFiles({Mt3dInputFile("tso", fileWith("steps.tso", "\r\n"), "14")});
    QString log;
    ASSERT_TRUE(import(text, &log)) << log.toStdString();
    EXPECT_EQ(transport.IATS, 1);
    EXPECT_EQ(model->grid().discretization->periods[0].TransportStepSize, 0.25);
    EXPECT_TRUE(model->grid().discretization->periods[1].SSFlag);
    EXPECT_EQ(model->grid().discretization->periods[1].TransportStepSize, 0.5);
    EXPECT_TRUE(writtenLines().at(3).endsWith("         1")) << "IATS written again";
    // Without the TSO entry, record 21 is read as ever.
    transport.setInputFiles({});
    log.clear();
    EXPECT_FALSE(import(text, &log));
    EXPECT_TRUE(log.contains("PERLEN")) << log.toStdString();
}

// A field that is no number of its kind (NaN, an overflow, a word, a fraction where a whole
// number stands) is refused naming its line and what was expected; none reads as 0.
TEST_F(BTNPackageTest, ImportRefusesFieldsThatAreNoNumbers)
{
    transport.CINACT = -999;
    const QStringList written = writtenLines();
    struct Case {
        const char* comment;  // the damaged line ends with it
        int field;            // the 10-column field replaced
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"--14. CINACT, THKMIN", 0, "       nan", "\"nan\" is not a finite number (expected CINACT)"},
        {"--16. NPRS", 0, "       abc", "\"abc\" is not a whole number (expected NPRS)"},
        {" -- 18. NOBS, NPROBS", 0, "       2.5", "\"2.5\" is not a whole number (expected NOBS)"},
        {" -- 23. DT0, MXSTRN, TTSMULT, TTSMAX for Period 1", 2, "     1e400",
         "\"1e400\" is not a finite number (expected TTSMULT)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.comment);
        QStringList damaged = written;
        int line = 0;
        while (line < damaged.size() && !damaged.at(line).endsWith(QLatin1String(c.comment)))
            ++line;
        ASSERT_LT(line, damaged.size());
        damaged[line].replace(c.field * 10, 10, QLatin1String(c.text));
        QString log;
        transport.CINACT = 7;
        EXPECT_FALSE(import(damaged.join("\r\n"), &log));
        EXPECT_TRUE(log.contains(QStringLiteral("in.btn, line %1: %2").arg(line + 1).arg(QLatin1String(c.reason))))
            << log.toStdString();
    }
}

}  // namespace
