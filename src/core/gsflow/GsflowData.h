#pragma once

#include "core/gsflow/GsflowBuildStep.h"
#include "core/gsflow/HruModel.h"
#include "core/model/ZModflowGsflowSetup.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

class GsflowOCSettings;
class ModelGrid;
class ModelPackageSet;
class ProgressTick;
class GsflowSettings;
struct PrmsModuleRecord;
class QTextStream;
class ZFDModel;
class ZModflowData;
class ZModflowDiscretization;
class ZModflowPackage;

// The GSFLOW data of one model: it owns the model's GSFLOW settings and output control, keeps its
// own identity document in the row "MDT_GSFLOW_BasicSettingsXML", and writes every input file of a
// GSFLOW run into the model's folder in 25 logged build steps. The PRMS records and the column
// readers every file writer uses are its virtual operations (GsflowDataRecords.cpp); the HRU
// lists and tables of the project store (GsflowDataStore.cpp) and the HRU geometry
// (GsflowDataGeometry.cpp) are static: they need only the model's identity and grid (HruModel).
class GsflowData : public ZModflowGsflowSetup
{
public:
    using ValueList = QList<QPair<QString, QVariant>>;
    using TableRows = QList<QPair<QString, QList<QVariant>>>;

    explicit GsflowData(ZModflowData* model);
    ~GsflowData() override;
    GsflowData(const GsflowData&) = delete;
    GsflowData& operator=(const GsflowData&) = delete;

    // How the interface captions a build step while it runs: day > 0 tells the observation
    // data's progress, day of days. Without one the steps show no text.
    using StepCaption = std::function<QString(GsflowBuildStep step, int day, int days)>;
    static void setStepCaption(const StepCaption& caption);
    static QString stepCaption(GsflowBuildStep step, int day = 0, int days = 0);

    GsflowData* gsflowData() override { return this; }
    GsflowSettings* GetSettings() const { return settings.get(); }
    GsflowOCSettings* GetOCSettings() const { return ocSettings.get(); }
    // The parts of the model the files are made of: its identity and units, its grid and its
    // packages; null without a model.
    const ZFDModel* modelObject() const;
    const ModelGrid* grid() const;
    const ModelPackageSet* packageSet() const;
    // The model as the HRU lists, tables and geometry below read it.
    HruModel hruModel() const;

    void initialize();
    // Reads the stored identity document and, for projects older than the station ids, turns
    // the station names of the stored HRU lists and tables into point ids. False only when the
    // document cannot be parsed.
    bool readXML();
    bool writeXML() override;

