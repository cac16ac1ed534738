#pragma once

#include "core/model/ImportOutcome.h"
#include "core/model/InspectionOutcome.h"
#include "core/model/Mt3dInputFile.h"
#include "core/model/StressPeriod.h"
#include "core/model/ss.h"
#include "core/model/species.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ProgressSteps;
class ProgressTick;
class QFile;
class QTextStream;
template <class Object>
class SettingTable;
class ZModflowData;
class ZModflowPackage;
class Mt3dADVPackage;
class Mt3dBTNPackage;
class Mt3dDSPPackage;
class Mt3dRCTPackage;
class Mt3dSSMPackage;
class Mt3dGCGPackage;
class Mt3dSFTPackage;
class Mt3dLKTPackage;
class SeawatVDFPackage;
class SeawatVSCPackage;

// The transport model of one MODFLOW model: the transport engine, the species slots, the MT3D
// execution and output settings, the SEAWAT density and viscosity settings and the ten transport
// packages. Its settings are one document in the model's ModelData row
// "MDT_MT3DCONTROLDATA_BASICSETTINGSXML"; each package stores its own beside it.
class ZMt3dData
{
public:
    // Number of species slots of every transport model.
    static constexpr int kSpeciesSlots = 100;
    enum Engine { MT3DUSGS = 0, SEAWAT = 1, MT3DMS = 2 };

    explicit ZMt3dData(ZModflowData* model);
    virtual ~ZMt3dData();
    ZMt3dData(const ZMt3dData&) = delete;
    ZMt3dData& operator=(const ZMt3dData&) = delete;

    virtual bool writeXML();
    virtual bool readXML();

    // The input file of a package import: a non-blank fileName is taken as it is; a blank one
    // becomes the path of the imported name file's entry of fileType. unit is -4999 unless the
    // entry gives one.
    bool locateInputFile(QTextStream* log, QString& fileName, int& unit, const QString& fileType) const;
    const Mt3dInputFile* findInputFile(const QString& fileType) const;
    // Replaces the entries of the imported name file.
    void setInputFiles(const QList<Mt3dInputFile>& entries);

    void markPackagesModified();
    // The transport packages whose input files a change of that data type (XEnum::ModelDataType)
    // outdates.
    QList<ZModflowPackage*> packagesOutdatedBy(int dataType) const;
    QList<species> getActiveSpecies() const;
    // MCOMP, the count of mobile species: the first MCOMP active species are advected and
    // dispersed, the others are immobile (they change by the reactions alone). The active
    // species' count unless an imported basic transport file gave another; one above it is kept
    // as the file gives it (the dispersion file then holds MCOMP species' coefficients, of which
    // the engine uses those of the active species).
    int mobileSpeciesCount() const;
    // The stress periods the transport model simulates, the first of the flow model's (NPER),
    // or, over a flow model of one steady period, that one and the later transport periods.
    int transportPeriodCount() const;
    // Transport period p (from 0): the flow model's period p, or a later transport period.
    StressPeriod& transportPeriod(int p);
    const StressPeriod& transportPeriod(int p) const;
    // Whether the transport model has periods past the flow model's (which a transport file of
    // data per period other than the BTN and SSM ones cannot hold).
    bool hasPeriodsPastTheFlowModel() const { return !laterTransportPeriods.isEmpty(); }
    // The display names of the active species, in list order.
    QStringList activeSpeciesNames() const;
    ZModflowPackage* getPackageById(const QString& packageId) const;

    // The output times of a new or imported model of the given simulated time: every tenth of it
    // up to the end itself, NPRS 1 when there are any.
    void setDefaultOutputTimes(double simulationLength);
    // Whether the output times are those setDefaultOutputTimes gives that simulated time.
    bool hasDefaultOutputTimes(double simulationLength) const;
    // After the periods changed: output times the person never set (the defaults of the time
    // simulated before) become those of the new time, stored; true when they changed.
    bool followSimulationLength(double before, double after);

