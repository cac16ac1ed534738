/*
 * Tests how a boundary package keeps the cell list of a period: as numbered chunk rows with one
 * header row, while two older layouts still read. RatePackage is a small concrete package whose
 * SaveData and LoadData hand its list to writeCells and readCells, which the tests also call
 * directly. The fixture's helpers write or read single rows, so a stored layout can be checked
 * apart from the code that reads whole lists. The later tests follow an edit from StartEdit to
 * FinishEdit, with a backup of the rows held in between, and a change of period during an edit.
 */
#include "core/packages/base/ZModflowDummyPackage.h"
#include "core/packages/base/ZModflowFlowPackage.h"

#include "core/app/XEnum.h"
#include "core/storage/ZDatabase.h"
#include "core/values/Base64ValueCodec.h"
#include "core/model/QuietModelTreeLink.h"
#include "core/model/SmallGridProject.h"
#include "core/model/ModelDataStore.h"
#include "support/RecordingInteraction.h"

#include <gtest/gtest.h>

#include <QTextStream>
#include <QXmlStreamWriter>

namespace {

// The least record of a cell list: a cell number and a rate.
struct RateCell
{
    qint32 index = 0;
    double rate = 0.0;
    // Compares rates exactly. This works for the lists made here, because their rates are whole
    // numbers or halves, which a double holds without rounding.
    bool operator==(const RateCell& o) const { return index == o.index && rate == o.rate; }
};

// The order of the fields is the stored form of a record: operator>> must read index and rate in
// this same order, or a list read back would not equal the one written.
XDataStream& operator<<(XDataStream& s, const RateCell& c)
{
    return s << c.index << c.rate;
}

XDataStream& operator>>(XDataStream& s, RateCell& c)
{
    return s >> c.index >> c.rate;
}

// Cell i gets the rate i * 0.5, so rateCells(3) is {0, 0}, {1, 0.5}, {2, 1}. No two records are
// alike, which lets an equality check notice lost, repeated or swapped ones.
QList<RateCell> rateCells(int count)
{
    QList<RateCell> cells;
    cells.reserve(count);
    for (int i = 0; i < count; ++i)
        cells.append({i, i * 0.5});
    return cells;
}

// A boundary package whose data of a period are the cell list `cells`.
class RatePackage : public ZModflowFlowPackage
{
public:
    explicit RatePackage(const PackageParts& parts) : ZModflowFlowPackage(parts, nullptr)
    {
        // The type gives the key, and the key begins the names of the rows: the tests look for
        // MDT_WEL_CELLSXML and MDT_WEL_CELLSBIN by their literal names.
        m_Type = XEnum::MDT_WEL;
        setKey(modelDataTypeName(m_Type));
        m_qsObjectType = key();
        m_qsDisplayName = QStringLiteral("Well (WEL)");
        // Takes the set's place for wells, so that typedPackage(PackageKind::WEL) finds this
        // package. A second RatePackage on the same model takes the place over, which is why the
        // finish-edit test registers the first one again.
        packageSet().registerPackage(PackageKind::WEL, this);
    }
    void ClearCurrentData() override { cells.clear(); }
    bool SaveData(int period, int, int) override { return writeCells(period, cells, true); }
    // For a period without a header readCells returns false and empties the list, so no cells of
    // the period shown before stay behind.
    bool LoadData(int period, int, int, bool, bool) override
    {
        ++loads;
        return readCells(period, cells);
    }

