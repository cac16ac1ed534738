/*
 * Creates the widgets that the reservoir dialogs share and leaves their placement to the dialogs,
 * apart from the settings box, which it lays out itself. buildFields must run before
 * buildSettings, because the box takes IRESL, its label and the Auto box from the rows made there.
 */
#include "gui/packages/res/RESDialogFields.h"

#include "core/formats/ZModflowArrayRecords.h"
#include "gui/forms/RecordDialogFrame.h"
#include "gui/packages/res/RESFieldForms.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

QPushButton* RESDialogFields::applyButton(const char* name)
{
    auto* button = new QPushButton(QIcon(QStringLiteral(":/images/apply.png")), QString());
    button->setObjectName(QLatin1String(name));
    button->setMaximumSize(24, 24);
    // Without this, Enter in a text field could press an apply button and change grid cells.
    button->setAutoDefault(false);
    button->setToolTip(QStringLiteral("Apply the value to the grid cells."));
    return button;
}

void RESDialogFields::buildFields(Rows::Form form, const ModelUnitText& units)
{
    rows = std::make_unique<Rows>(RESFieldForms::forms(), form, units);
    // The widgets are found by object name, so these strings must match the names given in
    // RESFieldForms::forms().
    sbReservoirNumber = rows->widget<QSpinBox>("sbReservoirNumber");
    sbReservoirNumber->setRange(0, 5000);
    leLandSurfaceElevation = rows->widget<QLineEdit>("leLandSurfaceElevation");
    leConductivity = rows->widget<QLineEdit>("leConductivity");
    leThickness = rows->widget<QLineEdit>("leThickness");
    sbParameterNumber = rows->widget<QSpinBox>("sbParameterNumber");
    sbParameterNumber->setMinimumWidth(60);
    // The limit itself is excluded: a limit of 100 would allow 0 to 99.
    sbParameterNumber->setRange(0, ZModflowUtility::parameterNumberLimit - 1);
    pbConc = rows->widget<QPushButton>("pbConc");
    sbIRESL = rows->widget<QSpinBox>("sbIRESL");
    sbIRESL->setMinimum(1);
    cbAutoLayerNumber = rows->widget<QCheckBox>("cbAutoLayerNumber");
    pbStage = new QPushButton(QStringLiteral("&Stage"));
    pbStage->setObjectName(QStringLiteral("pbStage"));
    pbStage->setAutoDefault(false);
    // The frame is a local object, used here just to obtain the two buttons. Their pointers are
    // used after it has gone, so it must not own them.
    const RecordDialogFrame frame(nullptr, true);
    pbOK = frame.pbOK;
    pbCancel = frame.pbCancel;
}

QGroupBox* RESDialogFields::buildSettings(bool withApply)
{
    auto* box = new QGroupBox(QStringLiteral("Simulation Settings"));
    cbConnectionOption = new QComboBox;
    cbConnectionOption->setObjectName(QStringLiteral("cbConnectionOption"));
    // The position of an entry is the option's number, which is stored as the combo's index.
    // Reordering the entries would change the meaning of stored values and of the tests for index
    // 2.
    cbConnectionOption->addItems({QStringLiteral("Reservoirs are connected to the top layer"),
                                  QStringLiteral("Reservoirs are connected to the highest variable-head cells"),
                                  QStringLiteral("Reservoirs are connected to the layers defined by IRESL")});
    cbConc = new QCheckBox(QStringLiteral("Include Concentration Data in the SSM Package of MT3D/SEAWAT"));
    cbConc->setObjectName(QStringLiteral("cbConc"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Layer Connection Options:")), 0, 0);
    grid->addWidget(cbConnectionOption, 0, 1);
    grid->addWidget(rows->rowOf(sbIRESL)->label, 1, 0);
    auto* layerRow = new QHBoxLayout;
    layerRow->addWidget(sbIRESL);
    // Without apply buttons pbApplyIRESL stays null, so code that serves both dialogs must not use
    // it unchecked.
    if (withApply) {
        pbApplyIRESL = applyButton(rows->rowOf(sbIRESL)->place->applyName());
        layerRow->addWidget(pbApplyIRESL);
    }
    layerRow->addWidget(cbAutoLayerNumber);
    layerRow->addStretch();
    grid->addLayout(layerRow, 1, 1);
    grid->addWidget(cbConc, 2, 0, 1, 2);
    return box;
}

void RESDialogFields::enableAutoForOption() const
{
    // Just the enabled state changes. A tick in Auto survives a switch to option 0 and back to 2.
    cbAutoLayerNumber->setEnabled(cbConnectionOption->currentIndex() == 2);
}
