/*
 * Checks how ZMt3dConcResult indexes and reads MT3D concentration files, first on small files the
 * tests write, then on an engine's own output. The hand-made tests share a fixture: SetUp builds
 * the model, twoOutputs makes the bytes, the test writes them to path, and a reader given that
 * path is asked for its index or for values at a date from at(). The file must be in place before
 * the reader is asked. The later tests import a fixture model and compare the reader's values with
 * the arrays printed in the listing, or cut the file short and check what is still read.
 */
#include "BudgetFileWriter.h"
#include "ListingText.h"
#include "ResultFixtureModel.h"

#include "core/model/ModelTestProject.h"
#include "core/model/ModelTime.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/results/ZMt3dConcResult.h"
#include "support/TestSupport.h"
#include "support/TransportSpecies.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// Both the model's CINACT and the inactive cells of the interpolation test take this value, so the
// two have to stay one constant. -1 is exact in a float and lies below the concentrations written
// here, which start at 1.0.
constexpr float kInactive = -1.0f;

// A new model of 3 x 2 cells, two layers and two periods of one time unit, with CINACT -1 and a
// concentration file of two output times (1 and 2) written by the test.
class ConcentrationResultTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // The unit is set before UpdateTimeSteps so that the steps are laid out in days; the dates
    // at() gives rest on them.
    void SetUp() override
    {
        model = std::make_unique<ZModflowData>(nullptr, QString());
        model->setProjectFolder(folder.path());
        ASSERT_TRUE(model->InitializeNewModel(uniformGrid(3, 2, 2, 2)));
        // Periods of a day: dates resolve to a millisecond, far below the 1e-4 of a time unit.
        model->timeUnit = ModelTime::Days;
        model->grid().discretization->UpdateTimeSteps();
        model->GetMt3dData()->CINACT = kInactive;
        path = model->GetModelFolderPath(true) + "Mt3d001.ucn";
    }
    // Drops the model while the base class's folder still exists, since the folder goes with the
    // fixture object, after TearDown.
    void TearDown() override { model.reset(); }

    // Layer k (1-based) of output i (0-based) holds 10·i + k + cell/10 unless given.
    static QVector<float> layerValues(int output, int layer)
    {
        // Output 1, layer 2, cell 4 gives 10 + 2 + 0.4 = 12.4. Tens, ones and tenths stand for
        // output, layer and cell, so a wrong value tells which of the three was mixed up.
        QVector<float> values;
        for (int cell = 0; cell < 6; ++cell)
            values.append(10.0f * output + layer + cell / 10.0f);
        return values;
    }
    // An empty vector keeps the layerValues pattern; a given one replaces layer 1 of its output
    // and must hold six values. Layer 2 keeps the pattern either way.
    QByteArray twoOutputs(const QVector<float>& firstLayer1 = {}, const QVector<float>& secondLayer1 = {}) const
    {
        BudgetFileWriter writer;
        for (int output = 0; output < 2; ++output)
            for (int layer = 1; layer <= 2; ++layer) {
                QVector<float> values = layerValues(output, layer);
                if (layer == 1 && output == 0 && !firstLayer1.isEmpty())
                    values = firstLayer1;
                if (layer == 1 && output == 1 && !secondLayer1.isEmpty())
                    values = secondLayer1;
                // NTRANS is 7 or 8 while the step stays 1 and the period equals the time, so a
                // reader that took the transport step for the time step or the period would not
                // match the expected index.
                writer.concentrationRecord(7 + output, 1, output + 1, float(output + 1), "CONCENTRATION", 3, 2, layer,
                                           values);
            }
        return writer.bytes();
    }
    QDateTime at(double time) const { return model->grid().discretization->GetDateTime(time); }

    std::unique_ptr<ZModflowData> model;
    QString path;
};

TEST_F(ConcentrationResultTest, IndexesEveryLayerOfEveryOutputTimeFromTheTransportHeader)
{
    ASSERT_TRUE(testsupport::writeWholeFile(path, twoOutputs()));
    ZMt3dConcResult reader(&model->grid(), model->GetMt3dData());
    reader.setFileName(path);
    ASSERT_TRUE(reader.buildTimeIndex());
    // Two outputs of two layers: an entry stands for one layer record, not for one output time.
    ASSERT_EQ(reader.index().size(), 4);
    const int expected[4][3] = {{1, 1, 1}, {1, 1, 2}, {2, 1, 1}, {2, 1, 2}};  // period, step, layer
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(reader.index()[i].period, expected[i][0]);
        EXPECT_EQ(reader.index()[i].step, expected[i][1]);
        EXPECT_EQ(reader.index()[i].layer, expected[i][2]);
        EXPECT_EQ(reader.index()[i].time, i < 2 ? 1.0 : 2.0);
        // The offset is that of the record's header. A record is a 44-byte header and six 4-byte
        // floats, 68 bytes, so entry 3 starts at 204.
        EXPECT_EQ(reader.index()[i].offset, i * (44 + 4 * 6));
    }
    EXPECT_TRUE(reader.messages().isEmpty());
}

