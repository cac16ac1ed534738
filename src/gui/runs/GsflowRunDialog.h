#pragma once

#include "gui/runs/ModflowRunDialog.h"

// The dialog shown before a GSFLOW run: the MODFLOW pre-run table, and Run, which builds the
// GSFLOW input files and, only once they are built, the MODFLOW ones. Rebuild writes both sets
// whatever either gives.
class GsflowRunDialog : public ModflowRunDialog
{
    Q_OBJECT

public:
    GsflowRunDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model, Preferences& preferences);

public slots:
    void RebuildInputFilesSlot() override;

protected:
    ModflowRunModel* makeRunModel() override;
    bool buildInputFiles() override;

private:
    bool m_rebuilding = false;
};
