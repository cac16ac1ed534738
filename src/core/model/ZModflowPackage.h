#pragma once

#include "core/interaction/ProgressStep.h"
#include "core/tree/ZObjectData.h"
#include "core/values/ModflowCell.h"
#include "core/values/StatusNote.h"
#include "core/model/PackageBuildResult.h"
#include "core/model/CellPropertyRow.h"
#include "core/model/PackageKind.h"
#include "core/model/PestEstimates.h"
#include "core/model/PackageModelServices.h"
#include "core/model/PackageParts.h"
#include "core/model/ShapeValueApplication.h"
#include "core/model/ZModflowShapeCells.h"
#include "core/model/ss.h"
#include "core/shapes/ZShapeCollection.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ArrayDataExchange;
class DetachedPackageParts;
class ImportHeldLayers;
class PackageModelServices;
class ModelGrid;
class ModelPackageSet;
class ModelResultHooks;
class ModelSessionLink;
class ModflowFileModel;
class ModelNotices;
struct ModflowRunSettings;
class ConcentrationCells;
class PlaneRotation;
struct DataImportRequest;
class ZModflowFileImport;
class ZModflowGageSites;
class ZModflowPackageOutputs;
class WrittenFileNames;
class ProgressSteps;
class QTextStream;
class QXmlStreamAttributes;
class QXmlStreamWriter;
class ZItemLink;
class ZModflowPackageDisplay;
class ZMt3dData;
struct Preferences;
class PackageDataExchange;
class PackageCurrentCell;
class PackageInputImport;
class PackageLayerCopy;
class PackageLayerData;
class PackageLayersByElevation;
class PackageWellFileImport;
class PackagePest;
class PackageRefinement;
class PackageLayerSums;
class PackageSections;
class PackageShapes;
class PackageSinkSources;
class PackageTransportImport;

// Base of the packages and arrays of a MODFLOW model: identity, the owning model, the build
// status of the input file, the per-period status of the data and the basic-settings row in
// ModelData. This holds what the discretization needs of the base; the period-data, shape and
// editing operations join it with the package framework. The package owns the polygons and
// polylines drawn for it; its display shows them.
class ZModflowPackage : public QObject, public ZObjectData, public ZShapeCollection
{
    Q_OBJECT

public:
    ZModflowPackage(const PackageParts& parts, ZItemLink* item, double defaultValue, bool zeroAllowed,
        double minimumValue, double maximumValue, int realValued);
    ~ZModflowPackage() override;

    // Input file and data check; the base builds nothing (-1: nothing written) and its check passes.
    virtual int WriteInputFile(QTextStream* log, const QString& folder);
    // What PEST asks of the package, when its input file can carry parameters.
    PackagePest* pest();
    virtual bool CheckModelData(QTextStream* report);
    virtual QString GetNameFileEntry();
    // Adds the names the project stores for the files the package's build writes or tells the
    // engine to write (a lake's table, a well's outputs), so that the build holds them to the rule
    // of a file name before it writes anything: the names of the package's stored rows, read as
    // the open check reads them (StoredFileNames). The package's own file is its name-file entry.
    void addWrittenFileNames(WrittenFileNames& names) const;
    // The name-file line of an internal flow package of the kind (the row's type and unit, the
    // package's file name, the default one when empty) when the model's PrimaryFlowPackage
    // chooses the kind; empty otherwise.
    QString flowPackageNameFileEntry(PackageKind kind);
    // "TYPE unit file" of the package's kind: the type and unit of the kind's row and the
    // package's file name (the default one while it is empty); empty for a package of no kind.
    QString kindNameFileLine();

