#pragma once

#include "core/gsflow/GsflowData.h"
#include "gui/gsflow/HruTableDialog.h"

#include <QMap>
#include <QStringList>

// The per-HRU value editor: a key column and a value column holding an integer (type 2), a real
// number (type 6) or one choice of a list, exchanged with "#HRUDATA" files. Any list of keyed
// values may be edited with it; values() holds the table's rows after OK.
class HRUDataDialog : public HruTableDialog
{
    Q_OBJECT
public:
    using Row = QPair<QString, QVariant>;
    using ValueList = GsflowData::ValueList;

    HRUDataDialog(QWidget* parent, const HruModel& hru, QString settingsFile, int valueType, const ValueList& values,
                  const QPair<QVariant, QVariant>& range, const QStringList& columnLabels);
    HRUDataDialog(QWidget* parent, const HruModel& hru, QString settingsFile, const ValueList& values,
                  const QMap<QString, QString>& choices, const QStringList& columnLabels);

    ValueList values() const { return m_values; }
    int valueType() const { return m_valueType; }
    // A real editor then takes as many decimals as the default needs too.
    void setEditorDefault(double value);

protected:
    HruRowsModel* makeTableModel() override;
    void takeTableRows() override;
    bool readRows(QIODevice& file) override;
    QByteArray fileText() const override;

private:
    static Form form();
    void setTypeEditor(const QList<double>& exactValues);

    ValueList m_values;
    QMap<QString, QString> m_choices;
    QPair<QVariant, QVariant> m_range;
    int m_valueType = 6;
    QStringList m_columnLabels;
};
