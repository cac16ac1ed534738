#pragma once

#include "gui/widgets/XTableStateDialog.h"

class ComboBoxDelegate;
class QLabel;
class QPushButton;
class XTableWidget;
class ZModflowData;

// "Layer Property": one row per layer of the model's discretization with its flow-package type,
// interblock transmissivity method, colour, horizontal anisotropy, vertical-conductivity choice,
// BCF options, interbed-storage switch and dispersivity ratios. The choices follow the model's
// primary flow package (LPF, BCF or UPW); OK writes every row back into the layer records.
class LayerPropertyDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    enum Column { ColLayer, ColType, ColMethod, ColColor, ColHani, ColVka, ColT, ColVcont, ColS, ColIbs,
                  ColTrpt, ColTrpv, ColumnCount };

    // It keeps its place in the settings file it is handed.
    LayerPropertyDialog(QWidget* parent, const QString& settingsFile, ZModflowData* model);

    QLabel* label = nullptr;
    XTableWidget* table = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void CellDoubleClicked(int row, int column);

protected:
    // The colour choice of the Color column; an invalid colour means the user cancelled.
    virtual QColor chooseColor(const QColor& initial);

private:
    void buildForm();
    void setUpColumns();
    void fillTable();
    void fillRow(int row);
    bool rowDiffers(int row) const;
    void writeRow(int row);
    QString refusal() const;

    ZModflowData* m_model;
    int m_flowPackage = 0;
};
