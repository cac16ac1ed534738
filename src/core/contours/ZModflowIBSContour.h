#pragma once

#include "core/contours/ZModflowContour.h"

#include <memory>

class ZModflowIBSResult;

// The map of one interbed-storage result (subsidence, compaction or critical head), read by its
// own reader with the record label kept in m_flowTerm. Cells whose head is HNOFLO or HDRY at the
// map's date are left blank in the display values.
class ZModflowIBSContour : public ZModflowContour
{
public:
    // The interbed file of the result files; an empty label reads nothing until the settings
    // are loaded (LoadFromProject). The map's reader reads through the parts.
    ZModflowIBSContour(const ContourModelParts& parts, ZItemLink* item, const QString& label, const QString& title,
                       const QString& typeName, const ModelResultFiles& files);
    ~ZModflowIBSContour() override;

    void updateTime() override;
    void UpdateValueRange(const QDateTime& date) override;
    void GetLayerValues(QList<double>& displayValues) override;
    void GetRowSectionValues(QList<double>& list, int row) override;
    void GetColumnSectionValues(QList<double>& list, int column) override;
    // Reads the stored settings, then indexes the stored label's records.
    virtual bool LoadFromProject();

    // The map's reader, of its result files (resultFiles).
    ZModflowIBSResult* reader() const;

protected:
    void readResultFiles(const ModelResultFiles& files, const ModelResultFiles& before) const override;

private:
    QString latin1Label() const;

    std::unique_ptr<ZModflowIBSResult> m_reader;
    // The display values of the last read, kept for a locked map.
    QList<double> m_display;
};
