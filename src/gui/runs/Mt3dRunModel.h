#pragma once

#include "gui/runs/ModflowRunModel.h"

class ZMt3dData;

// The rows of the transport pre-run dialog: under SEAWAT first the flow packages of the MODFLOW
// table, then the transport packages a run of the chosen engine reads. A change of a transport
// row reaches its package at once (its file name, status and build flag follow).
class Mt3dRunModel : public ModflowRunModel
{
    Q_OBJECT

public:
    explicit Mt3dRunModel(ZModflowData* model);

    bool SetupModelData() override;
    // A transport package by its key, and under SEAWAT a flow package too.
    ZModflowPackage* packageOfRow(int row) const override;
    // A row without a package is refused with a message; otherwise as in the MODFLOW table.
    bool IsValidValue(const QModelIndex& index, const QVariant& value) override;
    // Whether the dialog lists the transport package: not excluded from builds; ADV, DSP and
    // RCT only when active, SSM when active or a period is transient; BTN and GCG always; the
    // others when the engine reads them.
    bool listsTransportPackage(const ZModflowPackage* package) const;
    // What Rebuild writes of a transport package: those a run writes (the listed ones but the
    // inactive SSM).
    bool rebuildsTransportPackage(const ZModflowPackage* package) const;

public slots:
    void dataChangedSlot(const QModelIndex& topLeft, const QModelIndex& bottomRight);

private:
    ZMt3dData* transport() const;
    // The packages that may not be switched off: BTN and GCG, VDF and VSC under SEAWAT.
    void markRequiredPackages();

    bool m_applyingRow = false;
};
