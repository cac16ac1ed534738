/*
 * Collects the input arrays that can be drawn as parameter maps and turns the user's pick into a
 * new map item. AddXItem() first rebuilds m_parameters, then offers the labels in a dialog and
 * hands the chosen record to the item factory. The list holds flow, subsidence and transport
 * arrays in that order. The flow and transport entries pass through arrayExists(), while the
 * subsidence entries come from a function that all folders share and that setSubArraySource()
 * registers.
 */
#include "gui/model/XParameterContourFolder.h"

#include "gui/forms/ModelUnitText.h"
#include "gui/model/ModelChildItemKinds.h"
#include "gui/model/XContourFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/contours/ZModflowParameterContour.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"
#include "gui/model/_itemData.h"
#include "core/app/XEnum.h"
#include "gui/widgets/SelectItemDialog.h"

#include <QComboBox>

namespace {

// Must equal the length of the suffix tested in arrayExists(). Chopping it from a map kind's key
// leaves the key of the stored array: a ten-character key ending in "Contour" keeps its first
// three characters.
constexpr int kContourSuffixLength = 7;  // "Contour"

// Holds the one source that all folders share. As a function-local static it is constructed on
// first use, so registration works even during the static initialization of another source file.
// Until then it is an empty function, which appendSubArrays() tests for.
XParameterContourFolder::SubArraySource& registeredSubArraySource()
{
    static XParameterContourFolder::SubArraySource source;
    return source;
}

bool isTransientSandbox(int dataType)
{
    return dataType == XEnum::MDT_TransientSandBox1 || dataType == XEnum::MDT_TransientSandBox2
           || dataType == XEnum::MDT_TransientSandBox3;
}

}  // namespace

XParameterContourFolder::XParameterContourFolder(XModflowItem* modelItem, XItem* parent, const QString& caption)
    : XModflowModelChildItem(modelItem, parent, caption)
{
}

// Defined here because the header only forward-declares _itemData, and destroying the unique_ptr
// elements needs the complete type.
XParameterContourFolder::~XParameterContourFolder() = default;

// Replaces the source for existing folders too; they pick it up at their next
// buildParameterList(). An empty function switches the subsidence arrays off.
void XParameterContourFolder::setSubArraySource(const SubArraySource& source)
{
    registeredSubArraySource() = source;
}

void XParameterContourFolder::appendCellValueRows(int anyLayer, QTableWidget* table, int cellIndex, bool visible)
{
    XContourFolder::appendShownChildrenCellValueRows(*this, anyLayer, table, cellIndex, visible);
}

// False for a null model and for a type whose key lacks the suffix, so the chopping below cannot
// cut into an unrelated key.
bool XParameterContourFolder::arrayExists(int type) const
{
    const QString key = modelDataTypeName(type);
    if (!model() || !key.endsWith(QLatin1String("Contour")))
        return false;
    return ModelDataStore::modelDataExists(model(), key.chopped(kContourSuffixLength), -1, -1, -1);
}

// Adds nothing when the array holds no data, which lets the callers list their candidates
// unconditionally. The flags say which dimensions the map offers: the recharge call with true,
// false, true gives a single-layer map per stress period but not per species.
void XParameterContourFolder::appendIfStored(const char* label, int contourType, bool areal, bool perSpecies,
                                             bool perPeriod)
{
    if (!arrayExists(contourType))
        return;
    auto record = std::make_unique<_itemData>();
    record->m_qsLabel = tr(label);
    record->m_qsKey = modelDataTypeName(contourType);
    // An areal package's array is of its package's type (whose period status it follows).
    const int owner = ZModflowParameterContour::arealOwnerOf(record->m_qsKey);
    // An owner of 0 means that no areal package owns the array, and the type then comes from the
    // key without its suffix. Both ways read m_qsKey, so it has to be set first.
    record->m_DataType =
        owner != 0 ? owner : XEnum::modelDataTypeFromKey(record->m_qsKey.chopped(kContourSuffixLength));
    record->m_bAreal = areal;
    record->m_bPerSpecies = perSpecies;
    record->m_bPerPeriod = perPeriod;
    m_parameters.push_back(std::move(record));
}

