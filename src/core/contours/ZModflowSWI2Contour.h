#pragma once

#include "core/contours/ZModflowContour.h"

#include <memory>

class ZModflowSWI2Result;

// The map of one zeta surface of the seawater-intrusion package: the records of its label
// ("      ZETASRF  1" for surface 1, kept in m_flowTerm) at the map's date and layer. The heads of
// the layer leave dry and inactive cells out of the display. In a cross section every cell has
// one node at its centre, whatever the resolution and the heads.
class ZModflowSWI2Contour : public ZModflowContour
{
public:
    // The zeta file of the result files; an empty label reads nothing until the stored settings
    // are read (ReloadFromProject). The map's reader reads the parts' grid.
    ZModflowSWI2Contour(const ContourModelParts& parts, ZItemLink* item, const QString& label, const QString& title,
                        const ModelResultFiles& files);
    ~ZModflowSWI2Contour() override;

    void updateTime() override;
    void UpdateValueRange(const QDateTime& date) override;
    void GetLayerValues(QList<double>& displayValues) override;
    void GetRowSectionValues(QList<double>& list, int row) override;
    void GetColumnSectionValues(QList<double>& list, int column) override;
    bool BuildRowSection(int row, double exaggeration) override;
    bool BuildRowSectionSingleLayer(int row, double exaggeration) override;
    bool BuildRowSectionRefined(int row, double exaggeration) override;
    bool BuildColumnSection(int column, double exaggeration) override;
    bool BuildColumnSectionSingleLayer(int column, double exaggeration) override;
    bool BuildColumnSectionRefined(int column, double exaggeration) override;
    // The surface at the 3-D cell at the map's date; -1e20 without a record there.
    double GetCellValue(int cellIndex3D) override;
    // Reads the stored settings, then indexes the stored label's records.
    bool ReloadFromProject();

    // The map's reader, of its result files (resultFiles).
    ZModflowSWI2Result* reader() const;

protected:
    void readResultFiles(const ModelResultFiles& files, const ModelResultFiles& before) const override;

private:
    bool buildCellCentreSection(bool row, int index, double exaggeration);

    std::unique_ptr<ZModflowSWI2Result> m_reader;
    // The display values of the last read, kept for a locked map.
    QList<double> m_display;
};
