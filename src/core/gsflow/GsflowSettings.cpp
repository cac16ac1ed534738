#include "core/gsflow/GsflowSettings.h"

#include "core/app/XEnum.h"
#include "core/model/ZFDModel.h"
#include "core/values/RecordXml.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/observations/ZObservation.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

const QString kSettingsTable = QStringLiteral("ModelData");
const QString kNoStation = QStringLiteral("-999999999");

QString moduleName(const QStringList& names, int index)
{
    return index >= 0 && index < names.size() ? names.at(index) : QString();
}

}  // namespace

GsflowSettings::GsflowSettings(const ZFDModel* model, const ModelGrid* grid)
    : m_qsObjectType(modelDataTypeName(XEnum::MDT_GSFLOW_Settings)), model(model), grid(grid)
{
    WaitScope wait;
    followModelPeriod();
    // A new set-up takes the model's length unit: metres or centimetres give elevations in
    // metres, precipitation in millimetres, temperatures in degrees Celsius and measured
    // streamflow in cubic metres per second. A stored set-up keeps its own (readXML).
    if (model) {
        const bool metric = model->lengthUnit == 1 || model->lengthUnit == 2;
        elev_units = metric ? 1 : 0;
        precip_units = metric ? 1 : 0;
        temp_units = metric ? 1 : 0;
        runoff_units = metric ? 1 : 0;
        if (metric)
            tmax_allsnow_dist = kTmaxAllsnowDistCelsius;
    }
}

double GsflowSettings::secondsPerTimeUnit(int timeUnit)
{
    switch (timeUnit) {
    case 0: return 1.0;
    case 1: return 60.0;
    case 2: return 3600.0;
    case 3: return 86400.0;
    case 4: return 86400.0 * 365.0;
    default: return 0.0;
    }
}

GsflowSettings::Period GsflowSettings::modelPeriod() const
{
    if (!grid || !grid->discretization || !model)
        return {};
    const ZModflowDiscretization& dis = *grid->discretization;
    if (ModelMode == 1)
        return {dis.GetStartDateTime(), dis.GetEndDateTime()};
    double transient = 0.0;
    for (const StressPeriod& period : dis.periods)
        if (!period.isSteady)
            transient += period.Length;
    const QDateTime start = dis.GetStartDateTime();
    const double seconds = transient * secondsPerTimeUnit(model->timeUnit);
    return {start, start.addMSecs(qint64(seconds * 1000.0 + 0.5))};
}

bool GsflowSettings::followModelPeriod()
{
    const Period period = modelPeriod();
    if (periodSet || !period.start.isValid())
        return false;
    const bool changed = start_time != period.start || end_time != period.end;
    start_time = period.start;
    end_time = period.end;
    return changed;
}

GsflowSettings::Period GsflowSettings::runPeriod() const
{
    const Period model = periodSet ? Period() : modelPeriod();
    return model.start.isValid() ? model : Period{start_time, end_time};
}

template <typename Self, typename Visit>
void GsflowSettings::visitFields(Self& s, Visit&& visit)
{
    visit("dataVersion", s.dataVersion, 1.0);
    visit("m_qsObjectType", s.m_qsObjectType);
    visit("m_qsDescription", s.m_qsDescription);
    visit("m_qsDisplayName", s.m_qsDisplayName);
    visit("ModelMode", s.ModelMode);
    visit("start_time", s.start_time);
    visit("end_time", s.end_time);
    visit("cascade_flag", s.cascade_flag);
    visit("cascade_flg", s.cascade_flg);
    visit("cascade_tol", s.cascade_tol);
    visit("precip_units", s.precip_units);
    visit("temp_units", s.temp_units);
    visit("elev_units", s.elev_units);
    visit("runoff_units", s.runoff_units);
    visit("outlet_sta", s.outlet_sta);
    visit("rad_conv", s.rad_conv);
    visit("mxsziter", s.mxsziter);
    visit("rpt_days", s.rpt_days);
    visit("albset_rna", s.albset_rna);
    visit("albset_rnm", s.albset_rnm);
    visit("albset_sna", s.albset_sna);
    visit("albset_snm", s.albset_snm);
    visit("den_init", s.den_init);
    visit("den_max", s.den_max);
    visit("settle_const", s.settle_const);
    visit("ndepl", s.ndepl);
    visit("dprst_flag", s.dprst_flag);
    visit("dprst_area_option", s.dprst_area_option);
    visit("x_add", s.x_add);
    visit("y_add", s.y_add);
    visit("z_add", s.z_add);
    visit("x_div", s.x_div);
    visit("y_div", s.y_div);
    visit("z_div", s.z_div);
    visit("dist_exp", s.dist_exp);
    visit("dist_max", s.dist_max);
    visit("ndist_psta", s.ndist_psta);
    visit("ppt_div", s.ppt_div);
    visit("ppt_add", s.ppt_add);
    visit("max_psta", s.max_psta);
    visit("maxday_prec", s.maxday_prec);
    visit("conv_flag", s.conv_flag);
    visit("ndist_tsta", s.ndist_tsta);
    visit("basin_tsta", s.basin_tsta);
    visit("solrad_elev", s.solrad_elev);
    visit("tmax_add", s.tmax_add);
    visit("tmax_div", s.tmax_div);
    visit("tmin_add", s.tmin_add);
    visit("tmin_div", s.tmin_div);
    visit("tmax_allsnow_dist", s.tmax_allsnow_dist);
    visit("max_tsta", s.max_tsta);
    visit("max_missing", s.max_missing);
    visit("PrecipModule", s.PrecipModule);
    visit("TempModule", s.TempModule);
    visit("PotetModule", s.PotetModule);
    visit("TranspModule", s.TranspModule);
    visit("RunoffModule", s.RunoffModule);
    visit("SolradModule", s.SolradModule);
    visit("basin_solsta", s.basin_solsta);
    visit("periodSet", s.periodSet);
}

