/*
 * Checks the result readers by comparing the arrays they return with arrays printed in the
 * engine's listing, with other records of the same file, or with values the tests write
 * themselves. A test imports a model fixture, places a result file where the model looks for it,
 * and then takes a reader from model->results(). Some tests scan explicitly, and others go
 * straight to a lookup by date. The rest of the tests cover when an index is kept or rebuilt, how
 * values between two output times are formed, and what comes back where there is no data.
 */
#include "BudgetFileWriter.h"
#include "ListingText.h"
#include "ResultFixtureModel.h"

#include "core/model/ModelResultHooks.h"
#include "core/model/ZModflowResultReaders.h"
#include "core/results/ZModflowDrawdownResult.h"
#include "core/results/ZModflowFlowResult.h"
#include "core/results/ZModflowHeadResult.h"
#include "core/results/ZModflowSWI2Result.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QThread>

#include <algorithm>

namespace {

// Adds nothing to its base and only gives the suite a name. GoogleTest builds a new object for
// each test, so the base's non-static members start afresh and no test sees another's model.
class HeadResultTest : public ResultFixtureModel
{
};

// One imported model, its head file and the number of arrays to be compared.
struct HeadFixture
{
    const char* model;
    const char* headFile;
    int expectedRecords;  // printed arrays that the file also holds
};

// Every head array the engine printed into the listing equals the reader's record of that layer,
// period and step, to the printed digits.
TEST_F(HeadResultTest, EveryPrintedHeadArrayEqualsTheRecordOfItsLayerPeriodAndStep)
{
    const HeadFixture fixtures[] = {
        {"fhb", "fhb.hds", 1},
        {"mnw1", "mnw1.ufh", 10},
        {"tr2k_s3", "tr2k_s3.hed", 108},
        {"swtex4", "swtex4.hed", 12},
    };
    // The blanks before each number vary with its width, hence the " +". The captures come in the
    // order layer, step, period, which is not the order GetRecord takes them in.
    const QRegularExpression heading("HEAD IN LAYER +(\\d+) AT END OF TIME STEP +(\\d+) IN STRESS PERIOD +(\\d+)");
    for (const HeadFixture& f : fixtures) {
        SCOPED_TRACE(f.model);
        ASSERT_TRUE(importFixture(f.model));
        // The file goes to the name the model expects, not to its fixture name, because the reader
        // obtained next looks only there.
        ASSERT_TRUE(place(f.headFile, model->results().headFileName));
        ZModflowHeadResult* reader = model->results().GetHeadResult();
        ASSERT_TRUE(reader->ScanFile());
        EXPECT_TRUE(reader->messages().isEmpty()) << reader->messages().join('\n').toStdString();
        const QString text = listing(QString(f.model) + ".lst");
        const int ncol = dis().NCOL, nrow = dis().NROW;
        int compared = 0;
        for (auto match = heading.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            const int layer = m.captured(1).toInt(), step = m.captured(2).toInt(), period = m.captured(3).toInt();
            SCOPED_TRACE(m.captured(0).toStdString());
            // The text is cut at the match, so the heading handed over stands at its very start
            // and the numbers parsed are those below this heading, not those of an earlier array.
            const QVector<listingtext::Printed> printed = listingtext::printedArray(text.mid(m.capturedStart()), m.captured(0), ncol, nrow);
            ASSERT_EQ(printed.size(), ncol * nrow);
            // The listing counts from 1 and GetRecord from 0, with period before step. "LAYER 1
            // ... STEP 6 IN STRESS PERIOD 3" therefore becomes GetRecord(0, 2, 5).
            const std::unique_ptr<float[]> values = reader->GetRecord(layer - 1, period - 1, step - 1);
            ASSERT_NE(values, nullptr);
            for (int i = 0; i < ncol * nrow; ++i)
                ASSERT_NEAR(values[i], printed[i].value, printed[i].tolerance) << "cell " << i;
            ++compared;
        }
        // Without this count a pattern that matches nothing would skip the loop body and let the
        // test pass with no array compared.
        EXPECT_EQ(compared, f.expectedRecords);
    }
}

// The model keeps one set of readers for each folder of result files, each reader with its own
// file: asking for the readers of another folder neither moves the model folder's readers nor
// drops their index, and a run elsewhere is indexed by the readers of its own folder.
TEST_F(HeadResultTest, ReadersAreMadeOnceForEachFileAndKeepTheirPath)
{
    ASSERT_TRUE(importFixture("swtex4"));
    ASSERT_TRUE(place("swtex4.hed", model->results().headFileName));
    const ModelResultFiles own = model->results().resultFiles();
    // The second folder lies inside the test's own folder and gets a copy of the same head file,
    // so both indexes must come out equally long while the paths differ.
    const ModelResultFiles run(folder.filePath("run"));
    ASSERT_TRUE(QDir().mkpath(run.folder()));
    ASSERT_TRUE(QFile::copy(fixture + "/swtex4.hed", run.heads()));

    ZModflowHeadResult* heads = model->results().GetHeadResult();
    ASSERT_TRUE(heads->ScanFile());
    // Remembered before the other readers exist, and compared below with both indexes. It must be
    // above 0, or two empty indexes would agree.
    const int records = heads->index().size();
    ASSERT_GT(records, 0);

    ZModflowResultReaders* elsewhere = model->results().readersOf(run);
    ASSERT_NE(elsewhere, model->results().resultReaders());
    EXPECT_EQ(model->results().readersOf(run), elsewhere) << "made once";
    // Readers are found by the files they stand for: a ModelResultFiles equal to the model
    // folder's own leads to the model's readers, not to a second set.
    EXPECT_EQ(model->results().readersOf(own), model->results().resultReaders()) << "the model folder's are those of its files";
    const QStringList read = {elsewhere->heads()->filePath(), elsewhere->drawdowns()->filePath(),
                              elsewhere->flows()->filePath(), elsewhere->zetas()->filePath()};
    EXPECT_EQ(read, QStringList({run.heads(), run.drawdowns(), run.budget(), run.zetas()}));

    // Scans through the model, not through the reader, to show that the index arrives in the
    // readers of the run's folder and that the model's head reader stays as it was.
    model->results().scanRun(run);
    EXPECT_EQ(elsewhere->heads()->index().size(), records) << "the run's own readers indexed it";
    EXPECT_EQ(model->results().GetHeadResult(), heads) << "the same reader";
    EXPECT_EQ(heads->filePath(), own.heads());
    EXPECT_EQ(heads->index().size(), records) << "its index kept";
    const QStringList ownRead = {heads->filePath(), model->results().GetDrawdownResult()->filePath(),
                                 model->results().GetFlowResult()->filePath(), model->results().GetSWI2Result()->filePath()};
    EXPECT_EQ(ownRead, QStringList({own.heads(), own.drawdowns(), own.budget(), own.zetas()}));
}

namespace {

// Sets the stress period of the file's first head record (KPER, after KSTP in a stream head file)
// in place, the file's size unchanged; with keepTime its time of last change stays as it was, so
// that the change cannot be seen from outside the file.
bool setFirstRecordsPeriod(const QString& path, qint32 period, bool keepTime)
{
    QFile file(path);
    // Read before the file is written to, since the write itself moves the time of last change.
    const QDateTime changed = QFileInfo(path).lastModified();
    // ReadWrite does not truncate a QFile, so the other bytes survive. Offset 4 skips the four
    // bytes of KSTP and lands on KPER.
    if (!file.open(QIODevice::ReadWrite) || !file.seek(4))
        return false;
    const char* bytes = reinterpret_cast<const char*>(&period);  // little-endian, as the engine wrote it
    if (file.write(bytes, sizeof period) != sizeof period || !file.flush())
        return false;
    // The flush above has to come first: bytes still buffered would be written on close and move
    // the time again after it was put back. The file must also still be open for setFileTime.
    return !keepTime || file.setFileTime(changed, QFileDevice::FileModificationTime);
}

}  // namespace

// A reader reads its file again only when the file changed since it read it (its size or time of
// last change) or the run that just ended rewrote it; a file that is gone leaves no record, not
// the records of the file that was.
TEST_F(HeadResultTest, AReaderReadsItsFileAgainOnlyWhenItChanged)
{
    ASSERT_TRUE(importFixture("swtex4"));
    // What happens between the change to the file and the next ScanFile. RunEnds calls scanRun
    // once more, FileRemoved deletes the file, and NothingMore leaves the reader to notice by
    // itself.
    enum class Then { NothingMore, RunEnds, FileRemoved };
    struct Case
    {
        const char* what;
        bool keepTime;
        Then then;
        int firstPeriod;  // of the indexed first record; 0 for no index
    };
    // The file holds period 99 after the change in all four cases, until the last one deletes it.
    // An expected 1 thus means the old index was kept, and 99 that the file was read again. The
    // first case fixes the limit of the check: with size and time unchanged, ScanFile succeeds and
    // still shows period 1.
    const Case cases[] = {
        {"rewritten unseen, nothing said", true, Then::NothingMore, 1},
        {"rewritten unseen by the run that just ended", true, Then::RunEnds, 99},
        {"rewritten with a new time", false, Then::NothingMore, 99},
        {"removed", false, Then::FileRemoved, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // As a run leaves it.
        ASSERT_TRUE(place("swtex4.hed", model->results().headFileName));
        // All cases share one model and so one reader, whose index may still show period 99 from
        // the case before. scanRun makes it read the newly placed file even if size and time look
        // the same, and the assertion on period 1 confirms that.
        model->results().scanRun(model->results().resultFiles());
        ZModflowHeadResult* heads = model->results().GetHeadResult();
        ASSERT_FALSE(heads->index().isEmpty());
        ASSERT_EQ(heads->index().first().period, 1);
        const int records = heads->index().size();
        // A new time shows from a clock that moved on.
        if (!c.keepTime)
            QThread::msleep(20);
        ASSERT_TRUE(setFirstRecordsPeriod(model->results().resultFiles().heads(), 99, c.keepTime));
        if (c.then == Then::RunEnds)
            model->results().scanRun(model->results().resultFiles());
        if (c.then == Then::FileRemoved) {
            ASSERT_TRUE(QFile::remove(model->results().resultFiles().heads()));
        }

        // The return value tells whether there are records to use: it is true for a kept index as
        // well as for a rebuilt one, and false once the file is gone.
        EXPECT_EQ(heads->ScanFile(), c.firstPeriod != 0);
        if (c.firstPeriod == 0) {
            EXPECT_TRUE(heads->index().isEmpty());
            // The lookups one level up must follow the reader, both by indices and by date, and
            // must not serve an array remembered from the deleted file.
            EXPECT_EQ(model->results().resultReaders()->headRecord(0, 0, 0), nullptr);
            EXPECT_EQ(model->results().resultReaders()->headLayerAt(dis().GetEndDateTime(), 0), nullptr);
            continue;
        }
        ASSERT_EQ(heads->index().size(), records);
        EXPECT_EQ(heads->index().first().period, c.firstPeriod);
    }
}

// Follows one grid of 10 columns, 3 rows and one layer through the cases a date can fall into: on
// an output time, between two, before the first, and outside the simulation.
TEST_F(HeadResultTest, FhbLayerValuesAtOutputTimesBetweenThemAndOutsideTheSimulation)
{
    ASSERT_TRUE(importFixture("fhb"));
    ASSERT_TRUE(place("fhb.hds", model->results().headFileName));
    ZModflowHeadResult* reader = model->results().GetHeadResult();
    const QVector<listingtext::Printed> printed = listingtext::printedArray(
        listing("fhb.lst"), "HEAD IN LAYER   1 AT END OF TIME STEP   6 IN STRESS PERIOD    3", 10, 3);
    ASSERT_EQ(printed.size(), 30);

    // Indices count from 0, so (2, 5) is step 6 of period 3, the array taken from the listing. It
    // is also the last step, which the next assertion makes certain.
    const QDateTime end = dis().GetTimeStepEndDateTime(2, 5);
    ASSERT_EQ(end, dis().GetEndDateTime());
    const std::unique_ptr<float[]> atEnd = reader->GetLayerValues(end, 0);
    ASSERT_NE(atEnd, nullptr);
    for (int i = 0; i < 30; ++i)
        EXPECT_NEAR(atEnd[i], printed[i].value, printed[i].tolerance);
    // Cell 9 is the last column of the first row, as cells are numbered along rows of 10 columns.
    EXPECT_NEAR(reader->GetCellValue(end, 0, 9), 2.00, 0.005);

    // Halfway between steps 1 and 2 of period 1 (40 and 80 days): the mean of both records.
    const std::unique_ptr<float[]> first = reader->GetRecord(0, 0, 0);
    const std::unique_ptr<float[]> second = reader->GetRecord(0, 0, 1);
    ASSERT_TRUE(first && second);
    // Day 60 lies (60 - 40) / (80 - 40) = 0.5 of the way, so both records weigh the same.
    const QDateTime between = model->m_startDateTime.addDays(60);
    const std::unique_ptr<float[]> halfway = reader->GetLayerValues(between, 0);
    ASSERT_NE(halfway, nullptr);
    for (int i = 0; i < 30; ++i) {
        EXPECT_NEAR(halfway[i], 0.5 * (first[i] + second[i]), 1e-4);
        EXPECT_NEAR(reader->GetCellValue(between, 0, i), 0.5 * (first[i] + second[i]), 1e-4);
    }
    // Before the first output time the first output, no extrapolation.
    const std::unique_ptr<float[]> early = reader->GetLayerValues(model->m_startDateTime.addDays(1), 0);
    ASSERT_NE(early, nullptr);
    EXPECT_EQ(early[5], first[5]);

    // One second before the start or after the end is already outside and gives no array. A single
    // cell value cannot be null, so GetCellValue reports the same with kNoValue.
    EXPECT_EQ(reader->GetLayerValues(model->m_startDateTime.addSecs(-1), 0), nullptr);
    EXPECT_EQ(reader->GetLayerValues(end.addSecs(1), 0), nullptr);
    EXPECT_EQ(reader->GetCellValue(end.addSecs(1), 0, 0), ZModflowHeadResult::kNoValue);
    EXPECT_EQ(reader->GetLayerValues(end, 1), nullptr) << "fhb has one layer";
}

// Sections and the all-layers array put one layer behind the other. Cell (c, r) of a layer has
// index c + r * ncol, and layer 2 starts ncol further on in a row section, nrow further in a
// column section and ncol * nrow further in the full array.
TEST_F(HeadResultTest, SectionsAndAllLayersOfTheTwoLayerMnw1Model)
{
    ASSERT_TRUE(importFixture("mnw1"));
    ASSERT_TRUE(place("mnw1.ufh", model->results().headFileName));
    ZModflowHeadResult* reader = model->results().GetHeadResult();
    const int ncol = dis().NCOL, nrow = dis().NROW;
    ASSERT_EQ(dis().NLAY, 2);
    const QDateTime end = dis().GetPeriodEndDateTime(0);
    // Step index 14 is the 15th step, whose record is the one expected at the end of the period.
    // No interpolation comes in, which is why the comparisons below are exact.
    const std::unique_ptr<float[]> layer1 = reader->GetRecord(0, 0, 14);
    const std::unique_ptr<float[]> layer2 = reader->GetRecord(1, 0, 14);
    ASSERT_TRUE(layer1 && layer2);

    const std::unique_ptr<float[]> row = reader->GetRowSection(end, 3);
    const std::unique_ptr<float[]> column = reader->GetColumnSection(end, 5);
    // A plain pointer, unlike the sections: the test does not own this array and must not delete
    // it.
    const float* all = reader->GetAllLayers(end);
    ASSERT_TRUE(row && column && all);
    for (int c = 0; c < ncol; ++c) {
        EXPECT_EQ(row[c], layer1[c + 3 * ncol]);
        EXPECT_EQ(row[ncol + c], layer2[c + 3 * ncol]);
    }
    for (int r = 0; r < nrow; ++r) {
        EXPECT_EQ(column[r], layer1[5 + r * ncol]);
        EXPECT_EQ(column[nrow + r], layer2[5 + r * ncol]);
    }
    // The range is taken over both layers together, with no cell left out, and starts from a real
    // value so that no artificial limit can end up in the result.
    float low = layer1[0], high = layer1[0];
    for (int i = 0; i < ncol * nrow; ++i) {
        EXPECT_EQ(all[i], layer1[i]);
        EXPECT_EQ(all[ncol * nrow + i], layer2[i]);
        low = std::min({low, layer1[i], layer2[i]});
        high = std::max({high, layer1[i], layer2[i]});
    }
    EXPECT_EQ(reader->minimum, low);
    EXPECT_EQ(reader->maximum, high);
    // Valid rows are 0 to nrow - 1, so nrow is the first one too many; -1 tests the other side.
    EXPECT_EQ(reader->GetRowSection(end, nrow), nullptr);
    EXPECT_EQ(reader->GetColumnSection(end, -1), nullptr);
}

// Checks two files against each other instead of against the listing: with a starting head of 0, a
// head of -2.5 must appear as a drawdown of 2.5.
TEST_F(HeadResultTest, DrawdownOfTr2kIsTheStartingHeadZeroMinusTheHead)
{
    ASSERT_TRUE(importFixture("tr2k_s3"));
    ASSERT_TRUE(place("tr2k_s3.hed", model->results().headFileName));
    ASSERT_TRUE(place("tr2k_s3.ddn", model->results().drawdownFileName));
    ZModflowHeadResult* heads = model->results().GetHeadResult();
    ZModflowDrawdownResult* drawdowns = model->results().GetDrawdownResult();
    ASSERT_TRUE(heads->ScanFile());
    ASSERT_TRUE(drawdowns->ScanFile());
    // The loop runs over the drawdown index, so a head record has to exist for each drawdown
    // record but not the other way round. The fixed count keeps an empty index from passing.
    ASSERT_EQ(drawdowns->index().size(), 93);
    const int cells = dis().NCOL * dis().NROW;
    for (const ModflowResultTime& entry : drawdowns->index()) {
        SCOPED_TRACE(QString("period %1 step %2 layer %3").arg(entry.period).arg(entry.step).arg(entry.layer).toStdString());
        // Index entries count layer, period and step from 1, while GetRecord counts them from 0.
        const std::unique_ptr<float[]> drawdown = drawdowns->GetRecord(entry.layer - 1, entry.period - 1, entry.step - 1);
        const std::unique_ptr<float[]> head = heads->GetRecord(entry.layer - 1, entry.period - 1, entry.step - 1);
        ASSERT_TRUE(drawdown && head);
        for (int i = 0; i < cells; ++i)
            ASSERT_FLOAT_EQ(drawdown[i], 0.0f - head[i]) << "cell " << i;
    }
}

TEST_F(HeadResultTest, RewrittenFileIsScannedAgainAndAMissingFileEmptiesTheIndex)
{
    ASSERT_TRUE(importFixture("fhb"));
    ASSERT_TRUE(place("fhb.hds", model->results().headFileName));
    ZModflowHeadResult* reader = model->results().GetHeadResult();
    ASSERT_TRUE(reader->ScanFile());
    ASSERT_EQ(reader->index().size(), 20);

    const QString path = reader->filePath();
    // A record of this file takes 164 bytes, so the first 492 bytes are three whole records, and
    // the new index must shrink from 20 entries to 3.
    ASSERT_TRUE(placeBytes(fixtureBytes("fhb.hds").left(164 * 3), model->results().headFileName));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Five seconds ahead gives a time of last change that differs from the scanned one even where
    // the file system stores times coarsely.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    ASSERT_TRUE(reader->ScanFile());
    EXPECT_EQ(reader->index().size(), 3);

    QFile::remove(path);
    EXPECT_FALSE(reader->ScanFile());
    EXPECT_TRUE(reader->index().isEmpty());
    EXPECT_EQ(reader->GetRecord(0, 0, 0), nullptr);
}

// Reads within a scope share one open file and give what reads alone give; a rescan of a
// rewritten file within the scope reads the new file.
TEST_F(HeadResultTest, ReadsInAScopeMatchReadsAloneAndFollowARewrittenFile)
{
    ASSERT_TRUE(importFixture("tr2k_s3"));  // 10 x 10 cells
    // Record headers store times as float, so the elapsed time is narrowed before it is written.
    const float endOfStep1 = static_cast<float>(dis().GetElapsedTime(0, 0, 1.0));
    // Builds a file of one step with three layers, each filled with value + layer: headFile(10)
    // holds 11, 12 and 13, so a read of the wrong record shows at once.
    auto headFile = [&](float value) {
        BudgetFileWriter writer;
        for (int layer = 1; layer <= 3; ++layer)
            writer.layerRecord(1, 1, endOfStep1, "HEAD", 10, 10, layer, QVector<float>(100, value + layer));
        return writer.bytes();
    };
    ASSERT_TRUE(placeBytes(headFile(10.0f), model->results().headFileName));
    ZModflowHeadResult* reader = model->results().GetHeadResult();
    ASSERT_TRUE(reader->ScanFile());
    ASSERT_EQ(reader->index().size(), 3);
    // Has to be filled before the scope opens, because these are the values that reads without a
    // shared file give.
    std::vector<float> alone;
    for (int i = 0; i < 3; ++i)
        alone.push_back(reader->ReadRecord(i)[99]);

    // Lives to the end of the test, so the replacement of the file and the second scan below also
    // happen inside the scope.
    const ZModflowLayerResult::ReadScope scope(reader);
    for (int i = 0; i < 3; ++i) {
        const std::unique_ptr<float[]> values = reader->ReadRecord(i);
        ASSERT_NE(values, nullptr);
        EXPECT_EQ(values[99], alone[size_t(i)]);
        EXPECT_EQ(reader->ReadCellValue(i, 42), double(alone[size_t(i)]));
    }

    const QString path = reader->filePath();
    // The old file is removed, not overwritten. Where the system lets an open file be deleted, a
    // handle kept by the scope would go on delivering the old values 11 to 13.
    QFile::remove(path);
    ASSERT_TRUE(placeBytes(headFile(20.0f), model->results().headFileName));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Old and new file both hold three records of 100 cells and so have the same size; only the
    // time of last change can tell the reader to scan again.
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime));
    file.close();
    ASSERT_TRUE(reader->ScanFile());
    const std::unique_ptr<float[]> rewritten = reader->ReadRecord(0);
    ASSERT_NE(rewritten, nullptr);
    // Layer 1 of the new file holds 20 + 1; a stale handle or index would give 11.
    EXPECT_EQ(rewritten[0], 21.0f);
}

