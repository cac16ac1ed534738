#pragma once

#include "gui/packages/list/ModflowRecordCellDialog.h"
#include "core/packages/str/ZModflowSTRCell.h"
#include "core/packages/str/ZModflowSTRPackage.h"

#include <QLineEdit>
#include <QList>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The stream reaches of one cell: the segment's number and inflow, the reach's number, stage,
// conductance, streambed top and bottom, the channel's width, slope and roughness (used only when
// the stage is calculated), the PEST parameter number and the reach's concentrations: the reach
// record's fields as STRFieldForms shows them. The calculate-stage choice reaches the package
// only when the dialog is accepted.
class ModflowSTRDialog : public ModflowRecordCellDialog<ZModflowSTRCell>
{
    Q_OBJECT

public:
    // reaches: at least one, at the current cell of the package's grid; calculateStage: the
    // package's ICALC, which OK stores in the package.
    ModflowSTRDialog(ZModflowSTRPackage* streams, const QList<ZModflowSTRCell>& reaches, int calculateStage,
                     QWidget* parent, const QString& settingsFile);

    // The package's reach editor: the dialog over the active window on the request's reaches, in
    // reset mode when asked; on OK the request takes the kept reaches, the boxes and the scope.
    static bool edit(ZModflowSTRPackage& streams, ZModflowSTRPackage::ReachEditRequest& request, QWidget* parent);

    // Copies of the reaches with a segment number above 0, with cell indices from their location.
    QList<ZModflowSTRCell> GetReaches() const;
    // Reset: the scope list shown, the instance navigation hidden.
    void ShowApplyOptions(bool on) { SetApplyScopeVisible(on); }

    bool ValidateInput() override { return CheckInputData(); }
    virtual bool CheckInputData();
    virtual bool CheckSegmentNumber();
    virtual bool CheckReachNumber();
    virtual bool CheckSegmentInflow();
    virtual bool CheckStreamStage();
    virtual bool CheckConductance();
    virtual bool CheckStreambedTop();
    virtual bool CheckStreambedBottom();
    bool CheckStreambedElevations();
    virtual bool CheckStreamWidth();
    virtual bool CheckStreamSlope();
    virtual bool CheckRoughness();

    QCheckBox* cbCalculateStage = nullptr;
    QGroupBox* groupBox_3 = nullptr;
    QLineEdit* leSegmentNumber = nullptr;
    QLineEdit* leInflowToSegment = nullptr;
    QLineEdit* leReachNumber = nullptr;
    QLineEdit* leStreamStage = nullptr;
    QLineEdit* leCd = nullptr;
    QLineEdit* leStreambedTopElevation = nullptr;
    QLineEdit* leStreambedBottomElevation = nullptr;
    QLineEdit* leStreamWidth = nullptr;
    QLineEdit* leStreamSlope = nullptr;
    QLineEdit* leRoughnessCoefficient = nullptr;
    QLabel* labelStreamWidth = nullptr;
    QLabel* labelStreamSlope = nullptr;
    QLabel* labelRoughnessCoefficient = nullptr;
    QPushButton* pbStructure = nullptr;
    QPushButton* pbConc = nullptr;

public slots:
    void accept() override;
    void CalculateStreamStageStageChanged();
    void StructureClicked();
    void ConcClicked();

protected:
    // Unset concentrations of the shown reach become 0.
    void showFields(int index) override;
    // The channel's width, slope and roughness only while the stage is calculated.
    bool fieldInUse(const Field& field) const override;

private:
    void buildSimulationSettings();
    void buildSegmentGroup();
    void buildReachGroup();
    bool isResetMode() const;

    ZModflowSTRPackage* m_streams = nullptr;
    int m_CalculateStage = 0;
};
