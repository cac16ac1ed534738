#pragma once

#include "common/XTableStateDialog.h"

class GsflowSettings;
class QPushButton;
class QTabWidget;
class QTableWidget;
class ZModflowData;

// The simulation-wide values of a model's GSFLOW settings that belong to no PRMS module: mode,
// period, cascades, data units, the basin outlet station and three control values. OK stores
// them, rescales the observation points' elevations when the elevation unit changed, and writes
// the settings (a warning when the project refuses them).
class GSFLOWSettingsDialog : public XTableStateDialog
{
    Q_OBJECT
public:
    GSFLOWSettingsDialog(QWidget* parent, ZModflowData* model);

    QTabWidget* tabWidget = nullptr;
    QTableWidget* table = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;

protected:
    void initTable();
    void storeValues();

private:
    void buildForm();
    void setDescription(int row, const QString& text, bool withHelp, const QString& toolTip = QString());
    void rescaleElevations(int fromUnit, int toUnit);

    ZModflowData* m_model;
    GsflowSettings* m_settings;
};
