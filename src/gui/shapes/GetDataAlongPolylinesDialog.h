#pragma once

#include "gui/widgets/XDialog.h"

class QDoubleSpinBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// Inputs of sampling an ASCII raster along polylines: the raster, the output text file, the
// spacing of the samples and the number of neighbouring raster points per estimate. The caller
// reads the four fields after the dialog was accepted.
class GetDataAlongPolylinesDialog : public XDialog
{
    Q_OBJECT
public:
    GetDataAlongPolylinesDialog(QWidget* parent, QString settingsFile);

    // The rules of the two file choosers on a chosen name (empty when cancelled).
    void takeRasterFile(const QString& chosen);
    void takeOutputFile(const QString& chosen);

    QLineEdit* leASCIIRasterFile = nullptr;
    QLineEdit* leOutputFile = nullptr;
    QPushButton* pbASCIIRasterFile = nullptr;
    QPushButton* pbOutputFile = nullptr;
    QDoubleSpinBox* dsbResolution = nullptr;
    QSpinBox* sbNumberofPoints = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    virtual void getASCIIRasterFileName();
    virtual void getOutputFileName();
    void accept() override;

protected:
    virtual void warn(const QString& text, QWidget* parent);

private:
    QString m_SelectedFilter;
    bool m_Constructed = false;
};
