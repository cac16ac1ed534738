#pragma once

#include "core/tree/ZObjectData.h"
#include "core/results/ModflowBudgetFile.h"
#include "core/results/ModflowResultTime.h"
#include "core/results/ResultFileStamp.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class ModelGrid;

// The model's cell-by-cell budget file ("modflow.flow" in the model folder): for every saved time
// step one record per budget term, each labelled with a 16-character text. Gives a term as a 3-D
// array, a layer or a section at any date of the simulated period (linear in simulation time
// between saved steps), single cell values and the flow magnitude through a cell.
//
// One walk over the file lists every record; each label then has its own index, in file order,
// whose entries carry the record's offset, period, step, layer 0 and the end time of the step.
// The listing is rebuilt only when the file changed since the last complete walk. A label
// matches a record when it contains the record's text, ignoring case.
//
// The file is read against the model's grid: records of another size and a record cut short are
// absent, NLAY 0 or an unknown method code end the walk; messages() says which and why. Arrays
// handed out are new and the caller's. Nothing is reported to the person and nothing is thrown.
class ZModflowFlowResult : public ZObjectData
{
public:
    static constexpr double kNoValue = -1e20;

    ZModflowFlowResult(const ModelGrid* grid, const QString& path);
    ~ZModflowFlowResult() override;

    QString getClassName() const override { return QStringLiteral("ZModflowFlowResult"); }

    // Brings the listing up to date and builds the label's index; false when the file is missing,
    // cannot be opened or holds a record that ends the walk (the records before it are kept).
    bool ScanBudgetFile(const QString& label);
    // Scans for the right-face term when NCOL ≥ 2, else the front face when NROW > 1, else the
    // lower face; true when the file holds records of it (records before a damaged one count).
    bool ScanFlowTerms();
    // Records of the label: 0 when the file is missing, -1 when it cannot be opened or a record
    // ends the walk.
    int CountTermRecords(const QString& label);
    // The label's index as the last scan left it.
    QList<ModflowResultTime> GetIndex(const QString& label) const;

    // The term's 3-D array (NCOL·NROW·NLAY) of that period and step (1-based); null, and ok
    // false, when there is none.
    std::unique_ptr<float[]> ReadTermRecord(const QString& label, int period, int step, bool& ok);
    // The NCOL·NROW values of one 0-based layer of that record; only that layer is read where
    // the record's layout allows.
    std::unique_ptr<float[]> ReadTermLayer(const QString& label, int period, int step, int layer, bool& ok);
    // One cell (a 0-based 3-D index) of the term of that period and step; -1e20 when none.
    double ReadTermCellValue(const QString& label, int period, int step, int cell);
    std::unique_ptr<float[]> GetTermAtDate(const QString& label, const QDateTime& date);
    double GetCellValue(const QString& label, const QDateTime& date, int cell);

    // Cuts from a 3-D array: NCOL·NROW values of a layer; NROW·NLAY of a column (row r of layer
    // l at l·NROW + r); NCOL·NLAY of a row (column c of layer l at l·NCOL + c). Null for a null
    // array or an index outside the grid.
    std::unique_ptr<float[]> GetLayerSlice(const float* values, int layer) const;
    std::unique_ptr<float[]> GetColumnSlice(const float* values, int column) const;
    std::unique_ptr<float[]> GetRowSlice(const float* values, int row) const;

    // The term at the date cut to a layer, column or row; values per unit area for the areal
    // contour types (evapotranspiration, recharge, river, stream, drain and GHB flows).
    std::unique_ptr<float[]> GetLayerData(const char* label, const QDateTime& date, int layer);
    std::unique_ptr<float[]> GetColumnData(const char* label, const QDateTime& date, int column);
    std::unique_ptr<float[]> GetRowData(const char* label, const QDateTime& date, int row);

    std::unique_ptr<float[]> GetFlowRightFace(const QDateTime& date, int layer);
    std::unique_ptr<float[]> GetFlowRightFaceColumn(const QDateTime& date, int column);
    std::unique_ptr<float[]> GetFlowRightFaceRow(const QDateTime& date, int row);
    std::unique_ptr<float[]> GetFlowFrontFace(const QDateTime& date, int layer);
    std::unique_ptr<float[]> GetFlowFrontFaceColumn(const QDateTime& date, int column);
    std::unique_ptr<float[]> GetFlowFrontFaceRow(const QDateTime& date, int row);
    std::unique_ptr<float[]> GetFlowLowerFace(const QDateTime& date, int layer);
    std::unique_ptr<float[]> GetFlowLowerFaceColumn(const QDateTime& date, int column);
    std::unique_ptr<float[]> GetFlowLowerFaceRow(const QDateTime& date, int row);
    std::unique_ptr<float[]> GetFlowRightFaceCorrection(const QDateTime& date, int layer);
    std::unique_ptr<float[]> GetFlowRightFaceCorrectionColumn(const QDateTime& date, int column);
    std::unique_ptr<float[]> GetFlowRightFaceCorrectionRow(const QDateTime& date, int row);
    std::unique_ptr<float[]> GetFlowFrontFaceCorrection(const QDateTime& date, int layer);
    std::unique_ptr<float[]> GetFlowFrontFaceCorrectionColumn(const QDateTime& date, int column);
    std::unique_ptr<float[]> GetFlowFrontFaceCorrectionRow(const QDateTime& date, int row);
    std::unique_ptr<float[]> GetFlowLowerFaceCorrection(const QDateTime& date, int layer);
    std::unique_ptr<float[]> GetFlowLowerFaceCorrectionColumn(const QDateTime& date, int column);
    std::unique_ptr<float[]> GetFlowLowerFaceCorrectionRow(const QDateTime& date, int row);

