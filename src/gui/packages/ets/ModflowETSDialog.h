#pragma once

#include "gui/packages/areal/ModflowETDialog.h"
#include "core/packages/ets/ZModflowETSPackage.h"

class XPropertyTableWidget;

// The editor of the evapotranspiration-segments values of the current cell, a polygon, a
// polyline vertex or every cell (reset): in [ETSR, ETSS, ETSX, IETS, parameter number, then
// PXDP and PETM of each of the nine segment boundaries, NETSOP (0-based), NETSEG], out the
// first 23 (the callers read the option and NETSEG from their widgets). The segment table
// offers the boundaries of the first NETSEG - 1 segments; a proportion outside 0 ... 1 is
// refused when its cell is left and on OK. Without an ETS package in the package set the dialog
// has no widgets.
class ModflowETSDialog : public ModflowETDialog
{
    Q_OBJECT

public:
    enum SegmentColumn { SegmentNumberColumn, PXDPColumn, PETMColumn };

    ModflowETSDialog(ModelPackageSet* packages, const QList<double>& values, QWidget* parent,
                     const QString& settingsFile);

    bool IsInputValid() override;
    bool SetValues(const QList<double>& values) override;
    QList<double> GetValues() const;
    void ShowApplyButtons(bool visible) override;
    // The package's editor: the dialog over the main window in the request's role; true with
    // the request's values replaced (23 values, NETSOP and NETSEG) when it was accepted.
    static bool edit(ZModflowETSPackage& package, ZModflowETSPackage::EditRequest& request, QWidget* parent);

    QSpinBox* sbNETSEG = nullptr;
    XPropertyTableWidget* table = nullptr;
    QPushButton* pbApplySegment = nullptr;

public slots:
    // Enables the rows of the boundaries NETSEG uses (after its editing finished).
    void UpdateTable();
    virtual void CurrentCellChanged(int currentRow, int currentColumn, int previousRow, int previousColumn);
    // Every row's PXDP and PETM applied at once to the cells of the edited polygon or polyline
    // vertex.
    virtual void ApplySegmentClicked();

private:
    void buildForm();
    void addSegmentCount(QGridLayout& options);
    void addSegmentTable(QGridLayout& values);
    void SetupTable();
    // False after the message when the proportion in the cell is no number in 0 ... 1; the
    // cell is then edited again.
    bool checkProportion(int row, int column);
    // The table's proportions written into a shape's value list.
    void writeSegmentValues(QList<double>& values) const;
    bool m_returningToCell = false;
};
