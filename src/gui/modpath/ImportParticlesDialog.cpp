/*
 * Collects the choices for an import of starting points and gives them out through its widgets,
 * getColor() and releaseDateTime(). The constructor builds the form, connects it and then restores
 * the stored choices, in that order, because restoring writes into the widgets. Each of the two
 * option boxes enables its own group of widgets at index 1, and the colour is held in the palette
 * of the swatch. saveState() and restoreState() must agree on keys and group.
 */
#include "gui/modpath/ImportParticlesDialog.h"

#include "gui/app/LastFolder.h"
#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"
#include "gui/canvas/ImageExportSettings.h"
#include "gui/widgets/MessageFunctions.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "gui/modpath/XModflowPathlineItem.h"
#include "core/modpath/ZModflowPathline.h"

#include <QColorDialog>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <utility>

ImportParticlesDialog::ImportParticlesDialog(QWidget* parent, XModflowPathlineItem* item, QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), m_item(item)
{
    // Set before restoreState() runs, since the values of this dialog are read and written under
    // this group.
    m_SettingsGroup = QStringLiteral("Dialogs/ImportParticlesDialog");
    bool waitSet = setWaitCursor();
    buildForm();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ImportParticlesDialog"));
    // Both option boxes start at index 0, which takes times and colours from the file, so the
    // widgets for a time or colour given here start disabled.
    for (QWidget* dependent : {static_cast<QWidget*>(LabelReleaseTime), static_cast<QWidget*>(dateEdit),
                               static_cast<QWidget*>(timeEdit), static_cast<QWidget*>(labelColor),
                               static_cast<QWidget*>(ParticleColor), static_cast<QWidget*>(pbParticleColor)})
        dependent->setEnabled(false);
    connect(pbCancel, &QPushButton::clicked, this, &ImportParticlesDialog::reject);
    connect(pbOK, &QPushButton::clicked, this, &ImportParticlesDialog::accept);
    connect(pbFile, &QPushButton::clicked, this, &ImportParticlesDialog::getFilename);
    connect(cbReleaseTimeOption, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ImportParticlesDialog::ReleaseTimeOptionChanged);
    connect(cbColorOption, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ImportParticlesDialog::ColorOptionChanged);
    connect(pbParticleColor, &QPushButton::released, this, &ImportParticlesDialog::PartileColorReleased);
    // Runs after buildForm(), whose widgets it fills. Called from a constructor, it is this
    // class's own override that runs, not one of a derived class.
    restoreState();
    restoreWaitCursor(waitSet);
}

