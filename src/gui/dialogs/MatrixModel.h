#pragma once

#include "gui/widgets/XBaseTableModel.h"

#include <QList>
#include <QModelIndexList>

// One array of NCOL x NROW values (row-major) as a table of NROW rows and NCOL columns; every
// cell is an editable number within [minimum, maximum], zero only where allowed. The values are
// kept as numbers, not as table cells, so that a large layer stays cheap to edit. A list that
// does not hold NCOL x NROW values shows no rows.
class MatrixModel : public XBaseTableModel
{
    Q_OBJECT

public:
    MatrixModel(const QList<double>& values, int ncol, int nrow, double minimum, double maximum, bool zeroAllowed,
                QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool SetupModelData() override { return true; }
    // Empty text is refused silently; a number outside the range, or 0 where zero is not
    // allowed, is refused with a message.
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;

    void loadValues(const QList<double>& values);
    void setValueRange(double minimum, double maximum, bool zeroAllowed);
    virtual bool storeValues();
    // The values (empty when the list did not fit the grid).
    QList<double> getValues();
    void setValueAt(const QModelIndexList& indexes, double value);
    // The stored number of a cell (0 outside the table).
    double valueAt(const QModelIndex& index) const;

    int displayPrecision = 8;

private:
    bool fitsGrid() const { return m_values.size() == m_ncol * m_nrow; }

    QList<double> m_values;
    int m_ncol;
    int m_nrow;
    double m_minimum;
    double m_maximum;
    bool m_zeroAllowed;
};
