/*
 * Builds the list of results a model can show as contour maps, offers it in a dialog and turns the
 * chosen entry into a request for a new child item. A numeric id links the steps:
 * buildResultKindList pairs it with a caption, the dialog carries it as item data, and createMap
 * finds it in kResultMaps or reads it as 100 plus a zeta surface number. Flow results are checked
 * for stored terms before a map is requested. The remaining methods pass cell rows on to shown
 * maps and refresh the model's cell information after maps were hidden.
 */
#include "gui/model/XContourFolder.h"

#include "gui/canvas/MapView.h"
#include "gui/model/ModelChildItemKinds.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelParts.h"
#include "core/model/ModelResultHooks.h"
#include "gui/model/PackageKindSeenTable.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/app/XEnum.h"
#include "gui/forms/ModelUnitText.h"
#include "gui/model/SelectResultContourItemDialog.h"
#include "core/model/ZMt3dData.h"
#include "core/model/species.h"
#include "core/interaction/UserInteraction.h"

#include <QComboBox>

#include <vtkRenderWindow.h>
#include <vtkRenderer.h>

namespace {

using ResultPackageKind = PackageKind;

// The function-local static is constructed on first use, so a source can be registered during
// another file's static initialisation. Until then it is an empty function, which callers must
// test before calling.
XContourFolder::ResultOutputSource& registeredResultOutputSource()
{
    static XContourFolder::ResultOutputSource source;
    return source;
}

// A package that is absent counts as inactive, so callers need no null check of their own.
bool isActiveResultPackage(const ModelPackageSet& packages, ResultPackageKind kind)
{
    const ZModflowPackage* package = packages.typedPackage(kind);
    return package && package->Active;
}

// What one result kind creates: item kind, name, record label, title and contour type.
struct ResultMapRecipe {
    // Must match the ids given to appendKind and the resultId values of the flow terms, and be
    // unique, since the lookup stops at the first match.
    int id;
    ModelChildItemKind kind;
    const char* name;
    // The blanks belong to the label: stored budget terms are padded to 16 characters, as with the
    // nine blanks before STORAGE. Trimming one changes the text that CheckFlowResult is asked for.
    const char* label;
    const char* title;
    // 0 means that createMap leaves the request's dataType and typeKey at their defaults, as for
    // head, drawdown and concentration.
    int contourType;
};

// Rows are found by id, so their order is free. Keep new ids clear of those just above 100: a row
// with id 103 would be found before createMap could read 103 as zeta surface 3.
const ResultMapRecipe kResultMaps[] = {
    {1, ModelChildItemKind::HeadMap, "Hydraulic Head [L]", "", "", 0},
    {2, ModelChildItemKind::DrawdownMap, "Drawdown [L]", "", "", 0},
    {3, ModelChildItemKind::ConcentrationMap, "Concentration [M/L^3]", "", "", 0},
    {4, ModelChildItemKind::FlowMap, "Storage [L^3/T]", "         STORAGE", "Storage [L^3/T] (Cell-by-Cell Flow)", XEnum::MDT_StorageContour},
    {5, ModelChildItemKind::FlowMap, "Constant Head [L^3/T]", "   CONSTANT HEAD", "Constant Head [L^3/T] (Cell-by-Cell Flow)", XEnum::MDT_ConstantHeadFlowContour},
    {6, ModelChildItemKind::FlowMap, "Drain [L/T]", "          DRAINS", "Drain [L/T] (Cell-by-Cell Flow)", XEnum::MDT_DrainFlowContour},
    {7, ModelChildItemKind::FlowMap, "Drain with Return Flow [L/T]", "    DRAINS (DRT)", "Drain with Return Flow [L/T] (Cell-by-Cell Flow)", XEnum::MDT_DRTFlowContour},
    {8, ModelChildItemKind::FlowMap, "General head boundary [L/T]", " HEAD DEP BOUNDS", "General Head Boundary [L/T] (Cell-by-Cell Flow)", XEnum::MDT_GHBFlowContour},
    {9, ModelChildItemKind::FlowMap, "River leakage [L/T]", "   RIVER LEAKAGE", "River Leakage [L/T] (Cell-by-Cell Flow)", XEnum::MDT_RiverLeakageContour},
    {10, ModelChildItemKind::FlowMap, "STR Stream leakage [L/T]", "  STREAM LEAKAGE", "STR Stream Leakage [L/T] (Cell-by-Cell Flow)", XEnum::MDT_StreamLeakageContour},
    {11, ModelChildItemKind::FlowMap, "STR Stream flow out [L^3/T]", "STREAM FLOW OUT ", "STR Stream Flow Out [L^3/T] (Cell-by-Cell Flow)", XEnum::MDT_StreamFlowOutContour},
    {200, ModelChildItemKind::FlowMap, "SFR2 Stream leakage [L/T]", "  STREAM LEAKAGE", "SFR2 Stream Leakage [L/T] (Cell-by-Cell Flow)", XEnum::MDT_SFR2StreamLeakageContour},
    {12, ModelChildItemKind::FlowMap, "Evapotranspiration [L/T]", "              ET", "Evapotranspiration [L/T] (Cell-by-Cell Flow)", XEnum::MDT_ETContour},
    {13, ModelChildItemKind::FlowMap, "Evapotranspiration Segments [L/T]", "     ET SEGMENTS", "Evapotranspiration Segments [L/T] (Cell-by-Cell Flow)", XEnum::MDT_ETSContour},
    {14, ModelChildItemKind::FlowMap, "Recharge [L/T]", "        RECHARGE", "Recharge [L/T] (Cell-by-Cell Flow)", XEnum::MDT_RCHContour},
    {15, ModelChildItemKind::FlowMap, "Flow right face [L^3/T]", "FLOW RIGHT FACE ", "Flow Right Face [L^3/T] (Cell-by-Cell Flow)", XEnum::MDT_FlowRightFaceContour},
    {16, ModelChildItemKind::FlowMap, "Flow front face [L^3/T]", "FLOW FRONT FACE ", "Flow Front Face [L^3/T] (Cell-by-Cell Flow)", XEnum::MDT_FlowFrontFaceContour},
    {17, ModelChildItemKind::FlowMap, "Flow lower face [L^3/T]", "FLOW LOWER FACE ", "Flow Lower Face [L^3/T] (Cell-by-Cell Flow)", XEnum::MDT_FlowLowerFaceContour},
    {18, ModelChildItemKind::FlowMap, "Horizontal Flux [L^3/T]", "HORIZONTAL FLUX ", "Horizontal Flux [L^3/T] (Based on Cell-by-Cell Flow)", XEnum::MDT_HorizontalFlowContour},
    {19, ModelChildItemKind::FlowMap, "Vertical Flux [L^3/T]", "VERTICAL FLUX ", "Vertical Flux [L^3/T] (Based on Cell-by-Cell Flow)", XEnum::MDT_VerticalFlowContour},
    {20, ModelChildItemKind::FlowMap, "Flux [L^3/T]", "TOTAL FLUX ", "Flux [L^3/T] (Based on Cell-by-Cell Flow)", XEnum::MDT_CellFlowContour},
    {22, ModelChildItemKind::IBSMap, "Subsidence [L]", "      SUBSIDENCE", "Subsidence [L] (IBS)", XEnum::MDT_IBSSubsidenceContour},
    {23, ModelChildItemKind::IBSMap, "Compaction [L]", "      COMPACTION", "Compaction [L] (IBS)", XEnum::MDT_IBSCompactionContour},
    {24, ModelChildItemKind::IBSMap, "Critical Head [L]", "   CRITICAL HEAD", "Critical Head (IBS)", XEnum::MDT_IBSCriticalHeadContour},
    {25, ModelChildItemKind::SUBMap, "Subsidence (SUB) [L]", "      SUBSIDENCE", "Subsidence (SUB)", XEnum::MDT_SUBSubsidenceContour},
    {26, ModelChildItemKind::SUBMap, "Layer Compaction (SUB) [L]", "LAYER COMPACTION", "Layer Compaction (SUB)", XEnum::MDT_SUBLayerCompactionContour},
    {27, ModelChildItemKind::SUBMap, "Layer Vertical Displacement (SUB) [L]", "  Z DISPLACEMENT", "Layer Vertical Displacement (SUB)", XEnum::MDT_SUBLayerZDisplacementContour},
    {28, ModelChildItemKind::FlowMap, "Constant Head Flow Correction [L^3/T]", "      SWIADDTOCH", "Constant Head Flow Correction [L^3/T] (SWI2)", XEnum::MDT_SWIADDTOCHContour},
    {29, ModelChildItemKind::FlowMap, "Flow Lower Face Correction [L^3/T]", "     SWIADDTOFLF", "Flow Lower Face Correction [L^3/T] (SWI2)", XEnum::MDT_SWIADDTOFLFContour},
    {30, ModelChildItemKind::FlowMap, "Flow Right Face Correction [L^3/T]", "     SWIADDTOFRF", "Flow Right Face Correction [L^3/T] (SWI2)", XEnum::MDT_SWIADDTOFRFContour},
    {31, ModelChildItemKind::FlowMap, "Flow Front Face Correction [L^3/T]", "     SWIADDTOFFF", "Flow Front Face Correction [L^3/T] (SWI2)", XEnum::MDT_SWIADDTOFFFContour},
};

// Null is a regular outcome, not an error: createMap then tries the id as a zeta surface.
const ResultMapRecipe* resultMapRecipeOf(int id)
{
    for (const ResultMapRecipe& recipe : kResultMaps)
        if (recipe.id == id)
            return &recipe;
    return nullptr;
}

// True for ids whose own label names a stored term. Ids 18 to 20 are left out because they are
// computed from the face flows: 200 gives true, 18 gives false and is checked through the face
// terms instead.
bool isCheckedFlowKind(int id)
{
    return (id >= 4 && id <= 17) || (id >= 28 && id <= 31) || id == 200;
}

}  // namespace

