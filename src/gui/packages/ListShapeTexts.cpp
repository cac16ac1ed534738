#include "packages/ListShapeTexts.h"

#include "packages/ZModflowGHBCell.h"

#include <QHash>

namespace {

using Kind = ZModflowData::PackageKind;

ListShapeTexts shapeTexts(const char* dialogClass, bool polygon)
{
    ListShapeTexts texts;
    texts.settingsGroup = QStringLiteral("Dialogs/") + QLatin1String(dialogClass);
    texts.groupTitle = polygon ? QStringLiteral("Polygon Properties") : QStringLiteral("Vertex Properties");
    return texts;
}

ListShapeTexts wellTexts(bool polygon)
{
    ListShapeTexts texts = shapeTexts(polygon ? "ModflowWellPolygonDialog" : "ModflowWellPolylineDialog", polygon);
    if (polygon) {
        texts.rateLabel = QStringLiteral("<html><head/><body><p>Flow Rate per Unit Area [LT<span style=\" "
                                         "vertical-align:super;\">-1</span>]:</p></body></html>");
        texts.densityTip = QStringLiteral("This is density of injected fluid. It is used by SEAWAT.");
    } else {
        texts.rateLabel = QStringLiteral("<html><head/><body><p>Flow Rate per Unit Length [L<span style=\" "
                                         "vertical-align:super;\">2</span>T<span style=\" "
                                         "vertical-align:super;\">-1</span>]:</p></body></html>");
        texts.densityTip = QStringLiteral("Density of injected fluid. It is used by SEAWAT.");
    }
    return texts;
}

ListShapeTexts chdTexts(bool polygon)
{
    ListShapeTexts texts = shapeTexts(polygon ? "ModflowCHDPolygonDialog" : "ModflowCHDPolylineDialog", polygon);
    texts.lastConversionOption = polygon ? QStringLiteral("Input head values are reference head. No conversion.")
                                         : QStringLiteral("No conversion: Input head values are reference head. ");
    texts.wholeFlag = !polygon;
    return texts;
}

ListShapeTexts ghbTexts(bool polygon)
{
    ListShapeTexts texts = shapeTexts(polygon ? "ModflowGHBPolygonDialog" : "ModflowGHBPolylineDialog", polygon);
    if (polygon) {
        texts.conductanceLabel = QStringLiteral("<html><head/><body><p>Boundary Conductance per Unit Area [T<span "
                                                "style=\" vertical-align:super;\">-1</span>]:</p></body></html>");
        texts.conductanceTip = QStringLiteral("The GHB hydraulic conductance of a cell within the polygon is \nobtained "
                                              "by multiplying this value with the area of the cell.");
        texts.autoLayerTip = QStringLiteral("When Auto Layer Number is checked, the layer numbers of the cells within "
                                            "the \npolygon are determined by comparing the value of hydraulic head on "
                                            "external \nsource with top/bottom elevations of model layers. Clear this "
                                            "box to assign \nthe current layer number to all cells within the polygon.");
        texts.headLabel = ZModflowGHBCell::fields().dialogLabel(ZModflowGHBCell::Values::Head);
        texts.width = 474;
        texts.height = 360;
    } else {
        texts.conductanceLabel = QStringLiteral("<html><head/><body><p>Boundary Conductance per Unit Length [LT<span "
                                                "style=\" vertical-align:super;\">-1</span>]:</p></body></html>");
        texts.conductanceTip = QStringLiteral("The GHB Hydraulic conductance of a cell along the polyline is obtained "
                                              "by multiplying \nthis value with the length of the polyline within the "
                                              "cell.");
        texts.autoLayerTip = QStringLiteral("When Auto Layer Number is checked, the layer numbers of the cells along "
                                            "the \npolyline are determined by comparing the value of hydraulic head on "
                                            "external \nsource with top/bottom elevations of model layers. Clear this "
                                            "box to assign \nthe current layer number to all cells along the polyline.");
        texts.headLabel = QStringLiteral("Hydraulic Head on Boundary [L]:");
        texts.width = 482;
        texts.height = 358;
    }
    return texts;
}

ListShapeTexts riverTexts(bool polygon)
{
    ListShapeTexts texts = shapeTexts(polygon ? "ModflowRIVPolygonDialog" : "ModflowRIVPolylineDialog", polygon);
    if (polygon) {
        texts.conductanceLabel = QStringLiteral("<html><head/><body><p>Riverbed Conductance per Unit Area [T<span "
                                                "style=\" vertical-align:super;\">-1</span>]:</p></body></html>");
        texts.conductanceTip = QStringLiteral("The hydraulic conductance of the riverbed of a cell within the polygon\n "
                                              "is obtained by multiplying this value with the area of the cell.");
        texts.conductanceLabelTip = texts.conductanceTip;
        texts.width = 509;
        texts.height = 385;
    } else {
        texts.conductanceLabel = QStringLiteral("Riverbed Conductance per Unit Length [L/T]:");
        texts.conductanceLabelTip = QStringLiteral("Hydraulic conductance of a cell along the polyline is obtained by "
                                                   "multiplying \nthis value with the length of the polyline within "
                                                   "the cell.");
        texts.conductanceTip = QStringLiteral("The hydraulic conductance of a cell along the polyline is obtained by "
                                              "multiplying \nthis value with the length of the polyline within the "
                                              "cell.");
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
        texts.conductanceLabel = QStringLiteral("<html><head/><body><p>Drain Conductance per Unit Area [T<span "
                                                "style=\" vertical-align:super;\">-1</span>]:</p></body></html>");
        texts.conductanceTip = QStringLiteral("Hydraulic conductance of a cell within the polygon is obtained by "
                                              "multiplying \nthis value with the area of the cell.");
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
        texts.conductanceLabel = QStringLiteral("<html><head/><body><p>Drain Conductance per Unit Length [LT<span "
                                                "style=\" vertical-align:super;\">-1</span>]:</p></body></html>");
        texts.conductanceTip = QStringLiteral("This value is interpolated to the cells along the polyline. \nFor each "
                                              "of those cells, the interpolated cell value is \nmultiplied with the "
                                              "length of the drain within the cell \nto obtain the drain conductance. ");
        texts.conductanceWhatsThis = QStringLiteral("This value is interpolated to the cells along the polyline. For "
                                                    "each of those cells, the interpolated cell value is multiplied "
                                                    "with the length of the drain within the cell to obtain the drain "
                                                    "conductance.");
        texts.autoLayerTip = QStringLiteral("When Auto Layer Number is checked, the layer numbers of the cells along "
                                            "the \npolyline are determined by comparing the drain elevation with "
                                            "top/bottom \nelevations of model layers. Clear this box to assign the "
                                            "current layer \nnumber to cells along the polyline.");
        texts.width = 470;
        texts.height = 274;
    }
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
    };
    QHash<int, ListShapeTexts> rows;
    for (const auto& package : packages)
        for (bool polygon : {true, false})
            rows.insert(2 * int(package.kind) + (polygon ? 0 : 1), package.texts(polygon));
    return rows;
}

}  // namespace

const ListShapeTexts& ListShapeTexts::of(ZModflowData::PackageKind kind, bool polygon)
{
    static const QHash<int, ListShapeTexts> rows = builtRows();
    static const ListShapeTexts none;
    const auto found = rows.constFind(2 * int(kind) + (polygon ? 0 : 1));
    return found == rows.constEnd() ? none : found.value();
}
