/*
 * Checks the exchange of observation points and their time series with Excel workbooks, in both
 * directions. Some tests export a set and read the file with the Workbook class and, where Python
 * has it, with openpyxl. Others write a workbook by hand, verify it into a log and import it.
 * Point identity, layer numbering and the handling of sheet names are checked on the set and on
 * the series stored in the model's database. Layers and rows count from zero in code but from one
 * in the sheets and the log, which explains many of the expected numbers.
 */
#include "core/observations/ObservationTestModel.h"
#include "core/model/ZMt3dData.h"
#include "core/observations/ObservationWorkbook.h"
#include "core/observations/ZObservation.h"
#include "platform/Workbook.h"
#include "support/TransportSpecies.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

// A Python with openpyxl, the outside reader the workbooks are checked with; empty without one.
QString openpyxlPython()
{
    // The system's interpreter is tried before the one found on the PATH, as either may lack the
    // module.
    for (const QString& candidate : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess probe;
        probe.start(candidate, {"-c", "import openpyxl"});
        // A program that cannot be started makes waitForFinished return false, so a missing
        // candidate is passed over like one without openpyxl.
        if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0)
            return candidate;
    }
    return QString();
}

// What openpyxl reads of a workbook: per sheet its name, row count and the given cells.
QString readWithOpenpyxl(const QString& python, const QString& path, const QString& script)
{
    QProcess run;
    // The path travels as an argument and not inside the script text, so it needs no quoting for
    // Python. The script finds the opened workbook as book.
    run.start(python, {"-c", "import openpyxl, sys\nbook = openpyxl.load_workbook(sys.argv[1])\n" + script, path});
    // The exit code is not looked at: a failing script prints no result, and the caller's
    // comparison then fails on the text.
    run.waitForFinished(60000);
    return QString::fromUtf8(run.readAllStandardOutput()).trimmed();
}

// A model of 4 x 3 cells in three layers, day time unit, starting 1 January 2000.
class ObservationWorkbookTest : public ObservationTestModel
{
protected:
    void SetUp() override
    {
        makeModel(4, 3, 3);
        model->timeUnit = 3;
        // Elapsed times are turned into dates from this start, so the expected day numbers in the
        // date test depend on it.
        model->m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
        set = new ZObservation(model.get());
        model->setObservationSet(set);
        // The log and the series go to the model's folder, which has to exist before a test writes
        // there.
        QDir().mkpath(model->GetModelFolder(true));
    }
    ObservationPoint& addPoint(const QString& name, int layer, double x, double y)
    {
        // Starts from a point placed in cell (0, 0) so that its grid data are filled. The position
        // is then replaced without placing the point again, so col and the weights still belong to
        // that cell until an import works them out.
        ObservationPoint p = pointInCell(0, 0, 0.5, 0.5);
        p.name = p.label = name;
        p.Layer = layer;
        p.mercator = p.geographic = ZPoint2D(x, y);
        // One share per model layer. A point in a single layer has 1 there and 0 elsewhere; for
        // layer -1 the shares stay 0 and the test sets them.
        p.TierBlend = {0, 0, 0};
        if (layer >= 0)
            p.TierBlend[layer] = 1;
        return *set->points.insert(p.id, p);
    }
    QString path(const QString& name) { return folder.filePath(name); }
    // A workbook of the given sheets, each a list of rows of cells (numbers or texts).
    QString writeBook(const QString& name, const QList<QPair<QString, QList<QVariantList>>>& sheets)
    {
        // Indices are zero-based: list row 0 becomes Excel row 1, the header. An invalid QVariant
        // leaves its cell unwritten, which is how a test makes an empty value.
        Workbook book;
        for (const auto& sheet : sheets) {
            WorkbookSheet* s = book.addSheet(sheet.first);
            for (int r = 0; r < sheet.second.size(); ++r)
                for (int c = 0; c < sheet.second[r].size(); ++c) {
                    const QVariant& v = sheet.second[r][c];
                    if (v.type() == QVariant::String)
                        s->writeStr(r, c, v.toString());
                    else if (v.isValid())
                        s->writeNum(r, c, v.toDouble());
                }
        }
        // EXPECT and not ASSERT, as ASSERT can only be used in functions that return void.
        EXPECT_TRUE(book.save(path(name))) << book.errorMessage().toStdString();
        return path(name);
    }
    QList<QVariantList> pointRows(const QList<QVariantList>& rows)
    {
        // The header of the Cartesian layout. Test rows must give their cells in this order, with
        // Y before X.
        return QList<QVariantList>{{"Active", "PointName", "Label", "Layer", "Y", "X", "Elevation"}} + rows;
    }
    QString verifyLog(const QString& fileName, bool* passed)
    {
        // Asked for once and kept, so that the log is read from the very path it was written to.
        const QString logPath = ObservationWorkbook::newImportLogPath(model->GetModelFolderPath(true));
        bool opened = false;
        *passed = ObservationWorkbook(*set).verify(fileName, logPath, &opened);
        // Separates a workbook that cannot be opened from one that opens but fails the check;
        // passed alone does not tell them apart.
        EXPECT_TRUE(opened);
        QFile log(logPath);
        log.open(QIODevice::ReadOnly);
        return QString::fromLocal8Bit(log.readAll());
    }
    ObservationPoint* named(const QString& name)
    {
        // Walks the set by reference, so the result points at the stored point and should not be
        // kept across an import.
        for (ObservationPoint& p : set->points)
            if (p.name == name)
                return &p;
        return nullptr;
    }

