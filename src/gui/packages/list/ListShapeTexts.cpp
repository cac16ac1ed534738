/*
 * Holds what sets the polygon and polyline-vertex forms of the package kinds apart, and builds it
 * once into a hash on the first call of ListShapeTexts::of. builtRows walks the kinds of the
 * packages menu, decides which of the two forms each one has, starts every form from shapeTexts
 * and then lets the kind's adjust function overwrite what differs. The adjust functions therefore
 * set only their own values and rely on the shared ones being there already. Afterwards the hash
 * is only read.
 */
#include "gui/packages/list/ListShapeTexts.h"

#include "gui/model/PackageKindSeenTable.h"
#include "core/model/PackageKindTable.h"

#include <QHash>

namespace {

using Kind = PackageKind;

// The shared form: the settings group is the dialog's class, "Modflow<stem>PolygonDialog" or
// "Modflow<stem>PolylineDialog".
ListShapeTexts shapeTexts(const QString& dialogStem, bool polygon)
{
    ListShapeTexts texts;
    // For the stem "Well" and a polygon this gives "Dialogs/ModflowWellPolygonDialog". The name is
    // a settings key, so changing a stem separates a dialog from the settings stored under the old
    // one.
    texts.settingsGroup = QStringLiteral("Dialogs/Modflow%1%2Dialog")
                              .arg(dialogStem, polygon ? QStringLiteral("Polygon") : QStringLiteral("Polyline"));
    texts.groupTitle = polygon ? QStringLiteral("Polygon Properties") : QStringLiteral("Vertex Properties");
    return texts;
}

// autoLayerWhatsThis stays empty in both forms, so the tip serves for it too.
void ghbTexts(ListShapeTexts& texts, bool polygon)
{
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
}

void riverTexts(ListShapeTexts& texts, bool polygon)
{
    if (polygon) {
        texts.width = 509;
        texts.height = 385;
    } else {
        texts.autoLayerTip = QStringLiteral("When Auto Layer Number is checked, the layer numbers of the cells along "
                                            "the \npolyline are determined by comparing the elevation of the riverbed "
                                            "with top/bottom \nelevations of model layers. Clear this box to assign "
                                            "the current layer \nnumber to cells along the polyline.");
        // Only this form puts the concentration box into the tab order; the others keep the
        // default, false.
        texts.concBoxInTabOrder = true;
        texts.width = 500;
        texts.height = 392;
    }
}

void drainTexts(ListShapeTexts& texts, bool polygon)
{
    if (polygon) {
        texts.autoLayerTip = QStringLiteral("When Auto Layer Number is checked, the layer numbers of the cells within "
                                            "the \npolygon are determined by comparing the drain elevation with "
                                            "top/bottom \nelevations of model layers. Clear this box to assign the "
                                            "current layer \nnumber to all cells within the polygon.");
        // The polygon form words its What's This text separately from the tip; the polyline form
        // leaves it empty.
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
}

// The drain's auto-layer tips (its What's This the tip) in forms of their own size.
void drainReturnTexts(ListShapeTexts& texts, bool polygon)
{
    // Has to run first: the lines below clear the What's This text it sets for the polygon and
    // replace its sizes.
    drainTexts(texts, polygon);
    texts.autoLayerWhatsThis.clear();
    texts.width = polygon ? 540 : 546;
    texts.height = polygon ? 442 : 477;
}

// The stream package's vertex form: the reach's values, below the segment's.
void streamTexts(ListShapeTexts& texts, bool /*polygon*/)
{
    // Replaces the shared title "Vertex Properties". The polygon flag is not needed, since the
    // kind's row in kOwnTexts is PolylineOnly.
    texts.groupTitle = QStringLiteral("Reach (Vertex Properties)");
    texts.autoLayerTip = QStringLiteral("If Auto Layer Number is checked, a reach is assigned to a layer where the\n"
                                        "Elevation of the Streambed Bottom (BOT) lies between the layer's upper and\n"
                                        "lower bounds. The layer number is set to the highest/lowest layer, if BOT\n"
                                        "is higher/lower than the model top/bottom. Clear this box to assign the \n"
                                        "current layer number to cells along the polyline.");
    texts.width = 535;
    texts.height = 534;
}

// The streamflow-routing vertex form is a tabbed one of its own size.
void streamflowRoutingTexts(ListShapeTexts& texts, bool /*polygon*/)
{
    texts.width = 725;
    texts.height = 869;
}

// Called for the polygon form only, as the kind's row is PolygonOnly; the title "Polygon
// Properties" remains from the shared form.
void reservoirTexts(ListShapeTexts& texts, bool /*polygon*/)
{
    texts.width = 525;
    texts.height = 390;
}

// The list packages whose edits draw both shapes have the two forms.
bool hasShapeDialogs(Kind kind)
{
    using Tools = PackageEditTools;
    // Both tools have to be available: if either the polygon or the polyline bit is set in
    // toolsOff, the result is false. A kind without a cells entry name has no shape dialogs
    // either.
    return !PackageKindTable::info(kind).cellsEntryName.isEmpty()
           && !(PackageKindSeenTable::of(kind).editTools.toolsOff & (Tools::Polygon | Tools::Polyline));
}

// What a kind's forms have of their own: the dialog class's stem (the name-file type when
// empty), and the tips and sizes beyond the shared form's. A kind without a row has the shared
// form under its name-file type.
enum class Forms { Both, PolygonOnly, PolylineOnly };

// One kind's deviations from the shared form. A null dialogStem means the file type from
// PackageKindTable is used, and a null adjust leaves the shared texts and the sizes of 0 as they
// are.
struct OwnTexts {
    Kind kind;
    const char* dialogStem;
    void (*adjust)(ListShapeTexts& texts, bool polygon);
    // The packages that draw one shape only have the one form.
    Forms forms = Forms::Both;
};

// ownTexts takes the first row that matches, so a second row for the same kind would have no
// effect. A row here is not enough for a form to exist: the kind must also be in the packages
// menu.
constexpr OwnTexts kOwnTexts[] = {
    {Kind::WEL, "Well", nullptr},
    {Kind::GHB, nullptr, ghbTexts},
    {Kind::RIV, nullptr, riverTexts},
    {Kind::DRN, nullptr, drainTexts},
    {Kind::DRT, nullptr, drainReturnTexts},
    {Kind::STR, nullptr, streamTexts, Forms::PolylineOnly},
    {Kind::SFR2, "SFR2", streamflowRoutingTexts, Forms::PolylineOnly},
    {Kind::RES, nullptr, reservoirTexts, Forms::PolygonOnly},
};

bool hasForm(const OwnTexts& own, bool polygon)
{
    // For PolygonOnly the inner comparison is true, so the result equals polygon; for PolylineOnly
    // it is false, so the result is the opposite of polygon.
    return own.forms == Forms::Both || (own.forms == Forms::PolygonOnly) == polygon;
}

OwnTexts ownTexts(Kind kind)
{
    for (const OwnTexts& own : kOwnTexts)
        if (own.kind == kind)
            return own;
    // The fallback says Both, which makes builtRows check hasShapeDialogs before it gives the kind
    // any form.
    return {kind, nullptr, nullptr, Forms::Both};
}

QHash<int, ListShapeTexts> builtRows()
{
    QHash<int, ListShapeTexts> rows;
    for (Kind kind : PackageKindSeenTable::packagesMenu()) {
        const OwnTexts own = ownTexts(kind);
        // Kinds marked with a single form skip the tool check on purpose of their row:
        // hasShapeDialogs asks for both tools and would turn away a kind that draws one shape
        // only.
        if (own.forms == Forms::Both && !hasShapeDialogs(kind))
            continue;
        const QString stem = own.dialogStem ? QString::fromLatin1(own.dialogStem)
                                            : PackageKindTable::info(kind).fileType;
        for (bool polygon : {true, false}) {
            if (!hasForm(own, polygon))
                continue;
            ListShapeTexts texts = shapeTexts(stem, polygon);
            if (own.adjust)
                own.adjust(texts, polygon);
            // Each kind takes two neighbouring keys, the even one for the polygon and the odd one
            // for the polyline: a kind of value 3 gets 6 and 7. ListShapeTexts::of must compute
            // the key in the same way.
            rows.insert(2 * int(kind) + (polygon ? 0 : 1), texts);
        }
    }
    return rows;
}

}  // namespace

const ListShapeTexts& ListShapeTexts::of(PackageKind kind, bool polygon)
{
    // Built once, on the first call, and never changed after that, so the references handed out
    // stay valid until the program ends.
    static const QHash<int, ListShapeTexts> rows = builtRows();
    static const ListShapeTexts none;
    const auto found = rows.constFind(2 * int(kind) + (polygon ? 0 : 1));
    // A kind or shape without a form yields the shared empty row, with empty texts and sizes of 0,
    // so callers need no null check.
    return found == rows.constEnd() ? none : found.value();
}
