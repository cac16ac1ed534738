// The polygon and polyline-vertex forms of the list packages: the kinds that have them, the
// settings group each keeps its geometry under (stored in the user's settings, so it keeps its
// dialog's class name) and what a kind's forms have of their own.
#include "app/XEnum.h"
#include "model/PackageKindTable.h"
#include "packages/ListShapeTexts.h"

#include <gtest/gtest.h>

namespace {

using Kind = PackageKind;

TEST(ListShapeTextsTest, TheListKindsThatDrawShapesHaveBothForms)
{
    const QMap<Kind, QString> dialogs = {{Kind::CHD, "CHD"}, {Kind::DRN, "DRN"}, {Kind::DRT, "DRT"},
                                         {Kind::GHB, "GHB"}, {Kind::RIV, "RIV"}, {Kind::WEL, "Well"}};
    for (Kind kind : PackageKindTable::kindsWhere([](const PackageKindInfo&) { return true; })) {
        const std::string name = modelDataTypeName(PackageKindTable::info(kind).dataType).toStdString();
        const ListShapeTexts& polygon = ListShapeTexts::of(kind, true);
        const ListShapeTexts& polyline = ListShapeTexts::of(kind, false);
        if (!dialogs.contains(kind)) {
            EXPECT_TRUE(polygon.settingsGroup.isEmpty() && polyline.settingsGroup.isEmpty()) << name;
            continue;
        }
        EXPECT_EQ(polygon.settingsGroup, "Dialogs/Modflow" + dialogs.value(kind) + "PolygonDialog") << name;
        EXPECT_EQ(polyline.settingsGroup, "Dialogs/Modflow" + dialogs.value(kind) + "PolylineDialog") << name;
        EXPECT_EQ(polygon.groupTitle, "Polygon Properties") << name;
        EXPECT_EQ(polyline.groupTitle, "Vertex Properties") << name;
    }
}

TEST(ListShapeTextsTest, AKindsFormsKeepTheirOwnTipsAndSizes)
{
    const ListShapeTexts& chd = ListShapeTexts::of(Kind::CHD, true);
    EXPECT_TRUE(chd.autoLayerTip.isEmpty());
    EXPECT_EQ(chd.width, 0) << "the size of its contents";
    const ListShapeTexts& ghb = ListShapeTexts::of(Kind::GHB, true);
    EXPECT_EQ(std::pair(ghb.width, ghb.height), std::pair(474, 360));
    EXPECT_TRUE(ghb.autoLayerTip.contains("hydraulic head on external"));
    EXPECT_TRUE(ListShapeTexts::of(Kind::RIV, false).concBoxInTabOrder);
    EXPECT_FALSE(ListShapeTexts::of(Kind::RIV, true).concBoxInTabOrder);

    // The drain-return forms take the drain's tips, without its What's This, at sizes of their own.
    for (bool polygon : {true, false}) {
        const ListShapeTexts& drain = ListShapeTexts::of(Kind::DRN, polygon);
        const ListShapeTexts& drainReturn = ListShapeTexts::of(Kind::DRT, polygon);
        EXPECT_EQ(drainReturn.autoLayerTip, drain.autoLayerTip) << polygon;
        EXPECT_FALSE(drain.autoLayerTip.isEmpty()) << polygon;
        EXPECT_TRUE(drainReturn.autoLayerWhatsThis.isEmpty()) << polygon;
        EXPECT_EQ(drainReturn.width, polygon ? 540 : 546);
        EXPECT_EQ(drainReturn.height, polygon ? 442 : 477);
    }
    EXPECT_FALSE(ListShapeTexts::of(Kind::DRN, true).autoLayerWhatsThis.isEmpty());
}

}  // namespace