    // Writes the build log and runs all 25 steps; false when the log cannot be opened, when a
    // step failed (every step runs regardless) or when the set-up cannot run (setUpProblems,
    // written into the log first). The tick (may be null) is called after each step is announced.
    bool BuildInputFiles(ProgressTick* tick = nullptr);
    // What keeps the engine from running the set-up, one sentence each: no HRUs, a chosen module
    // without the stations it reads or HRUs without one (stationChoiceProblems), cascades a run
    // cannot take (cascadeProblems), a coupled run without the packages it needs
    // (coupledPackageProblems), MODFLOW time steps the coupled run cannot take
    // (timeStepProblems), an HRU summary's warm-up that outlasts the run (warmUpProblem).
    QStringList setUpProblems() const;
    // The engine stops when the HRU summary's warm-up years, counted from the start year, pass the
    // year of the last day ("ERROR, prms_warmup > than simulation time period"); empty otherwise.
    QString warmUpProblem() const;
    // HRUs without a station a chosen module reads for each (hru_tsta, hru_psta, ...) while the
    // kind has several, and a basin station (basin_tsta) none of several names
    // (GsflowDataStations.cpp); the one station of a kind serves every HRU and the basin.
    QStringList stationChoiceProblems() const;
    // Cascading flow on without a link (the engine would route ncascade 0: GSFLOW 1.2.2 crashes
    // in its soil zone, 2.x stops) or with links that name an HRU the grid does not hold, and a
    // coupled run without cascades (2.x: "GSFLOW requires that PRMS cascade routing is active").
    QStringList cascadeProblems() const;
    // "3", "3 and 5", "3, 5 and 8": at most ten named, then how many more.
    static QString listText(const QStringList& items);
    // The MODFLOW packages a coupled run hands PRMS's water to, UZF and SFR2, missing or left out
    // of the build (GSFLOW 1.2.2 crashes without either).
    QStringList coupledPackageProblems() const;
    // The cascading flow links the cascade file and the dimension ncascade are written from:
    // none while cascading flow is off.
    TableRows writtenCascadeLinks() const;
    // potet_pt with a monthly relative humidity (humidity_percent) outside (0, 100] for an HRU:
    // GSFLOW 1.2.2 computes its evapotranspiration from the humidity day file the build writes,
    // and from 0 % it computes none (NaN); empty otherwise.
    QString humidityProblem() const;
    // The stations' series the chosen modules read against the run (GsflowDataClimateProblems.cpp):
    // a series that ends before the run's last day (the files would give the days after it as
    // missing, -99999), and maximum or minimum temperatures of 60 and more in degrees Celsius
    // (temp_units 1), which are Fahrenheit taken for Celsius.
    QStringList climateDataProblems() const;
    // precip_laps where no HRU has a lapse station whose monthly mean precipitation (pmn_mo) differs
    // from its own station's: the module then computes what precip_1sta does; empty otherwise.
    QString precipLapsProblem() const;
    // The ids of a kind's stations the chosen modules read: those the HRUs' station tables and the
    // basin name (the only station serving an HRU that names none), or all of them for the
    // distributing modules; none for a kind no chosen module reads.
    QStringList stationsRead(int stationKind) const;
    // The number of basin_tsta among the temperature stations: the one chosen, else the only one;
    // 0 for none.
    int basinTemperatureStation() const;
    // Why the build may not write the files the stored output settings name (the HRU output
    // files' base name, WrittenFileNames); empty when it may. Nothing is written when it may not.
    QStringList refusedFileNames() const;
    // The stress periods a coupled run cannot take (GsflowDataTimeSteps.cpp): a steady period
    // after the first, and a period the run reads whose time steps are not one PRMS day (its
    // first step as the engine computes it, or steps growing by TSMULT), each problem naming both
    // steps.
    QStringList timeStepProblems() const;
    // The PRMS period against MODFLOW's transient periods (GsflowDataTimeSteps.cpp): a period of no
    // day, and, for a coupled run, one the person set that starts before MODFLOW's time zero
    // (GSFLOW stops: "modflow_time_zero > start_time") or ends after its last transient period
    // (MODFLOW would step past it).
    QStringList periodProblems() const;
    // A PRMS period the person did not set follows the model's times (GsflowSettings::modelPeriod):
    // what changed, said for the person, or empty. The build follows first and logs it; the run
    // shows it on the console (followedPeriodNote, the last build's).
    QString followModelPeriod();
    const QString& followedPeriodNote() const { return m_followedPeriodNote; }
    void readClimateObservations();
    // Steps 13 to 25; false when one of them failed.
    bool WriteParameterFiles(QTextStream* log, const QString& folder);
    // The number of current HRUs of type 2 (lake).
    int getLakeHRUCount() const;
    // ---- Lakes (GsflowDataLakes.cpp) ----
    // Each HRU's lake in id order (lake_hru_id): its stored lake for a lake HRU, 0 for the others.
    QList<int> hruLakeIds() const;
    // nlake: the number of lakes, the highest the lake HRUs name.
    int lakeCount() const;
    // lake_evap_adj of every lake and month, lake after lake: each lake's is its first HRU's.
    QList<double> lakeEvapAdjustments() const;
    // The lakes the engine cannot run: a lake HRU without a lake, a lake number no HRU names, the
    // HRUs of one lake with different lake_evap_adj, and for a coupled run lake HRUs without the
    // LAK package or its NLAKES other than nlake.
    QStringList lakeProblems() const;