void XParameterContourFolder::appendFlowArrays()
{
    appendIfStored("Layer Top Elevation [L]", XEnum::MDT_CellTopContour, false, false, false);
    appendIfStored("Layer Bottom Elevation [L]", XEnum::MDT_CellBottomContour, false, false, false);
    appendIfStored("IBOUND Array [-]", XEnum::MDT_IBOUNDContour, false, false, false);
    appendIfStored("ICBUND Array [-]", XEnum::MDT_ICBOUNDContour, false, false, false);
    appendIfStored("Starting Head [L]", XEnum::MDT_StartingHeadContour, false, false, false);
    appendIfStored("Horizontal Hydraulic Conductivity [L/T]", XEnum::MDT_HKContour, false, false, false);
    appendIfStored("Vertical Hydraulic Conductivity [L/T]", XEnum::MDT_VKContour, false, false, false);
    appendIfStored("Confined Storage Coefficient [-]", XEnum::MDT_SContour, false, false, false);
    appendIfStored("Specific Storage [1/L]", XEnum::MDT_SsContour, false, false, false);
    appendIfStored("Specific Yield [-]", XEnum::MDT_SyContour, false, false, false);
    appendIfStored("Effective Porosity [-]", XEnum::MDT_PorosityContour, false, false, false);
    appendIfStored("Horizontal Anisotropy [-]", XEnum::MDT_HANIContour, false, false, false);
    appendIfStored("Vertical Anisotropy [-]", XEnum::MDT_VANIContour, false, false, false);
    appendIfStored("Transmissivity [L^2/T]", XEnum::MDT_TContour, false, false, false);
    appendIfStored("Vertical Leakance [1/T]", XEnum::MDT_VCONTContour, false, false, false);
    appendIfStored("Retardation Factor [-]", XEnum::MDT_RetardationFactorContour, false, false, false);
    appendIfStored("Stop Zone [-]", XEnum::MDT_StopZoneContour, false, false, false);
    appendIfStored("Bulk Density [M/M]", XEnum::MDT_BulkDensityContour, false, false, false);
    appendIfStored("Static Sandbox 1 [-]", XEnum::MDT_SandBox1Contour, false, false, false);
    appendIfStored("Static Sandbox 2 [-]", XEnum::MDT_SandBox2Contour, false, false, false);
    appendIfStored("Static Sandbox 3 [-]", XEnum::MDT_SandBox3Contour, false, false, false);
    // From here on the arrays are per stress period. The sandboxes keep their layer choice, while
    // the recharge, EVT and ETS arrays below are areal as well.
    appendIfStored("Transient Sandbox 1 [-]", XEnum::MDT_TransientSandBox1Contour, false, false, true);
    appendIfStored("Transient Sandbox 2 [-]", XEnum::MDT_TransientSandBox2Contour, false, false, true);
    appendIfStored("Transient Sandbox 3 [-]", XEnum::MDT_TransientSandBox3Contour, false, false, true);
    appendIfStored("Recharge flux [L/T]", XEnum::MDT_RCH_RECHContour, true, false, true);
    appendIfStored("Maximum EVT flux [L/T]", XEnum::MDT_EVT_RATEContour, true, false, true);
    appendIfStored("Elevation of EVT Surface [L]", XEnum::MDT_EVT_SURFACEContour, true, false, true);
    appendIfStored("EVT Extinction Depth [L]", XEnum::MDT_EVT_DEPTHContour, true, false, true);
    appendIfStored("Maximum ETS flux [L/T]", XEnum::MDT_ETS_RATEContour, true, false, true);
    appendIfStored("Elevation of ETS Surface [L]", XEnum::MDT_ETS_SURFACEContour, true, false, true);
    appendIfStored("ETS Extinction Depth [L]", XEnum::MDT_ETS_DEPTHContour, true, false, true);
}