    // ---- Defaults that a package overrides where it has something to say ----
    // The loaded layer's value at the column and row of a 3-D cell, whatever its layer; 0.0
    // when that position lies outside the loaded values.
    virtual double GetCellValue(int index3D);
    // The same for one variable (position in getVariables); the base has one.
    virtual double GetCellValue(int index3D, int /*variable*/) { return GetCellValue(index3D); }
    // The field (its key among the kind's fields) that the data tools' variable `variableKey`
    // holds, by which the interface names a variable that carries no label of the model's; null
    // in the base.
    virtual const char* variableField(const QString& /*variableKey*/) const { return nullptr; }
    // Which one, counted from 1, of the package's numbered arrays of that field (a system of
    // interbeds, a surface) the variable holds; 0 for a field held once.
    virtual int variableNumber(const QString& /*variableKey*/) const { return 0; }
    // What the transport model asks of the package, when its cells are sources or sinks.
    PackageSinkSources* sinkSources();
    // A sink/source record at a cell (0-based) of the model's grid, of the source type the
    // package's kind has in the mixing file (0 for a type without a kind); no concentrations.
    ss sinkSourceAt(int layer, int row, int column) const;
    // Record count of a data export: a * b * the number of interpolated data arrays.
    virtual int GetDataRecordCount(int a, int b);
    virtual bool ChangeSpecies(int from, int to);
    // Stores the package's first data when it has none; nothing in the base.
    virtual void InitializeData() {}
    virtual void RefreshDisplayCells(int /*layer*/) {}
    // The appending of a well file's wells, for a package of wells.
    PackageWellFileImport* wellFileImport();
    // The moving of the package's features to the layers of their elevations, when they have any.
    PackageLayersByElevation* layersByElevation();
    // The package's editor on the model's current cell ("Cell-By-Cell Tool"); nothing for a
    // package without one.
    virtual void EditCurrentCell() {}
    // The package's rows of the model's property table for a picked cell (a header, then its
    // values, or "None"); no rows for a package that shows nothing there.
    virtual QList<CellPropertyRow> CellInfoRows(int /*index3D*/) { return {}; }
    // Per cell of a layer (2-D index) the values the map's equal-value highlight compares; empty
    // when the package's own cell values serve.
    virtual QList<double> LayerHighlightValues(int /*layer*/) const { return {}; }
    // What the package adds to the name file and the engine's outputs (gages, output control's
    // file choices, ...); null for a package that adds nothing.
    virtual const ZModflowPackageOutputs* outputs() const { return nullptr; }
    // The files of the model folder the engine opens by names the package's own file gives, as
    // the engine reads them, beyond its name file's entries (a run checks them as those).
    virtual QStringList engineReadFiles() const { return {}; }
    // A package of a boundary kind (WEL, RIV, DRN, ...), whose stress-period cell lists the
    // Package menu imports from a MODFLOW input file, as the package's kind row says.
    bool isBoundaryPackage() const;
    // A package of cell records with list columns, drawn by the list display. A question to the
    // class, not the kind: the display is made while the package is built, before its kind is set.
    virtual bool isListPackage() const { return false; }
    // The gage flags of the package's lakes or reaches; null for a package without gage sites.
    virtual ZModflowGageSites* gageSites() { return nullptr; }
    // The package's own reading of its entry in an imported name file; null for a package that is
    // handed its file name (ImportModflowFile).
    virtual ZModflowFileImport* fileImport() { return nullptr; }
    // The reading of the package's engine input file that ImportModflowFile is handed, when the
    // package reads one.
    PackageInputImport* inputImport();
    // The reading of a transport package's engine input file; null for a flow package.
    PackageTransportImport* transportImport();
    ZModflowPackage* asPackage() override { return this; }
    // The Cell Copy tool's taking and storing of the current cell's value, when the package's
    // loaded data have one.
    PackageCurrentCell* currentCell();
    virtual void Reset() {}

    // ---- Row and column sections of every layer (PackageSections) ----
    // The package's sections, when it keeps any.
    PackageSections* sections();
    const QList<double>& rowSectionValues() const { return m_rowSectionValues; }
    // The same row of a linked array.
    const QList<double>& linkedRowSectionValues() const { return m_linkedRowSectionValues; }
    // The layers edited in a section since it was loaded.
    const QList<int>& sectionEditedLayers() const { return m_sectionEditedLayers; }
    void setSectionEditedLayers(const QList<int>& value) { m_sectionEditedLayers = value; }
    void markSectionLayerEdited(int layer)
    {
        if (!m_sectionEditedLayers.contains(layer))
            m_sectionEditedLayers.append(layer);
    }
    void setRowSectionValue(int index, double value) { m_rowSectionValues[index] = value; }
    const QList<double>& columnSectionValues() const { return m_columnSectionValues; }
    const QList<double>& linkedColumnSectionValues() const { return m_linkedColumnSectionValues; }
    // The loaded sections; -1 none.
    int sectionRow() const { return m_sectionRow; }
    void setSectionRow(int value) { m_sectionRow = value; }
    int sectionColumn() const { return m_sectionColumn; }
    void setSectionColumn(int value) { m_sectionColumn = value; }

    // The data the package loads a layer at a time, when it has any beside its settings.
    PackageLayerData* layerData();
    // The Layer Copy tool's copy of the package's layers, when its data lie on layers.
    PackageLayerCopy* layerCopy();
    virtual bool RemovePeriodData(int period);