    // ---- HRU lists and tables in the project store, in blocks of 200,000 entries ----
    static bool getHRUTableFromDB(const HruModel& hru, TableRows& rows, const QString& name);
    static bool getHRUValuesFromDB(const HruModel& hru, ValueList& values, const QString& name);
    // Replace every stored block of the name in one transaction; false, with the stored blocks
    // as they were, when the store refused a write.
    static bool saveHRUTableToDB(const HruModel& hru, const TableRows& rows, const QString& name);
    static bool saveHRUValuesToDB(const HruModel& hru, const ValueList& values, const QString& name);
    static bool hasHRUData(const HruModel& hru, const QString& name);
    // The names (upper case) of every HRU list and table the model stores, in one query: hasHRUData
    // is true exactly for the names among them.
    static QSet<QString> storedHRULists(const HruModel& hru);

    // ---- PRMS records ----
    virtual void WriteControlDate(QTextStream& out, const QString& name, const QDateTime& value);
    virtual void WriteControlString(QTextStream& out, const QString& name, const QString& value);
    virtual void WriteControlFloat(QTextStream& out, const QString& name, float value);
    virtual void WriteControlDouble(QTextStream& out, const QString& name, double value);
    virtual void WriteControlInteger(QTextStream& out, const QString& name, int value);
    virtual void WriteControlTyped(QTextStream& out, const QString& name, int type, const QString& value);
    virtual void WriteControlList(QTextStream& out, const QString& name, int type, const QStringList& values);
    virtual void WriteDimension(QTextStream& out, const QString& name, int value);
    virtual void WriteParameterString(QTextStream& out, const QString& name, const QString& value);
    virtual void WriteParameterReal(QTextStream& out, const QString& name, double value);
    virtual void WriteParameterFloat(QTextStream& out, const QString& name, float value);
    virtual void WriteParameterInteger(QTextStream& out, const QString& name, int value);
    virtual void WriteParameterIntegerArray(QTextStream& out, const QString& name, int type, const QString& dimension,
                                            const QList<int>& values);
    virtual void WriteParameterArray(QTextStream& out, const QString& name, int type, const QString& dimension,
                                     const QList<double>& values);
    virtual void WriteParameterArrayND(QTextStream& out, const QString& name, int type, const QStringList& dimensions,
                                       const QList<double>& values);
    virtual void WriteParameterDouble(QTextStream& out, const QString& name, double value);

    // ---- Column readers: column after column, each down the rows ----
    virtual QList<double> getRealColumn(const QString& table, int firstColumn);
    virtual QList<double> getRealColumnWithDefault(const QString& table, const QStringList& keys, double defaultValue,
                                                   int count, int firstColumn);
    virtual QList<double> realColumn(const TableRows& rows, int firstColumn);
    virtual QList<int> integerColumn(const TableRows& rows, int firstColumn);
    virtual QList<int> getIntegerColumn(const QString& table, int firstColumn);

    ValueList getHRUValuesWithDefault(const QString& name, const QStringList& keys, const QVariant& defaultValue) const;
    static QList<int> integerValues(const ValueList& values);
    static QList<double> realValues(const ValueList& values);
    static QStringList stringValues(const ValueList& values);
    static bool alignTableRows(TableRows& rows, const QStringList& keys, const QVariant& defaultValue, int count);
    // The rows an editor shows: the stored rows of the keys in their stored order, then a new row
    // (newRow of the key's position) for each key no stored row carries, in key order.
    template <typename Rows, typename NewRow>
    static Rows keepRowsOfKeys(const Rows& stored, const QStringList& keys, NewRow newRow)
    {
        const QSet<QString> wanted(keys.cbegin(), keys.cend());
        QSet<QString> carried;
        Rows rows;
        for (const auto& row : stored) {
            if (wanted.contains(row.first)) {
                rows.append(row);
                carried.insert(row.first);
            }
        }
        for (int i = 0; i < keys.size(); ++i)
            if (!carried.contains(keys.at(i)))
                rows.append(qMakePair(keys.at(i), newRow(i)));
        return rows;
    }