// Makes its records directly instead of through appendIfStored(), because the source already
// returns just the stored arrays together with their labels.
void XParameterContourFolder::appendSubArrays()
{
    const ZModflowPackage* sub = modelItem()->modelPackages()->typedPackage(PackageKind::SUB);
    // Calling an empty std::function would throw, so the source is tested along with the package.
    if (!sub || !sub->Active || !registeredSubArraySource())
        return;
    for (const auto& array : registeredSubArraySource()(*model())) {
        auto record = std::make_unique<_itemData>();
        record->m_qsLabel = array.first;
        // The source gives plain array keys; the suffix makes them match the map kind keys in the
        // other records.
        record->m_qsKey = array.second + QStringLiteral("Contour");
        // These records share the package's type instead of having one type each, so m_qsKey is
        // what tells them apart.
        record->m_DataType = XEnum::MDT_SUB;
        record->m_bAreal = true;
        record->m_bPerPeriod = true;
        m_parameters.push_back(std::move(record));
    }
}

// Entries run from arrays without species, through those kept per species, to those that also
// change by stress period. The last two, density and viscosity, change by stress period but not by
// species.
void XParameterContourFolder::appendTransportArrays()
{
    appendIfStored("Longitudinal Dispersivity [L]", XEnum::MDT_MT3DDSP_ALContour, false, false, false);
    appendIfStored("Molecular Diffusion Coefficient [L^2/T]", XEnum::MDT_MT3DDSP_DMCOEFContour, false, false, false);
    appendIfStored("Porosity (Immobile Domain) [-]", XEnum::MDT_MT3DRCT_PorosityImContour, false, false, false);
    appendIfStored("Initial Concentration [M/L^3]", XEnum::MDT_MT3DSCONCContour, false, true, false);
    appendIfStored("Initial Concentration (Sorbed Phase) [M/M]", XEnum::MDT_MT3DRCT_SrconcSorbContour, false, true, false);
    appendIfStored("Initial Concentration (Immobile Liquid Phase) [M/L^3]", XEnum::MDT_MT3DRCT_SrconcImContour, false, true, false);
    appendIfStored("Distribution Coefficient [-]", XEnum::MDT_MT3DRCT_KdContour, false, true, false);
    appendIfStored("Distribution Coefficient (Mobile Domain) [-]", XEnum::MDT_MT3DRCT_KdmContour, false, true, false);
    appendIfStored("Distribution Coefficient (Immobile Domain) [-]", XEnum::MDT_MT3DRCT_KdimContour, false, true, false);
    appendIfStored("Freundlich equilibrium constant", XEnum::MDT_MT3DRCT_KfContour, false, true, false);
    appendIfStored("Freundlich exponent A", XEnum::MDT_MT3DRCT_FreundlichAContour, false, true, false);
    appendIfStored("Langmuir equilibrium constant [L^3/M]", XEnum::MDT_MT3DRCT_KlContour, false, true, false);
    appendIfStored("Sorption Capacity [M/M]", XEnum::MDT_MT3DRCT_SorptionCapacityContour, false, true, false);
    appendIfStored("Mass Transfer Rate (Between Phases) [-]", XEnum::MDT_MT3DRCT_1stMTR_DSContour, false, true, false);
    appendIfStored("Mass Transfer Rate (Between Domains) [-]", XEnum::MDT_MT3DRCT_1stMTR_DDContour, false, true, false);
    appendIfStored("Zero-order Reaction Rate (Dissolved Phase) [-]", XEnum::MDT_MT3DRCT_RC14Contour, false, true, false);
    appendIfStored("Zero-order Reaction Rate (Sorbed Phase) [-]", XEnum::MDT_MT3DRCT_RC24Contour, false, true, false);
    appendIfStored("First-order Reaction Rate (Dissolved Phase) [-]", XEnum::MDT_MT3DRCT_RC11Contour, false, true, false);
    appendIfStored("First-order Reaction Rate (Sorbed Phase) [-]", XEnum::MDT_MT3DRCT_RC21Contour, false, true, false);
    appendIfStored("Bacterium Growth Rate [M/L^3/T]", XEnum::MDT_MT3DRCT_RC12Contour, false, true, false);
    appendIfStored("Half-Saturation constant [M/L^3]", XEnum::MDT_MT3DRCT_KsContour, false, true, false);
    // Flags differ between neighbors here: the EVT, UZF, seepage and recharge concentrations are
    // areal, while the constant-head, time-variant and mass loading arrays keep a layer choice.
    appendIfStored("Concentration of EVT Flux [M/L^3]", XEnum::MDT_MT3DSSM_EVTContour, true, true, true);
    appendIfStored("Concentration of the UZF Flux [M/L^3]", XEnum::MDT_MT3DSSM_CUZRCHContour, true, true, true);
    appendIfStored("Concentration of Seepage Flux [M/L^3]", XEnum::MDT_MT3DSSM_CGWETContour, true, true, true);
    appendIfStored("Concentration of Constant-Head Flux [M/L^3]", XEnum::MDT_MT3DSSM_CONSTANT_HEADContour, false, true, true);
    appendIfStored("Concentration of RCH Flux [M/L^3]", XEnum::MDT_MT3DSSM_RCHContour, true, true, true);
    appendIfStored("Time Variant Constant-Concentration [M/L^3]", XEnum::MDT_MT3DSSM_SPECIFIED_CONCContour, false, true, true);
    appendIfStored("Mass Loading Rate [M/T]", XEnum::MDT_MT3DSSM_MassLoadingContour, false, true, true);
    appendIfStored("Prescribed Fluid Density [M/L^3]", XEnum::MDT_MT3DDensityContour, false, false, true);
    appendIfStored("Prescribed Dynamic Viscosity [M/(TL)]", XEnum::MDT_MT3DViscosityContour, false, false, true);
}

