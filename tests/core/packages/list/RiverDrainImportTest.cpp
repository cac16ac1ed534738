// Imports of MODFLOW river and drain files: the auxiliary variables, the parameters with their
// instances and PVAL values, reused periods and files that end early; then every MODFLOW-2005
// fixture model with a RIV or DRN file imports to what its listing echoes, is written by our
// writer and re-imports to the same records.
#include "core/model/ModelTestProject.h"
#include "core/model/SmallGridProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/formats/ModflowInputFile.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "support/EngineRun.h"
#include "support/NearlyEqual.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>

using namespace testsupport;

namespace {

// A 10 x 10 grid of two layers and three stress periods with a river and a drain package.
class RiverDrainImport : public ::testing::Test
{
protected:
    // The grid and the three periods must be set before any import: cells are checked against the
    // 10 x 10 extent, and a file has to supply three period blocks.
    RiverDrainImport()
    {
        project.dis->NCOL = 10;
        project.dis->NROW = 10;
        project.dis->NPER = 3;
        project.dis->DELR = QVector<double>(10, 10.0).toList();
        project.dis->DELC = project.dis->DELR;
        model.runSettings().freeFormatInput = true;
    }
    // Every call overwrites the same import.txt, so a path returned earlier then leads to the new
    // text. The QFile closes when it leaves scope, which flushes the text before the import opens
    // the file.
    QString fileWith(const char* text)
    {
        const QString path = project.folder.filePath("import.txt");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        return path;
    }
    // version 1 is used with the free format files and 0 with the MODFLOW-96 form; keep adds to
    // the stored periods instead of replacing them. Messages pile up in logText over several
    // imports until a test clears it.
    bool importRiver(const char* text, int version = 1, bool keep = false)
    {
        return riv->ImportModflowFile(log, fileWith(text), version, keep);
    }
    bool importDrain(const char* text, int version = 1, bool keep = false)
    {
        return drn->ImportModflowFile(log, fileWith(text), version, keep);
    }
    // Drops the found flag, so a period without stored data and one stored empty both come back as
    // an empty list.
    template <class Package>
    auto stored(Package* package, int period)
    {
        bool found = false;
        return package->LoadCells(period, found);
    }

