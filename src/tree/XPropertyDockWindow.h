#pragma once

#include <QDockWidget>
#include <QPointer>

class XPropertyTableWidget;

// The "Properties" dock: shows the current item's property table, or its own empty default table.
class XPropertyDockWindow : public QDockWidget
{
    Q_OBJECT

public:
    XPropertyDockWindow(const QString& title, QWidget* parent);

    void setWidget(QWidget* widget);
    QWidget* currentWidget() const { return m_pCurrentWidget; }
    XPropertyTableWidget* defaultTable() const { return m_pDefaultTable; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QPointer<QWidget> m_pCurrentWidget;
    XPropertyTableWidget* m_pDefaultTable;
};
