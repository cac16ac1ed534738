#pragma once

#include "gui/widgets/XDialog.h"

#include <QList>
#include <QString>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class ZModflowData;
class ZModflowPackage;

// "Import Data": values from a file (text arrays, SURFER grid, ASCII raster, point file,
// shapefile, package cell files) combined into one parameter of the current package by an
// operation, in a subgrid and an area, through the package's data exchange. The file's first
// line decides its format. The dialog keeps its settings in the package and the last format
// that imported in the model.
class ImportDataDialog : public XDialog
{
    Q_OBJECT

public:
    ImportDataDialog(QWidget* parent, ZModflowData* model, QString settingsFile);

    // The format code a file's first line announces; -1 for a line no format starts with.
    static int formatOfFirstLine(const QString& line);

    QLineEdit* leFile = nullptr;
    QPushButton* pbFile = nullptr;
    QComboBox* cbFileType = nullptr;
    QComboBox* cbParameter = nullptr;
    QLabel* manipulationLabel = nullptr;
    QComboBox* cbManipulation = nullptr;
    QGroupBox* gbStartPosition = nullptr;
    QComboBox* cbArea = nullptr;
    QSpinBox* sbStartRow = nullptr;
    QSpinBox* sbStartColumn = nullptr;
    QSpinBox* sbEndRow = nullptr;
    QSpinBox* sbEndColumn = nullptr;
    QGroupBox* gbInterpolationParameters = nullptr;
    QLineEdit* leRadius = nullptr;
    QSpinBox* sbNumberofPoints = nullptr;
    QCheckBox* cbLogTransform = nullptr;
    QLabel* labelReplaceValue = nullptr;
    QDoubleSpinBox* sbReplaceValue = nullptr;
    QPushButton* pbReset = nullptr;
    QLabel* progressLabel = nullptr;
    QProgressBar* progressBar = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void FileClicked();
    void reset();
    void fileTypeChanged(int index);
    void parameterChanged(int index);
    void logTransformChanged(int state);
    void accept() override;

private:
    void buildForm();
    void fillFromPackage();
    int currentCode() const;
    bool operationFormat(int code) const;
    void enableOperation(int code);
    // Selects the format box's item of a code without running fileTypeChanged; false without one.
    bool selectFormat(int code);
    void takeTextFile(const QString& fileName);
    void takeShapefile(const QString& fileName);
    bool shapefileCompanionsUsable(const QString& fileName) const;
    // Sets the attribute column the package's shapefile import reads: the first, or the one the
    // person picks when there are several; false when they cancel.
    bool chooseShapefileColumn(const QString& fileName);
    void showProgress(int value, int maximum);

    ZModflowData* m_model;
    ZModflowPackage* m_package = nullptr;
    QString m_fileFilter;
    QList<int> m_operationFormats;
};
