/*
 * Builds the form that collects a raster file, an output file, a point spacing and a neighbour
 * count, and keeps it open on OK while either file is missing. A browse button opens a file
 * chooser and hands the chosen name to the matching take method, which checks it before writing it
 * into the read-only field. accept() then looks only at the texts of those two fields. The
 * constructor creates and names the widgets before it calls restoreState().
 */
#include "gui/shapes/GetDataAlongPolylinesDialog.h"

#include "gui/app/LastFolder.h"
#include "gui/canvas/ImageExportSettings.h"
#include "gui/widgets/MessageFunctions.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>

#include <utility>

namespace {

// A placeholder is drawn by the line edit but is not part of text(), so a field showing it still
// counts as empty in accept().
const char* const filePlaceholder = "Click the [...] button to the right to select a file";

QPushButton* browseButton(QWidget* parent, const char* name)
{
    auto* button = new QPushButton(QStringLiteral("..."), parent);
    button->setObjectName(QLatin1String(name));
    button->setMinimumSize(24, 24);
    button->setMaximumSize(26, 26);
    return button;
}

QLineEdit* fileField(QWidget* parent, const char* name)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    // Typing is shut out, so a name picked by the user has to pass through the chooser and the
    // check in the take methods.
    field->setReadOnly(true);
    field->setPlaceholderText(QLatin1String(filePlaceholder));
    return field;
}

}  // namespace

