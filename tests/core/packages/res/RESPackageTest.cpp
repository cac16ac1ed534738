// The reservoir package's stored cells, reservoirs and stage series, and the stage files.
#include "core/packages/res/RESStageFile.h"
#include "core/packages/res/ZModflowRESPackage.h"

#include "core/storage/ZDatabase.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/XDataStream.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/res/RESTestRecords.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "support/EngineRun.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

using StageSeries = QList<QPair<double, double>>;



// The 3 x 2 grid of two layers with its reservoir package.
class RESPackage : public ::testing::Test
{
protected:
    // Declared first because model refers into project and res is built from model; members are
    // initialised in the order of their declaration.
    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    ZModflowRESPackage* res = new ZModflowRESPackage(model.packageParts(), nullptr);  // owned by the model

    // Reads the database directly, so rows that a load would pass over show up too. LIKE ignores
    // ASCII case in SQLite, so the pattern matches the upper-case names, and the ordering keeps
    // comparisons stable.
    QStringList cellRowNames()
    {
        ZDatabase db(project.path);
        QStringList names;
        for (const QStringList& row :
             db.selectRows(QStringLiteral("SELECT Name FROM ModelData WHERE Name LIKE 'MDT_RES_cells%' ORDER BY Name"), 1))
            names << row.value(0);
        return names;
    }
    // Gives the attributes of the header document's root element. Their values are Base64-coded,
    // so callers pass them through fromBase64Value.
    QXmlStreamAttributes headerAttributes()
    {
        QXmlStreamReader reader(res->readCellsHeaderDocument(-1));
        reader.readNextStartElement();
        return reader.attributes();
    }
    // A fresh package of the same model that reads what the first one stored.
    ZModflowRESPackage* reopened()
    {
        // The old package is deleted before the new one is made, so the two do not exist side by
        // side. Pointers and references into the old one end here: data needed later has to be
        // copied first. Afterwards res points to the new package, which is why tests can call
        // reopened() and go on with res.
        delete res;
        res = new ZModflowRESPackage(model.packageParts(), nullptr);
        return res;
    }
};

TEST_F(RESPackage, IdentityFlagsAndVariables)
{
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::RES), res);
    EXPECT_EQ(res->key(), "MDT_RES");
    EXPECT_EQ(res->m_qsOutputFileName, "modflow.res1");
    EXPECT_EQ(res->templateFilename(), "pest.res1");
    EXPECT_EQ(res->m_fOpacity, 90);
    EXPECT_EQ(res->color2(), QColor(0, 0, 255));
    EXPECT_TRUE(res->ownModify && res->createOperation && res->unloadsAfterDrawing());
    EXPECT_TRUE(res->isTwoDimensional());
    EXPECT_FALSE(res->isPeriodDependent());
    EXPECT_EQ(res->IRESPT, 1);
    EXPECT_EQ(res->NPTS, 15);
    const auto variables = res->getVariables();
    ASSERT_EQ(variables.size(), 6);
    EXPECT_EQ(variables.at(3), qMakePair(QString(), QStringLiteral("bedthickness")));
    // The variable's name is not the field's: bedthickness leads to RBTHCK through variableField.
    EXPECT_STREQ(res->variableField("bedthickness"), "RBTHCK");
    EXPECT_EQ(variables.at(4).second, "IRESL");
    const ZModflowRESCell fresh;
    EXPECT_EQ(fresh.DataVersion, 2.0);
    EXPECT_EQ(fresh.conc, QVector<double>(100, ModflowCell::NoValue).toList());
}

