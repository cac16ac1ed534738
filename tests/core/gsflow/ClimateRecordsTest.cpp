/*
 * Runs the two converters that turn plain climate tables into one CSV of point records and checks
 * both the CSV and the returned report. One multiplies a daily ET0 series by a factor for each
 * point, the other scales a daily station series by the ratio of a point's monthly value to the
 * station's. Each test writes its inputs through the fixture into a temporary folder, converts
 * into out.csv there and reads that file back. The input numbers are small enough to work out the
 * expected lines by hand.
 */
#include "core/gsflow/ClimateRecords.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

#include <QDate>
#include <QTemporaryDir>

namespace {

class ClimateRecordsTest : public ::testing::Test
{
protected:
    QString file(const QString& name, const QStringList& lines)
    {
        // The lines are joined without a final line end, so the last record of each input stops at
        // the end of the file.
        const QString path = dir.filePath(name);
        EXPECT_TRUE(testsupport::writeWholeFile(path, lines.join("\n").toUtf8()));
        return path;
    }
    QStringList output() const
    {
        QString text = QString::fromUtf8(testsupport::readWholeFile(dir.filePath("out.csv")));
        EXPECT_FALSE(text.contains(QRegularExpression("[^\r]\n"))) << "lines end in CR LF";
        // Without removing the last CR LF the split would give an empty extra item, and the line
        // counts in the tests would be one too high.
        text.chop(2);
        return text.split("\r\n");
    }
    // Daily station series from the first of January 2020, value = day number.
    QString stationDaily(int days)
    {
        QStringList lines{"date,a,b,tmax"};
        // The value is the fourth column. 2020 is a leap year, so d = 60 gives 2020-03-01 with the
        // value 61.
        for (int d = 0; d < days; ++d)
            lines << QString("%1,0,0,%2").arg(QDate(2020, 1, 1).addDays(d).toString(Qt::ISODate)).arg(d + 1);
        return file("daily.csv", lines);
    }
    QTemporaryDir dir;
};

TEST_F(ClimateRecordsTest, Et0ForEveryPointAndDay)
{
    QStringList et0{"Date ET0 x y"}, multipliers{"id a b c multiplier"};
    // The date is only a label here: 2021-365 is no calendar date, yet it has to come through
    // unchanged.
    for (int d = 1; d <= 365; ++d)
        et0 << QString("2021-%1 %2 0 0").arg(d).arg(d * 0.5);
    // Halves times quarters are exact in binary, so the products print without rounding digits:
    // 0.5 * 0.25 is 0.125.
    for (int p = 1; p <= 48; ++p)
        multipliers << QString("%1,0,0,0,%2").arg(p).arg(p * 0.25);
    const auto report = processEt0Records(file("et0.txt", et0), file("m.csv", multipliers), dir.filePath("out.csv"));
    EXPECT_TRUE(report.written);
    EXPECT_TRUE(report.problems.isEmpty());
    const QStringList lines = output();
    ASSERT_EQ(lines.size(), 1 + 48 * 365);
    EXPECT_EQ(report.records, 48 * 365);
    EXPECT_EQ(lines[0], "PointName,ElapsedTime,Value,Weight,DateTime");
    EXPECT_EQ(lines[1], "1,,0.125,1,2021-1");
    EXPECT_EQ(lines[365 * 2 + 3], "3,,1.125,1,2021-3");  // 1.5 * 0.75
}

TEST_F(ClimateRecordsTest, Et0WithTooFewMultipliersWritesOnlyThoseAndSaysSo)
{
    // Blanks separate the multiplier items here and commas in the test above; both must be read.
    // The last line has too few items to give a multiplier.
    const auto report = processEt0Records(file("et0.txt", {"h", "d1 2 0 0", "d2 4 0 0"}),
                                          file("m.csv", {"h", "1 0 0 0 10", "2 0 0 0 100", "too short"}),
                                          dir.filePath("out.csv"));
    EXPECT_EQ(output(), (QStringList{"PointName,ElapsedTime,Value,Weight,DateTime", "1,,20,1,d1", "1,,40,1,d2",
                                     "2,,200,1,d1", "2,,400,1,d2"}));
    EXPECT_EQ(report.problems.size(), 1);
}

TEST_F(ClimateRecordsTest, TemperatureScalesEachMonthAndSkipsZeroStationMonths)
{
    stationDaily(31 + 29 + 31);
    file("monthly.csv", {"y m a b value", "2020 1 0 0 10", "2020 2 0 0 0", "2020 3 0 0 4"});
    file("point1.csv", {"year,month,a,b,value", "2020,1,0,0,20", "2020,2,0,0,5", "2020,3,0,0,2"});
    file("point3.csv", {"year,month,a,b,value", "2020,1,0,0,5"});
    // The converter puts the point number in place of %1 in the third path.
    const auto report = processTemperatureRecords(dir.filePath("daily.csv"), dir.filePath("monthly.csv"),
                                                  dir.filePath("point%1.csv"), dir.filePath("out.csv"));
    const QStringList lines = output();
    // Point 1 gives January and March, point 3 only its January.
    ASSERT_EQ(lines.size(), 1 + 31 + 31 + 31);
    EXPECT_EQ(lines[1], "1,,2,1,1/1/2020");      // 20 / 10 * 1
    EXPECT_EQ(lines[31], "1,,62,1,1/31/2020");
    // February's station value is 0: its 29 days are left out, March still starts on day 61.
    EXPECT_EQ(lines[32], "1,,30.5,1,3/1/2020");  // 2 / 4 * 61
    EXPECT_EQ(lines[62], "1,,45.5,1,3/31/2020");
    EXPECT_EQ(lines[63], "3,,0.5,1,1/1/2020");   // point 2 has no file
    // Neither the absent file of point 2 nor the early end of point 3 counts as a problem.
    ASSERT_EQ(report.problems.size(), 1);
    EXPECT_TRUE(report.problems[0].contains("Point 1: month 2"));
    for (const QString& line : lines)
        EXPECT_FALSE(line.contains("inf") || line.contains("nan")) << line.toStdString();
}

TEST_F(ClimateRecordsTest, TemperatureStopsWhereStationSeriesEnd)
{
    struct Case
    {
        const char* what;
        int dailyDays;
        QStringList monthly;
        int records;
    };
    // 45 days end on 14 February. A month the daily series covers only in part is dropped whole,
    // which leaves January's 31 records.
    const Case cases[] = {
        {"leap February in full", 60, {"h", "2020 1 0 0 1", "2020 2 0 0 1"}, 31 + 29},
        {"daily series ends in February", 45, {"h", "2020 1 0 0 1", "2020 2 0 0 1"}, 31},
        {"monthly series ends after January", 60, {"h", "2020 1 0 0 1"}, 31},
    };
    file("point1.csv", {"year,month,a,b,value", "2020,1,0,0,1", "2020,2,0,0,1"});
    for (const Case& c : cases) {
        stationDaily(c.dailyDays);
        file("monthly.csv", c.monthly);
        const auto report = processTemperatureRecords(dir.filePath("daily.csv"), dir.filePath("monthly.csv"),
                                                      dir.filePath("point%1.csv"), dir.filePath("out.csv"));
        EXPECT_EQ(report.records, c.records) << c.what;
        EXPECT_EQ(output().size(), 1 + c.records) << c.what;
        EXPECT_EQ(report.problems.size(), c.records == 60 ? 0 : 1) << c.what;
    }
}

}  // namespace