    QList<RateCell> cells;
    int loads = 0;
};

// The shape name goes into id, the field by which CellsToArray tells whether two records of a cell
// belong together.
cell record(int index, const QString& shape, QList<double> values)
{
    cell c;
    c.index = index;
    c.id = shape;
    c.values = values;
    return c;
}

// Every test gets a new fixture object and so a project of its own. The members are made in the
// order of their declaration, which must stay: the model reference needs the project, and the
// package needs the model.
class FlowPackage : public ::testing::Test
{
protected:
    // Reads the chunks by their numbered names from 0 up to the count, so a gap in the numbering
    // fails inside the loop even if the count is right. The check is an EXPECT because an ASSERT
    // cannot stand in a function that returns a value.
    QList<QByteArray> chunkRows(int period)
    {
        QList<QByteArray> rows;
        for (int n = 0; n < package->countCellChunks(period); ++n) {
            QByteArray bytes;
            EXPECT_TRUE(package->readCellsRow(period, package->cellsChunkName(n), bytes));
            rows << bytes;
        }
        return rows;
    }
    // Decodes the row without the package, so the count comes from the stored bytes and not from
    // what readCells makes of them.
    static int cellsIn(const QByteArray& bytes)
    {
        XDataStream stream(bytes);
        QList<RateCell> cells;
        stream >> cells;
        return cells.size();
    }
    // Writes a header row by hand, with a version chosen by the test. Both attributes go in as
    // base64 values; children, when given, adds elements inside Cells before that is closed. A
    // failed ASSERT in here leaves only this helper, and the calling test goes on.
    void writeHeader(int period, double version, int count, const std::function<void(QXmlStreamWriter&)>& children)
    {
        QByteArray document;
        QXmlStreamWriter writer(&document);
        writer.writeStartDocument();
        writer.writeStartElement("Cells");
        writer.writeAttribute("CellDataVersion", toBase64Value(version));
        writer.writeAttribute("numberofElements", toBase64Value(count));
        if (children)
            children(writer);
        writer.writeEndElement();
        writer.writeEndDocument();
        ASSERT_TRUE(package->writeCellsRow(period, package->cellsHeaderName(), document));
    }

