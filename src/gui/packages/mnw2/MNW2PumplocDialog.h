#pragma once

#include "gui/widgets/XDialog.h"
#include "core/packages/mnw2/MNW2Well.h"

class ModelGrid;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Where the pump of one MNW2 well lies: at the top node, in a given cell or at an elevation.
// Edits a copy of the well; the caller takes it back with getWell after OK.
class MNW2PumplocDialog : public XDialog
{
    Q_OBJECT

public:
    MNW2PumplocDialog(QWidget* parent, const ModelGrid* grid, MNW2Well well, const QString& settingsFile);

    MNW2Well getWell() const { return m_well; }

    QLabel* labelWellID = nullptr;
    QComboBox* cbPumpLoc = nullptr;
    QSpinBox* sbPumplay = nullptr;
    QSpinBox* sbPUMPROW = nullptr;
    QSpinBox* sbPUMPCOL = nullptr;
    QDoubleSpinBox* dsbZpump = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    virtual void OKClicked();
    virtual void CancelClicked();
    void PumpLocChanged(int mode);

private:
    void buildWindow();
    void fill(const ModelGrid* grid);

    MNW2Well m_well;
    double m_shownZpump = 0.0;  // the box's value when filled
};
