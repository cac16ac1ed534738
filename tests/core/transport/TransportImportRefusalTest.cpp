// Damaged copies of the transport fixtures (TransportRefusalCases.h): a record the file ends
// before, a field that is no finite number, a count the file cannot hold or a value the engine
// stops on fails the import, and the person is told the file, the line and the reason; what the
// engine runs on all the same is taken, as the engine reads it.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/transport/TransportRefusalCases.h"
#include "core/transport/TransportTestProject.h"
#include "core/formats/ModflowInputReader.h"
#include "support/MemoryCappedChild.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dGCGPackage.h"
#include "core/transport/Mt3dSSMPackage.h"
#include "core/packages/base/BasicPackageFactories.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>
#include <functional>

namespace {

using namespace transportcases;

// A copy of a transport fixture with one of its files damaged as a case says.
class DamagedTransportCopy : public TransportTestProject
{
protected:
    template <class Case>
    void makeDamagedCopy(const Case& c)
    {
        copy = folder.filePath(QLatin1String(c.fixture));
        ASSERT_TRUE(testsupport::copyFixtureFolder(QStringLiteral("mt3dusgs/") + QLatin1String(c.fixture), copy));
        ASSERT_TRUE(applyEdits(c, copy));
    }
    template <class Case>
    QString damagedFile(const Case& c) const
    {
        return copy + "/" + c.file;
    }

    // The transport model of the copy, with its flow model where the case has one (or where
    // `flowModel` asks for it); null where the flow import refuses (its failure kept in flowFailure).
    template <class Case>
    std::unique_ptr<ZModflowData> modelOf(const Case& c, bool flowModel = false)
    {
        if (!flowModel && !withFlowModel(c))
            return makeModel("p7", 21, 15, 8, 1);
        flowNameFile = flowNameFileIn(copy);
        registerPackageFactory(PackageKind::LAK);
        registerPackageFactory(PackageKind::SFR2);
        auto model = importRegisteredModel(flowNameFile, QLatin1String(c.fixture), folder.path());
        PackageKindTable::registerFactory(PackageKind::SFR2, {});
        return model;
    }
    // The name file of the copy's flow model: the one that is not the transport model's.
    static QString flowNameFileIn(const QString& folder)
    {
        for (const QString& name : QDir(folder).entryList({"*.nam"}, QDir::Files))
            if (!name.endsWith(QLatin1String("_mt.nam")))
                return folder + "/" + name;
        return {};
    }
    template <class Case>
    QString transportNameFile(const Case& c) const
    {
        return copy + "/" + QLatin1String(c.fixture) + "_mt.nam";
    }

    BasicPackageClasses classes;
    testsupport::RecordingInteraction interaction;
    QString copy;
    QString flowNameFile;  // empty without a flow model
};

class TransportImportRefusal : public ::testing::TestWithParam<RefusalCase>, public DamagedTransportCopy
{
};

TEST_P(TransportImportRefusal, IsRefusedWithFileLineAndReasonShownToThePerson)
{
    const RefusalCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(makeDamagedCopy(c));
    const QString path = c.refusedFile ? copy + "/" + c.refusedFile : damagedFile(c);
    auto model = modelOf(c);
    ASSERT_TRUE(model) << "the flow model of the copy is refused";
    ZMt3dData& transport = *model->GetMt3dData();
    const ImportOutcome refused = transport.importMt3dModel(flowNameFile, transportNameFile(c));
    EXPECT_FALSE(refused);
    const QString expected = ModflowInputReader::location(path, c.line) + ": " + c.refusal;
    EXPECT_EQ(model->importFailure().toStdString(), expected.toStdString());
    const QStringList told = interaction.messages + QStringList{refused.log.question};
    EXPECT_TRUE(std::any_of(told.begin(), told.end(), [&](const QString& text) { return text.contains(expected); }))
        << "expected: " << expected.toStdString() << "\n told: " << told.join(" | ").toStdString();
}

INSTANTIATE_TEST_SUITE_P(DamagedCopies, TransportImportRefusal, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.what); });

// A count of transport periods the file cannot hold, over a flow model of one steady period: the
// import makes no period before its records are read, so it ends at the file's end within a small
// part of memory (it once made every period first, and failed to allocate them).
class TransportPeriodCountTheFileCannotHold : public ::testing::Test, public DamagedTransportCopy
{
};

