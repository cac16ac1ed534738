#pragma once

#include "support/HandedShell.h"

#include "gui/app/GAppData.h"
#include "core/gsflow/GsflowTestModel.h"
#include "support/OnModal.h"

#include <QTemporaryDir>

// The GSFLOW test model of 3 x 2 cells with the HRU index grid 1, 2, 10 / 1, 2, 0 (HRUs 1, 2
// and 10), the application data the dialogs use and the settings file they are handed.
class GsflowEditorTestModel : public GsflowTestModel
{
protected:
    void SetUp() override
    {
        makeModel(3, 2);
        testsupport::handedShell(*model, appData);
        storeHruGrid({1, 2, 10, 1, 2, 0});
    }

    QString settingsPath() const { return settingsFolder.filePath(QStringLiteral("settings.ini")); }

    GAppData appData;
    QTemporaryDir settingsFolder;
};