// Clearing first keeps repeated calls from doubling the entries. It also destroys the old records,
// so pointers to them must not be kept across a call. Without a model the list stays empty.
void XParameterContourFolder::buildParameterList()
{
    m_parameters.clear();
    if (!model())
        return;
    appendFlowArrays();
    appendSubArrays();
    appendTransportArrays();
}

void XParameterContourFolder::AddXItem()
{
    buildParameterList();
    SelectItemDialog dialog(dialogWindow(), settingsFilePath());
    dialog.setModal(true);
    dialog.setWindowTitle(QStringLiteral("Select Data"));
    // The chosen row is used below as an index into m_parameters, so the records have to be added
    // in their own order with none skipped.
    for (const auto& record : m_parameters)
        dialog.cbDataType->addItem(record->m_qsLabel, record->m_qsKey);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // currentIndex() is -1 when the box is empty, as when the model holds no arrays. The test has
    // to precede the cast to size_t, which would turn -1 into a huge index.
    const int index = dialog.cbDataType->currentIndex();
    if (index < 0 || index >= int(m_parameters.size()))
        return;  // an empty choice creates nothing
    // The request gets the address of this record, which lives only until the next
    // buildParameterList() or the end of the folder.
    const _itemData& record = *m_parameters[size_t(index)];
    ModelChildItemRequest request;
    request.modelItem = modelItem();
    request.parent = this;
    request.caption = ModelUnitText::of(modelItem() ? modelItem()->modelObject() : nullptr).inBrackets(record.m_qsLabel);
    request.typeKey = record.m_qsKey;
    request.dataType = record.m_DataType;
    request.parameterRecord = &record;
    // Only the three transient sandbox types get their own item kind. A recharge map also changes
    // by stress period, yet it is created as an ordinary ParameterMap.
    const ModelChildItemKind kind = isTransientSandbox(record.m_DataType) ? ModelChildItemKind::TransientParameterMap
                                                                          : ModelChildItemKind::ParameterMap;
    addNewItem(modelChildItemFactory(kind), request);
}
