#pragma once

#include "core/interaction/ProgressTask.h"
#include "core/interaction/ProgressTick.h"
#include "core/model/ZFDModel.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/TransportLinkOptions.h"
#include "core/model/CellValueMask.h"
#include "core/model/CellValueSource.h"
#include "core/model/DefaultPropertyValues.h"
#include "core/model/ImportHeldLayers.h"
#include "core/model/ImportOutcome.h"
#include "core/model/InspectionOutcome.h"
#include "core/model/ModelEngineFiles.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelNotices.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelPackageServices.h"
#include "core/model/PackageParts.h"
#include "core/model/ModelResultHooks.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/ModelSessionLink.h"
#include "core/model/ZCamera.h"
#include "core/model/ZKeptLayerFiles.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/geometry/PlaneRotation.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

class FolderEntries;
class ModelRowsTransaction;
class QFile;
class QTextStream;
struct ModflowInputFile;
struct NameFileOutput;
class ZMt3dData;
class ZModflowResultReaders;
class QXmlStreamAttributes;
class QXmlStreamReader;
class QXmlStreamWriter;
class ZModelTreeLink;
class ZModflowDiscretization;
class ZModflowDrawdownResult;
class ZModflowFlowResult;
class ZModflowGridData;
class ZModflowHeadResult;
class ZModflowSWI2Result;
class ZModflowPackage;
class ZModflowPackageOutputs;
class ZModflowPestSetup;
class ZModflowGsflowSetup;
class GsflowData;
class PestData;
class ZModflowSFR2Cell;
class ZModflowObservationSet;
class ProgressSteps;

