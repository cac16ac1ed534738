/*
 * Checks that wells read from a text file end up in the right cells and periods with the right
 * share of the rate, and that wells can be removed by their rate. A test writes its text to a file
 * in the project's folder, has the package import it, and loads the periods back from the project
 * to compare them. The split of a rate rests on the layer tops, bottoms and conductivities, so the
 * fixture stores these before any import. Messages to the user are caught by the recorder, where
 * the tests read them.
 */
#include "core/packages/wel/ZModflowWELPackage.h"

#include "core/geometry/MapCoordinates.h"
#include "core/model/SmallGridProject.h"
#include "core/model/ModelDataStore.h"
#include "support/RecordingInteraction.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// A 4 x 4 grid of 10 m cells in three layers (tops 100, 80, 60, bottom 40), three stress periods,
// a Cartesian project.
class WellFileImport : public ::testing::Test
{
protected:
    WellFileImport()
    {
        project.dis->NCOL = 4;
        project.dis->NROW = 4;
        project.dis->NPER = 3;
        project.dis->DELR = {10, 10, 10, 10};
        project.dis->DELC = {10, 10, 10, 10};
        // The edges and grid points follow from the sizes set above, so they are updated before a
        // test asks for a cell's centre.
        project.dis->UpdateEdgeCoordinates();
        project.dis->UpdateGridPoints();
        const double tops[] = {100, 80, 60};
        const double hk[] = {2, 0.5, 1};
        for (int layer = 0; layer < 3; ++layer) {
            setArray("MDT_CellTop", layer, tops[layer]);
            setArray("MDT_CellBottom", layer, tops[layer] - 20);
            setArray("MDT_HK", layer, hk[layer]);
        }
    }
    // Gives all 16 cells of a layer the same value. A failed ASSERT leaves only this helper: the
    // test is marked as failed, but the caller goes on.
    void setArray(const QString& name, int layer, double value)
    {
        ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", name, layer, -1, -1,
                                                     QVector<double>(16, value).toList()));
    }
    // "Y, X" of a cell's centre.
    QString at(int column, int row)
    {
        double x = 0, y = 0;
        EXPECT_TRUE(project.dis->GetCellCenter(column, row, x, y));
        // Y comes first, as in the well lines of the file, though the arguments are column, then
        // row.
        return QStringLiteral("%1, %2").arg(y).arg(x);
    }
    // Each call overwrites the same wells.csv, so a text must be imported before the next is
    // written. The file is closed on return, which puts its whole content on disk before the
    // import opens it.
    QString write(const QString& text)
    {
        const QString name = project.folder.filePath("wells.csv");
        QFile file(name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toLatin1());
        return name;
    }
    // Periods count from 0 here but from 1 in the file: rows starting with 2 are found in
    // period(1).
    QVector<ZModflowWELCell> period(int p)
    {
        bool found = false;
        return wel->LoadCells(p, found);
    }

    // The order of these members matters: the model is taken from the project, and the package is
    // built from the model.
    SmallGridProject project{3};
    ZModflowData& model = *project.model;
    ZModflowWELPackage* wel = new ZModflowWELPackage(model.packageParts());  // owned by the model
    testsupport::RecordingInteraction recorder;
};

TEST_F(WellFileImport, RatesSplitByScreenTransmissivity)
{
    ASSERT_TRUE(wel->SaveCells(0, {ZModflowWELCell(0, 3, 3, -5, 0)}, true));
    // Depths 10 and 50 under the ground at 100: the screen 90 ... 50 gives the layers 10, 20 and
    // 10 m, times the conductivities 2, 0.5 and 1: weights 2 : 1 : 1.
    const QString name = write("# wells\n#WELLFILE, DEPTH\n"
                               "  W  one ," + at(1, 1) + ", 10, 50\n"
                               "broken line, 1\n"
                               "W2," + at(2, 2) + ", 5, 15\n"
                               "#PERIOD\n"
                               "2, -5, 5\n"  // too short for the third well's column: left out
                               "2, -1000, 999, 400\n"
                               "#Concentration, 2\n"
                               "2, 7, 8, 9\n"
                               "0, 1, 1, 1\n"
                               "4, 1, 1, 1\n");
    // The broken line makes no well but keeps its column: in "2, -1000, 999, 400" the 999 is
    // passed over and 400 goes to W2. Rows of periods 0 and 4 fall outside the three periods and
    // add nothing.
    ASSERT_TRUE(wel->ImportWellFile(name));
    EXPECT_EQ(period(0).size(), 1);
    const QVector<ZModflowWELCell> second = period(1);
    ASSERT_EQ(second.size(), 1 + 3 + 1) << "the earlier well, now the period's own, and the new ones";
    EXPECT_EQ(second.at(0).Q, -5);
    const double expected[] = {-500, -250, -250};
    for (int layer = 0; layer < 3; ++layer) {
        const ZModflowWELCell& w = second.at(1 + layer);
        EXPECT_EQ(w.Layer, layer);
        EXPECT_EQ(w.Row, 1);
        EXPECT_EQ(w.Column, 1);
        EXPECT_DOUBLE_EQ(w.Q, expected[layer]);
        // Outer blanks are dropped and the inner run becomes one blank.
        EXPECT_EQ(w.name, QStringLiteral("W one"));
        EXPECT_EQ(w.conc.at(1), ModflowCell::NoValue) << "extraction wells get no concentration";
    }
    const ZModflowWELCell& injection = second.at(4);
    // Depths 5 and 15 are the elevations 95 and 85, both within the first layer (100 to 80), so
    // one cell takes the whole rate.
    EXPECT_EQ(injection.Layer, 0);
    EXPECT_EQ(injection.Row, 2);
    EXPECT_DOUBLE_EQ(injection.Q, 400) << "the third column, not the skipped line's";
    // Concentration numbers count from 1 in the file, so "#Concentration, 2" fills conc.at(1).
    EXPECT_EQ(injection.conc.at(1), 9);
    // One well, not the five that period 2 now has.
    EXPECT_EQ(period(2).size(), 1) << "periods without rows keep their wells as their own";
}

