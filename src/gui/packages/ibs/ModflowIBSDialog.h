#pragma once

#include "gui/widgets/XDialog.h"
#include "core/packages/ibs/ZModflowIBSPackage.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QWidget;
class ModelPackageSet;

// The interbed storage package's editor of the five values [HC, Sfe, Sfv, Com, PN] of the current
// cell, a section cell, a polygon, a polyline vertex or every cell (reset), with the package's
// three output switches on its Options tab. In the shape roles the apply buttons push one value
// onto the cells under the shape at once. Without an IBS package in the package set the dialog has
// no widgets.
class ModflowIBSDialog : public XDialog
{
    Q_OBJECT

public:
    ModflowIBSDialog(ModelPackageSet* packages, const QList<double>& values, QWidget* parent,
                     const QString& settingsFile);

    // The four line edits as numbers (a text that is no number gives 0) and the PN field.
    QList<double> values() const;
    virtual bool setValues(const QList<double>& values);
    void setApplyButtonsVisible(bool visible);
    void ShowApplyButtons(bool visible) { setApplyButtonsVisible(visible); }
    void setApplyToVisible(bool visible);
    // The four checks in field order; the first that fails says so and keeps the dialog open.
    virtual bool validate();
    virtual bool validatePreconsolidationHead();
    virtual bool validateElasticStorageFactor();
    virtual bool validateInelasticStorageFactor();
    virtual bool validateStartingCompaction();
    // The package's editor: the dialog over the main window in the request's role; true with
    // the request's values, switches and scope replaced when it was accepted.
    static bool edit(ZModflowIBSPackage& package, ZModflowIBSPackage::EditRequest& request, QWidget* parent);

    QTabWidget* tabWidget = nullptr;
    QGroupBox* group = nullptr;
    QLabel* label = nullptr;
    QLineEdit* lePreconsolidationHead = nullptr;
    QLineEdit* leElasticStorageFactor = nullptr;
    QLineEdit* leInelasticStorageFactor = nullptr;
    QLineEdit* leStartingCompaction = nullptr;
    QSpinBox* sbParameterNumber = nullptr;
    QPushButton* pbApplyPreconsolidationHead = nullptr;
    QPushButton* pbApplyElasticStorageFactor = nullptr;
    QPushButton* pbApplyInelasticStorageFactor = nullptr;
    QPushButton* pbApplyStartingCompaction = nullptr;
    QPushButton* pbApplyPN = nullptr;
    QCheckBox* cbSubsidence = nullptr;
    QCheckBox* cbCompaction = nullptr;
    QCheckBox* cbPreconsolidationHead = nullptr;
    QComboBox* comboBox = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void reject() override;
    virtual void ApplyPreconsolidationHeadClicked();
    virtual void ApplyElasticStorageFactorClicked();
    virtual void ApplyInelasticStorageFactorClicked();
    virtual void ApplyStartingCompactionClicked();
    virtual void ApplyPNClicked();

private:
    void buildForm();
    QWidget* buildDataTab();
    QWidget* buildOptionsTab();
    // A field's text as a number must lie in [minimum, max double]; else the message, the text
    // selected and focused.
    bool validateField(QLineEdit* field, double minimum, const QString& message);
    void applyField(QLineEdit* field, int index);

    ZModflowIBSPackage* m_package = nullptr;
};
