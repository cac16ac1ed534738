#pragma once

#include "core/tree/ZObjectData.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

class ModelGrid;
class ModelResultHooks;
class ModelSessionLink;
class ZFDModel;
class ZModflowData;

// The display settings of a model's grid (model box, grid lines and seven cell classes), stored
// as one document in the project's ModelData table, and the grid-editing state: how many parts
// each column, row and layer is to be split into by the next refinement (1 = unchanged).
class ZModflowGridData : public ZObjectData
{
public:
    // Which grid lines are drawn (the index of the setting table's combo box).
    enum GridLineDrawingOption { DoNotDraw = 0, AllCells = 1, VariableHeadCellsOnly = 2, NoFlowCellsOnly = 3 };
    enum CellDrawingOption { Perimeter = 0, ColorFilled = 1 };
    // The cell classes; the values key the drawing's class actors.
    enum GridCellClass {
        FixedHeadCell = 0,
        FixedConcentrationCell = 1,
        InactiveCell = 2,
        DryCell = 3,
        ActiveCell = 4,
        ActiveConcentrationCell = 5,
        InactiveConcentrationCell = 6,
    };
    static constexpr int kCellClassCount = 7;

    struct CellClassStyle {
        bool expanded = true;
        bool visible = true;
        double opacity = 100.0;
        QColor color;
        int lineWidth = 1;
        int drawingOption = Perimeter;
    };

    // A grid without a model (tests, refinement bookkeeping). With a model, this object becomes
    // the model's gridData until it is destroyed.
    explicit ZModflowGridData(ZModflowData* model = nullptr, ZItemLink* item = nullptr);
    ~ZModflowGridData() override;

    QString getClassName() const override { return QStringLiteral("ZModflowGridData"); }
    // The settings document, row "MDT_Grid_XML" of the model.
    bool writeXML() override;
    // False when there is no row or the document is not well formed (then the message
    // "ZModflowGridData::readXML: <reason>" is shown); what was read before an error stays set.
    bool readXML() override;
    // The document alone and its reading, without the project database.
    QByteArray composeXML();
    bool readDocument(const QByteArray& document, QString* error);

    // The classes in the order in which they are stored, listed and drawn.
    static const QList<GridCellClass>& cellClassOrder();
    static QString cellClassKey(GridCellClass cellClass);    // "ActiveCell", ...
    static QString cellClassTitle(GridCellClass cellClass);  // "Variable-head Cells", ...
    CellClassStyle& style(GridCellClass cellClass) { return cellClassStyles[cellClass]; }
    const CellClassStyle& style(GridCellClass cellClass) const { return cellClassStyles[cellClass]; }

    // One split factor of 1 per column, row and layer of the model's grid.
    void ResetSplitFactors();
    // Every column, row and layer of a grid of that size stays as it is.
    void ResetRefinementCounts(int columns, int rows, int layers);
    // A head equal to the model's HDRY within a relative 1e-5 of either value.
    bool IsDryCell(float head) const;

    // ---- Grid edit (ZModflowGridEdit.cpp) ----
    // The five fields of the cell-size form for the model's current cell: the widths as text
    // ('g', 6 significant digits) and the split factors of the current column, row and layer.
    struct CellSizeEntry {
        QString columnWidth;
        QString rowWidth;
        int columnSplit = 1;
        int rowSplit = 1;
        int layerSplit = 1;
    };
    // Clears the edit-modified flag, resets the split factors and keeps the current widths as
    // the rows "ColumnWidth_backup" and "RowWidth_backup".
    bool StartEdit() override;
    // Changed: discarding restores the widths from the backups, keeping refines the model by the
    // split factors and stores the widths; the question before it names the model. The
    // edit-modified flag survives the finish.
    QString finishEditQuestion() const override;
    bool FinishEdit(EditEnd end) override;

    CellSizeEntry currentCellSize() const;
    // A width typed into the form: a decimal number above 0.
    static bool parseWidth(const QString& text, double& width);
    // Writes the entry into the current cell's widths and split factors and rebuilds the grid
    // geometry; a width whose text equals the shown one keeps its stored value, and a width that
    // is no positive number is not written. With carryWidths or carrySplits the copy tools'
    // carried values are taken again from the current cell. True when anything changed (the
    // edit-modified flag and the project's modified flag are then set).
    bool applyCellSize(const CellSizeEntry& entry, bool carryWidths, bool carrySplits);
    // Why the entry's split factors are refused: the refined grid would have more cells than a
    // model may have (GridCellLimit); empty when they are taken.
    QString splitRefusal(const CellSizeEntry& entry) const;
    // The copy tools write their carried widths (carryWidths) or split factors (carrySplits)
    // into the current column and row (split factors only where the refined grid keeps within
    // the cells a model may have); true when a value changed, which counts as an edit.
    bool applyCarriedValues(bool carryWidths, bool carrySplits);

    // ---- Shapefile export (ZModflowGridExport.cpp) ----
    // Writes into a zip archive what the plan view shows of the grid: the model box, the grid
    // lines and the seven cell classes of the current layer, each a shapefile with one integer
    // field "ID" ("modelbox", "grid", "consthead", "noflow", "dry", "variablehead", "constconc",
    // "inactiveconc", "activeconc"); hidden or empty ones are left out. False (after a message)
    // when the archive was not written.
    bool ExportToArchive(const QString& zipFileName);
    // The nine exports into a folder (no trailing slash); each lists its files in
    // m_exportedFiles once its shapefile is complete.
    void ExportModelBox(const QString& folder);
    void ExportGridLines(const QString& folder);
    void ExportConstantHeadCells(const QString& folder);
    void ExportNoFlowCells(const QString& folder);
    void ExportDryCells(const QString& folder);
    void ExportVariableHeadCells(const QString& folder);
    void ExportConstantConcentrationCells(const QString& folder);
    void ExportInactiveConcentrationCells(const QString& folder);
    void ExportActiveConcentrationCells(const QString& folder);

    // What the shapefile export reads of the model: its grid, its result readers (the dry
    // cells), its identity (the time shown) and its session (whether the project is
    // geographic); all null without a model.
    struct ExportedModel {
        const ModelGrid* grid = nullptr;
        ModelResultHooks* results = nullptr;
        const ZFDModel* identity = nullptr;
        const ModelSessionLink* session = nullptr;
    };

    ZModflowData* model() const { return m_model; }
    // The model is going away: this object no longer refers to it.
    void detachModel()
    {
        m_model = nullptr;
        m_exported = ExportedModel();
    }

    QList<qint32> columnRefinements;
    QList<qint32> rowRefinements;
    QList<qint32> layerRefinements;
    QStringList m_exportedFiles;

    bool ModelBox_Expanded = true;
    bool isModelBoxVisible = true;
    double BoxOpacity = 100.0;
    int BoxLineWidth = 3;
    QColor BoxColor = QColor(0, 0, 0);
    bool Grid_Expanded = true;
    double GridOpacity = 70.0;
    QColor GridColor = QColor(150, 150, 150);
    int GridLineWidth = 1;
    int GridDrawingOption = VariableHeadCellsOnly;
    std::array<CellClassStyle, kCellClassCount> cellClassStyles;

private:
    void writeDetails(QXmlStreamWriter& writer);
    void readDetails(QXmlStreamReader& reader);

    ZModflowData* m_model = nullptr;
    ExportedModel m_exported;
};