TEST_F(ConcentrationResultTest, ValuesAtOutputTimesBetweenThemAndOutsideTheSimulation)
{
    ASSERT_TRUE(testsupport::writeWholeFile(path, twoOutputs()));
    ZMt3dConcResult reader(&model->grid(), model->GetMt3dData());
    reader.setFileName(path);

    struct Case
    {
        double time;
        int layer;
        // Cell 4 is row 1, column 1 of the 3-column grid, counted from 0.
        double expectedCell4;  // NaN: no values
    };
    const double none = std::nan("");
    // The two cases just short of 2 bracket the snapping rule. At 1.99995 plain interpolation
    // would give 1.4 + 9.9995 = 11.3995, which is 5e-4 off 11.4 and fails the 1e-4 tolerance; at
    // 1.999 the value must still be interpolated, 11.39.
    const Case cases[] = {
        {1.0, 0, 1.4},            // the first output of layer 1
        {2.0, 1, 12.4},           // the last output of layer 2, at the model end
        {1.5, 0, 6.4},            // halfway: the cell's mean
        {0.5, 0, 1.4},            // before the first output: the first, unchanged
        {1.0 + 0.99995, 0, 11.4}, // w within 1e-4 of 1: the later record
        {1.999, 0, 1.4 + 0.999 * 10},
        {1.0, -1, none},
        {1.0, 2, none},           // NLAY
        {2.5, 0, none},           // after the model end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.time << " layer " << c.layer);
        const std::unique_ptr<float[]> values = reader.getValuesAt(at(c.time), c.layer);
        const double cell = reader.getCellValueAt(at(c.time), c.layer, 4);
        // NaN is unequal to itself, so the marker is tested with isnan. Having no values shows as
        // a null array from one call and as kNoValue from the other.
        if (std::isnan(c.expectedCell4)) {
            EXPECT_EQ(values, nullptr);
            EXPECT_EQ(cell, ZMt3dConcResult::kNoValue);
            continue;
        }
        ASSERT_NE(values, nullptr);
        EXPECT_NEAR(values[4], c.expectedCell4, 1e-4);
        EXPECT_NEAR(cell, c.expectedCell4, 1e-4);
    }
    // One second before the start there is nothing, although time 0.5, also before the first
    // output, gives the first record: the limit is the start of the simulation, not the first
    // output.
    EXPECT_EQ(reader.getValuesAt(model->grid().discretization->GetStartDateTime().addSecs(-1), 0), nullptr);
}

TEST_F(ConcentrationResultTest, InactiveCellsTakeTheOtherRecordsValueWhenInterpolating)
{
    const QVector<float> first = {kInactive, kInactive, 3, 3, 3, 3};
    const QVector<float> second = {5, kInactive, 7, 7, 7, 7};
    ASSERT_TRUE(testsupport::writeWholeFile(path, twoOutputs(first, second)));
    ZMt3dConcResult reader(&model->grid(), model->GetMt3dData());
    reader.setFileName(path);
    // The times put the weight on either side of one half, so taking the nearer record would give
    // the inactive value for cell 0 at 1.25 and fail.
    for (double t : {1.25, 1.5, 1.75}) {
        SCOPED_TRACE(t);
        const std::unique_ptr<float[]> values = reader.getValuesAt(at(t), 0);
        ASSERT_NE(values, nullptr);
        // Mixing CINACT in as a number would give (-1 + 5) / 2 = 2 at time 1.5.
        EXPECT_FLOAT_EQ(values[0], 5.0f);
        EXPECT_FLOAT_EQ(values[1], kInactive);
        EXPECT_NEAR(values[2], 3 + 4 * (t - 1), 1e-5);
        EXPECT_NEAR(reader.getCellValueAt(at(t), 0, 0), 5.0, 1e-6);
        // With no active value in either record the cell keeps the CINACT value itself.
        EXPECT_EQ(reader.getCellValueAt(at(t), 0, 1), double(kInactive));
    }
}

