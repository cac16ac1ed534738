#pragma once

#include "gui/widgets/XTableStateDialog.h"

class Mt3dADVPackage;
class QComboBox;
class QPushButton;
class XTableWidget;
class ZModelTreeLink;
class ZMt3dData;

// The advection package of a model's transport model: the solution scheme, the weighting
// scheme, the particle-tracking algorithm and the twelve parameters, of which only those of the
// chosen scheme are shown. Import reads an ADV file into the package at once.
class Mt3dADVDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    // The table's rows, in the package's order of parameters.
    enum Row { MXPART, PERCEL, WD, DCEPS, NPLANE, NPL, NPH, NPMIN, NPMAX, NLSINK, NPSINK, DCHMOC, RowCount };

    // The dialog over the transport model's ADV package (none without a transport model); an
    // import offers its log through the model's tree item.
    Mt3dADVDialog(QWidget* parent, ZMt3dData* transport, ZModelTreeLink* modelItem, const QString& settingsFile);

    // Re-reads the package's stored settings and shows them.
    void LoadSettings();

    QComboBox* cbMIXELM = nullptr;
    QComboBox* cbNADVFD = nullptr;
    QComboBox* cbITRACK = nullptr;
    XTableWidget* table = nullptr;
    QPushButton* pbImport = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    virtual void MIXELM_Changed_Slot();
    void import_slot();

private:
    void buildForm();
    void storeSettings();

    ZMt3dData* m_transport = nullptr;
    ZModelTreeLink* m_modelItem = nullptr;
    Mt3dADVPackage* m_adv = nullptr;
};
