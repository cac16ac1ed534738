/*
 * Builds the river cell form from the shared river field descriptions, then keeps typed pointers
 * to the generated widgets. The Check methods in the header work through these pointers.
 */
#include "gui/packages/riv/ModflowRIVDialog.h"

#include "gui/packages/riv/RIVFieldForms.h"

ModflowRIVDialog::ModflowRIVDialog(ZModflowPackage* package, const QList<ZModflowRIVCell>& instances, int layer,
                                   int row, int column, QWidget* parent, const QString& settingsFile)
    : ModflowRecordCellDialog(package, instances, layer, row, column, parent, settingsFile)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowRIVDialog");
    m_closesQuietly = true;
    label->setText(tr("River Cell 1/1"));
    label->setToolTip(tr("The location is given in [layer, row, column]."));
    buildRecordForm(RIVFieldForms::forms(), WhatsThisRule::AsTip);
    // The lookups go by name and need the form built above, so a field renamed in the form
    // descriptions must be renamed here too.
    leCd = formWidget<QLineEdit>("leCd");
    leStage = formWidget<QLineEdit>("leStage");
    leRiverbedBottomElevation = formWidget<QLineEdit>("leRiverbedBottomElevation");
    leRiverbedThickness = formWidget<QLineEdit>("leRiverbedThickness");
    leRiverWaterDensity = formWidget<QLineEdit>("leRiverWaterDensity");
    pbConc = formWidget<QPushButton>("pbConc");
    finishRecordForm(tr("River Package"), 492, 362);
}
