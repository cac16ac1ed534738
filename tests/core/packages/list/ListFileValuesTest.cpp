// The reals of the well, river, general-head and barrier files at the edges of what a double
// holds, each written as the texts these files have always had ("%.15G" in the C locale): the
// records go through the packages' own writers, with and without the auxiliary columns and with
// the model in free and in fixed form, and every line is compared whole.
#include "core/packages/list/ListPackageTestProject.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"
#include "core/packages/hfb/ZModflowHFBPackage.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"

#include <gtest/gtest.h>

#include <QTextCodec>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

struct EdgeValue
{
    double value;
    const char* text;  // as the files have always written it
};

const double kInfinity = std::numeric_limits<double>::infinity();

const EdgeValue kEdgeValues[] = {
    {0.0, "0"},
    {-0.0, "-0"},
    {1.0, "1"},
    {-100.0, "-100"},
    {-999999999.0, "-999999999"},
    {2.5e-7, "2.5E-07"},
    {1e-5, "1E-05"},
    {1e-4, "0.0001"},
    {1e-300, "1E-300"},
    {5e-324, "4.94065645841247E-324"},  // the smallest subnormal
    {123456789012345.0, "123456789012345"},
    {1e15, "1E+15"},
    {1234567890123456.0, "1.23456789012346E+15"},
    {99999999999999.95, "100000000000000"},  // rounds up into a new digit
    {-1.5e20, "-1.5E+20"},
    {DBL_MAX, "1.79769313486232E+308"},
    {1.0 / 3.0, "0.333333333333333"},
    {0.1 + 0.2, "0.3"},
    {kInfinity, "inf"},
    {-kInfinity, "-inf"},
    {std::nan(""), "nan"},
};
constexpr int kEdgeCount = int(sizeof kEdgeValues / sizeof kEdgeValues[0]);

// Edge value i in the cell (layer 0, row i / 10, column i % 10) of a 10 x 10 grid; its place
// in the file as "<layer> <row> <column>".
int rowOf(int i) { return i / 10; }
int columnOf(int i) { return i % 10; }
QString placeText(int i) { return QStringLiteral("1 %1 %2").arg(rowOf(i) + 1).arg(columnOf(i) + 1); }
QString edgeText(int i) { return QLatin1String(kEdgeValues[i].text); }

// The records' lines of a file: those after the item-5 line of the first period, up to the
// next period's (or the end marker of a barrier file).
QStringList recordLines(const QStringList& lines, int first)
{
    return lines.mid(first, kEdgeCount);
}

template <class Package>
class ListFileValues : public ListPackageTestProject<Package>
{
protected:
    ListFileValues() : ListPackageTestProject<Package>(2, 10, 10, 1, 10.0, 10.0)
    {
        for (int layer = 0; layer < 2; ++layer)
            this->storeLayer("MDT_IBOUND", layer, this->constant(1.0));
    }
    // The file written in free form and in fixed form: both must be the same text.
    QStringList writtenBothForms(const QString& name)
    {
        this->model.runSettings().freeFormatInput = true;
        EXPECT_EQ(this->write(), 1) << this->logText.toStdString();
        const QStringList free = this->fileLines(name);
        this->model.runSettings().freeFormatInput = false;
        EXPECT_EQ(this->write(), 1) << this->logText.toStdString();
        const QStringList fixed = this->fileLines(name);
        EXPECT_EQ(free, fixed) << "the list lines do not depend on the model's form";
        return free;
    }
};

using WellFileValues = ListFileValues<ZModflowWELPackage>;
using RiverFileValues = ListFileValues<ZModflowRIVPackage>;
using GhbFileValues = ListFileValues<ZModflowGHBPackage>;
using BarrierFileValues = ListFileValues<ZModflowHFBPackage>;

// The rate and the density column (WELDENS) in their old texts; a well without a name is named
// by its cell index, one with a name by it.
TEST_F(WellFileValues, EveryEdgeValueKeepsItsText)
{
    QVector<ZModflowWELCell> wells;
    for (int i = 0; i < kEdgeCount; ++i) {
        ZModflowWELCell well(0, rowOf(i), columnOf(i), kEdgeValues[i].value, kEdgeValues[kEdgeCount - 1 - i].value);
        if (i % 3 == 1)
            well.name = QStringLiteral("W%1").arg(i);
        wells << well;
    }
    ASSERT_TRUE(package->SaveCells(0, wells, true));
    for (const int density : {0, 1}) {
        model.GetMt3dData()->WELDENS = density;
        const QStringList lines = recordLines(writtenBothForms("modflow.wel"), 3);
        ASSERT_EQ(lines.size(), kEdgeCount);
        for (int i = 0; i < kEdgeCount; ++i) {
            const QString name = i % 3 == 1 ? QStringLiteral("W%1").arg(i) : QString::number(rowOf(i) * 10 + columnOf(i));
            QString expected = placeText(i) + ' ' + edgeText(i);
            if (density)
                expected += ' ' + edgeText(kEdgeCount - 1 - i);
            expected += ' ' + name + ' ';
            if (i == 0)
                expected += QStringLiteral(" -- 6. Layer Row Column Q [WELDENS] [WELLID]");
            EXPECT_EQ(lines.at(i), expected) << "density column " << density;
        }
    }
}