    // ---- HRU lists and geometry ----
    static QList<int> getHRUIds(const HruModel& hru);
    // The engine numbers the HRUs 1 to nhru in the order of their ids, whatever gaps the ids
    // leave: an id's number in the files that name HRUs (gvr_hru_id, hru_up_id, hru_down_id), 0
    // for an id no HRU carries. numberedInOrder: the ids are 1 to nhru already.
    static int engineHruNumber(const QList<int>& ids, int id);
    static bool numberedInOrder(const QList<int>& ids);
    // The ids as the keys of the stored HRU lists and tables: decimal texts.
    static QStringList hruKeys(const QList<int>& ids);
    static QMap<int, double> getHRUAreas(const HruModel& hru, bool inAcres);
    // Acres in one square unit of the model's length unit (0 foot, 1 metre, 2 centimetre): PRMS
    // reads its areas (hru_area, cascade_tol) in acres.
    static double acresPerSquareUnit(int lengthUnit);
    // The medians of the HRUs' cell elevations in the elevation unit of the settings (0 feet,
    // 1 metres).
    static QMap<int, double> getHRUElevations(const HruModel& hru, int elevationUnit);
    static QMap<int, double> getHRULatitudes(const HruModel& hru);
    static QMap<int, double> getHRULongitudes(const HruModel& hru);
    static bool getHRUSlopeAspect(const HruModel& hru, QList<double>& slopes, QList<double>& aspects);
    static QMap<int, int> getHRUTypes(const HruModel& hru);

    // ---- Step writers: each logs its own outcome; true when its file was written ----
    bool WriteControlFile(QTextStream* log, const QString& folder);
    bool WriteDimensionFile(QTextStream* log, const QString& folder);
    bool WriteDiscretizationFile(QTextStream* log, const QString& folder);
    bool WriteCascadeFile(QTextStream* log, const QString& folder);
    // Step 12: the PRMS data file of the stations' daily values, with the station-name listing.
    bool WriteObservationDataFile(QTextStream* log, const QString& folder);
    // The day file of a climate module set to climate_hru: each HRU's daily values from the
    // station its station table names (stationTable a ModelDataType number; maximum chooses the
    // maximum temperatures of the temperature table). False, with an empty file, when an HRU
    // that needs a station has none, or names one that is no observation point.
    bool WriteClimateHRUFile(QTextStream* log, const QString& path, int stationTable, bool maximum);
    // The humidity day file potet_pt reads in GSFLOW 2.2 (the control file's humidity_day; other
    // releases take the parameter humidity_percent): each HRU's monthly humidity_percent on
    // every day of its month, so that every release computes with the same humidity.
    bool WriteHumidityDayFile(QTextStream* log, const QString& path);
    // Steps 18 to 25, the module files of values stored per HRU. Solar radiation by climate_hru
    // writes its day file instead of a parameter file. The potential ET file fails for a module
    // it does not know and when its climate_hru day file fails; the depression-storage file is
    // written only while depression storage is on (false, the folder untouched, else).
    bool WriteSolarRadiationFile(QTextStream* log, const QString& folder);
    // Step 16; fails for a module it does not know and when its climate_hru day file fails.
    bool WritePrecipitationFile(QTextStream* log, const QString& folder);
    // Step 17; fails for a module it does not know and when a climate_hru day file fails.
    bool WriteTemperatureFile(QTextStream* log, const QString& folder);
    bool WritePotentialETFile(QTextStream* log, const QString& folder);
    bool WriteTranspirationFile(QTextStream* log, const QString& folder);
    bool WriteInterceptionFile(QTextStream* log, const QString& folder);
    bool WriteSnowFile(QTextStream* log, const QString& folder);
    bool WriteSurfaceRunoffFile(QTextStream* log, const QString& folder);
    bool WriteDepressionStorageFile(QTextStream* log, const QString& folder);
    bool WriteSoilZoneFile(QTextStream* log, const QString& folder);

    QString rowName() const;

