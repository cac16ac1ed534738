/*
 * Builds the cell dialog for specified heads from the CHD field forms and keeps pointers to the
 * widgets the checks need. The base class moves the record values; this class adds the rule that
 * ties the density field to the conversion option.
 */
#include "gui/packages/chd/ModflowCHDDialog.h"

#include "gui/packages/chd/CHDFieldForms.h"

ModflowCHDDialog::ModflowCHDDialog(ZModflowPackage* package, const QList<ZModflowCHDCell>& instances, int layer,
                                   int row, int column, QWidget* parent, const QString& settingsFile)
    : ModflowRecordCellDialog(package, instances, layer, row, column, parent, settingsFile)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowCHDDialog");
    buildRecordForm(CHDFieldForms::forms(), WhatsThisRule::OneLineTrimmed, true);
    leFlag = formWidget<QLineEdit>("leFlag");
    leStartHead = formWidget<QLineEdit>("leStartHead");
    leEndHead = formWidget<QLineEdit>("leEndHead");
    cbHeadConversionOption = formWidget<QComboBox>("cbHeadConversionOption");
    leWaterDensity = formWidget<QLineEdit>("leWaterDensity");
    cbConc->hide();  // specified heads carry no transport setting of their own
    connect(cbHeadConversionOption, QOverload<int>::of(&QComboBox::activated), this,
            &ModflowCHDDialog::HeadConversionOptionChanged);
    finishRecordForm(QStringLiteral("Time-Variant Specified Head Package"), 609, 266);
}

void ModflowCHDDialog::showFields(int index)
{
    ModflowRecordCellDialog::showFields(index);
    // Setting a combo box from code does not emit activated, so the density field is brought in
    // line here, after the base has shown the instance's option.
    HeadConversionOptionChanged();
}
