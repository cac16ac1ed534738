#pragma once

#include "core/contours/ZModflowContour.h"

class ZItemLink;
class ZModflowFlowResult;

// A map of the cell-by-cell budget file: one budget term as the engine wrote it (m_flowTerm
// names it) or a flux magnitude from the face flows ("HORIZONTAL FLUX ", "VERTICAL FLUX ",
// "TOTAL FLUX "). Terms of the areal types (drains, GHB, rivers, streams, ET, recharge) are
// shown per unit area, on the map and in the cell value alike.
class ZModflowFlowContour : public ZModflowContour
{
public:
    // The flux kinds: 0 vertical, 1 horizontal, 2 total; -1 for a budget term.
    static int fluxKindOf(const QString& flowTerm);

    ZModflowFlowContour(const ContourModelParts& parts, ZItemLink* item, const QString& flowTerm,
                        const QString& description, const QString& typeKey);

    void updateTime() override;
    void UpdateValueRange(const QDateTime& date) override;
    void GetLayerValues(QList<double>& displayValues) override;
    void GetRowSectionValues(QList<double>& list, int row) override;
    void GetColumnSectionValues(QList<double>& list, int column) override;
    double GetCellValue(int cellIndex3D) override;

    // Flux magnitudes of the displayed layer (NCOL·NROW), of a column (NROW·NLAY) or of a row
    // (NCOL·NLAY) from the face flows at the map's date; inactive cells and missing faces 0.
    QList<double> ComputeLayerFlux(int kind);
    QList<double> ComputeColumnSectionFlux(int kind, int column);
    QList<double> ComputeRowSectionFlux(int kind, int row);

    // The reader's ZModflowFlowResult::recordSpanText as of the last read.
    QString resultOrigin() const override { return m_resultOrigin; }

    // Told when the map took another result file name or run while reading.
    std::function<void()> resultFileChanged;

private:
    QString m_resultOrigin;
    ZModflowFlowResult* prepareReader() const;
    QList<double> computeSectionFlux(int kind, bool columnSection, int index);
    // Applies the reference (and, on the map, the inactive mask) to values of n cells.
    void applyReference(QList<double>& values, const QList<double>& ibound, const QList<double>& reference,
                        bool maskInactive) const;
};
