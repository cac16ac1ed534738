#pragma once

#include "core/geometry/ZComplexPolygon2D.h"
#include "gui/tree/XItem.h"

class VView;
class XViewFolder;
class ZViewData;

// A saved view in the "Views" folder: zooms back to its outline, exports it and lets the user
// edit the outline through its vertex markers.
class XViewItem : public XItem
{
    Q_OBJECT

public:
    // A new view of the current map extent.
    XViewItem(XViewFolder* folder, const QString& text);
    // A view stored in the project under the database key `key`.
    XViewItem(XViewFolder* folder, const QString& key, const QString& text);
    // A new view with the outline of a polygon.
    XViewItem(XViewFolder* folder, const ZComplexPolygon2D& outline, const QString& text);
    ~XViewItem() override;

    QString getClassName() const override { return QStringLiteral("XViewItem"); }
    void pickObject(vtkProp*) override {}
    void showContextMenu() override;
    void showPickMenu(const QString& pickedId) override;
    void showSettings() override;

    ZViewData* viewData() const { return m_pViewData; }
    VView* view() const { return m_pView; }
    int m_pickedPoint = -1;

public slots:
    void FeaturePicked(const QString& id, int index = -1) override;
    void ZoomTo();
    void removeVertex();
    void removePart();
    void exportToShapefile();

private:
    void createNew(const ZComplexPolygon2D* outline);
    void captureCurrentView(ZViewData& view) const;

    XViewFolder* m_pFolder;
    ZViewData* m_pViewData = nullptr;
    VView* m_pView = nullptr;
};
