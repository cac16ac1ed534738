#pragma once

#include "gui/widgets/XDialog.h"

class QPushButton;
class XPropertyTableWidget;
class ZModflowData;
class ZModflowNWTPackage;

// "NWT Package": the Newton solver's settings as one option table of four collapsible groups;
// only the rows the chosen options use are enabled. An NWT input file can be imported into it.
class ModflowNWTDialog : public XDialog
{
    Q_OBJECT

public:
    ModflowNWTDialog(QWidget* parent, ZModflowData* model, const QString& settingsFile);

    static constexpr int kRowCount = 37;

    XPropertyTableWidget* table = nullptr;
    QPushButton* pbImport = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    virtual void ValueChanged(int row, int column);
    virtual void CellClicked(int row, int column);
    void import_slot();

private:
    ZModflowNWTPackage* nwt() const;
    void fillTable();
    void applyEnabling(int changedRow);
    void showGroup(int header, bool expanded);
    void storeToPackage(ZModflowNWTPackage& package);

    ZModflowData* m_model;
};
