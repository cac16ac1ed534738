#pragma once

#include "packages/ModflowListShapeDialog.h"
#include "packages/ZModflowDRNPackage.h"

#include <QList>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;

// What the polygon and the polyline-vertex dialogs of the drain package share: the four values
// of a shape, the auto-layer check box and the checks. Drain shapes carry no concentrations.
class ModflowDRNShapeDialog : public ModflowListShapeDialog, public ZModflowDRNCell::Values
{
    Q_OBJECT

public:
    // The package's shape editor: the polygon or the vertex dialog on the request, modal over
    // the main window; true with the request's values 0 to 3 and the check box after OK.
    static bool edit(ZModflowListPackage<ZModflowDRNCell>& package, ZModflowDRNPackage::ShapeEditRequest& request);

    // Conductance, elevation, parameter number, bottom elevation; false (nothing shown) with
    // fewer than four values.
    bool SetValues(const QList<double>& values);
    virtual bool UpdateDialog();

    virtual bool CheckInput();
    virtual bool CheckConductance();
    virtual bool CheckElevation();
    virtual bool CheckBottomElevation();

    QGroupBox* groupBox_4 = nullptr;  // the polyline's check-box group
    QGroupBox* groupBox_5 = nullptr;  // the values
    QLabel* conductanceLabel = nullptr;
    QLineEdit* leCd = nullptr;
    QLineEdit* leElevation = nullptr;
    QLineEdit* leBottomElevation = nullptr;
    QPushButton* pbApplyCd = nullptr;
    QPushButton* pbApplyElevation = nullptr;
    QPushButton* pbApplyBottomElevation = nullptr;

public slots:
    virtual void ApplyCdClicked();
    virtual void ApplyElevationClicked();
    virtual void ApplyBottomElevationClicked();

protected:
    // Without a drain package in the model the dialog has no widgets.
    ModflowDRNShapeDialog(ZModflowData* model, Shape shape, QWidget* parent);

    bool inputValid() override { return CheckInput(); }

private:
    // The form of the dialog's shape, with the texts of its row in ListShapeTexts.
    void buildForm(const ShapeTexts& texts);
    void addValueRows(const ShapeTexts& texts);

    double m_conductance = 0.0;
    double m_elevation = 0.0;
    double m_bottomElevation = 0.0;
    int m_parameterNumber = 0;
};
