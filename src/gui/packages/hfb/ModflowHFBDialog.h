#pragma once

#include "gui/packages/list/ModflowRecordCellDialog.h"
#include "core/packages/hfb/ZModflowHFBCell.h"

// The barriers of one cell: for each its face, hydraulic characteristic and PEST parameter
// number, the barrier record's cell form, beside a picture of the face codes. Barriers on no
// face ("No Barrier [0]") are dropped when the caller takes the result.
class ModflowHFBDialog : public ModflowRecordCellDialog<ZModflowHFBCell>
{
    Q_OBJECT

public:
    ModflowHFBDialog(ZModflowPackage* package, const QList<ZModflowHFBCell>& instances, int layer, int row, int column,
                     QWidget* parent, const QString& settingsFile);

    void SetResetMode(bool on) { SetApplyScopeVisible(on); }
    // Copies of the barriers on a face, placed at the edited cell.
    QList<ZModflowHFBCell> GetCells() const { return keptRecords(); }

    QLineEdit* leHydchr = nullptr;
    QComboBox* cbDirection = nullptr;

private:
    QGroupBox* faceCodesPicture();
};
