/*
 * Checks that flows of chosen stream reaches are picked out of a stream listing and written as a
 * CSV table with one row per time step and one column per named location. The fixture-based tests
 * go through the model, which finds the listing in its own folder and supplies time step lengths
 * and dates. The last test feeds text streams straight to the extraction, with no model behind it.
 */
#include "core/exchange/ExchangeProject.h"
#include "core/exchange/SfrFlowExtraction.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

QStringList csvLines(const QString& path)
{
    QString text = QString::fromLatin1(testsupport::readWholeFile(path));
    // A function that returns a value can't use the ASSERT macros, so a missing line end is
    // recorded and reading goes on.
    EXPECT_TRUE(text.endsWith("\r\n"));
    QStringList lines = text.split("\r\n");
    lines.removeLast();
    return lines;
}

class SfrListing : public ::testing::Test, public ExchangeProject
{
protected:
    // The grid of one cell is a mere start; prepare() replaces it with the one imported from the
    // model's files. GoogleTest builds a new object for each test, so messages and files aren't
    // carried over.
    SfrListing() : ExchangeProject(1, 1, 1) {}

    // The test1tr model's discretization, and its stream listing where the model keeps it.
    void prepare()
    {
        const QString copy = path("fixture");
        ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/test1tr", copy));
        model->setImportedNameFile(copy + "/test1tr.nam");
        ASSERT_TRUE(model->ReadNameFile(model->importedNameFile(), nullptr));
        QString log;
        QTextStream logStream(&log);
        ASSERT_TRUE(dis->ImportFromModflowFile(&logStream)) << log.toStdString();
        // The fixture's listing has another name, so it is copied under the name that
        // ExtractFlowData looks for in the model folder.
        ASSERT_TRUE(QFile::copy(copy + "/test1tr.flw", model->GetModelFolderPath(true) + "modflow.sfr2.list"));
    }
};

TEST_F(SfrListing, FlowsOutOfTheNamedReachesPerTimeStep)
{
    prepare();
    const QString locations = writeText("locations.csv", "# name, segment, reach\nOutlet,1,2\nSpring 3 6\n");
    ASSERT_TRUE(model->ExtractFlowData(locations, path("flows.csv")));
    const QStringList lines = csvLines(path("flows.csv"));
    // One header line and 30 time steps. The location file mixes commas and blanks as separators,
    // and its # line gives no column.
    ASSERT_EQ(lines.size(), 31);
    EXPECT_EQ(lines.first(), "StressPeriod,TimeStep,TimeStepLength,Date,Outlet,Spring");
    EXPECT_TRUE(lines.at(1).startsWith(QString("1,1,%1,").arg(dis->GetTimeStepLength(0, 0))));
    EXPECT_TRUE(lines.at(1).endsWith(",22.007,4.1465")) << lines.at(1).toStdString();
    // The date is taken 10 ms before the period's end, so a period that ends at midnight is dated
    // on the day it closes, not on the next one.
    EXPECT_EQ(lines.at(1).section(',', 3, 3),
              dis->GetPeriodEndDateTime(0).addMSecs(-10).toString("yyyy-MM-dd"));
}

TEST_F(SfrListing, CancelledScanWritesTheBlockInProgress)
{
    prepare();
    const QString locations = writeText("locations.csv", "Outlet,1,2\n");
    EXPECT_FALSE(model->ExtractFlowData(locations, path("flows.csv"), [](int line, int) { return line >= 10; }));
    const QStringList lines = csvLines(path("flows.csv"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines.at(1).endsWith(",22.007"));
}

TEST_F(SfrListing, MissingListingIsReported)
{
    // prepare() isn't called, so there is no listing; the location file is absent too, but the one
    // message is about the listing.
    EXPECT_FALSE(model->ExtractFlowData(path("locations.csv"), path("flows.csv")));
    EXPECT_EQ(messages, QStringList{"The modflow.sfr2.list file does not exist.\n"});
}

TEST(SfrFlowExtraction, RepeatedReachAndAbsentReach)
{
    QString listingText = " STREAM LISTING     PERIOD      2   STEP        1\n"
                          "   1    1    1     4     1    2.5E+01  7.7E-01   3.5E+00  0 0 0 1 1 1 1 1\n";
    QString locationText = "A,4,1\nB,4,1\nC,9,9\n";
    QTextStream listing(&listingText), locationsIn(&locationText);
    SfrFlowExtraction extraction;
    QString output;
    QTextStream out(&output);
    // The listing row is for segment 4, reach 1, with an outflow of 3.5. A gets it, while B, which
    // names the same reach again, and C, which isn't in the listing, get 0. Without a model the
    // step length is -1 and the date is empty.
    EXPECT_TRUE(extraction.extract(listing, SfrFlowExtraction::readLocations(locationsIn), out));
    // The stream buffers its text, so the string is complete only after the flush.
    out.flush();
    EXPECT_EQ(output, "StressPeriod,TimeStep,TimeStepLength,Date,A,B,C\r\n2,1,-1,,3.5,0,0\r\n");
}

}  // namespace