TEST_F(TransportPeriodCountTheFileCannotHold, IsRefusedWithinAMemoryCap)
{
    for (const char* what : {"EndlessTransportPeriods", "TransportPeriodsBeyondWholeNumbers"}) {
        SCOPED_TRACE(what);
        const RefusalCase& c = *std::find_if(std::begin(kRefusals), std::end(kRefusals),
                                             [&](const RefusalCase& r) { return QLatin1String(r.what) == QLatin1String(what); });
        ASSERT_NO_FATAL_FAILURE(makeDamagedCopy(c));
        auto model = modelOf(c);
        ASSERT_TRUE(model);
        constexpr quint64 kMiB = 1024 * 1024;
        const testsupport::CappedRun run = testsupport::runWithMemoryCap(256 * kMiB, 120, [&] {
            const bool imported = bool(model->GetMt3dData()->importMt3dModel(flowNameFile, transportNameFile(c)));
            return QByteArray::number(imported) + ' ' + model->importFailure().toUtf8();
        });
        ASSERT_TRUE(run.ended) << "the import took more than 256 MiB or did not end (status " << run.status << ")";
        EXPECT_EQ(run.output.toStdString(),
                  "0 " + (ModflowInputReader::location(damagedFile(c), c.line) + ": " + c.refusal).toStdString());
    }
}

// The same count in a SEAWAT model over a flow model of one steady period (box1), imported as the
// window imports a SEAWAT name file: the basic transport file is read by the same reader.
TEST_F(TransportPeriodCountTheFileCannotHold, IsRefusedWithinAMemoryCapInASeawatModel)
{
    copy = folder.filePath("box1");
    ASSERT_TRUE(testsupport::copyFixtureFolder(QStringLiteral("seawat/box1"), copy));
    const QString btn = copy + "/case1.btn";
    ASSERT_TRUE(testsupport::writeWholeFile(
        btn, testsupport::replaceLine(3, "        20         1        20  99999999         1         1")(
                 testsupport::readWholeFile(btn))));
    const int lines = testsupport::readWholeFile(btn).count('\n');
    constexpr quint64 kMiB = 1024 * 1024;
    const testsupport::CappedRun run = testsupport::runWithMemoryCap(256 * kMiB, 120, [&] {
        auto model = std::make_unique<ZModflowData>();
        model->m_id = "box1";
        model->setProjectFolder(folder.path());
        if (!model->ImportBasicFiles(copy + "/seawat.nam", nullptr))
            return QByteArray("the flow model is refused");
        // The flow part imports; the transport part's refusal is offered with its log.
        return model->ImportModelFromNameFile().log.question.toUtf8();
    });
    ASSERT_TRUE(run.ended) << "the import took more than 256 MiB or did not end (status " << run.status << ")";
    const QString expected = ModflowInputReader::location(btn, lines) +
                             ": the file ends before the records of stress period 2 (NPER is 99999999); the engine "
                             "stops at its end";
    EXPECT_TRUE(QString::fromUtf8(run.output).contains(expected)) << run.output.toStdString();
}

class TransportImportTaken : public ::testing::TestWithParam<TakenCase>, public DamagedTransportCopy
{
};

TEST_P(TransportImportTaken, IsImportedAsTheEngineReadsIt)
{
    const TakenCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(makeDamagedCopy(c));
    auto model = modelOf(c);
    ASSERT_TRUE(model) << "the flow model of the copy is refused";
    ZMt3dData& transport = *model->GetMt3dData();
    ASSERT_TRUE(transport.importMt3dModel(flowNameFile, transportNameFile(c))) << model->importFailure().toStdString();
    EXPECT_EQ(c.kept(transport, *model).toStdString(), c.keptText);
    if (!c.warning)
        return;
    const QString log = QString::fromLatin1(testsupport::readWholeFile(model->GetModelFolder(false) + "/mt3d_import_log.txt"));
    // The fixture's own lines the engine never reads, of the files the case leaves as they are.
    int ownWarnings = 0;
    for (const FixtureLinesLeft& left : kFixtureLinesLeft)
        if (QLatin1String(left.fixture) == QLatin1String(c.fixture) && !editedFiles(c).contains(QLatin1String(left.file))) {
            const QString own = ModflowInputReader::warningLine(
                ModflowInputReader::location(copy + "/" + left.file, left.line) + ": " + QString::fromUtf8(left.warning));
            EXPECT_EQ(log.count(own), 1) << "expected: " << own.toStdString() << "\nlog:\n" << log.toStdString();
            ++ownWarnings;
        }
    const QString expected = ModflowInputReader::warningLine(
        ModflowInputReader::location(damagedFile(c), c.warningLine) + ": " + QString::fromUtf8(c.warning));
    EXPECT_EQ(log.count(expected), 1) << "expected: " << expected.toStdString() << "\nlog:\n" << log.toStdString();
    if (c.laterWarning) {
        const QString later = ModflowInputReader::warningLine(
            ModflowInputReader::location(damagedFile(c), c.laterLine) + ": " + QString::fromUtf8(c.laterWarning));
        EXPECT_EQ(log.count(later), 1) << "expected: " << later.toStdString() << "\nlog:\n" << log.toStdString();
    }
    EXPECT_EQ(log.count(QStringLiteral("Warning")), ownWarnings + (c.laterWarning ? 2 : 1)) << log.toStdString();
}