    ZObservation* set = nullptr;
};

// Names in the order the export must give them; the header test compares them by index.
const QStringList kSheets{"ObservationPoints", "Head", "Drawdown", "Concentration", "tmax", "tmin", "precip",
                          "humidity", "pan_evap", "potet", "wind_speed", "streamflow", "snowdepth", "solrad", "stage",
                          "layerProportion"};

TEST_F(ObservationWorkbookTest, AnEmptySetGivesSixteenSheetsOfHeaders)
{
    QString error;
    ASSERT_TRUE(ObservationWorkbook(*set).exportToFile(path("empty.xlsx"), &error)) << error.toStdString();
    Workbook book;
    ASSERT_TRUE(book.load(path("empty.xlsx")));
    ASSERT_EQ(book.sheetCount(), 16);
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(book.getSheet(i)->name(), kSheets[i]);
        // lastRow counts rows, so 1 means the header alone.
        EXPECT_EQ(book.getSheet(i)->lastRow(), 1) << kSheets[i].toStdString();
    }
    EXPECT_EQ(book.getSheet(0)->readStr(0, 4), "Y") << "Cartesian project";
    EXPECT_EQ(book.getSheet(0)->readStr(0, 5), "X");
    // The concentration sheet has an additional column, since its series belong to a species as
    // well as to a point.
    EXPECT_EQ(book.getSheet(3)->readStr(0, 4), "Species");
    // Another file type is refused with false but without an error text, and no file is left
    // behind.
    EXPECT_FALSE(ObservationWorkbook(*set).exportToFile(path("old.xls"), &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(path("old.xls")));

    // Stays at the end of the test: GTEST_SKIP returns from the body, and checks placed after it
    // would not run on a machine without openpyxl.
    const QString python = openpyxlPython();
    if (python.isEmpty())
        GTEST_SKIP() << "python3-openpyxl not found: the outside reading is not checked";
    EXPECT_EQ(readWithOpenpyxl(python, path("empty.xlsx"),
                               "print(';'.join('%s:%d' % (s.title, s.max_row) for s in book.worksheets))"),
              "ObservationPoints:1;Head:1;Drawdown:1;Concentration:1;tmax:1;tmin:1;precip:1;humidity:1;pan_evap:1;"
              "potet:1;wind_speed:1;streamflow:1;snowdepth:1;solrad:1;stage:1;layerProportion:1");
}

