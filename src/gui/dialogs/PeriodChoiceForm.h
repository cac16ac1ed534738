#pragma once

#include <QString>

class QComboBox;
class QGridLayout;
class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
class ZModflowPackage;

// The form the copy-period and interpolate dialogs share: "From" and "To" period boxes, an
// optional progress row, and OK and Close.
class PeriodChoiceForm
{
public:
    PeriodChoiceForm(QWidget* dialog, const QString& fromText);
    // Adds the hidden "Progress" label and bar below the two boxes.
    void addProgress();
    // Lays out the buttons below everything added.
    void finish();

    // The 1-based numbers of the periods whose status says they hold data, ascending.
    static void fillPeriodsWithData(QComboBox* box, const ZModflowPackage& package);

    QComboBox* fromPeriod = nullptr;
    QComboBox* toPeriod = nullptr;
    QLabel* progressLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* close = nullptr;

private:
    QGridLayout* m_grid = nullptr;
    int m_nextRow = 2;
};