    SmallGridProject project{1};
    ZModflowData& model = *project.model;
    RatePackage* package = new RatePackage(model.packageParts());  // owned by the model
    testsupport::RecordingInteraction recorder;
};

// Cell 5 starts at 7 and the others at 0, so a result of 7 means that the record was passed over.
// Records of one shape that follow each other are averaged, (2 + 4) / 2 = 3, while a record of
// another shape starts over with its own value. For an integer array the mean loses its fraction:
// 1.5 becomes 1 and -1.5 becomes -1.
TEST_F(FlowPackage, RecordsOfOneShapeAverageAndAnotherShapeReplaces)
{
    struct Case {
        const char* what;
        QList<cell> records;
        int valueIndex;
        bool integer;
        double expected;
    };
    // After A, B, A the result is 6, the last record alone, since the earlier 2 of shape A went
    // when B replaced it. A record is passed over when its first value is the no-value number,
    // even if valueIndex asks for another one, when it has no value at valueIndex, or when its
    // cell lies outside the array; 6 is the first such cell here.
    const QList<Case> cases{
        {"mean of shape A", {record(5, "A", {2}), record(5, "A", {4})}, 0, false, 3},
        {"shape B replaces", {record(5, "A", {2}), record(5, "A", {4}), record(5, "B", {10})}, 0, false, 10},
        {"back to A starts anew", {record(5, "A", {2}), record(5, "B", {10}), record(5, "A", {6})}, 0, false, 6},
        {"integer mean truncated", {record(5, "A", {1}), record(5, "A", {2})}, 0, true, 1},
        {"negative mean truncated toward zero", {record(5, "A", {-1}), record(5, "A", {-2})}, 0, true, -1},
        {"no-value first value leaves the cell", {record(5, "A", {-999999999, 8})}, 1, false, 7},
        {"second value", {record(5, "A", {1, 8}), record(5, "A", {1, 9})}, 1, false, 8.5},
        {"too few values", {record(5, "A", {})}, 0, false, 7},
        {"value index beyond the record", {record(5, "A", {3})}, 1, false, 7},
        {"cell outside the array", {record(6, "A", {3})}, 0, false, 7},
    };
    for (const Case& c : cases) {
        QList<double> values{0, 0, 0, 0, 0, 7};
        package->CellsToArray(c.records, c.valueIndex, values, c.integer);
        EXPECT_DOUBLE_EQ(values[5], c.expected) << c.what;
        EXPECT_EQ(values.mid(0, 5), QList<double>({0, 0, 0, 0, 0})) << c.what;
    }
}

TEST_F(FlowPackage, LongListsAreStoredInChunksAndReadBackEqual)
{
    // At 200000 cells to a chunk, 500000 cells give two full chunks and a last one of 100000.
    const QList<RateCell> cells = rateCells(500000);
    ASSERT_TRUE(package->writeCells(2, cells, true));
    const QList<QByteArray> chunks = chunkRows(2);
    ASSERT_EQ(chunks.size(), 3);
    EXPECT_EQ(cellsIn(chunks[0]), 200000);
    EXPECT_EQ(cellsIn(chunks[1]), 200000);
    EXPECT_EQ(cellsIn(chunks[2]), 100000);
    EXPECT_TRUE(package->HasPeriodData(2));

    package->setCellDataVersion(1.0);
    bool found = false;
    EXPECT_EQ(package->ReadCellsHeader(2, found), 500000);
    EXPECT_TRUE(found);
    // The version was set to 1.0 just before the header was read, so 2.1 can only come from the
    // stored header.
    EXPECT_DOUBLE_EQ(package->cellDataVersion(), 2.1);

    QList<RateCell> read;
    ASSERT_TRUE(package->readCells(2, read));
    EXPECT_TRUE(read == cells);

    // A shorter list drops the chunks it no longer needs.
    ASSERT_TRUE(package->writeCells(2, rateCells(3), false));
    // Chunks 1 and 2 of the long list have to go with the save, or they could be taken for part of
    // the new one.
    EXPECT_EQ(chunkRows(2).size(), 1);
    ASSERT_TRUE(package->readCells(2, read));
    EXPECT_TRUE(read == rateCells(3));
}

// In a LIKE pattern an underscore stands for any one character, so the X's in MDT_WELXCELLSBINX0
// would match. Counting and deleting must both pass such a row by: the count is 1 while it is
// there, and it can still be read after the deletion.
TEST_F(FlowPackage, ChunkRowsAreMatchedLiterally)
{
    // As a LIKE pattern "MDT_WEL_CELLSBIN_%" would take these rows too.
    ASSERT_TRUE(package->writeCellsRow(0, "MDT_WELXCELLSBINX0", QByteArray("other")));
    ASSERT_TRUE(package->writeCellsRow(0, "MDT_WEL_CELLSBIN", QByteArray("single")));
    ASSERT_TRUE(package->writeCells(0, rateCells(2), false));
    EXPECT_EQ(package->countCellChunks(0), 1);
    ASSERT_TRUE(package->deleteCellChunks(0));
    EXPECT_EQ(package->countCellChunks(0), 0);
    QByteArray bytes;
    EXPECT_TRUE(package->readCellsRow(0, "MDT_WELXCELLSBINX0", bytes));
    // The single row of the older layout went with the save.
    EXPECT_FALSE(package->readCellsRow(0, "MDT_WEL_CELLSBIN", bytes));
}

// The chunk rows read in the order of their numbers (chunk 10 after chunk 9), whatever order
// they were stored in; a list with a chunk missing does not read.
TEST_F(FlowPackage, ChunksReadInTheOrderOfTheirNumbers)
{
    package->setCellDataVersion(ZModflowFlowPackage::kCurrentCellDataVersion);
    // readCells gives up on a period without a header, so one is written first. The 24 stands for
    // 12 chunks of 2 cells.
    ASSERT_TRUE(package->writeCellsHeader(0, 24));
    // Stores the rows from 11 down to 0, against the reading order. Chunk n holds the cells 2n and
    // 2n + 1, so chunk 10 holds 20 and 21. Sorted as text, chunk 10 would come before chunk 2 and
    // the indices would not run from 0 to 23.
    for (int n = 11; n >= 0; --n) {
        QByteArray bytes;
        XDataStream s(&bytes, QIODevice::WriteOnly);
        s << QList<RateCell>{{2 * n, 0.5}, {2 * n + 1, 1.5}};
        ASSERT_TRUE(package->writeCellsRow(0, package->cellsChunkName(n), bytes));
    }
    QList<RateCell> read;
    ASSERT_TRUE(package->readCells(0, read));
    QList<int> indices;
    for (const RateCell& c : read)
        indices << c.index;
    QList<int> expected;
    for (int i = 0; i < 24; ++i)
        expected << i;
    EXPECT_EQ(indices, expected);

    {
        // Takes chunk 5 out directly in the database, which leaves 22 cells against the 24 of the
        // header. The name is put in upper case on both sides, so the case it was stored in does
        // not matter.
        ZDatabase db(project.path);
        ASSERT_TRUE(db.execute(QStringLiteral("DELETE FROM ModelData WHERE upper(Name) = ?"),
                               {package->cellsChunkName(5).toUpper()}));
    }
    EXPECT_FALSE(package->readCells(0, read));
}

TEST_F(FlowPackage, OlderLayoutsStillRead)
{
    // Version 2.0: the whole list in one row.
    QByteArray single;
    {
        // The stream writes into single and is gone at the end of the block, before the bytes are
        // stored as a row.
        XDataStream stream(&single, QIODevice::WriteOnly);
        stream << rateCells(4);
    }
    writeHeader(0, 2.0, 4, {});
    ASSERT_TRUE(package->writeCellsRow(0, package->cellsSingleRowName(), single));
    QList<RateCell> read;
    ASSERT_TRUE(package->readCells(0, read));
    EXPECT_TRUE(read == rateCells(4));

    // Version 1.0: the cells are children of the header.
    writeHeader(1, 1.0, 2, [](QXmlStreamWriter& w) {
        for (int i : {3, 4}) {
            w.writeStartElement("Cell");
            w.writeAttribute("index", QString::number(i));
            w.writeEndElement();
        }
    });
    // Makes a record of one Cell element. It has to leave the reader at the end of that element,
    // as skipCurrentElement does, so that the next one can be found. The rate -1 is not in the XML
    // and shows that the records came through this function.
    const std::function<bool(QXmlStreamReader&, RateCell&)> fromXml = [](QXmlStreamReader& r, RateCell& c) {
        c.index = r.attributes().value("index").toInt();
        c.rate = -1;
        r.skipCurrentElement();
        return true;
    };
    ASSERT_TRUE(package->readCells(1, read, fromXml));
    EXPECT_TRUE(read == QList<RateCell>({{3, -1}, {4, -1}}));
    EXPECT_DOUBLE_EQ(package->cellDataVersion(), 1.0);

    // A header without a version is a version 1.0 header.
    writeHeader(3, 1.0, 0, {});
    package->setCellDataVersion(2.1);
    bool found = false;
    EXPECT_EQ(package->ReadCellsHeader(3, found), 0);
    EXPECT_TRUE(found);
}

TEST_F(FlowPackage, APeriodWithoutHeaderHasNoCells)
{
    // The flag starts as true and the list further down with one cell, so the test sees both being
    // reset and not merely left alone.
    bool found = true;
    EXPECT_EQ(package->ReadCellsHeader(4, found), 0);
    EXPECT_FALSE(found);
    QList<RateCell> read{{1, 1}};
    EXPECT_FALSE(package->readCells(4, read));
    EXPECT_TRUE(read.isEmpty());
}

TEST_F(FlowPackage, FeatureListsReplaceTheWholeLayer)
{
    package->setCurrentValues({1, 1, 1, 1, 1, 1});
    package->setModified(false);
    package->ApplyFeatureList({record(1, "A", {4, 5}), record(2, "A", {-999999999, 6}), record(9, "A", {3})}, 0);
    // The ones set before are gone from the whole layer. Index 0 picks the 4 of cell 1; cell 2
    // stays without a value because its record begins with the no-value number, and cell 9 is
    // outside the six cells of the layer.
    EXPECT_EQ(package->currentValues(), QList<double>({-999999999, 4, -999999999, -999999999, -999999999, -999999999}));
    EXPECT_FALSE(package->isModified()) << "nothing stored";
}

TEST_F(FlowPackage, FinishEditNamesItsQuestionAndSavesOrDiscards)
{
    model.m_qsDisplayName = QStringLiteral("Valley");
    model.grid().currentStressPeriod = 0;
    package->cells = rateCells(2);
    // Cell rows alone do not count as a stored package. The settings row is needed too, or
    // StartEdit would begin from defaults and make no backup to go back to.
    ASSERT_TRUE(package->SaveData(0, 0, -1));
    ASSERT_TRUE(package->SetBasicSettingsXML());

    struct Case {
        ZObjectData::EditEnd end;
        QList<RateCell> storedAfter;
        int status;
    };
    // A package whose input depends on the wells.
    RatePackage* dependent = new RatePackage(model.packageParts());
    // The constructor gave this package the key and the place of the wells. It is taken out of the
    // set, given another key and put back in the list by hand, and the place goes back to the
    // package under test.
    model.packageSet().forgetPackage(dependent);
    dependent->m_qsObjectType = QStringLiteral("MDT_OTHER");
    dependent->setKey(dependent->m_qsObjectType);
    dependent->setDependsOnDataTypes({XEnum::MDT_WEL});
    dependent->setModified(false);
    model.packageSet().packages << dependent;
    model.packageSet().registerPackage(PackageKind::WEL, package);
    const QList<RateCell> edited = rateCells(5);
    // Discard has to run first: it leaves two cells stored, which the next StartEdit is expected
    // to load, while Keep leaves five.
    const QList<Case> cases{
        {ZObjectData::EditEnd::Discard, rateCells(2), ZModflowPackage::FileMissing},
        {ZObjectData::EditEnd::Keep, rateCells(5), ZModflowPackage::DataChanged},
    };
    for (const Case& c : cases) {
        const bool kept = c.end == ZObjectData::EditEnd::Keep;
        package->setStatus(ZModflowPackage::FileMissing);
        ASSERT_TRUE(package->StartEdit());
        EXPECT_FALSE(package->isModified()) << "a stored package starts unchanged";
        EXPECT_TRUE(package->cells == rateCells(2)) << "loaded for the current period";
        package->cells = edited;
        package->SaveData(0, 0, -1);  // the edit stores as it goes
        package->setModified(true);
        EXPECT_EQ(package->finishEditQuestion(), "Save the changes to Well (WEL) of the model 'Valley'?");
        EXPECT_TRUE(package->FinishEdit(c.end));
        EXPECT_TRUE(recorder.questions.isEmpty()) << "the interface asks";
        QList<RateCell> stored;
        ASSERT_TRUE(package->readCells(0, stored));
        EXPECT_TRUE(stored == c.storedAfter) << kept;
        EXPECT_EQ(package->status(), c.status);
        EXPECT_EQ(dependent->isModified(), kept) << "dependent packages are marked";
        dependent->setModified(false);
        // Either ending removes the backup that StartEdit made, so the next edit does not meet an
        // old one.
        EXPECT_FALSE(ModelDataStore::modelDataExists("m1", "ModelDataBackup", "MDT_WEL_CELLSXML"));
        if (!kept) {
            EXPECT_TRUE(package->cells == rateCells(2)) << "the rows are loaded back";
        }
    }
}

// The first edit changes nothing, so Keep only drops the backup and leaves the status alone. The
// second changes the list in memory without calling SaveData; the rows read at the end show that
// FinishEdit stored them itself.
TEST_F(FlowPackage, UnchangedOrUnaskedEditsAskNothing)
{
    package->cells = rateCells(2);
    ASSERT_TRUE(package->SaveData(0, 0, -1));
    ASSERT_TRUE(package->SetBasicSettingsXML());
    ASSERT_TRUE(package->StartEdit());
    ASSERT_TRUE(ModelDataStore::modelDataExists("m1", "ModelDataBackup", "MDT_WEL_CELLSXML"));
    EXPECT_TRUE(package->finishEditQuestion().isEmpty());
    EXPECT_TRUE(package->FinishEdit(ZObjectData::EditEnd::Keep));
    EXPECT_FALSE(ModelDataStore::modelDataExists("m1", "ModelDataBackup", "MDT_WEL_CELLSXML"));
    EXPECT_NE(package->status(), ZModflowPackage::DataChanged);

    ASSERT_TRUE(package->StartEdit());
    package->cells = rateCells(3);
    package->setModified(true);
    EXPECT_TRUE(package->FinishEdit(ZObjectData::EditEnd::Keep));
    EXPECT_TRUE(recorder.questions.isEmpty());
    EXPECT_EQ(package->status(), ZModflowPackage::DataChanged);
    QList<RateCell> stored;
    ASSERT_TRUE(package->readCells(0, stored));
    EXPECT_TRUE(stored == rateCells(3)) << "saved without asking";
}

// Without the settings row StartEdit clears what is in memory, marks the package as changed and
// makes no backup. Once SetBasicSettingsXML has written the row, the same call makes one.
TEST_F(FlowPackage, ANeverStoredPackageStartsChangedWithoutBackup)
{
    // Cell rows, but no settings row: the package was never stored as a whole.
    ASSERT_TRUE(package->writeCells(0, rateCells(2), false));
    package->polygons = {rectangle(0, 0, 10, 10, 1, 1.0)};
    ASSERT_TRUE(package->StartEdit());
    EXPECT_TRUE(package->isModified());
    EXPECT_TRUE(package->polygons.isEmpty()) << "initialised";
    EXPECT_FALSE(ModelDataStore::modelDataExists("m1", "ModelDataBackup", "MDT_WEL_CELLSXML"));

    ASSERT_TRUE(package->SetBasicSettingsXML());
    package->setModified(false);
    ASSERT_TRUE(package->StartEdit());
    EXPECT_TRUE(ModelDataStore::modelDataExists("m1", "ModelDataBackup", "MDT_WEL_CELLSXML")) << "now backed up";
}

// A package without any row starts from defaults: opened and closed unchanged, it asks nothing
// and stores nothing.
TEST_F(FlowPackage, AnEmptyNewPackageStartsUnchanged)
{
    ASSERT_TRUE(package->StartEdit());
    EXPECT_FALSE(package->isModified());
    EXPECT_TRUE(package->finishEditQuestion().isEmpty());
    EXPECT_TRUE(package->FinishEdit(ZObjectData::EditEnd::Keep));
    EXPECT_FALSE(ModelDataStore::modelDataExists("m1", "ModelData", "MDT_WEL_BasicSettingsXML"));
}

// The last two arguments of ChangePeriod are the period left and the period entered. The list is
// stored under period 0 before period 1 is loaded over it. Storing depends on editingData naming
// this package: with null there, the one cell set for period 1 is not written on leaving.
TEST_F(FlowPackage, ChangingThePeriodStoresTheEditedOne)
{
    package->cells = rateCells(2);
    model.packageSet().editingData = package;
    package->ChangePeriod(0, -1, 0, 1);
    QList<RateCell> stored;
    ASSERT_TRUE(package->readCells(0, stored));
    EXPECT_TRUE(stored == rateCells(2));
    EXPECT_TRUE(package->cells.isEmpty()) << "period 1 has no cells";
    model.packageSet().editingData = nullptr;
    package->cells = rateCells(1);
    package->ChangePeriod(0, -1, 1, 0);
    EXPECT_FALSE(package->readCells(1, stored)) << "not edited: nothing stored";
}

// The dummy has the key and type of its kind but enters neither the list nor the place for RIV. It
// is destroyed at the end of the inner block, which must leave the set as it was.
TEST_F(FlowPackage, ADummyStandsOutsideThePackageList)
{
    const int before = model.packageSet().packages.size();
    {
        ZModflowDummyPackage dummy(model.packageParts(), XEnum::MDT_RIV);
        EXPECT_EQ(dummy.key(), modelDataTypeName(XEnum::MDT_RIV));
        EXPECT_EQ(dummy.getType(), int(XEnum::MDT_RIV));
        EXPECT_EQ(model.packageSet().packages.size(), before);
        EXPECT_EQ(model.packageSet().typedPackage(PackageKind::RIV), nullptr);
        EXPECT_TRUE(dummy.isPeriodDependent());
        EXPECT_FALSE(dummy.LoadData(0, 0, 0, true, true));
        QString log;
        QTextStream stream(&log);
        EXPECT_FALSE(dummy.ImportModflowFile(stream, QStringLiteral("dummy.riv"), 1, false)) << "it has no file to read";
    }
    EXPECT_EQ(model.packageSet().packages.size(), before);
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::WEL), package);
}

}  // namespace
