/*
 * Checks the array records of the transport input files in both directions. The writing tests
 * capture the text and compare it by columns, since the control record is made of fixed fields:
 * ten characters for IREAD, ten for CNSTNT, twenty for the format and ten for the print code. The
 * reading tests put several records into one stream and read them in turn, so a read that takes a
 * line too many or too few spoils the next one. Input that the engine would stop at must raise
 * ModflowReadError naming the file and line.
 */
#include "core/formats/ModflowInputReader.h"
#include "core/formats/Mt3dArrayRecords.h"

#include "core/transport/TransportTestProject.h"
#include "core/formats/ModflowReadError.h"

#include <QFile>
#include <QTextStream>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Supplies a 5 x 5 model of one layer, whose engineFiles() the writers and readers take their
// settings and stored arrays from, and a helper that turns what a writer produces into lines.
class Mt3dArrayRecordsTest : public ::testing::Test, public TransportTestProject
{
protected:
    std::unique_ptr<ZModflowData> model = makeModel("m1", 5, 5, 1, 1);

    // Splits at the line breaks, so text that ends in one gives an extra empty string at the end:
    // one written line counts as 2. The flush must come before the split, or text still held by
    // the stream would be missed.
    QStringList written(const std::function<void(QTextStream&)>& write)
    {
        QString text;
        QTextStream out(&text);
        write(out);
        out.flush();
        return text.split(QStringLiteral("\r\n"));
    }
};

TEST_F(Mt3dArrayRecordsTest, ConstantArrayIsOneControlRecord)
{
    // When all 25 values are equal, IREAD 0 tells the engine to take CNSTNT for every cell and no
    // value lines follow. The print flag false gives -1 in the last field.
    const QStringList lines = written([&](QTextStream& out) {
        Mt3dArrayRecords::writeArray(model->engineFiles(), out, 5, 5, QVector<double>(25, 0.25).toList(), false, "-- 11. PRSITY");
    });
    ASSERT_EQ(lines.size(), 2) << "one line and the end";
    EXPECT_EQ(lines.at(0), "         0      0.25" + QString(20, ' ') + "        -1  -- 11. PRSITY");
    // With the print flag true the last field is 0 instead of -1; a vector uses the same control
    // record as an array.
    const QStringList printed = written([&](QTextStream& out) {
        Mt3dArrayRecords::writeVector(model->engineFiles(), out, 3, {2.0, 2.0, 2.0}, true, "c");
    });
    EXPECT_EQ(printed.at(0), "         0         2" + QString(20, ' ') + "         0  c");
}

TEST_F(Mt3dArrayRecordsTest, IntegerArraysTruncateTowardZero)
{
    // Characters 10 to 19 are the CNSTNT field. The two equal values are cut to 2, not rounded to
    // 3.
    const QStringList constant = written([&](QTextStream& out) {
        Mt3dArrayRecords::writeIntegerArray(model->engineFiles(), out, 2, 1, {2.9, 2.9}, false, "ICBUND");
    });
    EXPECT_EQ(constant.at(0).mid(10, 10), "         2");
    // Unequal values need IREAD 103 and a multiplier of 1, followed by the values. Here -2.9
    // becomes -2, where rounding down would give -3, and 0.5 becomes 0.
    const QStringList values = written([&](QTextStream& out) {
        Mt3dArrayRecords::writeIntegerArray(model->engineFiles(), out, 3, 1, {1.0, -2.9, 0.5}, false, "ICBUND");
    });
    EXPECT_EQ(values.at(0).left(20), "       103         1");
    EXPECT_EQ(values.at(1), "1 -2 0 ");
}