// Widgets are made without a parent; they become children of the dialog, which then deletes them,
// once their layout belongs to the one installed on it.
void ImportParticlesDialog::buildForm()
{
    setWindowTitle(QStringLiteral("Import Starting Points"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(656, 350);
    auto* outer = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    outer->addLayout(grid);
    outer->addStretch();

    grid->addWidget(new QLabel(QStringLiteral("Particle File:")), 0, 0);
    leFile = new QLineEdit;
    leFile->setObjectName(QStringLiteral("leFile"));
    // Read-only, so that a typed path cannot get round the checks in getFilename().
    leFile->setReadOnly(true);
    leFile->setPlaceholderText(QStringLiteral("Click the [...] button to the right to select a file"));
    grid->addWidget(leFile, 0, 1, 1, 3);
    pbFile = new QPushButton(QStringLiteral("..."));
    pbFile->setObjectName(QStringLiteral("pbFile"));
    pbFile->setFixedSize(26, 26);
    grid->addWidget(pbFile, 0, 4);

    grid->addWidget(new QLabel(QStringLiteral("Release Time Option:")), 1, 0);
    cbReleaseTimeOption = new QComboBox;
    cbReleaseTimeOption->setObjectName(QStringLiteral("cbReleaseTimeOption"));
    // The position of these entries matters: index 1 enables the date and time, and the index
    // itself is what saveState() stores.
    cbReleaseTimeOption->addItems({QStringLiteral("Use the simulation times stored in the Particle file"),
                                   QStringLiteral("Use the release time specified below")});
    grid->addWidget(cbReleaseTimeOption, 1, 1, 1, 4);

    LabelReleaseTime = new QLabel(QStringLiteral("Release Time:"));
    const QString releaseTip = QStringLiteral("This is the simulation time at which the particle is released.");
    LabelReleaseTime->setToolTip(releaseTip);
    LabelReleaseTime->setWhatsThis(releaseTip);
    grid->addWidget(LabelReleaseTime, 2, 0);
    dateEdit = new QDateEdit;
    dateEdit->setObjectName(QStringLiteral("dateEdit"));
    dateEdit->setFixedWidth(100);
    dateEdit->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    grid->addWidget(dateEdit, 2, 1);
    timeEdit = new QTimeEdit;
    timeEdit->setObjectName(QStringLiteral("timeEdit"));
    timeEdit->setFixedWidth(100);
    timeEdit->setDisplayFormat(QStringLiteral("hh:mm:ss"));
    grid->addWidget(timeEdit, 2, 2);
    grid->setColumnStretch(3, 1);

    grid->addWidget(new QLabel(QStringLiteral("Color Option:")), 3, 0);
    cbColorOption = new QComboBox;
    cbColorOption->setObjectName(QStringLiteral("cbColorOption"));
    // Here too the position counts: ColorOptionChanged() looks for index 1, and a stored index is
    // applied to this list as it stands.
    cbColorOption->addItems({QStringLiteral("Use the colors stored in the Particle file"),
                             QStringLiteral("Use the color specified below")});
    grid->addWidget(cbColorOption, 3, 1, 1, 4);

    labelColor = new QLabel(QStringLiteral("Color:"));
    grid->addWidget(labelColor, 4, 0);
    ParticleColor = new QFrame;
    ParticleColor->setObjectName(QStringLiteral("ParticleColor"));
    ParticleColor->setFrameShape(QFrame::Box);
    ParticleColor->setFrameShadow(QFrame::Raised);
    // Without this the frame would not paint its background role, and the colour from
    // setSwatchColor() would not show.
    ParticleColor->setAutoFillBackground(true);
    ParticleColor->setFixedWidth(100);
    ParticleColor->setMinimumHeight(21);
    grid->addWidget(ParticleColor, 4, 1);
    pbParticleColor = new QPushButton(QStringLiteral("..."));
    pbParticleColor->setObjectName(QStringLiteral("pbParticleColor"));
    pbParticleColor->setFixedSize(25, 25);
    const QString colorTip = QStringLiteral("Click this button to select a color");
    pbParticleColor->setToolTip(colorTip);
    pbParticleColor->setWhatsThis(colorTip);
    grid->addWidget(pbParticleColor, 4, 2);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pbOK = new QPushButton(QStringLiteral("OK"));
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbCancel = new QPushButton(QStringLiteral("Cancel"));
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    for (QPushButton* button : {pbOK, pbCancel}) {
        button->setMinimumHeight(24);
        // Push buttons in a dialog are auto-default unless told otherwise, which would let Enter
        // press one of these two.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    outer->addLayout(buttons);
    // setTabOrder() needs both widgets in the same window, so it follows the addLayout() calls
    // that gave them the dialog as parent.
    setTabOrder(leFile, pbFile);
    setTabOrder(pbFile, pbOK);
    setTabOrder(pbOK, pbCancel);
}

// Writes the colour into the swatch's palette, from which getColor() reads it back; both must use
// the same colour role.
void ImportParticlesDialog::setSwatchColor(const QColor& color)
{
    QPalette palette;
    palette.setColor(ParticleColor->backgroundRole(), color);
    ParticleColor->setPalette(palette);
}

// As long as no colour has been set, this is the frame's ordinary background colour.
QColor ImportParticlesDialog::getColor() const
{
    return ParticleColor->palette().color(ParticleColor->backgroundRole());
}

QDateTime ImportParticlesDialog::releaseDateTime() const
{
    return QDateTime(dateEdit->date(), timeEdit->time(), Qt::LocalTime);
}

// Goes from the item through its pathline and grid to the discretization; if any link is missing,
// the present moment stands in. A tracking direction of 0 takes the start, any other value the
// end.
QDateTime ImportParticlesDialog::defaultReleaseDateTime() const
{
    const ZModflowPathline* pathline = m_item ? m_item->pathline() : nullptr;
    const ZModflowDiscretization* dis =
        pathline && pathline->grid() ? pathline->grid()->discretization : nullptr;
    if (!dis)
        return QDateTime::currentDateTime();
    return pathline->trackingDirection == 0 ? dis->GetStartDateTime() : dis->GetEndDateTime();
}

void ImportParticlesDialog::ReleaseTimeOptionChanged(int index)
{
    // Only index 1 enables; index 0 and the -1 of an empty selection both disable.
    for (QWidget* widget : {static_cast<QWidget*>(LabelReleaseTime), static_cast<QWidget*>(dateEdit),
                            static_cast<QWidget*>(timeEdit)})
        widget->setEnabled(index == 1);
}

void ImportParticlesDialog::ColorOptionChanged(int index)
{
    for (QWidget* widget : {static_cast<QWidget*>(labelColor), static_cast<QWidget*>(ParticleColor),
                            static_cast<QWidget*>(pbParticleColor)})
        widget->setEnabled(index == 1);
}

void ImportParticlesDialog::getFilename()
{
    // The folder of the last image is remembered before the file prompt opens, and only if that
    // image still exists; cancelling the prompt does not undo this.
    const QString lastImageFileName = ImageExportSettings::lastFileName();
    const QFileInfo lastImage(lastImageFileName);
    if (!lastImageFileName.isEmpty() && lastImage.exists())
        LastFolder(settingsFilePath()).remember(lastImage.absolutePath());
    const QString chosen =
        UserInteraction::current().openFileName(QStringLiteral("Open File"), QStringLiteral("Particle File (*.*)"));
    const QFileInfo file(chosen);
    // A cancelled prompt, or a name that does not exist, leaves the earlier choice in leFile
    // without a message.
    if (chosen.simplified().isEmpty() || !file.exists())
        return;
    if (!file.isReadable()) {
        UserInteraction::warning(QStringLiteral("This selected file is not readable."));
        return;
    }
    leFile->setText(chosen);
}

void ImportParticlesDialog::PartileColorReleased()
{
    const QColor chosen = QColorDialog::getColor(getColor(), this, QString());
    // The colour picker returns an invalid colour when cancelled; the swatch then keeps what it
    // had.
    if (chosen.isValid())
        setSwatchColor(chosen);
}

void ImportParticlesDialog::accept()
{
    // Returning without the base call keeps the dialog open, so a file can still be chosen.
    if (leFile->text().isEmpty()) {
        UserInteraction::warning(QStringLiteral("Particle File is not specified."));
        return;
    }
    XDialog::accept();
}

void ImportParticlesDialog::saveState()
{
    XDialog::saveState();
    using Keys = InterfaceSettings;
    // Values are stored even when their option is off, so a colour picked once comes back later
    // although the file's colours were used in between.
    SettingsFile settings(settingsFilePath());
    settings.setValue(Keys::particleReleaseDate, dateEdit->date(), m_SettingsGroup);
    settings.setValue(Keys::particleReleaseTime, timeEdit->time(), m_SettingsGroup);
    settings.setValue(Keys::particleReleaseTimeOption, cbReleaseTimeOption->currentIndex(), m_SettingsGroup);
    settings.setValue(Keys::particleColour, getColor(), m_SettingsGroup);
    settings.setValue(Keys::particleColourOption, cbColorOption->currentIndex(), m_SettingsGroup);
}

void ImportParticlesDialog::restoreState()
{
    // The window's place first, as every dialog keeps it.
    XDialog::restoreState();
    using Keys = InterfaceSettings;
    SettingsFile settings(settingsFilePath());
    if (settings.contains(Keys::particleReleaseTimeOption, m_SettingsGroup)) {
        cbReleaseTimeOption->setCurrentIndex(settings.value(Keys::particleReleaseTimeOption, m_SettingsGroup));
        // setCurrentIndex() emits nothing when the index is already the current one, so the
        // handler is called directly to bring the enabled state into line in either case.
        ReleaseTimeOptionChanged(cbReleaseTimeOption->currentIndex());
    }
    // Taken once, so that a missing date and a missing time are filled from the same moment. Each
    // is looked up on its own: a stored date without a stored time is joined with the time of day
    // of the fallback.
    const QDateTime fallback = defaultReleaseDateTime();
    dateEdit->setDate(settings.contains(Keys::particleReleaseDate, m_SettingsGroup)
                          ? settings.value(Keys::particleReleaseDate, m_SettingsGroup)
                          : fallback.date());
    timeEdit->setTime(settings.contains(Keys::particleReleaseTime, m_SettingsGroup)
                          ? settings.value(Keys::particleReleaseTime, m_SettingsGroup)
                          : fallback.time());
    if (settings.contains(Keys::particleColourOption, m_SettingsGroup)) {
        cbColorOption->setCurrentIndex(settings.value(Keys::particleColourOption, m_SettingsGroup));
        ColorOptionChanged(cbColorOption->currentIndex());
    }
    if (settings.contains(Keys::particleColour, m_SettingsGroup)) {
        // A stored entry that is not a valid colour leaves the swatch untouched; the pathline's
        // own colour is used only when nothing is stored.
        const QColor stored = settings.value(Keys::particleColour, m_SettingsGroup);
        if (stored.isValid())
            setSwatchColor(stored);
    } else if (m_item && m_item->pathline()) {
        setSwatchColor(m_item->pathline()->particleColor);
    }
}
