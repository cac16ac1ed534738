/*
 * Wraps a progress dialog that is shown at once and stays up until this object is destroyed,
 * moving one step per advance().
 */
#include "gui/widgets/ProgressStepsDialog.h"

ProgressStepsDialog::ProgressStepsDialog(QWidget* parent, const QString& label, int steps)
    : m_dialog(label, QString(), 0, steps, parent)
{
    m_dialog.setWindowFlags(m_dialog.windowFlags() & ~Qt::WindowCloseButtonHint & ~Qt::WindowContextHelpButtonHint);
    m_dialog.setCancelButton(nullptr);
    m_dialog.setWindowModality(Qt::WindowModal);
    m_dialog.setMinimumDuration(0);
    // Without these two, reaching the maximum would reset and hide the dialog while its owner
    // still lives.
    m_dialog.setAutoClose(false);
    m_dialog.setAutoReset(false);
    m_dialog.setValue(0);
    m_dialog.show();
}

ProgressStepsDialog::~ProgressStepsDialog()
{
    m_dialog.hide();
}

void ProgressStepsDialog::advance()
{
    // Extra calls stay at the maximum: with 5 steps, a sixth call sets 5 again.
    m_dialog.setValue(qMin(m_dialog.value() + 1, m_dialog.maximum()));
}
