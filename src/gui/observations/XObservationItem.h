#pragma once

#include "core/observations/ZObservation.h"
#include "gui/tree/XItem.h"

#include <QPointer>
#include <QString>

#include <functional>

class VObservation;
class XModflowItem;
class XObservationSettingTable;
class ZModflowData;

// The "Observation Points" entry of a model: it creates the model's observation set (which the
// model owns and deletes) and its drawing, shows the display settings, and offers the editor,
// the workbook import and export, the shapefile export and the deletion of every point.
class XObservationItem : public XItem
{
    Q_OBJECT

public:
    // A model being built.
    XObservationItem(XModflowItem* modelItem, XItem* parent, const QString& text);
    // A model read from the project: the set's stored settings and points.
    XObservationItem(XModflowItem* modelItem, XItem* parent, const QString& key, const QString& text);
    ~XObservationItem() override;

    // Re-creates the item of a stored observation set when a model is loaded, and makes the item
    // of a model's first observation points (CreateObservationItem).
    static void registerFactory();
    // How a saved workbook is opened; an empty function restores the desktop's default application.
    static void setWorkbookOpener(const std::function<void(const QString&)>& open);

    QString getClassName() const override { return QStringLiteral("XObservationItem"); }
    void showObject(bool render) override { XItem::showObject(render); }
    void hideObject(bool render) override { XItem::hideObject(render); }
    void showContextMenu() override;
    virtual bool exportToShapefile(const QString& fileName);

    // The model's observation set, for the charts and the editor.
    ZObservation* observationSet() const { return observation; }
    VObservation* visual() const { return m_visual; }
    XObservationSettingTable* observationSettingTable() const;
    ZModflowData* model() const { return m_model; }
    // The context menu's actions, built as showContextMenu pops them up.
    QList<QAction*> contextMenuActions(QObject* parent);

public slots:
    void EditData();
    void ImportFromExcelFile();
    bool VerifyExcelFile(const QString& fileName);
    void ExportToExcelFile();
    void ExportToShapefile();
    void deleteAllObservationPoints();

private:
    void createSet();
    void createVisualAndTables(bool show);

    XModflowItem* m_modelItem = nullptr;
    ZModflowData* m_model = nullptr;
    QPointer<ZObservation> observation;
    VObservation* m_visual = nullptr;
};
