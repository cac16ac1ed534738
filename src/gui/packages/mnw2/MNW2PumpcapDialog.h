#pragma once

#include "gui/packages/mnw2/MNW2TableDialog.h"

class MNW2PumpcapModel;
class QCheckBox;
class QGroupBox;
class QLineEdit;

// The pump capacity of one MNW2 well: the Pumpcap switch, Hlift, LIFTq0, LIFTqmax, HWtol and
// the pump curve. Edits a copy of the well; the caller takes it back with getWell after OK.
// The pump capacity file exchanges what the controls show.
class MNW2PumpcapDialog : public MNW2TableDialog
{
    Q_OBJECT

public:
    MNW2PumpcapDialog(QWidget* parent, const ModelGrid* grid, MNW2Well well, const QString& settingsFile);

    void UpdateTableModel() override;
    QByteArray composeFile() override;
    bool loadFile(const QString& fileName) override;

    QCheckBox* cbUsePumpCap = nullptr;
    QGroupBox* gbPumpCurve = nullptr;
    QLineEdit* leHlift = nullptr;
    QLineEdit* leHWtol = nullptr;
    QLineEdit* leLiftq0 = nullptr;
    QLineEdit* leLiftqmax = nullptr;
    MNW2PumpcapModel* model() const { return m_model; }

public slots:
    void OKClicked() override;
    void clearClicked() override;
    void UsePumpCapChanged(int state);

private:
    void buildWindow();
    void showValues();
    bool editorsValid();
    QList<MNW2Well::CurvePoint> committedPairs();

    MNW2PumpcapModel* m_model = nullptr;
};