INSTANTIATE_TEST_SUITE_P(DamagedCopies, TransportImportTaken, ::testing::ValuesIn(kTaken),
                         [](const auto& info) { return std::string(info.param.what); });

// The first `count` fields of ten columns of a fixed-field line, each number as its value.
QStringList tenColumnFields(const QString& line, int count)
{
    QStringList fields;
    for (int i = 0; i < count; ++i) {
        const QString field = line.mid(i * 10, 10).trimmed();
        bool number = false;
        const double value = field.toDouble(&number);
        fields << (number ? QString::number(value, 'g', 17) : field);
    }
    return fields;
}

QStringList fileLines(const QString& path)
{
    return QString::fromLatin1(testsupport::readWholeFile(path)).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
}

// Over a flow model of one steady period the engine runs each of the basic transport file's
// periods on the one flow solution; what the model keeps of them is written again as read, and a
// transport package that keeps its data with the flow model's periods refuses them by its name.
class TransportPeriodsPastTheFlowModel : public ::testing::Test, public DamagedTransportCopy
{
protected:
    static const TakenCase& threePeriods()
    {
        return *std::find_if(std::begin(kTaken), std::end(kTaken), [](const TakenCase& c) {
            return QLatin1String(c.what) == QLatin1String("ThreeTransportPeriodsOnOneSteadyFlowPeriod");
        });
    }
};

TEST_F(TransportPeriodsPastTheFlowModel, BasicTransportAndMixingFilesAreWrittenAgainFieldForField)
{
    const TakenCase& c = threePeriods();
    ASSERT_NO_FATAL_FAILURE(makeDamagedCopy(c));
    auto model = modelOf(c, true);
    ASSERT_TRUE(model) << "the flow model of the copy is refused";
    ZMt3dData& transport = *model->GetMt3dData();
    ASSERT_TRUE(transport.importMt3dModel(flowNameFile, transportNameFile(c))) << model->importFailure().toStdString();
    ASSERT_EQ(transport.transportPeriodCount(), 3);
    EXPECT_EQ(model->grid().discretization->periods.size(), 1);

    // The dimension record, NPRS and TIMPRS, and records 21 and 23 of each period.
    const QStringList readBtn = fileLines(copy + "/p7.btn");
    const QStringList writtenBtn = QString(writtenFile(*transport.btn)).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    const auto writtenLine = [&](const QString& comment, int after = 0) {
        const int at = writtenBtn.indexOf(QRegularExpression(".*" + QRegularExpression::escape(comment) + ".*"));
        return at < 0 ? QString() : writtenBtn.value(at + after);
    };
    EXPECT_EQ(tenColumnFields(writtenBtn.value(2), 6), tenColumnFields(readBtn.at(2), 6));
    EXPECT_EQ(tenColumnFields(writtenLine("NPRS"), 1), tenColumnFields(readBtn.at(43), 1));
    EXPECT_EQ(tenColumnFields(writtenLine("NPRS", 1), 4), tenColumnFields(readBtn.at(44), 4));
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_EQ(tenColumnFields(writtenLine(QString("-- 21. PERLEN NSTP TSMULT SSFlag for Period %1").arg(p + 1)), 4),
                  tenColumnFields(readBtn.at(51 + 2 * p), 4));
        EXPECT_EQ(tenColumnFields(writtenLine(QString("-- 23. DT0, MXSTRN, TTSMULT, TTSMAX for Period %1").arg(p + 1)), 4),
                  tenColumnFields(readBtn.at(52 + 2 * p), 4));
    }

    // Each period's NSS and point sources (the second reusing the first's), after MXSS.
    const QStringList readSsm = fileLines(copy + "/p7.ssm");
    const QStringList writtenSsm =
        QString(writtenFile(*transport.ssm)).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    const int fieldsOfLine[] = {1, 5, 1, 1, 5};
    for (int i = 0; i < int(std::size(fieldsOfLine)); ++i)
        EXPECT_EQ(tenColumnFields(writtenSsm.value(2 + i), fieldsOfLine[i]), tenColumnFields(readSsm.at(2 + i), fieldsOfLine[i]))
            << "line " << 3 + i;
    EXPECT_TRUE(writtenSsm.mid(7).join(QString()).trimmed().isEmpty()) << writtenSsm.join('\n').toStdString();
}

