#pragma once

#include "core/formats/ModflowFileModel.h"
#include "core/formats/TransportLinkOptions.h"
#include "core/geometry/PlaneRotation.h"
#include "core/model/CellValueSource.h"
#include "core/model/DefaultPropertyValues.h"
#include "core/model/ImportHeldLayers.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelResultHooks.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/PackageModelServices.h"
#include "core/model/ZFDModel.h"

// The parts a package made without a model (a dialog's defaults, a test) is handed, its own and
// empty: a grid without a discretization (no cells, no periods) and whose cells have no values,
// an empty package set, default run settings, a session link to no session, result hooks of no
// folder and no readers, a model object with default units, notices nobody listens to, and
// services that do nothing: an empty model id and folder, no stored rows, working files or tree
// item, no output control or transport model, nothing to tick.
class DetachedPackageParts final : private CellValueSource,
                                   private ModflowFileModel,
                                   public PackageModelServices
{
public:
    DetachedPackageParts();
    ~DetachedPackageParts() override;
    DetachedPackageParts(const DetachedPackageParts&) = delete;
    DetachedPackageParts& operator=(const DetachedPackageParts&) = delete;

    ModelGrid grid{static_cast<const CellValueSource&>(*this)};
    ModelPackageSet packageSet;
    ModflowRunSettings runSettings;
    ModelSessionLink sessionLink;
    ModelResultHooks resultHooks;
    // Engine files of no grid, no imported name file and no stored rows.
    ModflowFileModel& engineFiles() { return *this; }

    // ---- PackageModelServices: nothing ----
    QString modelId() const override { return QString(); }
    QString modelFolder() const override { return QString(); }
    // A model object's defaults: no name, default units and georeference, the day it was made.
    QString modelName() const override { return m_modelObject.m_qsDisplayName; }
    QString modelDescription() const override { return m_modelObject.m_qsDescription; }
    ModelUnits units() const override { return m_modelObject.units(); }
    ModelGeoreference georeference() const override { return m_modelObject.georeference(); }
    QDateTime startDateTime() const override { return m_modelObject.m_startDateTime; }
    void markModelChanged() override {}
    ZItemLink* modelItemLink() const override { return nullptr; }
    // A detached discretization's own, kept here.
    void setTimeAndLengthUnits(int timeUnit, int lengthUnit) override;
    void setGeoreferenceCorners(const QList<ZPoint2D>& corners) override { m_modelObject.Corners = corners; }
    void setMapExtent(double, double, double, double) override {}
    // Notices nobody listens to.
    ModelNotices& notices() override { return m_notices; }
    void markDataTypeChanged(int) override {}
    void remakeLayerFile(const QString&, int, double) override {}
    bool createLayerFiles(const QString&, bool, double) override { return false; }
    void dropLayerFiles(const QString&) override {}
    bool setCellValue(int, int, double, const QString&) override { return false; }
    void reloadIboundBuffer() override {}
    void reloadIcboundBuffer() override {}
    const ZModflowPackageOutputs* outputControl() override { return nullptr; }
    ZMt3dData* transport() override { return nullptr; }
    ZMt3dData* madeTransport() const override { return nullptr; }
    const QMap<QString, double>& parameterValues() const override { return m_parameterValues; }
    const ImportHeldLayers& importHeldLayers() const override { return m_importHeldLayers; }
    void holdImportLayer(const QString& name, int layer, const QList<double>& values) override
    {
        m_importHeldLayers.hold(name, layer, values);
    }
    bool beginOwnParameterNames() override { return false; }
    void endOwnParameterNames() override {}
    double defaultPorosity() const override { return kNewModelPorosity; }
    const PlaneRotation& mapRotation() const override { return m_mapRotation; }
    void tickProgress(ProgressTick::Input) override {}
    ZModflowPackage* packageCreatedOnUse(PackageKind) override { return nullptr; }
    TransportLinkOptions transportLinkOptions() const override { return TransportLinkOptions(); }
    bool isWettableCell(int) const override { return false; }
    void gridSizeChanged() override {}
    QStringList activePestParameterNames() const override { return QStringList(); }
    void showEqualValueCells(const QList<double>&) override {}
    void showCellsWithValue(const QList<double>&, double) override {}
    // Made without a model.
    bool belongsToModel() const override { return false; }
    const ZModflowGridData* gridRefinements() const override { return nullptr; }
    void keepStoredElevations(const QString&, const QList<QList<double>>&) override {}
    // No import runs without a model.
    bool importInProgress() const override { return false; }
    bool readNameFile(const QString&, QTextStream*) override { return false; }
    // No observation set.
    ZModflowObservationSet* observationSet() const override { return nullptr; }
    // Those a new model starts with.
    const DefaultPropertyValues& defaultPropertyValues() const override { return m_defaultPropertyValues; }

private:
    // ---- CellValueSource: no cell has a value ----
    double GetCellValue(int, const QString&) const override { return kNotAvailable; }
    void GetLayerCellValues(int, const QString&, std::vector<double>& values) const override { values.clear(); }

    // ---- ModflowFileModel: no grid, no imported name file, no stored rows ----
    int GetNumberOfColumns() const override { return -1; }
    int GetNumberOfRows() const override { return -1; }
    int GetValuesPerLine() const override { return 0; }
    bool PrintInputValues() const override { return false; }
    bool isActivePestParameter(const QString&) const override { return false; }
    ModflowInputFile* GetInputFileByUnit(const QString&) const override { return nullptr; }
    ModflowInputFile* GetInputFileByType(const QString&) const override { return nullptr; }
    bool LocateInputFile(QTextStream*, QString& fileName, int& unit, const QString&) override;
    QString importedNameFile() const override { return QString(); }
    QString importedFolder() const override { return QString(); }
    double parameterValue(const QString&, double fallback) const override { return fallback; }
    bool readStoredReals(const QString&, int, int, int, QList<double>&) const override { return false; }
    bool writeStoredReals(const QString&, int, int, int, const QList<double>&) override { return false; }
    bool readStoredIntegers(const QString&, int, int, int, QList<int>&) const override { return false; }
    bool writeStoredIntegers(const QString&, int, int, int, const QList<int>&) override { return false; }
    bool visitStoredRow(const QString&, int, int, int, const StoredBytesUse&) const override { return false; }
    bool storedRowExists(const QString&, int, int, int) const override { return false; }
    bool storedLayerExists(const QString&, int) const override { return false; }
    void noteImportFailure(const QString&) override {}
    void noteImportWarning(const QString&) override {}
    QString parameterNameProblem(const QString&, const QString&) override { return QString(); }
    bool WriteLayerBinaryFile(const QString&, int, const QList<double>&) override { return false; }

    ZFDModel m_modelObject;
    ModelNotices m_notices;
    QMap<QString, double> m_parameterValues;
    ImportHeldLayers m_importHeldLayers;
    PlaneRotation m_mapRotation;
    DefaultPropertyValues m_defaultPropertyValues;
};
