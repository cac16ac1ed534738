#pragma once

#include "gui/widgets/XDialog.h"
#include "core/model/PackageKind.h"
#include "gui/packages/areal/ArealFieldForm.h"
#include "core/packages/areal/ZModflowArealPackage.h"

#include <QList>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class ArealDialogRows;
class ModelPackageSet;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QVBoxLayout;
class RecordFieldForms;

// What the evapotranspiration cell dialogs (EVT and ETS) share: the option box, the five value
// rows (maximum ET flux, ET surface, extinction depth as numbers, the layer indicator and the
// PEST parameter number as whole numbers) with their apply buttons, the position line and OK
// and Cancel. OK checks the three numbers in form order and shows only the first refusal; an
// apply button runs its field's check first. The dialog never stores into the package: its
// callers read the values after OK (the apply buttons push one value of the edited polygon or
// polyline vertex onto the cells at once).
class ModflowETDialog : public XDialog
{
    Q_OBJECT

public:
    // The value rows' indices (the package's value index of each).
    enum ValueRow { RateRow, SurfaceRow, DepthRow, LayerRow, ParameterRow, ValueRowCount };

    ~ModflowETDialog() override;

    // Shows the values (the package's edit values of a cell or shape) in the widgets; true.
    virtual bool SetValues(const QList<double>& values) = 0;
    virtual bool IsInputValid();
    virtual bool CheckETRate();
    virtual bool CheckETSurface();
    virtual bool CheckETDepth();
    // Shows or hides the apply buttons together.
    virtual void ShowApplyButtons(bool visible);
    // Runs the dialog in the role of the package's edit request (runArealEditor); false without
    // widgets or when cancelled.
    bool runAsEditor(const ZModflowArealPackage::EditRequest& request);
    // The layer indicator's widget, and a value row's apply button.
    QSpinBox* layerSpin() const;
    QPushButton* applyButton(int row) const;

    QGroupBox* groupBox_3 = nullptr;
    QComboBox* cbConnectionOption = nullptr;
    QGroupBox* Values = nullptr;
    QLineEdit* leETRate = nullptr;
    QLineEdit* leETSurface = nullptr;
    QLineEdit* leETDepth = nullptr;
    QSpinBox* sbParameterNumber = nullptr;
    QPushButton* pbApplyPN = nullptr;
    QLabel* label = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    // Checks the fields; accepted, the dialog keeps its geometry without announcing closed().
    void accept() override;
    // The layer indicator is edited only under the option "layers given by the indicator".
    virtual void ConnectionOptionChanged();

protected:
    // What tells the two dialogs apart: their title and size, the five value rows
    // (ArealFieldForms) with the words that name them, the option's name, the layer indicator
    // its second choice names, and the option box's help (What's This reads it on one line).
    struct Texts {
        QString title;
        QSize size;
        QVector<ArealFieldForm> rows;
        const RecordFieldForms* words = nullptr;
        QString optionName;         // "NEVTOP"
        QString layerIndicator;     // "IEVT"
        QString optionToolTip;
    };

    // The dialog of the set's package of the kind (EVT or ETS) that keeps its state in the
    // settings group; without a package it builds nothing.
    ModflowETDialog(ModelPackageSet* packages, PackageKind packageKind, const QString& settingsGroup,
                    const QList<double>& values, QWidget* parent, const QString& settingsFile);
    // Builds the shared widgets, `addOwn(optionGrid, valueGrid)` adding the dialog's own to the
    // option box's and the value box's grids, then lays the dialog out: the option box, the value
    // box, the position line and OK and Cancel, and connects OK, Cancel, the option box and each
    // value row's apply button to its field.
    void buildDialog(const Texts& texts, const std::function<void(QGridLayout& options, QGridLayout& values)>& addOwn);
    // Once the dialog made its own connections: the apply buttons hidden, the geometry restored
    // and the values shown.
    void start(const QList<double>& values);
    // The position line, the three numbers (12 significant digits) and the two whole numbers.
    void showValueRows(const QList<double>& values);
    // After the values were shown: the option box shows `option` (truncated), the layer row
    // follows it and the flux is selected.
    void showOption(double option);
    // The five values of the rows (a number field that holds no number as 0).
    QList<double> valueRows() const;
    // The number field's value applied after its check passed.
    void applyCheckedField(int index);

    ZModflowArealPackage* m_package = nullptr;
    QList<double> m_values;

private:
    QGridLayout* buildOptionBox(const Texts& texts);
    QGridLayout* buildValueBox(const Texts& texts);
    void layOutForm();
    void connectSharedSlots();

    std::unique_ptr<ArealDialogRows> m_rows;
};
