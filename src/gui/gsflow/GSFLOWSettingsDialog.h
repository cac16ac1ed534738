#pragma once

#include "gui/gsflow/PrmsModuleDialog.h"

class GsflowSettings;
class QTableWidget;

// The simulation-wide values of a model's GSFLOW settings that belong to no PRMS module: mode,
// period, cascades, data units, the basin outlet station and three control values. OK stores
// them, rescales the observation points' elevations when the elevation unit changed, and writes
// the settings (a warning when the project refuses them).
class GSFLOWSettingsDialog : public PrmsModuleDialog
{
    Q_OBJECT
public:
    GSFLOWSettingsDialog(QWidget* parent, ZModflowData* model, QString settingsFile);

    QTableWidget* table = nullptr;

public slots:
    void accept() override;

protected:
    void initTable();
    void storeValues();

private:
    void setDescription(int row, const QString& text, bool withHelp, const QString& toolTip = QString());
    void rescaleElevations(int fromUnit, int toUnit);
    // The cascade tolerance is shown in the model's area unit (acres, PRMS's own, on a model in
    // feet) and stored in acres, as PRMS reads it.
    bool cascadeAreaInAcres() const;
    double cascadeAcresPerShownUnit() const;
    QString cascadeAreaUnit() const;

    GsflowSettings* m_settings;
};
