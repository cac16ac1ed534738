#pragma once

#include "core/gsflow/GsflowData.h"
#include "gui/gsflow/HruTableDialog.h"

#include <QStringList>

// The M x N table editor: a row per caller row (a hidden key and its label), N integer (type 2)
// or real (type 6) value columns, exchanged with "#MxNData" files.
class MxNDataDialog : public HruTableDialog
{
    Q_OBJECT
public:
    using TableRows = GsflowData::TableRows;

    MxNDataDialog(QWidget* parent, const HruModel& hru, QString settingsFile, int valueType, const TableRows& rows,
                  const QPair<QVariant, QVariant>& range, const QStringList& columnLabels, double defaultValue = 0.0);

    TableRows rows() const { return m_rows; }

protected:
    HruRowsModel* makeTableModel() override;
    void takeTableRows() override;
    bool readRows(QIODevice& file) override;
    QByteArray fileText() const override;

private:
    int valueColumns() const { return m_columnLabels.size() - 2; }

    TableRows m_rows;
    int m_valueType;
    QStringList m_columnLabels;
};
