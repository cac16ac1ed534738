// The stored documents of the stream, lake and multi-node well packages, the barrier document of
// earlier versions (its writer kept in support/EarlierBarrierDocument.h), a lake's
// elements, and the settings documents of output control, the gage package (the common frame
// alone), LPF's options, the grid's size, time, wetting and layer rows and a cell list's header
// (the list packages' period rows) keep their bytes: each
// sample below, every member set, is written as the project files of earlier versions hold it
// (the digests are those of the documents as they were written when each attribute was still
// written by hand).
#include "core/model/SmallGridProject.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/packages/hfb/ZModflowHFBPackage.h"
#include "core/packages/gage/ZModflowGagePackage.h"
#include "core/packages/lak/ZModflowLAKPackage.h"
#include "core/packages/lak/ZModflowLAKLake.h"
#include "core/packages/lpf/ZModflowLPFPackage.h"
#include "core/packages/mnw1/ZModflowMNW1Package.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"
#include "core/packages/sfr2/ZSFR2PeriodData.h"
#include "core/packages/str/ZSTRPeriodData.h"
#include "core/values/StoredDocumentDigest.h"
#include "support/EarlierBarrierDocument.h"

#include <QXmlStreamWriter>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Fills the members that the cell types of different packages have in common, so it can serve any
// of them. Everything it sets is a fixed value, because the documents made from it are compared by
// digest.
template <class Cell>
void place(Cell& cell, int layer, int column, int row, const char* key)
{
    cell.m_id = QLatin1String(key);
    cell.name = QStringLiteral("cell ") + QLatin1String(key);
    cell.DataVersion = 1.0;
    cell.Layer = layer;
    cell.Column = column;
    cell.Row = row;
    // The factors 10 and 100 just give each sample a recognisable index and are not the size of
    // the test grid: layer 1, column 2, row 3 gives 32 here and 132 below.
    cell.cellindex2D = row * 10 + column;
    cell.cellindex3D = layer * 100 + row * 10 + column;
}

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
    // The period writes only its own content; the helper supplies the writer and the element
    // around it and returns the bytes.
    return objectDataElement([&](QXmlStreamWriter& w) { period.writeXML(w); });
}

QByteArray strPeriodDocument()
{
    ZSTRPeriodData period;
    ZModflowSTRCell reach(1, 2, 3);
    // The position is given a second time because place also derives the two cell indices from it,
    // along with the key, name and version.
    place(reach, 1, 2, 3, "reach-1");
    reach.segment = 1;
    reach.reach = 1;
    reach.stage = 12.5;
    reach.Cond = 40.0;
    period.Reaches = {reach};
    ZModflowSTRSegment segment;
    segment.SegmentNumber = 1;
    segment.Iupseg = 4;
    // The first and the tenth tributary places are filled, so a list that is cut short or shifted
    // changes the bytes.
    segment.tribs[0] = 2;
    segment.tribs[9] = 3;
    segment.name = QStringLiteral("main");
    period.Segments = {segment};
    return objectDataElement([&](QXmlStreamWriter& w) { period.writeXML(w); });
}

// A lake with every member away from its default.
ZModflowLAKLake sampleLake()
{
    // The lake document, the lake package's settings and its period document are all built from
    // this sample, so changing one value here can alter three digests at once.
    ZModflowLAKLake lake;
    lake.m_DataVersion = 1.5;
    lake.m_Color = QColor(10, 20, 30);
    lake.m_InitialStage = 101.25;
    lake.m_LakeName = QStringLiteral("North");
    lake.m_Gage = true;
    lake.m_Weight = 0.5;
    lake.m_ObsptID = QStringLiteral("obs-7");
    lake.m_TableUnit = 44;
    lake.m_TableFileName = QStringLiteral("north.tab");
    lake.m_TableText = QStringLiteral("1 2 3");
    lake.m_GageOutputs = {61, 2};
    lake.m_Precipitation = 0.002;
    lake.m_Evaporation = 0.003;
    lake.m_Runoff = 12.0;
    lake.m_Withdraw = 4.0;
    lake.m_SSMN = 95.0;
    lake.m_SSMX = 105.0;
    lake.setConcentration(ZModflowLAKLake::Cprecip, 1, 0.75);
    return lake;
}

// A lake's settings and period elements.
QByteArray lakeDocument()
{
    // Both elements go into one document, settings first; the order is part of the bytes compared.
    const ZModflowLAKLake lake = sampleLake();
    return objectDataElement([&](QXmlStreamWriter& w) {
        lake.writeSettingsXML(w);
        lake.writePeriodXML(w);
    });
}

