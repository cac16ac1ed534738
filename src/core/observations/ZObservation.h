#pragma once

#include "core/tree/ZObjectData.h"
#include "core/model/ZModflowObservationSet.h"
#include "core/observations/ChartSettings.h"
#include "core/observations/ObservationPoint.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>

class ModelGrid;
class ZElevation;
class ZFDModel;
class ZItemLink;
class ZModflowData;
class ZMt3dData;
class ZModflowHeadResult;

// The observation set of a model: its points (by id), the display settings of their drawing,
// the settings of the ten observation charts, and the calculated values at the points (heads and
// drawdowns from the binary result files, streamflows and lake stages from the gage files).
// Settings and points are one XML document in the model's "MDT_ObservationPoint_BasicSettingsXML"
// row; the observed series have rows of their own and are loaded on demand.
class ZObservation : public QObject, public ZObjectData, public ZModflowObservationSet
{
    Q_OBJECT

public:
    // Observation types: the type number is the index into the key table.
    enum Type {
        Head = 0, Drawdown = 1, Concentration = 2, Tmax = 3, Tmin = 4, Precip = 5, Humidity = 6, Panevap = 7,
        Potet = 8, Windspeed = 9, Streamflow = 10, Snowdepth = 11, Solrad = 12, Stage = 13,
    };
    static constexpr int kTypeCount = 14;
    static QString typeKey(int type);   // "HeadObservation" ... "stageObservation"; empty for others
    // "Hydraulic Head" ... "Stage", the name the build logs give the type.
    static QString typeText(int type);
    // The observed series of a type (not the concentrations) of a point; null for other types.
    static QList<TimeValue>* observedSeries(ObservationPoint& point, int type);
    static const QString kNoneKey;  // "-999999999", the "None" entry of station lists

    // Makes the ground-elevation look-up of a set; the interface installs one. Without it the
    // set asks for no elevations.
    using ElevationFactory = std::function<std::unique_ptr<ZElevation>()>;
    static void setElevationFactory(const ElevationFactory& factory);

    // The model's observation set; null without a model or a set.
    static ZObservation* ofModel(const ZModflowData* model);

    explicit ZObservation(ZModflowData* model, ZItemLink* item = nullptr);
    ~ZObservation() override;

    // The model's project is in map (Cartesian) coordinates, as the model's session says; so
    // without a model or a session. The exports name the points' coordinates after it.
    bool inCartesianProject() const;
    // The parts of the model the set observes: its identity, start date and time unit, its grid,
    // and its transport model (made on first use); null without a model.
    ZFDModel* modelObject() const;
    ModelGrid* grid() const;
    ZMt3dData* transport() const;

    QString getClassName() const override { return QStringLiteral("ZObservation"); }
    bool writeXML() override { return SaveBasicSettingsXML(); }
    bool readXML() override { return GetBasicSettingsXML(); }

    virtual bool SaveBasicSettingsXML();
    virtual bool GetBasicSettingsXML();
    virtual void UpdateInGridFlags();

    // The settings document alone (what SaveBasicSettingsXML stores), and its reading.
    QByteArray composeSettingsDocument();
    bool readSettingsDocument(const QByteArray& document);

    void LoadObservedValues(int type);
    ZObservation* observations() override { return this; }
    void UpdatePointCells() override;
    void RefineLayers(const QList<int>& subLayerCounts) override;
    void DeleteAllPoints();
    void DeleteStoredSeries(const QString& keyPattern);
    QMap<QString, QString> RebuildNameIndex();
    bool HasHeadObservations();
    bool HasDrawdownObservations();
    bool HasStreamflowObservations();
    bool HasStageObservations();
    void InvalidateHeadValues() override;
    void InvalidateDrawdownValues() override;
    void InvalidateConcentrationValues() override;
    void InvalidateStreamflowValues() override;
    void InvalidateStageValues() override;
    void ResetPointRadius();
    void ResetLabelSize();
    void RequestPointElevation(const ObservationPoint& point);

    // Calculated heads and drawdowns at the points (every active point not up to date), and
    // their match onto the observed series.
    void ComputeCalculatedHeads();
    void ComputeCalculatedDrawdowns();
    void MatchCalculatedHeads();
    void MatchCalculatedDrawdowns();
    // The same for one transport species (its unique id), from the species' concentration file.
    void ComputeCalculatedConcentrations(const QString& speciesId);
    void MatchCalculatedConcentrations(const QString& speciesId);
    // The observed value and weight of a series at a time: the entry at that time, or linear
    // between the two entries around it; false (-99999 and 1) when there is none.
    static bool InterpolateValue(QList<TimeValue> series, double time, double* value, double* weight);

