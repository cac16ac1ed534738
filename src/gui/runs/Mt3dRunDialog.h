#pragma once

#include "gui/runs/ModflowRunDialog.h"

class Mt3dRunModel;

// The dialog shown before a transport run (MT3D-USGS, MT3DMS or SEAWAT): the MODFLOW pre-run
// dialog with the transport packages' rows, the transport data inspection, and builds that
// write the flow model's files first under SEAWAT, then the transport files and name file.
class Mt3dRunDialog : public ModflowRunDialog
{
    Q_OBJECT

public:
    Mt3dRunDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model, Preferences& preferences);

    Mt3dRunModel* transportRunModel() const;

public slots:
    // The run starts once the person accepts what the packages would not do as asked (see
    // Mt3dDSPPackage::dispersionGap).
    void accept() override;
    void checkModelData() override;
    void RebuildInputFilesSlot() override;

protected:
    ModflowRunModel* makeRunModel() override;
    bool buildInputFiles() override;
};
