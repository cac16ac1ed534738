#pragma once

#include "gui/model/NewModelDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;
class ZModflowData;

// The dialog through which an existing MODFLOW model comes into the project from its name file:
// picking the file resets the model, gives it a free ID and folder, opens the import log there
// and reads the discretization, basic, flow and output-control files; the dialog then shows
// what was read and lets the person complete the start date, length unit, georeference and
// default values. It shares the units, georeference and default-value panels of the new-model
// dialog; the fields that a name file decides only show what was read.
class ModflowModelSetup : public NewModelDialog
{
    Q_OBJECT

public:
    explicit ModflowModelSetup(QWidget* parent, bool geographic,
                               Qt::WindowFlags flags = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                   Qt::WindowContextHelpButtonHint);

    QLineEdit* leNameFile = nullptr;
    QPushButton* pbNameFile = nullptr;
    QLabel* labelLength = nullptr;

public slots:
    void pbNameFileClicked();
    void pbOKClicked();
    void initialize(ZModflowData* pData) override;
    void finalize(ZModflowData* pData) override;
    void OK_Clicked() override { pbOKClicked(); }

protected:
    // The name file to read; empty when the person cancelled.
    virtual QString nameFileToOpen();
    // The simulation length and the grid are shown as read: a unit change converts only the
    // default values.
    void convertOwnFields(int, int, int, int, UnitConversionNote&) override {}

private:
    void hideRow(QWidget* field, const QString& labelText);
    void showReadValues();

    ZModflowData* m_model = nullptr;
};
