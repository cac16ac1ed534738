// The MT3D/SEAWAT menu's array commands: each puts one transport array of the active model into
// editing as a temporary array object until "Finish Edit".
#include "gui/menus/Mt3dmsMenu.h"

#include "core/app/XEnum.h"
#include "core/interaction/UserInteraction.h"
#include "gui/menus/DataMenu.h"

#include "gui/canvas/MapView.h"
#include "core/runs/EnginePaths.h"
#include "gui/menus/DiscretizationMenu.h"
#include "gui/menus/ModflowMenu.h"
#include "gui/menus/ToolMenu.h"
#include "gui/model/ModelSelection.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ModelDataStore.h"
#include "gui/menus/PackageActivationPrompt.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/transport/Mt3dDSPPackage.h"
#include "core/transport/Mt3dSSMPackage.h"
#include "core/transport/ZMT3DMultiSpeciesData.h"

#include <QAction>
#include <QComboBox>

namespace {

// One array of the family: its texts, whether it holds values per species, per stress period and
// per layer, and whether the pre-run dialogs list it.
struct TransportArray
{
    // Key of the row: transportArrayOf finds the row by it, and modelDataTypeName turns it into
    // the name of the stored array.
    int dataType;
    // Names the temporary object and, for a per-species array, begins the text announced once
    // editing has started.
    const char* displayName;
    const char* description;
    const char* toolTip;
    // Decides the class of the temporary object in newArrayObject: ZMT3DMultiSpeciesData when
    // true, ZModflowAquiferProperty when false.
    bool perSpecies;
    // When true the object also gets a data array and joins the model's package list, so that it
    // follows the stress period.
    bool perPeriod;
    // Handed both to the object and to the tool menu, so the editing tools match the shape of the
    // array.
    bool twoDimensional;
    // Stored on the object in the opposite sense, as setExcludedFromBuild(!listedBeforeRuns).
    bool listedBeforeRuns;
};

// The four flags at the end of a row are positional: perSpecies, perPeriod, twoDimensional,
// listedBeforeRuns. The EVT row ends in true, true, true, false: values per species and per
// period, two-dimensional, not listed before runs. Longitudinal Dispersivity ends in false, false,
// false, true: one set of values for all species and periods, listed before runs. Swapping two
// flags still compiles, so check the order when adding a row.
const TransportArray kTransportArrays[] = {
    {XEnum::MDT_MT3DSSM_EVT, "Concentration of EVT Flux", "Concentration of EVT Flux [M/L^3]", "", true, true, true, false},
    {XEnum::MDT_MT3DSSM_CGWET, "Concentration of Seepage Flux", "Concentration of Seepage Flux [M/L^3]", "", true, true,
     true, false},
    {XEnum::MDT_MT3DSSM_CONSTANT_HEAD, "Concentration of Constant-Head Flux",
     "Concentration of Constant-Head Flux [M/L^3]", "", true, true, false, false},
    {XEnum::MDT_MT3DSSM_RCH, "Concentration of RCH Flux", "Concentration of RCH Flux [M/L^3]", "", true, true, true, false},
    {XEnum::MDT_MT3DSSM_CUZRCH, "Concentration of Infiltration Flux", "Concentration of Infiltration Flux [M/L^3]", "",
     true, true, true, false},
    {XEnum::MDT_MT3DSSM_LAK, "Concentration of Lake Flux", "Concentration of Lake Flux [M/L^3]", "", true, true, false,
     false},
    {XEnum::MDT_MT3DSSM_MassLoading, "Mass Loading Rate", "Mass Loading Rate [M/T]", "", true, true, false, false},
    {XEnum::MDT_MT3DSSM_SPECIFIED_CONC, "Specified Concentration", "Specified Concentration [M/L^3]", "", true, true,
     false, false},
    {XEnum::MDT_MT3DRCT_SrconcSorb, "Initial Concentration (Sorbed Phase)", "Initial Concentration (Sorbed Phase) [M/M]",
     "Initial concentration for the sorbed phase", true, false, false, false},
    {XEnum::MDT_MT3DRCT_SrconcIm, "Initial Concentration (Immobile Liquid Phase)",
     "Initial Concentration (Immobile Liquid Phase) [M/L^3]", "Initial concentration for the immobile liquid phase", true,
     false, false, false},
    {XEnum::MDT_MT3DRCT_Kd, "Distribution Coefficient", "Distribution Coefficient [L^3/M]", "", true, false, false, false},
    {XEnum::MDT_MT3DRCT_Kdm, "Distribution Coefficient (Mobile Domain)", "Distribution Coefficient (Mobile Domain) [-]",
     "Distribution Coefficient for the mobile domain", true, false, false, false},
    {XEnum::MDT_MT3DRCT_Kdim, "Distribution Coefficient (Immobile Domain)",
     "Distribution Coefficient (Immobile Domain) [-]", "Distribution Coefficient for the immobile domain", true, false,
     false, false},
    {XEnum::MDT_MT3DRCT_Kf, "Freundlich equilibrium constant", "Freundlich equilibrium constant", "", true, false, false,
     false},
    {XEnum::MDT_MT3DRCT_FreundlichA, "Freundlich exponent A", "Freundlich exponent A [-]", "", true, false, false, false},
    {XEnum::MDT_MT3DRCT_Kl, "Langmuir equilibrium constant", "Langmuir equilibrium constant [L^3/M]", "", true, false,
     false, false},
    {XEnum::MDT_MT3DRCT_SorptionCapacity, "Sorption Capacity", "Sorption Capacity [M/M]",
     "Sorption Capacity of the soil matrix \nfor the Langmuir sorption", true, false, false, false},
    {XEnum::MDT_MT3DRCT_PorosityIm, "Porosity (Immobile Domain)", "Porosity (Immobile Domain) [-]",
     "porosity of the immobile domain", false, false, false, false},
    {XEnum::MDT_MT3DRCT_1stMTR_DS, "Mass Transfer Rate (Between Phases)", "Mass Transfer Rate (Between Phases) [-]",
     "The first-order mass transfer rate between \nthe dissolved and sorbed phases.", true, false, false, false},
    {XEnum::MDT_MT3DRCT_1stMTR_DD, "Mass Transfer Rate (Between Domains)", "Mass Transfer Rate (Between Domains) [-]",
     "The first-order mass transfer rate between \nthe mobile and immobile domains.", true, false, false, false},
    {XEnum::MDT_MT3DRCT_RC11, "Reaction Rate (Dissolved Phase)", "First-order Reaction Rate (Dissolved Phase) [-]",
     "The first-order reaction rate for the dissolved phase.", true, false, false, false},
    {XEnum::MDT_MT3DRCT_RC21, "Reaction Rate (Sorbed Phase)", "First-order Reaction Rate (Sorbed Phase) [-]",
     "The first-order reaction rate for the sorbed phase.", true, false, false, false},
    {XEnum::MDT_MT3DRCT_RC14, "Reaction Rate (Dissolved Phase)", "Reaction Rate (Dissolved Phase) [-]",
     "The zero-order reaction rate for the dissolved phase.", true, false, false, false},
    {XEnum::MDT_MT3DRCT_RC24, "Reaction Rate (Sorbed Phase)", "Reaction Rate (Sorbed Phase) [-]",
     "The zero-order reaction rate for the sorbed phase.", true, false, false, false},
    {XEnum::MDT_MT3DRCT_RC12, "Bacterium Growth Rate", "Bacterium Growth Rate [M/L^3/T]",
     "Product of total microbial concentration and the\nmaximum specific growth rate of the bacterium.", true, false,
     false, false},
    {XEnum::MDT_MT3DRCT_Ks, "Half-Saturation constant", "Half-Saturation constant [M/L^3]",
     "Half-Saturation constant Ks for Monod kinetics.", true, false, false, false},
    {XEnum::MDT_MT3DSCONC, "Initial Concentration", "Initial Concentration [M/L^3]", "", true, false, false, true},
    {XEnum::MDT_MT3DDSP_AL, "Longitudinal Dispersivity", "Longitudinal Dispersivity [L]", "", false, false, false, true},
    {XEnum::MDT_MT3DDSP_DMCOEF, "Molecular Diffusion Coefficient", "Molecular Diffusion Coefficient [L^2/T]", "", true,
     false, false, false},
    {XEnum::MDT_MT3DDensity, "Prescribed Fluid Density", "Prescribed Fluid Density [M/L^3]", "", false, true, false, true},
    {XEnum::MDT_MT3DViscosity, "Prescribed Dynamic Viscosity", "Prescribed Dynamic Viscosity [M/(LT)]", "", false, true,
     false, true},
};

// Linear search in which the first match wins, so a second row with the same type would never be
// reached. The pointer leads into the constant table and stays valid for the whole run; callers
// must not delete it.
const TransportArray* transportArrayOf(int dataType)
{
    for (const TransportArray& array : kTransportArrays)
        if (array.dataType == dataType)
            return &array;
    // A type without a row gives null, on which editTransportArray returns before it touches the
    // model.
    return nullptr;
}

// The arrays that refresh the menu first and load their values before the edit mode begins.
bool refreshesMenuFirst(int dataType)
{
    return dataType == XEnum::MDT_MT3DSCONC || dataType == XEnum::MDT_MT3DDensity || dataType == XEnum::MDT_MT3DViscosity;
}

// Only the arrays that are not per species get here: the immobile porosity, the longitudinal
// dispersivity, the density and the viscosity. Density and viscosity take the reference values of
// the model's own transport data, the other two take 0.
double defaultCellValue(const ZMt3dData& transport, int dataType)
{
    if (dataType == XEnum::MDT_MT3DDensity)
        return transport.DENSEREF;
    if (dataType == XEnum::MDT_MT3DViscosity)
        return transport.V_VISCREF;
    return 0.0;
}

// Builds the temporary object for one table row. The caller owns the result until
// StartPackageEditing accepts it.
ZModflowPackage* newArrayObject(ZModflowData& model, const TransportArray& array)
{
    // The table holds plain char texts; they become QStrings here because both constructors below
    // take them.
    const QString name = QString::fromLatin1(array.displayName);
    const QString description = QString::fromLatin1(array.description);
    const QString tip = QString::fromLatin1(array.toolTip);
    // Declared as the common base so that the settings after the branch apply to either class.
    ZModflowPackage* object = nullptr;
    if (array.perSpecies)
        object = new ZMT3DMultiSpeciesData(model.packageParts(), nullptr, array.dataType, name, description, -1.0e30, 1.0e30, tip, true);
    else
        object = new ZModflowAquiferProperty(array.dataType, model.packageParts(), nullptr, name, description,
                                             defaultCellValue(*model.GetMt3dData(), array.dataType), 1, -1.0e30, 1.0e30,
                                             tip, true);
    object->setPeriodDependent(array.perPeriod);
    object->setTwoDimensional(array.twoDimensional);
    // The flag is turned round here: Initial Concentration, with listedBeforeRuns true, gets false
    // and is not excluded, while Sorption Capacity gets true.
    object->setExcludedFromBuild(!array.listedBeforeRuns);
    // In the model's package list a change of stress period loads the period's values; the
    // object leaves the list when the model item deletes it at the end of the edit.
    if (array.perPeriod) {
        // The data array carries the same name under which editTransportArray looks for stored
        // data. It is added before the object enters the package list, so the list does not
        // receive an object that still lacks its array.
        object->addDataArray(modelDataTypeName(array.dataType), true);
        model.packageSet().packages.append(object);
    }
    return object;
}

}  // namespace

