/*
 * Lets the user choose an image file and a magnification, and leaves the saving to the caller. The
 * widgets built by setupForm hold the path and the magnification themselves, while the filter is
 * kept in a member. getFilename changes path and filter together, or neither when the choice is
 * cancelled or refused. accept keeps the dialog open while the path field is empty.
 */
#include "gui/dialogs/SaveImageDialog.h"

#include "gui/app/LastFolder.h"
#include "core/storage/ProjectFileAccess.h"
#include "gui/canvas/ImageExportSettings.h"
#include "gui/widgets/MessageFunctions.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

SaveImageDialog::SaveImageDialog(QWidget* parent, QString settingsFile) : XDialog(parent, std::move(settingsFile))
{
    m_SettingsGroup = QStringLiteral("Dialogs/SaveImageDialog");
    setupForm();
    restoreState();
    connect(pbCancel, &QPushButton::clicked, this, &SaveImageDialog::reject);
    connect(pbOK, &QPushButton::clicked, this, &SaveImageDialog::accept);
    connect(pbImageFile, &QPushButton::clicked, this, &SaveImageDialog::getFilename);
}

void SaveImageDialog::setupForm()
{
    setObjectName(QStringLiteral("SaveImageDialog"));
    setWindowTitle(tr("Save Image"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(489, 156);

    leImageFile = new QLineEdit(this);
    leImageFile->setObjectName(QStringLiteral("leImageFile"));
    // Typing is blocked, so a path enters through getFilename, with its test for a writable file,
    // or through setFileName, which takes the text as given.
    leImageFile->setReadOnly(true);
    leImageFile->setPlaceholderText(tr("Click the [...] button to the right to select a file"));
    pbImageFile = new QPushButton(tr("..."), this);
    pbImageFile->setObjectName(QStringLiteral("pbImageFile"));
    cbMagnification = new QComboBox(this);
    cbMagnification->setObjectName(QStringLiteral("cbMagnification"));
    // The position in the list carries the value: index 0 is 1 and index 9 is 10. setMagnification
    // and magnification both rely on this offset of one.
    for (int i = 1; i <= 10; ++i)
        cbMagnification->addItem(QString::number(i));
    cbMagnification->setToolTip(tr("Magnification of the current map window. Set a larger value for a higher "
                                   "output resolution."));
    pbOK = new QPushButton(tr("OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbOK->setToolTip(tr("Click to save the current map window to the image file."));
    pbOK->setDefault(true);
    pbCancel = new QPushButton(tr("Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(tr("Image File:"), this), 0, 0);
    grid->addWidget(leImageFile, 0, 1);
    grid->addWidget(pbImageFile, 0, 2);
    grid->addWidget(new QLabel(tr("Magnification:"), this), 1, 0);
    grid->addWidget(cbMagnification, 1, 1, Qt::AlignLeft);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    grid->addLayout(buttons, 2, 0, 1, 3);
}

QStringList SaveImageDialog::filters()
{
    return {"PNG Files (*.png)", "JPEG Files (*.jpg)", "TIFF Files (*.tif)"};
}

void SaveImageDialog::setMagnification(int magnification)
{
    // Values out of range are clamped, not refused: 0 selects index 0 (shown as 1), 3 selects
    // index 2, and 25 selects index 9 (shown as 10).
    cbMagnification->setCurrentIndex(qBound(1, magnification, 10) - 1);
}

int SaveImageDialog::magnification() const
{
    return cbMagnification->currentIndex() + 1;
}

void SaveImageDialog::setFileName(const QString& fileName)
{
    leImageFile->setText(fileName);
}

QString SaveImageDialog::fileName() const
{
    return leImageFile->text().trimmed();
}

void SaveImageDialog::setSelectedFilter(const QString& filter)
{
    m_SelectedFilter = filter;
}

void SaveImageDialog::getFilename()
{
    const QString lastImageFileName = ImageExportSettings::lastFileName();
    // This must come before chooseFile, which opens in the remembered folder. A last image that no
    // longer exists leaves that folder as it was.
    if (!lastImageFileName.isEmpty() && QFileInfo::exists(lastImageFileName))
        LastFolder(settingsFilePath()).remember(QFileInfo(lastImageFileName).absolutePath());
    // The filter belongs to the file in the field: it changes only when the file does.
    const QString previousFilter = m_SelectedFilter;
    // With an empty filter the chooser starts on the first entry of filters() instead of the
    // earlier choice.
    m_SelectedFilter.clear();
    const QString name = chooseFile(&m_SelectedFilter).simplified();
    if (name.isEmpty()) {
        m_SelectedFilter = previousFilter;
        return;
    }
    // Only an existing file is tested, so a new name passes. On refusal the path in the field
    // stays, and its filter is put back with it.
    if (QFileInfo::exists(name) && !ProjectFileAccess::isWritableFile(name)) {
        m_SelectedFilter = previousFilter;
        showMessageBox(tr("This selected file is not writable."), this);
        return;
    }
    leImageFile->setText(name);
}

QString SaveImageDialog::chooseFile(QString* filter)
{
    // Qt expects the filters in one string, separated by double semicolons, and writes the chosen
    // one through the pointer.
    return QFileDialog::getSaveFileName(this, tr("Save Image"), LastFolder(settingsFilePath()).path(),
                                        filters().join(";;"), filter);
}

void SaveImageDialog::accept()
{
    if (leImageFile->text().isEmpty()) {
        showMessageBox(tr("Image File is not specified."));
        return;
    }
    XDialog::accept();
}