TEST_F(Mt3dArrayRecordsTest, ValuesWrapByTheModelsLineLength)
{
    QList<double> values;
    for (int i = 0; i < 25; ++i)
        values.append(i + 0.5);
    model->setWrapOption(1);  // 10 values per line
    // 25 values at 10 per line give lines of 10, 10 and 5; with the control record and the empty
    // end that makes 5 parts.
    const QStringList vector = written([&](QTextStream& out) { Mt3dArrayRecords::writeVector(model->engineFiles(), out, 25, values, false, "v"); });
    ASSERT_EQ(vector.size(), 5);
    EXPECT_EQ(vector.at(1).split(' ', Qt::SkipEmptyParts).size(), 10);
    EXPECT_EQ(vector.at(2).split(' ', Qt::SkipEmptyParts).size(), 10);
    EXPECT_EQ(vector.at(3).split(' ', Qt::SkipEmptyParts).size(), 5);
    EXPECT_TRUE(vector.at(4).isEmpty()) << "no empty line";

    // The edge case: 20 values fill two lines exactly, and no third, empty line may follow,
    // because a reader would take it for the next record. The list holds 25 values, but the count
    // passed in decides how many are written.
    const QStringList twenty = written([&](QTextStream& out) { Mt3dArrayRecords::writeVector(model->engineFiles(), out, 20, values, false, "v"); });
    EXPECT_EQ(twenty.size(), 4) << "control record, two full lines, the end";

    model->setWrapOption(0);  // no limit: one line per row
    // Without a limit an array still breaks at the end of each grid row: control record, five rows
    // and the end make 7.
    const QStringList rows = written([&](QTextStream& out) { Mt3dArrayRecords::writeArray(model->engineFiles(), out, 5, 5, values, false, "a"); });
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows.at(1), "0.5 1.5 2.5 3.5 4.5 ");
    // The sizes are columns first, then rows, so 1 by 3 gives three lines of one value each.
    const QStringList column = written([&](QTextStream& out) { Mt3dArrayRecords::writeArray(model->engineFiles(), out, 1, 3, {1, 2, 3}, false, "a"); });
    EXPECT_EQ(column.mid(1, 3), (QStringList{"1 ", "2 ", "3 "}));
}

TEST_F(Mt3dArrayRecordsTest, NumbersKeepTheirFields)
{
    // The second argument is the number of significant digits. Exponents are written with a
    // capital E, a sign and at least two digits.
    EXPECT_EQ(Mt3dArrayRecords::generalText(1e-7, 6), "1E-07");
    EXPECT_EQ(Mt3dArrayRecords::generalText(123456.789, 15), "123456.789");
    EXPECT_EQ(Mt3dArrayRecords::generalText(-1e20, 6), "-1E+20");
    EXPECT_EQ(Mt3dArrayRecords::generalText(365.25, 6), "365.25");
    struct Case { double value; const char* field; };
    // A real field is exactly ten characters wide, and digits are given up until the number fits.
    // One third keeps eight digits, while -0.00012345678 has room for four and is rounded to
    // -0.0001235.
    for (const Case& c : {Case{0.01, "      0.01"}, Case{1e-5, "     1E-05"}, Case{-1e20, "    -1E+20"},
                          Case{365, "       365"}, Case{0.000012345, "1.2345E-05"}, Case{31557600, "  31557600"},
                          Case{214748364, " 214748364"}, Case{1.0 / 3.0, "0.33333333"},
                          Case{-0.00012345678, "-0.0001235"}}) {
        EXPECT_EQ(Mt3dArrayRecords::realField(c.value), QString(c.field)) << c.value;
        // One character more or less would shift all later fields of a fixed-column record.
        EXPECT_EQ(Mt3dArrayRecords::realField(c.value).size(), 10);
    }
    EXPECT_EQ(Mt3dArrayRecords::realFieldLowerExponent(1e-5), "     1e-05");
    // The fields read back as the engines read them; a word is no number.
    double value = 0.0;
    // D and d are Fortran's double precision exponent marks, which a plain C++ conversion does not
    // accept.
    EXPECT_TRUE(ModflowInputReader::toReal(QStringLiteral(" 1.0D-5 "), value));
    EXPECT_EQ(value, 1e-5);
    EXPECT_TRUE(ModflowInputReader::toReal(QStringLiteral("2.5d2"), value));
    EXPECT_EQ(value, 250.0);
    EXPECT_FALSE(ModflowInputReader::toReal(QStringLiteral("MIXELM"), value));
}

