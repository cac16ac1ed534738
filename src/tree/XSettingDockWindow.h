#pragma once

#include <QDockWidget>
#include <QPointer>

class XPropertyTableWidget;

// The "Settings" dock: shows the current item's setting table, or its own empty default table.
class XSettingDockWindow : public QDockWidget
{
    Q_OBJECT

public:
    XSettingDockWindow(const QString& title, QWidget* parent);

    // Shows widget, or the default table for null; the widget shown so far is hidden.
    void setWidget(QWidget* widget);
    QWidget* currentWidget() const { return m_pCurrentWidget; }
    XPropertyTableWidget* defaultTable() const { return m_pDefaultTable; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> m_pCurrentWidget;
    XPropertyTableWidget* m_pDefaultTable;
};