// Every stored member away from its default but the drawdown references, which a document
// holds only where there are some (OCPackageTest holds their stored form).
void setEveryOCSetting(ZModflowOCPackage& oc)
{
    // Used by the digest test and by the test that reads the settings back. The second one repeats
    // some of these values as its expectations, so the two have to be changed together.
    oc.CompactBudget = 1;
    oc.SaveHead = false;
    oc.SaveDrawdown = false;
    oc.SaveFlow = false;
    oc.SaveUnsatZoneETAndInfiltration = true;
    oc.SaveLinkMT3D = false;
    oc.SFR2OutputOption = 1;
    oc.STROutputOption = 0;
    oc.SaveSFR = false;
    oc.SaveLAK = false;
    oc.SaveUZF = false;
    oc.PrintHead = true;
    oc.PrintDrawdown = true;
    oc.PrintInputValues = true;
    oc.IncludeFirstTimeStep = false;
    oc.IncludeLastTimeStep = false;
    oc.OutputFrequencyPeriod = 3;
    oc.OutputFrequencyTimeStep = 4;
}

// The identity and time stamps fixed, the common frame's flags away from their defaults.
void fixFrame(ZModflowPackage& package)
{
    package.m_id = QStringLiteral("package-1");
    package.setModifiedDateTime(QDateTime(QDate(2019, 5, 6), QTime(7, 8, 9), Qt::UTC));
    package.setBuildDateTime(QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC));
    package.Active = false;
    package.setStatus(2);
}

// The row is looked up by the package's own model and by name alone, without layer or period. A
// row that belongs to a period needs readByteArray with its indices instead.
QByteArray storedRow(const ZModflowPackage& package, const QString& row)
{
    QByteArray bytes;
    ModelDataStore::readByteArrayGlobal(package.modelId(), QStringLiteral("ModelData"), row, bytes);
    return bytes;
}

// The frame is fixed before the document is written, since a fresh identity or the current time
// would give other bytes in every run. A failed write returns an empty array. The package stays
// changed afterwards: inactive and with status 2.
QByteArray storedSettings(ZModflowPackage& package)
{
    fixFrame(package);
    return package.SetBasicSettingsXML() ? storedRow(package, package.key() + QStringLiteral("_BasicSettingsXML"))
                                         : QByteArray();
}

// The base project is built with two layers and gives the tests their model and dis. Several steps
// below count on exactly two layers.
class StoredDocumentBytes : public ::testing::Test, protected SmallGridProject
{
protected:
    StoredDocumentBytes() : SmallGridProject(2) {}
};