TEST_F(Mt3dArrayRecordsTest, StoredArrayOrItsDefault)
{
    // Stores values for layer 0 alone, so the same call for layer 1 below has to fall back on its
    // default of 0.3. Both arrays are constant, so the value can be read from the CNSTNT field.
    ASSERT_TRUE(model->writeStoredReals("MDT_MT3DDSP_AL", 0, -1, -1, QVector<double>(25, 7.0).toList()));
    const QStringList stored = written([&](QTextStream& out) {
        Mt3dArrayRecords::writeArrayFromModelData(model->engineFiles(), out, "MDT_MT3DDSP_AL", 0, -1, -1, 5, 5, 0.3, "c");
    });
    EXPECT_EQ(stored.at(0).mid(10, 10), "         7");
    const QStringList missing = written([&](QTextStream& out) {
        Mt3dArrayRecords::writeArrayFromModelData(model->engineFiles(), out, "MDT_MT3DDSP_AL", 1, -1, -1, 5, 5, 0.3, "c");
    });
    EXPECT_EQ(missing.at(0).mid(10, 10), "       0.3");
}

// What we write reads back through the transport engines' array forms, including the block
// and zone forms of files written elsewhere.
TEST_F(Mt3dArrayRecordsTest, ArraysReadBackInEveryForm)
{
    QList<double> values;
    // Steps of 0.125 from -1 to 2 are exact in binary and short in decimal, so the values read
    // back can be compared for equality.
    for (int i = 0; i < 25; ++i)
        values.append(i * 0.125 - 1.0);
    QString text;
    QTextStream out(&text);
    Mt3dArrayRecords::writeArray(model->engineFiles(), out, 5, 5, values, false, "a");
    Mt3dArrayRecords::writeArray(model->engineFiles(), out, 5, 5, QVector<double>(25, 0.25).toList(), false, "b");
    // Two blocks, each given as first row, last row, first column, last column and value, counted
    // from 1. The first fills the grid with 1, the second overwrites rows 2 to 3 in columns 4 to 5
    // with 100, and CNSTNT doubles both.
    out << "       101        2.                             4    !block\r\n2\r\n1 5 1 5     1.\r\n2 3 4 5   100.\r\n";
    // Two zone values, 10 and 20, then a zone number for each cell that picks one of them, counted
    // from 1.
    out << "       102         1              (FREE)        -1    !zones\r\n2\r\n10. 20.\r\n"
        << "1 1 1 1 1\r\n2 2 2 2 2\r\n1 1 1 1 1\r\n0 0 0 0 0\r\n1 2 1 2 1\r\n";
    out << "CONSTANT 3.5\r\n";
    out.flush();
    QTextStream in(&text);
    // The reads must follow the order of writing, since all five records share one stream and each
    // read starts where the last one stopped.
    EXPECT_EQ(Mt3dArrayRecords::requireArray(model->engineFiles(), -4999, in, 5, 5, "a", nullptr), values);
    EXPECT_EQ(Mt3dArrayRecords::requireArray(model->engineFiles(), -4999, in, 5, 5, "b", nullptr), QVector<double>(25, 0.25).toList());
    const QList<double> blocks = Mt3dArrayRecords::requireArray(model->engineFiles(), -4999, in, 5, 5, "blocks", nullptr);
    EXPECT_EQ(blocks.at(0), 2.0) << "block values times CNSTNT";
    // Index 1 * 5 + 3 is row 2, column 4, a corner of the second block; row 4, column 4 further
    // down lies outside it and keeps 1 * 2 = 2.
    EXPECT_EQ(blocks.at(1 * 5 + 3), 200.0);
    EXPECT_EQ(blocks.at(2 * 5 + 4), 200.0);
    EXPECT_EQ(blocks.at(3 * 5 + 3), 2.0);
    const QList<double> zones = Mt3dArrayRecords::requireArray(model->engineFiles(), -4999, in, 5, 5, "zones", nullptr);
    EXPECT_EQ(zones.at(0), 10.0);
    EXPECT_EQ(zones.at(5), 20.0);
    EXPECT_EQ(zones.at(15), 0.0) << "zone 0 gives 0";
    EXPECT_EQ(zones.at(21), 20.0);
    EXPECT_EQ(Mt3dArrayRecords::requireArray(model->engineFiles(), -4999, in, 5, 5, "c", nullptr).at(24), 3.5);
}

