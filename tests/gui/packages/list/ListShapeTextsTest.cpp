// The polygon and polyline-vertex forms of the list packages: the kinds that have them, the
// settings group each keeps its geometry under (stored in the user's settings, so it keeps its
// dialog's class name) and what a kind's forms have of their own.
#include "core/app/XEnum.h"
#include "core/model/PackageKindTable.h"
#include "gui/packages/list/ListShapeTexts.h"

#include <gtest/gtest.h>

namespace {

using Kind = PackageKind;

// Walks the whole kind table instead of the nine kinds listed below, so a kind that gains or loses
// a form without a matching entry here makes the test fail.
TEST(ListShapeTextsTest, TheListKindsThatDrawShapesHaveTheirForms)
{
    // The defaults describe a kind with both forms and the plain vertex title, so an entry states
    // its stem and what differs. {"CHD"} alone expects "Dialogs/ModflowCHDPolygonDialog" and
    // "Dialogs/ModflowCHDPolylineDialog".
    struct Forms {
        QString stem;
        bool polygon = true;
        bool polyline = true;
        QString polylineTitle = "Vertex Properties";
    };
    // The stem can differ from the kind's own name: WEL has "Well", which gives
    // "Dialogs/ModflowWellPolygonDialog". A changed stem would make geometry already stored under
    // the old group unreachable.
    const QMap<Kind, Forms> dialogs = {{Kind::CHD, {"CHD"}},
                                       {Kind::DRN, {"DRN"}},
                                       {Kind::DRT, {"DRT"}},
                                       {Kind::GHB, {"GHB"}},
                                       {Kind::RIV, {"RIV"}},
                                       {Kind::WEL, {"Well"}},
                                       {Kind::STR, {"STR", false, true, "Reach (Vertex Properties)"}},
                                       {Kind::SFR2, {"SFR2", false, true}},
                                       {Kind::RES, {"RES", true, false}}};
    for (Kind kind : PackageKindTable::kindsWhere([](const PackageKindInfo&) { return true; })) {
        const std::string name = modelDataTypeName(PackageKindTable::info(kind).dataType).toStdString();
        const ListShapeTexts& polygon = ListShapeTexts::of(kind, true);
        const ListShapeTexts& polyline = ListShapeTexts::of(kind, false);
        // A kind absent from the map gets both flags false. of() must still return an entry for
        // it, with an empty settings group; its titles are not compared.
        const Forms forms = dialogs.value(kind, Forms{QString(), false, false});
        EXPECT_EQ(polygon.settingsGroup,
                  forms.polygon ? "Dialogs/Modflow" + forms.stem + "PolygonDialog" : QString()) << name;
        EXPECT_EQ(polyline.settingsGroup,
                  forms.polyline ? "Dialogs/Modflow" + forms.stem + "PolylineDialog" : QString()) << name;
        if (forms.polygon) {
            EXPECT_EQ(polygon.groupTitle, "Polygon Properties") << name;
        }
        if (forms.polyline) {
            EXPECT_EQ(polyline.groupTitle, forms.polylineTitle) << name;
        }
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
    // The flag belongs to the form and not to the kind: the river's two forms differ in it.
    EXPECT_TRUE(ListShapeTexts::of(Kind::RIV, false).concBoxInTabOrder);
    EXPECT_FALSE(ListShapeTexts::of(Kind::RIV, true).concBoxInTabOrder);

    // The drain-return forms take the drain's tips, without its What's This, at sizes of their own.
    for (bool polygon : {true, false}) {
        // The two kinds' tips are compared with each other and not with fixed text. The check that
        // the drain's tip is not empty keeps the comparison from passing on two blanks.
        const ListShapeTexts& drain = ListShapeTexts::of(Kind::DRN, polygon);
        const ListShapeTexts& drainReturn = ListShapeTexts::of(Kind::DRT, polygon);
        EXPECT_EQ(drainReturn.autoLayerTip, drain.autoLayerTip) << polygon;
        EXPECT_FALSE(drain.autoLayerTip.isEmpty()) << polygon;
        EXPECT_TRUE(drainReturn.autoLayerWhatsThis.isEmpty()) << polygon;
        EXPECT_EQ(drainReturn.width, polygon ? 540 : 546);
        EXPECT_EQ(drainReturn.height, polygon ? 442 : 477);
    }
    // Without this check the empty What's This of the drain-return forms would show no difference
    // from the drain.
    EXPECT_FALSE(ListShapeTexts::of(Kind::DRN, true).autoLayerWhatsThis.isEmpty());

    const ListShapeTexts& stream = ListShapeTexts::of(Kind::STR, false);
    EXPECT_EQ(std::pair(stream.width, stream.height), std::pair(535, 534));
    EXPECT_TRUE(stream.autoLayerTip.contains("Elevation of the Streambed Bottom (BOT)"));
    const ListShapeTexts& routing = ListShapeTexts::of(Kind::SFR2, false);
    EXPECT_EQ(std::pair(routing.width, routing.height), std::pair(725, 869));
    const ListShapeTexts& reservoir = ListShapeTexts::of(Kind::RES, true);
    EXPECT_EQ(std::pair(reservoir.width, reservoir.height), std::pair(525, 390));
}

}  // namespace
