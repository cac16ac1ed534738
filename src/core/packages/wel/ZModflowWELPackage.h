#pragma once

#include "core/model/PackageWellFileImport.h"
#include "core/model/PackagePest.h"
#include "core/packages/list/ZModflowListPackage.h"
#include "core/packages/wel/ZModflowWELCell.h"

// The MODFLOW Well package: wells per stress period, the input file "modflow.wel", the PEST
// template "pest.wel" (rates of wells whose parameter number names a defined PEST parameter
// "WEL_<n>"), the data check and the injection wells of the transport model's sink/source list.
class ZModflowWELPackage : public ZModflowListPackage<ZModflowWELCell>, public PackagePest, public PackageWellFileImport
{
    Q_OBJECT

public:
    explicit ZModflowWELPackage(const PackageParts& parts, ZItemLink* item = nullptr);
    ~ZModflowWELPackage() override;
    // The cells whose concentrations the mixing file's import sets.
    std::unique_ptr<ConcentrationCells> concentrationCells(int period) override;

    static constexpr int kBudgetUnit = 508;  // IWELCB, the unit of the cell-by-cell budget file
    static constexpr int kParameterLimit = 10000;

    QString headerLine(int maxCount) override;

    // "WEL_<n>@<mean rate>" per parameter number used by the wells, ascending; definedOnly keeps
    // those the model's PEST data define.
    int WritePestTemplateFile(QTextStream* log, const QString& folder) override
    {
        return writeRecordsPestTemplate(log, folder);
    }
    QStringList SearchPestParameters(bool definedOnly) override;
    PestEstimates::Taken TakePestEstimates(const PestEstimates& estimates) override
    {
        return takeRecordEstimates(QLatin1String(listLineForm().pestPrefix), estimates);
    }
    // Injection wells (Q > 0) of the effective period with their concentrations; none while
    // includeConcInTransportModel is off or the package is inactive.
    QList<ss> GetSinkSourceCells(ZModflowPackage* ssmPackage, int period) override;
    // "Wells at [l, r, c]", then each well's rows.
    QList<PropertyRow> CellInfoRows(int index3D) override;
    using PackageSinkSources::GetSinkSourceCells;

    ZModflowWELCell newRecord(int layer, int row, int column) const override;

    // Shape values: 0 rate per unit area or length, 1 density, 2 parameter number, 3 the
    // concentrations; wells made from polygons keep no id.
    ShapeRules shapeRules() const override { return {4, 0, 3, -1, false}; }
    // A layer copied onto another takes its polygons and polylines along.
    bool copiesShapesWithLayer() const override { return true; }

    // ---- Well files and the removal of wells by rate (ZModflowWELPackageWells.cpp) ----
    // Appends the wells of a well file: each well's rate of a period split over the layers by
    // the transmissivity of its screens, injection wells with their concentrations; every period
    // gets a list of its own first. False after a message when the file cannot be opened or has
    // no "#WELLFILE" line. A well keeps the rate column of its line, skipped lines included.
    bool ImportWellFile(const QString& fileName) override;
    // Removes from every period with a stored list the wells with a rate from the smaller to the
    // larger bound (or no number); equal bounds remove nothing. The package and the project are
    // marked modified when a well went.
    void RemoveWellsWithRates(double first, double second);

    // State of the file last imported (not stored).
    int m_MXACTW = 0;
    int m_IWELCB = 0;
    int m_NPWEL = 0;
    int m_MXL = 0;
    int m_DensityColumn = -1;  // position of WELDENS among the auxiliary variables
    double m_PHIRAMP = 1.0e-5;

    // The wells of each stress period of the file last imported as the engine numbers them (the
    // period's own lines', or the previous period's it reuses, then its parameters'), each with
    // the line that gave it; not stored. The flow model's link file to the transport engine
    // lists a period's wells in this order, and the transport engine's treatment systems name
    // a well by its place in it.
    struct ReadWell
    {
        int layer = 0, row = 0, column = 0;  // from 0
        int line = 0;
    };
    struct ReadPeriod
    {
        QString fileName;
        QVector<ReadWell> wells;
    };
    const QVector<ReadPeriod>& importedPeriods() const { return m_ImportedPeriods; }

protected:
    // The well import: item 2 is MXACTW IWELCB, a line holds Q; WELDENS gives the density and
    // WELLID or WELLNAME the name; a parameter well's Q is Qfact x Parval and its parameter
    // number the running number of its instance.
    void importStarting() override;
    void importedHeader(const ListFileHeader& header) override;
    QString importBudgetUnitName() const override { return QStringLiteral("IWELCB"); }
    bool auxiliaryIsText(const QString& name) const override
    {
        return name == QLatin1String("WELLID") || name == QLatin1String("WELLNAME");
    }
    QStringList ownAuxiliaryNames() const override { return {"WELDENS", "WELLID", "WELLNAME"}; }
    bool keepsOtherAuxiliary() const override { return true; }
    bool importedOptionLine(const ImportLines& lines, const QString& line, QTextStream& log) override;
    ZModflowWELCell importedRecord(const ListLine& line, const ImportedParameter* parameter) const override;

    ListLineForm listLineForm() const override { return {"WEL_"}; }
    // The table's line, then (outside a template) the well's name, or its cell index without one.
    void appendRecordLine(ArrayTextBuffer& text, const ZModflowWELCell& well, bool first, const QStringList* pestNames,
                          unsigned auxiliaries) const override;
    bool CheckPeriodCells(const RecordList& wells, QTextStream& log) override;
    void importedPeriodRead(int period, const RecordList& records, const QVector<int>& lines, const QString& fileName,
                            QTextStream& log) override;

private:
    int m_NameColumn = -1;  // position of WELLID or WELLNAME while a file is imported
    QVector<ReadPeriod> m_ImportedPeriods;
};
