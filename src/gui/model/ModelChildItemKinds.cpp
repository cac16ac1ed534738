#include "gui/model/ModelChildItemKinds.h"

#include "core/app/XEnum.h"
#include "core/contours/ZModflowParameterContour.h"
#include "gui/model/PackageKindSeenTable.h"
#include "core/model/PackageKindTable.h"

#include <QHash>

namespace {

using ChildKind = ModelChildItemKind;

const QString kInputFolder = QStringLiteral("InputFolder");
const QString kPackageFolder = QStringLiteral("PackageFolder");
const QString kParameterFolder = QStringLiteral("ParameterContourFolder");
const QString kContourFolder = QStringLiteral("ContourFolder");
const QString kFlowVectorFolder = QStringLiteral("FlowVectorFolder");
const QString kFlowPathFolder = QStringLiteral("FlowPathFolder");

bool isTypeInRange(int type, int first, int last)
{
    return type >= first && type <= last;
}

ModelChildItemRow parameterMapRow(int ownerType)
{
    return {ChildKind::ParameterMap, kParameterFolder, QString(), ownerType, true};
}

// The owners of the package-bound parameter maps: an areal package's arrays, and the mixing
// package's.
int parameterMapOwner(int type)
{
    if (const int areal = ZModflowParameterContour::arealOwnerOf(modelDataTypeName(type)))
        return areal;
    switch (type) {
    case XEnum::MDT_MT3DSSM_EVTContour: return XEnum::MDT_MT3DSSM_EVT;
    case XEnum::MDT_MT3DSSM_CUZRCHContour: return XEnum::MDT_MT3DSSM_CUZRCH;
    case XEnum::MDT_MT3DSSM_CGWETContour: return XEnum::MDT_MT3DSSM_CGWET;
    case XEnum::MDT_MT3DSSM_CONSTANT_HEADContour: return XEnum::MDT_MT3DSSM_CONSTANT_HEAD;
    case XEnum::MDT_MT3DSSM_RCHContour: return XEnum::MDT_MT3DSSM_RCH;
    case XEnum::MDT_MT3DSSM_SPECIFIED_CONCContour: return XEnum::MDT_MT3DSSM_SPECIFIED_CONC;
    case XEnum::MDT_MT3DSSM_MassLoadingContour: return XEnum::MDT_MT3DSSM_MassLoading;
    default: return -1;
    }
}

// The kinds with a tree item caption are the package items of the model tree.
bool isPackageType(int type)
{
    PackageKind kind;
    return PackageKindTable::kindOfType(type, kind) && PackageKindSeenTable::hasTreeItem(kind);
}

std::optional<ModelChildItemRow> resultMapRow(int type)
{
    switch (type) {
    case XEnum::MDT_HeadContour: return ModelChildItemRow{ChildKind::HeadMap, kContourFolder, "Hydraulic head"};
    case XEnum::MDT_ConcentrationContour:
        return ModelChildItemRow{ChildKind::ConcentrationMap, kContourFolder, "Concentration"};
    case XEnum::MDT_DrawDownContour: return ModelChildItemRow{ChildKind::DrawdownMap, kContourFolder, "Drawdown"};
    case XEnum::MDT_SWI2ZetaContour: return ModelChildItemRow{ChildKind::SWI2Map, kContourFolder, QString(), 0, true};
    // The SFR2 leakage map is added by the result folder like the other flow maps and comes
    // back like them.
    case XEnum::MDT_SFR2StreamLeakageContour:
        return ModelChildItemRow{ChildKind::FlowMap, kContourFolder, QString(), 0, true};
    default: break;
    }
    if (isTypeInRange(type, XEnum::MDT_StorageContour, XEnum::MDT_CellFlowContour)
        || isTypeInRange(type, XEnum::MDT_SWIADDTOCHContour, XEnum::MDT_SWIADDTOFLFContour))
        return ModelChildItemRow{ChildKind::FlowMap, kContourFolder, QString(), 0, true};
    if (isTypeInRange(type, XEnum::MDT_IBSSubsidenceContour, XEnum::MDT_IBSCriticalHeadContour))
        return ModelChildItemRow{ChildKind::IBSMap, kContourFolder, QString()};
    // The subsidence maps of the SUB package are added by the result folder too; they come back
    // as the interbed maps do.
    if (isTypeInRange(type, XEnum::MDT_SUBSubsidenceContour, XEnum::MDT_SUBLayerZDisplacementContour))
        return ModelChildItemRow{ChildKind::SUBMap, kContourFolder, QString()};
    return std::nullopt;
}

std::optional<ModelChildItemRow> parameterRow(int type)
{
    if (isTypeInRange(type, XEnum::MDT_HKContour, XEnum::MDT_ICBOUNDContour)
        || isTypeInRange(type, XEnum::MDT_SandBox2Contour, XEnum::MDT_SWI2_ZETAContour)
        || isTypeInRange(type, XEnum::MDT_MT3DSCONCContour, XEnum::MDT_MT3DRCT_KsContour))
        return parameterMapRow(0);
    if (isTypeInRange(type, XEnum::MDT_TransientSandBox1Contour, XEnum::MDT_TransientSandBox3Contour))
        return ModelChildItemRow{ChildKind::TransientParameterMap, kParameterFolder, QString(),
                                 1024 + type - XEnum::MDT_TransientSandBox1Contour, true};
    const int owner = parameterMapOwner(type);
    if (owner >= 0)
        return parameterMapRow(owner);
    return std::nullopt;
}

QHash<int, ModelChildItemFactory>& childItemFactories()
{
    static QHash<int, ModelChildItemFactory> factories;
    return factories;
}

}  // namespace

std::optional<ModelChildItemRow> modelChildItemRow(const QString& typeKey)
{
    // Maps of the subsidence package's input arrays are stored as the array's key with "Contour"
    // appended, whatever the letter case.
    if (typeKey.contains(QLatin1String("MDT_SUB_"), Qt::CaseInsensitive)
        && typeKey.contains(QLatin1String("CONTOUR"), Qt::CaseInsensitive))
        return parameterMapRow(XEnum::MDT_SUB);
    const int type = XEnum::modelDataTypeFromKey(typeKey);
    switch (type) {
    // The name the grid was made with: a reopened project shows the tree the person left.
    case XEnum::MDT_Grid: return ModelChildItemRow{ChildKind::Grid, kInputFolder, "Grid"};
    case XEnum::MDT_ObservationPoint:
        return ModelChildItemRow{ChildKind::ObservationPoints, kInputFolder, "Observation Points"};
    case XEnum::MDT_FlowVector:
        return ModelChildItemRow{ChildKind::FlowVectors, kFlowVectorFolder, "Flow Vector", 0, true};
    // A particle-tracking item shows the name stored with its instance.
    case XEnum::MDT_Pathline: return ModelChildItemRow{ChildKind::Pathlines, kFlowPathFolder, QString(), 0, true};
    default: break;
    }
    if (auto row = resultMapRow(type))
        return row;
    if (auto row = parameterRow(type))
        return row;
    if (isPackageType(type))
        return ModelChildItemRow{ChildKind::Package, kPackageFolder, QString()};
    return std::nullopt;
}

void registerModelChildItemFactory(ModelChildItemKind kind, const ModelChildItemFactory& create)
{
    if (create)
        childItemFactories().insert(int(kind), create);
    else
        childItemFactories().remove(int(kind));
}

const ModelChildItemFactory& modelChildItemFactory(ModelChildItemKind kind)
{
    static const ModelChildItemFactory none;
    const auto found = childItemFactories().constFind(int(kind));
    return found == childItemFactories().constEnd() ? none : *found;
}
