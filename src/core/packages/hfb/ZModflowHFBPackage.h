#pragma once

#include "core/model/PackagePest.h"
#include "core/packages/hfb/ZModflowHFBCell.h"
#include "core/packages/list/ZModflowListPackage.h"

class ModflowInputReader;

// The MODFLOW Horizontal Flow Barrier package (HFB6): one list of barriers for the whole run,
// stored as the list packages store a period's records (period -1), the input file
// "modflow.hfb6", the PEST template "pest.hfb6" (hydraulic characteristics of barriers whose
// parameter number names a defined PEST parameter "HFB_<n>"), the MODFLOW-96 and HFB6 imports,
// and the edits of the list packages on that one list. Barriers give the transport model no
// sources.
class ZModflowHFBPackage : public ZModflowListPackage<ZModflowHFBCell>, public PackagePest
{
    Q_OBJECT

public:
    explicit ZModflowHFBPackage(const PackageParts& parts, ZItemLink* item = nullptr);
    ~ZModflowHFBPackage() override;

    // ---- Barriers drawn as polylines ----
    // A polyline vertex carries the hydraulic characteristic of its barriers and the first and
    // last layer (counted from 1) they stand in; its values hold along the line up to the next
    // vertex that has a hydraulic characteristic (before the first such vertex, the first's).
    // Layers left unset mean the current layer.
    struct ShapeValue
    {
        enum Value { HydraulicCharacteristic, FirstLayer, LastLayer };
    };
    static constexpr int kShapeValues = 3;
    ShapeRules shapeRules() const override { return {kShapeValues, -1, -1, -1, true}; }
    // The barriers on the faces the polyline crosses (CellFaceCrossings in the grid's own
    // coordinates, so a turned grid is crossed as drawn), one per face and layer; none for a
    // polyline that is off, without a grid or without a hydraulic characteristic.
    RecordList barriersAlong(const ZBaseline2D& polyline) const;
    // "Apply Polyline" and "Apply all Polylines": the drawn barriers replace those on the same
    // faces and layers, then the list is stored.
    void ApplyPolylineData(bool replace) override;
    void ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress& progress = {}) override;
    // The cells under a shape name no face: barriers come from polylines through barriersAlong.
    void ApplyPolygonIntersections(int, const QList<cell>&, int) override {}
    void ApplyPolylineIntersections(bool, const QList<cell>&, int) override {}
    // The drawn barriers into the list in place of those on their faces and layers, stored.
    void applyDrawnBarriers(const RecordList& drawn);

    // ---- Storage: one list for the run ----
    // The barriers are stored in the rows of the list packages at period -1: the header row
    // "MDT_HFB_cellsXML" (version and count) and the chunk rows "MDT_HFB_cellsBin_<n>" of stream
    // records. Projects of earlier versions hold them as "Cell" elements of the header row's
    // document (base64 attributes); such a header is read as the lists' version 1.0 layout, and
    // the next store replaces it.
    // The stored barriers with their cell indices set from the grid; found is false without the
    // header row, intact false (and no barriers) when a stored row cannot be read.
    RecordList ReadStoredCells(bool& found, bool& intact) { return LoadCells(-1, found, intact); }
    RecordList ReadStoredCells(bool& found)
    {
        bool intact = true;
        return ReadStoredCells(found, intact);
    }
    RecordList ReadStoredCells()
    {
        bool found = false;
        return ReadStoredCells(found);
    }
    // Stores `cells` as the package's list (the rows replaced in one transaction); false when the
    // database refuses it, and the earlier rows stay.
    bool WriteStoredCells(const RecordList& cells) { return SaveCells(-1, cells, true); }
    // The header row's version and count; a header that holds the barriers' elements itself is of
    // the version 1.0 layout, whatever version it names.
    int ReadCellsHeader(int period, bool& found) override;

    bool LoadData(int period, int layer, int species, bool force, bool withPolygons) override;
    bool LoadPeriodData(int) override { return LoadData(-1, -1, -1, true, true); }
    bool SaveData(int period, int layer, int species) override;
    void SaveRowSection(int, int, int, bool) override { WriteStoredCells(m_Cells); }
    void SaveColumnSection(int, int, int, bool) override { WriteStoredCells(m_Cells); }
    // The stored barriers of one layer copied onto another (its barriers replaced) and stored.
    bool CopyLayerData(int period, int species, int fromLayer, int toLayer) override;
    void RefreshDisplayCells(int period) override;
    // The stored rows gone, nothing is left to draw either.
    void clearData() override;
    // Whether the display cells were built from the loaded barriers (LoadData then reads nothing
    // unless forced).
    bool cellsLoaded() const { return m_cellsLoaded; }

    // ---- Input file, template, PEST ----
    // The number of stored barriers.
    int GetSinkSourceCount() override { return ReadStoredCells().size(); }
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    int WritePestTemplateFile(QTextStream* log, const QString& folder) override;
    // "HFB_<n>@<mean Hydchr>" per parameter number 1 ... 9999 of the stored barriers, ascending.
    QStringList SearchPestParameters(bool definedOnly) override;
    // The estimates taken into the Hydchr of the stored barriers whose parameter number names an
    // estimated parameter.
    PestEstimates::Taken TakePestEstimates(const PestEstimates& estimates) override;
    bool CheckModelData(QTextStream* report) override { return ZModflowPackage::CheckModelData(report); }
    QString headerLine(int) override { return {}; }

    // ---- Import ----
    // Header counts of the file imported last (not stored).
    int m_importNHFBNP = 0;
    int m_importNPHFB = 0;
    int m_importMXFB = 0;
    int m_importNACTHFB = 0;
    // A barrier line names two cells side by side; a line that names others, or cells outside
    // the grid, or values that are no numbers, is refused (ModflowReadError) and nothing is kept.
    bool ImportModflow1996File(QTextStream& log, const QString& fileName) override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

    // ---- Edits ----
    QList<PropertyRow> CellInfoRows(int index3D) override;
    // A face splits with its column (row) only along it; a layer's copies share a confined
    // layer's hydraulic characteristic (type 0 or 2) and keep an unconfined layer's.
    int RefineColumns(const QList<int>& counts) override;
    int RefineRows(const QList<int>& counts) override;
    int RefineLayers(const QList<int>& counts) override;
    void RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts, const QList<int>& layerCounts,
                          int period, ProgressSteps* progress) override;
    // "Create" of the copies makes no barriers: a barrier needs its face.
    bool ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod, int sourceSpecies, int code,
                         int allLayers, int field, const QString& area, int destinationPeriod) override;

    // ---- Data tools ----
    KeyLabelList getImportVariables() override;
    KeyLabelList getExportVariables() override;
    // The line shapefile "hfb": one line along each barrier's face, with its fields.
    void ExportToShapefile(const QString& fileName) override;
    bool ExportBarriersToShapefile(const QString& fileName);

