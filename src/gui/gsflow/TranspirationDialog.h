#pragma once

#include "gui/gsflow/PrmsModuleChoiceDialog.h"

// The PRMS transpiration-period process: transp_frost (frost dates) or transp_tindex (a
// temperature index), with the sublimation, radiation and soil-type values common to both.
class TranspirationDialog : public PrmsModuleChoiceDialog
{
    Q_OBJECT
public:
    TranspirationDialog(QWidget* parent, ZModflowData* model, QString settingsFile);

    QTableWidget* table = nullptr;
    QTableWidget* table_frost = nullptr;
    QTableWidget* table_tindex = nullptr;

public slots:
    void accept() override;
    virtual void ValueChanged(int row, int column);
    virtual void Frost_ValueChanged(int row, int column);
    virtual void Tindex_ValueChanged(int row, int column);

protected:
    QString editorLabelText(QTableWidget* table, int row) const override;

private:
    void InitTables();
};
