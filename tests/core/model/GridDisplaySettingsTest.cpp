#include "SmallGridProject.h"
#include "core/tree/ZItemLink.h"
#include "core/values/Base64ValueCodec.h"
#include "core/geometry/PlaneGeometry.h"
#include "core/model/ZModflowGridData.h"
#include "core/model/ModelDataStore.h"
#include "support/RecordingInteraction.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstring>

namespace {

using G = ZModflowGridData;

// The check box of a tree item as the settings see it.
struct CheckLink : ZItemLink {
    bool on = true;
    bool isOn() const override { return on; }
    void setOn(bool value) override { on = value; }
    bool isExpanded() const override { return true; }
    void setExpanded(bool) override {}
    void updateObject(bool) override {}
    QString caption() const override { return "Model Grid"; }
    void setCaption(const QString&) override {}
    ZObjectData* getData() const override { return nullptr; }
};

QString detailsAttribute(const QByteArray& document, const QString& name)
{
    QXmlStreamReader reader(document);
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Details"))
            return reader.attributes().value(name).toString();
        if (reader.name() != QLatin1String("ObjectData"))
            reader.skipCurrentElement();
    }
    return QString();
}

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Every setting moved away from its default to an awkward value.
void changeEverything(G& g)
{
    g.m_Layer = 7;
    g.General_Expanded = false;
    g.SettingsExpanded = false;
    g.ModelBox_Expanded = false;
    g.isModelBoxVisible = false;
    g.BoxOpacity = 0.1 + 0.2;
    g.BoxLineWidth = 9;
    g.BoxColor = QColor(1, 2, 3, 4);
    g.Grid_Expanded = false;
    g.GridOpacity = 1.0 / 3.0;
    g.GridColor = QColor(250, 251, 252, 17);
    g.GridLineWidth = 5;
    g.GridDrawingOption = G::NoFlowCellsOnly;
    int k = 0;
    for (G::GridCellClass c : G::cellClassOrder()) {
        G::CellClassStyle& s = g.style(c);
        s.expanded = !s.expanded;
        s.visible = !s.visible;
        s.opacity = 72.5 + k / 7.0;
        s.color = QColor(10 * k, 20 + k, 30 + 2 * k, 100 + k);
        s.lineWidth = k + 4;
        s.drawingOption = 1 - s.drawingOption;
        ++k;
    }
}

TEST(GridDisplaySettingsTest, DefaultsAreStoredInTheirStreamForm)
{
    SmallGridProject project(2);
    G grid(project.model.get());
    EXPECT_EQ(project.model->gridData(), &grid);
    EXPECT_EQ(grid.m_qsObjectType, "MDT_Grid");
    EXPECT_EQ(grid.columnRefinements, QList<qint32>({1, 1, 1}));
    EXPECT_EQ(grid.rowRefinements, QList<qint32>({1, 1}));
    EXPECT_EQ(grid.layerRefinements, QList<qint32>({1, 1}));
    const QByteArray document = grid.composeXML();
    EXPECT_EQ(detailsAttribute(document, "BoxLineWidth"), "AAAAAw==");
    EXPECT_EQ(detailsAttribute(document, "isModelBoxVisible"), "AQ==");
    EXPECT_FALSE(document.contains("CommonData"));
    // The Details attributes in their stored order, the classes in table order.
    QXmlStreamReader reader(document);
    QStringList names;
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Details")) {
            for (const QXmlStreamAttribute& a : reader.attributes())
                names << a.name().toString();
            break;
        }
        if (reader.name() != QLatin1String("ObjectData"))
            reader.skipCurrentElement();
    }
    ASSERT_EQ(names.size(), 20 + 6 * 7);
    EXPECT_EQ(names.mid(8, 3), QStringList({"_isOn", "General_Expanded", "ModelBox_Expanded"}));
    EXPECT_EQ(names.mid(20, 7), QStringList({"ActiveCellExpanded", "isActiveCellVisible", "ActiveCellOpacity",
                                             "ActiveCellColor", "ActiveCellLineWidth", "ActiveCellDrawingOption",
                                             "InactiveCellExpanded"}));
    EXPECT_EQ(names.last(), "FixedConcentrationCellDrawingOption");
}

