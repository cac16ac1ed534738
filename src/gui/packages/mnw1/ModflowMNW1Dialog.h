#pragma once

#include "gui/packages/list/ModflowListCellDialog.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/packages/mnw1/ZModflowMNW1Cell.h"
#include "core/packages/mnw1/ZModflowMNW1Well.h"

#include <QPair>
#include <QStringList>

class QDoubleSpinBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class RecordFormPlace;
class ZModflowMNW1Package;

// The multi-node well nodes of one cell (its instances) and the settings that apply to every
// MNW1 well: loss type, exponent P, reference stress period, the BYNODE and QSUM files and,
// through the wells dialog, the wells. It works on copies; OK writes the settings and wells into
// the package and removes the nodes of deleted wells from every period; the caller takes the
// nodes from GetResultCells.
class ModflowMNW1Dialog : public ModflowListCellDialog
{
    Q_OBJECT

public:
    // Without the package being an MNW1 package the dialog offers no wells.
    ModflowMNW1Dialog(ZModflowPackage* package, const QList<ZModflowMNW1Cell>& instances, int layer, int row,
                      int column, QWidget* parent, const QString& settingsFile);

    // Copies of the instances whose rate is not 0 and whose well was not deleted here, with
    // cell indices from their location.
    QList<ZModflowMNW1Cell> GetResultCells() const;
    void SetResetMode(bool on) { SetApplyScopeVisible(on); }

    bool ValidateInput() override { return CheckInputData(); }
    virtual bool CheckInputData();

    QStringList deletedWellKeys;
    QList<ZModflowMNW1Well> wells;
    QList<ZModflowMNW1Cell> instances;

    QComboBox* cbLosstype = nullptr;
    QDoubleSpinBox* sbExponent = nullptr;
    QSpinBox* spinBox = nullptr;  // the reference stress period
    QCheckBox* cbBynode = nullptr;
    QLineEdit* leBYNODE = nullptr;
    QCheckBox* cbQsum = nullptr;
    QLineEdit* leQSUM = nullptr;
    QComboBox* cbWell = nullptr;
    QPushButton* pbEditWells = nullptr;
    QLineEdit* leQdes = nullptr;
    QLineEdit* leQWval = nullptr;
    QSpinBox* sbIqwgrp = nullptr;
    QPushButton* pbConc = nullptr;
    QComboBox* cbCWCMethod = nullptr;
    QLineEdit* leRW = nullptr;
    QLineEdit* leSkin = nullptr;
    QLineEdit* leB = nullptr;
    QLineEdit* leC = nullptr;
    QLineEdit* leCWC = nullptr;
    QGroupBox* gbRateLimit = nullptr;
    QCheckBox* cbQCUTasPercent = nullptr;
    QSpinBox* sbQfrcmn = nullptr;
    QSpinBox* sbQfrcmx = nullptr;
    QDoubleSpinBox* dsbQfrcmn = nullptr;
    QDoubleSpinBox* dsbQfrcmx = nullptr;
    QGroupBox* gbHeadLimit = nullptr;
    QLineEdit* leHlim = nullptr;
    QLineEdit* leHref = nullptr;
    QCheckBox* cbDD = nullptr;

public slots:
    void accept() override;
    void EditWellsClicked();
    void CWCMethodChanged();
    void WellChanged();
    void ConcClicked();
    void QCutChanged();

protected:
    int instanceCount() const override { return instances.size(); }
    void showFields(int index) override;
    void saveFields(int index) override;
    void appendNewInstance() override;
    void removeInstance(int index) override { instances.removeAt(index); }
    void clearInstances() override { instances.clear(); }
    QWidget* firstField() override;

private:
    // A field of the node's table as the dialog shows it (MNW1FieldForms), by the field's key.
    struct FormField
    {
        const char* key = nullptr;
        const RecordField<ZModflowMNW1Cell>* field = nullptr;
        const RecordFormPlace* place = nullptr;
        QWidget* widget = nullptr;
        QLabel* label = nullptr;  // null for a check box or group box, which shows its label itself
    };

    QWidget* buildSettings();
    void buildCellForm();
    // Each field's widget (RecordFormWidget) and its label, named and with the tips.
    void buildFieldForms();
    const FormField* formField(const char* key) const;
    template <class Widget>
    Widget* formWidget(const char* name) const
    {
        for (const FormField& shown : m_formFields)
            if (shown.widget->objectName() == QLatin1String(name))
                return qobject_cast<Widget*>(shown.widget);
        return nullptr;
    }
    // The field's label at `column` of the grid's row, the field after it (a field that shows its
    // own label at `column`).
    void placeField(QGridLayout* grid, const char* key, int row, int column, int columnSpan = 1);
    void showFormFields(const ZModflowMNW1Cell& node);
    void saveFormFields(ZModflowMNW1Cell& node) const;
    // The field's text a number of at least its lower bound, else its message.
    bool checkFormField(const char* key);
    void FillWellList();
    void selectWell(const QString& key);
    QString selectedWellKey() const;
    bool checkPercentages();
    bool checkRates();
    void showWholeSteps(QSpinBox* box, double value);
    void saveWholeSteps(const QSpinBox* box, double& target) const;

    ZModflowMNW1Package* m_package = nullptr;
    QHash<const QSpinBox*, int> m_shownWholeSteps;
    QList<FormField> m_formFields;
};
