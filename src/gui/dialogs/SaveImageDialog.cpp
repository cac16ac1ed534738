#include "dialogs/SaveImageDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

SaveImageDialog::SaveImageDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Save Image"));
    m_magnification = new QComboBox(this);
    m_magnification->setObjectName("cbMagnification");
    for (int i = 1; i <= 10; ++i)
        m_magnification->addItem(QString::number(i));
    m_file = new QLineEdit(this);
    m_file->setObjectName("leImageFile");
    m_filter = new QComboBox(this);
    m_filter->setObjectName("cbFilter");
    m_filter->addItems(filters());
    auto* browse = new QPushButton(tr("Browse..."), this);
    connect(browse, &QPushButton::clicked, this, &SaveImageDialog::browseClicked);

    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_file);
    fileRow->addWidget(browse);
    auto* form = new QFormLayout;
    form->addRow(tr("Magnification"), m_magnification);
    form->addRow(tr("File"), fileRow);
    form->addRow(tr("Format"), m_filter);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &SaveImageDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &SaveImageDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

QStringList SaveImageDialog::filters()
{
    return {"PNG Files (*.png)", "JPEG Files (*.jpg)", "TIFF Files (*.tif)"};
}

void SaveImageDialog::setMagnification(int magnification)
{
    m_magnification->setCurrentIndex(qBound(1, magnification, 10) - 1);
}

int SaveImageDialog::magnification() const
{
    return m_magnification->currentIndex() + 1;
}

void SaveImageDialog::setFileName(const QString& fileName)
{
    m_file->setText(fileName);
}

QString SaveImageDialog::fileName() const
{
    return m_file->text().trimmed();
}

void SaveImageDialog::setSelectedFilter(const QString& filter)
{
    const int index = m_filter->findText(filter);
    if (index >= 0)
        m_filter->setCurrentIndex(index);
}

QString SaveImageDialog::selectedFilter() const
{
    return m_filter->currentText();
}

void SaveImageDialog::browseClicked()
{
    QString filter = selectedFilter();
    const QString name = QFileDialog::getSaveFileName(this, tr("Save Image"), fileName(),
                                                      filters().join(";;"), &filter);
    if (name.isEmpty())
        return;
    m_file->setText(name);
    setSelectedFilter(filter);
}

void SaveImageDialog::accept()
{
    const QFileInfo file(fileName());
    const QFileInfo folder(file.absolutePath());
    const bool writable = !fileName().isEmpty() && folder.isDir() && folder.isWritable() &&
                          (!file.exists() || file.isWritable());
    if (!writable) {
        QMessageBox::warning(this, windowTitle(), tr("The image file cannot be written."));
        return;
    }
    QDialog::accept();
}