// Layers without records hold HNOFLO in sections; cells without data at one time take the other
// time's value, and HDRY where neither has one.
TEST_F(HeadResultTest, LayersWithoutRecordsAndCellsWithoutData)
{
    ASSERT_TRUE(importFixture("tr2k_s3"));  // 10 x 10 cells, 3 layers
    // Two clearly different markers, set before the reader is asked for, so that a result shows
    // which of them was filled in.
    model->runSettings().HNOFLOW = 999.0;
    model->runSettings().HDRY = -888.0;
    const float endOfStep1 = static_cast<float>(dis().GetElapsedTime(0, 0, 1.0));
    const float endOfStep2 = static_cast<float>(dis().GetElapsedTime(1, 0, 1.0));
    QVector<float> early(100, 10.0f), late(100, 20.0f);
    // Cell 1 lacks data early, cell 2 late and cell 3 at both times; cell 0 keeps 10 and 20 and
    // shows plain interpolation.
    early[1] = 999.0f;
    late[2] = -888.0f;
    early[3] = late[3] = 999.0f;
    BudgetFileWriter writer;
    // The first two arguments are step and period. Layer 2 is left out at both times.
    writer.layerRecord(1, 1, endOfStep1, "HEAD", 10, 10, 1, early);
    writer.layerRecord(1, 1, endOfStep1, "HEAD", 10, 10, 3, early);
    writer.layerRecord(1, 2, endOfStep2, "HEAD", 10, 10, 1, late);
    writer.layerRecord(1, 2, endOfStep2, "HEAD", 10, 10, 3, late);
    ASSERT_TRUE(placeBytes(writer.bytes(), model->results().headFileName));
    ZModflowHeadResult* reader = model->results().GetHeadResult();

    // The middle of both times gives equal weights, so a cell with data at both becomes (10 + 20)
    // / 2 = 15. A marker that slipped into the mean would show as 509.5 in cell 1.
    const QDateTime between = dis().GetDateTime(0.5 * (endOfStep1 + endOfStep2));
    // Asked for by itself, a layer without records gives null, whereas a section through it must
    // still fill its place.
    EXPECT_EQ(reader->GetLayerValues(between, 1), nullptr);
    const std::unique_ptr<float[]> values = reader->GetLayerValues(between, 2);
    ASSERT_NE(values, nullptr);
    EXPECT_FLOAT_EQ(values[0], 15.0f);
    EXPECT_EQ(values[1], 20.0f) << "no flow early: the later value";
    EXPECT_EQ(values[2], 10.0f) << "dry late: the earlier value";
    // Both inputs are HNOFLO here, yet the result is HDRY: the marker is not carried over from the
    // records.
    EXPECT_EQ(values[3], -888.0f) << "no data at both times: HDRY";
    EXPECT_DOUBLE_EQ(reader->GetCellValue(between, 0, 3), -888.0);

    // Three layers of 10 columns lie one after another, so entries 0, 10 and 20 are column 0 of
    // layers 1, 2 and 3.
    const std::unique_ptr<float[]> row = reader->GetRowSection(between, 0);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row[0], 15.0f);
    EXPECT_EQ(row[10], 999.0f) << "layer 2 has no records";
    EXPECT_FLOAT_EQ(row[20], 15.0f);
}