    // The MT3D array records (see formats/Mt3dArrayRecords.h).
    static void writeVector(const ZModflowData* model, QTextStream& out, int count, const QList<double>& values,
                            bool print, const QString& comment);
    static void writeArray(const ZModflowData* model, QTextStream& out, int ncol, int nrow,
                           const QList<double>& values, bool print, const QString& comment);
    static void writeIntegerArray(const ZModflowData* model, QTextStream& out, int ncol, int nrow,
                                  const QList<double>& values, bool print, const QString& comment);
    static void writeArrayFromModelData(const ZModflowData* model, QTextStream& out, const QString& name, int layer,
                                        int period, int species, int ncol, int nrow, double defaultValue,
                                        const QString& comment);

    // ---- Input files (ZMt3dInputBuild.cpp) ----
    // Writes into the model folder the name file ("mt3d.nam", or "seawat.nam" for SEAWAT), the
    // build log and the input file of every package that applies to the engine and is active
    // and marked for building. False when the name file or the log cannot be written, when the
    // person stopped the build (no later package is built), or when a package's writer failed
    // (status 2 or 5; the log says which, the others are still built): a run must not start on
    // a missing or stale file. The tick (may be null) is called between the packages with the
    // person's input taken, as the flow model's build does.
    bool buildInputFiles(ProgressTick* tick = nullptr);
    // Under MT3D: whether the flow model's MODFLOW run writes the link file the engine reads;
    // false after a message when it does not (no transport file is then built).
    bool flowModelWritesLink() const;
    // The units of the MT3D name file's listing and link file.
    static constexpr int kListingUnit = 16;
    static constexpr int kLinkFileUnit = 10;
    // False (after a message) when the file cannot be opened for writing.
    bool writeMt3dNameFile(const QString& path);
    bool writeSeawatNameFile(const QString& path);
    // Whether the chosen engine reads the package at all: VDF and VSC under SEAWAT only, LKT and
    // SFT under MT3D-USGS with the flow model's lake (stream) package active; each only when
    // active. The other packages always apply.
    bool appliesToEngine(const ZModflowPackage* package) const;
    QString nameFilePath() const;  // the model folder's "mt3d.nam" or "seawat.nam"
    // The transport packages a run writes: BTN and GCG, the others when active and read by the
    // engine; none excluded from builds.
    QList<ZModflowPackage*> runPackages() const;
    // Whether the input of a transport run that wrote a result at `written` changed since: its
    // flow model's (ZModflowData::inputChangedAfter) or one of the transport packages the run
    // writes. False when no transport build preceded it (no name file of the engine's).
    bool inputChangedAfter(const QDateTime& written) const;

    // ---- Data inspection (ZMt3dInspection.cpp) ----
    // Has the packages check their data into "mt3d_inspection_log.txt" ("seawat_inspection_log.txt"
    // for SEAWAT) of the model folder: BTN, the active DSP and RCT, whether the mixing package is
    // needed, then VDF and VSC under SEAWAT or SFT under MT3D-USGS when active. Afterwards the
    // log is offered with the question naming the outcome. Passed when every check passed; not
    // when one failed, the log could not be opened or the stop flag ended the checks. The tick
    // (may be null) takes the person's input before each package's check steps.
    InspectionOutcome CheckModelData(ProgressTick* tick = nullptr);
    // The mixing package's requirement: passes when it is active, or when the flow model has no
    // sink or source package (in use or not) and no fixed-head cell. False without a log.
    static bool checkSSMRequired(QTextStream* log, ZModflowData* model, bool ssmActive, int fixedHeadCells);