// The source is shared by all contour folders and is asked again at each use, so a new one takes
// effect the next time a list is built.
void XContourFolder::setResultOutputSource(const ResultOutputSource& source)
{
    registeredResultOutputSource() = source;
}

// Captions are read as Latin-1, so literals passed here must stay within that character set.
void XContourFolder::appendKind(const char* caption, int id)
{
    m_resultKinds << ResultKind{QString::fromLatin1(caption), id};
}

// Starts from empty lists at each call, so repeated calls do not pile up entries. The append order
// is the order in the dialog, and each separator position depends on what was appended before it.
void XContourFolder::buildResultKindList()
{
    m_resultKinds.clear();
    m_separatorPositions.clear();
    // Without a model both lists stay empty, and the code below may rely on model() being set.
    if (!model())
        return;
    appendKind("Hydraulic Head", 1);
    appendKind("Drawdown", 2);
    appendKind("Concentration", 3);
    // Three kinds precede this point, so the first separator position is 3, just before the first
    // flow kind.
    m_separatorPositions << m_resultKinds.size();
    appendFlowKinds();
    appendPackageResultKinds();
}

void XContourFolder::appendFlowKinds()
{
    const ModelGrid& grid = *gridOf(model());
    // Storage flow is offered only when some period is transient; a grid without discretization
    // counts as having none.
    if (grid.discretization && grid.discretization->hasTransientPeriod())
        appendKind("Storage (Cell-by-Cell Flow)", 4);
    appendKind("Constant Head (Cell-by-Cell Flow)", 5);
    const ModelPackageSet& packages = *packagesOf(model());
    // One package may contribute several terms. Each resultId needs a row in kResultMaps, or
    // createMap will not recognise it as a flow result.
    for (PackageKind kind : PackageKindSeenTable::flowTermKinds())
        if (isActiveResultPackage(packages, kind))
            for (const PackageKindSeen::FlowTerm& term : PackageKindSeenTable::of(kind).flowTerms)
                m_resultKinds << ResultKind{term.caption, term.resultId};
    appendKind("Flow Right Face (Cell-by-Cell Flow)", 15);
    appendKind("Flow Front Face (Cell-by-Cell Flow)", 16);
    appendKind("Flow Lower Face (Cell-by-Cell Flow)", 17);
    // These three are derived from the face flows. They are offered without looking at the result
    // file; hasFlowTerms does that once one is chosen.
    appendKind("Horizontal Flux (Based on Cell-by-Cell Flow)", 18);
    appendKind("Verical Flux (Based on Cell-by-Cell Flow)", 19);
    appendKind("Flux (Based on Cell-by-Cell Flow)", 20);
}

