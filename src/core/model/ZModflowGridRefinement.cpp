// Refinement of a model's grid: every package's period data, the stored cell arrays, the cell
// elevations and the discretization are carried over to the subdivided grid.
#include "core/model/ZModflowData.h"

#include "core/model/PackageLayerData.h"
#include "core/model/PackageRefinement.h"
#include "core/app/XEnum.h"
#include "core/storage/ZDatabase.h"
#include "core/tree/ZItemLink.h"
#include "core/interaction/ProgressSteps.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowGridData.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZMt3dData.h"

#include <algorithm>

namespace {

using RefinedKind = PackageKind;
using KindInfo = PackageKindInfo;

// The kinds of a refinement column of the package-kind table.
QList<RefinedKind> kindsWith(bool KindInfo::*column)
{
    return PackageKindTable::kindsWhere([column](const KindInfo& info) { return info.*column; });
}

// Steps besides the arrays and packages: the two elevation steps and the discretization.
constexpr int kFixedSteps = 3;

// A factor of 1 leaves a column, row or layer whole, so {1, 1, 3} counts as refined, while {1, 1}
// and an empty list do not.
bool isRefined(const QList<int>& counts)
{
    return std::any_of(counts.begin(), counts.end(), [](int c) { return c > 1; });
}

ZModflowData::ProgressDialogFactory& progressDialogFactory()
{
    // One factory shared by all models, created on first use. It starts out empty, and
    // showProgress tests for that before calling it.
    static ZModflowData::ProgressDialogFactory factory;
    return factory;
}

// Stands in when there is no dialog, so that RefineModelGrid can call advance() without checking
// for null.
class NoProgress : public ProgressSteps
{
public:
    void advance() override {}
};

// Kinds the model has no package for are skipped. The size of the result therefore matches the
// progress steps these packages take.
QList<ZModflowPackage*> heldPackages(const ZModflowData& model, const QList<RefinedKind>& kinds)
{
    QList<ZModflowPackage*> held;
    for (RefinedKind kind : kinds)
        if (ZModflowPackage* package = model.packageSet().typedPackage(kind))
            held << package;
    return held;
}

// The largest stress-period number of the model's stored rows; 0 without rows.
int largestStoredPeriod(const QString& modelId)
{
    const QString path = ModelDataStore::workingDatabasePath();
    if (path.isEmpty())
        return 0;
    ZDatabase db(path);
    // MAX over no rows yields NULL, which converts to 0. The lower bound also turns -1, the value
    // that stands for "no period" in this code, into 0.
    return std::max(0, db.selectString(QStringLiteral("SELECT MAX(Period) FROM ModelData WHERE ModelID = ?"),
                                       QVariantList{modelId})
                           .toInt());
}

}  // namespace

void ZModflowData::setProgressDialogFactory(const ProgressDialogFactory& factory)
{
    progressDialogFactory() = factory;
}

// Never returns null: without a factory, or when the factory yields no dialog, the caller gets a
// NoProgress.
std::unique_ptr<ProgressSteps> ZModflowData::showProgress(ProgressTask task, int steps)
{
    if (progressDialogFactory())
        if (auto dialog = progressDialogFactory()(task, steps))
            return dialog;
    return std::make_unique<NoProgress>();
}

// RefineModelGrid uses this list both to count the progress steps and to run the refinement, so a
// type added here is covered in both places.
const QList<int>& ZModflowData::refinedArrayTypes()
{
    // MDT_VKCB, MDT_WETDRY and MDT_VKCB_PN are cell arrays of the grid too: left out, they
    // would keep the old grid's size.
    static const QList<int> types{
        XEnum::MDT_StartingHead, XEnum::MDT_IBOUND, XEnum::MDT_ICBOUND, XEnum::MDT_HK, XEnum::MDT_VK,
        XEnum::MDT_VANI, XEnum::MDT_HANI, XEnum::MDT_Ss, XEnum::MDT_Sy, XEnum::MDT_BulkDensity,
        XEnum::MDT_SandBox1, XEnum::MDT_SandBox2, XEnum::MDT_SandBox3, XEnum::MDT_Porosity, XEnum::MDT_T,
        XEnum::MDT_S, XEnum::MDT_VCONT, XEnum::MDT_RetardationFactor, XEnum::MDT_StopZone,
        XEnum::MDT_GSFLOW_HRUIDXGRID, XEnum::MDT_GSFLOW_SurfaceElevation, XEnum::MDT_HK_PN, XEnum::MDT_VK_PN,
        XEnum::MDT_VANI_PN, XEnum::MDT_HANI_PN, XEnum::MDT_Ss_PN, XEnum::MDT_Sy_PN, XEnum::MDT_T_PN,
        XEnum::MDT_S_PN, XEnum::MDT_VCONT_PN, XEnum::MDT_VKCB, XEnum::MDT_WETDRY, XEnum::MDT_VKCB_PN};
    return types;
}

