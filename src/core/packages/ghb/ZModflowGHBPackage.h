#pragma once

#include "core/model/PackageLayersByElevation.h"
#include "core/model/PackagePest.h"
#include "core/packages/ghb/ZGHBParameter.h"
#include "core/packages/ghb/ZModflowGHBCell.h"
#include "core/packages/list/ZModflowListPackage.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// The MODFLOW General-Head Boundary package: boundary entries per stress period, the input file
// "modflow.ghb" (entries in active cells only), the PEST template "pest.ghb" (conductances of
// entries whose parameter number names a defined PEST parameter "GHB_<n>"), the data check, the
// imports of MODFLOW-96 and MODFLOW-2000/2005 files, the entries made from polygons and
// polylines, the cell files of the data tools and the transport model's GHB sources.
class ZModflowGHBPackage : public ZModflowListPackage<ZModflowGHBCell>, public PackagePest, public PackageLayersByElevation
{
    Q_OBJECT

public:
    explicit ZModflowGHBPackage(const PackageParts& parts, ZItemLink* item = nullptr);
    ~ZModflowGHBPackage() override;
    // The cells whose concentrations the mixing file's import sets.
    std::unique_ptr<ConcentrationCells> concentrationCells(int period) override;

    static constexpr int kBudgetUnit = 508;  // IGHBCB
    static constexpr int kParameterLimit = 10000;

    QString getClassName() const override { return QStringLiteral("ZModflowGHBPackage"); }

    // ---- Input file, template, check ----
    QString headerLine(int maxCount) override;
    QString itmpLine(int itmp, int period) const override;

    // "GHB_<n>@<mean conductance>" per parameter number used, ascending; definedOnly keeps those
    // the model's PEST data define.
    int WritePestTemplateFile(QTextStream* log, const QString& folder) override
    {
        return writeRecordsPestTemplate(log, folder);
    }
    QStringList SearchPestParameters(bool definedOnly) override;
    PestEstimates::Taken TakePestEstimates(const PestEstimates& estimates) override
    {
        return takeRecordEstimates(QLatin1String(listLineForm().pestPrefix), estimates);
    }
    // Every entry of the effective period with its concentrations; none while
    // includeConcInTransportModel is off or the package is inactive.
    QList<ss> GetSinkSourceCells(ZModflowPackage* ssmPackage, int period) override;
    using PackageSinkSources::GetSinkSourceCells;

    ZModflowGHBCell newRecord(int layer, int row, int column) const override;
    // Moves entries to the layer that holds their head (the current period, or every period
    // with data of its own).
    void AutoLayer(bool allPeriods) override;
    // The property-table rows of the entries at a cell: one block per instance; "None" without.
    QList<PropertyRow> CellInfoRows(int index3D) override;

    // ---- Import of MODFLOW files (the list packages' loop) ----
    int m_auxElevationColumn = -1;  // position of GHBELEV among the file's auxiliary variables
    int m_auxDensityColumn = -1;    // position of GHBDENS

    // ---- Polygons and polylines ----
    // Shape values: 0 conductance per unit area or length, 1 head (picks the layer), 2 elevation,
    // 3 density, 4 parameter number, 5 the concentrations.
    ShapeRules shapeRules() const override { return {6, Conductance, 5, Head, true}; }

    // ---- Data tools (the list packages' routines with the GHB fields) ----
    // "Create" makes entries of conductance 1e-20 before it sets the field.
    ZModflowGHBCell createdRecord(int layer, int row, int column) const override;

protected:
    // A template line ends after its values.
    ListLineForm listLineForm() const override { return {"GHB_", ListLineForm::CommentedOutsideTemplates}; }
    bool CheckPeriodCells(const RecordList& cells, QTextStream& log) override;
    // The writers take the entries of active model cells only; the check sees them all.
    bool writtenToFile(const ZModflowGHBCell& cell) const override;
    // Entries with a positive conductance are drawn.
    bool displayed(const ZModflowGHBCell& cell) const override { return cell.Cond > 0.0; }
    double displayValue(const ZModflowGHBCell&) const override { return 1.0; }

    // Item 2 holds MXACTB and IGHBCB; a line holds BHead and Cond (or its factor).
    void importStarting() override;
    void importedHeader(const ListFileHeader& header) override;
    QString importBudgetUnitName() const override { return QStringLiteral("IGHBCB"); }
    ZModflowGHBCell importedRecord(const ListLine& line, const ImportedParameter* parameter) const override;

};
