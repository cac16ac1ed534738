#pragma once

#include "core/tree/ZObjectData.h"
#include "core/model/GridPointPlacement.h"
#include "core/results/ModflowLayerRecordFile.h"
#include "core/results/ModflowResultTime.h"
#include "core/results/ResultFileStamp.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class ModelGrid;

// A binary result file of layer records (heads, drawdowns, concentrations): an index of its
// records and the values of a layer, a row or column section, all layers or one cell at any date
// of the simulated period, interpolated linearly in simulation time between the engine's output
// times. Records of any label are indexed alike.
//
// The file is read against the model's grid: records of another size, and a record cut short,
// are absent, and messages() says which and why. Arrays handed out are new and the caller's,
// except the all-layer buffer, which stays the reader's. Nothing is reported to the person and
// nothing is thrown: failures come back as false, null, -1e20 or the kind's marker values.
//
// The kinds differ in their header layout and in the values that mark a cell without value
// (the subclasses' markers).
class ZModflowLayerResult : public ZObjectData
{
public:
    static constexpr double kNoValue = -1e20;

    // The grid is the model's (null: a reader of no model, which reads nothing).
    explicit ZModflowLayerResult(const ModelGrid* grid);
    ~ZModflowLayerResult() override;

    void clearData() override;

    // Rebuilds the record index when the file changed since it was indexed (ResultFileStamp) or
    // the index was dropped; false when the file is missing (no index is left then) or cannot be
    // opened.
    virtual bool ScanFile();
    // The values of the record at that index position; null when it is no longer what the index
    // says or cannot be read whole.
    virtual std::unique_ptr<float[]> ReadRecord(int position);
    // One value (cell = column + row·NCOL) of that record; -1e20 when anything fails.
    virtual double ReadCellValue(int position, int cell);
    // NCOL·NROW values of a layer (0-based) at the date; null outside the simulated period and
    // in a period after the last record's (which stands for the later dates of its own period only).
    virtual std::unique_ptr<float[]> GetLayerValues(const QDateTime& date, int layer);
    // The first record of that layer, period and step (all 0-based).
    virtual std::unique_ptr<float[]> GetRecord(int layer, int period, int step);
    // The simulation time of the record whose values GetLayerValues gives at a date before the
    // layer's first record or after its last; false at any other date.
    bool outlyingRecordTime(const QDateTime& date, int layer, double& time);
    // NCOL·NLAY values of a row (value of column c in layer k at k·NCOL + c) and NROW·NLAY values
    // of a column (row r of layer k at k·NROW + r); missingLayerValue in layers without values.
    virtual std::unique_ptr<float[]> GetRowSection(const QDateTime& date, int row);
    std::unique_ptr<float[]> GetColumnSection(const QDateTime& date, int column);

    // minimum and maximum over the model's current layer at the date.
    void UpdateValueRange(const QDateTime& date);
    // NCOL·NROW·NLAY values at the date in the reader's own buffer (valid until the next call,
    // clearData or destruction); sets minimum and maximum.
    const float* GetAllLayers(const QDateTime& date);
    // One cell's value (cell = column + row·NCOL) of a layer at the date; -1e20 when none.
    double GetCellValue(const QDateTime& date, int layer, int cell);
    // The value at an observation point from one layer's NCOL·NROW values: its cell's value, or
    // with spatial interpolation the weighted mean of the valid cells of the four centres around
    // it; emptyCellValue when the point is not placed in the grid or no valid value remains.
    double GetPointValue(const float* values, const GridPointPlacement& point) const;

    // A new path drops the index of the old file, so that the next request scans the new one.
    void setFilePath(const QString& path);
    // Drops the index, so that the next request scans the file again (a run rewrote it, or is
    // about to).
    void clearIndex();
    const QString& filePath() const { return m_path; }
    const QList<ModflowResultTime>& index() const { return m_index; }
    // The stress periods (1-based) of the first and the last indexed record, and the step of
    // the last: how far the engine wrote the file. False without records.
    bool recordSpan(int& firstPeriod, int& lastPeriod, int& lastStep) const;
    // Which run and periods the indexed records are, as the maps and values name them
    // (ModflowResultTime::spanText); empty without records.
    QString recordSpanText() const;
    // What the last scan and the reads since found wrong with the file.
    const QStringList& messages() const { return m_messages; }

    double minimum = 0.0;
    double maximum = 0.0;

    // While a scope lives, the record reads share one open file (a redraw or a pass over every
    // record reads many) instead of opening it for each; a new scan or path, or the end of the
    // last scope, closes it. A null result is allowed.
    class ReadScope
    {
    public:
        explicit ReadScope(ZModflowLayerResult* result);
        ~ReadScope();
        ReadScope(const ReadScope&) = delete;
        ReadScope& operator=(const ReadScope&) = delete;

    private:
        ZModflowLayerResult* m_result;
    };

protected:
    // Whether a value marks a cell without value, within the relative tolerance.
    virtual bool isNoData(double value, double tolerance) const = 0;
    // The value of a cell that neither bracketing record gives, and of a point without value.
    virtual double emptyCellValue() const = 0;
    // The value of the cells of a layer without record in sections and all-layer arrays.
    virtual double missingLayerValue() const = 0;
    virtual ModflowLayerRecordFile::Layout recordLayout() const { return ModflowLayerRecordFile::Layout::Flow; }
    // Whether the scan indexes a record; a file holding several kinds of records indexes one.
    virtual bool indexesRecord(const ModflowLayerRecordFile::Header& /*header*/) const { return true; }
    // The date's simulation time; false when the date lies outside the simulated period.
    bool simulationTime(const QDateTime& date, double& t) const;
    int columns() const;
    int rows() const;
    int layers() const;

    const ModelGrid* m_grid;

private:
    struct Bracket
    {
        int earlier = -1;
        int later = -1;
    };

    Bracket bracket(int layer, double t) const;
    // Whether the one record of a one-sided pair stands for the date: the first record for any
    // date before it, the last for a later date of its period (ModflowResultTime::coversLaterDate).
    bool standsAlone(const Bracket& pair, const QDateTime& date) const;
    bool isLaterAlone(const Bracket& pair, double t) const;
    double weight(const Bracket& pair, double t) const;
    // Whether the record at the entry's offset is still the indexed one, of the model's grid.
    bool recordStillIndexed(ModflowLayerRecordFile& file, const ModflowResultTime& entry);
    void keepMessages(const QStringList& messages);
    void widenRange(double value, bool& first);
    // The scope's shared file, or a file of the read's own kept in `own`.
    ModflowLayerRecordFile& readingFile(std::unique_ptr<ModflowLayerRecordFile>& own);

    QString m_path;
    QList<ModflowResultTime> m_index;
    std::vector<float> m_allLayers;
    ResultFileStamp m_indexed;  // of the file as it was when indexed
    QStringList m_messages;
    std::unique_ptr<ModflowLayerRecordFile> m_sharedFile;
    int m_readScopes = 0;
};
