#pragma once

#include "core/geometry/ZPoint2D.h"
#include "core/model/GridPointPlacement.h"
#include "core/observations/ObservationSeriesRows.h"
#include "core/observations/TimeValue.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QMultiHash>
#include <QSet>
#include <QString>
#include <QStringList>

class QXmlStreamReader;
class QXmlStreamWriter;
class ModelGrid;
class ZFDModel;

// One observation location of a model: a named point in one layer (or spread over several layers
// by proportions) with its observed series of every kind, the calculated series matched to them,
// its chart flags and where it lies in the grid with the weights of the four cell centres around
// it (its GridPointPlacement). A plain value: copies share nothing.
//
// Series are kept apart from the point's XML, as rows of the project's ModelData table named
// "<key>_Bin_<id>_<chunk>" or, for concentrations, "<key>_Bin_<id>_<species id>_<chunk>", each
// chunk holding at most kChunkSize values.
struct ObservationPoint : GridPointPlacement
{
    static constexpr int kChunkSize = ObservationSeriesRows::kChunkSize;
    static constexpr double kMissing = TimeValue::kMissing;

    ObservationPoint();

    double DataVersion = 2.1;  // 1.0 and less: the old form with the series inline
    bool active = true;
    QString name;
    QString label;
    QString id;  // XML key "m_id"
    QString notes;
    int PointID = 0;
    int Layer = 0;  // 0-based; -1 spread over several layers by TierBlend
    int LineSymbolID = 0;
    int LineSymbolSize = 6;
    int ScatterSymbolID = 3;
    int ScatterSymbolSize = 8;
    bool GSFLOWDataDefined = false;
    QList<double> TierBlend;  // proportion per 0-based layer
    QColor color = Qt::black;
    ZPoint2D mercator;    // map coordinates, used for every grid look-up
    ZPoint2D geographic;  // as entered: longitude and latitude (WGS 84) or plain X and Y

    QList<TimeValue> headObserved, drawdownObserved, streamflowObserved, stageObserved;
    QMap<QString, QList<TimeValue>> concentrationObserved;  // by species id
    QList<TimeValue> headCalculated, drawdownCalculated, streamflowCalculated, stageCalculated;
    QMap<QString, QList<TimeValue>> concentrationCalculated;
    QList<TimeValue> tmaxObserved, tminObserved, precipObserved, humidityObserved, panevapObserved,
        potetObserved, snowdepthObserved, solradObserved, windspeedObserved;

    double elevation = 0.0;  // ground elevation, in the watershed model's elevation unit
    QMultiHash<double, PointValue> layerValueScratch;

    bool regressionHead = true, regressionDrawdown = true, regressionConcentration = true,
         regressionStreamflow = true, regressionStage = true;
    bool plotHead = true, plotDrawdown = true, plotConcentration = true, plotStreamflow = true, plotStage = true;
    bool headComputed = false, drawdownComputed = false, concentrationComputed = false,
         streamflowComputed = false, stageComputed = false;
    // The species (unique ids) whose calculated series are up to date; concentrationComputed
    // tells whether any is.
    QSet<QString> concentrationComputedSpecies;
    bool touchedInPass = false;
    bool inGrid = true;
    bool hasHeadData = false, hasDrawdownData = false, hasStreamflowData = false, hasStageData = false;

    // The model's stored series of (key, point id, species id), none without a model: an empty
    // species id reads the series of the keys without species. Chunks that cannot be read or
    // decoded are left out.
    static void readTimeValuesFromDB(const ZFDModel* model, const QString& key, QList<TimeValue>* values,
                                     const QString& pointId, const QString& speciesId);
    // Replaces the stored series of (key, point id, species id) in one transaction: nothing
    // changes when a chunk cannot be written. An empty series leaves no row. The series of the
    // point's other species stay as they are.
    static bool writeTimeValuesToDB(const ZFDModel* model, const QString& key, const QList<TimeValue>& values,
                                    const QString& pointId, const QString& speciesId);
    // Deletes this point's rows of one key (of every species for the concentration keys), while
    // the program allows stored rows to go.
    void deleteTimeValuesFromDB(const ZFDModel* model, const QString& key) const;
    void deleteAllTimeValuesFromDB(const ZFDModel* model) const;
    // The keys of every stored series kind, in the order the old XML form lists them.
    static const QStringList& storedSeriesKeys();

    // One "ObservationPoint" element. oldSeriesKeys names the climate and stage series an old
    // document (DataVersion 1.0 or less) still carries inline; those, with the head, drawdown and
    // concentration series, move to stored rows of the model. The point's place in the cells is
    // that in the model's grid.
    bool readXML(const ZFDModel* model, const ModelGrid* grid, QXmlStreamReader& reader, bool readNext,
                 const QStringList& oldSeriesKeys = {});
    bool writeXML(QXmlStreamWriter& writer);

    // col, row and the four weights from mercator and local, in the model's grid (none without one).
    void UpdateInterpolationWeights(const ModelGrid* grid);
    bool UpdateInGridFlag(const ModelGrid* grid);

    // The name a point of that id gets: its first five characters upper-cased, '_' as 'X' and
    // '-' as 'Y'.
    static QString nameFromKey(const QString& key);
};

Q_DECLARE_METATYPE(ObservationPoint)
