// The stored documents of the stream, barrier and multi-node well packages keep
// their bytes: each sample below, every member set, is written as the project files of earlier
// versions hold it (the digests are those of the documents as they were written when each
// attribute was still written by hand).
#include "core/model/SmallGridProject.h"
#include "model/ModelDataStore.h"
#include "packages/ZModflowHFBPackage.h"
#include "packages/ZModflowMNW1Package.h"
#include "packages/ZSFR2PeriodData.h"
#include "packages/ZSTRPeriodData.h"
#include "core/values/StoredDocumentDigest.h"

#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Fills the members a sample needs whatever its cell type; a member left to chance would make the
// digest differ from run to run. The indices are built from decimal digits and not from the size
// of a grid: layer 1, column 2, row 3 give cellindex2D 32 and cellindex3D 132.
template <class Cell>
void place(Cell& cell, int layer, int column, int row, const char* key)
{
    cell.m_id = QLatin1String(key);
    cell.name = QStringLiteral("cell ") + QLatin1String(key);
    cell.DataVersion = 1.0;
    cell.Layer = layer;
    cell.Column = column;
    cell.Row = row;
    cell.cellindex2D = row * 10 + column;
    cell.cellindex3D = layer * 100 + row * 10 + column;
}

// One segment, one boundary type and one list of concentrations, the last two under the same reach
// key "r1". Changing any sample value here changes the bytes and so needs another digest in the
// table below.
QByteArray sfr2PeriodDocument()
{
    ZSFR2PeriodData period;
    ZModflowSFR2Segment segment;
    segment.nseg = 3;
    segment.icalc = 1;
    segment.flow = 2.5;
    segment.name = QStringLiteral("upper");
    period.segment_data = {segment};
    period.boundary_type = {{QStringLiteral("r1"), 2}};
    period.reach_conc = {{QStringLiteral("r1"), {0.5, 1.0}}};
    return objectDataElement([&](QXmlStreamWriter& w) { period.writeXML(w); });
}

// The cell's place is given twice, to the constructor and to place(), and both must name layer 1,
// column 2, row 3.
QByteArray strPeriodDocument()
{
    ZSTRPeriodData period;
    ZModflowSTRCell reach(1, 2, 3);
    place(reach, 1, 2, 3, "reach-1");
    reach.segment = 1;
    reach.reach = 1;
    reach.stage = 12.5;
    reach.Cond = 40.0;
    period.Reaches = {reach};
    ZModflowStreamSegment segment;
    segment.SegmentNumber = 1;
    segment.name = QStringLiteral("main");
    period.Segments = {segment};
    return objectDataElement([&](QXmlStreamWriter& w) { period.writeXML(w); });
}

class StoredDocumentBytes : public ::testing::Test, protected SmallGridProject
{
protected:
    StoredDocumentBytes() : SmallGridProject(2) {}
};

TEST_F(StoredDocumentBytes, EachDocumentKeepsTheBytesOfEarlierVersions)
{
    auto* hfb = new ZModflowHFBPackage(model.get());
    ZModflowHFBCell barrier;
    place(barrier, 1, 2, 1, "barrier-1");
    barrier.Hydchr = 0.01;
    barrier.direction = ZModflowHFBCell::Right;
    // The HFB document is taken straight from the cell list, without going through the data store.
    const QByteArray barriers = hfb->cellsDocument({barrier});

    auto* mnw = new ZModflowMNW1Package(model.get());
    mnw->kspref = 2;
    mnw->QSUM = QStringLiteral("qsum.out");
    // A fixed GUID and name keep the digest independent of what the package gave its first well;
    // first() needs the new package to hold a well already.
    mnw->wells.first().GUID = QStringLiteral("well-1");
    mnw->wells.first().WellName = QStringLiteral("West 1");
    ASSERT_TRUE(mnw->SaveSettingsAndWells());
    QByteArray wells;
    // The bytes compared are those read back from the store, so the save above has to succeed
    // first.
    ASSERT_TRUE(ModelDataStore::readByteArrayGlobal(model->m_id, QStringLiteral("ModelData"),
                                                    mnw->key + QStringLiteral("_SettingsXML"), wells));

    const struct
    {
        const char* document;
        QByteArray bytes;
        const char* digest;
    } cases[] = {
        {"SFR2 period", sfr2PeriodDocument(), "99c66974bbe7ec56dfe6c4d1f410a7d97ee4e1c8"},
        {"STR period", strPeriodDocument(), "b375d9904f4c836e27c923e3bafa49230a33d6d6"},
        {"HFB cells", barriers, "2b2ab69a773f91c446e87fb4f09af0dc327fa9fe"},
        {"MNW1 settings and wells", wells, "54427c47754179c2b1e3b6d47c116a4fc88b74dd"},
    };
    // EXPECT lets the remaining documents be compared after a mismatch, and the message prints the
    // whole document that differs.
    for (const auto& c : cases)
        EXPECT_EQ(documentDigest(c.bytes), c.digest) << c.document << ":\n" << c.bytes.toStdString();
}

}  // namespace