void XContourFolder::appendPackageResultKinds()
{
    const ZModflowData& m = *model();
    // With no source registered the defaults apply: no SUB or IBS result is offered and there are
    // no zeta surfaces, while the four SWI2 corrections still appear.
    const ResultOutputOptions options = registeredResultOutputSource() ? registeredResultOutputSource()(m) : ResultOutputOptions();
    const ModelPackageSet& packages = *packagesOf(model());
    if (isActiveResultPackage(packages, ResultPackageKind::SUB)) {
        // Taken before the group's first kind is appended, because the position is the number of
        // kinds ahead of the separator.
        m_separatorPositions << m_resultKinds.size();
        if (options.subSubsidence)
            appendKind("Subsidence (SUB)", 25);
        if (options.subCompaction)
            appendKind("Compaction (SUB)", 26);
        if (options.subDisplacement)
            appendKind("Vertical Displacement (SUB)", 27);
    }
    if (isActiveResultPackage(packages, ResultPackageKind::IBS)) {
        m_separatorPositions << m_resultKinds.size();
        if (options.ibsSubsidence)
            appendKind("Subsidence (IBS)", 22);
        if (options.ibsCompaction)
            appendKind("Compaction (IBS)", 23);
        if (options.ibsCriticalHead)
            appendKind("Critical Head (IBS)", 24);
    }
    if (isActiveResultPackage(packages, ResultPackageKind::SWI2)) {
        m_separatorPositions << m_resultKinds.size();
        appendKind("Constant Head Flow Correction (Seawater Intrusion)", 28);
        appendKind("Flow Right Face Correction (Seawater Intrusion)", 30);
        appendKind("Flow Front Face Correction (Seawater Intrusion)", 31);
        appendKind("Flow Lower Face Correction (Seawater Intrusion)", 29);
        // Surface n gets the id 100 + n, so two surfaces give 101 and 102; createMap subtracts the
        // 100 again. A count of 0 adds nothing.
        for (int n = 1; n <= options.zetaSurfaces; ++n)
            m_resultKinds << ResultKind{QStringLiteral("Zeta Surface %1 (Seawater Intrusion)").arg(n), 100 + n};
    }
}