    // ---- Stored rows, period status, backup and the edit cycle (ZModflowPackageStorage.cpp) ----
    // Every ModelData row of a package is named by its key or begins with the key and "_".
    // The latest period up to `period` (down to -1) whose data exist and are used; -2 for none.
    int GetEffectivePeriod(int period);
    // Whether the period's status says that its data are stored (ExistenceFlag 1).
    virtual bool HasPeriodData(int period);
    // Replaces the rows of period `to` with copies of period `from`'s; the target keeps its use flag.
    bool CopyPeriodData(int from, int to);
    // Copies the rows of one stored (upper-case) name from one period to another.
    bool CopyPeriodDataItem(int from, int to, const QString& name, bool notify);
    virtual bool DeletePeriodData(int period);
    // Copies of the package's rows in ModelDataBackup while it is edited, with the period status.
    virtual bool BackupData();
    virtual bool RestoreBackup();
    virtual bool DeleteBackup();
    // A copy of the package's rows taken before a file import, apart from the edit's backup, so
    // that an import that fails can put the package back as it was.
    bool BackupBeforeImport();
    bool RestoreImportBackup();
    bool DeleteImportBackup();
    // Reads an engine file: version 0 MODFLOW-96, 1 MODFLOW-2000, negative the model's own form;
    // nothing (false) for a package without the input import.
    virtual bool ImportModflowFile(QTextStream& log, const QString& fileName, int version, bool keepData);
    // PEST parameters of one layer's array (ZModflowPackagePest.cpp): the cells of the value array
    // valueKey carry a parameter number in the array parameterKey (0: none); the result lists
    // "<prefix>_<number>@<mean value of its cells>" by ascending number. Empty when either array
    // is missing or does not hold count values.
    QStringList GetArrayPestParameters(const QString& valueKey, const QString& parameterKey, const QString& prefix,
                                       int layer, int period, int count);
    // The same over the cells of several layers; a layer whose rows are missing or of another
    // size is left out.
    QStringList GetArrayPestParameters(const QString& valueKey, const QString& parameterKey, const QString& prefix,
                                       const QList<int>& layers, int period, int count);
    // PEST's estimates taken into one layer's value array: each cell whose number in the array
    // parameterKey (layer, numberPeriod) names an estimated parameter "<prefix>_<number>" (as
    // the template's marker names it) takes that estimate in valueKey (layer, valuePeriod). A
    // missing value row is defaultValue everywhere, as the template writes it; the row is stored
    // when a value changed (false when that store failed).
    bool TakeArrayPestEstimates(const QString& valueKey, const QString& parameterKey, const QString& prefix, int layer,
                                int valuePeriod, int numberPeriod, double defaultValue,
                                const PestEstimates& estimates, PestEstimates::Taken& taken);
    // What every package does once it took estimates that changed its values: its input file is
    // out of date, as are the files that depend on its kind, and the project is changed.
    void estimatesTaken();
    // Moving the edit to another layer or period: stores what is left while the package is
    // edited, then loads the new one with its shapes.
    virtual void ChangeLayer(int period, int species, int oldLayer, int newLayer);
    virtual void ChangePeriod(int layer, int species, int oldPeriod, int newPeriod);
    // Status of the input file against the file in the model folder (0 missing, 4 out of date).
    int UpdateBuildStatus();
    // Whether the input file a run read when it wrote a result at `written` is no longer what
    // the package holds: its data changed since its last build, its file was never built whole,
    // or it was built again after that time (the build's own rule: anything but "built").
    bool inputChangedAfter(const QDateTime& written) const;
    // Extent of the polylines' vertices, also as m_x1, m_y1 (minimum) and m_x2, m_y2 (maximum).
    void UpdatePolylineBounds() override;
    // Throws the package's data away: memory, period statuses and every stored row.
    void clearData() override;
    bool writeXML() override { return SetBasicSettingsXML(); }
    bool readXML() override { return GetBasicSettingsXML(); }
    // Marks the package, its model and the project as changed.
    void setModifiedFlags();
    // Tells the model's views that this package's cell data changed (and remembers it).
    void announceCellDataChanged();
    // Drops the model's working files of a transient sandbox type (others: nothing) when period
    // is the model's current stress period, after that period's rows changed.
    void dropPeriodWorkingFiles(int type, int period);

    // The loaded layer, NCOL*NROW values, index column + row*NCOL.
    const QList<double>& currentValues() const { return m_currentValues; }
    void setCurrentValues(const QList<double>& value) { m_currentValues = value; }
    void setCurrentValue(int index, double value) { m_currentValues[index] = value; }
    // The loaded layer for the tools that change it in place (shapes, imports, sums, the layer
    // files); they store it themselves (UpdateBinaryFile).
    QList<double>& currentValuesToEdit() { return m_currentValues; }
    // The period, layer and species of the loaded layer; -2 nothing loaded.
    int loadedPeriod() const { return m_loadedPeriod; }
    void setLoadedPeriod(int value) { m_loadedPeriod = value; }
    int loadedLayer() const { return m_loadedLayer; }
    void setLoadedLayer(int value) { m_loadedLayer = value; }
    int loadedSpecies() const { return m_loadedSpecies; }
    void setLoadedSpecies(int value) { m_loadedSpecies = value; }
    void setLoadedKey(int period, int layer, int species)
    {
        m_loadedPeriod = period;
        m_loadedLayer = layer;
        m_loadedSpecies = species;
    }
    bool isPeriodDependent() const { return m_periodDependent; }
    void setPeriodDependent(bool value) { m_periodDependent = value; }
    bool isSpeciesDependent() const { return m_speciesDependent; }
    void setSpeciesDependent(bool value) { m_speciesDependent = value; }
    bool isTwoDimensional() const { return m_twoDimensional; }
    void setTwoDimensional(bool value) { m_twoDimensional = value; }
    bool notifiesCellDataChanged() const { return m_notifyCellDataChanged; }
    void setNotifyCellDataChanged(bool value) { m_notifyCellDataChanged = value; }
    bool cellDataChangedMark() const { return m_cellDataChangedMark; }
    void setCellDataChangedMark(bool value) { m_cellDataChangedMark = value; }
    bool keepsDataOnImport() const { return m_keepDataOnImport; }
    // ---- end of stored rows block ----

    // The row key + "_BasicSettingsXML": common settings, status and period-status map.
    virtual bool SetBasicSettingsXML();
    virtual bool GetBasicSettingsXML();
    // Stores the result of a build just ended (BuildDateTime, Status and the template's): in a
    // row of its own when the stored document holds everything else as it is now (see
    // PackageBuildResult), else the whole document again.
    bool storeBuildResult();
    // A package's own settings beside the common ones, as attributes of the same element.
    virtual void writeOwnSettings(QXmlStreamWriter&) const {}
    virtual void readOwnSettings(const QXmlStreamAttributes&) {}

    // A change of the period's status, marking the package and the project changed.
    void SetPeriodStatus(int period, int existence, int use);
    // The per-period data arrays by ModelData key; a set flag interpolates the array between
    // periods, a cleared one copies the first period's (layer numbers, say).
    virtual QMap<QString, bool> GetDataArrayNames() const { return m_dataArrayNames; }
    const QMap<QString, bool>& dataArrayNames() const { return m_dataArrayNames; }
    void setDataArrayNames(const QMap<QString, bool>& value) { m_dataArrayNames = value; }
    void addDataArray(const QString& key, bool interpolated) { m_dataArrayNames.insert(key, interpolated); }
    void removeDataArray(const QString& key) { m_dataArrayNames.remove(key); }

