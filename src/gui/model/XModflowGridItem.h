#pragma once

#include "gui/tree/XItem.h"

class VModflowGrid;
class VModflowGridCursor;
class VModflowGridMask;
class XModflowGridSettingTable;
class XModflowItem;
class ZModflowGridData;

// The tree item of a model's grid in its "Input Data" folder. It owns the grid's display
// settings, the plan-view drawing, the grid cursor and the grid setting table, and deletes them
// once, when it goes with its model.
class XModflowGridItem : public XItem
{
    Q_OBJECT

public:
    // A new or imported model's grid ("Grid"): defaults, no grid lines above 300 columns or rows.
    XModflowGridItem(XModflowItem* modelItem, XItem* parent, const QString& text);
    // A grid stored with a loaded model ("Grid"): the stored settings and on state.
    XModflowGridItem(XModflowItem* modelItem, XItem* parent, const QString& unused, const QString& text);
    ~XModflowGridItem() override;

    // Re-creates the grid item of a stored grid object when a model is loaded.
    static void registerRestoreFactory();

    QString getClassName() const override { return QStringLiteral("XModflowGridItem"); }
    void updateObject(bool) override;
    void showObject(bool render) override;
    void hideObject(bool render) override;
    void showSettings() override;
    void pickObject(vtkProp* prop) override;
    // A feature request on the grid: the edited object's menu.
    void showPickMenu(const QString& pickedText) override;
    // "Export to Shapefile".
    void showContextMenu() override;

    XModflowItem* modelItem() const { return m_modelItem; }
    // The model item is going away (before its folders and this item).
    void forgetModelItem() { m_modelItem = nullptr; }
    ZModflowGridData* settings() const { return m_settings; }
    VModflowGrid* grid() const { return m_grid; }
    VModflowGridCursor* cursor() const { return m_cursor; }
    VModflowGridMask* mask() const { return m_mask; }
    XModflowGridSettingTable* gridSettingTable() const;

public slots:
    // Writes the grid as zipped shapefiles (the grid settings ask for the archive's name).
    void ExportToShapefile();
    void FeaturePicked(const QString& id, int index = -1) override;

private:
    void build(bool loaded);

    XModflowItem* m_modelItem = nullptr;
    ZModflowGridData* m_settings = nullptr;
    VModflowGrid* m_grid = nullptr;
    VModflowGridCursor* m_cursor = nullptr;
    VModflowGridMask* m_mask = nullptr;
};
