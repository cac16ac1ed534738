#pragma once

#include "core/packages/uzf/ZModflowUZFPackage.h"

#include <QPair>
#include <QString>
#include <QWidget>

class IntegerRecordTable;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The unsaturated-zone package's output and file options beside its cell values: the budget
// units IUZFCB1 and IUZFCB2, the options of an OPTIONS block (SURFK and what it is used for, the
// square ET function, the net fluxes and their units, FINF saved) and the gages of item 8, one
// row each. A SURFK array comes only with an imported file: without one SPECIFYSURFK can be
// turned off but not on.
class UZFFileSettingsTab : public QWidget
{
    Q_OBJECT

public:
    enum GageColumn { RowColumn, ColumnColumn, UnitColumn, OptionColumn, GageColumnCount };

    // rows and columns: the grid's, the bounds of a gage's cell.
    UZFFileSettingsTab(int rows, int columns, QWidget* parent = nullptr);

    // The budget units are shown as the file writes them (written: the package's budgetUnits).
    void showSettings(const ZModflowUZFPackage::FileSettings& settings, QPair<int, int> written,
                      bool surfaceConductivityKept);
    // The settings as edited; an untouched SMOOTHFACT keeps its exact value, untouched budget
    // units the settings' own (both 0 follow the output control).
    ZModflowUZFPackage::FileSettings settings() const;

    QSpinBox* sbIUZFCB1 = nullptr;
    QSpinBox* sbIUZFCB2 = nullptr;
    QCheckBox* cbSPECIFYSURFK = nullptr;
    QCheckBox* cbREJECTSURFK = nullptr;
    QCheckBox* cbSEEPSURFK = nullptr;
    QCheckBox* cbETSQUARE = nullptr;
    QLineEdit* leSMOOTHFACT = nullptr;
    QCheckBox* cbNETFLUX = nullptr;
    QSpinBox* sbUNITRECH = nullptr;
    QSpinBox* sbUNITDIS = nullptr;
    QCheckBox* cbSAVEFINF = nullptr;
    IntegerRecordTable* gageTable = nullptr;
    QPushButton* pbAddGage = nullptr;
    QPushButton* pbRemoveGage = nullptr;

private:
    QWidget* budgetGroup();
    QWidget* optionsGroup();
    QWidget* gageGroup(int rows, int columns);
    void updateEnabled();

    bool m_surfaceConductivityKept = false;
    double m_shownSmoothing = 0.0;
    QString m_shownSmoothingText;
    QPair<int, int> m_keptUnits;
    QPair<int, int> m_shownUnits;
};