// One MODFLOW model of the project: identity, folder, imported name-file entries, units and
// georeference (ZFDModel), its transport, PEST and GSFLOW set-ups, and its parts: its grid and the
// cell the person is at (grid), its packages (packageSet), the settings that shape the engine
// input files it writes and the runs (runSettings), the open project's session and preferences it
// was given (sessionLink), its result files and their readers (results) and what its packages say
// they did, for its tree item to show (notices). The engine-file readers and writers see it
// through its engineFiles (a ModelEngineFiles that answers for it); its grid reads cell values
// from it as a CellValueSource.
class ZModflowData : public ZFDModel,
                     public CellValueSource
{
public:
    // The model's parts.
    ModelGrid& grid() { return m_grid; }
    const ModelGrid& grid() const { return m_grid; }
    ModelPackageSet& packageSet() { return m_packageSet; }
    const ModelPackageSet& packageSet() const { return m_packageSet; }
    ModflowRunSettings& runSettings() { return m_runSettings; }
    const ModflowRunSettings& runSettings() const { return m_runSettings; }
    ModelSessionLink& sessionLink() { return m_sessionLink; }
    const ModelSessionLink& sessionLink() const { return m_sessionLink; }
    ModelResultHooks& results() { return m_results; }
    const ModelResultHooks& results() const { return m_results; }
    ModelNotices& notices() { return m_notices; }
    const ModelNotices& notices() const { return m_notices; }
    // The model's engine files as the readers and writers of formats/ see them: the stored rows,
    // the imported name file's entries, the import's read consent and notes (ModelEngineFiles).
    ModflowFileModel& engineFiles() { return m_engineFiles; }
    const ModflowFileModel& engineFiles() const { return m_engineFiles; }
    // What the model does for its packages, as it hands it to each package that joins it.
    PackageModelServices& packageServices() { return m_packageServices; }
    // All the parts above, as the model hands them to a package it makes.
    PackageParts packageParts();

    // A model made in code, outside the tree: its id is a fresh key.
    ZModflowData();
    // The model of a tree item: it links itself to the item, takes the first free id of the open
    // project ("<project base name>_<n>") and, when databaseKey names a stored model ("_XML"),
    // reads it back.
    ZModflowData(ZModelTreeLink* item, const QString& databaseKey);
    ~ZModflowData() override;

    ZModflowData(const ZModflowData&) = delete;
    ZModflowData& operator=(const ZModflowData&) = delete;

    QString getClassName() const override { return QStringLiteral("ZModflowData"); }

    // The model's document in the project's object table (key m_qsStorageKey): its settings,
    // the child objects of its tree item in tree order, and the owned packages, each of which
    // stores itself. writeXML ends an edit in progress without asking first.
    bool writeXML() override;
    bool readXML() override;
    // The document alone, without the database; readDocument fills the fields from it and
    // returns false (with the reader's message in error, empty for a missing or empty
    // document) when it is not well formed.
    QByteArray composeXML();
    bool readDocument(const QByteArray& document, QString* error);
    int CountTreeItems() override;

    // The first free model id of the project: "<base>_<n>" for the smallest n >= 1 for which
    // nothing named so exists in the project folder and no id of takenIds is the same. The base is
    // a plain name made of baseName (ProjectPaths::plainNameFrom; "model" when nothing of it is
    // left), short enough that the ID is a plain name too: the ID names the model's folder, and
    // a project holding another ID is refused when it is opened.
    static QString chooseModelId(const QString& projectFolder, const QString& baseName,
                                 const QStringList& takenIds);

    // Builds the grid of a new model: a discretization is made for the model, fill sets its
    // size and the new-grid settings (it stands where the new-model dialog stands and returns
    // false when that was cancelled, which removes the discretization again), the grid, layers
    // and periods are built and stored, and the model's times follow the discretization.
    bool InitializeNewModel(const std::function<bool(ZModflowDiscretization&)>& fill);
    // The solver of a new model: a PCG package with its default settings stored, selected.
    void CreateDefaultSolver();
    // After the georeference changed: the grid's corners, nodes and cell centres follow it (in
    // the map rotation the model is given; the interface turns the map first).
    void ApplyGeoreference();
    // The map rotation that lays the grid's rows level on the screen: the grid's azimuth less a
    // quarter turn, about its lower-left corner in map coordinates (a geographic project's
    // corner in World Mercator metres).
    PlaneRotation gridLevelRotation() const;
    // The map's rotation, by which the grid's world points are turned: the interface's map view
    // gives its own when the model's item adopts the model and keeps it up to date; a model
    // given none (tools, tests) is not turned. The rotation must outlive the model's use of it.
    void setMapRotation(const PlaneRotation* rotation) { m_mapRotation = rotation; }
    const PlaneRotation& mapRotation() const;
    // The open model of that id (null when none is open).
    static ZModflowData* liveModelWithId(const QString& modelId);

    // Schedules the model's folder for deletion at the next save of the project.
    void RegisterModelFolder() override;
    // Deletes the packages and the working files of the model; the stored rows stay.
    void RemoveModel();
    void clearData() override { RemoveModel(); }

    // The package kinds that the model reaches through a typed pointer; their table is
    // PackageKindTable.
    using PackageKind = ::PackageKind;
    // Cell arrays of a data type (hydraulic conductivity, elevations, IBOUND ...) without a tree
    // item, over the value range of stored arrays: grid refinement rewrites the stored arrays
    // through them. The package library installs the factory; without one nothing is made.
    using CellArrayFactory = std::function<ZModflowPackage*(ZModflowData&, int dataType)>;
    static void registerCellArrayFactory(const CellArrayFactory& create);
    // What the package library checks of the whole model once every package file of an imported
    // name file is read (what two files say together); a refusal throws a ModflowReadError.
    using ImportedModelCheck = std::function<void(ZModflowData&)>;
    static void registerImportedModelCheck(const ImportedModelCheck& check);
    std::unique_ptr<ZModflowPackage> makeCellArray(int dataType);

    // The transport model, created on first use; never null.
    ZMt3dData* GetMt3dData() const;
    // The transport model when it was made, null before its first use.
    ZMt3dData* madeMt3dData() const { return mt3dData.get(); }
    // The PEST set-up, made on first use by the installed factory; null without one.
    // (ZModflowDataPest.cpp)
    using PestSetupFactory = std::function<std::unique_ptr<ZModflowPestSetup>(ZModflowData&)>;
    static void registerPestSetupFactory(const PestSetupFactory& create);
    ZModflowPestSetup* GetPestSetup();
    PestData* GetPestData();
    // The set-up when one was made; never makes one.
    ZModflowPestSetup* existingPestSetup() const { return pestSetup.get(); }
    // The GSFLOW data, made on first use by the installed factory and kept until the model
    // clears its data. (ZModflowDataGsflow.cpp)
    using GsflowSetupFactory = std::function<std::unique_ptr<ZModflowGsflowSetup>(ZModflowData&)>;
    static void registerGsflowSetupFactory(const GsflowSetupFactory& create);
    GsflowData* GetGsflowData();
    bool hasGsflowData() const { return gsflowSetup != nullptr; }

    // The packages every model has, by PrimaryFlowPackage (LPF, BCF or UPW: the other two
    // flow packages are left out of the build, and NWT goes with UPW only) and
    // SelectedModflowSolver: the flow package, the discretization, BAS6, OC, GAGE and the solver are
    // made when missing; then the packages are sorted by display name.
    void CreateRequiredPackages();
    // The flow package UPW runs with the Newton solver only: NWT becomes the selected solver and
    // is made when missing.
    void UseNWTSolver();
    // The solver follows the primary flow package: NWT with UPW (UseNWTSolver), PCG instead of
    // NWT with any other.
    void FitSolverToFlowPackage();
    // The package of SelectedModflowSolver, made when missing; nothing for a value that names no
    // solver.
    void CreateSelectedSolver();

    // The current layer's IBOUND and ICBOUND edit buffers as stored (all ones when not stored).
    void LoadCurrentLayerIBOUND();
    void LoadCurrentLayerICBOUND();

    // Whether the cell may wet again: rewetting is in use (IWDFLG, the wetting settings stored,
    // the wetting object active), the layer's type lets it wet under the flow package (never
    // under UPW) and its WETDRY value is not 0.
    bool IsWettableCell(int index3D) const;

    // The flows out of the stream locations of a location file, per time step of the SFR
    // listing "modflow.sfr2.list" in the model folder, into a CSV file. cancelled(line, lines) is
    // asked before each listing line; true stops (and gives false).
    bool ExtractFlowData(const QString& locationName, const QString& outputName,
                         const std::function<bool(int, int)>& cancelled = {});

    // Values per line of written arrays from wrapOption: 1 → 10, 2 → 20, 3 → 50, 4 → 100, else 0 (no wrapping).
    int GetValuesPerLine() const;

    // <project folder>/<m_id>, without a trailing slash; with create the folder is made, when it
    // lies inside the project folder.
    QString GetModelFolder(bool create) const;
    // True when the model folder lies inside the project folder (its links followed); otherwise
    // tells the person that nothing is written there. Every build asks first.
    bool ModelFolderMayBeWritten() const;
    // The model folder a build writes into, with a trailing "/": made when missing, and the
    // unfinished files of a killed build's writes removed from it. Empty when the folder may not
    // be written (the person was told).
    QString BuildFolderPath() const;
    QString GetModelFolderPath(bool create) const;  // the same with a trailing "/"
    // <model folder>/binary; with create it is made a real folder of its own (a link there is
    // replaced, the person told), when it lies inside the project folder.
    QString GetBinaryFolder(bool create) const;
    // projectFolder when set, else the folder of the project file the model's rows are in
    // (ModelDataStore::workingDatabasePath); empty without either.
    QString projectFolderPath() const;

    // Name-file entries of an imported model.
    ModflowInputFile* GetInputFileByType(const QString& type) const;
    ModflowInputFile* GetInputFileByUnit(const QString& unit) const;
    // fileName of the first entry whose unit reads as the number; empty when none.
    QString GetInputFileNameByUnit(int unit) const;
    ModflowInputFile* AddInputFile(const QString& fileType, const QString& fileName, const QString& unit);
    void ClearInputFiles();

    // ---- Import of a MODFLOW model from its name file (ZModflowImport.cpp) ----
    // Checks every entry of a name file before anything is imported: false with a message at the
    // first entry of fewer than three fields or whose file is missing; false without a message
    // when the file does not open. The person is then asked about the files it lists that they did
    // not choose (readConsent): false, the refusal kept as importFailure, when they did not allow
    // them to be read.
    // `listed`, where given, holds the listings of the name file's folders for a reading after it.
    bool ValidateNameFile(const QString& nameFile, FolderEntries* listed = nullptr);
    // Fills the entries from a name file (types lower case, files as absolute paths found without
    // regard to letter case); entries whose file is missing are logged and left out. False when
    // the file does not open, and when the person did not allow the files it lists that they did
    // not choose to be read (readConsent; no entry is kept then). The log may be null; `listed`
    // as for the validation.
    bool ReadNameFile(const QString& nameFile, QTextStream* log, FolderEntries* listed = nullptr);
    bool LocateInputFile(QTextStream* log, QString& fileName, int& unit, const QString& fileType);
    // Opens "modflow_import_log.txt" in the folder afresh as importLog.
    void OpenImportLog(const QString& folder);
    void CloseImportLog();
    // First phase: grid, zone and multiplier arrays, basic, flow and output-control packages. The
    // result readers let go of the model folder's files first.
    bool ImportBasicFiles(const QString& nameFile, QTextStream* log);
    // The name-file type of a listed flow package the program does not read ("huf2"); empty when
    // BCF, LPF or UPW is listed.
    QString unreadFlowPackageType() const;
    // Second phase: every further package and solver in name-file order. Ends the import's
    // transaction (importRows): committed when every package was read, rolled back otherwise.
    // The tick (may be null) is called between the packages and inside their long reads.
    bool ImportPackageFiles(QTextStream* log, ProgressTick* tick = nullptr);
    // The rest of the import once the person accepted the model set-up dialog, which picked the
    // name file and ran the first phase: the results the model folder holds, the second phase
    // and a SEAWAT model's transport part. Nothing without a first phase that succeeded. A
    // refused import offers its log ("modflow_import_log.txt", to show as a text file; Yes keeps
    // the folder until the next save, see removeRefusedImportFolder); an imported SEAWAT model
    // offers the log of its transport part as that import does. The tick (may be null) is called
    // between the steps of both phases.
    ImportOutcome ImportModelFromNameFile(ProgressTick* tick = nullptr);
    // After a refused import: its model folder goes now, or with the next save when its log is shown.
    void removeRefusedImportFolder(bool logShown);
    // Some entry's type contains "btn": the transport part is imported after the flow model.
    bool listsTransportFiles() const;
    // The import log opened by OpenImportLog (null when none is open); a log of the caller's
    // may stand in for it.
    QTextStream* importLog() const { return m_importLog.get(); }
    void setImportLog(std::unique_ptr<QTextStream> log);
    // PVAL values by lower-case parameter name.
    const QMap<QString, double>& pvalValues() const { return m_pvalValues; }
    void setPvalValue(const QString& lowerCaseName, double value) { m_pvalValues.insert(lowerCaseName, value); }
    void clearPvalValues() { m_pvalValues.clear(); }
    // The PVAL file's line of each name, as the engine compares it.
    const QHash<QString, int>& pvalLines() const { return m_pvalLines; }
    // The first refusal of the running import (a value that cannot be read, with its file and
    // line), shown to the person when the import fails; cleared when a name file is validated.
    const QString& importFailure() const { return m_importFailure; }
    void setImportFailure(const QString& message) { m_importFailure = message; }
    // Keeps the first refusal; the readers call it where they catch one.
    void noteImportFailure(const QString& message)
    {
        if (m_importFailure.isEmpty())
            m_importFailure = message;
    }
    // Into the import log, when one is open.
    void noteImportWarning(const QString& message);
    // The parameter names the running import defined, as the engine compares them, with the
    // place of each definition: kept from the name file's basic files to the end of its package
    // imports, or through the import of one package on its own.
    const std::optional<QHash<QString, QString>>& importedParameterPlaces() const { return m_importedParameterPlaces; }
    // Starts an empty record of them; false (the running record kept) when one is kept already.
    bool startParameterPlaces();
    void endParameterPlaces() { m_importedParameterPlaces.reset(); }
    // The running import's one transaction of the project file, from the basic files to the end
    // of the package files (of ImportModelFromNameFile when it runs them): one durable commit for
    // the whole import, and nothing of it kept when it fails or is abandoned (another name file
    // chosen, the set-up cancelled, the model discarded).
    void abandonImportRows();
    // IBOUND and the elevations as the basic files' import stored them, for its checks.
    const ImportHeldLayers& importHeldLayers() const { return m_importHeldLayers; }
    void holdImportLayer(const QString& name, int layer, const QList<double>& values)
    {
        m_importHeldLayers.hold(name, layer, values);
    }
    QString parameterNameProblem(const QString& name, const QString& place);
    // ---- end of import ----

    // The rest of the model as the engine-file readers and writers see it: the import's name
    // file and PVAL values, the active PEST parameters and the "ModelData" rows of this model.
    // The imported name file's path and its absolute folder.
    QString importedNameFile() const { return m_importNameFile; }
    QString importedFolder() const { return m_importFolder; }
    void setImportedNameFile(const QString& path) { m_importNameFile = path; }
    void setImportedFolder(const QString& folder) { m_importFolder = folder; }
    double parameterValue(const QString& lowerCaseName, double fallback) const;
    bool isActivePestParameter(const QString& name) const;
    bool readStoredReals(const QString& name, int layer, int period, int species,
                         QList<double>& values) const;
    bool writeStoredReals(const QString& name, int layer, int period, int species,
                          const QList<double>& values);
    bool readStoredIntegers(const QString& name, int layer, int period, int species,
                            QList<int>& values) const;
    bool writeStoredIntegers(const QString& name, int layer, int period, int species,
                             const QList<int>& values);
    bool visitStoredRow(const QString& name, int layer, int period, int species,
                        const ModflowFileModel::StoredBytesUse& use) const;
    bool storedRowExists(const QString& name, int layer, int period, int species) const;
    bool storedLayerExists(const QString& name, int layer) const;

    // Whether written arrays carry the engine's print flag: output control's PrintInputValues
    // (off while the model has no output control).
    bool PrintInputValues() const;

    // NCOL and NROW of the discretization (the grid's); -1 without one.
    int GetNumberOfColumns() const { return m_grid.GetNumberOfColumns(); }
    int GetNumberOfRows() const { return m_grid.GetNumberOfRows(); }

    // Per-layer working files. Each layer of a stored array (key such as "MDT_CellTop",
    // "MDT_IBOUND", "MDT_HK") has a working copy "<key>_Layer<n>.bin" (n = layer + 1) in the
    // binary folder: NCOL x NROW doubles in the machine's byte order, row after row, no header.
    // Single cells are written there and read from the file's values, kept in memory from the
    // first read of one of its cells (layerFiles, at most as many values as the application's
    // cell-cache limit); the tops and bottoms of models below that limit are in addition kept
    // in cellTopCache() and cellBottomCache().
    // Writing an array's rows through ModelDataStore drops the files and caches made from
    // them, so the next read takes the stored values.
    //
    // Value of one cell (3-D index column + NCOL * (row + NROW * layer)); without a file the
    // value is read from the stored row (no file is made). The current layer's IBOUND comes from its edit buffer while
    // that has a layer's size. The largest finite double when no value can be had.
    // A cell of a kept layer is read inline (see below); calls through the model need no table.
    double GetCellValue(int index3D, const QString& arrayName) const final;
    // The same values a layer at a time: the edit buffer, the layer's file or its stored row
    // copied whole (a stored row is kept decoded as a second cell read keeps it).
    void GetLayerCellValues(int layer, const QString& arrayName, std::vector<double>& values) const override;
    // Writes one cell into the layer's file (made first when missing) and the caches; the stored
    // rows stay as they are. True also when the cell lies beyond the end of an older file.
    bool SetCellValue(int index2D, int layer, double value, const QString& typeKey);
    // Told by the discretization when the model gets or loses one, or one of its counts changes:
    // the kept layers read cells by the grid's size as it is now.
    void gridSizeChanged();
    // (Re)writes a layer's file from the stored row, the rest of the layer (or all of it without
    // a row) at defaultValue. False for a layer outside the grid, an array that has no row at
    // all, a working file its owner may not write (unwritableWorkingFiles), or a file that cannot
    // be written.
    // The file is always rewritten; force is kept for the callers that ask for it.
    bool CreateLayerBinaryFile(const QString& typeKey, bool force, int layer, double defaultValue);
    // Every layer, each attempted; true when all were written.
    bool CreateLayerBinaryFiles(const QString& typeKey, bool force, double defaultValue);
    // Writes values (at most a layer's worth, the rest at 0) as the layer's file.
    bool WriteLayerBinaryFile(const QString& typeKey, int layer, const QList<double>& values);
    // Deletes the files "<key>_Layer*.bin" (any letter case) of one array, or every "*.bin".
    void DeleteLayerBinaryFiles(const QString& typeKey);
    void DeleteAllLayerBinaryFiles();
    QString GetBinaryFolderPath(bool create) const;  // the binary folder with a trailing "/"
    // The tops or bottoms (kCellTop or kCellBottom) of every layer, just stored as these rows
    // whole, kept as the cache a read of the rows would fill: the import's checks then read the
    // elevations without decoding the rows again. Nothing is kept where a working file could
    // stand for a row (the binary folder is there) or above the cell-cache limit.
    void keepStoredElevations(const QString& typeKey, const QList<QList<double>>& layers) const;
    // The model's own working files ("<key>_Layer<n>.bin") that their owner may not write (left
    // so by an earlier run or by someone else). The model asks nothing: the interface asks the
    // question of them before an edit starts and hands the answer to answerUnwritableFiles.
    // Until a Yes a write into one is refused, said once per file unless the person said No.
    QStringList unwritableWorkingFiles() const;
    static QString unwritableFilesQuestion(const QStringList& paths);
    // Yes makes each file (of the model's own working files only) writable by its owner; false,
    // with the reason said, when one could not be. No leaves them as they are.
    bool answerUnwritableFiles(const QStringList& paths, bool makeWritable);
    // Stored tops and bottoms of every layer resampled for split columns and rows, or split
    // into sub-layers of equal thickness, before the grid takes its new size. The working
    // files are left to the caller.
    void RefineCellTopsBottomsInPlane(const QList<int>& columnCounts, const QList<int>& rowCounts);
    void RefineCellTopsBottomsLayers(const QList<int>& layerCounts);
    // Called by the ModelData writers: rows of name (upper case) and layer (-1: any layer;
    // prefix: every name beginning with it) of the model changed.
    static void ArrayRowsChanged(const QString& modelId, const QString& name, int layer, bool prefix);
    // Every layer's tops (bottoms) one after the other, as GetCellValue reads them for models
    // below the cache limit; empty until the first read.
    const QList<double>& cellTopCache() const { return m_cellTopCache; }
    const QList<double>& cellBottomCache() const { return m_cellBottomCache; }

    // ---- Grid refinement (ZModflowGridRefinement.cpp) ----
    // Splits each column, row and layer into counts[i] parts (1 = unchanged) and carries every
    // package's data of every period, the stored cell arrays and elevations and the
    // discretization over to the refined grid. Returns at once when no count exceeds 1.
    // Afterwards every package has status 6, the working files are gone and the current period
    // and layer are those of before.
    void RefineModelGrid(const QList<int>& columnCounts, const QList<int>& rowCounts, const QList<int>& layerCounts);
    // Refines the stored rows of one array type (period and species -1 for none) when the model
    // has any; the progress (may be null) advances by one in any case.
    void RefineStoredArray(int type, const QList<int>& columnCounts, const QList<int>& rowCounts,
                           const QList<int>& layerCounts, ProgressSteps* progress, int period, int species);
    // The array types refined once, in their order, and those refined per stress period.
    static const QList<int>& refinedArrayTypes();
    static const QList<int>& refinedPeriodArrayTypes();
    // The progress dialog of long operations (which one, number of steps); the interface
    // installs it. Without one no progress is shown.
    using ProgressDialogFactory = std::function<std::unique_ptr<ProgressSteps>(ProgressTask task, int steps)>;
    static void setProgressDialogFactory(const ProgressDialogFactory& factory);
    // The installed progress dialog, or one that shows nothing; never null.
    static std::unique_ptr<ProgressSteps> showProgress(ProgressTask task, int steps);
    // The caller's tick of the long operation in progress (an import, a build): handed to the
    // operation's entry point and held here until it returns (ProgressTickScope), for the package
    // readers and writers the operation calls; null when none was handed.
    ProgressTick* operationTick() const { return m_operationTick; }
    void setOperationTick(ProgressTick* tick) { m_operationTick = tick; }
    void tickProgress(ProgressTick::Input input = ProgressTick::Input::Held) const
    {
        if (m_operationTick)
            m_operationTick->tick(input);
    }

    // The packages whose input file holds data of the kind (an XEnum::ModelDataType), those of
    // the transport model apart (MarkPackagesModified marks both).
    QList<ZModflowPackage*> packagesOutdatedBy(int dataType) const;
    // After a change of one kind of data (an XEnum::ModelDataType): every package of the model
    // and of its transport model whose input file holds such data gets status 6 (data changed),
    // and the packages that list the type in dependsOnDataTypes are marked modified.
    void MarkPackagesModified(int dataType);
    // The kind's package, made with the kind's factory when the model has none (null without a
    // factory).
    ZModflowPackage* packageCreatedOnUse(PackageKind kind);
    // The outputs of output control, its package made on use (null without outputs).
    const ZModflowPackageOutputs* outputControl();

    // ---- Engine input build (ZModflowInputBuild.cpp) ----
    // Writes into the model folder "modflow.nam", "modflow.lmt" (when output control saves the
    // transport link) and the input file of every active package marked for rebuilding, in
    // package order, with the log "modflow_build_log.txt". False when a file cannot be opened,
    // when the person stopped the build (no later package is built), or when a package's writer
    // failed (status 2 or 5; the log says which, and the other packages are still built).
    // The tick (may be null) is called between the packages with the person's input taken: the
    // stop request is looked at right after it.
    bool BuildInputFiles(ProgressTick* tick = nullptr);
    // The packages a MODFLOW run takes: the active ones that write a file of their own, of the
    // solvers the selected one only.
    QList<ZModflowPackage*> runPackages() const;
    // Whether the model's input changed after a MODFLOW run wrote a result file at `written`: a
    // package the run takes changed since (ZModflowPackage::inputChangedAfter), or the name file
    // the model would write now is not the one its last build wrote (a package switched on or
    // off, another output asked for). Nothing is known of the run of results that no build of
    // the model folder preceded (a folder without a name file): false then.
    bool inputChangedAfter(const QDateTime& written);
    // The options the link file "modflow.lmt" is written with: an imported model's own (its LMT6
    // file's), else the program's, whose PACKAGE_FLOWS follows output control's stream and lake
    // switches where those packages are in use (the stream flows only for a transport model that
    // reads them).
    TransportLinkOptions transportLinkOptions() const;
    // The name-file lines of the subsidence package's outputs: the units an imported file saves
    // into, else the program's units 513 to 515 by its save switches.
    QString subsidenceNameFileLines(const ZModflowPackageOutputs& sub) const;
    // The output files of the active packages (their gages, net fluxes, reach flows) as the name
    // file lists them: where packages give one unit for outputs of one form (an imported model's
    // stream gage and unsaturated-zone gage), the first package's file stands for all of them, as
    // the engine writes them into the one file of the unit.
    QList<NameFileOutput> packageOutputFiles() const;
    // The flow model's lines of a name file (the MODFLOW name file's, but its LIST line), for an
    // engine that runs the flow beside its own packages (SEAWAT): the link file's options are
    // `linkFileName`.
    QString flowNameFileEntries(const QString& linkFileName);
    // The link file's options as MODFLOW-2000's link package reads them (SEAWAT's): without
    // PACKAGE_FLOWS, a keyword it stops on; its unit one the name file text leaves free.
    QString modflow2000LinkFileText(const QString& nameFileText) const;
    // The file the name file lists for a package's output (its own, or the one it shares).
    QString writtenOutputFileName(const NameFileOutput& file) const;
    // Why a build may not write the files of a name file (its name and text) and of these
    // packages (the active ones' stored names, WrittenFileNames), with the flow-transport link
    // file's output where output control saves it; empty when it may. Every flow and transport
    // build asks before it writes anything.
    QStringList refusedFileNames(const QString& nameFileName, const QString& nameFileText,
                                 const QList<ZModflowPackage*>& packages) const;
    // The cells marked for holding one value (the grid view draws them).
    const CellValueMask& cellMask() const { return m_cellMask; }
    // Marks the cells of values (2-D indices) equal to value, in place of the earlier marks.
    CellValueMask::Summary markEqualValueCells(const QList<double>& values, double value, const QColor& color,
                                               int opacity)
    {
        return m_cellMask.mark(m_grid, values, value, color, opacity);
    }
    // Adds one cell (2-D index) to the marks; false when it is marked already.
    bool markCell(int index);

    // ---- Model data inspection (ZModflowDataInspection.cpp) ----
    // Checks the model's data into the inspection log of the model folder, each package writing
    // its findings: the basic package, then (when that passed) the discretization, then (when
    // that passed) the flow package chosen by PrimaryFlowPackage, then every active boundary
    // package of inspectedBoundaryKinds in that order, whatever the earlier results. Afterwards
    // the log is offered with the question whether errors were found (the interface asks it and
    // shows the log through the model item's ShowCheckLogFile). Passed only when every check
    // that ran passed and the inspection was not stopped; stopRequested (cleared by the caller)
    // stops it between two checks; the tick (may be null) takes the person's input before each
    // package's check steps.
    InspectionOutcome InspectModelData(ProgressTick* tick = nullptr);
    // "modflow_inspection_log.txt" in the model folder (made with create).
    QString GetInspectionLogFilePath(bool create) const;
    // The closing question of an inspection (stopped, passed or with errors) naming its log.
    static QString InspectionQuestion(bool completed, bool passed, const QString& logPath);
    static const QList<PackageKind>& inspectedBoundaryKinds();

    // ---- Volume summary (ZModflowStorageReport.cpp) ----
    // Writes the water held in storage per layer and time step (the starting heads first) into
    // a CSV file and offers it to open. Nothing offered without a name or when it could not be
    // opened.
    FileOffer CreateStorageReport(const QString& fileName, ProgressTick* tick = nullptr);
    // The report's lines: a header, then per time step one line per layer with the volume of
    // the step on its last layer's line. The tick (may be null) is called once a stress period.
    void WriteStorageReport(QTextStream& out, ProgressTick* tick = nullptr);
    // Opens the report file to write; false without a name or when it cannot be opened (said in
    // an error message, else a warning).
    static bool openReportFile(QFile& file, const QString& fileName, bool critical);
    // A written report offered to open with the question (Yes, No): the interface opens it with
    // the desktop's handler, else with the text editor of the preferences.
    static FileOffer reportOffer(const QString& fileName, const QString& question);

    // The model's observation set: set by the observation tree item, deleted by RemoveModel.
    // Its observations() is the set's full type (ZObservation).
    ZModflowObservationSet* observationSet() const { return m_observationSet; }
    void setObservationSet(ZModflowObservationSet* set) { m_observationSet = set; }
    // The lake (from 1) of the lake package whose gage names the observation point by its id; 0
    // when none. The first gaged reach of the streamflow-routing package that names it; null
    // when none. (ZModflowDataObservations.cpp)
    int FindGagedLake(const QString& pointId) const;
    const ZModflowSFR2Cell* FindGagedReach(const QString& pointId) const;
    // The observation points follow a changed grid or georeference (their cells and weights),
    // a refinement of the layers (one count of new layers per old layer, before the
    // discretization takes them), and a flow run (their calculated values are stale).
    void UpdateObservationPointCells();
    void RefineObservationLayers(const QList<int>& layerCounts);
    void InvalidateConcentrationValues();
    void InvalidateObservationValues();

    // The owning tree item, when there is one.
    ZModelTreeLink* modelItem() const { return m_modelItem; }
    void setModelItem(ZModelTreeLink* item) { m_modelItem = item; }
    // The grid-editing state, when one exists.
    ZModflowGridData* gridData() const { return m_gridData; }
    void setGridData(ZModflowGridData* data) { m_gridData = data; }

    // The project folder, when it is not the open project file's.
    const QString& projectFolder() const { return m_projectFolder; }
    void setProjectFolder(const QString& folder) { m_projectFolder = folder; }
    // How written arrays wrap their lines (GetValuesPerLine).
    int wrapOption() const { return m_wrapOption; }
    void setWrapOption(int option) { m_wrapOption = option; }
    // MD5 digests of per-layer binary files by array name, as older projects stored them; kept and
    // written back unchanged, an entry dropped when its array's file is written again.
    const QMap<QString, QByteArray>& binaryFileChecksums() const { return m_binaryFileChecksums; }
    void setBinaryFileChecksum(const QString& arrayName, const QByteArray& digest)
    {
        m_binaryFileChecksums.insert(arrayName, digest);
    }

    // Settings stored in the model's document.
    quint32 magicNumber() const { return m_magicNumber; }
    void setMagicNumber(quint32 number) { m_magicNumber = number; }
    // Whether the model has a stored document: set when the document is written, and as a read
    // document says (true when it says nothing).
    bool instanceSaved() const { return m_instanceSaved; }
    void setInstanceSaved(bool saved) { m_instanceSaved = saved; }
    // The number of child objects ("nXItems") the document last written or read lists.
    int storedItemCount() const { return m_storedItemCount; }
    const QString& dataVersion() const { return m_dataVersion; }
    // Default values of new property arrays.
    const DefaultPropertyValues& defaultValues() const { return m_defaultValues; }
    void setDefaultValues(const DefaultPropertyValues& values) { m_defaultValues = values; }
    double defaultRetardationFactor() const { return m_defaultRetardationFactor; }
    void setDefaultRetardationFactor(double factor) { m_defaultRetardationFactor = factor; }
    double defaultPorosity() const { return m_defaultPorosity; }
    void setDefaultPorosity(double porosity) { m_defaultPorosity = porosity; }
    // The cross-section windows' vertical exaggerations and cameras, of the column and of the row
    // section; the windows keep them up to date.
    double columnSectionExaggeration() const { return m_columnSectionExaggeration; }
    void setColumnSectionExaggeration(double factor) { m_columnSectionExaggeration = factor; }
    double rowSectionExaggeration() const { return m_rowSectionExaggeration; }
    void setRowSectionExaggeration(double factor) { m_rowSectionExaggeration = factor; }
    const ZCamera& columnCamera() const { return m_columnCamera; }
    void setColumnCamera(const ZCamera& camera) { m_columnCamera = camera; }
    const ZCamera& rowCamera() const { return m_rowCamera; }
    void setRowCamera(const ZCamera& camera) { m_rowCamera = camera; }
    // The cell the location dialog last went to (from 1; 0 when none).
    int lastFoundColumn() const { return m_lastFoundColumn; }
    int lastFoundRow() const { return m_lastFoundRow; }
    void setLastFoundColumn(int column) { m_lastFoundColumn = column; }
    void setLastFoundRow(int row) { m_lastFoundRow = row; }
    // Refinement and exchange settings, as the export and import dialogs left them.
    struct ExchangeSettings {
        int rncols = 100;
        int rnrows = 100;
        int rnpoints = 30;
        int rnarea = 2;
        double rxmin = -999999999;
        double rxmax = -999999999;
        double rymin = -999999999;
        double rymax = -999999999;
        bool rExcludeInactiveCells = true;
        int exportFormat = -1;
        int importFormat = -1;
    };
    const ExchangeSettings& exchangeSettings() const { return m_exchangeSettings; }
    void setExchangeSettings(const ExchangeSettings& settings) { m_exchangeSettings = settings; }
    // Open sections of the model's property and setting tables, by section key.
    const QMap<QString, bool>& propertyTableExpanded() const { return m_propertyTableExpanded; }
    void setPropertyTableExpanded(const QString& key, bool open) { m_propertyTableExpanded.insert(key, open); }
    const QMap<QString, bool>& settingTableExpanded() const { return m_settingTableExpanded; }
    void setSettingTableExpanded(const QString& key, bool open) { m_settingTableExpanded.insert(key, open); }
    // A free description per data array, by "MDT_<type>".
    const QMap<QString, QString>& descriptions() const { return m_descriptions; }
    void setDescription(const QString& key, const QString& text) { m_descriptions.insert(key, text); }
    // Asks the grid view's drawing of a long mask to stop; the view clears it when it begins one.
    bool stopDrawing() const { return m_stopDrawing; }
    void setStopDrawing(bool stop) { m_stopDrawing = stop; }
    // The edited package takes cell-by-cell input (not shapes).
    bool cellByCellMode() const { return m_cellByCellMode; }
    void setCellByCellMode(bool on) { m_cellByCellMode = on; }
    // Set by readXML for a document older than version 1.01; the model item marks the
    // time-dependent packages and clears it.
    bool isOldDataVersion() const { return m_oldDataVersion; }
    void setOldDataVersion(bool old) { m_oldDataVersion = old; }

private:
    // The parts.
    ModelGrid m_grid{*this};
    ModelPackageSet m_packageSet;
    ModflowRunSettings m_runSettings;
    ModelSessionLink m_sessionLink;
    ModelResultHooks m_results;
    ModelNotices m_notices;
    ModelEngineFiles m_engineFiles{*this};
    ModelPackageServices m_packageServices{*this};

    // The links and state of the session.
    ZModelTreeLink* m_modelItem = nullptr;
    ZModflowGridData* m_gridData = nullptr;
    ZModflowObservationSet* m_observationSet = nullptr;
    ProgressTick* m_operationTick = nullptr;
    CellValueMask m_cellMask;
    bool m_stopDrawing = false;
    bool m_cellByCellMode = true;

    // The running import.
    std::unique_ptr<QFile> m_importLogFile;
    std::unique_ptr<QTextStream> m_importLog;
    QMap<QString, double> m_pvalValues;
    QHash<QString, int> m_pvalLines;
    QString m_importFailure;
    std::optional<QHash<QString, QString>> m_importedParameterPlaces;
    std::unique_ptr<ModelRowsTransaction> m_importRows;
    ImportHeldLayers m_importHeldLayers;

    // The folders and the settings stored in the model's document.
    QString m_projectFolder;
    QString m_importNameFile;
    QString m_importFolder;
    int m_wrapOption = 2;
    QMap<QString, QByteArray> m_binaryFileChecksums;
    quint32 m_magicNumber = 0;
    bool m_instanceSaved = false;
    int m_storedItemCount = 0;
    QString m_dataVersion;
    bool m_oldDataVersion = false;
    DefaultPropertyValues m_defaultValues;
    double m_defaultRetardationFactor = 1.0;
    double m_defaultPorosity = PackageModelServices::kNewModelPorosity;
    double m_columnSectionExaggeration = 1.0;
    double m_rowSectionExaggeration = 1.0;
    ZCamera m_rowCamera;
    ZCamera m_columnCamera;
    int m_lastFoundColumn = 0;
    int m_lastFoundRow = 0;
    ExchangeSettings m_exchangeSettings;
    QMap<QString, bool> m_propertyTableExpanded;
    QMap<QString, bool> m_settingTableExpanded;
    QMap<QString, QString> m_descriptions;

    // The tree item's child objects in tree order, as the document lists them.
    struct ChildObjects {
        QList<ZObjectData*> objects;
        QStringList types;
        QStringList ids;
        QStringList names;
    };

    void initializeSettings();
    // The first phase of the import itself (ImportBasicFiles keeps the parameter names around it).
    bool importBasicFiles(const QString& nameFile, QTextStream* log);
    bool importPackageFiles(QTextStream* log);
    static ImportedModelCheck& importedModelCheck();
    // The current layer's stored boundary array, all ones when it is missing or of another size.
    QList<double> currentLayerBoundary(const QString& arrayName) const;
    ChildObjects treeChildren() const;
    template <typename Visit>
    void visitModelSetting(const Visit& visit, ChildObjects& children, bool& on, bool& open);
    template <typename Visit>
    void visitMiscSetting(const Visit& visit);
    template <typename Visit>
    void visitDefaultValues(const Visit& visit);
    // The existence flags of the document: "iDiscretization", then the flagged kinds'.
    static QStringList documentPackageFlags();
    // The solver kind of a SelectedModflowSolver number; false for another number.
    static bool solverKind(int solver, PackageKind& kind);
    void useFlowPackage(PackageKind used);
    ZPoint2D lowerLeftCorner() const;
    bool bcfUsesLayerElevations() const;
    // Whether the LPF package computes layer thickness from the starting heads (its stored THICKSTRT).
    bool lpfThicknessFromStartingHeads() const;
    void writeOwnElements(QXmlStreamWriter& writer, ChildObjects& children);
    void readModelSetting(const QXmlStreamAttributes& attributes);
    void readMiscSetting(const QXmlStreamAttributes& attributes);
    void readFolderStates(const QXmlStreamAttributes& attributes, bool onOff);
    bool writeOwnedPackages();
    void restoreOwnedPackages();
    // Whether a document without the kind's flag (one older than the flag) held its package.
    bool storedWithoutFlag(PackageKind kind) const;
    ChildObjects storedChildren;        // "ObjectTypes" and "Guids" of the last document read
    const PlaneRotation* m_mapRotation = nullptr;
    QMap<QString, int> existenceFlags;  // "MiscSetting"'s package flags of the last document read

    // Engine input build.
    struct BuildConditions;
    BuildConditions buildConditions() const;
    static bool writesGages(const BuildConditions& conditions);
    bool isWritten(const ZModflowPackage& package, const BuildConditions& conditions) const;
    QString nameFileText(const BuildConditions& conditions);
    QString flowEntries(const BuildConditions& conditions, const QString& linkFileName);
    QString linkFileText(const QString& nameFileText, QTextStream& log) const;
    QString linkFileTextOf(TransportLinkOptions options, const QString& nameFileText, QTextStream& log) const;
    // The build's refusal of link-file options the engine would not read as they are stored
    // (TransportLinkOptions::problems), where output control saves the link file; empty when
    // there is none.
    QString refusedLinkOptions() const;
    bool buildPackageFiles(QTextStream& log, const QString& folder);

    std::vector<std::unique_ptr<ModflowInputFile>> inputFiles;

    // Per-layer working files.
    QString layerFileName(const QString& typeKey, int layer) const;
    int cellCacheLimit() const;
    bool belowCacheLimit() const;
    QList<double>* elevationCache(const QString& typeKey) const;
    void fillElevationCache(const QString& typeKey, QList<double>& cache) const;
    double storedLayerValue(const QString& typeKey, int layer, int index2D) const;
    double cellValueNotKept(int index3D, const QString& arrayName) const;
    double readLayerFileValue(const QString& typeKey, int layer, int index2D) const;
    bool storedLayerValues(const QString& typeKey, int layer, QList<double>& values) const;
    bool ownerMayWrite(const QString& path) const;
    mutable QSet<QString> unwritableFilesTold;  // refused writes said, or the person's No
    // The working files' folder really lies inside the project folder (links followed); the files
    // may be written when the model folder does (the person told once when it does not).
    bool workingFolderInside() const;
    bool hasOwnLayerFile(const QString& path) const;
    bool workingFilesMayBeWritten() const;
    mutable bool workingFolderOutsideTold = false;
    bool writeLayerFile(const QString& typeKey, int layer, const QByteArray& bytes);
    void forgetLayerFiles(const QString& typeKey, int layer);
    // Forgets the values kept of the files of typeKey (every key when empty) and layer (every
    // layer when -1), the tops or bottoms made from them among them; Everywhere does so in every
    // model that shares the files too.
    QList<ZModflowData*> modelsSharingLayerFiles() const;
    void dropLayerCopies(const QString& typeKey, int layer) const;
    void dropLayerCopiesEverywhere(const QString& typeKey, int layer) const;
    void rowsChanged(const QString& name, int layer, bool prefix);
    static void registerLiveModel(ZModflowData* model, bool live);
    mutable ZKeptLayerFiles layerFiles;
    QMap<QString, QStringList> layerFileKeys;  // the keys files were made under, by upper-case key
    // The stored rows of the array cells were last read from without a working file, by layer.
    // A second read of a layer's row decodes it whole once, so that a writer asking for cell
    // after cell (the list packages' IBOUND checks) decodes each row once instead of once a cell.
    struct StoredRow {
        bool decoded = false;
        bool exists = false;
        QList<double> values;
    };
    struct StoredRowsRead {
        QString typeKey;
        int period = -2;
        bool arrayExists = false;
        QHash<int, StoredRow> layers;
    };
    mutable StoredRowsRead lastStoredRows;
    // The cell's value from a row of lastStoredRows decoded whole; false when it holds none.
    bool decodedStoredValue(const QString& typeKey, int layer, int index2D, double& value) const;
    // The row of lastStoredRows for the layer, decoded (and kept) first when it is not yet;
    // null when the array has no row at all.
    const StoredRow* decodedStoredRow(const QString& typeKey, int layer) const;
    // lastStoredRows, begun anew for another array or period.
    StoredRowsRead& storedRowsRead(const QString& typeKey, int period) const;
    mutable std::unique_ptr<ZMt3dData> mt3dData;
    std::unique_ptr<ZModflowPestSetup> pestSetup;
    std::unique_ptr<ZModflowGsflowSetup> gsflowSetup;
    // Every layer's tops and bottoms kept (cellTopCache, cellBottomCache).
    mutable QList<double> m_cellTopCache;
    mutable QList<double> m_cellBottomCache;
};

// A cell of a layer kept in memory is answered here, inline at the caller, in a few instructions
// and without a call, so that the loads of cells read in a loop overlap as those of a bare loop
// do; the tops and bottoms kept apart are made from the same files and hold the same values. Only
// the current layer's IBOUND edit buffer stands before the files. Everything else is
// cellValueNotKept's.
inline double ZModflowData::GetCellValue(int index3D, const QString& arrayName) const
{
    unsigned layer;
    double value;
    // The layer before the edit buffer: one load against the buffer's three, which outweighs the
    // branch missed when cells of random layers meet the current one.
    // Marked likely, so that a loop over cells keeps its own locals in registers on this path and
    // saves them only around the call below.
    if (Q_LIKELY(layerFiles.cellValue(arrayName, index3D, layer, value)
                 && (int(layer) != m_grid.currentLayer || m_grid.currentLayerIBOUND.size() != int(layerFiles.cellsPerLayer()))))
        return value;
    return cellValueNotKept(index3D, arrayName);
}
