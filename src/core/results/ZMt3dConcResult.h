#pragma once

#include "core/results/ZModflowLayerResult.h"

#include <QString>

class ZMt3dData;

// One binary concentration file of a transport run ("Mt3d001.ucn", dissolved, or "Mt3d001s.ucn",
// sorbed phase, of the first active species), as MT3DMS, MT3D-USGS and SEAWAT write it: layer
// records whose header starts with the transport step, time step, stress period and time.
//
// A cell without concentration holds the transport model's CINACT (matched within a relative
// tolerance of 1e-4): interpolation in time leaves it out, a cell that neither bracketing record
// gives reads CINACT, and so do the layers without record in sections and all-layer arrays.
// Callers make a reader of their own per file, give it the path and ask for values; the index
// follows the file (a rewritten file is scanned again on the next request).
class ZMt3dConcResult : public ZModflowLayerResult
{
public:
    // Against the model's grid and its transport model's CINACT; without a transport model a
    // cell without concentration holds kNoValue.
    ZMt3dConcResult(const ModelGrid* grid, const ZMt3dData* transport);

    QString getClassName() const override { return QStringLiteral("ZMt3dConcResult"); }

    void setFileName(const QString& path) { setFilePath(path); }
    virtual bool buildTimeIndex() { return ScanFile(); }
    // NCOL·NROW values of the 0-based layer at the date; null when there is nothing to give.
    virtual std::unique_ptr<float[]> getValuesAt(const QDateTime& date, int layer) { return GetLayerValues(date, layer); }
    double getCellValueAt(const QDateTime& date, int layer, int cellIndex2D) { return GetCellValue(date, layer, cellIndex2D); }
    const float* getAllLayers(const QDateTime& date) { return GetAllLayers(date); }
    void releaseAllLayers() { clearData(); }
    // Sections at the date (layer-major, as the base's); null outside the simulated period, for
    // a row or column outside the grid and without records. No all-layer buffer is left behind.
    std::unique_ptr<float[]> getRowSection(const QDateTime& date, int row);
    std::unique_ptr<float[]> getColumnSection(const QDateTime& date, int column);
    double getObservationValue(const float* layerValues, const GridPointPlacement& point) const
    {
        return GetPointValue(layerValues, point);
    }
    std::unique_ptr<float[]> readRecord(int index) { return ReadRecord(index); }
    double readCellValue(int index, int cellIndex2D) { return ReadCellValue(index, cellIndex2D); }
    double inactiveConcentration() const;

    // Whether the file is taken as a concentration file of the model: its first record's label
    // holds "CONCENTRATION" (in any letter case) and its grid has the model's NCOL·NROW cells.
    static bool isConcentrationFile(const QString& path, const ModelGrid* grid);

    // The 1-based place of the species among the transport model's active species (by its
    // unique id); 0 when it is not active.
    static int activeSpeciesNumber(const ZMt3dData& transport, const QString& speciesId);
    // "Mt3d%1.ucn" (phase 0, dissolved) or "Mt3d%1s.ucn" (phase 1, sorbed), and the mass budget
    // file "Mt3d%1.mas", %1 the species number with at least three digits.
    static QString concentrationFileName(int speciesNumber, int phase);
    static QString massBudgetFileName(int speciesNumber);
    // The model folder's (given without a trailing separator) file of that name in whatever
    // letter case it exists, else the name as given in that folder.
    static QString modelFilePath(const QString& modelFolder, const QString& fileName);

protected:
    bool isNoData(double value, double tolerance) const override;
    double emptyCellValue() const override { return inactiveConcentration(); }
    double missingLayerValue() const override { return inactiveConcentration(); }
    ModflowLayerRecordFile::Layout recordLayout() const override { return ModflowLayerRecordFile::Layout::Transport; }

private:
    const ZMt3dData* m_transport;
};
