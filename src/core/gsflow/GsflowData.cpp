/*
 * Builds a model's GSFLOW input files from its stored settings, HRU lists and observations.
 * Constructing the object loads the settings and brings old station references up to date.
 * BuildInputFiles() then writes the control file, reloads the observed series, checks the set-up,
 * and writes the data file and the parameter files, logging to one file in the build folder.
 * Problems found by the checks do not stop the writing, but they make the build return false.
 * writeInputFile() opens, fills, commits and logs one file, whose content comes from a body its
 * caller passes in.
 */
#include "core/gsflow/GsflowData.h"
#include "core/model/ModelParts.h"

#include "core/app/XEnum.h"
#include "core/tree/ZItemLink.h"
#include "core/model/ProgressTickScope.h"
#include "core/files/FileFunctions.h"
#include "core/files/FolderHandle.h"
#include "core/files/GeneratedFile.h"
#include "core/values/GuidKey.h"
#include "core/values/ObjectDataDocument.h"
#include "core/values/SettingTable.h"
#include "core/files/ReplacedLinks.h"
#include "core/interaction/UserInteraction.h"
#include "core/gsflow/GsflowModuleMarks.h"
#include "core/formats/WrittenFileNames.h"
#include "core/gsflow/GsflowOCSettings.h"
#include "core/gsflow/GsflowParameterDefaults.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/gsflow/HruGridValues.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ZModflowData.h"
#include "core/model/ModelDataStore.h"
#include "core/observations/ZObservation.h"
#include "core/packages/base/ZModflowDummyPackage.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

const QString kGsflowDataTable = QStringLiteral("ModelData");

// The model makes its GSFLOW data through this factory, installed when the library loads.
[[maybe_unused]] const bool gsflowFactoryInPlace = (ZModflowData::registerGsflowSetupFactory([](ZModflowData& model) {
                                                        // Registration runs as a side effect of initialising
                                                        // this constant; the comma operator drops the call's
                                                        // own result and leaves true.
                                                        return std::unique_ptr<ZModflowGsflowSetup>(new GsflowData(&model));
                                                    }),
                                                    true);

GsflowData::StepCaption& installedStepCaption()
{
    // A local static is built on first use, so the caption can be installed early in start-up. It
    // is shared by all GsflowData objects and empty until setStepCaption() is called.
    static GsflowData::StepCaption caption;
    return caption;
}

// The observation kinds reloaded into the points, each its own build step.
struct ClimateStep
{
    GsflowBuildStep step;
    int type;
};

// Kept in the order of GsflowBuildStep, so the captions follow the build's step numbers.
// ReadRunoff loads the Streamflow series.
const ClimateStep kClimateSteps[] = {
    {GsflowBuildStep::ReadHumidity, ZObservation::Humidity},
    {GsflowBuildStep::ReadPanEvaporation, ZObservation::Panevap},
    {GsflowBuildStep::ReadPotentialET, ZObservation::Potet},
    {GsflowBuildStep::ReadPrecipitation, ZObservation::Precip},
    {GsflowBuildStep::ReadRunoff, ZObservation::Streamflow},
    {GsflowBuildStep::ReadSnowDepth, ZObservation::Snowdepth},
    {GsflowBuildStep::ReadSolarRadiation, ZObservation::Solrad},
    {GsflowBuildStep::ReadWindSpeed, ZObservation::Windspeed},
    {GsflowBuildStep::ReadTmax, ZObservation::Tmax},
    {GsflowBuildStep::ReadTmin, ZObservation::Tmin},
};