// Common path of the array slots: find the model and the table row, settle whether the sink/source
// option is in use, switch on or refresh what the type needs, then build the object and start
// editing. The early returns come before the object exists, so they have nothing to release.
void Mt3dmsMenu::editTransportArray(int dataType)
{
    XModflowItem* item = m_selection.activeModel();
    ZModflowData* model = item ? item->model() : nullptr;
    // Looked up before anything changes, so an unknown type leaves the options and the menu as
    // they were.
    const TransportArray* array = transportArrayOf(dataType);
    if (!model || !array)
        return;
    ZMt3dData& transport = *model->GetMt3dData();
    // The pointer refers to the flag itself, so writing through it changes the model's setting.
    // Types for which it is null skip the question and go straight on to editing.
    if (bool* option = ZMT3DMultiSpeciesData::sinkSourceFlag(transport, dataType)) {
        // The question is put only when the array already has stored data. Without any, editing
        // starts and the flag keeps its value.
        if (ModelDataStore::modelDataExists(model, modelDataTypeName(dataType), -1, -1, -1)) {
            const UserInteraction::Answer answer = PackageActivationPrompt::askToActivateTransportPackage(*option);
            // Discard means stop using the stored array: the flag goes off, the packages are
            // marked modified and no editing follows. The flag is changed first because updateMenu
            // draws its marks from the model's state.
            if (answer == UserInteraction::Discard) {
                *option = false;
                model->MarkPackagesModified(dataType);
                transport.ssm->SetBasicSettingsXML();
                updateMenu(item);
                return;
            }
            // Yes and Save both switch the option on and go on to editing. Another answer, such as
            // Cancel, leaves here with the flag and the menu untouched.
            if (answer != UserInteraction::Yes && answer != UserInteraction::Save)
                return;
            *option = true;
            model->MarkPackagesModified(dataType);
            updateMenu(item);
        }
    }
    // Choosing the diffusion array by species means using it, so MultiDiffusion is set as soon as
    // the entry is chosen, and the menu is refreshed for its marks to follow. The null test covers
    // a model without a DSP package.
    if (dataType == XEnum::MDT_MT3DDSP_DMCOEF && transport.dsp) {
        transport.dsp->MultiDiffusion = true;
        updateMenu(item);
    }
    if (refreshesMenuFirst(dataType))
        updateMenu(item);
    // Built only now, after the question is settled, because from this line on the function has an
    // object to hand over or delete.
    ZModflowPackage* object = newArrayObject(*model, *array);
    // Copied into a local so that the callback below carries its own value instead of the table
    // pointer.
    const bool twoDimensional = array->twoDimensional;
    // The callback captures the tool menu pointer and the flag by value, so it does not depend on
    // this function's local variables. The tool menu is looked up when the lambda is made, and a
    // null result merely skips the tool setup.
    if (!item->StartPackageEditing(object, true, [tools = ToolMenu::of(m_mapView), twoDimensional] {
            if (tools)
                tools->setUpArrayEditing(twoDimensional);
        })) {
        // A refused start leaves the object with this function, so it is deleted here. After an
        // accepted start the model item deletes it at the end of the edit, and deleting it here as
        // well would free it twice.
        delete object;
        return;
    }
    // Reached only once editing has started. The selectors may be null, and then no name with a
    // species is announced.
    DiscretizationMenu* selectors = m_selectors;
    // With the row Sorption Capacity and Tracer chosen in the species box, the announced name is
    // "Sorption Capacity - Tracer". The two-argument form of arg fills both places in one pass, so
    // a species name that contains "%2" is not substituted again.
    if (array->perSpecies && selectors && selectors->speciesComboBox)
        m_selection.announceEditedDataName(
            QStringLiteral("%1 - %2").arg(QString::fromLatin1(array->displayName),
                                          selectors->speciesComboBox->currentText()));
}

