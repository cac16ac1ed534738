#pragma once

#include "gui/packages/res/RESTableModel.h"
#include "core/packages/res/Reservoir.h"

#include <QList>

// The reservoirs of the stage editor: columns "Number", "Name" (edited as text) and the
// read-only "ID" (the reservoir's key, hidden by the dialog). The table always ends in one blank
// row; a Number must be empty or a positive integer.
class RESReservoirModel : public RESTableModel
{
    Q_OBJECT
public:
    enum Column { NumberColumn = 0, NameColumn = 1, IdColumn = 2 };

    explicit RESReservoirModel(const QList<Reservoir>& reservoirs);

    bool SetupModelData() override;
    void SetColumnTypes() override;
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;
    // The rows with a number and a name become the reservoirs, sorted by their numbers.
    virtual bool UpdateSourceData();

    QList<Reservoir> getData() const { return m_reservoirs; }

protected:
    QVariantList blankRowValues() const override;

private:
    QList<Reservoir> m_reservoirs;
};
