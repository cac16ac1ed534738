#pragma once

#include "runs/ModflowRunDialog.h"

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
    void checkModelData() override;
    void RebuildInputFilesSlot() override;

protected:
    ModflowRunModel* makeRunModel() override;
    bool buildInputFiles() override;
};