TEST_F(ConcentrationResultTest, SectionsAndAllLayers)
{
    ASSERT_TRUE(testsupport::writeWholeFile(path, twoOutputs()));
    ZMt3dConcResult reader(&model->grid(), model->GetMt3dData());
    reader.setFileName(path);
    // Column and row are zero-based, so NCOL and NROW are the first indices out of range.
    EXPECT_EQ(reader.getColumnSection(at(1), 3), nullptr);  // NCOL
    EXPECT_EQ(reader.getRowSection(at(1), 2), nullptr);     // NROW
    EXPECT_EQ(reader.getColumnSection(at(2.5), 0), nullptr);

    const std::unique_ptr<float[]> column = reader.getColumnSection(at(1), 2);
    ASSERT_NE(column, nullptr);
    // row r of layer l at l·NROW + r: cell 2 + 3r of layer l + 1
    EXPECT_FLOAT_EQ(column[0], 1.2f);
    EXPECT_FLOAT_EQ(column[1], 1.5f);
    EXPECT_FLOAT_EQ(column[2], 2.2f);
    EXPECT_FLOAT_EQ(column[3], 2.5f);
    // A row section is laid out as l·NCOL + column. Row 1 is cells 3 to 5, so entry 0 is layer 1,
    // cell 3 (10 + 1 + 0.3) and entry 5 is layer 2, cell 5 (10 + 2 + 0.5).
    const std::unique_ptr<float[]> row = reader.getRowSection(at(2), 1);
    ASSERT_NE(row, nullptr);
    EXPECT_FLOAT_EQ(row[0], 11.3f);
    EXPECT_FLOAT_EQ(row[5], 12.5f);

    // The layers lie one after another, six cells each, so 6 + 5 is the last cell of layer 2. This
    // is a plain pointer ended by releaseAllLayers, unlike the sections, which the caller owns, so
    // it is read before the release.
    const float* all = reader.getAllLayers(at(1));
    ASSERT_NE(all, nullptr);
    EXPECT_FLOAT_EQ(all[6 + 5], 2.5f);
    reader.releaseAllLayers();
}

// A file that looks unchanged (its size and time of last change) is not read again until the
// reader is told that a run rewrote it (a quick rerun on a file system of coarse times); one of
// another time or size is scanned on the next request, even when its time went back (a file put
// back from aside), and another path drops the index of the old one.
TEST_F(ConcentrationResultTest, RescansAChangedFileARewrittenOneOrAnotherPathOnly)
{
    ASSERT_TRUE(testsupport::writeWholeFile(path, twoOutputs()));
    ZMt3dConcResult reader(&model->grid(), model->GetMt3dData());
    reader.setFileName(path);
    ASSERT_TRUE(reader.buildTimeIndex());
    ASSERT_EQ(reader.index().size(), 4);
    ASSERT_EQ(reader.index()[2].period, 2);

    // The second output's records say period 5 (KPER after NTRANS and KSTP), the size unchanged.
    QByteArray otherPeriod = twoOutputs();
    // Copied in as a 4-byte integer in the machine's own order. Records 2 and 3, counted from 0,
    // start at 136 and 204, so their periods lie at 144 and 212.
    const qint32 five = 5;
    for (int record : {2, 3})
        otherPeriod.replace(record * (44 + 24) + 8, 4, reinterpret_cast<const char*>(&five), 4);
    const QDateTime written = QFileInfo(path).lastModified();
    ASSERT_TRUE(testsupport::writeWholeFile(path, otherPeriod));
    const auto setTime = [](const QString& file, const QDateTime& time) {
        // setFileTime needs an open file. ReadWrite leaves the contents alone, where WriteOnly on
        // its own would empty the file.
        QFile f(file);
        return f.open(QIODevice::ReadWrite) && f.setFileTime(time, QFileDevice::FileModificationTime);
    };
    ASSERT_TRUE(setTime(path, written));
    // True here means that an index is at hand, not that the file was read again.
    ASSERT_TRUE(reader.buildTimeIndex());
    EXPECT_EQ(reader.index()[2].period, 2) << "a file that looks unchanged is not scanned again";
    reader.clearIndex();
    ASSERT_TRUE(reader.buildTimeIndex());
    EXPECT_EQ(reader.index()[2].period, 5) << "a file a run rewrote is scanned again, though it looks unchanged";

    ASSERT_TRUE(testsupport::writeWholeFile(path, twoOutputs()));
    ASSERT_TRUE(setTime(path, written.addSecs(3600)));
    ASSERT_TRUE(reader.buildTimeIndex());
    EXPECT_EQ(reader.index()[2].period, 2) << "a newer file is scanned again";

    // The first 136 bytes, both layers of output 1. The size differs from the last scan and the
    // time is earlier, so a reader that looked for newer files alone would miss the change.
    const QByteArray oneOutput = twoOutputs().left(2 * (44 + 24));
    ASSERT_TRUE(testsupport::writeWholeFile(path, oneOutput));
    ASSERT_TRUE(setTime(path, written.addSecs(-3600)));
    ASSERT_TRUE(reader.buildTimeIndex());
    EXPECT_EQ(reader.index().size(), 2) << "a file of another size is scanned again, though older";

    const QString other = model->GetModelFolderPath(false) + "Mt3d002.ucn";
    ASSERT_TRUE(testsupport::writeWholeFile(other, twoOutputs()));
    QFile otherFile(other);
    ASSERT_TRUE(otherFile.open(QIODevice::ReadWrite));
    // Two hours back makes this file older than the one last scanned, so comparing times without
    // the path would keep the old two entries.
    ASSERT_TRUE(otherFile.setFileTime(QDateTime::currentDateTime().addSecs(-7200), QFileDevice::FileModificationTime));
    otherFile.close();
    reader.setFileName(other);
    ASSERT_TRUE(reader.buildTimeIndex());
    EXPECT_EQ(reader.index().size(), 4) << "an older file at another path is still scanned";

    reader.setFileName(model->GetModelFolderPath(false) + "missing.ucn");
    // The failed scan also empties the index, so the four entries of the previous path cannot
    // answer for the missing file.
    EXPECT_FALSE(reader.buildTimeIndex());
    EXPECT_TRUE(reader.index().isEmpty());
    EXPECT_EQ(reader.getValuesAt(at(1), 0), nullptr);
}

