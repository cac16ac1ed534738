#pragma once

#include "core/gsflow/GsflowData.h"
#include "gui/gsflow/HruTableDialog.h"

#include <QMap>

// The monthly per-HRU editor: a row per HRU, January to December as integers (type 2), real
// numbers (type 6) or choices (type 1024), exchanged with twelve-value "#HRUDATA" files.
class HRUMonthlyDataDialog : public HruTableDialog
{
    Q_OBJECT
public:
    using TableRows = GsflowData::TableRows;

    HRUMonthlyDataDialog(QWidget* parent, const HruModel& hru, QString settingsFile, int valueType,
                         const TableRows& rows, const QMap<QString, QString>& choices,
                         const QPair<QVariant, QVariant>& range, double defaultValue = 0.0);

    TableRows rows() const { return m_rows; }

protected:
    HruRowsModel* makeTableModel() override;
    void takeTableRows() override;
    bool readRows(QIODevice& file) override;
    QByteArray fileText() const override;

private:
    TableRows m_rows;
    int m_valueType;
};
