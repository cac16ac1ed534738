#pragma once

#include "gui/view/XSDialog.h"

// The column cross-section window ("Column Cross Section"): the model's current column through every
// layer, opened modally from the Tools menu for the active model.
class CXSDialog : public XSDialog
{
    Q_OBJECT

public:
    CXSDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model,
               Qt::WindowFlags flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                       | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    ~CXSDialog() override;

public slots:
    void ColumnChangedTimeoutSlot() { SectionChangedTimeoutSlot(); }
};