// A later period's well of other concentrations than the flow model's one period gives it: the
// engine takes each transport period's point sources, the well keeps its period's.
TEST_F(TransportPeriodsPastTheFlowModel, ALaterPeriodsOwnWellConcentrationsAreKeptForThatPeriod)
{
    const TakenCase& three = threePeriods();
    const TakenCase c{"OtherWellConcentration", three.file, three.edit, nullptr, nullptr, false, "p7", 0, nullptr, 0,
                      nullptr,
                      {{"p7.ssm", testsupport::wholeFile(testsupport::replaceLine(
                                      7, "         7         8         3       50.         2")(kThreePeriodsOfP7Sources))}}};
    ASSERT_NO_FATAL_FAILURE(makeDamagedCopy(c));
    auto model = modelOf(c, true);
    ASSERT_TRUE(model) << "the flow model of the copy is refused";
    ZMt3dData& transport = *model->GetMt3dData();
    ASSERT_TRUE(transport.importMt3dModel(flowNameFile, transportNameFile(c))) << model->importFailure().toStdString();
    const int slot = transport.getActiveSpecies().value(0).index;
    const auto wellConcentrationOf = [&](int period) {
        const QList<ss> sources = transport.ssm->GetPointSources(period);
        return sources.size() == 1 ? sources.first().concentration(0, slot) : -1.0;
    };
    const auto expectThePeriodsConcentrations = [&] {
        EXPECT_EQ(wellConcentrationOf(0), 100.0) << "the flow model's period";
        EXPECT_EQ(wellConcentrationOf(1), 100.0) << "the second period reuses the first's";
        EXPECT_EQ(wellConcentrationOf(2), 50.0);
    };
    expectThePeriodsConcentrations();

    // Written again field for field: the first period's well, NSS -1, then the third's well.
    const QStringList readSsm = fileLines(copy + "/p7.ssm");
    const QStringList writtenSsm =
        QString(writtenFile(*transport.ssm)).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    const int fieldsOfLine[] = {1, 5, 1, 1, 5};
    for (int i = 0; i < int(std::size(fieldsOfLine)); ++i)
        EXPECT_EQ(tenColumnFields(writtenSsm.value(2 + i), fieldsOfLine[i]), tenColumnFields(readSsm.at(2 + i), fieldsOfLine[i]))
            << "line " << 3 + i;

    // Kept in the transport model's stored settings.
    ASSERT_TRUE(transport.writeXML());
    transport.laterPeriodConcentrations.clear();
    ASSERT_TRUE(transport.readXML());
    expectThePeriodsConcentrations();

    // A refined column takes the place to each of its new columns, as the well's record goes.
    ASSERT_EQ(transport.laterPeriodConcentrations.size(), 1);
    QList<int> columns = QVector<int>(21, 1).toList();
    columns[2] = 2;
    transport.refineGrid(columns, QVector<int>(15, 1).toList(), QVector<int>(8, 1).toList(), nullptr);
    QList<int> refinedColumns;
    for (const ZMt3dData::LaterPeriodConcentrations& cell : qAsConst(transport.laterPeriodConcentrations))
        refinedColumns << cell.column;
    EXPECT_EQ(refinedColumns, QList<int>({2, 3}));
}

