// The ZONEBUDGET zone file: zone arrays, composite-zone lines, the settings document, and a real
// model's zones read back by ZONEBUDGET's rules.
#include "core/model/ModelTestProject.h"
#include "core/model/ModelParts.h"
#include "core/model/SmallGridProject.h"
#include "core/app/XEnum.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/formats/ZModflowParameterFiles.h"
#include "core/packages/zonebudget/ZModflowZoneBudget.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QTextStream>
#include <QVector>

#include <memory>

namespace {

using namespace ModelDataStore;
using namespace ZModflowUtility;

// The caller owns the object, and the model must outlive it. Construction already loads the stored
// settings: tests below find composite zones, color and time of change right after this call.
std::unique_ptr<ZModflowZoneBudget> zoneObject(ZModflowData* model, int type = XEnum::MDT_NumericZone)
{
    return std::make_unique<ZModflowZoneBudget>(type, packagePartsOf(model), nullptr, "Numeric Zones", "Numeric Zones [-]", 1, 0, 1,
                                                999);
}

QString writtenFile(ZModflowZoneBudget& zones, const QString& folder)
{
    // A nonfatal check, because GoogleTest's fatal assertions only work in functions returning
    // void. If the write fails, the text returned may come from an earlier write to the same
    // folder.
    EXPECT_EQ(zones.WriteInputFile(nullptr, folder + "/"), 1);
    return QString::fromLatin1(testsupport::readWholeFile(folder + "/zonebudget.zones"));
}

CompositeZone composite(const QString& name, const QList<int>& zones)
{
    CompositeZone zone;
    zone.name = name;
    zone.Zones = zones;
    return zone;
}

class ZoneFileTest : public ::testing::Test
{
protected:
    SmallGridProject project{1};  // 3 columns, 2 rows
    ZModflowData* model() { return project.model.get(); }
    void storeZones(int layer, const QList<double>& zones)
    {
        // The fatal assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(writeDoubleList(model()->m_id, "ModelData", "MDT_NumericZone", layer, -1, -1, zones));
    }
};

TEST_F(ZoneFileTest, ZoneArraysAsInternalOrConstantRecords)
{
    // Values run row by row: with three columns, the six become the rows 1 1 2 and 1 2 2 in the
    // expected file. Its first line gives layers, rows and columns, here 1 2 3.
    storeZones(0, {1, 1, 2, 1, 2, 2});
    auto zones = zoneObject(model());
    EXPECT_EQ(zones->getType(), XEnum::MDT_ZoneBudget) << "whatever type built it";
    EXPECT_EQ(zones->key(), "MDT_NumericZone") << "its rows stay those of the type it was built with";
    EXPECT_EQ(zones->m_qsOutputFileName, "zonebudget.zones");
    EXPECT_EQ(writtenFile(*zones, project.folder.path()),
              "1 2 3\r\nINTERNAL () -1  -- 2. Zone Array of Layer 1\r\n1 1 2 \r\n1 2 2 \r\n");
    // One object writes its file once; a second call returns -1. That is why each case below
    // builds a new object after changing the stored zones.
    EXPECT_EQ(zones->WriteInputFile(nullptr, project.folder.path() + "/"), -1) << "built: nothing to do";

    // Six equal values collapse into a single CONSTANT record instead of rows.
    storeZones(0, {4, 4, 4, 4, 4, 4});
    auto uniform = zoneObject(model());
    EXPECT_EQ(writtenFile(*uniform, project.folder.path()), "1 2 3\r\nCONSTANT 4  -- 2. Zone Array of Layer 1\r\n");

    storeZones(0, {1, 2});  // wrong size: every cell in zone 1
    auto damaged = zoneObject(model());
    EXPECT_EQ(writtenFile(*damaged, project.folder.path()), "1 2 3\r\nCONSTANT 1  -- 2. Zone Array of Layer 1\r\n");
}

TEST_F(ZoneFileTest, ZonesGivenToTheWriterLeaveTheStoredZonesAlone)
{
    storeZones(0, {1, 1, 1, 1, 1, 1});
    auto zones = zoneObject(model());
    // The outer list has one entry per layer, the inner one the cells row by row. The values
    // differ from the stored ones, so the file shows which source was used.
    zones->setZoneArrays({{5, 5, 6, 6, 7, 7}});
    EXPECT_EQ(writtenFile(*zones, project.folder.path()),
              "1 2 3\r\nINTERNAL () -1  -- 2. Zone Array of Layer 1\r\n5 5 6 \r\n6 7 7 \r\n");
    // Read again from the store, since the object itself could hold the given arrays without
    // having saved them.
    QList<double> stored;
    ASSERT_TRUE(readDoubleList(model()->m_id, "ModelData", "MDT_NumericZone", 0, -1, -1, stored));
    EXPECT_EQ(stored, (QList<double>{1, 1, 1, 1, 1, 1}));
}

TEST(CompositeZoneTest, LinesZoneBudgetReadsAsOneNameAndItsZones)
{
    QList<int> sixty;
    for (int i = 1; i <= 60; ++i)
        sixty << i;
    QString fifty;
    for (int i = 1; i <= 50; ++i)
        fifty += QString::number(i) + " ";
    // Characters other than letters and digits go before the name is cut to ten. "North Area
    // 12345" becomes NorthArea12345 and then NorthArea1; cutting first would leave just NorthArea.
    // Zones of 0 or below are dropped, and when none remain the whole line is empty, name
    // included.
    const struct {
        QString name;
        QList<int> zones;
        QString line;
    } cases[] = {
        {"North Area 12345", {1, 2}, "NorthArea1 1 2 "},  // one word, ten characters
        {"West_(b)", {3}, "Westb 3 "},
        {"", {4, 5}, "4 5 "},                   // no name
        {"3rd zone", {6}, "6 "},                // a leading digit would read as a zone
        {"Empty", {}, ""},                      // no line: it would end the list
        {"Zero", {0, -2}, ""},
        {"Mixed", {0, 7}, "Mixed 7 "},
        {"Many", sixty, "Many " + fifty},       // at most 50 zones
    };
    for (const auto& c : cases)
        EXPECT_EQ(composite(c.name, c.zones).zoneFileLine(), c.line) << c.name.toStdString();
}

TEST_F(ZoneFileTest, AtMostOneHundredCompositeZoneLines)
{
    auto zones = zoneObject(model());
    // Names count from Z0 and zones from 1, so the hundredth line is "Z99 100 " and the one left
    // out is Z100.
    for (int i = 0; i < 101; ++i)
        zones->compositeZones << composite(QString("Z%1").arg(i), {i + 1});
    const QStringList lines = writtenFile(*zones, project.folder.path()).split("\r\n", Qt::SkipEmptyParts);
    // The 2 stands for the line of dimensions and the single CONSTANT line of the only layer.
    // Checked fatally because the indexing below relies on it.
    ASSERT_EQ(lines.size(), 2 + 100);
    EXPECT_EQ(lines.at(2), "Z0 1 ");
    EXPECT_EQ(lines.last(), "Z99 100 ");
}

TEST_F(ZoneFileTest, CompositeZonesSurviveTheArraysOwnSettingsAndReachAFreshObject)
{
    {
        // The inner block destroys this object before the array writes, so what the fresh object
        // finds can only come from the store.
        auto zones = zoneObject(model());
        zones->compositeZones << composite("North", {1, 2}) << composite("South", {3});
        ASSERT_TRUE(zones->writeXML());
    }
    // The plain array of the same rows writes its own settings document.
    ZModflowAquiferProperty array(XEnum::MDT_NumericZone, packagePartsOf(model()), nullptr, "Zone Numbers", "Zone Numbers [-]", 1, 0,
                                  0, 999, QString(), true);
    // Both objects use the key MDT_NumericZone. If their settings shared one document, this write
    // would replace the composite zones saved above.
    ASSERT_TRUE(array.writeXML());

    auto fresh = zoneObject(model());
    ASSERT_EQ(fresh->compositeZones.size(), 2);
    EXPECT_EQ(fresh->compositeZones.at(0).name, "North");
    EXPECT_EQ(fresh->compositeZones.at(0).Zones, (QList<int>{1, 2}));
    // Zones read back need distinct ids, not one id repeated for each entry.
    EXPECT_NE(fresh->compositeZones.at(0).m_id, fresh->compositeZones.at(1).m_id);
    const QString file = writtenFile(*fresh, project.folder.path());
    EXPECT_TRUE(file.endsWith("North 1 2 \r\nSouth 3 \r\n")) << file.toStdString();
}

// ZONEBUDGET's reading of a zone file: NLAY NROW NCOL, then per layer CONSTANT with the zone or
// INTERNAL with a format and a print flag and the rows on new lines.
bool readZoneFile(const QString& text, int& nlay, int& nrow, int& ncol, QList<QList<int>>& layers)
{
    // QTextStream takes a pointer to a string it may modify, so the constant argument is copied.
    QString copy = text;
    QTextStream in(&copy);
    in >> nlay >> nrow >> ncol;
    for (int l = 0; l < nlay; ++l) {
        QString word;
        in >> word;
        QList<int> zones;
        if (word == "CONSTANT") {
            int zone = -1;
            in >> zone;
            // Drops the rest of the record, such as "-- 2. Zone Array of Layer 1", so that the
            // next word read is the following layer's keyword.
            in.readLine();
            for (int i = 0; i < nrow * ncol; ++i)
                zones << zone;
        } else if (word == "INTERNAL") {
            // Skips the format, print flag and label; otherwise "()" would be read as the first
            // zone. The numbers are then taken across line ends, so nrow * ncol alone decides
            // where the layer stops.
            in.readLine();
            for (int i = 0; i < nrow * ncol; ++i) {
                int zone = -1;
                in >> zone;
                zones << zone;
            }
        } else {
            // Also reached when a layer holds too many numbers, because the next word is then a
            // number and not a keyword.
            return false;
        }
        layers << zones;
    }
    // Running out of text or meeting a non-number changes the status, so a short layer is reported
    // here. Composite zone lines after the last layer are not read.
    return in.status() == QTextStream::Ok;
}

class TwripZonesTest : public ::testing::Test, protected ModelTestProject
{
};

TEST_F(TwripZonesTest, RechargeZonesAsLayerOneZonesReadBackByZoneBudgetsRules)
{
    auto model = std::make_unique<ZModflowData>();
    model->m_id = "project_1";
    model->setProjectFolder(folder.path());
    const QString copy = folder.filePath("twrip");
    ASSERT_TRUE(testsupport::copyFixtureFolder("mf2005/twrip", copy));
    ASSERT_TRUE(model->ImportBasicFiles(copy + "/twrip.nam", nullptr)) << messages.join('\n').toStdString();
    ASSERT_TRUE(importZoneFile(model->engineFiles(), copy + "/twrip.zon", 0, nullptr));
    QList<int> stored;
    ASSERT_TRUE(readIntegerList(model->m_id, "ModelData", zoneArrayName("RCHZONES"), -1, -1, -1, stored));
    // The imported zones are stored as integers, while the zone budget's array is kept as doubles,
    // so they are converted before being written under its key.
    QList<double> rechargeZones;
    for (int zone : stored)
        rechargeZones << zone;
    ASSERT_EQ(rechargeZones.size(), 15 * 15);
    // Only layer 0 gets an array. The other two layers of the model are expected to come out with
    // zone 1 in every cell.
    ASSERT_TRUE(writeDoubleList(model->m_id, "ModelData", "MDT_NumericZone", 0, -1, -1, rechargeZones));

    // Declared after the model, so it is destroyed before it.
    auto zones = zoneObject(model.get());
    const QString file = writtenFile(*zones, folder.path());
    int nlay = 0, nrow = 0, ncol = 0;
    QList<QList<int>> layers;
    ASSERT_TRUE(readZoneFile(file, nlay, nrow, ncol, layers)) << file.toStdString();
    EXPECT_EQ(nlay, 3);
    EXPECT_EQ(nrow, 15);
    EXPECT_EQ(ncol, 15);
    ASSERT_EQ(layers.size(), 3);
    // Stops at the first differing cell and prints its index, instead of reporting up to 225
    // failures.
    for (int i = 0; i < 15 * 15; ++i)
        ASSERT_EQ(layers[0][i], static_cast<int>(rechargeZones[i])) << i;
    const QList<int> ones = QVector<int>(15 * 15, 1).toList();
    EXPECT_EQ(layers[1], ones);
    EXPECT_EQ(layers[2], ones);
    // `readZoneFile` skips the labels, so their numbering from 1 is checked on the text: layer
    // index 0 is written as Layer 1.
    EXPECT_TRUE(file.contains("INTERNAL () -1  -- 2. Zone Array of Layer 1\r\n"));
    EXPECT_TRUE(file.contains("CONSTANT 1  -- 2. Zone Array of Layer 2\r\n"));
}

}  // namespace