// A basic transport file of large arrays, read from its file as the import reads it: arrays of
// some 400 KB each, then a block record the reader looks at and gives back or reads, then an
// array with a value the engine cannot read, which is refused naming its own line.
TEST_F(Mt3dArrayRecordsTest, LargeArraysReadOnAndARefusalNamesItsLine)
{
    constexpr int ncol = 150, nrow = 150;
    auto big = makeModel("big", ncol, nrow, 1, 1);
    // Gives every cell of every array its own value, so a read that starts at the wrong place
    // shows up in the comparison.
    const auto valueAt = [](int array, int i) { return 0.123456789012345 + array + i * 1e-7; };
    QByteArray text;
    int lines = 0;
    const auto freeArray = [&](int array, int badRow) {
        text += "       103         1              (FREE)        -1    !array\r\n";
        ++lines;
        for (int row = 0; row < nrow; ++row) {
            // Seventeen significant digits bring a double back unchanged, which the exact
            // comparisons below rely on. A badRow of -1 matches no row and leaves the array
            // readable.
            for (int col = 0; col < ncol; ++col)
                text += (row == badRow && col == 3) ? QByteArray("0.5x ")
                                                    : QByteArray::number(valueAt(array, row * ncol + col), 'g', 17) + ' ';
            text += "\r\n";
            ++lines;
        }
    };
    freeArray(0, -1);
    freeArray(1, -1);
    text += "       101         2.                             4    !block\r\n1\r\n1 150 1 150     3.\r\n";
    lines += 3;
    freeArray(2, -1);
    text += "CONSTANT 0.25\r\n";
    ++lines;
    freeArray(3, 6);
    // The last array's rows end at the current line count, so its first row is lines - nrow + 1
    // and row index 6 is six lines further. Here that is 608 - 150 + 7 = 465.
    const int badLine = lines - nrow + 7;
    ASSERT_GT(text.size(), 1500000);
    const QString path = folder.filePath("big.btn");
    ASSERT_TRUE(testsupport::writeWholeFile(path, text));

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QTextStream in(&file);
    // Ties the path and a line count to the stream. The array reader is given the stream alone,
    // yet its errors name both, so this object has to live as long as the reading goes on.
    const ModflowInputReader reader(in, path);
    for (int array = 0; array < 2; ++array) {
        const QList<double> values = Mt3dArrayRecords::requireArray(big->engineFiles(), -4999, in, ncol, nrow, "array", nullptr);
        ASSERT_EQ(values.size(), ncol * nrow);
        EXPECT_EQ(values.at(ncol * nrow - 1), valueAt(array, ncol * nrow - 1)) << array;
    }
    const QList<double> blocks = Mt3dArrayRecords::requireArray(big->engineFiles(), -4999, in, ncol, nrow, "blocks", nullptr);
    // The single block covers the whole grid with 3, times the multiplier 2.
    EXPECT_EQ(blocks, QVector<double>(ncol * nrow, 6.0).toList());
    EXPECT_EQ(Mt3dArrayRecords::requireArray(big->engineFiles(), -4999, in, ncol, nrow, "array", nullptr).at(ncol), valueAt(2, ncol));
    EXPECT_EQ(Mt3dArrayRecords::requireArray(big->engineFiles(), -4999, in, ncol, nrow, "constant", nullptr),
              QVector<double>(ncol * nrow, 0.25).toList()) << "the record after the array given back";
    // The last line taken so far is the CONSTANT record, at 465 - 8 = 457: the bad array's control
    // record and six good rows lie between it and the bad row. Lines looked at ahead and given
    // back must not be counted.
    EXPECT_EQ(reader.lineNumber(), badLine - 8);
    try {
        Mt3dArrayRecords::requireArray(big->engineFiles(), -4999, in, ncol, nrow, "PRSITY", nullptr);
        ADD_FAILURE() << "the value 0.5x is read";
    } catch (const ModflowReadError& error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("big.btn, line %1:").arg(badLine))) << error.message().toStdString();
    }
}