// These arrays are refined once for each period from 0 to the last stored one, unlike the types
// above, which are refined once.
const QList<int>& ZModflowData::refinedPeriodArrayTypes()
{
    static const QList<int> types{XEnum::MDT_TransientSandBox1, XEnum::MDT_TransientSandBox2,
                                  XEnum::MDT_TransientSandBox3};
    return types;
}

void ZModflowData::RefineStoredArray(int type, const QList<int>& columnCounts, const QList<int>& rowCounts,
                                     const QList<int>& layerCounts, ProgressSteps* progress, int period, int species)
{
    const bool twoDimensional = type == XEnum::MDT_GSFLOW_HRUIDXGRID || type == XEnum::MDT_GSFLOW_SurfaceElevation
                                || type == XEnum::MDT_GSFLOW_HRUTYPEGRID || type == XEnum::MDT_MT3DSSM_EVT
                                || type == XEnum::MDT_MT3DSSM_CUZRCH || type == XEnum::MDT_MT3DSSM_CGWET
                                || type == XEnum::MDT_MT3DSSM_RCH;
    // Types with no stored data are skipped. A period or species of -1 means that the array does
    // not depend on it.
    if (ModelDataStore::modelDataExists(this, modelDataTypeName(type), -1, period, species)) {
        const std::unique_ptr<ZModflowPackage> array = makeCellArray(type);
        if (PackageRefinement* refinement = array ? array->refinement() : nullptr) {
            // The three flags describe the layout of the stored array and have to be set before
            // RefineGridData works on it.
            array->setTwoDimensional(twoDimensional);
            array->setPeriodDependent(period != -1);
            array->setSpeciesDependent(species != -1);
            refinement->RefineGridData(columnCounts, rowCounts, layerCounts, nullptr, period, species);
        }
    }
    // The step is taken even if nothing was stored, because the total counts each type regardless.
    if (progress)
        progress->advance();
}

namespace {

// One period of a package refined; a package with nothing to refine only takes its step.
void refinePackagePeriod(ZModflowPackage& package, const QList<int>& columnCounts, const QList<int>& rowCounts,
                         const QList<int>& layerCounts, int period, ProgressSteps* progress)
{
    // A package that can be refined receives the progress object and reports its own step; only
    // for the others is it done here.
    if (PackageRefinement* refinement = package.refinement())
        refinement->RefineGridPeriod(columnCounts, rowCounts, layerCounts, period, progress);
    else if (progress)
        progress->advance();
}

}  // namespace

