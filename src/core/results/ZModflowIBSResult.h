#pragma once

#include "core/tree/ZObjectData.h"
#include "core/results/ModflowResultTime.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class ModelGrid;
class ModelResultHooks;
struct ModflowRunSettings;

// The interbed-storage package's binary output ("modflow.interbed" in the model folder):
// subsidence, compaction and critical-head arrays in the head file's record layout, one record
// per layer and saved step. Each operation takes the label it reads ("      SUBSIDENCE",
// "      COMPACTION", "   CRITICAL HEAD"); a record belongs to a label that contains its text,
// ignoring case. Each interbed contour owns its reader.
//
// The file is read against the model's grid: records of another size, and a record cut short,
// are absent, and messages() says which and why. Arrays handed out are new and the caller's.
class ZModflowIBSResult : public ZObjectData
{
public:
    // Against the model's grid, its dry and no-flow markers and its head reader.
    ZModflowIBSResult(const ModelGrid* grid, const ModflowRunSettings* runSettings, ModelResultHooks* results,
                      const QString& path);
    ~ZModflowIBSResult() override;

    QString getClassName() const override { return QStringLiteral("ZModflowIBSResult"); }

    // Rebuilds the index of the label's records (at every call); false when the file cannot be
    // opened.
    virtual bool ScanFile(const QString& label);
    // NCOL·NROW values of the last record of the label with that period, step and layer
    // (1-based); zeros when there is none. Never null.
    virtual std::unique_ptr<float[]> ReadRecord(const QString& label, int period, int step, int layer);
    // NCOL·NROW values of a layer (0-based) at the date, interpolated in simulation time;
    // zeros when the layer has no record; null when the index is empty, the date lies outside
    // the simulated period or in a period after the last record's (ModflowResultTime::coversLaterDate).
    virtual std::unique_ptr<float[]> GetLayerValues(const QString& label, const QDateTime& date, int layer);
    // NROW·NLAY values of a column (row r of layer k at k·NROW + r) and NCOL·NLAY values of a row
    // (column c of layer k at k·NCOL + c), 0 in layers without values.
    std::unique_ptr<float[]> GetColumnSection(const QString& label, const QDateTime& date, int column);
    std::unique_ptr<float[]> GetRowSection(const QString& label, const QDateTime& date, int row);
    // minimum and maximum over the model's current layer at the date, leaving out cells whose
    // head (when the model has a head reader) is no data.
    void UpdateValueRange(const QString& label, const QDateTime& date);

    void setFilePath(const QString& path) { m_path = path; }
    const QString& filePath() const { return m_path; }
    const QList<ModflowResultTime>& index() const { return m_index; }
    const QStringList& messages() const { return m_messages; }

    double minimum = 0.0;
    double maximum = 0.0;

private:
    int columns() const;
    int rows() const;
    int layers() const;
    bool simulationTime(const QDateTime& date, double& t) const;
    bool isNoData(double value, double tolerance) const;
    std::unique_ptr<float[]> zeros() const;
    void keepMessages(const QStringList& messages);

    const ModelGrid* m_grid;
    const ModflowRunSettings* m_runSettings;
    ModelResultHooks* m_results;
    QString m_path;
    QList<ModflowResultTime> m_index;
    QStringList m_messages;
};