// Station references stored before the station ids named the points; migrated at version 1.0.
const XEnum::ModelDataType kStationValueLists[] = {
    XEnum::MDT_GSFLOW_hru_pansta, XEnum::MDT_GSFLOW_hru_humidity_sta, XEnum::MDT_GSFLOW_hru_windspeed_sta,
    XEnum::MDT_GSFLOW_hru_potetsta, XEnum::MDT_GSFLOW_hru_psta, XEnum::MDT_GSFLOW_max_psta,
    XEnum::MDT_GSFLOW_hru_solsta, XEnum::MDT_GSFLOW_hru_tsta, XEnum::MDT_GSFLOW_max_tsta,
};
// In these tables the station is the row's key, whereas in the lists above it is the value;
// migrateStationReferences() therefore handles the two groups in separate loops.
const XEnum::ModelDataType kStationTables[] = {
    XEnum::MDT_GSFLOW_psta_freq_nuse, XEnum::MDT_GSFLOW_psta_month_ppt, XEnum::MDT_GSFLOW_psta_nuse,
    XEnum::MDT_GSFLOW_psta_mon, XEnum::MDT_GSFLOW_tsta_nuse, XEnum::MDT_GSFLOW_tsta_month_max,
    XEnum::MDT_GSFLOW_tsta_month_min, XEnum::MDT_GSFLOW_padj_rn, XEnum::MDT_GSFLOW_padj_sn,
    XEnum::MDT_GSFLOW_pmn_mo, XEnum::MDT_GSFLOW_adjust_rain, XEnum::MDT_GSFLOW_adjust_snow,
    XEnum::MDT_GSFLOW_tmax_allrain_sta, XEnum::MDT_GSFLOW_tmax_allsnow_sta,
};

// The stored settings, in written order.
const SettingTable<GsflowData>& gsflowSettings()
{
    // readXML() and writeXML() share this table, so a setting added here is both read and stored.
    static const SettingTable<GsflowData> table{
        {"dataVersion", &GsflowData::dataVersion, 1.0},
        {"m_qsObjectType", &GsflowData::m_qsObjectType},
        {"m_qsDescription", &GsflowData::m_qsDescription},
        {"m_qsDisplayName", &GsflowData::m_qsDisplayName},
    };
    return table;
}

}  // namespace

// The model may be null, and grid and discretization are then null as well. initialize() comes
// last because it reads the stored row and may migrate the HRU lists, which needs the fields set
// before it.
GsflowData::GsflowData(ZModflowData* model) : model(model), discretization(model ? model->grid().discretization : nullptr)
{
    WaitScope wait;
    settings = std::make_unique<GsflowSettings>(model, model ? &model->grid() : nullptr);
    settings->readXML(ZObservation::ofModel(model));
    ocSettings = std::make_unique<GsflowOCSettings>(model);
    ocSettings->readXML();
    objectKey = createGuidKey();
    // rowName() is built from this text, so it must be set before initialize() looks the row up.
    m_qsObjectType = modelDataTypeName(XEnum::MDT_GSFLOW);
    wait.end();
    initialize();
}

GsflowData::~GsflowData() = default;

const ZFDModel* GsflowData::modelObject() const
{
    return model;
}

const ModelGrid* GsflowData::grid() const
{
    return model ? &model->grid() : nullptr;
}

const ModelPackageSet* GsflowData::packageSet() const
{
    return model ? &model->packageSet() : nullptr;
}

HruModel GsflowData::hruModel() const
{
    return {model, grid()};
}

void GsflowData::initialize()
{
    if (initialized)
        return;
    rainMonthDimensions = QStringList{"nrain", "nmonths"};
    hruMonthDimensions = QStringList{"nhru", "nmonths"};
    lapseMonthDimensions = QStringList{"nlapse", "nmonths"};
    temperatureMonthDimensions = QStringList{"ntemp", "nmonths"};
    initialized = true;
    // Read before written: stored values replace the defaults first, and the write then stores
    // them with the current version, which also creates the row for a project that has none.
    readXML();
    writeXML();
}

QString GsflowData::rowName() const
{
    return m_qsObjectType + QStringLiteral("_BasicSettingsXML");
}