TEST(GridDisplaySettingsTest, WriteAndReadBackReproducesEverySetting)
{
    SmallGridProject project(1);
    CheckLink link;
    {
        G written(project.model.get(), &link);
        changeEverything(written);
        link.on = false;
        ASSERT_TRUE(written.writeXML());
    }
    EXPECT_EQ(project.model->gridData(), nullptr);
    link.on = true;
    G read(project.model.get(), &link);
    ASSERT_TRUE(read.readXML());
    G expected(nullptr);
    changeEverything(expected);
    EXPECT_FALSE(link.on);
    EXPECT_EQ(read.m_Layer, 7);
    EXPECT_FALSE(read.General_Expanded);
    EXPECT_FALSE(read.SettingsExpanded);
    EXPECT_FALSE(read.isModelBoxVisible);
    EXPECT_TRUE(sameBits(read.BoxOpacity, expected.BoxOpacity));
    EXPECT_EQ(read.BoxLineWidth, 9);
    EXPECT_EQ(read.BoxColor, QColor(1, 2, 3, 4));
    EXPECT_TRUE(sameBits(read.GridOpacity, expected.GridOpacity));
    EXPECT_EQ(read.GridColor, QColor(250, 251, 252, 17));
    EXPECT_EQ(read.GridLineWidth, 5);
    EXPECT_EQ(read.GridDrawingOption, int(G::NoFlowCellsOnly));
    for (G::GridCellClass c : G::cellClassOrder()) {
        SCOPED_TRACE(G::cellClassKey(c).toStdString());
        const G::CellClassStyle& got = read.style(c);
        const G::CellClassStyle& want = expected.style(c);
        EXPECT_EQ(got.expanded, want.expanded);
        EXPECT_EQ(got.visible, want.visible);
        EXPECT_TRUE(sameBits(got.opacity, want.opacity));
        EXPECT_EQ(got.color, want.color);
        EXPECT_EQ(got.color.alpha(), want.color.alpha());
        EXPECT_EQ(got.lineWidth, want.lineWidth);
        EXPECT_EQ(got.drawingOption, want.drawingOption);
    }
}

TEST(GridDisplaySettingsTest, MissingAttributesKeepValuesAndBadDocumentsSayWhy)
{
    SmallGridProject project(1);
    testsupport::RecordingInteraction recorder;
    G grid(project.model.get());
    EXPECT_FALSE(grid.readXML());  // no row yet
    EXPECT_TRUE(recorder.messages.isEmpty());

    grid.style(G::DryCell).opacity = 12.0;
    QString error;
    const QByteArray partial = "<?xml version=\"1.0\"?><ObjectData><Details GridLineWidth=\"" +
                               toBase64Value(4).toLatin1() + "\"/></ObjectData>";
    ASSERT_TRUE(grid.readDocument(partial, &error));
    EXPECT_EQ(grid.GridLineWidth, 4);
    EXPECT_EQ(grid.style(G::DryCell).opacity, 12.0);

    const QByteArray broken = "<?xml version=\"1.0\"?><ObjectData><Details GridLineWidth=\"" +
                              toBase64Value(6).toLatin1() + "\"/><Details></ObjectData>";
    ASSERT_TRUE(ModelDataStore::writeByteArrayGlobal("m1", "ModelData", "MDT_Grid_XML", broken));
    EXPECT_FALSE(grid.readXML());
    EXPECT_EQ(grid.GridLineWidth, 6);
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(recorder.messages[0].contains("ZModflowGridData::readXML: ")) << recorder.messages[0].toStdString();
}

TEST(GridDisplaySettingsTest, DryCellsMatchHdryWithinARelativeTolerance)
{
    SmallGridProject project(1);
    project.model->runSettings().HDRY = -1e30;
    G grid(project.model.get());
    const struct {
        double head;
        bool dry;
    } cases[] = {{-1e30, true}, {-1e30 * (1 + 5e-6), true}, {-1e30 * (1 + 5e-5), false}, {0.0, false}};
    for (const auto& c : cases)
        EXPECT_EQ(grid.IsDryCell(float(c.head)), c.dry) << c.head;
}

TEST(GridDisplaySettingsTest, CartesianAzimuthIsMeasuredClockwiseFromNorth)
{
    const struct {
        ZPoint2D to;
        double azimuth;
    } cases[] = {{{1, 0}, 90}, {{0, 1}, 0}, {{-1, 0}, 270}, {{0, -1}, 180}, {{1, 1}, 45}, {{-1, 1}, 315}};
    for (const auto& c : cases)
        EXPECT_NEAR(cartesianAzimuth(ZPoint2D(0, 0), c.to), c.azimuth, 1e-9) << c.to.x << "," << c.to.y;
}

}  // namespace
