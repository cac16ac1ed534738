#include "dialogs/ExportDataDialog.h"

#include "app/ZObjectData.h"
#include "common/UserInteraction.h"
#include "model/ZModflowData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <limits>

namespace {

QDoubleSpinBox* exportCoordinateBox(double value)
{
    auto* box = new QDoubleSpinBox;
    box->setRange(-std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
    box->setDecimals(3);
    box->setValue(value);
    return box;
}

QSpinBox* exportCountBox(int value, int minimum)
{
    auto* box = new QSpinBox;
    box->setRange(minimum, 100000);
    box->setValue(value);
    return box;
}

}  // namespace

ExportDataDialog::ExportDataDialog(QWidget* parent, ZModflowData* model, ZObjectData* object)
    : QDialog(parent), m_model(model), m_object(object ? object : model ? model->editingData : nullptr)
{
    setWindowTitle(tr("Export Data"));
    auto* form = new QFormLayout;
    fileTypeBox = new QComboBox;
    parameterBox = new QComboBox;
    if (m_object) {
        for (const auto& format : m_object->getExportFormats())
            fileTypeBox->addItem(format.first, format.second);
        for (const auto& variable : m_object->getVariables(0, 0, 0))
            parameterBox->addItem(variable.first, variable.second);
    }
    form->addRow(tr("File Type"), fileTypeBox);
    form->addRow(tr("Parameter"), parameterBox);
    fileNameEdit = new QLineEdit;
    auto* browseButton = new QPushButton(tr("Browse..."));
    connect(browseButton, &QPushButton::clicked, this, &ExportDataDialog::browse);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(fileNameEdit);
    fileRow->addWidget(browseButton);
    form->addRow(tr("File"), fileRow);

    const bool withModel = model != nullptr;
    columnsBox = exportCountBox(withModel ? model->rncols : 100, 1);
    rowsBox = exportCountBox(withModel ? model->rnrows : 100, 1);
    neighboursBox = exportCountBox(withModel ? model->rnpoints : 30, 1);
    xMinBox = exportCoordinateBox(withModel ? model->rxmin : 0);
    xMaxBox = exportCoordinateBox(withModel ? model->rxmax : 0);
    yMinBox = exportCoordinateBox(withModel ? model->rymin : 0);
    yMaxBox = exportCoordinateBox(withModel ? model->rymax : 0);
    areaBox = new QComboBox;
    areaBox->addItems({tr("All"), tr("Model Bounding Box "), tr("Active (Variable Head) Cells")});
    areaBox->setCurrentIndex(withModel ? std::max(0, std::min(2, model->rnarea)) : 0);
    excludeInactiveBox = new QCheckBox(tr("Exclude inactive cells"));
    excludeInactiveBox->setChecked(withModel ? model->rExcludeInactiveCells : true);
    form->addRow(tr("Raster Columns"), columnsBox);
    form->addRow(tr("Raster Rows"), rowsBox);
    form->addRow(tr("Neighbouring Points"), neighboursBox);
    form->addRow(tr("X Minimum"), xMinBox);
    form->addRow(tr("X Maximum"), xMaxBox);
    form->addRow(tr("Y Minimum"), yMinBox);
    form->addRow(tr("Y Maximum"), yMaxBox);
    form->addRow(tr("Area"), areaBox);
    form->addRow(QString(), excludeInactiveBox);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &ExportDataDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ExportDataDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QList<double> ExportDataDialog::options() const
{
    return {double(columnsBox->value()), double(rowsBox->value()), double(neighboursBox->value()), xMinBox->value(),
            xMaxBox->value(),           yMinBox->value(),          yMaxBox->value(),               double(areaBox->currentIndex()),
            excludeInactiveBox->isChecked() ? 1.0 : 0.0};
}

void ExportDataDialog::browse()
{
    const QString name = UserInteraction::current().saveFileName(tr("Export Data"), fileTypeBox->currentText());
    if (!name.isEmpty())
        fileNameEdit->setText(name);
}

void ExportDataDialog::keepSettings() const
{
    if (!m_model)
        return;
    m_model->rncols = columnsBox->value();
    m_model->rnrows = rowsBox->value();
    m_model->rnpoints = neighboursBox->value();
    m_model->rxmin = xMinBox->value();
    m_model->rxmax = xMaxBox->value();
    m_model->rymin = yMinBox->value();
    m_model->rymax = yMaxBox->value();
    m_model->rnarea = areaBox->currentIndex();
    m_model->rExcludeInactiveCells = excludeInactiveBox->isChecked();
}

void ExportDataDialog::accept()
{
    const QString fileName = fileNameEdit->text().trimmed();
    if (!m_object || fileName.isEmpty() || fileTypeBox->currentIndex() < 0)
        return;
    keepSettings();
    const bool exported = m_object->exportToFile(fileName, fileTypeBox->currentData().toInt(),
                                                 std::max(0, parameterBox->currentIndex()), options());
    if (exported)
        UserInteraction::information(QStringLiteral("The data has been exported to the selected file."));
    else
        UserInteraction::warning(QStringLiteral("Failed to export the data to the selected file."));
    QDialog::accept();
}