    // Flow through a cell (a 0-based 3-D index): kind 0 vertical, 1 horizontal, 2 both, as the
    // root of the summed squares of the mean face flows; 3 or more the term m_flowTerm. Faces
    // without a value stay out of the means; an inactive cell gives 0.
    double GetFlowValue(int cell, const QDateTime& date, int kind);
    bool LoadAllLayers(const QDateTime&) { return true; }

    // Whether terms read for a map of that type key are shown per unit area.
    static bool isArealType(const QString& typeKey);

    // While a scope lives, the record reads share one open budget file (a redraw of flow vectors
    // reads a dozen records of it) instead of opening it for each; a new scan of the file, or the
    // end of the last scope, closes it. A null result is allowed.
    class ReadScope
    {
    public:
        explicit ReadScope(ZModflowFlowResult* result);
        ~ReadScope();
        ReadScope(const ReadScope&) = delete;
        ReadScope& operator=(const ReadScope&) = delete;

    private:
        ZModflowFlowResult* m_result;
    };

    // Which run and periods the file's records are, as the maps and values name them
    // (ModflowResultTime::spanText), after bringing the listing up to date; empty without records.
    QString recordSpanText();

    // A new path drops the listing of the old file, so that the next request walks the new one.
    void setFilePath(const QString& path);
    // Drops the listing, so that the next request walks the file again (a run rewrote it). The
    // file is walked again too when it changed since it was walked (ResultFileStamp).
    void clearListing();
    const QString& filePath() const { return m_path; }
    const QStringList& messages() const { return m_messages; }
    int lastCount() const { return m_lastCount; }

private:
    struct Listed
    {
        ModflowResultTime entry;
        int number = 0;  // 1-based position in the file, for messages
        QByteArray text;
    };
    enum class Walk { Missing, Failed, Complete };
    struct Bracket
    {
        int earlier = -1;
        int later = -1;
        double weight = 0.0;
    };

    int columns() const;
    int rows() const;
    int layers() const;
    Walk refresh();
    const QList<ModflowResultTime>& indexOf(const QString& label);
    // The label's first record of that period and step; null when there is none.
    const Listed* findListed(const QString& label, int period, int step);
    // Reads the listed record's header again; false when the file no longer holds it whole.
    bool reread(ModflowBudgetFile& file, const Listed& listed, ModflowBudgetFile::Record& record);
    bool simulationTime(const QDateTime& date, double& t) const;
    Bracket bracket(const QList<ModflowResultTime>& index, double t) const;
    using EntryReader = std::function<std::unique_ptr<float[]>(const ModflowResultTime& entry)>;
    // The label's values at the date, read per record by read: the record at or after the date,
    // or the two around it interpolated linearly over count values.
    std::unique_ptr<float[]> termAtDate(const QString& label, const QDateTime& date, int count,
                                        const EntryReader& read);
    std::unique_ptr<float[]> termLayer(const char* label, const QDateTime& date, int layer);
    std::unique_ptr<float[]> termColumn(const char* label, const QDateTime& date, int column);
    std::unique_ptr<float[]> termRow(const char* label, const QDateTime& date, int row);
    bool isAreal() const;
    void divideByArea(float* values, int count, const std::function<void(int i, int& column, int& row)>& cellOf) const;
    double meanFace(const char* label, const QDateTime& date, const QList<int>& cells);
    void keepMessages(const QStringList& messages);
    // The file to read records from: the scope's shared one, else a new one kept in `own`.
    ModflowBudgetFile& readingFile(std::unique_ptr<ModflowBudgetFile>& own);

    const ModelGrid* m_grid;
    std::unique_ptr<ModflowBudgetFile> m_sharedFile;
    int m_readScopes = 0;
    QString m_path;
    QList<Listed> m_listing;
    QMap<QString, QList<ModflowResultTime>> m_indexes;  // by upper-case label
    int m_lastCount = 0;
    Walk m_lastWalk = Walk::Missing;
    ResultFileStamp m_listed;  // of the file as it was when walked
    QStringList m_messages;
};