    // The order of these members matters: model refers into project, the packages are built from
    // model's parts, and log writes into logText, so each has to be declared after what it uses.
    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    ZModflowRIVPackage* riv = new ZModflowRIVPackage(model.packageParts());  // owned by the model
    ZModflowDRNPackage* drn = new ZModflowDRNPackage(model.packageParts());
    QString logText;
    QTextStream log{&logText};
    RecordingInteraction recorder;
};

TEST_F(RiverDrainImport, AuxiliaryVariablesGiveThicknessDensityAndBottom)
{
    // Declared in any case and order; a value missing from a line keeps the default.
    ASSERT_TRUE(importRiver("PARAMETER 0 0\n"
                            "20 50 aux rivden AUX RBDTHK\n"
                            "2 0\n"
                            "1 2 3 10.5 100 9.0 1.025 0.8\n"
                            "2 3 4 1.5D1 2.5d2 -1 1.0\n"
                            "0 0\n0 0\n"))
        << logText.toStdString();
    // The index is the variable's place among the declared ones, counted from 0. On a river line
    // the auxiliary values follow Rbot, so 1.025 is read as the density and 0.8 as the thickness.
    EXPECT_EQ(riv->auxIndexRIVDEN, 0);
    EXPECT_EQ(riv->auxIndexRBDTHK, 1);
    EXPECT_EQ(riv->MXACTR, 20);
    EXPECT_EQ(riv->IRIVCB, 50);
    EXPECT_EQ(model.GetMt3dData()->RIVDEN, 1);
    EXPECT_EQ(model.GetMt3dData()->RBDTHK, 1);
    auto reaches = stored(riv, 0);
    ASSERT_EQ(reaches.size(), 2);
    // The file counts layer, row and column from 1 and the records from 0: "1 2 3" becomes layer
    // 0, row 1, column 2.
    EXPECT_EQ(reaches[0].Layer, 0);
    EXPECT_EQ(reaches[0].Row, 1);
    EXPECT_EQ(reaches[0].Column, 2);
    EXPECT_EQ(reaches[0].Stage, 10.5);
    EXPECT_EQ(reaches[0].Cond, 100);
    EXPECT_EQ(reaches[0].Rbot, 9.0);
    EXPECT_EQ(reaches[0].density, 1.025);
    EXPECT_EQ(reaches[0].RiverbedSedimentThickness, 0.8);
    EXPECT_EQ(reaches[0].Condfact, 1.0);
    EXPECT_EQ(reaches[1].Stage, 15);  // D exponents in every field
    EXPECT_EQ(reaches[1].Cond, 250);
    // The second line carries only one auxiliary value, which belongs to RIVDEN; the thickness
    // keeps its default of 0.
    EXPECT_EQ(reaches[1].RiverbedSedimentThickness, 0.0);
    EXPECT_TRUE(stored(riv, 1).isEmpty());
    EXPECT_EQ(model.GetMt3dData()->DRNBELEV, 0) << "a river file leaves the drain's flag alone";

    ASSERT_TRUE(importDrain("30 50 AUX TEMP AUX DRNBELEV AUX DRNBELEV\n"
                            "1 0\n"
                            "1 1 1 10 2 0.5 9.5\n"
                            "-1 0\n-1 0\n"))
        << logText.toStdString();
    // The first declaration of a repeated name counts, giving 1 rather than 2. The undeclared
    // meaning of TEMP does no harm, but its column must be stepped over: 0.5 is passed by and 9.5
    // becomes the bottom elevation.
    EXPECT_EQ(drn->auxIndexDRNBELEV, 1);
    EXPECT_EQ(model.GetMt3dData()->DRNBELEV, 1);
    EXPECT_EQ(model.GetMt3dData()->RIVDEN, 1) << "a drain file leaves the river's flags alone";
    auto drains = stored(drn, 0);
    ASSERT_EQ(drains.size(), 1);
    EXPECT_EQ(drains[0].Elevation, 10);
    EXPECT_EQ(drains[0].Cond, 2);
    EXPECT_EQ(drains[0].DrainBottomElevation, 9.5);
    // A count of -1 reuses the previous period by storing nothing for this one, so it does not
    // count as in use.
    EXPECT_FALSE(drn->PeriodInUse(1));

    // The MODFLOW-96 form has no auxiliary variables, and the import clears the flags.
    model.runSettings().freeFormatInput = false;
    // Here each field is 10 characters wide, and the closing argument 0 picks this form. The sixth
    // value, 100.0, has no declared variable and must not end up as the bottom elevation.
    ASSERT_TRUE(importDrain("         1        50\n"
                            "         1\n"
                            "         2         5         7     101.5      12.0     100.0\n"
                            "         0\n         0\n",
                            0))
        << logText.toStdString();
    EXPECT_EQ(model.GetMt3dData()->DRNBELEV, 0);
    drains = stored(drn, 0);
    ASSERT_EQ(drains.size(), 1);
    EXPECT_EQ(drains[0].Layer, 1);
    EXPECT_EQ(drains[0].Row, 4);
    EXPECT_EQ(drains[0].Column, 6);
    EXPECT_EQ(drains[0].Elevation, 101.5);
    EXPECT_EQ(drains[0].Cond, 12.0);
    EXPECT_EQ(drains[0].DrainBottomElevation, 0.0);
}

TEST_F(RiverDrainImport, ParameterInstancesBecomeNumberedCells)
{
    // RP1 has two cells and RP2 one cell in each of two instances, which makes the four parameter
    // cells of the first line. Names are written in differing case on purpose of matching: rp1
    // activates RP1, and RP2 activates rp2.
    const char* file = "# two parameters, the second with instances\n"
                       "PARAMETER 2 4\n"
                       "5 0\n"
                       "RP1 RIV 2.0D0 2\n"
                       "1 1 1 5.0 3.0 4.0\n"
                       "1 1 2 5.0 3.0 4.0\n"
                       "rp2 riv 1.0 1 instances 2\n"
                       "spring\n"
                       "2 2 2 6.0 2.0 1.0\n"
                       "FALL\n"
                       "2 3 3 7.0 4.0 1.0\n"
                       "3 1\n"
                       "1 5 5 1 1 0\n1 5 6 1 1 0\n1 5 7 1 1 0\n"
                       "rp1\n"
                       "-1 1\n"
                       "RP2 FALL\n"
                       "-1 1\n"
                       "RP2 WINTER\n";
    ASSERT_TRUE(importRiver(file)) << logText.toStdString();
    EXPECT_EQ(riv->NPRIV, 2);
    EXPECT_EQ(riv->MXL, 4);

    // The values expected of one period. Plain cells come first in the stored list, so
    // firstParameterIndex is also their number; cond is the parameter's value times condfact.
    struct Expected {
        int period, count, firstParameterIndex;
        double stage, cond, condfact;
        int parameterNumber;
    };
    // Period 1: three plain cells and RP1's two; period 2 reuses the three and takes FALL;
    // an unknown instance name takes the parameter's first instance.
    const Expected cases[] = {
        {0, 5, 3, 5.0, 6.0, 3.0, 1},
        {1, 4, 3, 7.0, 4.0, 4.0, 3},
        {2, 4, 3, 6.0, 2.0, 2.0, 2},
    };
    // Parameter numbers start at 1 and go up by instance, not by parameter: RP1 is 1, RP2's spring
    // 2 and FALL 3, while plain cells have 0. In period 1 the first parameter cell gets 2.0 * 3.0
    // = 6.0 as its conductance.
    for (const Expected& c : cases) {
        SCOPED_TRACE(c.period);
        const auto reaches = stored(riv, c.period);
        ASSERT_EQ(reaches.size(), c.count);
        EXPECT_EQ(reaches[0].Row, 4);
        EXPECT_EQ(reaches[0].parameterNumber, 0);
        const ZModflowRIVCell& fromParameter = reaches[c.firstParameterIndex];
        EXPECT_EQ(fromParameter.Stage, c.stage);
        EXPECT_EQ(fromParameter.Cond, c.cond);
        EXPECT_EQ(fromParameter.Condfact, c.condfact);
        EXPECT_EQ(fromParameter.parameterNumber, c.parameterNumber);
    }

    // A PVAL value replaces the file's value.
    model.setPvalValue(QStringLiteral("rp1"), 0.5);
    // The product is formed during the import, so the file is read again after the PVAL value is
    // set. Cond becomes 0.5 * 3.0 = 1.5, and Condfact keeps the 3.0 of the file.
    ASSERT_TRUE(importRiver(file)) << logText.toStdString();
    EXPECT_EQ(stored(riv, 0)[3].Cond, 1.5);
    EXPECT_EQ(stored(riv, 0)[3].Condfact, 3.0);

    // The drain's parameter cells: Condfact x Parval, DRNBELEV after the five leading values.
    ASSERT_TRUE(importDrain("parameter 1 1\n"
                            "1 0 aux drnbelev\n"
                            "D1 DRN 0.25 1\n"
                            "1 1 1 10 8 7.5\n"
                            "0 1\nD1\n0 0\n0 0\n"))
        << logText.toStdString();
    const auto drains = stored(drn, 0);
    ASSERT_EQ(drains.size(), 1);
    EXPECT_EQ(drains[0].Cond, 2.0);
    EXPECT_EQ(drains[0].Condfact, 8.0);
    EXPECT_EQ(drains[0].DrainBottomElevation, 7.5);
    EXPECT_EQ(drains[0].parameterNumber, 1);
    // A count of 0 means no drains, unlike -1, and a parameter is active only in the periods that
    // name it.
    EXPECT_TRUE(stored(drn, 1).isEmpty());
}

TEST_F(RiverDrainImport, ShortLinesCellsOutsideAndEarlyEndsAreReported)
{
    // A short line is read as the engine's word reader reads it, the missing Rbot 0 (said once);
    // a cell outside the grid is refused, naming its line.
    ASSERT_TRUE(importRiver("3 0\n3 0\n1 1 2 5 3 1\n1 1 1 5 3\n1 2 2 5 3 1\n0 0\n0 0\n")) << logText.toStdString();
    EXPECT_EQ(stored(riv, 0).value(1).Rbot, 0.0);
    EXPECT_EQ(logText.count(QStringLiteral(", line 4: the record \"1 1 1 5 3\" holds 5 of the 6 fields layer, row, "
                                           "column and 3 value(s); the engine reads a field past the line's last word "
                                           "as 0")),
              1)
        << logText.toStdString();
    // Row 11 exceeds the ten rows, and one such cell fails the whole import, even though the line
    // before it is valid. The message counts the file's lines from 1.
    EXPECT_FALSE(importRiver("3 0\n2 0\n1 1 2 5 3 1\n1 11 1 5 3 1\n0 0\n0 0\n"));
    EXPECT_TRUE(logText.contains(QStringLiteral(", line 4: the cell [1, 11, 1] lies outside the model grid")))
        << logText.toStdString();
    // A negative conductance is refused too.
    EXPECT_FALSE(importDrain("3 0\n1 0\n1 1 1 10 -2\n0 0\n0 0\n"));
    EXPECT_TRUE(logText.contains(QStringLiteral(", line 3: the drain conductance -2 is negative"))) << logText.toStdString();
    // Drops the messages of the refused files before a plain import that leaves one reach in
    // period 1, the starting point for appending.
    logText.clear();
    ASSERT_TRUE(importRiver("3 0\n1 0\n1 1 2 5 3 1\n0 0\n0 0\n")) << logText.toStdString();
    EXPECT_EQ(stored(riv, 0).size(), 1);

    // Appending keeps a period's cells; a reused period with data kept adds the last list again.
    ASSERT_TRUE(importRiver("3 0\n1 0\n1 2 2 1 1 1\n-1 0\n0 0\n", 1, true)) << logText.toStdString();
    // Period 1 holds its old reach and the new one. Period 2 receives the last list read from this
    // file, one reach, not the two that period 1 has by now.
    EXPECT_EQ(stored(riv, 0).size(), 2);
    EXPECT_EQ(stored(riv, 1).size(), 1);
    EXPECT_TRUE(riv->PeriodInUse(0));

    // A file that ends before the last period fails the import and keeps the periods read.
    logText.clear();
    EXPECT_FALSE(importDrain("3 0\n1 0\n1 1 1 10 2\n"));
    EXPECT_FALSE(logText.contains(QStringLiteral("imported successfully"))) << logText.toStdString();
    EXPECT_EQ(stored(drn, 0).size(), 1);

    // A missing file leaves the package's data as they were.
    EXPECT_FALSE(drn->ImportModflowFile(log, project.folder.filePath("missing.drn"), 1, false));
    // The one drain is what the import cut short just above left behind, so a package cleared
    // before its file was opened would fail here.
    EXPECT_EQ(stored(drn, 0).size(), 1);
}

// What the listing echoes for one stress period: its count and the table rows it printed
// (none for a period that reuses the previous one's cells).
struct ListedPeriod {
    int count = 0;
    QList<QList<double>> rows;  // layer, row, column and the package's values
};

// Collects a period's table rows first and closes the period at its count line, such as a number
// followed by RIVER REACHES, since the listing gives the count below the table. A count line with
// no table before it yields a period with empty rows. Rows that no count line follows are dropped.
QList<ListedPeriod> listedPeriods(const QString& listing, const QString& countLabel)
{
    QList<ListedPeriod> periods;
    ListedPeriod current;
    bool inTable = false;
    // Anchored at both ends, so the label inside a longer sentence is not taken for a period's
    // count.
    const QRegularExpression countLine(QStringLiteral("^\\s+(\\d+) %1\\s*$").arg(countLabel));
    for (const QString& line : QString::fromLatin1(readWholeFile(listing)).split('\n')) {
        if (line.contains(QLatin1String("NO.  LAYER")) && line.contains(QLatin1String("CONDUCTANCE"))) {
            inTable = true;
            continue;
        }
        const QStringList fields = line.simplified().split(' ', Qt::SkipEmptyParts);
        // A drain row has six fields: its number, layer, row, column, elevation and conductance; a
        // river row has one more. Dashed rules neither count as rows nor end the table, whereas a
        // blank or shorter line does end it.
        if (inTable && fields.size() >= 6 && !line.contains(QLatin1String("---"))) {
            QList<double> row;
            // Starts at 1 to leave out the running number, so that a row begins with the layer as
            // in riverRow and drainRow.
            for (int i = 1; i < fields.size(); ++i)
                row << fields.at(i).toDouble();
            current.rows << row;
            continue;
        }
        if (!line.contains(QLatin1String("---")))
            inTable = false;
        const QRegularExpressionMatch match = countLine.match(line);
        if (match.hasMatch()) {
            current.count = match.captured(1).toInt();
            periods << current;
            current = ListedPeriod();
        }
    }
    return periods;
}

// Puts a record into the listing's column order and turns its indices back to counting from 1, so
// that rows can be compared value by value.
QList<double> riverRow(const ZModflowRIVCell& c)
{
    return {double(c.Layer + 1), double(c.Row + 1), double(c.Column + 1), c.Stage, c.Cond, c.Rbot};
}

QList<double> drainRow(const ZModflowDRNCell& c)
{
    return {double(c.Layer + 1), double(c.Row + 1), double(c.Column + 1), c.Elevation, c.Cond};
}

// Every period's records of the latest period with data of its own, as listing rows.
template <class Package, class RowOf>
QList<QList<QList<double>>> effectiveRows(Package& package, int nper, RowOf rowOf)
{
    QList<QList<QList<double>>> periods;
    // Lives outside the loop so that a period without data repeats the rows before it. With data
    // in the first of three periods only, the same rows appear three times; periods ahead of the
    // first data get an empty list.
    QList<QList<double>> rows;
    for (int period = 0; period < nper; ++period) {
        if (package.PeriodInUse(period)) {
            bool found = false;
            // Cleared only for a period in use, which replaces the earlier rows even when its own
            // list is empty.
            rows.clear();
            for (const auto& cell : package.LoadCells(period, found))
                rows << rowOf(cell);
        }
        periods << rows;
    }
    return periods;
}

// name is the model's folder under mf2005. type selects the package and the listing's label, and
// serves as the extension of the file written.
struct RiverDrainFixture {
    const char* name;
    const char* type;
};

const RiverDrainFixture kFixtures[] = {{"bcf2ss", "riv"}, {"mnw1", "drn"}, {"twrip", "drn"}, {"tc2hufv4", "drn"}};

// The ASSERT checks of sizes guard the at() calls below them. They leave only this function, which
// has to return void for them, and the caller carries on.
void expectSameRows(const QList<QList<QList<double>>>& actual, const QList<QList<QList<double>>>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (int period = 0; period < actual.size(); ++period) {
        ASSERT_EQ(actual.at(period).size(), expected.at(period).size()) << "period " << period + 1;
        for (int i = 0; i < actual.at(period).size(); ++i)
            for (int k = 0; k < actual.at(period).at(i).size(); ++k)
                EXPECT_TRUE(testsupport::nearlyEqual(actual.at(period).at(i).at(k), expected.at(period).at(i).at(k), 1e-3, 1e-3))
                    << "period " << period + 1 << " cell " << i + 1 << " value " << k + 1;
    }
}

class RiverDrainFixtures : public ::testing::Test, protected ModelTestProject
{
protected:
    BasicPackageClasses classes;
};

TEST_F(RiverDrainFixtures, ImportsMatchTheListingAndSurviveOurWriter)
{
    for (const RiverDrainFixture& fixture : kFixtures) {
        const QString name = fixture.name;
        SCOPED_TRACE(name.toStdString());
        const QString ours = folder.filePath(name);
        // Works on a copy, so the file written later lands in the temporary folder and not among
        // the fixtures.
        ASSERT_TRUE(copyFixtureFolder("mf2005/" + name, ours));
        auto model = importFixtureModel(nameFileIn(ours), "m_" + name, folder.path());
        ASSERT_TRUE(model) << messages.join('\n').toStdString();
        const bool river = QLatin1String(fixture.type) == QLatin1String("riv");
        // The cast gives null when the model has no such package, which the next check catches
        // before anything is called on it.
        ZModflowListPackageBase* package =
            dynamic_cast<ZModflowListPackageBase*>(river ? model->packageSet().typedPackage(PackageKind::RIV) : model->packageSet().typedPackage(PackageKind::DRN));
        ASSERT_NE(package, nullptr);
        const int nper = model->grid().GetNumberOfStressPeriods();
        // Reads the package's records anew at each call, once after the fixture's import and once
        // after the round trip. The static casts hold because river also chose which kind was
        // fetched.
        auto rowsOf = [&] {
            return river ? effectiveRows(*static_cast<ZModflowRIVPackage*>(package), nper, riverRow)
                         : effectiveRows(*static_cast<ZModflowDRNPackage*>(package), nper, drainRow);
        };
        const auto imported = rowsOf();

        const QString listing = nameFileEntries(ours + "/" + QFileInfo(nameFileIn(ours)).fileName()).value("LIST").value(0);
        const QList<ListedPeriod> listed =
            listedPeriods(fixturesDir() + "/mf2005/" + name + "/" + listing, river ? "RIVER REACHES" : "DRAINS");
        // Needs one count line for each stress period, or the periods of the two lists would not
        // line up.
        ASSERT_EQ(listed.size(), nper);
        int tables = 0;
        for (int period = 0; period < nper; ++period) {
            SCOPED_TRACE(period + 1);
            // The count is compared for every period, with reused cells filled in by
            // effectiveRows; values can be compared only where a table was printed.
            ASSERT_EQ(imported.at(period).size(), listed.at(period).count);
            if (listed.at(period).rows.isEmpty())
                continue;
            ++tables;
            ASSERT_EQ(listed.at(period).rows.size(), listed.at(period).count);
            for (int i = 0; i < listed.at(period).count; ++i) {
                const QList<double>& want = listed.at(period).rows.at(i);
                const QList<double>& got = imported.at(period).at(i);
                // Runs over the values of our row, so further columns that a listing may print are
                // not compared.
                for (int k = 0; k < got.size(); ++k)
                    EXPECT_TRUE(testsupport::nearlyEqual(got.at(k), want.at(k), 1e-3, 1e-3)) << "cell " << i + 1 << " value " << k + 1
                                                                   << ": " << got.at(k) << " vs " << want.at(k);
            }
        }
        // Without this, a listing whose table heading was not recognised would pass on its counts
        // alone.
        EXPECT_GE(tables, 1);

        // Our file (free format) re-imports to the same records.
        model->runSettings().freeFormatInput = true;
        // A log of its own for each fixture, so a failure prints only that fixture's messages.
        QString logText;
        QTextStream log(&logText);
        package->m_qsOutputFileName = QStringLiteral("ours.%1").arg(fixture.type);
        package->setRebuildWanted(true);
        ASSERT_EQ(package->WriteInputFile(&log, ours + "/"), 1) << logText.toStdString();
        // keep is false, so the records read back replace those just written instead of doubling
        // them.
        ASSERT_TRUE(package->ImportModflowFile(log, ours + "/ours." + fixture.type, 1, false)) << logText.toStdString();
        expectSameRows(rowsOf(), imported);
    }
}

}  // namespace
