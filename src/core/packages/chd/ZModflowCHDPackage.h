#pragma once

#include "core/packages/chd/ZModflowCHDCell.h"
#include "core/packages/list/ZModflowListPackage.h"

class ConstantHeadDryCheck;

// The MODFLOW Time-Variant Specified Head package: specified-head records per stress period,
// the input file "modflow.chd" (one line per active cell, its records averaged), the data
// check and the import of MODFLOW CHD files.
class ZModflowCHDPackage : public ZModflowListPackage<ZModflowCHDCell>
{
    Q_OBJECT

public:
    explicit ZModflowCHDPackage(const PackageParts& parts, ZItemLink* item = nullptr);
    ~ZModflowCHDPackage() override;

    QString headerLine(int maxCount) override;
    QString itmpLine(int itmp, int period) const override;
    // A file imported on its own, outside a model's import, is checked as a model's import checks
    // it at its end: a head that leaves its cell dry, where the model's FHB sets no head, is
    // refused (ConstantHeadDryCheck::importAlone).
    bool ImportModflowFile(QTextStream& log, const QString& fileName, int version, bool keepData) override;
    // The heads of every stress period as the written file gives them (a cell's records merged),
    // for the constant-head check of an FHB file imported on its own.
    void noteConstantHeads(ConstantHeadDryCheck& check);
    // The table's, and CHDDENS, the density's name in files of earlier builds.
    QStringList ownAuxiliaryNames() const override
    {
        return ZModflowListPackage::ownAuxiliaryNames() << QStringLiteral("CHDDENS");
    }

    // Value 0 Shead, 1 Ehead, 2 density of the first record at the cell; 0.0 otherwise.
    double GetCellValue(int index3D, int valueIndex);
    double GetCellValue(int index3D) override { return GetCellValue(index3D, 0); }
    // The specified-head cells of the effective period with their concentrations of every
    // species, read from the per-species arrays of the period; only cells with a concentration
    // other than 0. None while the package is inactive or the option "ConstantHead" of the
    // mixing package (the one given, else the model's) is off.
    QList<ss> GetSinkSourceCells(ZModflowPackage* ssmPackage, int period) override;
    // "CHD at [l, r, c]", then each record's rows.
    QList<PropertyRow> CellInfoRows(int index3D) override;
    using PackageSinkSources::GetSinkSourceCells;

    // Shape values: 0 flag, 1 start head, 2 end head, 3 density, 4 head conversion option;
    // polyline pieces apply like polygon cells, whatever their length.
    ShapeRules shapeRules() const override { return {5, -1, -1, -1, true}; }
    // A layer copied onto another takes its polygons and polylines along.
    bool copiesShapesWithLayer() const override { return true; }
    // The shape positions onto the record's fields; the option is truncated and kept in 0 .. 3.
    void setShapeValue(ZModflowCHDCell& cell, int index, double value) const override;

    // ---- Data tools (the list packages' routines with the CHD fields) ----
    // Records made by the cell-file import and "Create": flag 1.0, both factors 1.0.
    ZModflowCHDCell createdRecord(int layer, int row, int column) const override;

    // The records of each cell of a period merged into one: the mean heads and density, the
    // last record's density option; cells that are no-flow cells are left out.
    QVector<ZModflowCHDCell> writtenCells(const RecordList& records) const;

    // State of the file last imported (not stored).
    int m_NPCHD = 0;
    int m_MXL = 0;
    int m_MXACTC = 0;
    int m_DensityOptionColumn = -1;  // positions of CHDDENSOPT and CHDDEN among the auxiliary variables
    int m_DensityColumn = -1;

protected:
    // The engine's record keeps no flow of a cell beside the line's heads.
    int engineRecordSlots() const override { return 0; }
    // Lines end after their values: the file carries no comments and no template is written.
    ListLineForm listLineForm() const override { return {"", ListLineForm::Bare}; }
    // Only records whose flag is above 0 are drawn.
    bool displayed(const ZModflowCHDCell& cell) const override { return cell.flag > 0.0; }
    double displayValue(const ZModflowCHDCell&) const override { return 1.0; }
    bool CheckPeriodCells(const RecordList& cells, QTextStream& log) override;
    // A record in a no-flow cell is refused, as the engine stops on it; CHDDENSOPT, an option
    // flag, must be a whole number.
    QString importedValuesProblem(const ListLine& line) const override;

    bool loadPeriodForOutput(int period) override;
    // The period's merged records (writtenCells of the whole period), one line each.
    int writeUsedPeriod(QTextStream& out, QTextStream* log, int period, const QStringList* pestNames) override;

    // The import: item 2 is MXACTC, a line holds Shead and Ehead (factors on a parameter
    // line); records of one cell in a period are merged into one whose heads are their sums.
    void importStarting() override;
    void importedHeader(const ListFileHeader& header) override;
    ZModflowCHDCell importedRecord(const ListLine& line, const ImportedParameter* parameter) const override;
    RecordList importedPeriodForm(const RecordList& records) const override;
    // The period's heads as the engine sets them, for the import's constant-head check.
    void importedPeriodRead(int period, const RecordList& records, const QVector<int>& lines, const QString& fileName,
                            QTextStream& log) override;

private:
    RecordList m_WrittenCells;  // the merged records of the period being written
};