// An absent row is no failure: the defaults stay and the version test below still runs. Malformed
// XML returns false before that test, and what was read up to the error is kept.
bool GsflowData::readXML()
{
    QByteArray bytes;
    if (model && ModelDataStore::readByteArrayGlobal(model->m_id, kGsflowDataTable, rowName(), bytes)) {
        QXmlStreamReader reader(bytes);
        while (reader.readNextStartElement()) {
            // The root element is entered rather than skipped, so the next readNextStartElement()
            // finds its children.
            if (reader.name() == QLatin1String("ObjectData"))
                continue;
            if (reader.name() == QLatin1String("Details")) {
                gsflowSettings().read(reader.attributes(), *this);
            }
            // Details carries its data in attributes, so its content can be skipped like that of
            // an unknown element.
            reader.skipCurrentElement();
        }
        if (reader.hasError()) {
            UserInteraction::warning(QStringLiteral("%1: %2").arg(QStringLiteral("GsflowData::readXML"), reader.errorString()));
            return false;
        }
    }
    // Version 1.0 or less means that station references may still be point names. Setting 1.1
    // keeps the migration from running twice.
    if (dataVersion <= 1.0) {
        dataVersion = 1.1;
        migrateStationReferences();
    }
    return true;
}

// Older projects named the stations of the HRU lists and tables by their point names.
void GsflowData::migrateStationReferences()
{
    if (!model)
        return;
    // Maps point name to station id; without an observation set it is empty, and the lists are
    // saved back with their references unchanged.
    const QMap<QString, QString> idOfName =
        model->observationSet() ? model->observationSet()->observations()->RebuildNameIndex() : QMap<QString, QString>();
    // A list the project does not hold has nothing to rename.
    const QSet<QString> stored = storedHRULists(hruModel());
    for (XEnum::ModelDataType type : kStationValueLists) {
        const QString name = modelDataTypeName(type);
        if (!stored.contains(name.toUpper()))
            continue;
        ValueList values;
        getHRUValuesFromDB(hruModel(), values, name);
        for (auto& entry : values) {
            const QString text = entry.second.toString();
            // A text that matches no point name, such as an id already in place, stays as it is.
            if (idOfName.contains(text))
                entry.second = idOfName.value(text);
        }
        saveHRUValuesToDB(hruModel(), values, name);
    }
    for (XEnum::ModelDataType type : kStationTables) {
        const QString name = modelDataTypeName(type);
        if (!stored.contains(name.toUpper()))
            continue;
        TableRows rows;
        getHRUTableFromDB(hruModel(), rows, name);
        for (auto& row : rows)
            row.first = idOfName.value(row.first, row.first);
        saveHRUTableToDB(hruModel(), rows, name);
    }
}

bool GsflowData::writeXML()
{
    if (!model)
        return false;
    dataVersion = 1.1;
    const QByteArray bytes = ObjectDataDocument::write([&](QXmlStreamWriter& w) {
        gsflowSettings().write(w, *this);
    });
    return ModelDataStore::writeByteArrayGlobal(model->m_id, kGsflowDataTable, rowName(), bytes);
}

// HRU type 2 is a lake: types 1, 2, 0, 2 give 2.
int GsflowData::getLakeHRUCount() const
{
    int lakes = 0;
    for (int type : getHRUTypes(hruModel()))
        lakes += type == 2 ? 1 : 0;
    return lakes;
}

void GsflowData::setStepCaption(const StepCaption& caption)
{
    installedStepCaption() = caption;
}

// Gives an empty text while no caption function is installed, so the build also runs without one.
QString GsflowData::stepCaption(GsflowBuildStep step, int day, int days)
{
    return installedStepCaption() ? installedStepCaption()(step, day, days) : QString();
}

// Marks the start of a step. The text is set before the signal because its receivers get the
// marker package and can read the text from it; the tick follows, so progress advances at the
// start of a step, not at its end.
void GsflowData::announceStep(ZModflowPackage* marker, GsflowBuildStep step, int day, int days)
{
    if (!model)
        return;
    marker->setProgressText(stepCaption(step, day, days));
    emit model->notices().inputFileWriteStarting(marker);
    model->tickProgress();
}

void GsflowData::endStep(ZModflowPackage* marker)
{
    if (model)
        emit model->notices().inputFileWritten(marker);
}

