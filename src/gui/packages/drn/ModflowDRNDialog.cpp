/*
 * Builds the cell dialog for drains from the DRN field forms and keeps pointers to the three
 * fields its checks read. Showing the records and collecting the kept ones is left to the base
 * class.
 */
#include "gui/packages/drn/ModflowDRNDialog.h"

#include "gui/packages/drn/DRNFieldForms.h"

ModflowDRNDialog::ModflowDRNDialog(ZModflowPackage* package, const QList<ZModflowDRNCell>& instances, int layer,
                                   int row, int column, QWidget* parent, const QString& settingsFile)
    : ModflowRecordCellDialog(package, instances, layer, row, column, parent, settingsFile)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowDRNDialog");
    m_closesQuietly = true;
    label->setText(tr("Drain Cell 1/1"));
    label->setToolTip(tr("The location is given in [layer, row, column]."));
    buildRecordForm(DRNFieldForms::forms(), WhatsThisRule::AsTip);
    // These names must match the field forms, and the lookups must follow buildRecordForm, which
    // makes the widgets. The parameter number's box is an inherited member and needs no lookup.
    leCd = formWidget<QLineEdit>("leCd");
    leElevation = formWidget<QLineEdit>("leElevation");
    leBottomElevation = formWidget<QLineEdit>("leBottomElevation");
    sbParameterNumber->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    finishRecordForm(tr("Drain Package"), 487, 237);
    // The frame's transport settings hold only the concentration box, which drains do not have.
    cbConc->parentWidget()->hide();
}