TEST_F(ObservationWorkbookTest, DateTimesAreSpreadsheetDaysOfTheModelStart)
{
    ObservationPoint& p = addPoint("P1", 0, 50, 250);
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "HeadObservation", series({{0, 10}, {0.5, 11}}),
                                                      p.id, QString()));
    QString error;
    ASSERT_TRUE(ObservationWorkbook(*set).exportToFile(path("dates.xlsx"), &error));
    Workbook book;
    ASSERT_TRUE(book.load(path("dates.xlsx")));
    // The sheet is called Head; asking for HEAD shows that the search ignores case.
    WorkbookSheet* head = ObservationWorkbook::findSheet(book, "HEAD");
    ASSERT_NE(head, nullptr);
    ASSERT_EQ(head->lastRow(), 3);
    // Excel's day number for 1 January 2000 is 36526. An elapsed time of 0.5 days adds half a day,
    // giving 36526.5, or 12:00.
    EXPECT_DOUBLE_EQ(head->readNum(1, 4), 36526.0);
    EXPECT_DOUBLE_EQ(head->readNum(2, 4), 36526.5);
    // The cell must also carry a date format, or Excel would show a bare number.
    EXPECT_TRUE(head->isDate(1, 4));

    const QString python = openpyxlPython();
    if (python.isEmpty())
        GTEST_SKIP() << "python3-openpyxl not found: the outside reading is not checked";
    EXPECT_EQ(readWithOpenpyxl(python, path("dates.xlsx"),
                               "s = book['Head']\nprint(s['A2'].value, s['B3'].value, s['C3'].value, s['E3'].value)"),
              "P1 0.5 11 2000-01-01 12:00:00");
}

TEST_F(ObservationWorkbookTest, ExportThenImportKeepsThePointsAndTheirSeries)
{
    // Concentration series are exported for active species, so these must be set before the
    // export.
    testsupport::setActiveSpecies(*model->GetMt3dData(), {"Salt", "Tracer"});
    const QList<species> active = model->GetMt3dData()->getActiveSpecies();
    ObservationPoint& a = addPoint("Well A", 1, 123.4567891, 250.25);
    a.elevation = 12.3456789;
    a.label = "label  of A";
    ObservationPoint& b = addPoint("Well B", -1, 310, 60);
    // The shares of a point with layer -1 have to survive by way of the layerProportion sheet, as
    // the Layer column cannot hold them.
    b.TierBlend = {0, 0.25, 0.75};
    b.active = false;
    // Copied before the import, which rewrites the points; the references a and b are not used
    // after it.
    const QString idA = a.id, idB = b.id;
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "HeadObservation", series({{1, 5}, {2, 6}}), idA, {}));
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "runoffObservation", series({{3, 0.5}}), idB, {}));
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "ConcentrationObservation", series({{4, 7}}), idB,
                                                      active[1].id));
    // A series under a species that is not active, stored to see what becomes of it.
    ASSERT_TRUE(ObservationPoint::writeTimeValuesToDB(model.get(), "ConcentrationObservation", series({{4, 9}}), idB,
                                                      "inactive-species"));
    QString error;
    ASSERT_TRUE(ObservationWorkbook(*set).exportToFile(path("round.xlsx"), &error));
    bool passed = false;
    const QString log = verifyLog(path("round.xlsx"), &passed);
    ASSERT_TRUE(passed) << log.toStdString();
    ASSERT_TRUE(ObservationWorkbook(*set).importFile(path("round.xlsx")));

    ASSERT_EQ(set->points.size(), 2);
    // Looked up by the old id: the import matches points by name and keeps their ids.
    const ObservationPoint& a2 = set->points[idA];
    EXPECT_EQ(a2.name, "Well A");
    EXPECT_EQ(a2.label, "label of A") << "texts come back simplified";
    EXPECT_EQ(a2.Layer, 1);
    EXPECT_TRUE(a2.active);
    // Numbers pass through the workbook with six decimals: 123.4567891 becomes 123.456789.
    EXPECT_DOUBLE_EQ(a2.geographic.x, 123.456789);
    EXPECT_DOUBLE_EQ(a2.geographic.y, 250.25);
    EXPECT_DOUBLE_EQ(a2.elevation, 12.345679);
    EXPECT_EQ(a2.TierBlend, (QList<double>{0, 1, 0}));
    // Worked out anew by the import: x = 123.46 in cells 100 wide falls in the second column,
    // index 1. Before the export the point still had the column of cell (0, 0).
    EXPECT_EQ(a2.col, 1);
    const ObservationPoint& b2 = set->points[idB];
    EXPECT_FALSE(b2.active);
    EXPECT_EQ(b2.Layer, -1);
    EXPECT_EQ(b2.TierBlend, (QList<double>{0, 0.25, 0.75}));

    QList<TimeValue> values;
    ObservationPoint::readTimeValuesFromDB(model.get(), "HeadObservation", &values, idA, {});
    ASSERT_EQ(values.size(), 2);
    EXPECT_DOUBLE_EQ(values[1].elapsedTime, 2);
    EXPECT_DOUBLE_EQ(values[1].observedValue, 6);
    values.clear();
    ObservationPoint::readTimeValuesFromDB(model.get(), "runoffObservation", &values, idB, {});
    ASSERT_EQ(values.size(), 1);
    values.clear();
    ObservationPoint::readTimeValuesFromDB(model.get(), "ConcentrationObservation", &values, idB, active[1].id);
    ASSERT_EQ(values.size(), 1);
    EXPECT_DOUBLE_EQ(values[0].observedValue, 7);
    EXPECT_TRUE(storedRowNames("ConcentrationObservation_Bin_" + idB + "_inactive").isEmpty())
        << "series of inactive species are not exported, and the import replaced the point's rows";
}

