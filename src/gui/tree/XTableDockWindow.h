#pragma once

#include <QDockWidget>
#include <QPointer>

class XPropertyTableWidget;
class XUpdateTimer;

// A dock that shows one table at a time: the current item's table, or its own empty default
// table with the header labels firstHeader and "Value". The shown tables belong to their items.
class XTableDockWindow : public QDockWidget
{
    Q_OBJECT

public:
    XTableDockWindow(const QString& title, QWidget* parent, const QString& firstHeader);

    // Shows widget, or the default table for null; the widget shown so far is hidden.
    void setWidget(QWidget* widget);
    QWidget* currentWidget() const { return m_pCurrentWidget; }
    XPropertyTableWidget* defaultTable() const { return m_pDefaultTable; }

    // Closable, movable and floatable, in the left or right dock area.
    static void setUpDock(QDockWidget* dock);
    // The timer that refreshes the map after the docks were resized (the shell's); none: no refresh.
    void setRefreshTimer(XUpdateTimer* timer) { m_refreshTimer = timer; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> m_pCurrentWidget;
    XPropertyTableWidget* m_pDefaultTable;
    XUpdateTimer* m_refreshTimer = nullptr;
};