TEST_F(TransportPeriodsPastTheFlowModel, AreRefusedWhereAPackageCannotHoldThemNamingIt)
{
    const TakenCase& three = threePeriods();
    const auto uzsftOfThreePeriods = [](const QByteArray& text) {
        QByteArray edited = testsupport::replaceLine(3, "         1         3        15         3         1         1")(text);
        for (int p = 0; p < 2; ++p)
            edited = testsupport::appendLine("        0.     10000        1.        0.")(
                testsupport::appendLine("      100.         1        1.")(edited));
        return edited;
    };
    const struct
    {
        TakenCase copy;
        const char* refusedFile;
        const char* refusal;
    } cases[] = {
        // The unsaturated zone's transport, first of uzsft's name file of the two per-period files.
        {{"UnsaturatedZoneTransport", "uzsft.btn", uzsftOfThreePeriods, nullptr, nullptr, false, "uzsft"},
         nullptr,
         "uzsft.uzt: the UZT2 Package reads its data for each of the basic transport file's 3 stress periods, and the "
         "program keeps the UZT2 Package's data with the flow model's one steady stress period, which cannot hold more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.copy.what);
        ASSERT_NO_FATAL_FAILURE(makeDamagedCopy(c.copy));
        auto model = modelOf(c.copy, true);
        ASSERT_TRUE(model) << "the flow model of the copy is refused";
        EXPECT_FALSE(model->GetMt3dData()->importMt3dModel(flowNameFile, transportNameFile(c.copy)));
        EXPECT_TRUE(model->importFailure().contains(QLatin1String(c.refusal))) << model->importFailure().toStdString();
        if (c.refusedFile) {
            EXPECT_TRUE(model->importFailure().startsWith(ModflowInputReader::location(copy + "/" + c.refusedFile, 6)))
                << model->importFailure().toStdString();
        }
    }

    // SEAWAT simulates flow and transport in the same periods.
    ASSERT_NO_FATAL_FAILURE(makeDamagedCopy(three));
    auto seawat = modelOf(three);
    const QString nameFile = fileWith("seawat.nam", "BTN 0 " + copy + "/p7.btn\n");
    EXPECT_FALSE(seawat->GetMt3dData()->importSeawatModel(nameFile));
    EXPECT_EQ(seawat->importFailure().toStdString(),
              "p7.btn: NPER is 3 in the BTN Package input file, more than the flow model's 1 stress period; the program "
              "keeps a SEAWAT model's transport periods with the flow model's and cannot hold more");
}

// The CTS file is passed over once its wells are checked against the flow model's: cts1's own
// file says nothing more, and where the program cannot check them the log says why.
class TreatmentSystemsImport : public ::testing::Test, public DamagedTransportCopy
{
protected:
    struct CtsCopy
    {
        const char* fixture = "cts1";
        const char* file = "cts1.cts";
        Edit edit = [](const QByteArray& text) { return text; };
    };
    QString importLog(ZModflowData& model) const
    {
        return QString::fromLatin1(testsupport::readWholeFile(model.GetModelFolder(false) + "/mt3d_import_log.txt"));
    }
};

TEST_F(TreatmentSystemsImport, MatchingWellsPassTheFileOverWithNothingMoreSaid)
{
    const CtsCopy c;
    ASSERT_NO_FATAL_FAILURE(makeDamagedCopy(c));
    auto model = modelOf(c);
    ASSERT_TRUE(model);
    ZMt3dData& transport = *model->GetMt3dData();
    ASSERT_TRUE(transport.importMt3dModel(flowNameFile, transportNameFile(c))) << model->importFailure().toStdString();
    EXPECT_EQ(transport.passedOverFiles, QStringList{"CTS cts1.cts"});
    const QString log = importLog(*model);
    EXPECT_TRUE(log.contains("....The file type 'cts' (")) << log.toStdString();
    EXPECT_FALSE(log.contains("not checked")) << log.toStdString();
    EXPECT_FALSE(log.contains("cts1.cts, line")) << log.toStdString();
}

TEST_F(TreatmentSystemsImport, WellsThatCannotBeCheckedAreSaidSoAndTheFileIsPassedOver)
{
    // Each copy's CTS well 8 of the second period lies in another cell than WEL record 8.
    const QByteArray otherCell = "         1        22        25         8";
    const QString notChecked = "....The CTS wells are not checked against the flow model's wells: ";
    struct Case
    {
        const char* what;
        bool withFlowModel;
        bool withMnw2;
        QByteArray firstRecord;
        QString said;  // after the CTS file's path, or a whole line
    };
    const QByteArray limits = "         2        52         4         4         8         0        ";
    const Case cases[] = {
        {"without the flow model", false, false, limits + "1", notChecked +
                                                                   "the flow model's name file was not read by this "
                                                                   "import.\r\n"},
        {"wells of MNW2", true, true, limits + "0",
         ", line 1: ICTSPKG is 0: the engine numbers the CTS wells among the flow model's MNW2 wells; the CTS wells "
         "are not checked against the flow model's wells, and the file is passed over\r\n"},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(t.what);
        CtsCopy c;
        c.edit = [&](const QByteArray& text) { return replaceLine(1, t.firstRecord)(replaceLine(38, otherCell)(text)); };
        ASSERT_NO_FATAL_FAILURE(makeDamagedCopy(c));
        std::unique_ptr<ZModflowData> model;
        if (t.withFlowModel) {
            model = modelOf(c);
            ASSERT_TRUE(model);
        } else {
            model = makeModel("cts1", 31, 31, 1, 2);
            flowNameFile.clear();
        }
        if (t.withMnw2) {
            // The mixing package's import reads the flow name file again, which then lists MNW2.
            ASSERT_TRUE(testsupport::writeWholeFile(copy + "/cts1.mnw2", "0 0\n"));
            ASSERT_TRUE(testsupport::writeWholeFile(
                flowNameFile, testsupport::readWholeFile(flowNameFile) + "MNW2    50      cts1.mnw2\n"));
        }
        ZMt3dData& transport = *model->GetMt3dData();
        ASSERT_TRUE(transport.importMt3dModel(flowNameFile, transportNameFile(c))) << model->importFailure().toStdString();
        EXPECT_EQ(transport.passedOverFiles, QStringList{"CTS cts1.cts"});
        const QString log = importLog(*model);
        const QString expected = t.said.startsWith(',') ? ModflowInputReader::warningLine(damagedFile(c) + t.said.chopped(2))
                                                        : t.said;
        EXPECT_EQ(log.count(expected), 1) << "expected: " << expected.toStdString() << "\nlog:\n" << log.toStdString();
    }
}

class TransportFixtureImport : public ::testing::Test, public DamagedTransportCopy
{
};

// Every transport fixture's import says of its files just the lines of data the engine never
// reads that the table of the fixtures' lines left names.
TEST_F(TransportFixtureImport, SaysTheLinesItsEngineNeverReads)
{
    for (const char* fixture : {"cts1", "p7", "uzsft"}) {
        SCOPED_TRACE(fixture);
        const QByteArray nameFile = QByteArray(fixture) + "_mt.nam";
        const TakenCase undamaged{"Undamaged", nameFile.constData(), [](const QByteArray& text) { return text; }, {},
                                  "", true, fixture};
        ASSERT_NO_FATAL_FAILURE(makeDamagedCopy(undamaged));
        auto model = modelOf(undamaged);
        ASSERT_TRUE(model) << "the flow model of the fixture is refused";
        ASSERT_TRUE(model->GetMt3dData()->importMt3dModel(flowNameFile, transportNameFile(undamaged)))
            << model->importFailure().toStdString();
        const QString log = QString::fromLatin1(testsupport::readWholeFile(model->GetModelFolder(false) + "/mt3d_import_log.txt"));
        QStringList said;
        for (const QString& line : log.split(QStringLiteral("\r\n")))
            if (line.startsWith(QLatin1String("....Warning: ")) && line.contains(QLatin1String("where the file's last item ends")))
                said << line;
        QStringList expected;
        for (const FixtureLinesLeft& left : kFixtureLinesLeft)
            if (QLatin1String(left.fixture) == QLatin1String(fixture))
                expected << ModflowInputReader::warningLine(ModflowInputReader::location(copy + "/" + left.file, left.line) +
                                                            ": " + QString::fromUtf8(left.warning))
                                .trimmed();
        said.sort();
        expected.sort();
        EXPECT_EQ(said.join('\n').toStdString(), expected.join('\n').toStdString());
    }
}

}  // namespace
