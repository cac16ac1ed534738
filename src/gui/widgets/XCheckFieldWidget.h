#pragma once

#include <QWidget>

class QCheckBox;
class QTableWidget;

// Shared part of the check-box-with-field cell editors: the check box, the read-only switch, the
// cell and the report to the table. Toggling the box or finishing an edit of the field makes the
// table emit cellChanged(row, column), unless the editor is read-only.
class XCheckFieldWidget : public QWidget
{
    Q_OBJECT
public:
    virtual void SetEnabled(bool enabled);
    virtual void SetText(QString text);

    bool m_bReadOnly;
    QCheckBox* m_pCheckBox;
    int m_nRow;
    int m_nColumn;

signals:
    void cellChanged(int row, int column);

public slots:
    void ValueChanged();

protected:
    XCheckFieldWidget(QTableWidget* table, int row, int column, bool checked, bool readOnly);
    // Lays out the check box and the field and connects both to ValueChanged.
    void addField(QWidget* field);

private:
    QWidget* m_pField = nullptr;
};