// Needs a model: it is used without a test. Returns true when each write step succeeded and no
// problem was found. An empty build folder path, a log that cannot be opened or a refused file
// name ends the build before an input file is written.
bool GsflowData::BuildInputFiles(ProgressTick* tick)
{
    const ProgressTickScope held(model, tick);
    const ReplacedLinks told;
    const FolderHandle::Inside inside(model->projectFolderPath());
    const QString folder = model->BuildFolderPath();
    if (folder.isEmpty())
        return false;
    const FolderHandle::Inside modelFolder(folder);
    // The name is appended as it stands, so the folder path has to end in a separator.
    QFile logFile(folder + QStringLiteral("gsflow_build_log.txt"));
    if (!openAtOwnName(logFile, QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserInteraction::warning(QCoreApplication::translate("GsflowData", "Could not open the following log file for writing.\n")
                                 + logFile.fileName());
        return false;
    }
    QTextStream log(&logFile);
    log << QString(108, QLatin1Char('-')) << "\r\n";
    log << "DateTime: " << QDateTime::currentDateTime().toString(Qt::TextDate) << "\r\n";
    const QStringList refusedNames = refusedFileNames();
    if (!refusedNames.isEmpty()) {
        const QString refusal = WrittenFileNames::refusal(refusedNames);
        log << QString(refusal).replace(QLatin1Char('\n'), QLatin1String("\r\n")) << "\r\n";
        UserInteraction::warning(refusal);
        return false;
    }
    WaitScope wait;
    // Runs ahead of the control file, though its message is logged after that file's lines.
    const QString followed = followModelPeriod();
    ZModflowDummyPackage controlMarker(packagePartsOf(model), 0);
    announceStep(&controlMarker, GsflowBuildStep::ControlFile);
    bool built = WriteControlFile(&log, folder);
    endStep(&controlMarker);
    if (!followed.isEmpty())
        log << followed << "\r\n";

    // The problems read the stations' series as the store holds them.
    readClimateObservations();
    // Logged but not fatal: the remaining files are still written, and the return statement turns
    // the result to false.
    const QStringList problems = setUpProblems();
    for (const QString& problem : problems)
        log << problem << "\r\n";

    // The write stands left of &&; with built first, an earlier failure would short-circuit it and
    // the file would not be written.
    built = WriteObservationDataFile(&log, folder) && built;

    built = WriteParameterFiles(&log, folder) && built;
    wait.end();
    logFile.close();
    return built && problems.isEmpty();
}

// A name counts when the run will use it: with the HRU output switched off its base name is not
// checked, so a bad one cannot block the build.
QStringList GsflowData::refusedFileNames() const
{
    WrittenFileNames names;
    if (ocSettings && ocSettings->nhruOutON_OFF)
        names.add(ocSettings->nhruOutBaseFileName, QStringLiteral("the base name of GSFLOW's HRU output files"));
    return names.problems();
}

// Gathers the findings of the checks rather than stopping at the first, so the user sees them
// together. An empty list means that no check objected.
QStringList GsflowData::setUpProblems() const
{
    QStringList problems;
    if (getHRUIds(hruModel()).isEmpty())
        problems << QCoreApplication::translate("GsflowData", "No HRUs are defined: the HRU Index grid holds no HRU "
                                                              "number (GSFLOW > HRU Index).");
    else if (HruGridValues::storedGrid(hruModel(), XEnum::MDT_GSFLOW_SurfaceElevation).isEmpty())
        problems << QCoreApplication::translate("GsflowData", "The ground surface elevation is not given: the HRUs' "
                                                              "elevations, slopes and aspects are taken from it "
                                                              "(GSFLOW > Ground Surface Elevation).");
    for (GsflowModuleMarks::Process process : GsflowModuleMarks::processes()) {
        const QString lack = GsflowModuleMarks::missingStations(settings.get(), ZObservation::ofModel(model), process);
        if (!lack.isEmpty())
            problems << lack;
    }
    problems << stationChoiceProblems();
    problems << climateDataProblems();
    const QString lapse = precipLapsProblem();
    if (!lapse.isEmpty())
        problems << lapse;
    problems << cascadeProblems();
    problems << coupledPackageProblems();
    problems << lakeProblems();
    const QString humidity = humidityProblem();
    if (!humidity.isEmpty())
        problems << humidity;
    problems << periodProblems();
    problems << timeStepProblems();
    const QString warmUp = warmUpProblem();
    if (!warmUp.isEmpty())
        problems << warmUp;
    return problems;
}

// Concerns the module potet_pt alone. Stored rows are aligned with the grid's HRU keys and the
// parameter's default before the test; the message counts the HRUs that fail it and names the
// first.
QString GsflowData::humidityProblem() const
{
    if (!settings || settings->GetPotetModule() != QLatin1String("potet_pt"))
        return QString();
    const QStringList keys = hruKeys(getHRUIds(hruModel()));
    TableRows rows;
    getHRUTableFromDB(hruModel(), rows, modelDataTypeName(XEnum::MDT_GSFLOW_humidity_percent));
    alignTableRows(rows, keys, GsflowParameterDefaults::of(XEnum::MDT_GSFLOW_humidity_percent, settings.get()), 12);
    QStringList without;
    for (const auto& row : qAsConst(rows)) {
        // Each month must lie above 0 and not above 100: 100 passes, 0 and 100.5 do not. A value
        // that is no number converts to 0 and fails too.
        const bool sound = std::all_of(row.second.cbegin(), row.second.cend(), [](const QVariant& value) {
            const double percent = value.toDouble();
            return percent > 0.0 && percent <= 100.0;
        });
        if (!sound)
            without << row.first;
    }
    if (without.isEmpty())
        return QString();
    return QCoreApplication::translate("GsflowData",
                                       "The potential evapotranspiration module potet_pt reads each HRU's monthly "
                                       "relative humidity (humidity_percent), but %1 of the %2 HRUs (HRU %3 first) "
                                       "hold a month of none or of more than 100 %: GSFLOW 1.2.2 computes no "
                                       "evapotranspiration from a humidity of 0 %. Give the humidity in GSFLOW > "
                                       "Modules > Potential Evapotranspiration...")
        .arg(without.size())
        .arg(keys.size())
        .arg(without.first());
}

// Stored links are left out while cascade_flag is off, so the checks see the links that count for
// the run and not leftovers.
GsflowData::TableRows GsflowData::writtenCascadeLinks() const
{
    TableRows links;
    if (settings && settings->cascade_flag)
        getHRUTableFromDB(hruModel(), links, modelDataTypeName(XEnum::MDT_GSFLOW_CascadeFlowLink));
    return links;
}

// With cascades on, links must exist and name HRUs of the grid. With cascades off, a coupled run
// (ModelMode 0) is reported and other modes are accepted.
QStringList GsflowData::cascadeProblems() const
{
    if (!settings)
        return {};
    // The advice to switch cascades off is left out for a coupled run, which would then be
    // reported by the ModelMode test below.
    if (settings->cascade_flag && writtenCascadeLinks().isEmpty())
        return {QCoreApplication::translate("GsflowData",
                                            "Cascading flow is on (cascade_flag in GSFLOW > Settings...), but no "
                                            "cascading flow link is given: GSFLOW would route no cascade (ncascade = 0) "
                                            "and stops or crashes on it. Give the links in GSFLOW > Cascading Flow Links%1.")
                    .arg(settings->ModelMode == 0 ? QString()
                                                  : QCoreApplication::translate("GsflowData", ", or switch cascading flow off"))};
    if (settings->cascade_flag) {
        const QString strays = strayCascadeLinks();
        return strays.isEmpty() ? QStringList() : QStringList{strays};
    }
    if (settings->ModelMode == 0)
        return {QCoreApplication::translate("GsflowData",
                                            "A coupled GSFLOW run routes PRMS's runoff to the stream segments through "
                                            "its cascades, but cascading flow is off: GSFLOW stops on it (\"GSFLOW "
                                            "requires that PRMS cascade routing is active\"). Switch cascade_flag on in "
                                            "GSFLOW > Settings... and give the links in GSFLOW > Cascading Flow Links.")};
    return {};
}

// Links whose upslope HRU, or downslope HRU where one is given, is no HRU of the index grid: the
// engine would read an HRU number outside 1 to nhru.
QString GsflowData::strayCascadeLinks() const
{
    const QList<int> ids = getHRUIds(hruModel());
    QStringList links;
    QList<int> strayIds;
    for (const auto& link : writtenCascadeLinks()) {
        // Column 0 holds the upslope HRU and column 2 the downslope one; value() gives 0 for an
        // absent column.
        const int up = link.second.value(0).toInt(), down = link.second.value(2).toInt();
        // engineHruNumber() yields 0 for an id the grid lacks. With HRUs 1 to 3, a link from 2 to
        // 9 is stray because of 9, while a downslope 0 means that no HRU is given and passes.
        const bool upStray = engineHruNumber(ids, up) == 0, downStray = down != 0 && engineHruNumber(ids, down) == 0;
        if (!upStray && !downStray)
            continue;
        links << link.first;
        // 0 stands for an end that is in order, and an id named by several links is listed once.
        for (int id : {upStray ? up : 0, downStray ? down : 0})
            if (id != 0 && !strayIds.contains(id))
                strayIds << id;
    }
    if (links.isEmpty())
        return QString();
    QStringList idTexts;
    for (int id : qAsConst(strayIds))
        idTexts << QString::number(id);
    // The texts go in through one arg() call, so a percent sign and digit in a link's name are not
    // taken for a placeholder. The singular needs one link and one id: a single link with two
    // different stray ends names HRUs.
    return QCoreApplication::translate("GsflowData",
                                       "The cascading flow %1 %2 %3 the HRU Index grid does not hold (%4): give "
                                       "links between HRUs of the grid in GSFLOW > Cascading Flow Links.")
        .arg(links.size() == 1 ? QStringLiteral("link") : QStringLiteral("links"), listText(links),
             strayIds.size() == 1 && links.size() == 1 ? QStringLiteral("names an HRU") : QStringLiteral("name HRUs"),
             idTexts.join(QStringLiteral(", ")));
}

QStringList GsflowData::coupledPackageProblems() const
{
    if (!settings || settings->ModelMode != 0 || !packageSet())
        return {};
    const struct {
        PackageKind kind;
        const char* name;
        const char* role;
    } needs[] = {
        {PackageKind::UZF, "UZF", "PRMS's soil zone drains into MODFLOW's unsaturated zone"},
        {PackageKind::SFR2, "SFR2", "PRMS's runoff flows into MODFLOW's stream segments"},
    };
    QStringList problems;
    for (const auto& need : needs) {
        // Being in the set is not enough: a package that is inactive or excluded from the build is
        // reported like an absent one.
        const ZModflowPackage* package = packageSet()->typedPackage(need.kind);
        if (package && package->Active && !package->isExcludedFromBuild())
            continue;
        problems << QCoreApplication::translate("GsflowData",
                                                "A coupled GSFLOW run needs the MODFLOW package %1 (%2), but the model "
                                                "does not use it: GSFLOW cannot run without it. Add it in MODFLOW > "
                                                "Packages.")
                        .arg(QLatin1String(need.name), QLatin1String(need.role));
    }
    return problems;
}

QString GsflowData::warmUpProblem() const
{
    if (!ocSettings || !ocSettings->nhruOutON_OFF || !settings)
        return QString();
    // Calendar years are compared, not lengths of time: a run from 2000 to 2003 takes a warm-up of
    // 3 (2000 + 3 = 2003) but not of 4.
    const int firstYear = settings->runPeriod().start.date().year(), lastYear = lastSimulatedDay().date().year();
    if (firstYear + ocSettings->prms_warmup <= lastYear)
        return QString();
    return QCoreApplication::translate("GsflowData",
                                       "The HRU summary's warm-up of %1 outlasts the run, whose days lie in "
                                       "the years %2 to %3: GSFLOW stops on it (\"prms_warmup > than simulation time "
                                       "period\"). Give fewer years in GSFLOW > Output Control..., or run longer.")
        .arg(ocSettings->prms_warmup == 1 ? QStringLiteral("1 year") : QStringLiteral("%1 years").arg(ocSettings->prms_warmup))
        .arg(firstYear)
        .arg(lastYear);
}

void GsflowData::readClimateObservations()
{
    ZModflowDummyPackage marker(packagePartsOf(model), 0);
    // With a model, each kind is announced even when there is no observation set, so the step
    // numbers run on without a gap.
    for (const ClimateStep& step : kClimateSteps) {
        announceStep(&marker, step.step);
        if (model && model->observationSet())
            model->observationSet()->observations()->LoadObservedValues(step.type);
    }
}

// Runs the parameter steps in the order of GsflowBuildStep, one marker serving them in turn.
// settings must exist, since the cascade and depression storage steps read it.
bool GsflowData::WriteParameterFiles(QTextStream* log, const QString& folder)
{
    struct ParameterStep
    {
        GsflowBuildStep step;
        std::function<bool()> write;
    };
    const ParameterStep steps[] = {
        {GsflowBuildStep::Dimension, [&] { return WriteDimensionFile(log, folder); }},
        {GsflowBuildStep::GsflowModule, [&] { return WriteDiscretizationFile(log, folder); }},
        // Without cascading flow there is no cascade file to write: a skip, not a failure.
        {GsflowBuildStep::CascadeFlowModule, [&] { return !settings->cascade_flag || WriteCascadeFile(log, folder); }},
        {GsflowBuildStep::PrecipitationModule, [&] { return WritePrecipitationFile(log, folder); }},
        {GsflowBuildStep::TemperatureModule, [&] { return WriteTemperatureFile(log, folder); }},
        {GsflowBuildStep::SolarRadiationModule, [&] { return WriteSolarRadiationFile(log, folder); }},
        {GsflowBuildStep::PotentialETModule, [&] { return WritePotentialETFile(log, folder); }},
        {GsflowBuildStep::TranspirationModule, [&] { return WriteTranspirationFile(log, folder); }},
        {GsflowBuildStep::InterceptionModule, [&] { return WriteInterceptionFile(log, folder); }},
        {GsflowBuildStep::SnowModule, [&] { return WriteSnowFile(log, folder); }},
        {GsflowBuildStep::SurfaceRunoffModule, [&] { return WriteSurfaceRunoffFile(log, folder); }},
        // Without depression storage there is no file to write: a skip, not a failure.
        {GsflowBuildStep::DepressionStorageModule,
         [&] { return !settings->dprst_flag || WriteDepressionStorageFile(log, folder); }},
        {GsflowBuildStep::SoilZoneModule, [&] { return WriteSoilZoneFile(log, folder); }},
    };
    ZModflowDummyPackage marker(packagePartsOf(model), 0);
    bool built = true;
    for (const ParameterStep& step : steps) {
        announceStep(&marker, step.step);
        // Called before built is tested, so one failed file does not keep the later ones from
        // being written; built stays false once a step has failed.
        built = step.write() && built;
        endStep(&marker);
    }
    return built;
}

// Writes one file from start to finish: body fills the stream and commitTextFile() completes it.
// True means that both succeeded; a null log is allowed and silences the messages. An exception
// from body ends up in the log and as false, so the caller's next files still get their turn.
bool GsflowData::writeInputFile(QTextStream* log, const QString& folder, const QString& fileName,
                                const QString& logLine, const QString& failureTitle,
                                const std::function<bool(QTextStream& out)>& body, const FileLogStyle& style)
{
    if (log)
        *log << logLine << "\r\n";
    GeneratedFile file(folder + fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        if (log) {
            if (!failureTitle.isEmpty())
                *log << failureTitle << "\r\n";
            *log << style.indent
                 << QCoreApplication::translate("GsflowData", "...Could not open the following file for writing.\r\n")
                 << style.indent << "   " << file.targetName() << "\r\n";
        }
        return false;
    }
    // runtime_error is caught ahead of exception, its base class, which would otherwise take it;
    // the last handler takes whatever does not derive from exception.
    try {
        QTextStream out(&file);
        // body comes first: if it returns false, the file is not committed.
        const bool complete = body(out) && commitTextFile(out, file);
        if (complete && style.logSuccess && log)
            *log << style.indent << QCoreApplication::translate("GsflowData", "...completed successfully.\r\n");
        return complete;
    } catch (const std::runtime_error& e) {
        if (log)
            *log << style.indent << "...Runtime error: " << e.what() << "\r\n";
    } catch (const std::exception& e) {
        if (log)
            *log << style.indent << "...Error occurred: " << e.what() << "\r\n";
    } catch (...) {
        if (log)
            *log << style.indent << "...Unknown failure occurred. Possible memory corruption" << "\r\n";
    }
    return false;
}
