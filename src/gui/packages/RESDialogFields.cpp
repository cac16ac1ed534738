/*
 * Creates the widgets and checks that the reservoir cell and polygon dialogs have in common.
 * buildSettings makes the settings box and its controls, buildFields the value fields and bottom
 * buttons; both must run before connectCommonSlots, which uses widgets from each. The checks read
 * the line edits and report through the dialog passed in, while enableAutoForOption needs only the
 * settings box. The pointers are shared state and stay null until the method that fills them has
 * run.
 */
#include "packages/RESDialogFields.h"

#include "formats/ZModflowArrayRecords.h"
#include "packages/ListFieldCheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>

QString RESDialogFields::conductivityLabel()
{
    return QStringLiteral("<html><head/><body><p>Vertical Hydraulic Conductivity (HCres) [LT<span style=\" "
                          "vertical-align:super;\">-1</span>]:</p></body></html>");
}

QString RESDialogFields::concentrationLabel()
{
    return QStringLiteral("<html><head/><body><p>Concentration (MT3D/SEAWAT) [ML<span style=\" "
                          "vertical-align:super;\">-3</span>]:</p></body></html>");
}

QPushButton* RESDialogFields::applyButton(const char* name)
{
    auto* button = new QPushButton(QIcon(QStringLiteral(":/images/apply.png")), QString());
    button->setObjectName(QLatin1String(name));
    button->setMaximumSize(24, 24);
    // Keeps Enter in a value field from pressing an apply button, which Qt could otherwise pick as
    // the dialog's default.
    button->setAutoDefault(false);
    button->setToolTip(QStringLiteral("Apply the value to the grid cells."));
    return button;
}

// The caller takes ownership of the returned box, which has no parent yet. The controls become its
// children through the grid layout installed on it. Without withApply, pbApplyIRESL keeps its null
// value, so code that uses it must know which form was built.
QGroupBox* RESDialogFields::buildSettings(const QString& autoText, bool withApply)
{
    auto* box = new QGroupBox(QStringLiteral("Simulation Settings"));
    cbConnectionOption = new QComboBox;
    cbConnectionOption->setObjectName(QStringLiteral("cbConnectionOption"));
    cbConnectionOption->addItems({QStringLiteral("Reservoirs are connected to the top layer"),
                                  QStringLiteral("Reservoirs are connected to the highest variable-head cells"),
                                  QStringLiteral("Reservoirs are connected to the layers defined by IRESL")});
    sbIRESL = new QSpinBox;
    sbIRESL->setObjectName(QStringLiteral("sbIRESL"));
    // Layers count from 1. The maximum is not set here, so Qt's default of 99 holds until a dialog
    // sets its own.
    sbIRESL->setMinimum(1);
    cbAutoLayerNumber = new QCheckBox(autoText);
    cbAutoLayerNumber->setObjectName(QStringLiteral("cbAutoLayerNumber"));
    cbConc = new QCheckBox(QStringLiteral("Include Concentration Data in the SSM Package of MT3D/SEAWAT"));
    cbConc->setObjectName(QStringLiteral("cbConc"));
    auto* grid = new QGridLayout(box);
    grid->addWidget(new QLabel(QStringLiteral("Layer Connection Options:")), 0, 0);
    grid->addWidget(cbConnectionOption, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("Layer Number [IRESL]:")), 1, 0);
    auto* layerRow = new QHBoxLayout;
    layerRow->addWidget(sbIRESL);
    if (withApply) {
        pbApplyIRESL = applyButton("pbApplyIRESL");
        layerRow->addWidget(pbApplyIRESL);
    }
    layerRow->addWidget(cbAutoLayerNumber);
    layerRow->addStretch();
    grid->addLayout(layerRow, 1, 1);
    grid->addWidget(cbConc, 2, 0, 1, 2);
    return box;
}

// Nothing created here has a parent, so the dialog must place each widget in a layout of its own
// to take ownership. Calling this twice would replace the pointers and leave the first set behind.
void RESDialogFields::buildFields()
{
    sbReservoirNumber = new QSpinBox;
    sbReservoirNumber->setObjectName(QStringLiteral("sbReservoirNumber"));
    sbReservoirNumber->setRange(0, 5000);
    leLandSurfaceElevation = new QLineEdit;
    leLandSurfaceElevation->setObjectName(QStringLiteral("leLandSurfaceElevation"));
    leConductivity = new QLineEdit;
    leConductivity->setObjectName(QStringLiteral("leConductivity"));
    leThickness = new QLineEdit;
    leThickness->setObjectName(QStringLiteral("leThickness"));
    sbParameterNumber = new QSpinBox;
    sbParameterNumber->setObjectName(QStringLiteral("sbParameterNumber"));
    sbParameterNumber->setMinimumWidth(60);
    // The limit itself is excluded: a limit of 500 would allow 0 to 499.
    sbParameterNumber->setRange(0, ZModflowUtility::parameterNumberLimit - 1);
    pbConc = new QPushButton(QStringLiteral("Edit..."));
    pbConc->setObjectName(QStringLiteral("pbConc"));
    pbConc->setAutoDefault(false);
    pbStage = new QPushButton(QStringLiteral("&Stage"));
    pbStage->setObjectName(QStringLiteral("pbStage"));
    pbStage->setAutoDefault(false);
    pbOK = new QPushButton(QStringLiteral("&OK"));
    pbOK->setObjectName(QStringLiteral("pbOK"));
    // Enter in a field accepts the dialog through this button.
    pbOK->setDefault(true);
    pbCancel = new QPushButton(QStringLiteral("&Cancel"));
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
}

// Reads the text in the default locale, so the decimal sign follows the user's settings; where
// that is a point, " 12.5 " gives 12.5. Text that is no number gives 0, the same as a typed 0, so
// run the checks before relying on the result.
double RESDialogFields::fieldValue(const QLineEdit* field)
{
    return QLocale().toDouble(field->text().simplified());
}

bool RESDialogFields::CheckLandSurfaceElevation(QWidget* dialog) const
{
    // The lower bound is negative because land may lie below the datum; the conductivity and
    // thickness checks start at 0 instead.
    return ListFieldCheck::inRange(dialog, leLandSurfaceElevation, -ListFieldCheck::kLargest,
                                   QStringLiteral("Land surface elevation must be a numeric value."));
}

bool RESDialogFields::CheckConductivity(QWidget* dialog) const
{
    return ListFieldCheck::inRange(dialog, leConductivity, 0.0,
                                   QStringLiteral("Vertical hydraulic conductivity must be >= 0."));
}

bool RESDialogFields::CheckThickness(QWidget* dialog) const
{
    return ListFieldCheck::inRange(dialog, leThickness, 0.0, QStringLiteral("Thickness must be >= 0."));
}

bool RESDialogFields::CheckInputData(QWidget* dialog) const
{
    return CheckLandSurfaceElevation(dialog) && CheckConductivity(dialog) && CheckThickness(dialog);
}

void RESDialogFields::enableAutoForOption() const
{
    // Index 2 is the third entry added in buildSettings, so reordering that list means changing
    // this number too. sbIRESL is left as it is.
    cbAutoLayerNumber->setEnabled(cbConnectionOption->currentIndex() == 2);
}
