#pragma once

#include "gui/widgets/XDialog.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QDoubleValidator;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class ZModflowData;
class ZObjectData;

// "Export Data": one array of a data object (the model's current one, or the one given, such as
// a contour map) written in one of its exchange formats. The raster settings (columns, rows,
// neighbouring points, extent, area, inactive cells) and the last format are kept in the model,
// written back whenever the dialog closes.
class ExportDataDialog : public XDialog
{
    Q_OBJECT

public:
    ExportDataDialog(QWidget* parent, ZModflowData* model, QString settingsFile, ZObjectData* object = nullptr);

    // The nine raster parameters in the order the objects read them: columns, rows, neighbouring
    // points, x minimum, x maximum, y minimum, y maximum, area (0 all, 1 bounding box, 2 active
    // cells) and the exclude-inactive flag (1 or 0).
    QList<double> options() const;

    void saveState() override;
    void restoreState() override;

    QLineEdit* leFile = nullptr;
    QPushButton* pbFile = nullptr;
    QComboBox* cbParameter = nullptr;
    QComboBox* cbFileType = nullptr;
    QGroupBox* gpInterpolation = nullptr;
    QSpinBox* sbNcols = nullptr;
    QSpinBox* sbNrows = nullptr;
    QLineEdit* leXmin = nullptr;
    QLineEdit* leXmax = nullptr;
    QLineEdit* leYmin = nullptr;
    QLineEdit* leYmax = nullptr;
    QLabel* labelCellsizeX = nullptr;
    QLabel* labelCellsizeY = nullptr;
    QSpinBox* sbNpoints = nullptr;
    QComboBox* cbArea = nullptr;
    QCheckBox* cbExcludeInactiveCells = nullptr;
    QPushButton* pbReset = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void FileClicked();
    void FileTypeChanged();
    void xyChanged();
    void resetDefault();
    void accept() override;

private:
    // The model's export settings while the dialog is open.
    struct Settings
    {
        int format = -1;
        int columns = 100;
        int rows = 100;
        int points = 30;
        int area = 2;
        double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        bool excludeInactive = true;
        bool operator==(const Settings& other) const;
    };
    void buildForm();
    void showSettings();
    void showCellSizes();
    void readWidgets();
    Settings modelSettings() const;

    ZModflowData* m_model;
    ZObjectData* m_object;
    Settings m_settings;
    QString m_filter;
    QDoubleValidator* m_validator = nullptr;
};