protected:
    bool CheckPeriodCells(const RecordList&, QTextStream&) override { return true; }
    // The data tools' changes read and store the one list, whatever the period.
    RecordList storedRecords(int, bool& found) override { return ReadStoredCells(found); }
    bool storeRecords(int, const RecordList& records, bool) override { return WriteStoredCells(records); }
    // Records of a cell file whose direction is no face are left out.
    QString cellFileRecordProblem(const ZModflowHFBCell& record) const override;
    bool fieldImportAllLayers() const override { return true; }
    void afterReset() override { WriteStoredCells(m_Cells); }

private:
    bool headerHoldsBarriers(int period) const;
    bool neighbourInGrid(const ZModflowHFBCell& record) const;
    int writeBarrierFile(QTextStream* log, const QString& folder, bool templateForm);
    // Item 1, the lines of the stored barriers on a face with a neighbour in the grid (decoded one
    // at a time and held until item 1 has their count) and item 5, then a build-log line for each
    // barrier left out; pestNames is set for the template only. A stored row that cannot be read
    // throws.
    void writeBarrierLines(QTextStream& out, QTextStream* log, const QStringList* pestNames);
    static QString skippedBarrierText(const ZModflowHFBCell& record);
    ZModflowHFBCell barrierOfLine(ModflowInputReader& reader, const QStringList& fields, int layer,
                                  const QString& valueName) const;
    bool importBarriers(QTextStream& log, const QString& fileName, const QString& typeName,
                        const std::function<RecordList(ModflowInputReader&)>& read);
    RecordList readModflow96Barriers(ModflowInputReader& reader);
    RecordList readHfb6Barriers(ModflowInputReader& reader);
    int refineFaces(const QList<int>& counts, int presentSize, int ZModflowHFBCell::*coordinate, int lowFace,
                    int highFace);

    bool m_cellsLoaded = false;
};