namespace {

// The zone budget's settings made again, as a build and an opening make them, come back as they
// were stored: a build stores its result beside them, and the time of their last change stays the
// stored one.
TEST_F(ZoneFileTest, TheStoredSettingsComeBackWithTheirTimeOfChange)
{
    storeZones(0, {1, 1, 2, 1, 2, 2});
    // A fixed past time, so that stamping the present moment while storing, loading or building
    // would be noticed.
    const QDateTime changed(QDate(2020, 3, 1), QTime(12, 0), Qt::UTC);
    {
        auto zones = zoneObject(model());
        zones->setModifiedDateTime(changed);
        // Changed after the time was set: these edits must not move it either, since the same time
        // is expected back.
        zones->setColor1(QColor(10, 20, 30));
        zones->compositeZones = {composite("A", {1, 2})};
        ASSERT_TRUE(zones->SetBasicSettingsXML());
    }
    auto built = zoneObject(model());
    EXPECT_EQ(built->modifiedDateTime(), changed);
    EXPECT_EQ(built->color1(), QColor(10, 20, 30));
    // Loading the settings twice and appending each time would give two zones here.
    EXPECT_EQ(built->compositeZones.size(), 1) << "read once";
    ASSERT_EQ(built->WriteInputFile(nullptr, project.folder.path() + "/"), 1);
    // Built after the write, so it shows what the build left in the store: the same time of
    // change, together with the new status.
    auto opened = zoneObject(model());
    EXPECT_EQ(opened->modifiedDateTime(), changed);
    EXPECT_EQ(opened->status(), built->status()) << "the build's result is stored";
}

}  // namespace
