#pragma once

#include "gui/widgets/XDialog.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class XItem;
class ZModflowGridData;

// "Grid Size": the width of the current column and row and the split factors of the current
// column, row and layer, while the model grid is in edit. The caller fills and reads the five
// fields; OK keeps the dialog open while a width is not a number above 0.
class GridSizeDialog : public XDialog
{
    Q_OBJECT

public:
    // It keeps its place in the settings file it is handed.
    GridSizeDialog(QWidget* parent, const QString& settingsFile);
    ~GridSizeDialog() override;

    // The grid edit's cell-size editor: the dialog over the main window for the model's current
    // cell; OK writes the fields back (with the copy tools' carried values of the Tools menu of
    // `opener`'s tree refreshed) and redraws the grid of its active model.
    static void editCurrentCell(ZModflowGridData& grid, const XItem& opener);

    QGroupBox* groupBox = nullptr;
    QLabel* label = nullptr;
    QLineEdit* leColumnSize = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* leRowSize = nullptr;
    QGroupBox* groupBox_2 = nullptr;
    QLabel* label_3 = nullptr;
    QSpinBox* sb_ColumnRefinement = nullptr;
    QLabel* label_4 = nullptr;
    QSpinBox* sb_RowRefinement = nullptr;
    QLabel* label_5 = nullptr;
    QSpinBox* sb_LayerRefinement = nullptr;
    QPushButton* pb_OK = nullptr;
    QPushButton* pb_Cancel = nullptr;

public slots:
    // Saves the geometry and accepts, without the closed signal of XDialog::accept.
    void accept() override;

private:
    void setupForm();
    // Shows a message and puts the focus on the field when its text is no positive width.
    bool checkWidth(QLineEdit* field, const QString& what);
};