TEST_F(ObservationWorkbookTest, VerificationLogsWhatIsWrongAndImportsNothing)
{
    addPoint("Old", 0, 50, 50);
    // Q1 and q1 collide because names are compared without case here, and layer 4 lies beyond the
    // model's three.
    const QString file = writeBook("bad.xlsx", {{"ObservationPoints", pointRows({{1, "P1", "a", 1, 10, 10},
                                                                                 {1, "Q1", "b", 1, 20, 20},
                                                                                 {1, "q1", "c", 4, 30, 30}})},
                                                {"Head", {{"PointName"}, {"p1", 1, 5}, {"P1", -1, 5}}}});
    bool passed = true;
    const QString log = verifyLog(file, &passed);
    EXPECT_FALSE(passed);
    EXPECT_TRUE(log.startsWith("Verify the following Excel workbook:\r\n" + file + "\r\nCheck the observation points.\r\n"))
        << log.toStdString();
    // Row 2 is the first row below the header. Its layer cell holds 1 and is logged as the
    // zero-based 0.
    EXPECT_TRUE(log.contains("Row 2: Name, Label layer, Y, X = P1, a, 0, 10, 10\r\n"));
    EXPECT_TRUE(log.contains("  Duplicate observation point name \"q1\" found in the Excel workbook."));
    // The limits are in the sheet's own numbering, where 0 stands for a point spread over layers
    // and 3 is the deepest layer.
    EXPECT_TRUE(log.contains("  Layer must lie between 0 and 3\r\n"));
    // Unlike the check for duplicates, the look-up of a series' point respects case: p1 is not
    // found although P1 exists.
    EXPECT_TRUE(log.contains("Check the head values.\r\n  Row 2: Observation point name \"p1\"does not exist.\r\n"));
    EXPECT_TRUE(log.contains("  Row 3: Time must be >= 0.\r\n"));
    EXPECT_TRUE(QFileInfo(ObservationWorkbook::newImportLogPath(model->GetModelFolderPath(true))).fileName().startsWith("ObservationImportLog_"));
    EXPECT_EQ(QFileInfo(ObservationWorkbook::newImportLogPath(model->GetModelFolderPath(true))).absolutePath(),
              QFileInfo(model->GetModelFolder(false)).absoluteFilePath());
    // The point from before is still the sole one; the rows of the workbook did not enter the set.
    ASSERT_EQ(set->points.size(), 1) << "verification changes nothing";
}