// The engine reads the next line as the control record, whatever it holds: a blank line is
// IREAD 0 and CNSTNT 0 (said in the log at its line), a "#" line stops it, and so does a record
// of 50 characters or more that a carriage return alone ends (the run-time reads on past it).
TEST_F(Mt3dArrayRecordsTest, TheNextLineIsTheControlRecord)
{
    const QString path = folder.filePath("a.dsp");
    // Writes the text to the file and opens it anew for each case, with its own line count
    // starting from the top, then hands the stream to the given reads.
    const auto readFrom = [&](const QByteArray& text, const std::function<void(QTextStream&)>& read) {
        ASSERT_TRUE(testsupport::writeWholeFile(path, text));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        QTextStream in(&file);
        const ModflowInputReader lines(in, path);
        read(in);
    };
    QString log;
    QTextStream logStream(&log);
    readFrom("         0        2.\r\n\r\n         0        3.\r\n", [&](QTextStream& in) {
        EXPECT_EQ(Mt3dArrayRecords::requireArray(model->engineFiles(), -4999, in, 5, 5, "a", &logStream), QVector<double>(25, 2.0).toList());
        // The blank line is used up as the record of b. If it were skipped, b would get the 3
        // meant for c and the read of c would find nothing left.
        EXPECT_EQ(Mt3dArrayRecords::requireArray(model->engineFiles(), -4999, in, 5, 5, "b", &logStream), QVector<double>(25, 0.0).toList());
        EXPECT_EQ(Mt3dArrayRecords::requireArray(model->engineFiles(), -4999, in, 5, 5, "c", &logStream), QVector<double>(25, 3.0).toList());
    });
    logStream.flush();
    // Comparing the whole log also shows that the two ordinary records add no warning of their
    // own.
    EXPECT_EQ(log.toStdString(), ModflowInputReader::warningLine(
                                     ModflowInputReader::location(path, 2) +
                                     ": the line is blank where the control record of b stands; the engine reads it as "
                                     "one, IREAD 0 and CNSTNT 0, and so b is kept as 0 in every cell")
                                     .toStdString());

    const struct
    {
        QByteArray text;
        const char* refusal;
    } refused[] = {
        {"         0        2.\r\n  # note\r\n         0        3.\r\n",
         "\"# note\" is no array control record; the engine reads the line as the control record of b and stops (\"Bad "
         "value during integer read\")"},
        {"         0        2.\r         0        3." + QByteArray(30, ' ') + "\r         0        4.\r",
         "the line ends in a carriage return that no line feed follows, and the engine's format of 50 characters ends "
         "before it: the engine reads on to the next line feed for its next record (past the end of a file of such "
         "line ends) and stops"},
    };
    for (const auto& c : refused) {
        readFrom(c.text, [&](QTextStream& in) {
            EXPECT_EQ(Mt3dArrayRecords::requireArray(model->engineFiles(), -4999, in, 5, 5, "a", nullptr), QVector<double>(25, 2.0).toList());
            try {
                // This read must throw; reaching the next statement means the record was accepted,
                // which is reported as a failure.
                Mt3dArrayRecords::requireArray(model->engineFiles(), -4999, in, 5, 5, "b", nullptr);
                ADD_FAILURE() << "read: " << c.text.toStdString();
            } catch (const ModflowReadError& error) {
                EXPECT_EQ(error.message().toStdString(),
                          (ModflowInputReader::location(path, 2) + ": " + c.refusal).toStdString());
            }
        });
    }
}

TEST_F(Mt3dArrayRecordsTest, BlocksOutsideTheGridAreRefused)
{
    // In turn: a block whose last row is 6 of 5, a block starting at row 0, three blocks announced
    // but one given, and a cell in zone 2 where one zone value exists. Each must be refused before
    // it leads to an index outside the array or to made-up values.
    for (const QString& record : {QStringLiteral("       101         1\r\n1\r\n1 6 1 5 1.\r\n"),
                                  QStringLiteral("       101         1\r\n1\r\n0 1 1 5 1.\r\n"),
                                  QStringLiteral("       101         1\r\n3\r\n1 1 1 1 1.\r\n"),
                                  QStringLiteral("       102         1\r\n1\r\n5.\r\n2 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n")}) {
        QString text = record;
        QTextStream in(&text);
        EXPECT_THROW(Mt3dArrayRecords::requireArray(model->engineFiles(), -4999, in, 5, 5, "x", nullptr), ModflowReadError) << record.toStdString();
    }
}

}  // namespace