TEST_F(ConcentrationResultTest, ConcentrationFileTest)
{
    struct Case
    {
        const char* label;
        int ncol;
        int nrow;
        bool accepted;
    };
    // The label is compared without regard to case. A 2 x 3 record is accepted by the 3 x 2 model,
    // six cells in both, while 3 x 3 with nine is not.
    const Case cases[] = {
        {"CONCENTRATION", 3, 2, true}, {"Concentration", 3, 2, true}, {"SORBED CONC", 3, 2, false},
        {"HEAD", 3, 2, false},         {"CONCENTRATION", 2, 3, true},  {"CONCENTRATION", 3, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.label << " " << c.ncol << "x" << c.nrow);
        BudgetFileWriter writer;
        writer.concentrationRecord(1, 1, 1, 1.0f, c.label, c.ncol, c.nrow, 1, QVector<float>(c.ncol * c.nrow, 1.0f));
        ASSERT_TRUE(testsupport::writeWholeFile(path, writer.bytes()));
        EXPECT_EQ(ZMt3dConcResult::isConcentrationFile(path, &model->grid()), c.accepted);
    }
    ASSERT_TRUE(testsupport::writeWholeFile(path, QByteArray()));
    EXPECT_FALSE(ZMt3dConcResult::isConcentrationFile(path, &model->grid()));
    EXPECT_FALSE(ZMt3dConcResult::isConcentrationFile(path + ".missing", &model->grid()));

    // A file of another grid passes the scan but gives no values.
    BudgetFileWriter other;
    other.concentrationRecord(1, 1, 1, 1.0f, "CONCENTRATION", 3, 3, 1, QVector<float>(9, 1.0f));
    ASSERT_TRUE(testsupport::writeWholeFile(path, other.bytes()));
    ZMt3dConcResult reader(&model->grid(), model->GetMt3dData());
    reader.setFileName(path);
    // A true result does not mean that the grid fits. The misfit shows in the null values, and by
    // then a message is there to explain them.
    EXPECT_TRUE(reader.buildTimeIndex());
    EXPECT_EQ(reader.getValuesAt(at(1), 0), nullptr);
    EXPECT_FALSE(reader.messages().isEmpty());
}

