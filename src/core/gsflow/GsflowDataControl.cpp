// The control file "gsflow.control" with which the engine starts (build step 1).
#include "core/gsflow/GsflowData.h"

#include "core/app/ApplicationInfo.h"
#include "core/gsflow/GsflowOCSettings.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/gsflow/PrmsRecordCodes.h"
#include "core/model/ZModflowDiscretization.h"

#include <QCoreApplication>
#include <QTextStream>

namespace {

// Compared with the temperature, precipitation, evapotranspiration and solar radiation modules
// alike: a match makes WriteControlFile name that module's day files, and for solar radiation it
// also drops a parameter file below.
const QString kClimateHru = QStringLiteral("climate_hru");

// The names listed under param_file: ten that are written for every run, then up to three that
// depend on the settings. With solar radiation from climate_hru, no complete depression data and
// cascades on, the list has eleven names, the last being gsflow.cascade.
QStringList parameterFiles(const GsflowSettings& settings)
{
    QStringList files{"gsflow.dimensions", "gsflow.discretization", "gsflow.temperature", "gsflow.precipitation",
                      "gsflow.potentialevapotranspiration", "gsflow.transpiration", "gsflow.interception",
                      "gsflow.snow", "gsflow.surfacerunoff", "gsflow.soilzone"};
    if (settings.GetSolradModule() != kClimateHru)
        files << QStringLiteral("gsflow.solarradiation");
    // Decided by dprstDataComplete, whereas the dprst_flag entry of the control file is written
    // from the setting of that name.
    if (settings.dprstDataComplete)
        files << QStringLiteral("gsflow.surfacedepressionstorage");
    if (settings.cascade_flag)
        files << QStringLiteral("gsflow.cascade");
    return files;
}

}  // namespace

// The engine runs through the day of end_time and stops early, without its run totals, when the
// data file ends before it: end_time names the last day the data and day files hold.
QDateTime GsflowData::lastSimulatedDay() const
{
    const QList<QDate> days = runDays();
    const QDateTime end = settings->runPeriod().end;
    // Midnight at the start of the last day, in the time spec of the run's end; the end's own time
    // of day is dropped. A run without days keeps the configured end as it stands.
    return days.isEmpty() ? end : QDateTime(days.last(), QTime(0, 0), end.timeSpec());
}

// Hands writeInputFile the file name, the titles and a function that fills the stream, and returns
// what writeInputFile returns. The function dereferences settings and ocSettings, so both must
// exist before the call.
bool GsflowData::WriteControlFile(QTextStream* log, const QString& folder)
{
    return writeInputFile(
        log, folder, QStringLiteral("gsflow.control"), QStringLiteral("Write the GSFLOW Control File \"gsflow.control\""),
        m_qsDescription, [this](QTextStream& out) {
            const GsflowSettings& s = *settings;
            const GsflowOCSettings& oc = *ocSettings;
            out << QStringLiteral("GSFLOW Control File; Built by %1 %2")
                       .arg(ApplicationInfo::applicationName(), ApplicationInfo::versionText())
                << PrmsRecordCodes::LineEnd;
            WriteControlTyped(out, "model_mode", PrmsRecordCodes::Text, s.GetModelMode());
            WriteControlDate(out, "start_time", s.runPeriod().start);
            // Taken from lastSimulatedDay and not from runPeriod().end, so that the engine is not
            // told to run past the days the data file holds.
            WriteControlDate(out, "end_time", lastSimulatedDay());
            WriteControlTyped(out, "gsflow_output_file", PrmsRecordCodes::Text, "gsflow.out");
            WriteControlTyped(out, "csv_output_file", PrmsRecordCodes::Text, "gsflow.out.csv");
            WriteControlTyped(out, "model_output_file", PrmsRecordCodes::Text, "gsflow.prms.out");
            WriteControlTyped(out, "modflow_name", PrmsRecordCodes::Text, "modflow.nam");
            // Without a discretization an invalid QDateTime is passed on.
            WriteControlDate(out, "modflow_time_zero", discretization ? discretization->GetStartDateTime() : QDateTime());
            WriteControlTyped(out, "data_file", PrmsRecordCodes::Text, "gsflow.observationdata");
            WriteControlInteger(out, "rpt_days", s.rpt_days);
            WriteControlInteger(out, "dprst_flag", s.dprst_flag ? 1 : 0);
            WriteControlTyped(out, "temp_module", PrmsRecordCodes::Text, s.GetTempModule());
            // Day files are named only for a module that reads them; here the maxima and minima go
            // together, as one module supplies both.
            if (s.GetTempModule() == kClimateHru) {
                WriteControlTyped(out, "tmax_day", PrmsRecordCodes::Text, "gsflow.tmax.day");
                WriteControlTyped(out, "tmin_day", PrmsRecordCodes::Text, "gsflow.tmin.day");
            }
            WriteControlTyped(out, "precip_module", PrmsRecordCodes::Text, s.GetPrecipModule());
            if (s.GetPrecipModule() == kClimateHru)
                WriteControlTyped(out, "precip_day", PrmsRecordCodes::Text, "gsflow.precip.day");
            WriteControlTyped(out, "et_module", PrmsRecordCodes::Text, s.GetPotetModule());
            if (s.GetPotetModule() == kClimateHru)
                WriteControlTyped(out, "potet_day", PrmsRecordCodes::Text, "gsflow.potet.day");
            // GSFLOW 2.2's potet_pt reads a humidity day file, whatever else gives the humidity.
            if (s.GetPotetModule() == QLatin1String("potet_pt"))
                WriteControlTyped(out, "humidity_day", PrmsRecordCodes::Text, "gsflow.humidity.day");
            WriteControlTyped(out, "transp_module", PrmsRecordCodes::Text, s.GetTranspModule());
            WriteControlTyped(out, "srunoff_module", PrmsRecordCodes::Text, s.GetRunoffModule());
            WriteControlTyped(out, "solrad_module", PrmsRecordCodes::Text, s.GetSolradModule());
            if (s.GetSolradModule() == kClimateHru)
                WriteControlTyped(out, "swrad_day", PrmsRecordCodes::Text, "gsflow.swrad.day");
            // With this switch off none of the entries in this block is written, prms_warmup
            // included. The names are fetched once, so that the count in nhruOutVars and the list
            // in nhruOutVar_names agree: two selected variables give the count 2 and a list of two
            // names.
            if (oc.nhruOutON_OFF) {
                const QStringList variables = oc.selectedVariableNames();
                WriteControlInteger(out, "nhruOutON_OFF", 1);
                WriteControlTyped(out, "nhruOutBaseFileName", PrmsRecordCodes::Text, oc.nhruOutBaseFileName);
                WriteControlInteger(out, "nhruOutVars", variables.size());
                WriteControlInteger(out, "nhruOut_freq", oc.nhruOut_freq);
                WriteControlInteger(out, "prms_warmup", oc.prms_warmup);
                WriteControlList(out, "nhruOutVar_names", PrmsRecordCodes::Text, variables);
            }
            // One entry holding the whole list, so a new parameter file has to be added in
            // parameterFiles to be named here.
            WriteControlList(out, "param_file", PrmsRecordCodes::Text, parameterFiles(s));
            return true;
        });
}