    // ---- Whole stress periods (ZModflowPackagePeriods.cpp) ----
    // Fills the periods strictly between first and last (0-based) of every data array: linear
    // in the simulation time at the periods' ends, or copies of the first period. Arrays missing
    // or of another size count as zeros; nothing happens unless the end times increase. Emits
    // AdvanceInterpolationStep once per filled period and layer.
    virtual void InterpolatePeriods(int first, int last, int species);
    // The same for the named arrays (a set flag interpolates, a cleared one copies); the steps
    // emitted count from 1.
    void InterpolateArrays(int first, int last, int species, const QMap<QString, bool>& arrays);
    // The package's grid refinement, when it has data to refine.
    PackageRefinement* refinement();
    // The generic refinement of a period that holds data: loaded, refined by `refinement`,
    // stored and loaded again.
    void refineStoredPeriod(PackageRefinement& refinement, const QList<int>& columnCounts, const QList<int>& rowCounts,
                            const QList<int>& layerCounts, int period);

    // The step under way, named for this package; it replaces a progressText set before.
    void setProgressStep(ProgressStep::Action action, ProgressStep::Part part = ProgressStep::Whole, int number = 0,
                         int count = 0);
    // The tick of the model's operation in progress, the person's input held (a read's step).
    void tickProgress() const;
    // Called before each step of a build or a data check: lets pending events run (so that the
    // run dialog shows the step and sees Esc). When the model's stop flag is set, logs the
    // cancellation, sets Status (3 for a build, 7 for a check) and returns true.
    bool StartWriteInputFile(QTextStream* log);
    bool StartCheckModelData(QTextStream* report);

    // The input file's build state, kept in Status (values as stored in projects).
    enum BuildStatus : qint32 {
        FileMissing = 0,
        FileBuilt = 1,
        BuildFailed = 2,
        BuildCancelled = 3,
        FileOutOfDate = 4,
        FileNotWritable = 5,
        DataChanged = 6,
        CheckCancelled = 7,
    };

    // The model's id, under which every ModelData row of the package is kept.
    QString modelId() const;
    // The map rotation of the package's model (its shapes are drawn and added in the turned
    // view).
    const PlaneRotation& mapRotation() const;
    // The default input file name of the package's kind (the package-kind table); empty for a
    // package of no kind.
    virtual QString defaultFileName() const;
    // The name of the PEST template the package's kind writes (the package-kind table); the
    // stored one for a package of no kind.
    virtual QString defaultTemplateFileName() const;

    // ---- What the package is ----
    // Sets the data type (and with it the key and the object type), the names and the file name.
    void setIdentity(int dataType, const QString& displayName, const QString& description, const QString& fileName);
    // The same for a package of a kind: the data type, the names, the default file name and the
    // PEST template's name are its row's in the package-kind table.
    void setKindIdentity(PackageKind kind);
    // Joins the model as its package of the kind (found by the data type) and reads the stored
    // settings through the class's own readXML (the one being constructed: called at the end of
    // the package's constructor, once its members are in place).
    void joinModel();
    // Before the model deletes the package along with itself: the package is handed empty parts
    // of its own, as one made without a model, and leaves the model's lists and files alone.
    void leaveModel() { takeParts(PackageParts{}); }