// All packages share one project, and the bytes of each document are taken as soon as it is
// written, so later steps that change the grid or its periods do not reach the earlier samples.
TEST_F(StoredDocumentBytes, EachDocumentKeepsTheBytesOfEarlierVersions)
{
    auto* hfb = new ZModflowHFBPackage(model->packageParts());
    ZModflowHFBCell barrier;
    place(barrier, 1, 2, 1, "barrier-1");
    barrier.Hydchr = 0.01;
    barrier.direction = ZModflowHFBCell::Right;
    // The current package supplies only the version number of its cells; the document itself comes
    // from the writer kept in the support folder.
    const QByteArray barriers = testsupport::earlierBarrierDocument({barrier}, hfb->cellDataVersion());

    auto* mnw = new ZModflowMNW1Package(model->packageParts());
    mnw->kspref = 2;
    mnw->QSUM = QStringLiteral("qsum.out");
    // A new package already has a first well, which is given a fixed identity so that the bytes
    // are the same in every run.
    mnw->wells.first().GUID = QStringLiteral("well-1");
    mnw->wells.first().WellName = QStringLiteral("West 1");
    ASSERT_TRUE(mnw->SaveSettingsAndWells());
    QByteArray wells;
    ASSERT_TRUE(ModelDataStore::readByteArrayGlobal(model->m_id, QStringLiteral("ModelData"),
                                                    mnw->key() + QStringLiteral("_SettingsXML"), wells));

    auto* oc = new ZModflowOCPackage(model->packageParts());
    setEveryOCSetting(*oc);
    const QByteArray ocSettings = storedSettings(*oc);
    // This package is created only for the frame its settings document consists of, so nothing
    // else is set on it.
    const QByteArray gageSettings = storedSettings(*new ZModflowGagePackage(model->packageParts()));

    dis->NPER = 4;
    dis->IWETIT = 7;
    dis->IWDFLG = 0;
    dis->WETFCT = 0.25;
    dis->IHDWET = 1;
    // The size row takes in the NPER of 4 set just above; the list of periods is replaced only
    // after this row and the wetting row have been read.
    ASSERT_TRUE(dis->write_modelsizeXML());
    ASSERT_TRUE(dis->write_wettingsettingsXML());
    const QByteArray modelSize = storedRow(*dis, QStringLiteral("Discretization_ModelSizeXML"));
    const QByteArray wetting = storedRow(*dis, QStringLiteral("Discretization_WettingSettingsXML"));
    StressPeriod period;
    period.m_id = QStringLiteral("period-1");
    period.Length = 30.0;
    // The same period is entered twice, so both entries carry the same fixed identity and length.
    dis->periods = {period, period};
    ASSERT_TRUE(dis->write_time_discretizationXML());
    const QByteArray time = storedRow(*dis, QStringLiteral("Discretization_TimeXML"));
    // The identities are set by hand for stable bytes. First and last are two different layers
    // because the project has two.
    dis->layers.first().m_id = QStringLiteral("layer-1");
    dis->layers.last().m_id = QStringLiteral("layer-2");
    ASSERT_TRUE(dis->SaveLayersToDatabaseXML());
    const QByteArray layers = storedRow(*dis, QStringLiteral("MDT_LAYER_PROPERTIESXML"));

    auto* lak = new ZModflowLAKPackage(model->packageParts(), nullptr);
    lak->m_SettingsVersion = QStringLiteral("1.10");
    lak->m_Theta = 0.5;
    lak->m_Nssitr = 12;
    lak->m_Sscncr = 0.002;
    lak->m_Surfdep = 0.25;
    lak->m_Lakes = {{0, sampleLake()}, {1, sampleLake()}};
    ASSERT_TRUE(lak->SavePackageSettings());
    const QByteArray lakeSettings = storedRow(*lak, lak->key() + QStringLiteral("_SettingsXML"));
    ZLAKSubLake sublake(2, 10.5);
    // Only this sublake gets a version of its own; the two others below keep the one they are
    // constructed with.
    sublake.m_DataVersion = 1.5;
    // This document is returned directly and not read back from a stored row. The sublakes are
    // grouped under the keys of their lakes, two under 0 and one under 1.
    const QByteArray lakePeriod =
        lak->periodDocument(lak->m_Lakes, {{0, {sublake, ZLAKSubLake(1, 3.0)}}, {1, {ZLAKSubLake(2, 4.0)}}}, true);

    auto* lpf = new ZModflowLPFPackage(model->packageParts());
    lpf->options.storageCoefficient = 1;
    lpf->options.noCVCorrection = 1;
    // One entry for each of the two layers.
    lpf->layerWet = {1, 0};
    ASSERT_TRUE(lpf->writeXML());
    const QByteArray lpfDetails = storedRow(*lpf, QStringLiteral("ZModflowLPFPackage_SettingsXML"));

    auto* wel = new ZModflowWELPackage(model->packageParts());
    // The cells are stored for period index 1, the second period, and the header has to be read
    // with the same index below.
    ASSERT_TRUE(wel->SaveCells(1, QVector<ZModflowWELCell>{ZModflowWELCell(0, 1, 2, -5.0, 0.0)}, true));
    QByteArray cellsHeader;
    ASSERT_TRUE(ModelDataStore::readByteArray(model->m_id, QStringLiteral("ModelData"), wel->cellsHeaderName(), -1, 1,
                                              -1, cellsHeader));

    // Each row pairs the bytes produced above with the digest they must have. A different digest
    // means that project files would be written differently from before, so an entry should change
    // only along with a deliberate change of the stored form.
    const struct
    {
        const char* document;
        QByteArray bytes;
        const char* digest;
    } cases[] = {
        {"SFR2 period", sfr2PeriodDocument(), "99c66974bbe7ec56dfe6c4d1f410a7d97ee4e1c8"},
        {"STR period", strPeriodDocument(), "ec7bb6de5a846d244f0672ab6ca4a5f5543a7562"},
        {"HFB cells", barriers, "2b2ab69a773f91c446e87fb4f09af0dc327fa9fe"},
        {"MNW1 settings and wells", wells, "54427c47754179c2b1e3b6d47c116a4fc88b74dd"},
        {"OC settings", ocSettings, "62def457987baa61eac3bf79b0acaf7c5cc89fbd"},
        {"gage settings", gageSettings, "39fb817e763870dc094272f7d298d2f3cfdd9068"},
        {"grid size", modelSize, "57def5f85c9b5d29daab5a744b9f1f3f2f431762"},
        {"wetting settings", wetting, "1df406593f1d44512b24686587c9a6e8a6679da6"},
        {"time discretization", time, "99a002e7f0b1033c8cab5c9c54d37bf07f772346"},
        {"layers", layers, "9cc3d043848619ca7f2258ed6a136f3e4930fceb"},
        {"lake", lakeDocument(), "c28f2ea2c917f835a0eb1abe1d1e49eeaaf3386d"},
        {"LAK settings", lakeSettings, "eef031ae1dbae8efcc9526b11f6385c6d1618ad8"},
        {"LAK period", lakePeriod, "d610f3e2eacd537e1252e1cd9180ac691f197bbd"},
        // Version 2 since the options are read back at every opening ("_version", which earlier
        // versions read and pass over, was 1 before: "de8e69d753269fb1245bb2ce4c1847fb8ab99c8b").
        {"LPF details", lpfDetails, "e0305d5d48d834eaa58602c714b054ef03d8b574"},
        {"cell list header", cellsHeader, "31d45c03c1929b1a223bc8e01e4eb1abb3bd89fa"},
    };
    // A digest does not show where two documents differ, so the whole document is printed on
    // failure.
    for (const auto& c : cases)
        EXPECT_EQ(documentDigest(c.bytes), c.digest) << c.document << ":\n" << c.bytes.toStdString();
}