TEST_F(ConcentrationResultTest, SpeciesFileNames)
{
    EXPECT_EQ(ZMt3dConcResult::concentrationFileName(1, 0), "Mt3d001.ucn");
    EXPECT_EQ(ZMt3dConcResult::concentrationFileName(12, 1), "Mt3d012s.ucn");
    EXPECT_EQ(ZMt3dConcResult::concentrationFileName(1234, 0), "Mt3d1234.ucn");
    EXPECT_EQ(ZMt3dConcResult::massBudgetFileName(2), "Mt3d002.mas");

    ZMt3dData& transport = *model->GetMt3dData();
    testsupport::setActiveSpecies(transport, {"A", "B", "C"});
    // Numbers count the active species from 1, so with A off B is 1 and C is 2; 0 means that the
    // id is not that of an active species.
    transport.speciesList[0]->isActive = false;
    const QString a = transport.speciesList[0]->id, b = transport.speciesList[1]->id, c = transport.speciesList[2]->id;
    ASSERT_FALSE(a.isEmpty());
    EXPECT_EQ(ZMt3dConcResult::activeSpeciesNumber(transport, a), 0);
    EXPECT_EQ(ZMt3dConcResult::activeSpeciesNumber(transport, b), 1);
    EXPECT_EQ(ZMt3dConcResult::activeSpeciesNumber(transport, c), 2);
    EXPECT_EQ(ZMt3dConcResult::activeSpeciesNumber(transport, "B"), 0) << "a display name is no id";

    // The engines write upper-case names; the model folder's file is found in any case.
    ASSERT_TRUE(testsupport::writeWholeFile(model->GetModelFolderPath(false) + "MT3D002S.UCN", QByteArray("x")));
    EXPECT_EQ(ZMt3dConcResult::modelFilePath(model->GetModelFolder(false), "Mt3d002s.ucn"), model->GetModelFolderPath(false) + "MT3D002S.UCN");
    // With no such file the name comes back as asked, so the caller gets a path in the model
    // folder either way.
    EXPECT_EQ(ZMt3dConcResult::modelFilePath(model->GetModelFolder(false), "Mt3d003.ucn"), model->GetModelFolderPath(false) + "Mt3d003.ucn");
}

// ---- The engine's own files -----------------------------------------------------------------

struct TransportFixture
{
    const char* model;
    float cinact;
    // Layer records, not output times: p7 has 8 at its one time, cts1 has 1 at each of its two.
    int records;
    QList<double> times;
    double simulatedLength;  // of the transport run, which p7 runs beyond its steady flow period
};

class ConcentrationFixtureTest : public ResultFixtureModel
{
};

// Every concentration array the engine printed into its listing equals the reader's values of
// that layer at the output's time, to the printed digits.
TEST_F(ConcentrationFixtureTest, PrintedConcentrationsEqualTheValuesAtTheOutputTimes)
{
    const TransportFixture fixtures[] = {
        {"p7", 999.99f, 8, {100.0}, 100.0},
        {"cts1", -999.0f, 2, {912.5, 3650.0}, 3650.0},
    };
    const QRegularExpression heading(
        "CONCENTRATIONS   IN LAYER +(\\d+) AT END OF TRANSPORT STEP +(\\d+), TIME STEP +(\\d+), STRESS PERIOD +(\\d+)");
    const QRegularExpression elapsed("TOTAL ELAPSED TIME SINCE BEGINNING OF SIMULATION = +(\\S+)");
    for (const TransportFixture& f : fixtures) {
        SCOPED_TRACE(f.model);
        ASSERT_TRUE(importFixture(f.model, "mt3dusgs"));
        // Adds what the last period lacks, so that the model ends where the transport run does; a
        // date after the model's end gives no values. The steps must be worked out again before
        // the end date is asked for.
        dis().periods.last().Length += f.simulatedLength - dis().GetSimulationTime(dis().GetEndDateTime());
        dis().UpdateTimeSteps();
        ASSERT_EQ(dis().GetSimulationTime(dis().GetEndDateTime()), f.simulatedLength);
        model->GetMt3dData()->CINACT = f.cinact;
        const QString ucn = model->GetModelFolderPath(false) + "MT3D001.UCN";
        ASSERT_TRUE(place("MT3D001.UCN", "MT3D001.UCN"));
        ASSERT_TRUE(ZMt3dConcResult::isConcentrationFile(ucn, &model->grid()));
        ZMt3dConcResult reader(&model->grid(), model->GetMt3dData());
        reader.setFileName(ZMt3dConcResult::modelFilePath(model->GetModelFolder(false), "Mt3d001.ucn"));
        ASSERT_TRUE(reader.buildTimeIndex());
        EXPECT_TRUE(reader.messages().isEmpty()) << reader.messages().join('\n').toStdString();
        ASSERT_EQ(reader.index().size(), f.records);
        QList<double> times;
        for (const ModflowResultTime& entry : reader.index())
            if (!times.contains(entry.time))
                times.append(entry.time);
        EXPECT_EQ(times, f.times);

        const QString text = listing(QString(f.model) + ".m3d");
        const int ncol = dis().NCOL, nrow = dis().NROW;
        int compared = 0;
        for (auto match = heading.globalMatch(text); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            SCOPED_TRACE(m.captured(0).toStdString());
            const int layer = m.captured(1).toInt();
            // The time is the last elapsed time printed before the array.
            const QString before = text.left(m.capturedStart());
            // Starting at lastIndexOf picks the last such line before the array; matching from the
            // top would find the first one in the listing.
            const QRegularExpressionMatch t = elapsed.match(before, before.lastIndexOf("TOTAL ELAPSED TIME"));
            ASSERT_TRUE(t.hasMatch());
            const QDateTime date = dis().GetDateTime(t.captured(1).toDouble());
            const QVector<listingtext::Printed> printed =
                listingtext::printedArray(text.mid(m.capturedStart()), m.captured(0), ncol, nrow);
            ASSERT_EQ(printed.size(), ncol * nrow);
            const std::unique_ptr<float[]> values = reader.getValuesAt(date, layer - 1);
            ASSERT_NE(values, nullptr);
            for (int i = 0; i < ncol * nrow; ++i) {
                ASSERT_NEAR(values[i], printed[i].value, printed[i].tolerance) << "cell " << i;
                if (i % 97 == 0) {
                    ASSERT_NEAR(reader.getCellValueAt(date, layer - 1, i), printed[i].value, printed[i].tolerance);
                }
            }
            ++compared;
        }
        // Guards against a heading pattern that matches nothing: the loop would then run zero
        // times and the comparison would pass unseen.
        EXPECT_EQ(compared, f.records);
    }
}

