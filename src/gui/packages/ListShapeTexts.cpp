#include "packages/ListShapeTexts.h"

#include <QHash>

namespace {

using Kind = PackageKind;

ListShapeTexts shapeTexts(const char* dialogClass, bool polygon)
{
    ListShapeTexts texts;
    texts.settingsGroup = QStringLiteral("Dialogs/") + QLatin1String(dialogClass);
    texts.groupTitle = polygon ? QStringLiteral("Polygon Properties") : QStringLiteral("Vertex Properties");
    return texts;
}

ListShapeTexts wellTexts(bool polygon)
{
    return shapeTexts(polygon ? "ModflowWellPolygonDialog" : "ModflowWellPolylineDialog", polygon);
}

ListShapeTexts chdTexts(bool polygon)
{
    return shapeTexts(polygon ? "ModflowCHDPolygonDialog" : "ModflowCHDPolylineDialog", polygon);
}

ListShapeTexts ghbTexts(bool polygon)
{
    ListShapeTexts texts = shapeTexts(polygon ? "ModflowGHBPolygonDialog" : "ModflowGHBPolylineDialog", polygon);
    if (polygon) {
        texts.autoLayerTip = QStringLiteral("When Auto Layer Number is checked, the layer numbers of the cells within "
                                            "the \npolygon are determined by comparing the value of hydraulic head on "
                                            "external \nsource with top/bottom elevations of model layers. Clear this "
                                            "box to assign \nthe current layer number to all cells within the polygon.");
        texts.width = 474;
        texts.height = 360;
    } else {
        texts.autoLayerTip = QStringLiteral("When Auto Layer Number is checked, the layer numbers of the cells along "
                                            "the \npolyline are determined by comparing the value of hydraulic head on "
                                            "external \nsource with top/bottom elevations of model layers. Clear this "
                                            "box to assign \nthe current layer number to all cells along the polyline.");
        texts.width = 482;
        texts.height = 358;
    }
    return texts;
}

ListShapeTexts riverTexts(bool polygon)
{
    ListShapeTexts texts = shapeTexts(polygon ? "ModflowRIVPolygonDialog" : "ModflowRIVPolylineDialog", polygon);
    if (polygon) {
        texts.width = 509;
        texts.height = 385;
    } else {
        texts.autoLayerTip = QStringLiteral("When Auto Layer Number is checked, the layer numbers of the cells along "
                                            "the \npolyline are determined by comparing the elevation of the riverbed "
                                            "with top/bottom \nelevations of model layers. Clear this box to assign "
                                            "the current layer \nnumber to cells along the polyline.");
        texts.concBoxInTabOrder = true;
        texts.width = 500;
        texts.height = 392;
    }
    return texts;
}

ListShapeTexts drainTexts(bool polygon)
{
    ListShapeTexts texts = shapeTexts(polygon ? "ModflowDRNPolygonDialog" : "ModflowDRNPolylineDialog", polygon);
    if (polygon) {
        texts.autoLayerTip = QStringLiteral("When Auto Layer Number is checked, the layer numbers of the cells within "
                                            "the \npolygon are determined by comparing the drain elevation with "
                                            "top/bottom \nelevations of model layers. Clear this box to assign the "
                                            "current layer \nnumber to all cells within the polygon.");
        texts.autoLayerWhatsThis = QStringLiteral("When Auto Layer Number is checked, the layer numbers of the cells "
                                                  "along the polygon are determined by comparing the drain elevation "
                                                  "with top/bottom elevations of model layers. Clear this box to "
                                                  "assign the current layer number to all cells within the polygon.");
        texts.width = 482;
        texts.height = 237;
    } else {
        texts.autoLayerTip = QStringLiteral("When Auto Layer Number is checked, the layer numbers of the cells along "
                                            "the \npolyline are determined by comparing the drain elevation with "
                                            "top/bottom \nelevations of model layers. Clear this box to assign the "
                                            "current layer \nnumber to cells along the polyline.");
        texts.width = 470;
        texts.height = 274;
    }
    return texts;
}

// The drain's auto-layer tips (its What's This the tip) in forms of their own size.
ListShapeTexts drainReturnTexts(bool polygon)
{
    ListShapeTexts texts = drainTexts(polygon);
    texts.settingsGroup = shapeTexts(polygon ? "ModflowDRTPolygonDialog" : "ModflowDRTPolylineDialog", polygon).settingsGroup;
    texts.autoLayerWhatsThis.clear();
    texts.width = polygon ? 540 : 546;
    texts.height = polygon ? 442 : 477;
    return texts;
}

QHash<int, ListShapeTexts> builtRows()
{
    const struct {
        Kind kind;
        ListShapeTexts (*texts)(bool polygon);
    } packages[] = {
        {Kind::WEL, wellTexts}, {Kind::CHD, chdTexts}, {Kind::GHB, ghbTexts},
        {Kind::RIV, riverTexts}, {Kind::DRN, drainTexts},
        {Kind::DRT, drainReturnTexts},
    };
    QHash<int, ListShapeTexts> rows;
    for (const auto& package : packages)
        for (bool polygon : {true, false})
            rows.insert(2 * int(package.kind) + (polygon ? 0 : 1), package.texts(polygon));
    return rows;
}

}  // namespace

const ListShapeTexts& ListShapeTexts::of(PackageKind kind, bool polygon)
{
    static const QHash<int, ListShapeTexts> rows = builtRows();
    static const ListShapeTexts none;
    const auto found = rows.constFind(2 * int(kind) + (polygon ? 0 : 1));
    return found == rows.constEnd() ? none : found.value();
}
