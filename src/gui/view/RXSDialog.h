#pragma once

#include "gui/view/XSDialog.h"

// The row cross-section window ("Row Cross Section"): the model's current row through every
// layer, opened modally from the Tools menu for the active model.
class RXSDialog : public XSDialog
{
    Q_OBJECT

public:
    RXSDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model,
               Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                       | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ~RXSDialog() override;

public slots:
    void RowChangedTimeoutSlot() { SectionChangedTimeoutSlot(); }
};
