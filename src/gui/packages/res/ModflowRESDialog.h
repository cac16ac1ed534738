#pragma once

#include "gui/widgets/XDialog.h"
#include "gui/packages/res/RESDialogFields.h"
#include "core/packages/res/ZModflowRESCell.h"
#include "core/packages/res/ZModflowRESPackage.h"

#include <QList>

class QLabel;
class RecordInstanceNavigator;
class ModelPackageSet;

// The reservoir cells at the model's current column and row, one at a time through the record
// dialogs' navigator (Previous and Next), the package's layer connection option, the stage
// editor and the shown cell's concentrations. It edits copies; after OK the caller takes
// GetValidCells and the package the connection option.
class ModflowRESDialog : public XDialog, public RESDialogFields
{
    Q_OBJECT

public:
    ModflowRESDialog(ModelPackageSet* packages, const QList<ZModflowRESCell>& cells, QWidget* parent,
                     const QString& settingsFile);

    // The package's cell editor: the request's cells (and the transport box) shown modally over
    // the main window; true with the valid cells when accepted.
    static bool edit(ZModflowRESPackage& package, ZModflowRESPackage::CellEditRequest& request, QWidget* parent);

    // The cells with a reservoir number, their indices for the present grid.
    QList<ZModflowRESCell> GetValidCells() const;
    // Shows the cell of that index; false (nothing changed) beyond the last cell.
    virtual bool ShowInstance(int index);
    int currentInstance() const;

    QLabel* label = nullptr;
    RecordInstanceNavigator* navigator = nullptr;

public slots:
    void accept() override;
    void reject() override;
    virtual void ConnectionOptionChanged();
    virtual void SaveInputData();
    virtual void StageClicked();
    virtual void AutoLayerNumberChanged();
    virtual void LandSurfaceElevationEditingFinished();
    virtual void ConcClicked();

private:
    void buildForm();
    void showCell(int index);

    ZModflowRESPackage* m_package = nullptr;
    QList<ZModflowRESCell> m_cells;
};
