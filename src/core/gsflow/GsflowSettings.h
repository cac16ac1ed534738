#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

class ModelGrid;
class ZFDModel;
class ZObservation;

// The simulation-wide settings of a model's GSFLOW run: mode and period, the six exchangeable
// PRMS modules, units, reference stations and the basin-wide PRMS values the module dialogs edit.
// Stored as one document in the model's row "MDT_GSFLOW_Settings_BasicSettingsXML"; the model's
// GsflowData owns it.
class GsflowSettings
{
public:
    // The settings of a new set-up of the model (its id names the stored row), over the run
    // period of its grid's discretization and in its length unit; without a model the
    // defaults, stored nowhere.
    GsflowSettings(const ZFDModel* model, const ModelGrid* grid);
    virtual ~GsflowSettings() = default;

    // Reads the stored document; false without one (the fields keep their values) or on an XML
    // error (after a warning). Station names of a version 1.0 document become the ids of the
    // stations' points of those names (kept as they are without stations).
    bool readXML(ZObservation* stations);
    // Stores the whole document at version 1.1; false when the row could not be written.
    bool writeXML();

    // The stations of a picker ordered by name, the "None" entry left out.
    static QList<QPair<QString, QString>> SortByValue(const QMap<QString, QString>& stations);

    // The PRMS period the model's times give: for a coupled run from MODFLOW's time zero (the
    // model's start) over its transient stress periods, for GSFLOW runs a steady-state first
    // period before its first day and counts no day of it; for PRMS alone the whole
    // discretization. Invalid times without a grid.
    struct Period
    {
        QDateTime start;
        QDateTime end;  // the start of the day after the last
    };
    Period modelPeriod() const;
    // Seconds per model time unit (0 second ... 4 year) as GSFLOW converts MODFLOW's, a year of
    // 365 days; 0 for a unit it does not know.
    static double secondsPerTimeUnit(int timeUnit);
    // Unless the person set the period (periodSet), start_time and end_time become the model's
    // period; true when they changed.
    bool followModelPeriod();
    // The period a run takes: the person's, else the model's as it is now.
    Period runPeriod() const;

    // "GSFLOW" (ModelMode 0, the coupled run the settings dialog offers) or "PRMS" (1, PRMS alone).
    QString GetModelMode() const;
    QString GetPrecipModule() const;
    QString GetTempModule() const;
    QString GetPotetModule() const;
    QString GetTranspModule() const;
    QString GetRunoffModule() const;
    QString GetSolradModule() const;
    QString rowName() const;

    double dataVersion = 1.0;
    QString m_qsObjectType;
    QString m_qsDescription = QStringLiteral("GsflowSettings");
    QString m_qsDisplayName = QStringLiteral("GsflowSettings");
    int ModelMode = 0;  // 0 GSFLOW (coupled), 1 PRMS alone
    QDateTime start_time;
    QDateTime end_time;
    // start_time and end_time are the person's, not the model's period: the build checks them
    // against the model's times instead of following them.
    bool periodSet = false;
    bool cascade_flag = true;
    int cascade_flg = 0;
    double cascade_tol = 1.0;
    int precip_units = 0;
    int temp_units = 0;
    int elev_units = 0;
    int runoff_units = 0;
    QString outlet_sta;
    double rad_conv = 1.0;
    int mxsziter = 100;
    int rpt_days = 7;
    double albset_rna = 0.8;
    double albset_rnm = 0.6;
    double albset_sna = 0.05;
    double albset_snm = 0.2;
    double den_init = 0.1;
    double den_max = 0.6;
    double settle_const = 0.1;
    double ndepl = 1.0;
    bool dprst_flag = false;
    int dprst_area_option = 1;
    double x_add = 0.0;
    double y_add = 0.0;
    double z_add = 0.0;
    double x_div = 1.0;
    double y_div = 1.0;
    double z_div = 1.0;
    double dist_exp = 2.0;
    double dist_max = 1.0e9;
    int ndist_psta = 0;
    double ppt_div = 1.0;
    double ppt_add = 0.0;
    int max_psta = 0;
    double maxday_prec = 15.0;
    int conv_flag = 0;
    int ndist_tsta = 0;
    QString basin_tsta;
    double solrad_elev = 0.0;
    double tmax_add = 0.0;
    double tmax_div = 1.0;
    double tmin_add = 0.0;
    double tmin_div = 1.0;
    double tmax_allsnow_dist = 38.0;  // degrees Fahrenheit; kTmaxAllsnowDistCelsius in Celsius
    static constexpr double kTmaxAllsnowDistCelsius = 3.33;
    int max_tsta = 0;
    int max_missing = 3;
    int PrecipModule = 0;
    int TempModule = 0;
    int PotetModule = 3;
    int TranspModule = 0;
    int RunoffModule = 0;
    int SolradModule = 1;
    QString basin_solsta;

    // Not stored.
    int circle_switch = 1;
    bool dprstDataComplete = false;  // set by the menu's completeness marks

private:
    // The stored attributes in document order: visit(name, field) or, for the version,
    // visit(name, field, fallback).
    template <typename Self, typename Visit>
    static void visitFields(Self& self, Visit&& visit);
    void translateStationNames(ZObservation* stations);
    bool holdsAModelPeriod() const;

    const ZFDModel* model;
    const ModelGrid* grid;
};
