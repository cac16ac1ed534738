#pragma once

#include "core/contours/ZModflowContour.h"

#include <functional>

class ZModflowLayerResult;

// A map of an engine result written as layer records (heads, drawdowns, concentrations), read
// through the subclass's reader at the map's date. The display values leave out cells the reader
// marks as without value (HNOFLO and HDRY for heads) and, when asked, inactive cells; Result2D
// keeps the values (less the reference) of every cell.
class ZModflowLayerResultContour : public ZModflowContour
{
public:
    ZModflowLayerResultContour(const ContourModelParts& parts, ZItemLink* item);

    void updateTime() override;
    void UpdateValueRange(const QDateTime& date) override;
    void GetLayerValues(QList<double>& displayValues) override;
    void GetRowSectionValues(QList<double>& list, int row) override;
    void GetColumnSectionValues(QList<double>& list, int column) override;
    double GetCellValue(int cellIndex3D) override;

    // The date of what the map shows: its own date, or the time of the record it shows when its
    // date lies before the file's first record or after its last (a transport run's only output
    // at 100 days shown at the end of a flow period of 25 days).
    QDateTime shownDateTime() const override { return m_shownDateTime.isValid() ? m_shownDateTime : m_currentDateTime; }

    // The reader's ZModflowLayerResult::recordSpanText as of the last read.
    QString resultOrigin() const override { return m_resultOrigin; }

    // Told when the map took another result file name or run while reading (the setting table
    // shows them).
    std::function<void()> resultFileChanged;

    // "dry" for the model's HDRY, "inactive" for its HNOFLO.
    QString markedValueText(double value) const override;

protected:
    // The reader of the file this map shows, of the map's result files.
    virtual ZModflowLayerResult* resultReader() const = 0;
    // That reader, its files moved with the model folder first (resultFiles).
    ZModflowLayerResult* followedReader() const;
    // Whether a value marks a cell without result within the relative tolerance: the model's
    // HNOFLO or HDRY unless the kind says otherwise.
    virtual bool isNoHead(double value, double tolerance = 1e-5) const;
    // The stored IBOUND of a layer; empty when there is none.
    QList<double> storedIbound(int layer) const;
    // Display values from Result2D: no value where the cell is inactive (with IgnoreInactiveCells;
    // a cell beyond the stored IBOUND counts as active), marked or without head.
    QList<double> displayFromResult(const QList<double>& ibound) const;
    // Result2D from the values read at the layer, less the layer's reference.
    void fillResult(const float* values, int n);
    // Section values from what was read, less the section's reference.
    void subtractSectionReference(QList<double>& list, const float* values, int n, const QList<double>& reference,
                                  const std::function<bool(double)>& noData) const;
    double sign() const { return InvertReference ? -1.0 : 1.0; }

private:
    void takeShownDateTime(ZModflowLayerResult& reader);

    QDateTime m_shownDateTime;
    QString m_resultOrigin;
};