TEST_F(RESPackage, ACellStreamsInItsStoredLayout)
{
    ZModflowRESCell cell = reservoirTestCell(1, 1, 2, 3, 12.5);
    cell.m_id = "id";
    cell.cellindex2D = 5;
    cell.cellindex3D = 11;
    cell.HCRES = 0.25;
    cell.RBTHCK = 2;
    cell.IRESL = 2;
    cell.AutoLayerNumber = true;
    cell.parameterNumber = 7;
    // Two values, so the count in the stream is 2 and not the 100 of a fresh cell.
    cell.conc = {1.5, ModflowCell::NoValue};
    QByteArray written;
    {
        XDataStream out(&written, QIODevice::WriteOnly);
        out << cell;
    }
    QByteArray expected;
    {
        // Writes the expected bytes by hand, so a changed order, width or type in the cell's
        // stream operator fails here before stored projects become unreadable. The order is
        // version, an empty string and the key, six integers, BRES, HCRES, RBTHCK, IRESL, the
        // automatic layer flag, the parameter number and the counted concentrations.
        XDataStream hand(&expected, QIODevice::WriteOnly);
        hand << 2.0 << QString() << QStringLiteral("id");
        // Column 2 stands second, between layer and row, which are both 1; then come the two cell
        // indexes 5 and 11, and IRES 3.
        for (qint32 v : {1, 2, 1, 5, 11, 3})
            hand << v;
        hand << 12.5 << 0.25 << 2.0 << qint32(2) << true << qint32(7) << quint32(2) << 1.5 << ModflowCell::NoValue;
    }
    EXPECT_EQ(written.toHex(), expected.toHex());

    ZModflowRESCell read;
    XDataStream in(written);
    in >> read;
    EXPECT_EQ(in.status(), QDataStream::Ok);
    EXPECT_EQ(read.IRESL, 2);
    EXPECT_TRUE(read.AutoLayerNumber);
    EXPECT_EQ(read.parameterNumber, 7);
    EXPECT_EQ(read.conc, cell.conc);

    QList<ZModflowRESCell> list;
    // A list starts with a four-byte count, here 1; the cell behind it is cut off inside its last
    // value.
    XDataStream truncated(written.left(written.size() - 3).prepend(QByteArray::fromHex("00000001")));
    truncated >> list;
    EXPECT_TRUE(list.isEmpty()) << "a cell that does not decode empties the list";
}

TEST_F(RESPackage, SavesSettingsReservoirsSeriesAndCellsAndReadsThemBack)
{
    res->NRESOP = 2;
    res->m_reservoirs = {namedTestReservoir("1", "North"), namedTestReservoir("2", "South")};
    res->TimeSeries.insert(res->m_reservoirs.at(0).m_id, {{0, 100.5}, {86400, 101.25}});
    ZModflowRESCell cell = reservoirTestCell(1, 1, 2, 1, 9.5);
    cell.cellindex3D = 99;  // a stale index is recomputed on load
    res->m_cells = {reservoirTestCell(0, 0, 0, 2, 3), cell};
    ASSERT_TRUE(res->SaveData(-1, -1, -1));
    EXPECT_EQ(cellRowNames(), QStringList({"MDT_RES_CELLSBIN_0", "MDT_RES_CELLSXML"}));
    // The default of -1 tells a missing attribute from a stored count of 0.
    EXPECT_EQ(fromBase64Value(headerAttributes().value("numberofCells").toString(), -1), 2);

    // Copies, because reopened() deletes the package that holds the originals.
    const QList<Reservoir> reservoirs = res->m_reservoirs;
    const auto series = res->TimeSeries;
    ZModflowRESPackage* again = reopened();
    ASSERT_TRUE(again->LoadData(-1, -1, -1, true, true));
    EXPECT_EQ(again->NRESOP, 2);
    EXPECT_EQ(again->TimeSeries, series);
    ASSERT_EQ(again->m_reservoirs.size(), 2);
    EXPECT_EQ(again->m_reservoirs.at(1).ReservoirName, "South");
    // The series map is keyed by m_id, so a key that changed on the way through storage would cut
    // the reservoir off from its stages.
    EXPECT_EQ(again->m_reservoirs.at(0).m_id, reservoirs.at(0).m_id);
    ASSERT_EQ(again->m_cells.size(), 2);
    EXPECT_EQ(again->m_cells.at(1).BRES, 9.5);
    // With 3 columns and 2 rows, layer 1, row 1, column 2 gives 1 * 3 + 2 = 5 within the layer and
    // 1 * 6 + 5 = 11 in the grid, in place of the 99 set above.
    EXPECT_EQ(again->m_cells.at(1).cellindex2D, 5);
    EXPECT_EQ(again->m_cells.at(1).cellindex3D, 11);
    ASSERT_EQ(again->displayCells().size(), 2) << "the loaded cells are drawn";
    // The cell itself lies in the second layer, but it is drawn where IRESL puts it; IRESL counts
    // from 1 and Layer from 0.
    EXPECT_EQ(again->displayCells().at(1).Layer, 0) << "IRESL 1 connects to the first layer";

    // Saving an empty list also has to remove the chunk row of the earlier save, or stale cells
    // would stay in the project.
    again->m_cells.clear();
    ASSERT_TRUE(again->SaveData(-1, -1, -1));
    EXPECT_EQ(cellRowNames(), QStringList({"MDT_RES_CELLSXML"})) << "no cells, no cell row";
    EXPECT_EQ(fromBase64Value(headerAttributes().value("numberofCells").toString(), -1), 0);
    // A header that announces no cells is a successful load; a missing header makes
    // LoadCellsFromDatabase return false.
    ASSERT_TRUE(reopened()->LoadCellsFromDatabase());
    EXPECT_TRUE(res->m_cells.isEmpty());
    EXPECT_EQ(res->m_reservoirs.size(), 2);
}

