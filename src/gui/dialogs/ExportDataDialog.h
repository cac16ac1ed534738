#pragma once

#include <QDialog>
#include <QList>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLineEdit;
class QSpinBox;
class ZModflowData;
class ZObjectData;

// The export of a data object's values into one of its exchange formats: the file type, the
// parameter and the file name, and the raster settings (columns, rows, neighbouring points,
// extent, area, inactive cells) that the raster formats use. It exports the model's current
// data object, or the object it is given; on OK it says whether the export worked.
class ExportDataDialog : public QDialog
{
    Q_OBJECT

public:
    ExportDataDialog(QWidget* parent, ZModflowData* model, ZObjectData* object = nullptr);

    // The nine options in the order the objects read them: raster columns, rows, neighbouring
    // points, x minimum, x maximum, y minimum, y maximum, area (0 all, 1 bounding box, 2 active
    // cells) and the exclude-inactive flag (1 or 0).
    QList<double> options() const;

    QComboBox* fileTypeBox;
    QComboBox* parameterBox;
    QLineEdit* fileNameEdit;
    QSpinBox* columnsBox;
    QSpinBox* rowsBox;
    QSpinBox* neighboursBox;
    QDoubleSpinBox* xMinBox;
    QDoubleSpinBox* xMaxBox;
    QDoubleSpinBox* yMinBox;
    QDoubleSpinBox* yMaxBox;
    QComboBox* areaBox;
    QCheckBox* excludeInactiveBox;

public slots:
    void accept() override;

private:
    void browse();
    void keepSettings() const;

    ZModflowData* m_model;
    ZObjectData* m_object;
};