bool XContourFolder::hasFlowTerms(int id, const QString& label)
{
    ModelResultHooks* results = resultHooksOf(model());
    // The label itself is looked up here and the outcome returned directly, so the warning at the
    // end is not reached for these ids.
    if (isCheckedFlowKind(id))
        return results->CheckFlowResult(label, true);
    // The labels of ids 18 to 20, such as "TOTAL FLUX ", are not looked up; the face terms from
    // which the flux is derived are checked in their place.
    QStringList needed;
    if (id == 18)
        needed = QStringList{QStringLiteral("FLOW RIGHT FACE "), QStringLiteral("FLOW FRONT FACE ")};
    else if (id == 19)
        needed = QStringList{QStringLiteral("FLOW LOWER FACE ")};
    else if (id == 20)
        needed = QStringList{QStringLiteral("FLOW RIGHT FACE "), QStringLiteral("FLOW FRONT FACE "),
                             QStringLiteral("FLOW LOWER FACE ")};
    // One term found is enough: for id 20, a file with only the lower face flow passes. The
    // warning appears once, after all the listed terms have failed.
    for (const QString& term : needed)
        if (results->CheckFlowResult(term, false))
            return true;
    UserInteraction::warning(QStringLiteral(
        "Could not create contours.\nThe flow result file does not exist or does not contain valid data.\n\n"));
    return false;
}

// Translates the id into a request and hands it to the factory of the matching item kind. It
// returns without adding anything when the flow terms are absent or the id is unknown.
void XContourFolder::createMap(int id, const QString& speciesId, int phase)
{
    WaitScope wait;  // the budget file is read before the map is built
    ModelChildItemRequest request;
    request.modelItem = modelItem();
    request.parent = this;
    request.speciesId = speciesId;
    request.phase = phase;
    ModelChildItemKind kind;
    // Names and legend titles in the model's units ("Hydraulic Head [m]").
    const ModelUnitText units = ModelUnitText::of(modelObjectOf(model()));
    if (const ResultMapRecipe* recipe = resultMapRecipeOf(id)) {
        // Only FlowMap recipes are checked against the stored terms; heads, concentrations and the
        // subsidence results go straight on to the request.
        if (recipe->kind == ModelChildItemKind::FlowMap && !hasFlowTerms(id, QString::fromLatin1(recipe->label)))
            return;
        kind = recipe->kind;
        // Unit text is put into the caption and title only. The result label stays as it stands in
        // the table, blanks included.
        request.caption = units.inBrackets(QString::fromLatin1(recipe->name));
        request.resultLabel = QString::fromLatin1(recipe->label);
        request.title = units.inBrackets(QString::fromLatin1(recipe->title));
        if (recipe->contourType != 0) {
            request.dataType = recipe->contourType;
            request.typeKey = modelDataTypeName(recipe->contourType);
        }
    } else {
        const ZModflowData& m = *model();
        // The number of surfaces is asked for again here instead of being taken from the offered
        // list, so createMap checks the id against the current options.
        const int surfaces = registeredResultOutputSource() ? registeredResultOutputSource()(m).zetaSurfaces : 0;
        // Id 103 gives surface 3. An id without a recipe, such as 21, gives -79 and is turned away
        // by the range test below.
        const int n = id - 100;
        if (!packagesOf(model())->typedPackage(ResultPackageKind::SWI2) || n < 1 || n > surfaces)
            return;
        kind = ModelChildItemKind::SWI2Map;
        request.caption = units.inBrackets(QStringLiteral("ZETASRF %1 [L]").arg(n));
        // The field width of 2 keeps the label at 16 characters: six blanks, ZETASRF, a blank and
        // the number, so surface 3 is written with two blanks before the 3.
        request.resultLabel = QStringLiteral("      ZETASRF %1").arg(n, 2);
        request.title = units.inBrackets(QStringLiteral("Zeta Surface [L] (SWI2)"));
    }
    addNewItem(modelChildItemFactory(kind), request);
}