    QString m_qsObjectType;
    QString m_qsDisplayName = QStringLiteral("GsflowData");
    QString m_qsDescription = QStringLiteral("GsflowData");
    QString objectKey;
    double dataVersion = 1.0;
    QStringList rainMonthDimensions;
    QStringList hruMonthDimensions;
    QStringList lapseMonthDimensions;
    QStringList temperatureMonthDimensions;

private:
    // How a writer's outcome lines stand in the log: indented under the line of the file that
    // asked for them (the day files), and whether a complete file logs its success.
    struct FileLogStyle
    {
        explicit FileLogStyle(const QString& lineIndent = QString(), bool success = true)
            : indent(lineIndent), logSuccess(success)
        {
        }
        QString indent;
        bool logSuccess;
    };
    // Opens the file, writes it through body and logs the outcome: the pattern every step writer
    // shares (a title line, where there is one, names the file on a failure to open it).
    bool writeInputFile(QTextStream* log, const QString& folder, const QString& fileName, const QString& logLine,
                        const QString& failureTitle, const std::function<bool(QTextStream& out)>& body,
                        const FileLogStyle& style = FileLogStyle());
    // The dates of the day lines of the data and day files: one per day from the model's start
    // while the day's start lies before the end of the GSFLOW run.
    QList<QDate> runDays() const;
    QDateTime lastSimulatedDay() const;
    static QString parameterFileLine(const QString& fileName);
    // The records of a module file, in order, for the current HRUs.
    void writeRecords(QTextStream& out, QTextStream* log, const QList<PrmsModuleRecord>& records);
    // Each HRU's station numbered by its place among the stations, 0 for none; a record the
    // engine must give a station for every HRU takes the only station for an HRU that names none.
    // A named point that holds no values of the kind is logged.
    QList<int> stationNumbers(const PrmsModuleRecord& record, const QStringList& hruKeys,
                              const QStringList& stationIds, QTextStream* log) const;
    // evenWithoutStations: the record is written (all zeros) when the kind has no station.
    void writeStationNumbers(QTextStream& out, QTextStream* log, const PrmsModuleRecord& record,
                             const QStringList& hruKeys, bool evenWithoutStations = false);
    // A stored lapse table (rows "X", "Y", "Z" of twelve months), month by month; one never
    // stored gives the parameter's default for all three directions.
    QList<double> lapseTable(int table);

    // ---- Records of the precipitation and temperature files (GsflowDataPrecipitationFile.cpp) ----
    // One kind's stations: their ids in text order and the dimension that counts them.
    struct StationSet
    {
        int kind;
        QStringList ids;
        QString dimension;
    };
    StationSet stationSet(int kind, const QString& dimension) const;
    void writeHruMonthly(QTextStream& out, const char* name, int table, const QStringList& hrus);
    void writeStationMonthly(QTextStream& out, const char* name, int table, const StationSet& stations);
    void writeStationValues(QTextStream& out, const char* name, int table, const StationSet& stations);
    // Twelve values, January first: a stored month row (its label, then the value) by its key
    // "1" to "12", the default for a month without one.
    void writeMonthValues(QTextStream& out, const char* name, int table);
    void writeStationElevations(QTextStream& out, const char* name, const StationSet& stations);
    // Albers equal-area positions (WGS 84), scaled from metres.
    void writeHruPositions(QTextStream& out, const char* xName, const char* yName, double scale);
    void writeStationPositions(QTextStream& out, const char* xName, const char* yName, const StationSet& stations,
                               double scale);
    // The three records the precipitation and temperature files open with; false, logged, for a
    // module outside the kind's count ("precipitation", "temperature").
    bool writeCommonClimateRecords(QTextStream& out, QTextStream* log, const QStringList& hrus, int module,
                                   int moduleCount, const QString& kind);
    // The snow depletion curves, eleven values a curve for ndepl curves (the default curve for
    // one not stored).
    QList<double> depletionCurveValues();
    void migrateStationReferences();
    QString strayCascadeLinks() const;
    // NLAKES of the active LAK package; -1 without one.
    int lakPackageLakes() const;
    // Announces a build step, or its progress, and the step's end through the model's tree item.
    void announceStep(ZModflowPackage* marker, GsflowBuildStep step, int day = 0, int days = 0);
    void endStep(ZModflowPackage* marker);

    ZModflowData* model;
    ZModflowDiscretization* discretization;
    std::unique_ptr<GsflowSettings> settings;
    std::unique_ptr<GsflowOCSettings> ocSettings;
    bool initialized = false;
    QString m_followedPeriodNote;
};