    // What the package is handed by the model it is made for: its grid, package set, run
    // settings, session link, result hooks and engine files, and the services of the whole model
    // (PackageModelServices). A package made without a model (a dialog's defaults, a test) is
    // handed parts of its own, empty, and services that do nothing (DetachedPackageParts): every
    // part is there for every package, and none is asked whether it has a model.
    ModelGrid& grid() const { return *m_grid; }
    ModelPackageSet& packageSet() const { return *m_packageSet; }
    ModflowRunSettings& runSettings() const { return *m_runSettings; }
    ModelSessionLink* sessionLink() const { return m_sessionLink; }
    ModelResultHooks* resultHooks() const { return m_resultHooks; }
    // The model's engine files as the readers and writers of formats/ see them: its stored rows,
    // the imported name file's entries, the import's notes (ModelEngineFiles, not the model).
    ModflowFileModel& engineFiles() const { return *m_engineFiles; }
    PackageModelServices& modelServices() const { return *m_services; }
    // The parts as the model handed them, for a package this one makes beside it in the same
    // model; empty for a package made without a model (the one it makes has parts of its own).
    const PackageParts& handedParts() const { return m_handedParts; }
    // The model's notices, where the package says what it changed for the views to show (a
    // package without a model has notices of its own that nobody listens to).
    ModelNotices& modelNotices() const;
    // The model folder, without a trailing "/".
    QString modelFolder() const;
    // After a change of data of one type (an XEnum::ModelDataType): the model's packages whose
    // input files hold it are out of date (ZModflowData::MarkPackagesModified).
    void markModelDataChanged(int dataType);
    // The model's per-layer working files of an array: one layer's (or every layer's) written
    // again from the stored rows, the cells without a row at defaultValue, or all of them
    // deleted.
    void remakeLayerFile(const QString& typeKey, int layer, double defaultValue);
    void remakeLayerFiles(const QString& typeKey, double defaultValue);
    void dropLayerFiles(const QString& typeKey);
    // What else only the whole model holds, for the packages that work with it: its output
    // control (made on first use), its transport model (made on first use, or only when made;
    // null when it has none), the PVAL values of an imported parameter file, the layers a
    // running import holds (its IBOUND as stored) and its default porosity.
    const ZModflowPackageOutputs* outputControl() const;
    ZMt3dData* transport() const;
    ZMt3dData* madeTransport() const;
    const QMap<QString, double>& parameterValues() const;
    const ImportHeldLayers* importHeldLayers() const;
    void holdImportLayer(const QString& name, int layer, const QList<double>& values);
    double defaultPorosity() const;
    ZItemLink* item() const { return m_item; }
    void setItem(ZItemLink* value) { m_item = value; }
    const QString& key() const { return m_key; }
    void setKey(const QString& value) { m_key = value; }
    bool isZeroAllowed() const { return m_zeroAllowed; }
    double minimumValue() const { return m_minimumValue; }
    double maximumValue() const { return m_maximumValue; }
    double defaultValue() const { return m_defaultValue; }
    void setDefaultValue(double value) { m_defaultValue = value; }
    bool isRealValued() const { return m_realValued; }
    void setRealValued(bool value) { m_realValued = value; }
    const QColor& color0() const { return m_color0; }
    void setColor0(const QColor& value) { m_color0 = value; }
    const QColor& color1() const { return m_color1; }
    void setColor1(const QColor& value) { m_color1 = value; }
    const QColor& color2() const { return m_color2; }
    void setColor2(const QColor& value) { m_color2 = value; }
    // One colour for the package's three kinds of cells.
    void setAllColors(const QColor& value) { m_color0 = m_color1 = m_color2 = value; }
    bool isVisible0() const { return m_isVisible0; }
    void setVisible0(bool value) { m_isVisible0 = value; }
    bool isVisible1() const { return m_isVisible1; }
    void setVisible1(bool value) { m_isVisible1 = value; }
    bool isVisible2() const { return m_isVisible2; }
    void setVisible2(bool value) { m_isVisible2 = value; }
    qint32 floodFillParameter() const { return m_floodFillParameter; }
    void setFloodFillParameter(qint32 value) { m_floodFillParameter = value; }
    qint32 vertexLabel() const { return m_vertexLabel; }
    void setVertexLabel(qint32 value) { m_vertexLabel = value; }
    const QMap<int, StatusNote>& periodDataStatus() const { return m_periodDataStatus; }
    void setPeriodDataStatus(const QMap<int, StatusNote>& value) { m_periodDataStatus = value; }
    void setPeriodStatusNote(int period, const StatusNote& note) { m_periodDataStatus.insert(period, note); }
    void removePeriodStatus(int period) { m_periodDataStatus.remove(period); }
    bool includesConcInTransportModel() const { return m_includeConcInTransportModel; }
    void setIncludeConcInTransportModel(bool value) { m_includeConcInTransportModel = value; }
    qint32 status() const { return m_status; }
    void setStatus(qint32 value) { m_status = value; }
    const QDateTime& buildDateTime() const { return m_buildDateTime; }
    void setBuildDateTime(const QDateTime& value) { m_buildDateTime = value; }
    const QDateTime& modifiedDateTime() const { return m_modifiedDateTime; }
    void setModifiedDateTime(const QDateTime& value) { m_modifiedDateTime = value; }
    bool isAlwaysActive() const { return m_alwaysActive; }
    void setAlwaysActive(bool value) { m_alwaysActive = value; }
    bool isPrintFlagDependent() const { return m_printFlagDependent; }
    void setPrintFlagDependent(bool value) { m_printFlagDependent = value; }
    const QString& templateFilename() const { return m_templateFilename; }
    void setTemplateFilename(const QString& value) { m_templateFilename = value; }
    const QDateTime& templateBuildDateTime() const { return m_templateBuildDateTime; }
    void setTemplateBuildDateTime(const QDateTime& value) { m_templateBuildDateTime = value; }
    qint32 templateStatus() const { return m_templateStatus; }
    void setTemplateStatus(qint32 value) { m_templateStatus = value; }
    // What the run dialog shows of the operation under way: progressText when set (a line
    // spelled out by the caller), else the words of progressStep.
    const QString& progressText() const { return m_progressText; }
    void setProgressText(const QString& value) { m_progressText = value; }
    const ProgressStep& progressStep() const { return m_progressStep; }
    // The package's input file is written only while this is set; its writer clears it.
    bool rebuildWanted() const { return m_rebuildWanted; }
    void setRebuildWanted(bool value) { m_rebuildWanted = value; }
    // Not listed by the run dialogs, and the flow packages write nothing while it is set.
    bool isExcludedFromBuild() const { return m_excludedFromBuild; }
    void setExcludedFromBuild(bool value) { m_excludedFromBuild = value; }
    // The cells that the package's visual draws.
    const QList<ModflowCell>& displayCells() const { return m_displayCells; }
    void setDisplayCells(const QList<ModflowCell>& value) { m_displayCells = value; }
    // The visual loads the current data itself when no cells are loaded, and releases them after
    // drawing while the package is not edited.
    bool loadsForDrawing() const { return m_loadForDrawing; }
    void setLoadForDrawing(bool value) { m_loadForDrawing = value; }
    bool unloadsAfterDrawing() const { return m_unloadAfterDrawing; }
    void setUnloadAfterDrawing(bool value) { m_unloadAfterDrawing = value; }
    // The format version of the stored cell lists.
    double cellDataVersion() const { return m_cellDataVersion; }
    void setCellDataVersion(double value) { m_cellDataVersion = value; }
    bool isModified() const { return m_modified; }
    void setModified(bool value) { m_modified = value; }
    // The data (XEnum::ModelDataType) whose change outdates the input file.
    const QList<int>& dependsOnDataTypes() const { return m_dependsOnDataTypes; }
    void setDependsOnDataTypes(const QList<int>& value) { m_dependsOnDataTypes = value; }