// Cuts of each file at every record boundary, one byte either side of it and every 13th byte
// between: the whole records before the cut are read, the cut one is absent and named in a
// message; nothing else happens.
TEST_F(ConcentrationFixtureTest, EveryTruncationFailsWithAMessage)
{
    for (const char* name : {"p7", "cts1"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(importFixture(name, "mt3dusgs"));
        const QByteArray whole = fixtureBytes("MT3D001.UCN");
        const int recordBytes = 44 + 4 * dis().NCOL * dis().NROW;
        ASSERT_EQ(whole.size() % recordBytes, 0);
        const QString path = model->GetModelFolderPath(false) + "MT3D001.UCN";
        QList<int> lengths;
        for (int length = 0; length <= whole.size(); length += 13)
            lengths << length;
        for (int boundary = 0; boundary <= whole.size(); boundary += recordBytes)
            lengths << boundary - 1 << boundary << boundary + 1;
        // Boundary 0 also adds -1, and the last boundary adds the size plus 1; the loop passes
        // over both. A length that occurs twice is merely tested twice.
        for (int length : qAsConst(lengths)) {
            if (length < 0 || length > whole.size())
                continue;
            SCOPED_TRACE(length);
            ASSERT_TRUE(placeBytes(whole.left(length), "MT3D001.UCN"));
            ZMt3dConcResult reader(&model->grid(), model->GetMt3dData());
            reader.setFileName(path);
            ASSERT_TRUE(reader.buildTimeIndex());
            const int wholeRecords = length / recordBytes;
            ASSERT_EQ(reader.index().size(), wholeRecords);
            if (length % recordBytes == 0) {
                EXPECT_TRUE(reader.messages().isEmpty());
            } else {
                ASSERT_EQ(reader.messages().size(), 1);
                EXPECT_TRUE(reader.messages().first().contains(QString("record %1 (byte %2) is cut short")
                                                                   .arg(wholeRecords + 1)
                                                                   .arg(wholeRecords * recordBytes)))
                    << reader.messages().first().toStdString();
            }
            EXPECT_EQ(reader.readRecord(wholeRecords), nullptr);
            if (wholeRecords > 0) {
                EXPECT_NE(reader.readRecord(wholeRecords - 1), nullptr);
            }
            // The end of the simulation has values only while a record of the last period is whole.
            EXPECT_EQ(reader.getValuesAt(dis().GetEndDateTime(), 0) != nullptr,
                      wholeRecords > 0 && reader.index().last().period == dis().NPER);
            // The check needs the first header alone, 44 bytes, so a file cut inside its first
            // values is accepted though it has no whole record to read.
            EXPECT_EQ(ZMt3dConcResult::isConcentrationFile(path, &model->grid()), length >= 44);
        }
    }
}

}  // namespace
