#pragma once

#include "core/geometry/ZComplexPolygon2D.h"
#include "gui/tree/XFolder.h"

// Top-level folder "Views" of the saved views.
class XViewFolder : public XFolder
{
    Q_OBJECT

public:
    XViewFolder(XObjectList* tree, const QString& text);
    ~XViewFolder() override;

    // The views folder of the application's object tree (the last one made while it lives);
    // null before the tree is built.
    static XViewFolder* instance();

    QString getClassName() const override { return QStringLiteral("XViewFolder"); }
    void showContextMenu() override;
    void loadItem(const QString& key) override;
    void createViewFromPolygon(const ZComplexPolygon2D& outline);

public slots:
    void AddXItem() override;

private:
    void adoptView(XItem* view);
};