    // What the package shows on the map (nothing without the interface library).
    ZModflowPackageDisplay& display() const { return *m_display; }

    // ---- Polygons and polylines drawn for the package (ZModflowPackageShapes.cpp) ----
public:
    // Number of values each polygon and each polyline vertex carries.
    int shapeValueCount() const { return m_shapeValueCount; }
    void setShapeValueCount(int value) { m_shapeValueCount = value; }
    // Layer and period of the loaded shapes; -2 none.
    int shapesLayer() const { return m_shapesLayer; }
    void setShapesLayer(int value) { m_shapesLayer = value; }
    int shapesPeriod() const { return m_shapesPeriod; }
    void setShapesPeriod(int value) { m_shapesPeriod = value; }
    // The picked object's text and the global vertex number last picked on the map.
    const QString& pickedText() const { return m_pickedText; }
    void setPickedText(const QString& value) { m_pickedText = value; }
    int pickedVertex() const { return m_pickedVertex; }
    void setPickedVertex(int value) { m_pickedVertex = value; }
    bool isDataLoaded() const { return m_dataLoaded; }
    void setDataLoaded(bool value) { m_dataLoaded = value; }

    virtual void UnloadData();
    void ClearPolygonsAndPolylines();
    ZPolygon2D* GetPolygon(const QString& id);
    ZBaseline2D* GetPolyline(const QString& id);
    QString GetPolygonID(int vertex);
    QString GetPolylineID(int vertex);
    void EmitPolygonChanged() { emit PolygonChanged(); }
    void EmitPolylineChanged() { emit PolylineChanged(); }

    // The shape files; false after a message.
    bool SavePolygonsToFile(const QString& fileName);
    bool LoadPolygonsFromFile(const QString& fileName);
    bool SavePolylinesToFile(const QString& fileName);
    bool LoadPolylinesFromFile(const QString& fileName);

    // One cell value combined with an operand by an operation code of ShapeValueApplication,
    // then clamped to [min, max]; the integer form truncates toward zero (Replace, Minimum and
    // Maximum truncate the operand first). Always true.
    bool ApplyOperation(int code, int& value, double operand, int min, int max);
    bool ApplyOperation(int code, double& value, double operand, double min, double max);

    // How the shapes reach the package's cells, when its kind is edited with drawn shapes.
    PackageShapes* shapes();
    // The Data menu's sum and average of the package's layers, when its array has them.
    PackageLayerSums* layerSums();

    // The map's menus while the package is edited with the Polygon or Polyline Tool.
    void showContextMenu() override;
    void showPickContextMenu(const QString& text, int vertex) override;