    // ---- Import of existing transport models (ZMt3dImport.cpp) ----
    // A whole MT3D model from its name file (the flow model's name file goes to the mixing
    // package), or the transport part of a SEAWAT model; each keeps its log in the model folder
    // and offers it (on success of an MT3D import, on failure of either, and when files were
    // passed over) with the question naming the outcome. The tick (may be null) is called between
    // the packages and inside their long reads.
    ImportOutcome importMt3dModel(const QString& flowNameFile, const QString& mt3dNameFile, ProgressTick* tick = nullptr);
    ImportOutcome importSeawatModel(const QString& seawatNameFile, ProgressTick* tick = nullptr);
    // One file of a package, its log offered with the question naming the outcome; nothing read
    // or offered without a name. A failed import puts the package back as it was before (its rows
    // and settings), where a cleared package would lose its settings too.
    ImportOutcome importADVFile(const QString& fileName, ProgressTick* tick = nullptr);
    ImportOutcome importLKTFile(const QString& fileName, ProgressTick* tick = nullptr);
    ImportOutcome importSFTFile(const QString& fileName, ProgressTick* tick = nullptr);
    // Replaces inputFiles by the entries of a name file whose files exist (types and units lower
    // case, files resolved beside the name file without regard to letter case); a listed input
    // file that is missing is logged. False only when the name file does not open.
    bool readNameFile(const QString& nameFile, QTextStream* log);
    // The packages of inputFiles, BTN first, then the others in name-file order; the first
    // failure ends the walk. Packages without an entry keep their data. The SEAWAT form first
    // switches every package off but GCG and reads VDF and VSC rather than SFT and LKT.
    bool importMt3dPackages(QTextStream* log, const QString& flowNameFile);
    bool importSeawatPackages(QTextStream* log, const QString& seawatNameFile);
    // Opens the import log afresh (the folder made when missing); the import goes on without
    // one when it cannot be opened.
    void openImportLog(const QString& path);
    void closeImportLog();
    std::unique_ptr<QFile> importLogFile;
    std::unique_ptr<QTextStream> importLog;
    // The files of the last model import that the program does not read ("CTS cts1.cts"): the
    // imported model is incomplete without them.
    QStringList passedOverFiles;
    // What the transport area checks of a file of `type` that the import passes over, as the
    // engine reads it with the model imported so far (`path` the file, `log` the import's or
    // null); a refusal throws a ModflowReadError and ends the import.
    using PassedOverFileCheck = std::function<void(ZModflowData& model, const QString& path, QTextStream* log)>;
    static void registerPassedOverFileCheck(const QString& type, const PassedOverFileCheck& check);

    // ---- Grid refinement (ZMt3dRefinement.cpp) ----
    // The progress steps the transport arrays add to a refinement, and the refinement of every
    // stored transport array: the two per-layer arrays, the per-species arrays, then the
    // sink/source concentrations of every period and species.
    int refineStepCount() const;
    void refineGrid(const QList<int>& columns, const QList<int>& rows, const QList<int>& layers, ProgressSteps* progress);

    // The packages are classes of the transport area above the model: it installs the factory
    // that makes the ten of a new transport model (members and `packages`, in package order).
    using PackageSetFactory = std::function<void(ZMt3dData&)>;
    static void registerPackageSetFactory(const PackageSetFactory& create);