TEST_F(WellFileImport, HeadOptionAndRefusedFiles)
{
    setArray("MDT_StartingHead", 0, 85);
    setArray("MDT_StartingHead", 1, 85);
    setArray("MDT_StartingHead", 2, 85);
    // Were layer 3 active, its 15 m of screen (60 to 45) would take a share too.
    setArray("MDT_IBOUND", 2, 0);
    // Without the word DEPTH, 95 and 45 are elevations.
    ASSERT_TRUE(wel->ImportWellFile(write("#WELLFILE head\nW," + at(0, 0) + ", 95, 45\n#PUMPING\n1, -30\n")));
    const QVector<ZModflowWELCell> first = period(0);
    // The screen counts from the head at 85 down: 5 m x 2 in layer 1, 20 m x 0.5 in layer 2, none
    // in the inactive layer 3.
    ASSERT_EQ(first.size(), 2);
    // Both weights are 10, so the rate of -30 is halved.
    EXPECT_DOUBLE_EQ(first.at(0).Q, -15);
    EXPECT_DOUBLE_EQ(first.at(1).Q, -15);

    EXPECT_FALSE(wel->ImportWellFile(write("# no marker\nW, 1, 1, 2, 1\n")));
    EXPECT_EQ(recorder.messages.last(), QStringLiteral("The file does not contain valid data."));
    EXPECT_FALSE(wel->ImportWellFile(project.folder.filePath("missing.csv")));
    EXPECT_EQ(recorder.messages.last(), QStringLiteral("Could not open the selected file for reading.\n"));
    EXPECT_FALSE(wel->ImportWellFile(QString())) << "no file name";
    // The refused files left the imported wells as they were.
    EXPECT_EQ(period(0).size(), 2);
}

TEST_F(WellFileImport, RemovalByRateTakesBothBoundsInEveryPeriod)
{
    ASSERT_TRUE(wel->SaveCells(0, {ZModflowWELCell(0, 0, 0, -100, 0), ZModflowWELCell(0, 0, 1, 0, 0),
                                   ZModflowWELCell(0, 0, 2, -100.5, 0), ZModflowWELCell(0, 0, 3, 50, 0)},
                               true));
    ASSERT_TRUE(wel->SaveCells(2, {ZModflowWELCell(0, 0, 0, -50, 0), ZModflowWELCell(0, 0, 1, 100, 0)}, true));
    // A well with a rate of exactly 0 is there, yet it stays.
    wel->RemoveWellsWithRates(0, 0);
    EXPECT_EQ(period(0).size(), 4) << "equal bounds remove nothing";

    // Cleared so that the check below can only pass if the removal sets it again.
    wel->setModified(false);
    // Both bounds belong to the range: -100 and 0 go, while -100.5 and 50 stay.
    wel->RemoveWellsWithRates(-100, 0);
    ASSERT_EQ(period(0).size(), 2);
    EXPECT_EQ(period(0).at(0).Q, -100.5);
    EXPECT_EQ(period(0).at(1).Q, 50);
    ASSERT_EQ(period(2).size(), 1);
    EXPECT_EQ(period(2).at(0).Q, 100);
    EXPECT_TRUE(wel->isModified());

    // The bounds may come in either order: 100 and -100 also remove the 50 of the first period and
    // the 100 of the third.
    wel->RemoveWellsWithRates(100, -100);
    EXPECT_EQ(period(0).size(), 1);
    EXPECT_TRUE(period(2).isEmpty());
    EXPECT_EQ(wel->m_Cells.size(), 1) << "the current period is loaded again";
}

TEST_F(WellFileImport, GeographicProjectsReadLatitudeAndLongitude)
{
    project.session.coordinateSystemId = 0;
    // The origin is set before the updates, which place the grid for the geographic project.
    model.GridLatitude = 50.0;
    model.GridLongitude = 10.0;
    project.dis->UpdateEdgeCoordinates();
    project.dis->UpdateGridPoints();
    double x = 0, y = 0, latitude = 0, longitude = 0;
    ASSERT_TRUE(project.dis->GetCellCenter(2, 1, x, y));
    ASSERT_EQ(mercatorToGeodetic(x, y, "WGE", &latitude, &longitude, "WGE"), 0);
    // Seventeen significant digits bring a double back from text unchanged, so the point read is
    // the centre computed above.
    ASSERT_TRUE(wel->ImportWellFile(write(QStringLiteral("#WELLFILE\nW, %1, %2, 100, 80\n#PERIOD\n1, -7\n")
                                              .arg(latitude, 0, 'g', 17)
                                              .arg(longitude, 0, 'g', 17))));
    const QVector<ZModflowWELCell> wells = period(0);
    // The screen from 100 to 80 is just the first layer, so there is one well with the whole rate.
    ASSERT_EQ(wells.size(), 1);
    EXPECT_EQ(wells.at(0).Row, 1);
    EXPECT_EQ(wells.at(0).Column, 2);
    EXPECT_DOUBLE_EQ(wells.at(0).Q, -7);
}

}  // namespace