void ZModflowData::RefineModelGrid(const QList<int>& columnCounts, const QList<int>& rowCounts,
                                   const QList<int>& layerCounts)
{
    // FinishEdit also comes here after an edit of widths alone, when all factors are 1; the grid
    // and its stored data then stay untouched.
    const bool inPlane = isRefined(columnCounts) || isRefined(rowCounts);
    const bool layersRefined = isRefined(layerCounts);
    if (!inPlane && !layersRefined)
        return;
    WaitScope wait;
    const int lastPeriod = largestStoredPeriod(m_id);
    const QList<ZModflowPackage*> steady = heldPackages(*this, kindsWith(&KindInfo::refinedOnce));
    const QList<ZModflowPackage*> periodic = heldPackages(*this, kindsWith(&KindInfo::refinedPerPeriod));
    // For example, 33 array types, 4 steady packages, 5 periodic ones, 3 period array types and a
    // last period of 2, without mt3dData, give 3 + 33 + 4 + 3 * (3 + 5) = 64 steps.
    const int steps = kFixedSteps + refinedArrayTypes().size() + steady.size()
                      + (lastPeriod + 1) * (refinedPeriodArrayTypes().size() + periodic.size())
                      + (mt3dData ? mt3dData->refineStepCount() : 0);
    const std::unique_ptr<ProgressSteps> progress = showProgress(ProgressTask::RefineGrid, steps);

    // The current period and layer are saved here and put back after the loops, so that the
    // refinement of the packages cannot leave the model on another one.
    const int period = m_grid.currentStressPeriod;
    const int layer = m_grid.currentLayer;
    // Steady packages are refined with period -1, except MNW2, which gets the current stress
    // period.
    for (ZModflowPackage* package : steady)
        refinePackagePeriod(*package, columnCounts, rowCounts, layerCounts,
                            package == m_packageSet.typedPackage(PackageKind::MNW2) ? period : -1, progress.get());
    // Period 0 is included, so the loop runs at least once even when the model has no stored rows.
    for (int p = 0; p <= lastPeriod; ++p) {
        for (ZModflowPackage* package : periodic)
            refinePackagePeriod(*package, columnCounts, rowCounts, layerCounts, p, progress.get());
        for (int type : refinedPeriodArrayTypes())
            RefineStoredArray(type, columnCounts, rowCounts, layerCounts, progress.get(), p, -1);
    }
    m_grid.currentStressPeriod = period;
    m_grid.currentLayer = layer;

    // Elevations are refined in the plane first and by layer second, both before the
    // discretization changes, so these steps still find the old grid dimensions there.
    if (inPlane)
        RefineCellTopsBottomsInPlane(columnCounts, rowCounts);
    // Taken even when the step above was skipped, since kFixedSteps counts it either way.
    progress->advance();
    if (layersRefined)
        RefineCellTopsBottomsLayers(layerCounts);
    progress->advance();
    for (int type : refinedArrayTypes())
        RefineStoredArray(type, columnCounts, rowCounts, layerCounts, progress.get(), -1, -1);
    if (mt3dData)
        mt3dData->refineGrid(columnCounts, rowCounts, layerCounts, progress.get());
    if (layersRefined)
        RefineObservationLayers(layerCounts);
    if (m_grid.discretization) {
        // Comes after the packages and stored arrays, because from here on the model reports the
        // refined numbers of columns, rows and layers. The code below relies on those new numbers.
        m_grid.discretization->RefineGrid(columnCounts, rowCounts, layerCounts, progress.get());
        m_grid.discretization->UpdateEdgeCoordinates();
        m_grid.discretization->UpdateGridPoints();
    }
    UpdateObservationPointCells();
    // The split factors have now been applied. They are reset to lists of the new size, so that
    // they are not applied again and match the refined columns, rows and layers.
    if (m_gridData)
        m_gridData->ResetRefinementCounts(GetNumberOfColumns(), GetNumberOfRows(), m_grid.GetNumberOfLayers());

    // The elevations' import subgrid is the whole refined grid.
    for (int type : {int(XEnum::MDT_CellTop), int(XEnum::MDT_CellBottom)}) {
        auto elevations = makeCellArray(type);
        if (!elevations)
            continue;
        // The bounds are inclusive and start at 1, so a grid refined to 13 columns gives 1 to 13.
        elevations->startColumn = 1;
        elevations->endColumn = GetNumberOfColumns();
        elevations->startRow = 1;
        elevations->endRow = GetNumberOfRows();
        elevations->SetBasicSettingsXML();
    }
    // Packages of these kinds reload their layer data for the current period and layer, so that
    // what they hold in memory fits the refined grid.
    for (ZModflowPackage* package : heldPackages(*this, kindsWith(&KindInfo::reloadedAfterRefinement)))
        if (PackageLayerData* data = package->layerData())
            data->LoadData(m_grid.currentStressPeriod, m_grid.currentLayer, -1, true, true);
    DeleteAllLayerBinaryFiles();
    // MNW2 is loaded with layer -1 instead of the current layer, which is why it is handled apart
    // from the loop above.
    if (ZModflowPackage* mnw2 = m_packageSet.typedPackage(PackageKind::MNW2))
        if (PackageLayerData* data = mnw2->layerData())
            data->LoadData(m_grid.currentStressPeriod, -1, -1, true, true);
    MarkPackagesModified(XEnum::MDT_TIME);
    m_bChanged = true;
    m_sessionLink.markProjectChanged();
    emit m_notices.gridRefined();
    // The buffers of the current layer need one value per refined cell. The shapefile export
    // treats a buffer of any other size as all ones.
    LoadCurrentLayerIBOUND();
    LoadCurrentLayerICBOUND();
}