    ZModflowData* model = nullptr;
    QList<Mt3dInputFile*> inputFiles;
    // The units the name file being imported opens files on, outputs among them (the engine
    // writes a package's output only to a unit the name file opens); empty outside the import.
    QSet<int> importedNameFileUnits;
    QString typeName = QStringLiteral("MDT_MT3DControlData");
    QString className = QStringLiteral("Mt3dData");
    QString displayName = QStringLiteral("Mt3d data");
    QString id;
    double dataVersion = 1.0;
    // A comment of the SEAWAT viscosity file when not blank; not stored.
    QString description;
    QString heading1;
    QString heading2;
    int TransportModel = MT3DMS;
    bool DryCell = true;
    bool NoWetdryPrint = true;
    bool OmitDryCellBudget = true;
    bool AltWTSORB = false;
    bool Legacy99Storage = false;
    bool ModflowStyleArrays = false;
    // FTLPRINT: MT3D-USGS echoes the link file's flows into its listing; so it does where the
    // name file's FTL entry says PRINT (an imported name file's, kept apart).
    bool FtlPrint = false;
    bool FtlEntryPrint = false;
    // MCOMP of an imported basic transport file where it is not NCOMP; 0: every species is
    // mobile (mobileSpeciesCount).
    int MCOMP = 0;
    // IATS, the seventh dimension field: 1 or more takes the time steps from the file of the
    // name file's TSO entry (without one the engine turns it off); 0 unless a file gave it.
    int IATS = 0;
    // NPER of an imported basic transport file where it is fewer than the flow model's stress
    // periods: MT3D-USGS simulates the first NPER of them (it reads the link file's records in
    // order and stops after its last period). 0: every period.
    int NPER = 0;
    // The transport periods after the first over a flow model of one steady period, which the
    // engine runs each on the one flow solution (NPER above 1 there): their PERLEN (Length),
    // NSTP, TSMULT, SSTATE and transport steps as the basic transport file gave them.
    QList<StressPeriod> laterTransportPeriods;
    // What the mixing file gives a flow package's cell in a later transport period where it is
    // not what the cell holds in the flow model's one period: the engine takes each transport
    // period's point sources, and the package keeps its cells' concentrations with its own
    // period. A cell is named by its point source type, its cell (from 0) and how many of the
    // package's cells at that place come before it.
    struct LaterPeriodConcentrations
    {
        int period = 0;  // the transport period, from 0 (past the flow model's)
        int itype = 0;
        int layer = 0;
        int row = 0;
        int column = 0;
        int occurrence = 0;
        QList<double> conc;  // by species slot, as a boundary cell keeps them
    };
    QList<LaterPeriodConcentrations> laterPeriodConcentrations;
    // The sources of a flow package of transport period `period` (given as those of the flow
    // model's period) with the concentrations laterPeriodConcentrations gives them there.
    void takeLaterPeriodConcentrations(int period, QList<ss>& sources) const;
    double CINACT = -1e20;
    double THKMIN = 0.01;
    bool IFMTCN = false;
    bool IFMTNP = false;
    bool IFMTRF = false;
    bool IFMTDP = false;
    bool SAVUCN = true;
    bool CHKMAS = true;
    int NPRMAS = 1;
    int NPRS = 10;
    double OutputTimeStart = 0.0;
    double OutputTimeEnd = 0.0;
    double OutputTimeInterval = 0.0;
    QList<double> TIMPRS;
    // The units of the basic transport file (TUNIT, LUNIT, MUNIT) as an imported file gives
    // them; empty: the flow model's time and length units and "M".
    QString TUNIT;
    QString LUNIT;
    QString MUNIT;
    // Why the engine would not read a stored unit as the import read it: more than the four
    // characters of its field (the record is read as 3A4), or a character that ends a line, which
    // would shift every record after it. Empty where it would.
    static QString unitProblem(const QString& unit);
    // Takes a unit of the basic transport file as entered ("TUNIT", "LUNIT" or "MUNIT"); why not,
    // the unit as it was, otherwise.
    QString enterUnit(const char* key, const QString& unit);
    // The cells (layer, row, column, from 1) whose concentrations the engine saves every NPROBS
    // transport steps.
    struct ObservationCell
    {
        int layer = 1;
        int row = 1;
        int column = 1;
        bool operator==(const ObservationCell& o) const { return layer == o.layer && row == o.row && column == o.column; }
    };
    QList<ObservationCell> observationCells;
    int NPROBS = 1;
    QList<species*> speciesList;
    // Always ADV, BTN, DSP, RCT, SSM, GCG, SFT, LKT, VDF, VSC: the order of building, storing,
    // loading and name-file lines.
    QList<ZModflowPackage*> packages;
    Mt3dADVPackage* adv = nullptr;
    Mt3dBTNPackage* btn = nullptr;
    Mt3dDSPPackage* dsp = nullptr;
    Mt3dRCTPackage* rct = nullptr;
    Mt3dSSMPackage* ssm = nullptr;
    Mt3dGCGPackage* gcg = nullptr;
    Mt3dSFTPackage* sft = nullptr;
    Mt3dLKTPackage* lkt = nullptr;
    SeawatVDFPackage* vdf = nullptr;
    SeawatVSCPackage* vsc = nullptr;
    bool IWTABLE = false;
    int MFNADVFD = 0;
    int NSWTCPL = 0;
    double DNSCRIT = 0.01;
    double DENSEREF = 1000.0;
    double DENSEMIN = 0.0;
    double DENSEMAX = 0.0;
    double DRHODPRHD = 0.0;
    double PRHDREF = 0.0;
    double FIRSTDT = 0.01;
    int WELDENS = 0;
    int RIVDEN = 0;
    int GHBDENS = 0;
    int DRNBELEV = 0;
    int DRTBELEV = 0;
    int GHBELEV = 0;
    int RBDTHK = 0;
    int MT3DRHOFLG = 0;
    int MT3DMUFLG = 0;
    double V_VISCMIN = 0.0;
    double V_VISCMAX = 0.0;
    double V_VISCREF = 8.904e-4;
    int V_MUTEMPOPT = 0;
    QString V_MTMUTEMPSPEC_ID;
    double V_A1 = 0.168;
    double V_A2 = -1.0868;
    double V_A3 = 0.0;
    double V_A4 = 0.0;
    double V_A5 = 0.0;
    // The slopes (and VSC's reference concentration) SEAWAT converts a period's concentrations
    // with where the density or viscosity is prescribed (MT3DRHOFLG or MT3DMUFLG 0, INDENSE or
    // INVISC 2): record 4's DRHODC(1), record 3's DMUDC(1) and CMUREF(1).
    double prescribedDRHODC = 0.0;
    double prescribedDMUDC = 0.0;
    double prescribedCMUREF = 0.0;
    // The flags (INDENSE, INVISC) an imported file gave each stress period, by period
    // (SeawatFileSteps::periodFlag); empty for a model made in the program.
    QList<int> densityPeriodFlags;
    QList<int> viscosityPeriodFlags;

