#pragma once

#include "dialogs/ConcentrationDialog.h"
#include "packages/ModflowListCellDialog.h"

#include <QList>

// A cell dialog over the records of one package: its own copies of the cell's instances, which
// the frame steps through, adds to, deletes and clears.
template <class Record>
class ModflowRecordCellDialog : public ModflowListCellDialog
{
public:
    ModflowRecordCellDialog(ZModflowData* model, const QList<Record>& instances, int layer, int row, int column,
                            QWidget* parent)
        : ModflowListCellDialog(model, layer, row, column, parent), m_instances(instances)
    {
    }

protected:
    int instanceCount() const override { return m_instances.size(); }
    void removeInstance(int index) override { m_instances.removeAt(index); }
    void clearInstances() override { m_instances.clear(); }
    // The concentration editor on the concentrations of the shown instance.
    void editCurrentConcentrations()
    {
        if (hasCurrentInstance())
            ConcentrationDialog::editConcentrations(this, m_model, m_instances[m_index].conc);
    }

    QList<Record> m_instances;
};
