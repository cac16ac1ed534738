#pragma once

#include "core/contours/ZModflowLayerResultContour.h"

#include <memory>

class ZModflowSubSubsidenceResult;

// The map of one subsidence-package result (subsidence, layer compaction or layer vertical
// displacement), read by the reader of its kind with the record label kept in m_flowTerm. The
// heads of the read layer leave dry and inactive cells out of the display; IBOUND and the
// reference are the map's own layer's. Subsidence is written for the land surface alone: its map
// reads layer 1 whatever layer it shows.
class ZModflowSUBContour : public ZModflowLayerResultContour
{
public:
    // typeName is one of the three SUB map keys ("MDT_SUBSubsidenceContour", ...), which names
    // its file among the result files; an empty label reads nothing until the stored settings
    // are read (ReloadFromProject). The map's reader reads the parts' grid and run settings.
    ZModflowSUBContour(const ContourModelParts& parts, ZItemLink* item, const QString& label, const QString& title,
                       const QString& typeName, const ModelResultFiles& files);
    ~ZModflowSUBContour() override;

    void GetLayerValues(QList<double>& displayValues) override;
    void GetRowSectionValues(QList<double>& list, int row) override;
    void GetColumnSectionValues(QList<double>& list, int column) override;
    // A result map's cell answer of the contour base: no value.
    double GetCellValue(int cellIndex3D) override;
    // Reads the stored settings, then indexes the stored label's records.
    bool ReloadFromProject();

    // The map's reader, of its result files (resultFiles).
    ZModflowSubSubsidenceResult* reader() const;

protected:
    ZModflowLayerResult* resultReader() const override;
    void readResultFiles(const ModelResultFiles& files, const ModelResultFiles& before) const override;

private:
    // The layer the reader and the heads are read at (0-based).
    int readLayer() const;

    std::unique_ptr<ZModflowSubSubsidenceResult> m_reader;
    bool m_landSurface = false;
    // The display values of the last read, kept for a locked map.
    QList<double> m_display;
};