    // ---- Array exchange: import, export and modification of the loaded array ----
    // ---- (ZModflowPackageExchange.cpp, ZModflowPackageModify.cpp) ----
public:
    FilterFormatList getImportFormats() override;
    // The record files of the kind's row, else its array formats (the model's default ones for a
    // kind without its own), those the package's array does not fit left out.
    FilterFormatList getExportFormats() override;
    // The row's array export formats; empty for a kind without its own and for a data type of no kind.
    const QList<ExchangeFormat::Kind>& kindExportFormats() const;
    // The codes of the record files: every record, and the current layer's.
    static constexpr int kAllCellsFormat = 100;
    static constexpr int kLayerCellsFormat = 101;
    // The record files the kind's row names (every record and, for a list kind, the current
    // layer's), with its subject and patterns; empty for a kind without.
    FilterFormatList kindRecordFileFormats() const;
    bool exportToFile(const QString& fileName, int format, int option, const QList<double>& parameters) override;
    // Writes the loaded array (other layers of the 3-D layout from the stored rows of `name`);
    // false after a message when the file cannot be opened, and for an unknown format.
    bool ExportData(const QString& fileName, int format, const QString& name, const QList<double>& parameters);
    // The text-array imports (formats 0 to 3), combined into the array by the manipulation code
    // within the subgrid and the area; false when the file cannot be read, stored otherwise.
    bool ImportArrayFile(const QString& fileName, int format, const QString& arrayKey, int manipulation,
                         int startRow, int startColumn, int endRow, int endColumn, const QString& area);
    bool Import2DMatrix(QTextStream& in, int manipulation, const QString& area);
    bool Import2DModflowArray(QTextStream& in, int manipulation, const QString& area);
    bool Import3DModflowArray(QTextStream& in, const QString& arrayKey, int manipulation, const QString& area,
                              bool allLayersFromDatabase);
    bool ImportSurferGrid(QTextStream& in, int manipulation, const QString& area);
    // The raster (4) and point-file (5) imports into the named array, interpolated onto the
    // subgrid's cell centres and followed up (FollowUpImport) once stored.
    bool importScatteredData(const DataImportRequest& request, const QString& arrayName);
    // One attribute column of a shapefile: polygons give their cells the value, points,
    // multipoints and polyline vertices are interpolated onto the subgrid.
    bool ImportShapefile(const DataImportRequest& request, const QString& arrayKey);
    // The attribute columns of a shapefile (its field names), for the person to choose from;
    // empty when the file cannot be read.
    static QStringList shapefileColumns(const QString& fileName);
    // The attribute column the next shapefile import reads, as the import dialog's person chose
    // it; empty: the first. A column the file does not have imports nothing.
    const QString& shapefileColumn() const { return m_shapefileColumn; }
    void setShapefileColumn(const QString& value) { m_shapefileColumn = value; }
    // What the import dialog hands its request to; every package's loaded array by default
    // (ArrayDataExchange), a package of records or of several arrays answers its own.
    virtual PackageDataExchange* dataExchange();
    // The request's file combined into the loaded array (currentValues) by its format, the
    // result stored under arrayName: the text arrays, the rasters and point files, the shapefile.
    bool importIntoLoadedArray(const DataImportRequest& request, const QString& arrayName);
    // After an import of `format` changed the array: working files, the IBOUND and ICBOUND edit
    // buffers and, with "Auto Adjust", the neighbouring layer elevations.
    void FollowUpImport(int format);
    // The start of a record package's import: the dialog's subgrid (1-based rows and columns)
    // kept for the readers of the cell and array files.
    void keepImportSubgrid(int firstRow, int firstColumn, int lastRow, int lastColumn);
    // The end of an import: the model item shows its data again, at the model's current cell or
    // as it was shown.
    void showImportedData(bool atCurrentCell = false) const;
    // The loaded array combined with one value by an operation code, within [minimum, maximum]
    // and the area; stored for the layer, period and species.
    virtual void ModifyData(const QString& arrayKey, int field, int code, const QString& area, double value,
                            double minimum, double maximum, int layer, int period, int species, bool allLayers,
                            bool allPeriods);
    // The display cells of the current layer as polygons with "ID", "Layer", "Row" and "Column"
    // into a shapefile; false when the file cannot be written.
    bool ExportCellsToShapefile(const QString& fileName);
    // ---- Point data along polylines and point-file cropping (ZModflowPackagePointData.cpp) ----
    // The spacing in metres of the points of the extraction along polylines.
    void setExtractionResolution(int value) { m_extractionResolution = value; }
    // Inverse-distance estimates of an ASCII raster at the points (entries 1 and 2 of each are x
    // and y) of a geographic or Cartesian map; empty after a message when the raster cannot be
    // used.
    static QList<double> readESRIAsciiRasterAtPoints(const QString& fileName, const QList<QList<double>>& points,
                                                     int neighbours, bool geographicMap);
    // One line per point along the polylines (by position in `polylines`): number, name,
    // position, chainage and the raster's value there.
    bool WriteDataAlongPolylines(const QString& rasterFile, const QString& outputFile, const QList<int>& lines);
    // The points of a point file that lie outside the polygon (of a geographic or Cartesian
    // map), into outputFile.
    static bool CropPointFile(const QString& inputFile, const QString& outputFile, const ZPolygon2D& polygon,
                              bool geographicMap);
    // Cells ModifyData selected in its last call (1) and left alone (0).
    const QList<int>& lastModifiedMarks() const { return m_lastModifiedMarks; }
    void setLastModifiedMarks(const QList<int>& value) { m_lastModifiedMarks = value; }
    // The loaded array (mode 0) or every layer (mode 1) combined with a stored source array.
    virtual bool ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod, int sourceSpecies,
                                 int code, int destinationMode, int field, const QString& area,
                                 int destinationPeriod);
    bool ApplySourceDataCurrentLayer(const QString& sourceKey, int sourceLayer, int sourcePeriod,
                                     int sourceSpecies, int code, const QString& area);
    bool ApplySourceDataAllLayers(const QString& sourceKey, const QString& destinationKey, int sourceLayer,
                                  int sourcePeriod, int sourceSpecies, int code, const QString& area,
                                  int destinationPeriod);

public slots:
    // Redraw the package's polygons (polylines) in the main view; only while the Tools menu's
    // Polygon Tool (Polyline Tool) is checked.
    void DrawPolygons();
    void DrawPolylines();

    void AddPolygons(const QList<ZPolygon2D>& list);
    void DeletePolygon(const QString& id);
    void DeletePolygon();
    void DeleteAllPolygons();
    void DeletePolyline(const QString& id);
    void DeletePolyline();
    void DeleteAllPolylines();
    void Remove_Polygon_Vertex();
    void Remove_Polyline_Vertex();
    void Clear_Polygon_Data();
    void Clear_Polyline_VertexData();
    void PolygonSelected(int index);
    void PolylineSelected(int index);
    void ZoomToPolygon(int index);
    void ZoomToPolyline(int index);
    // The polygons or polylines with their names into the shapefile.
    void exportPolygonsToShapefile(const QString& fileName);
    void exportPolylinesToShapefile(const QString& fileName);

    // Stores the loaded layer's array (the layer's row of the current period and species).
    virtual void UpdateBinaryFile(int layer);

    // The model's project is geographic, as its session says.
    bool inGeographicProject() const;
    // Raises the change mark of the model's session; nothing without a session.
    void markProjectChanged();

protected:
    // The preferences the model was given; null without preferences.
    const Preferences* preferences() const;
    // The digits values are shown with: the model's preferences', else their default.
    int displayPrecision() const;
    // The cell a property-table request names; false without a cell.
    bool inspectedCell(int index3D, int& column, int& row, int& layer) const;
    // Makes the display again, for a derived class whose display depends on its own type (the
    // base constructor's display sees only the base).
    void recreateDisplay();
    // After a section cell's edit: the section view drawn again, the map's drawing when the
    // cell lies in the map's layer, and the cell's data when it is the model's current cell.
    void showSectionCellEdit(const std::function<void()>& redrawView, int layer, int row, int column);

    // The working buffers of the package family, which the packages fill and change in place:
    // the loaded layer (NCOL*NROW values, index column + row*NCOL), the cells the package's
    // visual draws, and the row and column sections with the layers edited in them.
    QList<double> m_currentValues;
    QList<ModflowCell> m_displayCells;
    QList<double> m_rowSectionValues;
    QList<double> m_linkedRowSectionValues;  // the same row of a linked array
    QList<double> m_columnSectionValues;
    QList<double> m_linkedColumnSectionValues;
    QList<int> m_sectionEditedLayers;  // layers edited in a section since it was loaded
    int m_sectionRow = -1;             // the loaded sections; -1 none
    int m_sectionColumn = -1;

