#pragma once

#include "gui/widgets/XDialog.h"

#include <QList>

class QComboBox;
class QDoubleValidator;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class ZModflowAquiferProperty;

// Asks for two numbers that belong together, one for each of two cell-array objects edited as a
// pair, each with its own range and its own apply button.
class TwoValuesInputDialog : public XDialog
{
    Q_OBJECT
public:
    // settingsFile: where the dialog keeps its place (see XDialog).
    TwoValuesInputDialog(QWidget* parent, QList<ZModflowAquiferProperty*> targets, QString settingsFile);
    ~TwoValuesInputDialog() override;

    // which: 0 for le0, 1 for le1; any other value does nothing.
    void SetRange(int which, double bottom, double top, int decimals);
    void ShowApplyButtons(bool show);
    // The object of le0 (0) or le1 (1).
    ZModflowAquiferProperty* target(int which) const { return m_Targets.value(which, nullptr); }
    // The range check of le0 (0) or le1 (1), applied on OK and Apply.
    const QDoubleValidator* validator(int which) const { return field(which).validator; }

    QGroupBox* groupBox;
    QLabel* label0;
    QLineEdit* le0;
    QPushButton* pbApply0;
    QGroupBox* groupBox_2;
    QLabel* label1;
    QLineEdit* le1;
    QPushButton* pbApply1;
    QLabel* labelNotes;
    QComboBox* comboBox;

signals:
    // A valid value to apply to the cells of target(which) inside the dialog's shape.
    void applyToCells(int which, double value);

public slots:
    void Apply0Clicked();
    void Apply1Clicked();
    void accept() override;

private:
    struct Field
    {
        QLabel* label;
        QLineEdit* edit;
        QDoubleValidator* validator;
    };

    void buildForm();
    QGroupBox* buildGroup(const QString& title, const char* groupName, const char* layoutName, int index,
                          int spacerWidth);
    Field field(int which) const;
    bool checkValue(const Field& field);
    void applyField(int which);

    QDoubleValidator* m_pValidator0;
    QDoubleValidator* m_pValidator1;
    QList<ZModflowAquiferProperty*> m_Targets;
};
