#pragma once

#include "gui/tree/XItem.h"

class ModelGrid;
class VModflowFlowVector;
class XModflowItem;
class ZModflowData;
class ZModflowFlowVector;

// The tree item of one flow vector display under the model's "Flow Vectors" folder. It owns the
// vectors (ZModflowFlowVector), their arrows (VModflowFlowVector) and the setting table, keeps
// the displayed period, step and layer in step with the toolbar by the Sync mode, adds its row
// to the cell information table and exports the arrows to a shapefile.
class XModflowFlowVectorItem : public XItem
{
    Q_OBJECT

public:
    // A new display: says so and stays without data when the budget file holds no records.
    // model stands for the model item's model where there is no model item.
    XModflowFlowVectorItem(XModflowItem* modelItem, XItem* folder, const QString& name, ZModflowData* model = nullptr);
    // A display stored with the project under the object key.
    XModflowFlowVectorItem(XModflowItem* modelItem, XItem* folder, const QString& key, const QString& name,
                           ZModflowData* model);
    ~XModflowFlowVectorItem() override;

    QString getClassName() const override { return QStringLiteral("XModflowFlowVectorItem"); }
    void UpdateDisplay(bool refreshTable) override;
    void updateObject(bool) override;
    // The vectors of the run that just ended: an Auto display takes the toolbar's period, step and
    // layer, a Manual one the layer, and either rebuilds.
    void refreshAfterRun(const ModelResultFiles& run) override;
    void appendCellValueRows(int anyLayer, QTableWidget* table, int cellIndex3D, bool visible) override;
    void markForRedraw() override { needsRebuild = true; }
    void showEmptyLayerNotice(bool empty);
    // The row of the cell information table; with computeAtCell the values are computed at the
    // cell, else taken from the drawn vectors.
    void AddCellValueRow(bool computeAtCell, QTableWidget* table, int cellIndex3D, bool visible);
    void showObject(bool render) override;
    void hideObject(bool render) override;
    void showContextMenu() override;
    // Writes the drawn vectors to the "vector" shapefile; false when it could not.
    bool WriteShapefile(const QString& fileName);
    // The entries of the context menu as it would be built now ("-" for a separator).
    QStringList contextMenuEntries() const;
    // The run of the budget file the vectors are read from, and whether the model changed since.
    QString runOfResults() const override;
    bool modelChangedSinceRun() const override;

    ZModflowFlowVector* vectors() const { return m_vectors; }
    VModflowFlowVector* visual() const { return m_visual; }
    ZModflowData* model() const { return m_model; }
    // The grid of the model; null without one.
    const ModelGrid* grid() const;
    XModflowItem* modelItem() const { return m_modelItem; }
    bool needsRebuild = true;

    // The factories of the model tree: a new display from "Flow Vectors", stored ones when a
    // project opens.
    static void registerFactory();
    // The value rounded down (up) to one significant digit: 0.0237 → 0.02, 4.61 → 5.
    static double roundDownToOneDigit(double value);
    static double roundUpToOneDigit(double value);

public slots:
    void ExportToShapefile();

private:
    // Keeps the display in step with the toolbar by its Sync mode (UpdateDisplay); afterRun: the
    // run that just ended wrote the budget file.
    void followModel(bool refreshTable, bool afterRun);
    bool hasBudgetRecords();
    void createObjects();
    void showModelCellData();

    XModflowItem* m_modelItem = nullptr;
    ZModflowData* m_model = nullptr;
    ZModflowFlowVector* m_vectors = nullptr;
    VModflowFlowVector* m_visual = nullptr;
};