void XContourFolder::AddXItem()
{
    // Rebuilt at every request, so the choices follow the packages and options as they are now.
    buildResultKindList();
    const ZModflowData* shown = model();
    // Without a model there are no species to pass and the list of kinds is empty as well.
    SelectResultContourItemDialog dialog(dialogWindow(), settingsFilePath(),
                                         shown ? transportOf(shown)->getActiveSpecies() : QList<species>());
    dialog.setModal(true);
    // The id travels as item data because the separators shift the row numbers, so a row is no
    // index into m_resultKinds.
    for (const ResultKind& kind : qAsConst(m_resultKinds))
        dialog.cbDataType->addItem(kind.caption, kind.id);
    // Each separator already inserted moves the later rows down by one, hence the + k: positions 3
    // and 14 go to rows 3 and 15. This relies on ascending positions, which the append order
    // gives.
    for (int k = 0; k < m_separatorPositions.size(); ++k)
        dialog.cbDataType->insertSeparator(m_separatorPositions[k] + k);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An entry without data, or no current entry at all, does not convert to a number; no map is
    // made then.
    bool isNumber = false;
    const int id = dialog.cbDataType->currentData().toInt(&isNumber);
    if (isNumber)
        createMap(id, dialog.speciesId(), dialog.phase());
}

// Static and given the folder, so that other folder classes can share it. The virtual call lets
// each child write its own rows; tree entries that are not an XItem and hidden children are
// skipped.
void XContourFolder::appendShownChildrenCellValueRows(const XItem& folder, int anyLayer, QTableWidget* table,
                                                      int cellIndex, bool visible)
{
    for (int i = 0; i < folder.childCount(); ++i) {
        XItem* map = XItem::fromTreeItem(folder.child(i));
        if (map && map->isVisibleInTree())
            map->appendCellValueRows(anyLayer, table, cellIndex, visible);
    }
}

void XContourFolder::appendCellValueRows(int anyLayer, QTableWidget* table, int cellIndex, bool visible)
{
    appendShownChildrenCellValueRows(*this, anyLayer, table, cellIndex, visible);
}

void XContourFolder::showModelCellDataAgain()
{
    // The flag is tested first, so the model item is not asked for while this folder is being
    // destroyed.
    if (!m_bDestroying && modelItem())
        modelItem()->ShowData(-1);
}

void XContourFolder::hideAllChildren()
{
    // The maps must be hidden first, since the cell rows are collected from children that are
    // still shown.
    XModflowModelChildItem::hideAllChildren();
    showModelCellDataAgain();
}

void XContourFolder::hideObject(bool render)
{
    // The base class is told not to render, so that drawing waits until the cell information is up
    // to date and happens at most once, below.
    XModflowModelChildItem::hideObject(false);
    showModelCellDataAgain();
    if (render && mapView() && mapView()->mainRenderer()) {
        // VTK keeps the near and far clipping planes until they are reset, so they are fitted to
        // the remaining objects before the frame is drawn.
        mapView()->mainRenderer()->ResetCameraClippingRange();
        if (mapView()->renderWindow())
            mapView()->renderWindow()->Render();
    }
}
