/*
 * Feeds the head, budget and interbed readers files that are cut short, framed, of the wrong grid,
 * in text form or not plain files, and checks what is still read and what is reported. The tests
 * start from the imported fhb model, put a file where the model expects it, build a new reader on
 * it and, as a rule, scan before looking at index and messages. Whole records before the damage
 * stay readable, while the damaged one is left out of the index and named in a message by its
 * number and starting byte.
 */
#include "BudgetFileWriter.h"
#include "ResultFixtureModel.h"

#include "core/results/ZModflowFlowResult.h"
#include "core/results/ZModflowHeadResult.h"
#include "core/results/ZModflowIBSResult.h"
#include "support/BoundedPipeWait.h"
#include "core/model/ModelResultFiles.h"

#include <QtEndian>

#include <functional>
#include <limits>
#include <numeric>

#include <sys/stat.h>

namespace {

constexpr int kHeadRecordBytes = 44 + 4 * 30;    // fhb: 10 columns, 3 rows
// 36 bytes of header and 30 floats make 156 per budget record; the longer header of a head record
// makes it 164. The messages expected below name these positions for record 2.
constexpr int kBudgetRecordBytes = 36 + 4 * 30;
// Labels are the sixteen characters of the record header, padded on the left, so the blank in
// front belongs to it.
const char* const kSpecified = " SPECIFIED FLOWS";

class DamagedResultFileTest : public ResultFixtureModel
{
protected:
    void SetUp() override { ASSERT_TRUE(importFixture("fhb")); }

