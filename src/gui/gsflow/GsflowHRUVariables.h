#pragma once

#include "core/values/HRUVariableSetting.h"
#include "gui/widgets/XTableStateDialog.h"

#include <QMap>

class QPushButton;
class XTableWidget;

// "Select Analytes": the per-HRU output variables with a check box each. The caller sets
// hruVariables and calls FillTable; after OK hruVariables holds the table's rows.
class GsflowHRUVariables : public XTableStateDialog
{
    Q_OBJECT
public:
    GsflowHRUVariables(QWidget* parent, QString settingsFile);

    void FillTable();

    QMap<QString, HRUVariableSetting> hruVariables;
    XTableWidget* table = nullptr;
    QPushButton* pbClear = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    // Unselects every variable and fills the table again (edits since the last fill are dropped).
    virtual void clear();

private:
    void buildForm();
};
