#pragma once

#include "gui/tree/XFolder.h"

#include <QDateTime>
#include <QList>

class XCaptionItem;

// Top-level folder "Captions": texts over the map view, each an XCaptionItem. Model time
// reaches every caption through SetDateTime; moved and resized caption frames line up with the
// other shown captions through SnapEdge.
class XCaptionFolder : public XFolder
{
    Q_OBJECT

public:
    enum Edge { TopEdge = 0, RightEdge = 1, BottomEdge = 2, LeftEdge = 3 };

    XCaptionFolder(XObjectList* tree, const QString& text);

    QString getClassName() const override { return QStringLiteral("XCaptionFolder"); }
    void setVisible(bool on, bool render) override;
    void showContextMenu() override;
    void loadItem(const QString& key) override;

    // Gives every caption the date/time and redraws it; an invalid one replaces no placeholder.
    void SetDateTime(const QDateTime& dateTime);
    QDateTime dateTime() const { return m_dateTime; }
    // The captions in tree order.
    QList<XCaptionItem*> captionItems() const;

    // When the edge of that kind of a shown caption other than except lies within
    // tolerancePixels of value (in normalized viewport coordinates of the map view), value
    // takes it and the result is true; the first such caption in tree order wins.
    bool SnapEdge(int edge, XItem* except, double& value, double tolerancePixels);

public slots:
    void AddXItem() override;

private:
    QDateTime m_dateTime;
};