// A name beyond ASCII goes through the file's text codec, as every other text of the file does;
// the lines around it keep their order.
TEST_F(WellFileValues, ANameBeyondAsciiIsWrittenInTheFilesCodec)
{
    ZModflowWELCell named(0, 0, 1, -2.5, 0.0);
    named.name = QStringLiteral("Br\u00fcnnen-\u0142");
    ASSERT_TRUE(package->SaveCells(0, {ZModflowWELCell(0, 0, 0, 1.0, 0.0), named, ZModflowWELCell(0, 0, 2, 3.0, 0.0)}, true));
    ASSERT_EQ(write(), 1) << logText.toStdString();
    QFile file(project.folder.filePath("modflow.wel"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const QByteArray expected = "-- 6. Layer Row Column Q [WELDENS] [WELLID]\r\n1 1 2 -2.5 "
                                + QTextCodec::codecForLocale()->fromUnicode(named.name) + " \r\n1 1 3 3 2 \r\n";
    EXPECT_TRUE(bytes.contains(expected)) << bytes.toStdString();
}

// Stage, conductance and bottom, then the riverbed thickness and density columns.
TEST_F(RiverFileValues, EveryEdgeValueKeepsItsText)
{
    QVector<ZModflowRIVCell> reaches;
    for (int i = 0; i < kEdgeCount; ++i) {
        const int j = (i + 5) % kEdgeCount, k = (i + 11) % kEdgeCount;
        ZModflowRIVCell reach(0, columnOf(i), rowOf(i), kEdgeValues[i].value, kEdgeValues[j].value,
                                kEdgeValues[k].value, kEdgeValues[kEdgeCount - 1 - i].value);
        reach.density = kEdgeValues[j].value;
        reaches << reach;
    }
    ASSERT_TRUE(package->SaveCells(0, reaches, true));
    for (const int auxiliaries : {0, 1}) {
        model.GetMt3dData()->RBDTHK = auxiliaries;
        model.GetMt3dData()->RIVDEN = auxiliaries;
        const QStringList lines = recordLines(writtenBothForms("modflow.riv"), 3);
        ASSERT_EQ(lines.size(), kEdgeCount);
        for (int i = 0; i < kEdgeCount; ++i) {
            const int j = (i + 5) % kEdgeCount, k = (i + 11) % kEdgeCount;
            QString expected = placeText(i) + ' ' + edgeText(i) + ' ' + edgeText(j) + ' ' + edgeText(k);
            if (auxiliaries)
                expected += ' ' + edgeText(kEdgeCount - 1 - i) + ' ' + edgeText(j);
            expected += ' ';
            if (i == 0)
                expected += QStringLiteral("-- 6. Layer Row Column Stage Cond Rbot [RBDTHK] [RIVDEN]");
            EXPECT_EQ(lines.at(i), expected) << "auxiliary columns " << auxiliaries;
        }
    }
}

// Head and conductance, then the elevation and density columns.
TEST_F(GhbFileValues, EveryEdgeValueKeepsItsText)
{
    QVector<ZModflowGHBCell> entries;
    for (int i = 0; i < kEdgeCount; ++i) {
        const int j = (i + 7) % kEdgeCount;
        ZModflowGHBCell entry(0, columnOf(i), rowOf(i), kEdgeValues[i].value, kEdgeValues[j].value,
                              kEdgeValues[kEdgeCount - 1 - i].value);
        entry.density = kEdgeValues[j].value;
        entries << entry;
    }
    ASSERT_TRUE(package->SaveCells(0, entries, true));
    for (const int auxiliaries : {0, 1}) {
        model.GetMt3dData()->GHBELEV = auxiliaries;
        model.GetMt3dData()->GHBDENS = auxiliaries;
        const QStringList lines = recordLines(writtenBothForms("modflow.ghb"), 3);
        ASSERT_EQ(lines.size(), kEdgeCount);
        for (int i = 0; i < kEdgeCount; ++i) {
            const int j = (i + 7) % kEdgeCount;
            QString expected = placeText(i) + ' ' + edgeText(i) + ' ' + edgeText(j);
            if (auxiliaries)
                expected += ' ' + edgeText(kEdgeCount - 1 - i) + ' ' + edgeText(j);
            expected += ' ';
            if (i == 0)
                expected += QStringLiteral("-- 6. Layer Row Column Bhead Cond [GHBELEV] [GHBDENS]");
            EXPECT_EQ(lines.at(i), expected) << "auxiliary columns " << auxiliaries;
        }
    }
}

// A barrier on the right face of its cell: both cells' places, then its hydraulic characteristic.
TEST_F(BarrierFileValues, EveryEdgeValueKeepsItsText)
{
    QVector<ZModflowHFBCell> barriers;
    for (int i = 0; i < kEdgeCount; ++i) {
        ZModflowHFBCell barrier;
        barrier.Row = rowOf(i);
        barrier.Column = std::min(columnOf(i), 8);  // a right neighbour in the grid
        barrier.direction = ZModflowHFBCell::Right;
        barrier.Hydchr = kEdgeValues[i].value;
        barriers << barrier;
    }
    ASSERT_TRUE(package->WriteStoredCells(barriers));
    const QStringList lines = writtenBothForms("modflow.hfb6");
    ASSERT_EQ(lines.size(), 2 + kEdgeCount + 1);
    EXPECT_EQ(lines.last(), QStringLiteral("0"));
    for (int i = 0; i < kEdgeCount; ++i) {
        const int column = std::min(columnOf(i), 8) + 1;
        EXPECT_EQ(lines.at(2 + i), QStringLiteral("1 %1 %2 %1 %3 %4").arg(rowOf(i) + 1).arg(column).arg(column + 1).arg(edgeText(i)));
    }
}

}  // namespace