// The slots take no argument, as addArrayAction expects, so each one fixes its array type and
// leaves the work to editTransportArray.
void Mt3dmsMenu::InitialConcentration_slot() { editTransportArray(XEnum::MDT_MT3DSCONC); }
void Mt3dmsMenu::DSP_AL_slot() { editTransportArray(XEnum::MDT_MT3DDSP_AL); }
// The one slot whose type also switches on MultiDiffusion before editing.
void Mt3dmsMenu::DSP_DMCOEF_slot() { editTransportArray(XEnum::MDT_MT3DDSP_DMCOEF); }
void Mt3dmsMenu::RCT_SrconcSorb_slot() { editTransportArray(XEnum::MDT_MT3DRCT_SrconcSorb); }
void Mt3dmsMenu::RCT_SrconcIm_slot() { editTransportArray(XEnum::MDT_MT3DRCT_SrconcIm); }
void Mt3dmsMenu::RCT_Kd_slot() { editTransportArray(XEnum::MDT_MT3DRCT_Kd); }
void Mt3dmsMenu::RCT_Kdm_slot() { editTransportArray(XEnum::MDT_MT3DRCT_Kdm); }
void Mt3dmsMenu::RCT_Kdim_slot() { editTransportArray(XEnum::MDT_MT3DRCT_Kdim); }
void Mt3dmsMenu::RCT_Kf_slot() { editTransportArray(XEnum::MDT_MT3DRCT_Kf); }
void Mt3dmsMenu::RCT_FreundlichA_slot() { editTransportArray(XEnum::MDT_MT3DRCT_FreundlichA); }
void Mt3dmsMenu::RCT_Kl_slot() { editTransportArray(XEnum::MDT_MT3DRCT_Kl); }
void Mt3dmsMenu::RCT_SorptionCapacity_slot() { editTransportArray(XEnum::MDT_MT3DRCT_SorptionCapacity); }
// The only reaction array without values per species: it is edited as a ZModflowAquiferProperty
// that starts from 0.
void Mt3dmsMenu::RCT_PorosityIm_slot() { editTransportArray(XEnum::MDT_MT3DRCT_PorosityIm); }
void Mt3dmsMenu::RCT_1stMTR_DS_slot() { editTransportArray(XEnum::MDT_MT3DRCT_1stMTR_DS); }
void Mt3dmsMenu::RCT_1stMTR_DD_slot() { editTransportArray(XEnum::MDT_MT3DRCT_1stMTR_DD); }
void Mt3dmsMenu::RCT_RC11_slot() { editTransportArray(XEnum::MDT_MT3DRCT_RC11); }
void Mt3dmsMenu::RCT_RC21_slot() { editTransportArray(XEnum::MDT_MT3DRCT_RC21); }
// RC14 and RC11 share the display name "Reaction Rate (Dissolved Phase)". Their descriptions and
// tool tips tell zero order from first order; RC24 and RC21 are paired in the same way for the
// sorbed phase.
void Mt3dmsMenu::RCT_RC14_slot() { editTransportArray(XEnum::MDT_MT3DRCT_RC14); }
void Mt3dmsMenu::RCT_RC24_slot() { editTransportArray(XEnum::MDT_MT3DRCT_RC24); }
void Mt3dmsMenu::RCT_RC12_slot() { editTransportArray(XEnum::MDT_MT3DRCT_RC12); }
void Mt3dmsMenu::RCT_Ks_slot() { editTransportArray(XEnum::MDT_MT3DRCT_Ks); }
// From here to the specified concentration the arrays hold values per species and per stress
// period, so their objects join the model's package list while they are edited.
void Mt3dmsMenu::SSC_EVT_slot() { editTransportArray(XEnum::MDT_MT3DSSM_EVT); }
void Mt3dmsMenu::SSC_GWET_slot() { editTransportArray(XEnum::MDT_MT3DSSM_CGWET); }
void Mt3dmsMenu::SSC_FixedHead_slot() { editTransportArray(XEnum::MDT_MT3DSSM_CONSTANT_HEAD); }
void Mt3dmsMenu::SSC_RCH_slot() { editTransportArray(XEnum::MDT_MT3DSSM_RCH); }
void Mt3dmsMenu::SSC_UZRCH_slot() { editTransportArray(XEnum::MDT_MT3DSSM_CUZRCH); }
void Mt3dmsMenu::SSC_LAK_slot() { editTransportArray(XEnum::MDT_MT3DSSM_LAK); }
void Mt3dmsMenu::MassloadingRate_slot() { editTransportArray(XEnum::MDT_MT3DSSM_MassLoading); }
void Mt3dmsMenu::SSC_TimeVariantSpecifiedConc_slot() { editTransportArray(XEnum::MDT_MT3DSSM_SPECIFIED_CONC); }
// Density and viscosity vary by stress period but not by species, so no species name is announced
// for them.
void Mt3dmsMenu::PrescribedDensity_slot() { editTransportArray(XEnum::MDT_MT3DDensity); }
void Mt3dmsMenu::PrescribedViscosity_slot() { editTransportArray(XEnum::MDT_MT3DViscosity); }