    // The sink/source mixing package as the flow packages see it: its options are the QObject
    // properties of the same names ("ConstantHead", "LAK").
    ZModflowPackage* ssmPackage() const { return packages.value(SSMPlace); }

private:
    enum PackagePlace { ADVPlace, BTNPlace, DSPPlace, RCTPlace, SSMPlace, GCGPlace, SFTPlace, LKTPlace, VDFPlace, VSCPlace };
    QString settingsRowName() const;
    QString modelId() const;
    static const SettingTable<ZMt3dData>& seawatSettings();
    bool packageActive(int place) const;
    void setPackageActive(int place, bool active);
    void clearSpecies();
    QString transportNameFileEntries();
    bool buildPackageFiles(QTextStream& log, const QString& folder);
    bool runInspectionChecks(QTextStream& log, bool& passed);
    bool importPackage(ZModflowPackage* package, QTextStream* log, const QString& fileName, const QString& extra);
    bool importPackageWalk(QTextStream* log, const QString& nameFile, bool seawat);
    bool passOver(QTextStream* log, const Mt3dInputFile& entry);
    ImportOutcome importOnePackageFile(ZModflowPackage* package, const QString& fileName, const QString& logName,
                                       ProgressTick* tick);
    ImportOutcome finishModelImport(bool imported, const QString& logPath, bool askOnSuccess, const QString& failure);
    void refineArray(int type, int period, int species, const QList<int>& columns, const QList<int>& rows,
                     const QList<int>& layers, ProgressSteps* progress);
    int storedMaximum(const char* column) const;
};
