#pragma once

#include "common/XDialog.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

class QLabel;
class QPushButton;
class QTableWidget;
class ZModflowData;

// A two-column table of labelled values: the labels are read-only, the values are edited with
// an integer spin box (value type 2) or a decimal spin box (any other type: step 0.1, two
// decimals), both over the given range. The caller may hide the More Actions button and the
// note, and reads the edited rows with getData after OK.
class HRUDataDialog : public XDialog
{
    Q_OBJECT

public:
    using Row = QPair<QString, QVariant>;

    HRUDataDialog(QWidget* parent, ZModflowData* model, int valueType, const QList<Row>& rows,
                  const QPair<QVariant, QVariant>& range, const QStringList& columnTitles);

    QList<Row> getData() const;
    int valueType() const { return m_valueType; }
    QTableWidget* table() const { return m_table; }

    QPushButton* pbActions = nullptr;
    QLabel* noteLabel = nullptr;

private:
    ZModflowData* m_model;
    int m_valueType;
    QTableWidget* m_table = nullptr;
};
