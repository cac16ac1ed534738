#pragma once

#include <QWidget>

class QCheckBox;
class QTableWidget;
class XPushButton;

// A check box with a push button in a table cell; the button reports its clicks to the table.
class XCheckboxPushButton : public QWidget
{
    Q_OBJECT
public:
    XCheckboxPushButton(QTableWidget* table, int row, int column, bool checked, const QString& text);

    virtual void SetEnabled(bool enabled);

    XPushButton* m_pButton;
    QCheckBox* m_pCheckBox;
    int m_nRow;
    int m_nColumn;
};
