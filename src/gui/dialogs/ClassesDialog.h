#pragma once

#include "gui/widgets/XDialog.h"
#include "core/display/ClassificationParameters.h"

class QComboBox;
class QLabel;
class QPushButton;
class QResizeEvent;
class QTableWidget;

// The class editor: one table row per class (plot flag, colour, value), a colour-ramp box, and
// buttons to compute classes, add and delete single values, and save or import the whole set.
// It edits its own copy, `parameters`, which the caller reads back after Accepted.
class ClassesDialog : public XDialog
{
    Q_OBJECT

public:
    ClassesDialog(QWidget* parent, QString settingsFile);

    void setParameters(const ClassificationParameters& value);

    ClassificationParameters parameters;

    QLabel* label = nullptr;
    QComboBox* ColorRampComboBox = nullptr;
    QTableWidget* table = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;
    QPushButton* pbCancel_2 = nullptr;    // Classify
    QPushButton* pushButton = nullptr;    // Add
    QPushButton* pushButton_2 = nullptr;  // Delete
    QPushButton* pbSave = nullptr;
    QPushButton* pbImport = nullptr;

public slots:
    virtual void languageChange();
    void resizeEvent(QResizeEvent* event) override;
    void SetupColorRampComboBox();
    void ColorRampChanged(int index);
    void ClassifyClicked();
    void AddClicked();
    void DeleteClicked();
    void CellDoubleClicked(int row, int column);
    void CellChanged(int row, int column);
    void initialize();
    void accept() override;
    void SaveParameter();
    void ReadParameter();

private:
    void buildForm();
    void FillClassTable();
    void RecolorClasses();
    QColor colorForNewValue(double value) const;
    double shownValue(int row) const;
    void connectRampBox(bool on);
    void connectCellChanges(bool on);

    bool m_bReady = false;
};
