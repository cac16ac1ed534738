#pragma once

#include "packages/CellPropertyRow.h"
#include "packages/ZModflowFlowPackage.h"
#include "packages/ZSTRParameter.h"
#include "packages/ZSTRPeriodData.h"

#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

// The stream package (STR) of a model. Each stress period with data of its own keeps its reaches
// and segments in one document (row key + "_cellsXML" of the period); a period without one takes
// the data of the latest earlier period that has one. NSS, NDIV and ICALC are the package's
// settings (row key + "_SettingsXML"); the package holds the reaches and segments of one period
// in memory, the loaded period.
class ZModflowSTRPackage : public ZModflowFlowPackage
{
    Q_OBJECT

public:
    static constexpr int kUnit = 122;
    static constexpr int kBudgetUnit = 308;
    static constexpr int kTributaryCount = ZModflowStreamSegment::kTributaries;
    // Parameter numbers 1 to 9999 name the PEST parameters "STR_<n>".
    static constexpr int kParameterNumberLimit = 10000;
    // Source type of stream reaches in the sink/source mixing file.
    static constexpr int kSinkSourceType = 21;
    // Format ids of the data tools.
    static constexpr int kReachFileFormat = 100;
    static constexpr int kMatrixFormat = 0;
    static constexpr int kModflowArrayFormat = 1;

    static void registerFactory();

    ZModflowSTRPackage(ZModflowData* model, ZItemLink* item);
    ~ZModflowSTRPackage() override;

    QString getClassName() const override { return QStringLiteral("ZModflowSTRPackage"); }

    // ---- Storage ----
    void SavePackageSettings();
    // Reads the settings row once (until UnloadData); without one the values stay.
    void LoadPackageSettings();
    virtual bool SavePeriodDataXML(int period, ZSTRPeriodData data, bool markPeriod);
    ZSTRPeriodData LoadPeriodDataXML(int period, bool* found) const;
    // Whether the period's status says its data exist and are used.
    bool periodHasData(int period) const;
    bool SaveData(int period, int layer, int species) override;
    bool LoadData(int period, int layer, int species, bool force, bool withPolylines) override;
    bool LoadPeriodData(int period) override;
    bool CopyLayerData(int, int, int, int) override { return false; }
    void ClearCurrentData() override;
    void clearData() override;
    void RefreshDisplayCells(int period) override;
    // The reaches of the loaded period in the cell (0-based).
    QList<ZModflowSTRCell> reachesAt(int column, int row, int layer) const;

    // ---- The model's property table ----
    // A header, then per reach of the loaded period in the cell its rows; "None" without one.
    QList<CellPropertyRow> CellInfoRows(int index3D) const;
    // Labels of the channel rows (width, slope, roughness), which apply only while ICALC > 0.
    static QStringList channelRowLabels();

    // ---- What other builders ask of the package ----
    QString GetNameFileEntry() override;
    // The largest number of reaches a period with data writes (MXACTS).
    int GetSinkSourceCount() override;
    // NSS: the largest segment number of the periods with data. Each such period is completed
    // with a segment for every segment number its reaches use and stored again.
    virtual int CountSegments();
    QList<ss> GetSinkSourceCells(ZModflowPackage* requester, int period) override;
    QStringList SearchPestParameters(bool onlyDefined) override;

    // ---- Engine files ----
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    int WritePestTemplateFile(QTextStream* log, const QString& folder) override;
    bool CheckModelData(QTextStream* report) override;

    // ---- Import ----
    bool ImportModflow1996File(QTextStream& log, const QString& fileName) override;
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

    // ---- Data tools ----
    KeyLabelList getVariables(int a, int b, int c) override;
    KeyLabelList getGroupsAndVariables(int a, int b, int c) override;
    KeyLabelList getGroups(int a, int b) override;
    KeyLabelList getImportVariables() override;
    KeyLabelList getExportVariables() override;
    FilterFormatList getImportFormats() override;
    FilterFormatList getExportFormats() override;
    QMap<int, QList<int>> GetImportFields() override;
    QList<int> GetOperationFormats() override;
    // The reach file of the loaded period (the format and further choices are not used).
    bool exportToFile(const QString& fileName, int format, int option, const QList<double>& parameters) override;
    bool ImportData(const QString& fileName, int format, int parameterIndex, int manipulation, int startRow,
                    int startColumn, int endRow, int endColumn, int neighbours, double radius, bool logValues,
                    double replacement, const QString& area,
                    const ZModflowShapeCells::Progress& progress = {}) override;
    // Replaces the loaded period's reaches by those of a reach file.
    virtual bool ImportReaches(const QString& fileName);
    // One reach value (variable 1 to 9) of the reaches in the current layer combined with the
    // values of a 2-D matrix (format 0) or MODFLOW array (format 1) file by the operation code.
    virtual bool ImportReachValues(const QString& fileName, int format, int variable, int operation, int startRow,
                                   int startColumn, int endRow, int endColumn, const QString& area);
    // The field (0 to 8) of the first loaded reach in the cell; 0 without one.
    double GetCellValue(int index3D, int field) override;
    using ZModflowFlowPackage::GetCellValue;
    void ExportToShapefile() override;
    // The shapefile of the model's current period into the named file; false when it cannot be
    // written.
    bool ExportReachesToShapefile(const QString& fileName);

    QString m_SettingsVersion = QStringLiteral("1.00");
    int ICALC = 0;
    int NDIV = 0;
    int NSS = 0;
    int NTRIB = 0;
    double CONST = 1.0;  // held in memory only
    // Read by the imports only.
    int MXACTS = 0;
    int ISTCB1 = 0;
    int ISTCB2 = 0;
    int NPSTR = 0;
    int MXL = 0;
    ZSTRPeriodData m_PeriodData;
    QList<ZModflowSTRCell> m_CellReaches;
    QList<ZModflowSTRCell> m_RowSectionReaches;
    QList<ZModflowSTRCell> m_ColumnSectionReaches;

private:
    void updateCellIndices(ZModflowSTRCell& reach) const;
    // The input file and its template share every line but item 5's comment, the widths of
    // items 6 and 8 and the conductance markers. False when the person stopped the build.
    bool writeFile(QTextStream& out, QTextStream* log, const QStringList* pestNames);
    void writePeriod(QTextStream& out, const ZSTRPeriodData& data, int period, const QStringList* pestNames);
    QString reachLine(const ZModflowSTRCell& reach, const QString& comment, const QStringList* pestNames) const;
    int budgetOutputUnit() const;
    int readFlag() const;
    void checkPeriod(QTextStream& log, const ZSTRPeriodData& data, bool& passed) const;

    bool importFile(QTextStream* log, const QString& fileName, bool modflow96);
    bool m_Destroying = false;
};
