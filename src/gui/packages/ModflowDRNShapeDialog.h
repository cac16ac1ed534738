#pragma once

#include "common/XDialog.h"
#include "packages/ZModflowDRNPackage.h"

#include <QList>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class ZModflowData;

// What the polygon and the polyline-vertex dialogs of the drain package share: the four values
// of a shape, each with a button that applies it to the shape's drain cells at once, the
// auto-layer check box and the checks made on OK. Drain shapes carry no concentrations.
class ModflowDRNShapeDialog : public XDialog
{
    Q_OBJECT

public:
    // Value indices of a drain shape, as the package applies them.
    enum ShapeValue { Conductance = 0, Elevation = 1, BottomElevation = 2, ParameterNumber = 3 };

    // Without a drain package in the model the dialog has no widgets.
    ModflowDRNShapeDialog(ZModflowData* model, QWidget* parent);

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

    QCheckBox* cbAutoLayerNumber = nullptr;
    QGroupBox* groupBox_4 = nullptr;  // the polyline's check-box group
    QGroupBox* groupBox_5 = nullptr;  // the values
    QLabel* conductanceLabel = nullptr;
    QLineEdit* leCd = nullptr;
    QLineEdit* leElevation = nullptr;
    QLineEdit* leBottomElevation = nullptr;
    QSpinBox* sbParameterNumber = nullptr;
    QPushButton* pbApplyCd = nullptr;
    QPushButton* pbApplyElevation = nullptr;
    QPushButton* pbApplyBottomElevation = nullptr;
    QPushButton* pbApplyPN = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void reject() override;
    virtual void ApplyCdClicked();
    virtual void ApplyElevationClicked();
    virtual void ApplyBottomElevationClicked();
    virtual void ApplyPNClicked();

protected:
    struct ShapeTexts
    {
        bool polygon = true;  // the check box in the value grid; else in a group of its own
        QString groupTitle;
        QString conductanceLabel;
        QString conductanceTip;
        QString conductanceWhatsThis;  // empty: the tip without its line breaks
        QString autoLayerTip;
        QString autoLayerWhatsThis;
        int width = 0;
        int height = 0;
    };
    void buildForm(const ShapeTexts& texts);
    // One value (a shape value index) onto the shape's drain cells.
    virtual void applyValue(int index, double value) = 0;

    ZModflowData* m_model = nullptr;
    ZModflowDRNPackage* m_package = nullptr;

private:
    bool checkField(QLineEdit* field, double min, const QString& message);

    double m_conductance = 0.0;
    double m_elevation = 0.0;
    double m_bottomElevation = 0.0;
    int m_parameterNumber = 0;
};