private:
    // The base's state, each field described at its accessor above.
    int m_loadedPeriod = -2;
    int m_loadedLayer = -2;
    int m_loadedSpecies = -2;
    bool m_periodDependent = false;
    bool m_speciesDependent = false;
    bool m_twoDimensional = false;
    bool m_notifyCellDataChanged = true;
    bool m_cellDataChangedMark = false;
    bool m_keepDataOnImport = false;
    // The period statuses kept with the edit's backup and with the copy taken before an import.
    QMap<int, StatusNote> m_periodDataStatusBackup;
    QMap<int, StatusNote> m_periodDataStatusBeforeImport;
    QMap<QString, bool> m_dataArrayNames;
    ZItemLink* m_item = nullptr;
    QString m_key;
    bool m_zeroAllowed = false;
    double m_minimumValue = 0.0;
    double m_maximumValue = 0.0;
    double m_defaultValue = 0.0;
    bool m_realValued = true;
    QColor m_color0 = Qt::blue;
    QColor m_color1 = Qt::gray;
    QColor m_color2 = Qt::red;
    bool m_isVisible0 = true;
    bool m_isVisible1 = true;
    bool m_isVisible2 = true;
    qint32 m_floodFillParameter = 0;
    qint32 m_vertexLabel = 0;
    QMap<int, StatusNote> m_periodDataStatus;
    bool m_includeConcInTransportModel = true;
    qint32 m_status = 0;
    QDateTime m_buildDateTime;
    QDateTime m_modifiedDateTime;
    bool m_alwaysActive = false;
    bool m_printFlagDependent = false;
    QString m_templateFilename;
    QDateTime m_templateBuildDateTime;
    qint32 m_templateStatus = 0;
    QString m_progressText;
    ProgressStep m_progressStep;
    bool m_rebuildWanted = true;
    bool m_excludedFromBuild = false;
    bool m_loadForDrawing = false;
    bool m_unloadAfterDrawing = false;
    double m_cellDataVersion = 1.0;
    bool m_modified = false;
    QList<int> m_dependsOnDataTypes;
    int m_shapeValueCount = 1;
    int m_shapesLayer = -2;
    int m_shapesPeriod = -2;
    QString m_pickedText;
    int m_pickedVertex = -1;
    bool m_dataLoaded = false;
    QString m_shapefileColumn;
    // Settings of the extraction along polylines: neighbours of the raster interpolation and the
    // spacing of the points in metres.
    int m_extractionNeighbours = 5;
    int m_extractionResolution = 1;
    QList<int> m_lastModifiedMarks;

    std::unique_ptr<DetachedPackageParts> m_detachedParts;  // only when made without a model
    PackageParts m_handedParts;
    ModelGrid* m_grid = nullptr;
    ModelPackageSet* m_packageSet = nullptr;
    ModflowRunSettings* m_runSettings = nullptr;
    ModelSessionLink* m_sessionLink = nullptr;
    ModelResultHooks* m_resultHooks = nullptr;
    ModflowFileModel* m_engineFiles = nullptr;
    PackageModelServices* m_services = nullptr;

    // Binds the parts the model hands its packages, or the package's own detached ones.
    void takeParts(const PackageParts& parts);
    // The caller's tick, then whether the model's stop flag is set.
    bool stopRequestedAfterTick();

    // A package imported on its own, outside its model's import, keeps its own parameter names
    // while it reads: true when they were begun here (the caller ends them); false when the
    // model's import keeps them.
    bool beginOwnParameterNames();
    void endOwnParameterNames();

    void putPeriodStatus(int period, int existence, int use);
    void storeEditedData(int period, int layer, int species);
    QByteArray composeBasicSettings();
    // Hands each field of the basic-settings row to `visit`, in written order.
    template <typename Visit>
    void visitBasicSettings(const Visit& visit, const QDateTime& now);
    // Whether the document last written or read holds the package's settings as they are now,
    // its own build result aside.
    bool storedDocumentHoldsSettings();
    // Keeps the document's bytes as stored and the build result they hold. Forgetting them (the
    // stored rows were replaced or deleted) makes the next build store the document whole, and,
    // when a result row may stand, the next document drop it.
    void keepStoredDocument(const QByteArray& document);
    void forgetStoredDocument(bool resultRowMayExist);

    QByteArray m_storedDocument;
    PackageBuildResult m_storedDocumentResult;
    bool m_buildResultRowMayExist = false;  // written or read since the document was last stored

    std::unique_ptr<ZModflowPackageDisplay> m_display;
    std::unique_ptr<ArrayDataExchange> m_arrayExchange;  // made on the first request

signals:
    // One more step of an interpolation between periods is done.
    void AdvanceInterpolationStep(int step);
    void PolygonChanged();
    void PolylineChanged();
    void PolylineVertexRemoved(const QString& vertexId);
};

// Drops the backup rows of one data type's array (the key of that ModelDataType entry).
bool deleteBackupByType(const QString& modelId, int dataType);
