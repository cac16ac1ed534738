/*
 * Builds the form that edits the GHB entries of one cell from the shared field table, then keeps
 * typed pointers to the widgets that the checks use.
 */
#include "gui/packages/ghb/ModflowGHBDialog.h"

#include "gui/packages/ghb/GHBFieldForms.h"

ModflowGHBDialog::ModflowGHBDialog(ZModflowPackage* package, const QList<ZModflowGHBCell>& instances, int layer,
                                   int row, int column, QWidget* parent, const QString& settingsFile)
    : ModflowRecordCellDialog(package, instances, layer, row, column, parent, settingsFile)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowGHBDialog");
    m_closesQuietly = true;
    buildRecordForm(GHBFieldForms::forms(), WhatsThisRule::None);
    // These lookups must follow buildRecordForm, which makes the widgets; ValidateInput passes the
    // line edits on to checkRecordField.
    leCd = formWidget<QLineEdit>("leCd");
    leHead = formWidget<QLineEdit>("leHead");
    leGHBElevation = formWidget<QLineEdit>("leGHBElevation");
    leWaterDensity = formWidget<QLineEdit>("leWaterDensity");
    pbConc = formWidget<QPushButton>("pbConc");
    finishRecordForm(QStringLiteral("General-Head Boundary Package"), 525, 339);
}
