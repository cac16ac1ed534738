#pragma once

#include "app/ZFDModel.h"
#include "model/ModflowInputFile.h"
#include "model/ZCamera.h"
#include "model/ZCellArrayCache.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

class QXmlStreamAttributes;
class QXmlStreamReader;
class QXmlStreamWriter;
class ZModelTreeLink;
class ZModflowDiscretization;
class ZModflowDrawdownResult;
class ZModflowFlowResult;
class ZModflowGridData;
class ZModflowHeadResult;
class ZModflowPackage;

// One MODFLOW model of the project: identity, folder, imported name-file entries, units and
// georeference (ZFDModel), its discretization and packages, and the settings that shape the
// engine input files it writes.
//
// This holds the part of the model object that the array records, the discretization and
// the importers need so far; packages, transport, PEST and result readers join it as their
// subsystems are built.
class ZModflowData : public ZFDModel
{
public:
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
    // nothing named so exists in the project folder and no id of takenIds is the same.
    static QString chooseModelId(const QString& projectFolder, const QString& baseName,
                                 const QStringList& takenIds);

    // Builds the grid of a new model: a discretization is made for the model, fill sets its
    // size and the new-grid settings (it stands where the new-model dialog stands and returns
    // false when that was cancelled, which removes the discretization again), the grid, layers
    // and periods are built and stored, and the model's times follow the discretization.
    bool InitializeNewModel(const std::function<bool(ZModflowDiscretization&)>& fill);
    // After the georeference changed: the grid's corners, nodes and cell centres follow it.
    void ApplyGeoreference();

    // Schedules the model's folder for deletion at the next save of the project.
    void RegisterModelFolder() override;
    // Deletes the packages and the working files of the model; the stored rows stay.
    void RemoveModel();
    void clearData() override { RemoveModel(); }

    // Packages the model owns and recreates when it is read back, beside its discretization:
    // the document records for each kind whether the model has one ("iBasicPackage",
    // "iBCFPackage", "iLPFPackage", "iUPWPackage", "iOCPackage" or a kind's own flag), and
    // reading a document with the flag set calls create, which makes the package for the model
    // (the package registers itself and restores its own stored settings). find answers the
    // model's package of that kind, or null. Kinds join as their classes are built.
    struct OwnedPackageKind {
        QString flag;
        std::function<ZModflowPackage*(const ZModflowData&)> find;
        std::function<void(ZModflowData&)> create;
    };
    static void registerOwnedPackageKind(const OwnedPackageKind& kind);
    static const QList<OwnedPackageKind>& ownedPackageKinds();

    // The current layer's IBOUND and ICBOUND edit buffers as stored (all ones when not stored).
    void LoadCurrentLayerIBOUND();
    void LoadCurrentLayerICBOUND();
    int GetCurrentCellIndex3D() const;

    // Values per line of written arrays from wrapOption: 1 → 10, 2 → 20, 3 → 50, 4 → 100, else 0 (no wrapping).
    int GetValuesPerLine() const;

    // <project folder>/<m_id>, without a trailing slash; with create the folder is made.
    QString GetModelFolder(bool create) const;
    QString GetModelFolderPath(bool create) const;  // the same with a trailing "/"
    QString GetBinaryFolder(bool create) const;     // <model folder>/binary
    // projectFolder when set, else the folder of the open project file; empty without either.
    QString projectFolderPath() const;

    // Name-file entries of an imported model.
    ModflowInputFile* GetInputFileByType(const QString& type) const;
    ModflowInputFile* GetInputFileByUnit(const QString& unit) const;
    ModflowInputFile* AddInputFile(const QString& fileType, const QString& fileName, const QString& unit);
    void ClearInputFiles();

    // Whether written arrays carry the engine's print flag (output control's PrintInputValues).
    bool PrintInputValues() const { return printInputValues; }

    // NCOL, NROW, NLAY and NPER of the discretization; -1 without one.
    int GetNumberOfColumns() const;
    int GetNumberOfRows() const;
    int GetNumberOfLayers() const;
    int GetNumberOfStressPeriods() const;

    // Value of one cell (3-D index column + NCOL * (row + NROW * layer)) of a per-layer cell
    // array such as "MDT_CellTop", "MDT_CellBottom" or "MDT_IBOUND"; the largest finite double
    // when the array or the cell is not available.
    double GetCellValue(int index3D, const QString& arrayName) const;
    static constexpr double kNotAvailable = std::numeric_limits<double>::max();

    // The interbed-storage package among the model's packages; null without one.
    ZModflowPackage* GetIBSPackage() const;
    // Marks every package whose input depends on the given data (an XEnum::ModelDataType,
    // listed in the package's dependsOnDataTypes) as modified.
    void MarkPackagesModified(int dataType);

    // Result readers, made on first use and kept; each call points the reader at its file in
    // the model folder again. Never null.
    ZModflowHeadResult* GetHeadResult();
    ZModflowDrawdownResult* GetDrawdownResult();
    ZModflowFlowResult* GetFlowResult();
    bool HasHeadResult() const { return headResult != nullptr; }
    // Whether the budget file holds records of the term; when not and showMessage is set, says
    // so in a warning.
    bool CheckFlowResult(const QString& term, bool showMessage);