QString GsflowSettings::rowName() const
{
    return m_qsObjectType + QStringLiteral("_BasicSettingsXML");
}

bool GsflowSettings::readXML(ZObservation* stations)
{
    QByteArray bytes;
    if (!model || !ModelDataStore::readByteArrayGlobal(model->m_id, kSettingsTable, rowName(), bytes))
        return false;
    QXmlStreamReader reader(bytes);
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("ObjectData"))
            continue;
        if (reader.name() == QLatin1String("Details")) {
            visitFields(*this, RecordXml::Reader{reader.attributes()});
            if (!reader.attributes().hasAttribute(QLatin1String("periodSet")))
                periodSet = !holdsAModelPeriod();
        }
        reader.skipCurrentElement();
    }
    if (reader.hasError()) {
        UserInteraction::warning(QStringLiteral("%1: %2").arg(QStringLiteral("GsflowSettings::readXML"), reader.errorString()));
        return false;
    }
    if (dataVersion < 1.1)
        translateStationNames(stations);
    return true;
}

// A document stored before the period could follow the model holds the period a new set-up took
// (the whole discretization, steady periods with it) or the model's; any other is the person's.
bool GsflowSettings::holdsAModelPeriod() const
{
    const Period period = modelPeriod();
    if (!period.start.isValid())
        return true;
    const QDateTime wholeEnd = grid->discretization->GetEndDateTime();
    return start_time == period.start && (end_time == period.end || end_time == wholeEnd);
}

// Before version 1.1 the station references held point names; they now hold point ids.
void GsflowSettings::translateStationNames(ZObservation* stations)
{
    if (!stations)
        return;
    const QMap<QString, QString> idOfName = stations->RebuildNameIndex();
    for (QString* station : {&outlet_sta, &basin_solsta, &basin_tsta})
        *station = idOfName.value(*station, *station);
    dataVersion = 1.1;
}

bool GsflowSettings::writeXML()
{
    if (!model)
        return false;
    dataVersion = 1.1;
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartDocument();
    writer.writeStartElement(QStringLiteral("ObjectData"));
    writer.writeStartElement(QStringLiteral("Details"));
    visitFields(*this, RecordXml::Writer{writer});
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndDocument();
    return ModelDataStore::writeByteArrayGlobal(model->m_id, kSettingsTable, rowName(), bytes);
}

QList<QPair<QString, QString>> GsflowSettings::SortByValue(const QMap<QString, QString>& stations)
{
    QStringList names;
    for (auto it = stations.cbegin(); it != stations.cend(); ++it)
        if (it.key() != kNoStation)
            names.append(it.value());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    QList<QPair<QString, QString>> sorted;
    for (const QString& name : qAsConst(names))
        for (auto it = stations.cbegin(); it != stations.cend(); ++it)
            if (it.key() != kNoStation && it.value() == name)
                sorted.append(qMakePair(it.key(), it.value()));
    return sorted;
}

QString GsflowSettings::GetModelMode() const
{
    return ModelMode == 1 ? QStringLiteral("PRMS") : QStringLiteral("GSFLOW");
}

QString GsflowSettings::GetPrecipModule() const
{
    static const QStringList names{"precip_1sta", "precip_laps", "precip_dist2", "xyz_dist", "ide_dist", "climate_hru"};
    return moduleName(names, PrecipModule);
}

QString GsflowSettings::GetTempModule() const
{
    static const QStringList names{"temp_1sta", "temp_laps", "temp_dist2", "xyz_dist", "ide_dist", "climate_hru"};
    return moduleName(names, TempModule);
}

QString GsflowSettings::GetPotetModule() const
{
    static const QStringList names{"potet_hamon", "potet_hs", "potet_jh", "potet_pan", "potet_pm_sta", "potet_pt", "climate_hru"};
    return moduleName(names, PotetModule);
}

QString GsflowSettings::GetTranspModule() const
{
    static const QStringList names{"transp_frost", "transp_tindex"};
    return moduleName(names, TranspModule);
}

QString GsflowSettings::GetRunoffModule() const
{
    static const QStringList names{"srunoff_carea", "srunoff_smidx"};
    return moduleName(names, RunoffModule);
}

QString GsflowSettings::GetSolradModule() const
{
    static const QStringList names{"ddsolrad", "ccsolrad", "climate_hru"};
    return moduleName(names, SolradModule);
}
