#pragma once

#include <QDockWidget>

class MapView;
class XObjectList;

// The "Table of Contents" dock holding the object tree.
class XObjectDockWindow : public QDockWidget
{
    Q_OBJECT

public:
    XObjectDockWindow(const QString& title, MapView* view, QWidget* parent);

    XObjectList* objectList() const { return m_pObjectList; }
    QSize sizeHint() const override { return QSize(100, 200); }
    QSize minimumSizeHint() const override { return QSize(0, 30); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    XObjectList* m_pObjectList;
};
