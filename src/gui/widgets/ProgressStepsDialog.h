#pragma once

#include "core/interaction/ProgressSteps.h"

#include <QProgressDialog>

// A modal progress dialog over the main window for a model operation of a known number of
// steps: no cancel button, no close or context-help button. Its events are processed at each
// step (a modal progress dialog's own setValue does), not when it is made.
class ProgressStepsDialog : public ProgressSteps
{
public:
    ProgressStepsDialog(QWidget* parent, const QString& label, int steps);
    ~ProgressStepsDialog() override;

    void advance() override;
    QProgressDialog& dialog() { return m_dialog; }

private:
    QProgressDialog m_dialog;
};
