#pragma once

#include <QDockWidget>

struct ShellParts;
struct TreeFolderStates;
class XObjectList;
class XUpdateTimer;

// The "Table of Contents" dock holding the object tree.
class XObjectDockWindow : public QDockWidget
{
    Q_OBJECT

public:
    XObjectDockWindow(const QString& title, ShellParts& parts, TreeFolderStates* folderStates, QWidget* parent);

    XObjectList* objectList() const { return m_pObjectList; }
    // The timer that refreshes the map after the dock was resized (the shell's); none: no refresh.
    void setRefreshTimer(XUpdateTimer* timer) { m_refreshTimer = timer; }
    QSize sizeHint() const override { return QSize(100, 200); }
    QSize minimumSizeHint() const override { return QSize(0, 30); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    XObjectList* m_pObjectList;
    XUpdateTimer* m_refreshTimer = nullptr;
};
