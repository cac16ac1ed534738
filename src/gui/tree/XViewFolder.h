#pragma once

#include "geometry/ZComplexPolygon2D.h"
#include "tree/XFolder.h"

// Top-level folder "Views" of the saved views.
class XViewFolder : public XFolder
{
    Q_OBJECT

public:
    XViewFolder(XObjectList* tree, const QString& text);

    QString getClassName() const override { return QStringLiteral("XViewFolder"); }
    void showContextMenu() override;
    void loadItem(const QString& key) override;
    void createViewFromPolygon(const ZComplexPolygon2D& outline);

public slots:
    void AddXItem() override;

private:
    void adoptView(XItem* view);
};