TEST_F(ObservationWorkbookTest, ImportReadsLayersProportionsAndAlternativeSheets)
{
    // Layer 0 makes Multi a spread point. For Two, the proportion rows for layers 0 and 4 lie
    // outside 1 to 3, and Nobody names no point; the verification still passes.
    const QString file = writeBook(
        "layers.xlsx",
        {{"ObservationPoints", pointRows({{1, "Multi", "m", 0, 10, 10}, {0, "Two", "t", 2, 150, 150}})},
         {"Head", {{"PointName"}, {"Two", 1, QVariant()}, {"Two", 2, 8, 0.5}}},
         {"runoff", {{"PointName"}, {"Two", 3, 4.5}, {"Nobody", 1, 1}}},
         {"LayerProportion", {{"PointName"}, {"Two", 3, 0.5}, {"Two", 0, 9}, {"Two", 4, 9}, {"Multi", 1, 0.2}}}});
    bool passed = false;
    verifyLog(file, &passed);
    ASSERT_TRUE(passed);
    ASSERT_TRUE(ObservationWorkbook(*set).importFile(file));
    ObservationPoint* multi = named("Multi");
    ObservationPoint* two = named("Two");
    ASSERT_TRUE(multi && two);
    EXPECT_EQ(multi->Layer, -1);
    // Its proportion row says layer 1, which is index 0. Layers without a row stay at 0, and the
    // shares are not scaled to a sum of 1.
    EXPECT_EQ(multi->TierBlend, (QList<double>{0.2, 0, 0}));
    EXPECT_EQ(two->Layer, 1);
    EXPECT_FALSE(two->active);
    // Index 1 comes from the point's own layer 2, index 2 from the proportion row for layer 3. The
    // value 9 of the two rows outside the range appears nowhere.
    EXPECT_EQ(two->TierBlend, (QList<double>{0, 1, 0.5}));

    QList<TimeValue> heads;
    ObservationPoint::readTimeValuesFromDB(model.get(), "HeadObservation", &heads, two->id, {});
    ASSERT_EQ(heads.size(), 2);
    EXPECT_EQ(heads[0].observedValue, TimeValue::kMissing) << "an empty Value is no observation";
    EXPECT_DOUBLE_EQ(heads[1].observedValue, 8);
    // The weight is the fourth cell of a series row, after name, time and value. Columns go by
    // position, as this header names only the first.
    EXPECT_DOUBLE_EQ(heads[1].weight, 0.5);
    QList<TimeValue> flows;
    ObservationPoint::readTimeValuesFromDB(model.get(), "runoffObservation", &flows, two->id, {});
    ASSERT_EQ(flows.size(), 1) << "a lone runoff sheet is read as streamflow";
    EXPECT_DOUBLE_EQ(flows[0].observedValue, 4.5);
}

TEST_F(ObservationWorkbookTest, AReimportedPointKeepsItsIdentity)
{
    // The id is copied, since the import may replace the stored point.
    const QString id = addPoint("Keep", 0, 50, 50).id;
    const QString file = writeBook("keep.xlsx", {{"ObservationPoints", pointRows({{1, "Keep", "k", 1, 60, 60}})}});
    ASSERT_TRUE(ObservationWorkbook(*set).importFile(file));
    ASSERT_EQ(set->points.size(), 1);
    // Same name, same id: series are stored under the id, so a new one would cut the point off
    // from them. The position still comes from the workbook.
    EXPECT_TRUE(set->points.contains(id));
    EXPECT_DOUBLE_EQ(set->points[id].mercator.x, 60);
}

}  // namespace