TEST_F(RESPackage, ManyCellsGoIntoChunksAndAShorterSaveLeavesOne)
{
    QList<ZModflowRESCell> many;
    many.reserve(450000);
    // A chunk holds 200000 cells, so 450000 make chunks of 200000, 200000 and 50000. IRES carries
    // the position plus one, so the checks after loading notice cells lost, doubled or swapped at
    // the first chunk boundary.
    for (int i = 0; i < 450000; ++i)
        many << reservoirTestCell(0, 1, 2, i + 1, 0);
    ASSERT_TRUE(res->SaveCellsToDatabase(-1, many));
    EXPECT_EQ(res->countCellChunks(-1), 3);
    ASSERT_TRUE(res->LoadCellsFromDatabase());
    ASSERT_EQ(res->m_cells.size(), 450000);
    EXPECT_EQ(res->m_cells.at(199999).IRES, 200000);
    EXPECT_EQ(res->m_cells.at(200000).IRES, 200001);
    EXPECT_EQ(res->m_cells.last().IRES, 450000);

    // Ten cells need one chunk; the second and third chunk of the earlier save have to be deleted,
    // not just left unread.
    ASSERT_TRUE(res->SaveCellsToDatabase(-1, many.mid(0, 10)));
    EXPECT_EQ(cellRowNames(), QStringList({"MDT_RES_CELLSBIN_0", "MDT_RES_CELLSXML"}));
    ASSERT_TRUE(res->LoadCellsFromDatabase());
    EXPECT_EQ(res->m_cells.size(), 10);
}