    // Calculated streamflows and stages from the gage files, for the points tied to a gage.
    void ComputeCalculatedStreamflows();
    void ComputeCalculatedStages();
    void MatchCalculatedStreamflows();
    void MatchCalculatedStages();
    // What the last ComputeCalculatedStages met that a lake's stage cannot be (beyond the stages
    // the lake can have, the lake package's reachableStages): one line per lake, its values
    // left out.
    QStringList stageNotes;

    // Stations of the watershed model: the points whose observed series of a kind holds a value.
    QMap<QString, QString> GetHumidityPoints(bool withNone);
    QStringList GetHumidityPointIds();
    QMap<QString, QString> GetPanevapPoints(bool withNone);
    QStringList GetPanevapPointIds();
    QMap<QString, QString> GetWindspeedPoints(bool withNone);
    QMap<QString, QString> GetPotetPoints(bool withNone);
    QMap<QString, QString> GetPrecipPoints(bool withNone);
    QStringList GetPrecipPointIds();
    QMap<QString, double> GetPrecipPointElevations(bool withNone);
    QMap<QString, ObservationPoint> GetPrecipObservationPoints();
    QMap<QString, QString> GetSnowdepthPoints(bool withNone);
    QStringList GetSnowdepthPointIds();
    QMap<QString, QString> GetSolradPoints(bool withNone);
    QStringList GetSolradPointIds();
    QMap<QString, QString> GetStagePoints(bool withNone);
    QMap<QString, QString> GetRunoffPoints(bool withNone);
    QStringList GetRunoffPointIds();
    QMap<QString, QString> GetTmaxPoints(bool withNone);
    QStringList GetTmaxPointIds();
    QMap<QString, double> GetTmaxPointElevations(bool withNone);
    QMap<QString, ObservationPoint> GetTmaxObservationPoints();
    // The stations of any kind (an observation type), loading empty series first: names by id,
    // and the ids in ascending text order.
    QMap<QString, QString> stationNames(int type, bool withNone);
    QStringList stationIds(int type);

    ZElevation* elevationLookup() const { return m_elevationLookup.get(); }
    ZModflowData* model;
    QString DataVersion = QStringLiteral("1.00");
    QString currentSpeciesID;
    int currentType = 0;
    int ObservationPointLineWidth = 1;
    bool Draggable = true;
    QMap<QString, QString> Name2ID;
    QMap<QString, QString> AllName2ID;
    int LabelLineWidth = 1;
    bool LabelVisible = true;
    double ObservationPointRadius = 1.0;
    double ObservationPointLabelSize = 1.0;
    double LabelOpacity = 100.0;
    QColor LabelColor = Qt::black;
    QMap<QString, ObservationPoint> points;
    // Why an observation point may not take the name as entered (the rule the open check holds it
    // to: one line); empty when it may. Naming the point of that id: the refusal, the name as it
    // was, otherwise.
    static QString pointNameProblem(const QString& name);
    QString enterPointName(const QString& id, const QString& name);

    ChartSettings headLineChartSettings, headScatterChartSettings, drawdownLineChartSettings,
        drawdownScatterChartSettings, streamflowLineChartSettings, streamflowScatterChartSettings,
        stageLineChartSettings, stageScatterChartSettings, concentrationLineChartSettings,
        concentrationScatterChartSettings;
    // The climate and stage series that the stored document still carries inline (old form).
    QStringList oldSeriesKeys;

public slots:
    void ElevationReadySlot(ObservationPoint point);

private:
    // The kinds of layer result file read alike.
    struct ResultKind;
    ResultKind headKind(ZModflowHeadResult* reader, QList<TimeValue> ObservationPoint::*observed,
                        QList<TimeValue> ObservationPoint::*calculated, bool ObservationPoint::*computed) const;
    void computeCalculated(const ResultKind& kind);
    void clearComputedFlag(bool ObservationPoint::*computed);
    // Sets the calculated value of every observed entry from the calculated series.
    using SeriesOf = std::function<QList<TimeValue>&(ObservationPoint&)>;
    void matchSeries(const SeriesOf& observed, const SeriesOf& calculated);
    static void matchPointSeries(QList<TimeValue>& observed, const QList<TimeValue>& calculated);
    QMap<QString, double> stationElevations(int type, bool withNone);
    QMap<QString, ObservationPoint> stationPoints(int type);
    bool loadStationSeries(ObservationPoint& point, int type);

    double defaultSymbolSize() const;
    void readDetails(QXmlStreamReader& reader);
    void readChartSettings(QXmlStreamReader& reader, const std::array<bool, 4>& present);
    QList<ChartSettings*> chartSettingsInOrder();

    std::unique_ptr<ZElevation> m_elevationLookup;
};