GetDataAlongPolylinesDialog::GetDataAlongPolylinesDialog(QWidget* parent, QString settingsFile)
    : XDialog(parent, std::move(settingsFile))
{
    // The returned flag goes to restoreWaitCursor() at the end of the constructor; a return added
    // in between would skip that call.
    bool waitCursor = setWaitCursor();
    setObjectName(QStringLiteral("GetDataAlongPolylinesDialog"));
    setWindowTitle(tr("Extract Data"));
    resize(566, 311);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    m_SettingsGroup = QStringLiteral("Dialogs/GetDataAlongPolylinesDialog");

    auto* grid = new QGridLayout(this);

    auto* source = new QGroupBox(tr("Source"), this);
    auto* sourceLayout = new QHBoxLayout(source);
    sourceLayout->addWidget(new QLabel(tr("ASCII Raster File:"), source));
    leASCIIRasterFile = fileField(source, "leASCIIRasterFile");
    pbASCIIRasterFile = browseButton(source, "pbASCIIRasterFile");
    sourceLayout->addWidget(leASCIIRasterFile);
    sourceLayout->addWidget(pbASCIIRasterFile);
    grid->addWidget(source, 0, 0);

    auto* destination = new QGroupBox(tr("Desitination"), this);
    destination->setFlat(false);
    auto* destinationLayout = new QHBoxLayout(destination);
    destinationLayout->addWidget(new QLabel(tr("Output File:"), destination));
    leOutputFile = fileField(destination, "leOutputFile");
    pbOutputFile = browseButton(destination, "pbOutputFile");
    destinationLayout->addWidget(leOutputFile);
    destinationLayout->addWidget(pbOutputFile);
    grid->addWidget(destination, 1, 0);

    auto* options = new QGroupBox(tr("Options"), this);
    auto* optionsLayout = new QHBoxLayout(options);
    optionsLayout->addWidget(new QLabel(tr("Resolution (meters):"), options));
    dsbResolution = new QDoubleSpinBox(options);
    dsbResolution->setObjectName(QStringLiteral("dsbResolution"));
    // A new spin box holds 0, which this range lifts to 1, so the spacing starts at 1.00 and can
    // never be zero or negative.
    dsbResolution->setRange(1, 100000000);
    dsbResolution->setDecimals(2);
    dsbResolution->setMinimumWidth(100);
    dsbResolution->setToolTip(tr("distance between points along polyline"));
    dsbResolution->setWhatsThis(tr("distance between points along polyline"));
    optionsLayout->addWidget(dsbResolution);
    optionsLayout->addItem(new QSpacerItem(69, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    const QString pointsHelp =
        tr("<html><head/><body><p><span style=\" font-size:9pt;\">The preferred number of neighboring data points of a "
           "grid cell that should be used to estimate the value at that cell.</span></p></body></html>");
    auto* pointsLabel = new QLabel(tr("   Number of Neighboring Points"), options);
    pointsLabel->setToolTip(pointsHelp);
    pointsLabel->setWhatsThis(pointsHelp);
    optionsLayout->addWidget(pointsLabel);
    sbNumberofPoints = new QSpinBox(options);
    sbNumberofPoints->setObjectName(QStringLiteral("sbNumberofPoints"));
    sbNumberofPoints->setRange(5, 500);
    sbNumberofPoints->setMinimumWidth(80);
    sbNumberofPoints->setToolTip(pointsHelp);
    sbNumberofPoints->setWhatsThis(pointsHelp);
    optionsLayout->addWidget(sbNumberofPoints);
    grid->addWidget(options, 2, 0);

    grid->addItem(new QSpacerItem(20, 65, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);

    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(484, 22, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    // Push buttons in a dialog are auto-default, which lets Enter press them; Cancel is taken out
    // so that Enter does not discard the input.
    pbCancel->setAutoDefault(false);
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    grid->addLayout(buttons, 4, 0);

    // Each call places its second widget right after its first, so the chain is built from front
    // to back.
    setTabOrder(leASCIIRasterFile, pbASCIIRasterFile);
    setTabOrder(pbASCIIRasterFile, leOutputFile);
    setTabOrder(leOutputFile, pbOutputFile);
    setTabOrder(pbOutputFile, dsbResolution);
    setTabOrder(dsbResolution, sbNumberofPoints);
    setTabOrder(sbNumberofPoints, pbOK);
    setTabOrder(pbOK, pbCancel);

    restoreState();
    m_Constructed = true;
    connect(pbCancel, &QPushButton::clicked, this, &GetDataAlongPolylinesDialog::reject);
    connect(pbOK, &QPushButton::clicked, this, &GetDataAlongPolylinesDialog::accept);
    connect(pbASCIIRasterFile, &QPushButton::clicked, this, &GetDataAlongPolylinesDialog::getASCIIRasterFileName);
    connect(pbOutputFile, &QPushButton::clicked, this, &GetDataAlongPolylinesDialog::getOutputFileName);
    restoreWaitCursor(waitCursor);
}

// The messages of both take methods and of accept() pass through here, so a subclass can override
// one method to handle them without a message box.
void GetDataAlongPolylinesDialog::warn(const QString& text, QWidget* parent)
{
    showMessageBox(text, parent);
}

// Refuses only a file that exists but cannot be read, and then leaves the earlier name in the
// field. An empty name skips the check and empties the field, after which accept() asks for a
// raster file again.
void GetDataAlongPolylinesDialog::takeRasterFile(const QString& chosen)
{
    const QFileInfo info(chosen);
    if (!chosen.isEmpty() && info.exists() && !info.isReadable()) {
        warn(tr("Cannot read the selected file"), this);
        return;
    }
    leASCIIRasterFile->setText(chosen);
}

void GetDataAlongPolylinesDialog::takeOutputFile(const QString& chosen)
{
    const QFileInfo info(chosen);
    // exists() has to be part of the test: isWritable() is false for a file that is not there yet,
    // so without it every new output name would be refused.
    if (!chosen.isEmpty() && info.exists() && !info.isWritable()) {
        warn(tr("This selected file is not writable."), this);
        return;
    }
    leOutputFile->setText(chosen);
}

void GetDataAlongPolylinesDialog::getASCIIRasterFileName()
{
    const QString lastImageFileName = ImageExportSettings::lastFileName();
    const QFileInfo lastImage(lastImageFileName);
    // The folder of the last exported image is remembered before the chooser opens, because the
    // chooser takes its start folder from LastFolder. An image that has since been deleted or
    // moved leaves the remembered folder alone.
    if (!lastImageFileName.isEmpty() && lastImage.exists())
        LastFolder(settingsFilePath()).remember(lastImage.absolutePath());
    takeRasterFile(QFileDialog::getOpenFileName(this, tr("ASCII Raster File"), LastFolder(settingsFilePath()).path(),
                                                tr("ASCII Raster Files (*.txt *.asc)")));
}

void GetDataAlongPolylinesDialog::getOutputFileName()
{
    // The chooser reads this string as the filter to preselect and writes the user's choice back
    // into it, so it is emptied to drop the choice of the previous call.
    m_SelectedFilter.clear();
    takeOutputFile(QFileDialog::getSaveFileName(this, tr("Save File"), LastFolder(settingsFilePath()).path(), tr("Output Files (*.txt)"),
                                                &m_SelectedFilter));
}

// Reports the first missing name only and returns before the base accept(), which leaves the
// dialog open for another try.
void GetDataAlongPolylinesDialog::accept()
{
    if (leASCIIRasterFile->text().isEmpty()) {
        warn(tr("ASCII Raster File is not specified."), this);
        return;
    }
    if (leOutputFile->text().isEmpty()) {
        warn(tr("Output File is not specified."), this);
        return;
    }
    XDialog::accept();
}