// The stored output-control document read into a new package: every setting and the frame's own
// come back, and storing them again gives the same bytes.
TEST_F(StoredDocumentBytes, OutputControlSettingsReadBackAsStored)
{
    auto* oc = new ZModflowOCPackage(model->packageParts());
    setEveryOCSetting(*oc);
    const QByteArray stored = storedSettings(*oc);
    ASSERT_FALSE(stored.isEmpty());
    // The first package is removed before the second is made, so the values checked below can only
    // come from the stored row.
    delete oc;

    // No load call follows: the constructor itself reads the stored settings, and the checks come
    // straight after it.
    auto* loaded = new ZModflowOCPackage(model->packageParts());
    EXPECT_EQ(loaded->CompactBudget, 1);
    EXPECT_FALSE(loaded->SaveHead);
    EXPECT_TRUE(loaded->SaveUnsatZoneETAndInfiltration);
    EXPECT_EQ(loaded->SFR2OutputOption, 1);
    EXPECT_EQ(loaded->STROutputOption, 0);
    EXPECT_FALSE(loaded->IncludeFirstTimeStep);
    EXPECT_EQ(loaded->OutputFrequencyPeriod, 3);
    EXPECT_EQ(loaded->OutputFrequencyTimeStep, 4);
    // From here on the values belong to the common frame and were set by fixFrame, not by the
    // output-control settings.
    EXPECT_FALSE(loaded->Active);
    EXPECT_EQ(loaded->status(), 2);
    EXPECT_EQ(loaded->buildDateTime(), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC));

    // Only the identity is set again by hand. Everything else in the second document comes from
    // what was read, so equal bytes also cover the settings not checked one by one above.
    loaded->m_id = QStringLiteral("package-1");
    ASSERT_TRUE(loaded->SetBasicSettingsXML());
    EXPECT_EQ(storedRow(*loaded, loaded->key() + QStringLiteral("_BasicSettingsXML")), stored);
}

// The grid's size and wetting rows read back: the counts the model hears of and the wetting
// settings.
TEST_F(StoredDocumentBytes, GridSizeAndWettingRowsReadBackAsStored)
{
    dis->NPER = 4;
    dis->IWETIT = 7;
    dis->WETFCT = 0.25;
    ASSERT_TRUE(dis->write_modelsizeXML());
    ASSERT_TRUE(dis->write_wettingsettingsXML());
    // The members are overwritten after the rows are stored, so the old values can return only
    // through the reads: NCOL goes from 5 back to 3, NLAY from 1 to 2 and NPER from 1 to 4.
    dis->NCOL = 5;
    dis->NLAY = 1;
    dis->NPER = 1;
    dis->IWETIT = 1;
    dis->WETFCT = 0.1;

    ASSERT_TRUE(dis->read_modelsizeXML());
    ASSERT_TRUE(dis->read_wettingsettingsXML());
    EXPECT_EQ(int(dis->NCOL), 3);
    EXPECT_EQ(int(dis->NROW), 2);
    EXPECT_EQ(int(dis->NLAY), 2);
    EXPECT_EQ(dis->NPER, 4);
    EXPECT_EQ(dis->IWETIT, 7);
    EXPECT_DOUBLE_EQ(dis->WETFCT, 0.25);
}

}  // namespace