TEST_F(RESPackage, AFailedSaveKeepsTheEarlierRows)
{
    res->m_reservoirs = {namedTestReservoir("1", "Kept")};
    ASSERT_TRUE(res->SaveCellsToDatabase(-1, {reservoirTestCell(0, 0, 0, 1, 1), reservoirTestCell(0, 0, 1, 1, 2)}));
    {
        ZDatabase db(project.path);
        // The trigger aborts the insert of the second chunk, so the save below fails partway and
        // has to undo whatever it has already changed.
        ASSERT_TRUE(db.execute(QStringLiteral(
            "CREATE TRIGGER refuse_second_chunk BEFORE INSERT ON ModelData WHEN upper(NEW.Name) = "
            "'MDT_RES_CELLSBIN_1' BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    }
    // Emptied in memory, so a header kept from the failed save would list no reservoirs and the
    // last expectation would notice.
    res->m_reservoirs.clear();
    // 200001 is the smallest count that needs a second chunk.
    EXPECT_FALSE(res->SaveCellsToDatabase(-1, QVector<ZModflowRESCell>(200001, reservoirTestCell(0, 1, 1, 3, 3)).toList()));
    ASSERT_TRUE(res->LoadCellsFromDatabase());
    ASSERT_EQ(res->m_cells.size(), 2);
    EXPECT_EQ(res->m_cells.at(1).BRES, 2);
    ASSERT_EQ(res->m_reservoirs.size(), 1) << "the header of the failed save is not kept either";
}

TEST_F(RESPackage, VersionOneDocumentsLoadAndSaveInTheCurrentFormat)
{
    // In version 1 the cells are elements of the header document itself, so the document is built
    // by hand and no separate cell row is needed.
    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.writeStartDocument();
    writer.writeStartElement("Package");
    writer.writeAttribute("CellDataVersion", toBase64Value(1.0));
    writer.writeAttribute("NRESOP", toBase64Value(1));
    writer.writeAttribute("numberofCells", toBase64Value(1));
    writer.writeAttribute("numberofReservoirs", toBase64Value(1));
    writer.writeStartElement("Cell");
    // Layer, column and row count from 0. The index 77 does not fit them and becomes 1 * 6 + 1 * 3
    // + 2 = 11 on loading.
    for (auto [name, value] : {std::pair{"Layer", 1}, {"Column", 2}, {"Row", 1}, {"IRES", 4}, {"cellindex3D", 77}})
        writer.writeAttribute(name, toBase64Value(value));
    writer.writeAttribute("BRES", toBase64Value(7.5));
    // One concentration value; loading fills the list up to 100 with NoValue.
    writer.writeAttribute("conc", toBase64Value(QList<double>{3.0}));
    writer.writeEndElement();
    writer.writeStartElement("Reservoir");
    writer.writeAttribute("ReservoirNumber", toBase64Value(QStringLiteral("4")));
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    ASSERT_TRUE(res->writeCellsRow(-1, res->cellsHeaderName(), document));
    // The document holds no series, so the load has to leave this entry in memory instead of
    // clearing the map.
    res->TimeSeries.insert("kept", {{1, 2}});

    ASSERT_TRUE(res->LoadCellsFromDatabase());
    // Loading keeps the version it found; the save further down writes 2.1.
    EXPECT_EQ(res->cellDataVersion(), 1.0);
    EXPECT_EQ(res->NRESOP, 1);
    EXPECT_EQ(res->TimeSeries.value("kept"), StageSeries({{1, 2}})) << "no stored series keeps the one held";
    ASSERT_EQ(res->m_cells.size(), 1);
    const ZModflowRESCell& cell = res->m_cells.at(0);
    EXPECT_EQ(cell.IRES, 4);
    EXPECT_EQ(cell.BRES, 7.5);
    EXPECT_EQ(cell.cellindex3D, 11);
    ASSERT_EQ(cell.conc.size(), 100);
    EXPECT_EQ(cell.conc.at(0), 3.0);
    EXPECT_EQ(cell.conc.at(99), ModflowCell::NoValue);
    ASSERT_EQ(res->m_reservoirs.size(), 1);
    EXPECT_EQ(res->m_reservoirs.at(0).ReservoirNumber, "4");
    EXPECT_EQ(res->m_reservoirs.at(0).m_id.size(), 22) << "a reservoir without a stored key gets a new one";

    ASSERT_TRUE(res->SaveData(-1, -1, -1));
    EXPECT_EQ(fromBase64Value(headerAttributes().value("CellDataVersion").toString(), 0.0), 2.1);
    ASSERT_TRUE(reopened()->LoadCellsFromDatabase());
    EXPECT_EQ(res->m_cells.size(), 1);
    // The entry was held in memory through the first load; the save stored it, and the new package
    // now reads it from the database.
    EXPECT_EQ(res->TimeSeries.value("kept"), StageSeries({{1, 2}}));
}

TEST_F(RESPackage, AHeaderWithoutVersionReadsAsVersionOne)
{
    QByteArray document = "<?xml version=\"1.0\"?><Package/>";
    ASSERT_TRUE(res->writeCellsRow(-1, res->cellsHeaderName(), document));
    // Set to another value first, so the 1.0 below has to come from reading the header.
    res->setCellDataVersion(2.1);
    bool found = false;
    // The count is 0 for an empty package and for a missing header alike; found tells the two
    // apart.
    EXPECT_EQ(res->ReadCellsHeader(-1, found), 0);
    EXPECT_TRUE(found);
    EXPECT_EQ(res->cellDataVersion(), 1.0);
    ZDatabase(project.path).execute("DELETE FROM ModelData");
    EXPECT_EQ(res->ReadCellsHeader(-1, found), 0);
    EXPECT_FALSE(found);
    EXPECT_FALSE(res->LoadCellsFromDatabase()) << "no header row";
}

TEST_F(RESPackage, VersionTwoReadsItsSingleRow)
{
    // In version 2.0 the cells lie in one row as a single list, without chunks. The header is
    // written under this version so that the load looks for that row.
    res->setCellDataVersion(2.0);
    res->m_reservoirs = {namedTestReservoir("1", "One")};
    ASSERT_TRUE(res->writeCellsHeader(-1, 2));
    QByteArray single;
    {
        XDataStream stream(&single, QIODevice::WriteOnly);
        stream << QList<ZModflowRESCell>{reservoirTestCell(0, 0, 1, 1, 1), reservoirTestCell(1, 1, 0, 2, 2)};
    }
    ASSERT_TRUE(res->writeCellsRow(-1, res->cellsSingleRowName(), single));
    ASSERT_TRUE(reopened()->LoadCellsFromDatabase());
    ASSERT_EQ(res->m_cells.size(), 2);
    // Layer 1, row 1, column 0 gives 1 * 6 + 1 * 3 + 0 = 9.
    EXPECT_EQ(res->m_cells.at(1).cellindex3D, 9);
    EXPECT_EQ(res->m_reservoirs.size(), 1);
    ASSERT_TRUE(res->SaveData(-1, -1, -1));
    EXPECT_EQ(cellRowNames(), QStringList({"MDT_RES_CELLSBIN_0", "MDT_RES_CELLSXML"})) << "the old row goes";
}

// ---- Stage files ----

TEST(ReservoirStageFileTest, WritesTheDocumentedLinesAndReadsThemBack)
{
    QList<Reservoir> reservoirs{namedTestReservoir("1", "North"), namedTestReservoir("2", "South")};
    RESStageFile::StageSeriesMap series;
    series.insert(reservoirs.at(0).m_id, {{0, 100.5}, {86400, 101.25}});
    const QByteArray text = RESStageFile::compose(reservoirs, series);
    // A marker, the version and the number of reservoirs; then for each reservoir its number and
    // name, the number of entries and one line of time and stage per entry. A reservoir without a
    // series gets a count of 0.
    EXPECT_EQ(text, QByteArray("#RESERVOIR_STAGE_SERIES\r\n1.0\r\n2\r\n1,North\r\n2\r\n0, 100.5\r\n86400, 101.25\r\n"
                               "2,South\r\n0\r\n"));

    QBuffer buffer;
    // QBuffer ignores setData while it is open, so the data goes in before open().
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    QList<Reservoir> read;
    RESStageFile::StageSeriesMap readSeries;
    ASSERT_TRUE(RESStageFile::read(buffer, read, readSeries));
    ASSERT_EQ(read.size(), 2);
    EXPECT_EQ(read.at(0).ReservoirName, "North");
    EXPECT_EQ(read.at(1).ReservoirNumber, "2");
    // Reading gives the reservoirs new keys, so the series have to be looked up under the keys of
    // the reservoirs just read.
    EXPECT_NE(read.at(0).m_id, reservoirs.at(0).m_id);
    EXPECT_EQ(readSeries.value(read.at(0).m_id), StageSeries({{0, 100.5}, {86400, 101.25}}));
    EXPECT_TRUE(readSeries.value(read.at(1).m_id).isEmpty());
}

TEST(ReservoirStageFileTest, ReadsWhatItCanOfImperfectFiles)
{
    struct Case {
        QByteArray text;
        QStringList numbers;
        QStringList names;
        QList<int> entries;
    };
    // The first text has the marker in lower case, bare line feeds and a blank after the comma.
    // The second has a version that is no number, and three announced entries of which two are
    // kept. The third announces two reservoirs but ends after one; the other is still added, with
    // an empty number, name and series.
    const QList<Case> cases{
        {"#reservoir_stage_series\n1.0\n1\n7, Upper Lake\n0\n", {"7"}, {"Upper Lake"}, {0}},
        {"#RESERVOIR_STAGE_SERIES\r\nx\r\n1\r\n3,A\r\n3\r\n1, 2\r\nabc, 5\r\n3 4\r\n", {"3"}, {"A"}, {2}},
        {"#RESERVOIR_STAGE_SERIES\r\n1.0\r\n2\r\n3,A\r\n0\r\n", {"3", ""}, {"A", ""}, {0, 0}},
    };
    for (const Case& c : cases) {
        QBuffer buffer;
        buffer.setData(c.text);
        buffer.open(QIODevice::ReadOnly);
        QList<Reservoir> read;
        RESStageFile::StageSeriesMap series;
        ASSERT_TRUE(RESStageFile::read(buffer, read, series)) << c.text.constData();
        ASSERT_EQ(read.size(), c.numbers.size()) << c.text.constData();
        for (int i = 0; i < read.size(); ++i) {
            EXPECT_EQ(read.at(i).ReservoirNumber, c.numbers.at(i));
            EXPECT_EQ(read.at(i).ReservoirName, c.names.at(i));
            EXPECT_EQ(series.value(read.at(i).m_id).size(), c.entries.at(i));
        }
    }
    QBuffer wrong;
    wrong.setData("1.0\r\n1\r\n");
    wrong.open(QIODevice::ReadOnly);
    // Without the marker line reading fails, and the lists passed in have to keep their content,
    // so a wrong file does not cost the caller its reservoirs.
    QList<Reservoir> kept{namedTestReservoir("5", "Kept")};
    RESStageFile::StageSeriesMap keptSeries{{"x", {{1, 1}}}};
    EXPECT_FALSE(RESStageFile::read(wrong, kept, keptSeries));
    EXPECT_EQ(kept.size(), 1);
    EXPECT_EQ(keptSeries.size(), 1);
}

// ---- The shared fixture with a reservoir file ----

// The name file of the fixture model that lists a reservoir file (type RES), empty when none.
QString reservoirFixtureNameFile()
{
    // QDirIterator promises no order, so with several matching models any of them may be returned;
    // the test below expects a 12 x 12 grid and a single reservoir.
    QDirIterator it(testsupport::fixturesDir(), {"*.nam"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString nameFile = it.next();
        if (testsupport::nameFileEntries(nameFile).contains("RES"))
            return nameFile;
    }
    return QString();
}

// 0 and the end of each stress period, from the "PERLEN" lines of a discretization file.
QList<double> reservoirPeriodStarts(const QString& disFile)
{
    QFile file(disFile);
    QList<double> times{0.0};
    // An unreadable file gives an empty list, which the caller's check for at least two times
    // rejects.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    // The first field of a line that mentions PERLEN is the period's length, added to the last
    // time: lengths 5 and 10 give 0, 5 and 15.
    for (const QString& line : QString::fromLatin1(file.readAll()).split('\n'))
        if (line.contains("PERLEN"))
            times.append(times.last() + line.simplified().section(' ', 0, 0).toDouble());
    return times;
}

// The fixture's reservoir cells, one reservoir and its stages at the periods' starts and the
// last period's end survive a save and a load, and its stage series a stage file.
TEST(RESFixtureTest, TheFixturesReservoirSurvivesStorageAndAStageFile)
{
    const QString nameFile = reservoirFixtureNameFile();
    if (nameFile.isEmpty())
        GTEST_SKIP() << "no fixture model with a reservoir file under " << testsupport::fixturesDir().toStdString();
    const QString folder = QFileInfo(nameFile).absolutePath();
    const auto entries = testsupport::nameFileEntries(nameFile);
    QFile file(folder + "/" + entries.value("RES").value(0));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // One stream reads the whole file in order: item 1, the arrays, then the stage lines. The
    // calls below depend on that order, and they read no IRESL array, so the file's option cannot
    // be 2.
    QTextStream in(&file);
    const QStringList head = in.readLine().simplified().split(' ');
    ASSERT_GE(head.size(), 5);

    SmallGridProject project(1);
    ZModflowData& model = *project.model;
    // The grid has to match the fixture before cells are stored and loaded, since loading
    // recomputes their indexes from it.
    project.dis->NCOL = 12;
    project.dis->NROW = 12;
    const int cells = 144;
    const int unit = ZModflowUtility::unknownUnit;  // the arrays are read from this file
    const QList<int> ires = ZModflowUtility::requireIntegerArray(model.engineFiles(), unit, in, cells, "IRES");
    const QList<double> bres = ZModflowUtility::requireRealArray(model.engineFiles(), unit, in, cells, "BRES");
    const QList<double> hcres = ZModflowUtility::requireRealArray(model.engineFiles(), unit, in, cells, "HCRES");
    const QList<double> thickness = ZModflowUtility::requireRealArray(model.engineFiles(), unit, in, cells, "RBTHCK");
    // Stages at each period's start (its Ststage) and at the end of the last (its Endstage).
    const QList<double> periodStarts = reservoirPeriodStarts(folder + "/" + entries.value("DIS").value(0));
    ASSERT_GE(periodStarts.size(), 2);
    StageSeries stages;
    // With one reservoir there is one line per period, and periodStarts holds one time more than
    // there are periods. Start stages come from each line, the end stage from the last one: two
    // periods give three entries.
    for (int period = 0; period + 1 < periodStarts.size(); ++period) {
        const QStringList fields = in.readLine().simplified().split(' ');
        ASSERT_GE(fields.size(), 2);
        stages.append({periodStarts.at(period), fields.at(0).toDouble()});
        if (period + 2 == periodStarts.size())
            stages.append({periodStarts.last(), fields.at(1).toDouble()});
    }

    auto* res = new ZModflowRESPackage(model.packageParts(), nullptr);
    // A position in the flat array becomes row i / 12 and column i % 12, so 30 is row 2, column 6.
    // Zero and negative IRES values make no cell.
    for (int i = 0; i < cells; ++i)
        if (ires.at(i) > 0) {
            ZModflowRESCell cell = reservoirTestCell(0, i / 12, i % 12, ires.at(i), bres.at(i));
            cell.HCRES = hcres.at(i);
            cell.RBTHCK = thickness.at(i);
            res->m_cells << cell;
        }
    res->m_reservoirs = {namedTestReservoir("1", "Fixture")};
    res->TimeSeries.insert(res->m_reservoirs.at(0).m_id, stages);
    ASSERT_EQ(res->m_cells.size(), int(std::count_if(ires.begin(), ires.end(), [](int n) { return n > 0; })));
    ASSERT_FALSE(res->m_cells.isEmpty());
    ASSERT_TRUE(res->SaveData(-1, -1, -1));
    // Copied for the comparison after loading, because the package is deleted next.
    const QList<ZModflowRESCell> saved = res->m_cells;
    delete res;

    res = new ZModflowRESPackage(model.packageParts(), nullptr);
    ASSERT_TRUE(res->LoadData(-1, -1, -1, true, false));
    ASSERT_EQ(res->m_cells.size(), saved.size());
    for (int i = 0; i < saved.size(); ++i) {
        EXPECT_EQ(res->m_cells.at(i).IRES, saved.at(i).IRES);
        EXPECT_EQ(res->m_cells.at(i).BRES, saved.at(i).BRES);
        EXPECT_EQ(res->m_cells.at(i).cellindex2D, saved.at(i).Row * 12 + saved.at(i).Column);
    }
    EXPECT_EQ(res->m_cells.at(0).HCRES, 1.0);
    EXPECT_EQ(res->m_cells.at(0).RBTHCK, 2.0);
    const StageSeries stored = res->TimeSeries.value(res->m_reservoirs.at(0).m_id);
    EXPECT_EQ(stored, stages);
    EXPECT_EQ(stored.first(), qMakePair(0.0, 4.0)) << "the listing's first stage";

    QBuffer buffer;
    buffer.setData(RESStageFile::compose(res->m_reservoirs, res->TimeSeries));
    buffer.open(QIODevice::ReadOnly);
    QList<Reservoir> read;
    RESStageFile::StageSeriesMap series;
    ASSERT_TRUE(RESStageFile::read(buffer, read, series));
    ASSERT_EQ(read.size(), 1);
    // Compared entry by entry without a tolerance, so the stage file's text has to keep these
    // numbers exactly.
    EXPECT_EQ(series.value(read.at(0).m_id), stored);
}

}  // namespace
