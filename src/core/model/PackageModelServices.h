#pragma once

#include "core/interaction/ProgressTick.h"
#include "core/geometry/ZPoint2D.h"
#include "core/model/ModelGeoreference.h"
#include "core/model/ModelUnits.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

class ImportHeldLayers;
class TransportLinkOptions;
class ZModflowPackage;
enum class PackageKind;
class PlaneRotation;
class QTextStream;
class ModelNotices;
class ZItemLink;
class ZModflowObservationSet;
class ZModflowPackageOutputs;
class ZMt3dData;
class ZModflowGridData;
struct DefaultPropertyValues;

// What only the whole model does for its packages, beside the parts it hands them (grid,
// package set, run settings, session link, result hooks, engine files): its identity and folder, its per-layer
// working files and cell edit buffers, the marks a change of one data type leaves on the other
// packages, its output control and transport model, the parameter values and layers an import
// holds, its defaults and the tick of its operation in progress. The model answers through
// ModelPackageServices; a package made without a model is handed one that does nothing
// (DetachedPackageParts).
class PackageModelServices
{
public:
    // The porosity a new model starts with, and the one a package without a model is handed.
    static constexpr double kNewModelPorosity = 0.2;

    virtual ~PackageModelServices() = default;

    // The model's id (the key of its stored rows) and its folder, without a trailing "/".
    virtual QString modelId() const = 0;
    virtual QString modelFolder() const = 0;
    // The model's notices, where a package says what it changed for the views (those of the
    // detached parts, without a model: nobody listens to them).
    virtual ModelNotices& notices() = 0;
    // The model's name and description (the comment that heads its files), its units and
    // georeference, and the start of its simulation (time 0).
    virtual QString modelName() const = 0;
    virtual QString modelDescription() const = 0;
    virtual ModelUnits units() const = 0;
    virtual ModelGeoreference georeference() const = 0;
    virtual QDateTime startDateTime() const = 0;
    // Raises the model's change mark (the project's is the session link's).
    virtual void markModelChanged() = 0;
    // The model's tree link, for the interface to find the model's item (null without one).
    virtual ZItemLink* modelItemLink() const = 0;
    // What the discretization alone sets of the whole model, as its file and grid give them: the
    // time and length units of a read file, the georeference's corners (where none were set) and
    // the map extent the grid covers.
    virtual void setTimeAndLengthUnits(int timeUnit, int lengthUnit) = 0;
    virtual void setGeoreferenceCorners(const QList<ZPoint2D>& corners) = 0;
    virtual void setMapExtent(double xMinimum, double yMinimum, double xMaximum, double yMaximum) = 0;

    // After a change of data of one type (an XEnum::ModelDataType): the packages whose input
    // files hold it are out of date.
    virtual void markDataTypeChanged(int dataType) = 0;
    // The per-layer working files of an array: one layer's written again from the stored rows,
    // the cells without a row at defaultValue; every layer's (those missing only, unless forced;
    // false when one could not be written); or all of them deleted.
    virtual void remakeLayerFile(const QString& typeKey, int layer, double defaultValue) = 0;
    virtual bool createLayerFiles(const QString& typeKey, bool force, double defaultValue) = 0;
    virtual void dropLayerFiles(const QString& typeKey) = 0;
    // One cell (2-D index) of a layer's working file set (false: not written); the IBOUND and
    // ICBOUND edit buffers of the current layer loaded again.
    virtual bool setCellValue(int index2D, int layer, double value, const QString& typeKey) = 0;
    virtual void reloadIboundBuffer() = 0;
    virtual void reloadIcboundBuffer() = 0;

    // The output control (made on first use); the transport model (made on first use, or only
    // when it was made); the PVAL values of an imported parameter file; the layers a running
    // import holds.
    virtual const ZModflowPackageOutputs* outputControl() = 0;
    virtual ZMt3dData* transport() = 0;
    virtual ZMt3dData* madeTransport() const = 0;
    virtual const QMap<QString, double>& parameterValues() const = 0;
    virtual const ImportHeldLayers& importHeldLayers() const = 0;
    virtual void holdImportLayer(const QString& name, int layer, const QList<double>& values) = 0;
    // A package imported on its own keeps the parameter names it meets while it reads: true
    // when they were begun here (the caller ends them), false when the model's import keeps them.
    virtual bool beginOwnParameterNames() = 0;
    virtual void endOwnParameterNames() = 0;

    virtual double defaultPorosity() const = 0;
    // The map rotation the model's shapes are drawn and added in.
    virtual const PlaneRotation& mapRotation() const = 0;
    // The tick of the model's operation in progress.
    virtual void tickProgress(ProgressTick::Input input) = 0;

    // The kind's package, made with the kind's factory when the model has none (null without
    // one); the options that link the transport model to the flow model; whether a cell may be
    // wetted; the grid's size changed (its working files and views follow).
    virtual ZModflowPackage* packageCreatedOnUse(PackageKind kind) = 0;
    virtual TransportLinkOptions transportLinkOptions() const = 0;
    virtual bool isWettableCell(int index3D) const = 0;
    virtual void gridSizeChanged() = 0;
    // The names of the active PEST parameters of the model's PEST set-up (none without one).
    virtual QStringList activePestParameterNames() const = 0;
    // The map's equal-value highlight: the cells of the values equal to the current cell's, or
    // those that hold `value`.
    virtual void showEqualValueCells(const QList<double>& values) = 0;
    virtual void showCellsWithValue(const QList<double>& values, double value) = 0;
    // Whether the package is the model's (false for a package made without a model).
    virtual bool belongsToModel() const = 0;
    // The grid's refinements of its columns and rows (null before a grid is refined or made);
    // the cell tops or bottoms an import stored, kept for the layers' elevation cache.
    virtual const ZModflowGridData* gridRefinements() const = 0;
    virtual void keepStoredElevations(const QString& typeKey, const QList<QList<double>>& layers) = 0;
    // Whether an import is in progress in the model: its own, or one of its packages' on its own
    // (either keeps the parameter names it meets).
    virtual bool importInProgress() const = 0;
    // The model's input file entries read afresh from a name file (the log, which may be null,
    // names the entries left out); false when the file does not open, and always without a model.
    virtual bool readNameFile(const QString& nameFile, QTextStream* log) = 0;
    // The model's observation set, once its tree item has set one (null before, and without a model).
    virtual ZModflowObservationSet* observationSet() const = 0;
    // The values the model's property arrays are written and read with where it stores none.
    virtual const DefaultPropertyValues& defaultPropertyValues() const = 0;

protected:
    PackageModelServices() = default;
    PackageModelServices(const PackageModelServices&) = default;
    PackageModelServices& operator=(const PackageModelServices&) = default;
};