    static bool mentions(const QStringList& messages, const QString& text)
    {
        for (const QString& message : messages)
            if (message.contains(text))
                return true;
        return false;
    }
};

// Every length of fhb.hds: the whole records before the cut are read, the cut one is absent and
// named in a message.
TEST_F(DamagedResultFileTest, EveryTruncationOfAHeadFile)
{
    const QByteArray whole = fixtureBytes("fhb.hds");
    ASSERT_EQ(whole.size(), 20 * kHeadRecordBytes);
    for (int length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        ASSERT_TRUE(placeBytes(whole.left(length), model->results().headFileName));
        ZModflowHeadResult reader(&model->grid(), &model->runSettings(), model->results().resultFiles().heads());
        ASSERT_TRUE(reader.ScanFile());
        // At length 400, 400 / 164 = 2 whole records, and the message must name record 3 at byte
        // 328.
        const int whole_records = length / kHeadRecordBytes;
        ASSERT_EQ(reader.index().size(), whole_records);
        if (length % kHeadRecordBytes == 0) {
            EXPECT_TRUE(reader.messages().isEmpty());
        } else {
            ASSERT_EQ(reader.messages().size(), 1);
            const QString& message = reader.messages().first();
            EXPECT_TRUE(message.contains(model->results().headFileName)) << message.toStdString();
            EXPECT_TRUE(message.contains(QString("record %1 (byte %2) is cut short")
                                             .arg(whole_records + 1)
                                             .arg(whole_records * kHeadRecordBytes)))
                << message.toStdString();
        }
        for (int i = 0; i < whole_records; i += 7)
            EXPECT_NE(reader.ReadRecord(i), nullptr);
        // The cut record's number is one past the index, and it must give null or kNoValue rather
        // than a partly filled array.
        EXPECT_EQ(reader.ReadRecord(whole_records), nullptr);
        EXPECT_EQ(reader.ReadCellValue(whole_records, 0), ZModflowHeadResult::kNoValue);
        // The end of the simulation has heads only while a record of the last period is whole.
        const std::unique_ptr<float[]> last = reader.GetLayerValues(dis().GetEndDateTime(), 0);
        EXPECT_EQ(last != nullptr, whole_records > 0 && reader.index().last().period == dis().NPER);
    }
}

// fhb.hds as an engine of sequential unformatted files writes it (GSFLOW built from its public
// source): the header and the values each framed by their length. It reads as the stream form
// does, record for record and value for value; a cut record is named where it starts.
TEST_F(DamagedResultFileTest, AHeadFileOfFramedRecordsReadsAsTheStreamForm)
{
    const QByteArray stream = fixtureBytes("fhb.hds");
    ASSERT_EQ(stream.size(), 20 * kHeadRecordBytes);
    // A frame marker is the byte count as a 4-byte little-endian integer, whatever the machine's
    // own order.
    const auto length = [](int bytes) {
        QByteArray marker(4, '\0');
        qToLittleEndian<qint32>(bytes, marker.data());
        return marker;
    };
    QByteArray framed;
    for (int record = 0; record < 20; ++record) {
        const QByteArray header = stream.mid(record * kHeadRecordBytes, 44);
        const QByteArray values = stream.mid(record * kHeadRecordBytes + 44, kHeadRecordBytes - 44);
        // A record has two framed parts: the same length stands before and after the header, and
        // again around the values. The four markers add 16 bytes, so 164 becomes 180.
        framed += length(44) + header + length(44) + length(values.size()) + values + length(values.size());
    }
    // The stream form is read first and its values are copied out, because the framed bytes then
    // take its place at the same path. Later on streamReader serves for its index alone, not for
    // reading.
    ASSERT_TRUE(placeBytes(stream, model->results().headFileName));
    ZModflowHeadResult streamReader(&model->grid(), &model->runSettings(), model->results().resultFiles().heads());
    ASSERT_TRUE(streamReader.ScanFile());
    QList<std::vector<float>> expected;
    for (int record = 0; record < 20; ++record) {
        const std::unique_ptr<float[]> values = streamReader.ReadRecord(record);
        ASSERT_NE(values, nullptr);
        expected << std::vector<float>(values.get(), values.get() + 30);
    }
    // 17 bytes take the closing marker (4) and 13 bytes of the last values, so record 20 lacks
    // data and not just the end of its frame.
    for (int cut : {0, 17}) {
        SCOPED_TRACE(cut);
        ASSERT_TRUE(placeBytes(framed.left(framed.size() - cut), model->results().headFileName));
        ZModflowHeadResult reader(&model->grid(), &model->runSettings(), model->results().resultFiles().heads());
        ASSERT_TRUE(reader.ScanFile());
        ASSERT_EQ(reader.index().size(), cut ? 19 : 20);
        for (int record = 0; record < reader.index().size(); ++record) {
            EXPECT_EQ(reader.index()[record].period, streamReader.index()[record].period);
            const std::unique_ptr<float[]> values = reader.ReadRecord(record);
            ASSERT_NE(values, nullptr);
            EXPECT_EQ(std::vector<float>(values.get(), values.get() + 30), expected[record]) << record;
            EXPECT_EQ(reader.ReadCellValue(record, 29), expected[record][29]);
        }
        EXPECT_EQ(reader.messages().isEmpty(), cut == 0);
        if (cut) {
            EXPECT_TRUE(reader.messages().first().contains(
                QString("record 20 (byte %1) is cut short").arg(19 * (kHeadRecordBytes + 16))))
                << reader.messages().first().toStdString();
        }
    }
}

TEST_F(DamagedResultFileTest, EveryTruncationOfABudgetFile)
{
    const QByteArray whole = fixtureBytes("fhb.cbc");
    ASSERT_EQ(whole.size(), 20 * kBudgetRecordBytes);
    ASSERT_TRUE(placeBytes(whole, model->results().budgetFileName));
    ZModflowFlowResult wholeReader(&model->grid(), model->results().resultFiles().budget());
    ASSERT_TRUE(wholeReader.ScanBudgetFile(kSpecified));
    // The whole file's index is kept to tell the period and step of the record a cut removes,
    // which the index of the cut file no longer holds.
    const QList<ModflowResultTime> wholeIndex = wholeReader.GetIndex(kSpecified);
    ASSERT_EQ(wholeIndex.size(), 20);
    for (int length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        ASSERT_TRUE(placeBytes(whole.left(length), model->results().budgetFileName));
        ZModflowFlowResult reader(&model->grid(), model->results().resultFiles().budget());
        const int whole_records = length / kBudgetRecordBytes;
        ASSERT_EQ(reader.CountTermRecords(kSpecified), whole_records);
        ASSERT_TRUE(reader.ScanBudgetFile(kSpecified));
        if (length % kBudgetRecordBytes == 0) {
            EXPECT_TRUE(reader.messages().isEmpty());
        } else {
            ASSERT_EQ(reader.messages().size(), 1);
            EXPECT_TRUE(reader.messages().first().contains(model->results().budgetFileName));
            EXPECT_TRUE(reader.messages().first().contains(QString("record %1 (byte %2) is cut short")
                                                               .arg(whole_records + 1)
                                                               .arg(whole_records * kBudgetRecordBytes)));
        }
        bool ok = false;
        if (whole_records > 0) {
            const ModflowResultTime lastWhole = reader.GetIndex(kSpecified).last();
            EXPECT_NE(reader.ReadTermRecord(kSpecified, lastWhole.period, lastWhole.step, ok), nullptr);
            EXPECT_TRUE(ok);
        }
        // With 20 whole records there is no cut one, and at(20) would be out of range. At length
        // 200 one record is whole, and the one at index 1 must give null with ok false.
        if (whole_records < 20) {
            const ModflowResultTime& cut = wholeIndex.at(whole_records);
            EXPECT_EQ(reader.ReadTermRecord(kSpecified, cut.period, cut.step, ok), nullptr);
            EXPECT_FALSE(ok);
            EXPECT_EQ(reader.ReadTermCellValue(kSpecified, cut.period, cut.step, 0), ZModflowFlowResult::kNoValue);
        }
    }
}

// The middle record's header as written, and what must come of it: 2 indexed when its size can be
// stepped over and the third record is reached, 1 when the walk ends there.
struct BadLayerFile
{
    const char* name;
    int ncol;   // of the middle record
    int nrow;
    int indexed;             // records indexed of three
    const char* message;     // part of the message naming the middle record
};

// A record between two good ones whose grid is not the model's, or not a grid at all.
TEST_F(DamagedResultFileTest, HeadRecordsOfAnotherOrNoGrid)
{
    // Record 2 starts at byte 164, right after a good one. In the last case 228 is what remains
    // from there: 44 + 20 for the middle record and 164 for the third. Its header asks for about
    // 1.8e19 bytes of values, more than a signed 64-bit number holds, and must still be found too
    // long.
    const BadLayerFile cases[] = {
        {"NCOL not the model's", 11, 3, 2, "record 2 (byte 164) holds 11 columns and 3 rows, the model 10 and 3. The record is left out."},
        {"NROW not the model's", 10, 2, 2, "record 2 (byte 164) holds 10 columns and 2 rows, the model 10 and 3. The record is left out."},
        {"NCOL 0", 0, 3, 1, "record 2 (byte 164) has no valid grid size (NCOL 0, NROW 3)"},
        {"NROW negative", 10, -3, 1, "record 2 (byte 164) has no valid grid size (NCOL 10, NROW -3)"},
        {"a grid larger than the file", 100000, 100000, 1, "record 2 (byte 164) is cut short"},
        {"a grid beyond any file size", std::numeric_limits<int>::max(), std::numeric_limits<int>::max(), 1,
         "record 2 (byte 164) is cut short: the file holds 228 bytes, fewer than its header asks for."},
    };
    for (const BadLayerFile& c : cases) {
        SCOPED_TRACE(c.name);
        BudgetFileWriter writer;
        writer.layerRecord(1, 1, 40.0f, "HEAD", 10, 3, 1, QVector<float>(30, 1.0f));
        // The product is taken in 64 bits, as 100000 * 100000 overflows an int. Small valid grids
        // get their true number of values, 33 or 20 here, so that the third record lies where the
        // header says; the others get 5.
        const int middleValues = c.ncol > 0 && c.nrow > 0 && c.ncol * qint64(c.nrow) < 1000 ? c.ncol * c.nrow : 5;
        writer.layerRecord(2, 1, 80.0f, "HEAD", c.ncol, c.nrow, 1, QVector<float>(middleValues, 2.0f));
        writer.layerRecord(3, 1, 120.0f, "HEAD", 10, 3, 1, QVector<float>(30, 3.0f));
        ASSERT_TRUE(placeBytes(writer.bytes(), model->results().headFileName));
        ZModflowHeadResult reader(&model->grid(), &model->runSettings(), model->results().resultFiles().heads());
        ASSERT_TRUE(reader.ScanFile());
        EXPECT_EQ(reader.index().size(), c.indexed);
        EXPECT_TRUE(mentions(reader.messages(), c.message)) << reader.messages().join('\n').toStdString();
        // The last argument is the time step from 0, so 1 asks for the middle record. Null shows
        // that no neighbour is given in its place.
        EXPECT_EQ(reader.GetRecord(0, 0, 1), nullptr);
        const std::unique_ptr<float[]> first = reader.GetRecord(0, 0, 0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first[29], 1.0f);
        if (c.indexed == 2) {
            const std::unique_ptr<float[]> third = reader.GetRecord(0, 0, 2);
            ASSERT_NE(third, nullptr);
            EXPECT_EQ(third[0], 3.0f);
        }

        // The interbed reader walks the same way.
        ASSERT_TRUE(placeBytes(writer.bytes(), model->results().interbedFileName));
        ZModflowIBSResult interbeds(&model->grid(), &model->runSettings(), &model->results(), model->results().resultFiles().path(ModelResultFiles::interbedName));
        ASSERT_TRUE(interbeds.ScanFile("            HEAD"));
        EXPECT_EQ(interbeds.index().size(), c.indexed);
        EXPECT_TRUE(mentions(interbeds.messages(), c.message));
        // The interbed reader differs from the head reader here: for a record it left out it gives
        // an array, with 0 in the first cell, and not null.
        EXPECT_EQ(interbeds.ReadRecord("            HEAD", 1, 2, 1)[0], 0.0f);
    }
}

TEST_F(DamagedResultFileTest, TextHeadFileGivesNoRecordsAndAMessage)
{
    ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/test1ss", folder.filePath("test1ss")));
    ASSERT_TRUE(QFile::copy(folder.filePath("test1ss/test1ss.hds"), model->GetModelFolderPath(false) + model->results().headFileName));
    ZModflowHeadResult reader(&model->grid(), &model->runSettings(), model->results().resultFiles().heads());
    // The scan itself succeeds. That the contents are not records shows in the empty index and the
    // message, so a caller must look at those too.
    ASSERT_TRUE(reader.ScanFile());
    EXPECT_TRUE(reader.index().isEmpty());
    ASSERT_EQ(reader.messages().size(), 1);
    EXPECT_TRUE(reader.messages().first().contains("record 1 (byte 0)")) << reader.messages().first().toStdString();
    EXPECT_EQ(reader.GetLayerValues(dis().GetEndDateTime(), 0), nullptr);
}

// A head or budget file of a model folder from someone else that is a named pipe is not read:
// reading it would wait for a writer for ever.
TEST_F(DamagedResultFileTest, ResultFilesThatArePipesAreNotRead)
{
    for (const QString& name : {model->results().headFileName, model->results().budgetFileName}) {
        const QString path = model->GetModelFolderPath(false) + name;
        // mkfifo fails on a path that exists, so a file already there has to go first.
        QFile::remove(path);
        ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << name.toStdString();
    }
    ZModflowHeadResult heads(&model->grid(), &model->runSettings(), model->results().resultFiles().heads());
    ZModflowFlowResult flows(&model->grid(), model->results().resultFiles().budget());
    // Both start as true, so a scan that did not finish, or did not refuse the pipe, is seen in
    // the checks below.
    bool headsScanned = true;
    bool flowsScanned = true;
    EXPECT_TRUE(testsupport::returnsWithin(10, model->GetModelFolderPath(false) + model->results().headFileName,
                                           [&] { headsScanned = heads.ScanFile(); }));
    EXPECT_TRUE(testsupport::returnsWithin(10, model->GetModelFolderPath(false) + model->results().budgetFileName,
                                           [&] { flowsScanned = flows.ScanBudgetFile(kSpecified); }));
    EXPECT_FALSE(headsScanned);
    EXPECT_FALSE(flowsScanned);
    EXPECT_TRUE(heads.index().isEmpty());
}

// The middle record leads to one of three outcomes. When its header gives no usable length, the
// walk fails: the count is -1, yet the good record before it stays indexed. When it runs past the
// end of the file, the walk ends without failing: 1 and 1. When it is whole but of another grid,
// it is stepped over and the third record is reached: 2 and 2.
struct BadBudget
{
    const char* name;
    std::function<void(BudgetFileWriter&)> middle;  // the record between two good ones
    int counted;        // CountTermRecords of the good label: -1 when the walk fails
    int indexed;        // good records indexed
    const char* message;
};

TEST_F(DamagedResultFileTest, BudgetRecordsWithBadHeaders)
{
    const QVector<float> good(30, 1.0f);
    // Record 2 starts at 36 + 120 = 156. The largest grid, 2000000000 cubed, is about 8e27 cells,
    // far past 64 bits, and must come out as cut short, not as some small wrapped size.
    const BadBudget cases[] = {
        {"NLAY 0", [](BudgetFileWriter& w) { w.header(2, 1, "           WELLS", 10, 3, 0); }, -1, 1,
         "record 2 (byte 156) has NLAY 0. This record and the ones after it are left out."},
        {"IMETH 7", [](BudgetFileWriter& w) { w.compactHeader(2, 1, "           WELLS", 10, 3, 1, 7); }, -1, 1,
         "record 2 (byte 156) has IMETH 7."},
        {"NLIST past the end", [](BudgetFileWriter& w) { w.method2(2, 1, "           WELLS", 10, 3, 1, {{1, 1.0f}}, 1000000); },
         1, 1, "record 2 (byte 156) is cut short"},
        {"NLIST negative", [](BudgetFileWriter& w) { w.method2(2, 1, "           WELLS", 10, 3, 1, {}, -5); }, -1, 1,
         "record 2 (byte 156) has NLIST -5."},
        {"NVAL 0", [](BudgetFileWriter& w) {
             w.compactHeader(2, 1, "           WELLS", 10, 3, 1, 5);
             // 0.0f and the integer 0 have the same bytes, so this one float is read as an NVAL of
             // 0.
             w.floats({0.0f});
         }, -1, 1, "record 2 (byte 156) has NVAL 0."},
        {"NCOL not the model's", [](BudgetFileWriter& w) { w.full(2, 1, "           WELLS", 11, 3, 1, QVector<float>(33, 2.0f)); },
         2, 2, "record 2 (byte 156) holds 11 columns, 3 rows and 1 layers, the model 10, 3 and 1. The record is left out."},
        {"NROW not the model's", [](BudgetFileWriter& w) { w.method4(2, 1, "           WELLS", 10, 2, 1, QVector<float>(20, 2.0f)); },
         2, 2, "record 2 (byte 156) holds 10 columns, 2 rows and 1 layers"},
        {"NLAY not the model's", [](BudgetFileWriter& w) { w.method1(2, 1, "           WELLS", 10, 3, 2, QVector<float>(60, 2.0f)); },
         2, 2, "holds 10 columns, 3 rows and 2 layers"},
        {"a grid larger than the file", [](BudgetFileWriter& w) { w.header(2, 1, "           WELLS", 2000000000, 2000000000, 2000000000); },
         1, 1, "record 2 (byte 156) is cut short"},
        {"NCOL negative", [](BudgetFileWriter& w) { w.header(2, 1, "           WELLS", -10, 3, 1); }, -1, 1,
         "record 2 (byte 156) has no valid grid size (NCOL -10, NROW 3)"},
    };
    for (const BadBudget& c : cases) {
        SCOPED_TRACE(c.name);
        BudgetFileWriter writer;
        // The writer takes the step before the period: the records are steps 1, 2 and 3 of period
        // 1, while the reader below is asked with the period first.
        writer.full(1, 1, kSpecified, 10, 3, 1, good);
        c.middle(writer);
        writer.full(3, 1, kSpecified, 10, 3, 1, good);
        ASSERT_TRUE(placeBytes(writer.bytes(), model->results().budgetFileName));
        ZModflowFlowResult reader(&model->grid(), model->results().resultFiles().budget());
        EXPECT_EQ(reader.CountTermRecords(kSpecified), c.counted);
        EXPECT_EQ(reader.ScanBudgetFile(kSpecified), c.counted >= 0);
        EXPECT_EQ(reader.GetIndex(kSpecified).size(), c.indexed);
        EXPECT_TRUE(mentions(reader.messages(), c.message)) << reader.messages().join('\n').toStdString();
        EXPECT_TRUE(mentions(reader.messages(), model->results().budgetFileName));
        bool ok = false;
        EXPECT_NE(reader.ReadTermRecord(kSpecified, 1, 1, ok), nullptr);
        // Null also in the cases that are stepped over: a record of another grid is not fitted
        // into this one.
        EXPECT_EQ(reader.ReadTermRecord("           WELLS", 1, 2, ok), nullptr);
        EXPECT_EQ(reader.ReadTermCellValue("           WELLS", 1, 2, 0), ZModflowFlowResult::kNoValue);
    }
}

// List entries that name cells outside the grid, and method 3 layers outside it, are skipped.
TEST_F(DamagedResultFileTest, ListedCellsOutsideTheGridAreSkipped)
{
    BudgetFileWriter writer;
    // Cells are numbered from 1 to 30, so 0, 31 and -4 are outside and 30 is the last, at index
    // 29.
    writer.method2(1, 1, "           WELLS", 10, 3, 1, {{0, 1.0f}, {31, 2.0f}, {-4, 3.0f}, {30, 4.0f}});
    QVector<qint32> layers(30, 1);
    // The model has one layer, so 0 and 2 lie on either side of the valid range, which leaves 28
    // cells of 1.0 for the sum.
    layers[0] = 0;
    layers[1] = 2;
    writer.method3(1, 1, "        RECHARGE", 10, 3, 1, layers, QVector<float>(30, 1.0f));
    ASSERT_TRUE(placeBytes(writer.bytes(), model->results().budgetFileName));
    ZModflowFlowResult reader(&model->grid(), model->results().resultFiles().budget());
    bool ok = false;
    const std::unique_ptr<float[]> wells = reader.ReadTermRecord("           WELLS", 1, 1, ok);
    ASSERT_NE(wells, nullptr);
    EXPECT_EQ(std::accumulate(wells.get(), wells.get() + 30, 0.0), 4.0);
    EXPECT_EQ(wells[29], 4.0f);
    const std::unique_ptr<float[]> recharge = reader.ReadTermRecord("        RECHARGE", 1, 1, ok);
    ASSERT_NE(recharge, nullptr);
    EXPECT_EQ(recharge[0], 0.0f);
    EXPECT_EQ(recharge[1], 0.0f);
    EXPECT_EQ(std::accumulate(recharge.get(), recharge.get() + 30, 0.0), 28.0);
    // The array holds 0 for the skipped cell, but the single-cell call says kNoValue, so the two
    // answers cannot stand in for each other here.
    EXPECT_EQ(reader.ReadTermCellValue("        RECHARGE", 1, 1, 0), ZModflowFlowResult::kNoValue);
}

}  // namespace
