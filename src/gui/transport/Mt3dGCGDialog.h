#pragma once

#include "gui/widgets/XDialog.h"

class Mt3dGCGPackage;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTextStream;
class ZModflowData;

// The GCG solver of a model's transport model: preconditioner, iteration limits, relaxation
// factor, dispersion cross terms, convergence criterion and printout interval. OK stores the
// package's settings; Import reads a GCG file into the package at once.
class Mt3dGCGDialog : public XDialog
{
    Q_OBJECT

public:
    Mt3dGCGDialog(QWidget* parent, ZModflowData* model, const QString& settingsFile);

    // Shows the package's values.
    void LoadSettings();

    QComboBox* cbPreconditioningMethod = nullptr;
    QSpinBox* sbOuterIteration = nullptr;
    QSpinBox* sbInnerIteration = nullptr;
    QDoubleSpinBox* sbRelaxationParameter = nullptr;
    QComboBox* cbNCRS = nullptr;
    QLineEdit* leCCLOSE = nullptr;
    QSpinBox* sbPrintoutInterval = nullptr;
    QPushButton* pbImport = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void import_slot();

private:
    void buildForm();
    // Reads the file into the package, saying what it does in the log (may be null); a failed
    // read puts the package back as it was.
    bool importFile(const QString& fileName, QTextStream* log);

    ZModflowData* m_model = nullptr;
    Mt3dGCGPackage* m_gcg = nullptr;
};