// Point values from one layer of a 10 x 10 grid whose cell (c, r) holds 100·r + c, except dry and
// inactive cells placed around the points.
TEST_F(HeadResultTest, PointValuesComeFromTheCellOrTheWeightedCornersAroundIt)
{
    ASSERT_TRUE(importFixture("tr2k_s3"));
    model->runSettings().HNOFLOW = 999.0;
    model->runSettings().HDRY = -888.0;
    std::vector<float> values(100);
    for (int i = 0; i < 100; ++i)
        values[i] = float(100 * (i / 10) + i % 10);
    values[5 + 5 * 10] = -888.0f;   // (5, 5) dry
    values[8 + 2 * 10] = 999.0f;    // (8, 2) inactive
    // No head file is placed in this test: GetPointValue works on the array passed to it and needs
    // from the model only the grid size and the markers.
    const ZModflowHeadResult* reader = model->results().GetHeadResult();

    // One placement and the value expected there. fx and fy give the position within the cell, and
    // passing 0.5 moves the block of four cells by one column or row. The weights go round that
    // block: a1 lower row and column index, a2 next column, a3 next row and column, a4 next row.
    struct Case {
        const char* what;
        int col, row;
        double fx, fy;
        bool interpolate;
        float a1, a2, a3, a4;
        double expected;
    };
    const double c34 = 304, c44 = 404, c33 = 303, c43 = 403;  // value at (row r, column c) = 100 r + c
    // The own cell decides first: if it is dry, inactive or outside, HDRY results whatever the
    // weights. Otherwise corners without data drop out and the sum is divided by the weight left,
    // as in 323 / 0.7 = 461.43 without the dry corner. In the last case the two corners inside the
    // grid weigh 0, so HDRY is given and nothing is divided by 0.
    const Case cases[] = {
        {"own cell", 3, 4, 0.2, 0.2, false, 0.25f, 0.25f, 0.25f, 0.25f, 403},
        {"not placed (negative weight)", 3, 4, 0.2, 0.2, false, -1, 0.25f, 0.25f, 0.25f, -888},
        {"outside the grid", 10, 4, 0.2, 0.2, false, 0.25f, 0.25f, 0.25f, 0.25f, -888},
        {"dry own cell", 5, 5, 0.7, 0.7, true, 0.25f, 0.25f, 0.25f, 0.25f, -888},
        {"inactive own cell", 8, 2, 0.7, 0.7, false, 0.25f, 0.25f, 0.25f, 0.25f, -888},
        // x <= 0.5, y <= 0.5: columns 2, 3 and rows 4, 5
        {"lower-left block", 3, 4, 0.2, 0.2, true, 0.1f, 0.2f, 0.3f, 0.4f, 0.1 * 402 + 0.2 * 403 + 0.3 * 503 + 0.4 * 502},
        // x > 0.5, y > 0.5: columns 3, 4 and rows 3, 4
        {"upper-right block", 3, 4, 0.8, 0.8, true, 0.1f, 0.2f, 0.3f, 0.4f, 0.1 * c33 + 0.2 * c34 + 0.3 * c44 + 0.4 * c43},
        // the block of (4, 4) x > 0.5, y <= 0.5 holds the dry (5, 5): its weight is left out
        {"dry corner left out", 4, 4, 0.8, 0.2, true, 0.1f, 0.2f, 0.3f, 0.4f, (0.1 * 404 + 0.2 * 405 + 0.4 * 504) / 0.7},
        // corner cell (0, 0) with x, y <= 0.5: only (0, 0) and (0, 1) of its block lie in the grid
        {"corners outside the grid left out", 0, 0, 0.1, 0.1, true, 0.5f, 0.5f, 0.5f, 0.5f, (0.0 + 100.0) / 2},
        {"no weight left", 0, 0, 0.1, 0.1, true, 0.5f, 0.0f, 0.0f, 0.5f, -888},
    };
    for (const Case& c : cases) {
        GridPointPlacement point;
        point.col = c.col;
        point.row = c.row;
        point.local = ZPoint2D(c.fx, c.fy);
        point.DoSpatialInterpolation = c.interpolate;
        point.a1 = c.a1;
        point.a2 = c.a2;
        point.a3 = c.a3;
        point.a4 = c.a4;
        // The weights are floats, so the sums differ from the double arithmetic of the table in
        // the last digits.
        EXPECT_NEAR(reader->GetPointValue(values.data(), point), c.expected, 1e-3) << c.what;
    }
    // Without an array the answer is HDRY as well, not a crash or kNoValue.
    EXPECT_EQ(reader->GetPointValue(nullptr, GridPointPlacement()), -888.0);
}

}  // namespace