    ZModflowDiscretization* discretization = nullptr;  // set by the discretization itself
    ZModelTreeLink* modelItem = nullptr;                // the owning tree item, when there is one
    ZObjectData* editingData = nullptr;                // the data object in edit mode
    int PrimaryFlowPackage = 0;                        // 0 LPF, 1 BCF, 2 UPW
    QList<ZModflowPackage*> packages;                  // name-file order
    ZModflowGridData* gridData = nullptr;              // grid-editing state, when one exists
    int currentLayer = 0;
    int currentRow = 0;
    int currentColumn = 0;
    int currentStressPeriod = 0;
    QList<double> currentLayerIBOUND;  // IBOUND of the current layer while it is edited
    bool stopRequested = false;

    QString projectFolder;     // the project folder, when it is not the open project file's
    int wrapOption = 2;
    bool printInputValues = false;
    QString importNameFile;    // path of the imported name file
    QString importFolder;      // its absolute folder
    QStringList activePestParameterNames;  // names of the model's active PEST parameters
    QMap<QString, QByteArray> binaryFileChecksum;  // MD5 of the last per-layer binary file, by array name

    // Settings stored in the model's document.
    QString Heading1;
    QString Heading2;
    double HDRY = -1e20;
    double HNOFLOW = -1e20;
    bool IPHDRY = true;
    quint32 MagicNumber = 0;
    int ModflowVersion = 1;  // 0 MODFLOW-96, 1 MODFLOW-2000
    bool freeFormatInput = false;
    bool XSectionInput = false;
    int SelectedModflowSolver = 4002;  // 4000 DE4, 4001 GMG, 4002 PCG, 4003 PCGN, 4004 SIP, 4005 NWT
    bool STOPERROR = true;
    double STOPER = 3.0;
    int DisplayModelBeforeSimulationStart = 1;
    int DisplayModelAfterSimulationEnd = 1;
    bool InstanceSaved = false;
    int nXItems = 0;
    QString dataVersion;
    int currentTimeStep = 0;
    int currentSpeciesIndex = 0;
    // Default values of new property arrays.
    struct DefaultPropertyValues {
        double HK = 0.0001;
        double VK = 0.00001;
        double HANI = 1.0;
        double VANI = 1.0;
        double Ss = 0.0001;
        double Sy = 0.2;
        double BulkDensity = 2000.0;
        double T = 0.001;
        double S = 0.001;
        double VCONT = 0.000001;
    };
    DefaultPropertyValues defaultValues;
    double defaultRetardationFactor = 1.0;
    double defaultPorosity = 0.2;
    double verticalExaggerationCXSection = 1.0;
    double verticalExaggerationRXSection = 1.0;
    ZCamera RowCamera;
    ZCamera ColumnCamera;
    int lastFindColumn = 0;
    int lastFindRow = 0;
    // Refinement and exchange settings.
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
    // Open sections of the model's property and setting tables, by section key.
    QMap<QString, bool> propertyTableExpanded;
    QMap<QString, bool> settingTableExpanded;
    // A free description per data array, by "MDT_<type>".
    QMap<QString, QString> descriptions;
    QList<double> currentLayerICBOUND;  // ICBOUND of the current layer while it is edited
    bool stopDrawing = false;
    bool cellByCellMode = true;  // the edited package takes cell-by-cell input (not shapes)
    // Set by readXML for a document older than version 1.01; the model item marks the
    // time-dependent packages and clears it.
    bool oldDataVersion = false;
    // Result files inside the model folder.
    const QString budgetFileName = QStringLiteral("modflow.flow");
    const QString headFileName = QStringLiteral("modflow.head");
    const QString drawdownFileName = QStringLiteral("modflow.drawdown");
    const QString reachprobeFileName = QStringLiteral("modflow.reachprobeoutput");
    const QString poolprobeFileName = QStringLiteral("modflow.poolprobeoutput");
    const QString interbedFileName = QStringLiteral("modflow.interbed");

private:
    // The tree item's child objects in tree order, as the document lists them.
    struct ChildObjects {
        QList<ZObjectData*> objects;
        QStringList types;
        QStringList ids;
        QStringList names;
    };

    void initializeSettings();
    // The current layer's stored boundary array, all ones when it is missing or of another size.
    QList<double> currentLayerBoundary(const QString& arrayName) const;
    ChildObjects treeChildren() const;
    template <typename Visit>
    void visitModelSetting(const Visit& visit, ChildObjects& children, bool& on, bool& open);
    template <typename Visit>
    void visitMiscSetting(const Visit& visit);
    static QStringList ownedPackageFlags();
    ZModflowPackage* ownedPackage(const QString& flag) const;
    void writeOwnElements(QXmlStreamWriter& writer, ChildObjects& children);
    void readModelSetting(const QXmlStreamAttributes& attributes);
    void readMiscSetting(const QXmlStreamAttributes& attributes);
    void readFolderStates(const QXmlStreamAttributes& attributes, bool onOff);
    bool writeOwnedPackages();
    void restoreOwnedPackages();
    ChildObjects storedChildren;        // "ObjectTypes" and "Guids" of the last document read
    QMap<QString, int> existenceFlags;  // "MiscSetting"'s package flags of the last document read

    std::vector<std::unique_ptr<ModflowInputFile>> inputFiles;
    mutable ZCellArrayCache cellArrays;
    std::unique_ptr<ZModflowHeadResult> headResult;
    std::unique_ptr<ZModflowDrawdownResult> drawdownResult;
    std::unique_ptr<ZModflowFlowResult> flowResult;
};
