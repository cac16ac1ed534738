#pragma once

#include "gui/forms/RecordFormRows.h"
#include "core/packages/res/ZModflowRESCell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QString>

#include <memory>

class QGroupBox;
class QGridLayout;
class QLineEdit;
class QSpinBox;
class QWidget;

// What the reservoir cell and polygon dialogs share: the reservoir cell's rows (RESFieldForms),
// the "Simulation Settings" box (layer connection option, IRESL with its Auto box, the transport
// check box), the buttons of the bottom row and the checks of the value fields.
struct RESDialogFields
{
    using Rows = RecordFormRows<ZModflowRESCell>;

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
    std::unique_ptr<Rows> rows;

    // The rows of the cell or the polygon form, the buttons of the bottom row and the value
    // ranges the forms keep to.
    void buildFields(Rows::Form form, const ModelUnitText& units);
    // The settings box; withApply puts pbApplyIRESL between IRESL and the Auto box.
    QGroupBox* buildSettings(bool withApply);
    static QPushButton* applyButton(const char* name);

    bool CheckLandSurfaceElevation(QWidget* dialog) const { return rows->check(dialog, leLandSurfaceElevation); }
    bool CheckConductivity(QWidget* dialog) const { return rows->check(dialog, leConductivity); }
    bool CheckThickness(QWidget* dialog) const { return rows->check(dialog, leThickness); }
    // The checks in form order, stopping at the first failure.
    bool CheckInputData(QWidget* dialog) const { return rows->checkAll(dialog); }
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
