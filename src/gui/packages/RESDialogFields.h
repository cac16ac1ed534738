#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QString>

class QGroupBox;
class QGridLayout;
class QLineEdit;
class QSpinBox;
class QWidget;

// What the reservoir cell and polygon dialogs share: the "Simulation Settings" box (layer
// connection option, IRESL with its Auto box, the transport check box), the value fields and
// their checks in form order.
struct RESDialogFields
{
    QComboBox* cbConnectionOption = nullptr;
    QSpinBox* sbIRESL = nullptr;
    QPushButton* pbApplyIRESL = nullptr;  // the polygon dialog's only
    QCheckBox* cbAutoLayerNumber = nullptr;
    QCheckBox* cbConc = nullptr;
    QSpinBox* sbReservoirNumber = nullptr;
    QLineEdit* leLandSurfaceElevation = nullptr;
    QLineEdit* leConductivity = nullptr;
    QLineEdit* leThickness = nullptr;
    QSpinBox* sbParameterNumber = nullptr;
    QPushButton* pbConc = nullptr;
    QPushButton* pbStage = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

    static QString conductivityLabel();
    static QString concentrationLabel();
    // The settings box; withApply puts pbApplyIRESL between IRESL and the Auto box.
    QGroupBox* buildSettings(const QString& autoText, bool withApply);
    // The value fields (not yet placed), the buttons of the bottom row and the apply button of
    // the polygon dialog.
    void buildFields();
    static QPushButton* applyButton(const char* name);
    // The number a value field holds (0 when it holds none).
    static double fieldValue(const QLineEdit* field);

    bool CheckLandSurfaceElevation(QWidget* dialog) const;
    bool CheckConductivity(QWidget* dialog) const;
    bool CheckThickness(QWidget* dialog) const;
    // The three checks in form order, stopping at the first failure.
    bool CheckInputData(QWidget* dialog) const;
    // Option 2 connects to IRESL: only then the Auto box is enabled.
    void enableAutoForOption() const;

    // OK, Cancel, Stage, the option, Auto and "Edit..." to the dialog's slots of those names.
    template <class Dialog>
    static void connectCommonSlots(Dialog* dialog)
    {
        QObject::connect(dialog->pbOK, &QPushButton::clicked, dialog, &Dialog::accept);
        QObject::connect(dialog->pbCancel, &QPushButton::clicked, dialog, &Dialog::reject);
        QObject::connect(dialog->pbStage, &QPushButton::clicked, dialog, &Dialog::StageClicked);
        QObject::connect(dialog->cbConnectionOption, qOverload<int>(&QComboBox::currentIndexChanged), dialog,
                         &Dialog::ConnectionOptionChanged);
        QObject::connect(dialog->cbAutoLayerNumber, &QCheckBox::stateChanged, dialog, &Dialog::AutoLayerNumberChanged);
        QObject::connect(dialog->pbConc, &QPushButton::clicked, dialog, &Dialog::ConcClicked);
    }
};
