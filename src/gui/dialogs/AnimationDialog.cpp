/*
 * Plays the map view through a span of time and, if asked, records the frames as a video or as
 * numbered pictures. The widgets are filled from the view's MapAnimation and written back when the
 * dialog is accepted. A playback runs in one loop inside play, which sets the captions and models
 * to each shown time, redraws, captures the frame and processes events so that Stop can get
 * through. What the run changes is kept in a Playback, and finish puts it back, whether the loop
 * ended, was stopped or failed.
 */
#include "gui/dialogs/AnimationDialog.h"

#include "gui/app/LastFolder.h"
#include "gui/canvas/MapView.h"
#include "gui/canvas/MapViewGeoreference.h"
#include "core/files/FileFunctions.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/canvas/XCanvas3D.h"
#include "gui/maps/XCaptionFolder.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelParts.h"
#include "core/model/ZModflowDiscretization.h"
#include "platform/VideoRecording.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace {

const char* const kDateTimeFormat = "yyyy-MM-dd hh:mm:ss";

// One entry of the format box, with the data needed to write it.
struct RecordingFormat {
    const char* item;
    const char* suffix;  // video file, or the frame pictures' suffix
    double splitting;    // 0 for pictures
};

// The order is fixed: the index in the format box is the index here, is stored as the animation's
// format and is compared with Mpeg4Format, KvfFormat and PngFormat. MPEG-4 stands last, so
// removing its entry shifts no other index.
const RecordingFormat kFormats[] = {
    {"AVI (Video)", ".avi", 2147483648.0},
    {"KVF (Video)", ".kvf", 1.099511627776e18},
    {"PNG (Image)", ".png", 0},
    {"JPG (Image)", ".jpg", 0},
    {"MPEG-4 (Video)", ".mp4", 1.099511627776e18},
};

// The index must lie inside the table. A splitting above 0 marks a video.
bool isVideo(int format) { return kFormats[format].splitting > 0; }

QSpinBox* animationSpinBox(QWidget* parent, const char* name, int minimum, int maximum, int step, int value)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    // The range comes before the value, since a spin box starts with 0 to 99 and clamps what it is
    // given.
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

QPushButton* iconButton(QWidget* parent, const char* name, const char* icon, const QString& tip)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(icon));
    button->setToolTip(tip);
    return button;
}

void setTip(QWidget* widget, const QString& tip)
{
    widget->setToolTip(tip);
    widget->setWhatsThis(tip);
}

}  // namespace

// State of one playback, living on the stack of play. The writer and image are created there and
// freed by finish, or by play itself when the video cannot be prepared.
struct AnimationDialog::Playback {
    int format = 0;
    bool recording = false;
    QString folder;
    QString baseName;
    MclWriter* writer = nullptr;
    MclImage* image = nullptr;
    // The view's running flag from before the playback, put back by finish.
    bool wasAnimating = false;
    bool cursorSet = false;
    // Set once recordFrame has reported a write error, so that finish does not report a second
    // one.
    bool failed = false;
    QDateTime captionTime;
};

AnimationDialog::AnimationDialog(MapView& view, XModflowFolder* models, XCaptionFolder* captions, QWidget* parent,
                                 QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), m_view(view), m_models(models), m_captions(captions)
{
    m_SettingsGroup = QStringLiteral("Dialogs/AnimationDialog");
    buildForm();
    restoreState();
    loadSettings();
    // Runs after loadSettings, so that a stored MPEG-4 choice is replaced too when that format is
    // not available.
    applyFormatRule();
    connect(pbForward, &QPushButton::clicked, this, &AnimationDialog::forwardClicked);
    connect(pbBackward, &QPushButton::clicked, this, &AnimationDialog::backwardClicked);
    connect(pbStop, &QPushButton::clicked, this, &AnimationDialog::stopClicked);
    connect(pbDefault, &QPushButton::clicked, this, &AnimationDialog::defaultClicked);
    connect(pbFolder, &QPushButton::clicked, this, &AnimationDialog::folderClicked);
    // Close accepts the dialog, and so stores the settings in the view.
    connect(pbClose, &QPushButton::clicked, this, &AnimationDialog::accept);
    // Connected only after the settings are loaded. Otherwise setting the start while the end
    // still held its initial value could bring up the message about their order.
    connect(dtStart, &QDateTimeEdit::dateTimeChanged, this, &AnimationDialog::startChanged);
    connect(dtEnd, &QDateTimeEdit::dateTimeChanged, this, &AnimationDialog::endChanged);
    dtStart->setDisplayFormat(kDateTimeFormat);
    dtEnd->setDisplayFormat(kDateTimeFormat);
    pbStop->setEnabled(false);
}

void AnimationDialog::buildForm()
{
    setObjectName("AnimationDialog");
    setWindowTitle(tr("Animation"));
    setFont(QFont("Segoe UI", 9));
    resize(518, 317);

    gbTime = new QGroupBox(tr("Time Control"), this);
    gbTime->setObjectName("gbTime");
    dtStart = new QDateTimeEdit(gbTime);
    dtStart->setObjectName("dtStart");
    dtEnd = new QDateTimeEdit(gbTime);
    dtEnd->setObjectName("dtEnd");
    sbSteps = animationSpinBox(gbTime, "sbSteps", 1, 200000, 10, 10);
    sbInterval = animationSpinBox(gbTime, "sbInterval", 1, 200000, 10, 1);
    auto* time = new QGridLayout(gbTime);
    time->addWidget(new QLabel(tr("Start:"), gbTime), 0, 0);
    time->addWidget(dtStart, 0, 1);
    time->addWidget(new QLabel(tr("Steps:"), gbTime), 0, 2);
    time->addWidget(sbSteps, 0, 3);
    time->addWidget(new QLabel(tr("End:"), gbTime), 1, 0);
    time->addWidget(dtEnd, 1, 1);
    time->addWidget(new QLabel(tr("Interval"), gbTime), 1, 2);
    time->addWidget(sbInterval, 1, 3);

    gbOption = new QGroupBox(tr("Recording Options"), this);
    gbOption->setObjectName("gbOption");
    cbRecordingOn = new QCheckBox(tr("Recording On"), gbOption);
    cbRecordingOn->setObjectName("cbRecordingOn");
    cbFormat = new QComboBox(gbOption);
    cbFormat->setObjectName("cbFormat");
    for (const RecordingFormat& format : kFormats)
        cbFormat->addItem(tr(format.item));
    sbFrameRate = animationSpinBox(gbOption, "sbFrameRate", 1, 30, 1, 5);
    leFolder = new QLineEdit(gbOption);
    leFolder->setObjectName("leFolder");
    // The folder is not typed but chosen with the button beside it.
    leFolder->setReadOnly(true);
    pbFolder = new QPushButton("...", gbOption);
    pbFolder->setObjectName("pbFolder");
    leBaseFilename = new QLineEdit(gbOption);
    leBaseFilename->setObjectName("leBaseFilename");
    auto* options = new QGridLayout(gbOption);
    options->addWidget(cbRecordingOn, 0, 0);
    options->addWidget(new QLabel(tr("   Format:"), gbOption), 0, 1);
    options->addWidget(cbFormat, 0, 2);
    options->addWidget(new QLabel(tr("   Frame Rate:"), gbOption), 0, 3);
    options->addWidget(sbFrameRate, 0, 4);
    options->addWidget(new QLabel(tr("Output Folder:"), gbOption), 1, 0);
    options->addWidget(leFolder, 1, 1, 1, 3);
    options->addWidget(pbFolder, 1, 4);
    options->addWidget(new QLabel(tr("Base Filename"), gbOption), 2, 0);
    options->addWidget(leBaseFilename, 2, 1, 1, 4);

    pbDefault = new QPushButton(tr("Default"), this);
    pbDefault->setObjectName("pbDefault");
    pbBackward = iconButton(this, "pbBackward", ":/images/backward.png", tr("Play Backwards"));
    pbStop = iconButton(this, "pbStop", ":/images/stopplaying.png", tr("Stop"));
    pbForward = iconButton(this, "pbForward", ":/images/forward.png", tr("Play Forwards"));
    pbClose = new QPushButton(tr("&Close"), this);
    pbClose->setObjectName("pbClose");
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(pbDefault);
    buttons->addStretch();
    buttons->addWidget(pbBackward);
    buttons->addWidget(pbStop);
    buttons->addWidget(pbForward);
    buttons->addStretch();
    buttons->addWidget(pbClose);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gbTime);
    layout->addWidget(gbOption);
    layout->addLayout(buttons);

    setTip(dtStart, tr("Start date/time of an animation sequence."));
    setTip(sbSteps, tr("Number of animation steps between Start and End. "));
    setTip(dtEnd, tr("End date/time of an animation sequence"));
    setTip(sbInterval, tr("A video frame is produced when the current animation step is an even multiple of Interval."));
    setTip(cbRecordingOn, tr("Check or uncheck to turn on/off recording"));
    setTip(cbFormat, tr("Output format. "));
    setTip(sbFrameRate, tr("Number of frames per second when the recorded video file is played back."));
    setTip(leFolder, tr("This is the folder where the video or image files will be saved"));
    setTip(pbFolder, tr("Click to select a folder"));
    setTip(leBaseFilename, tr("This the base filename (i.e., without a file extension) of output files."));
    setTip(pbDefault, tr("Restore default settings"));
}

void AnimationDialog::loadSettings()
{
    const MapAnimation& animation = m_view.animation;
    dtStart->setDateTime(animation.start);
    dtEnd->setDateTime(animation.end);
    sbSteps->setValue(animation.steps);
    cbRecordingOn->setChecked(animation.recording);
    cbFormat->setCurrentIndex(animation.format);
    sbFrameRate->setValue(animation.frameRate);
    leFolder->setText(animation.outputFolder);
    leBaseFilename->setText(animation.baseFilename);
}

// Only the presence of both libraries beside the program is tested; neither is loaded here.
bool AnimationDialog::mpeg4Available()
{
    const QDir folder(QCoreApplication::applicationDirPath());
    return QFileInfo::exists(folder.filePath("libmpg-4.3.0.dll")) && QFileInfo::exists(folder.filePath("libopenh264.dll"));
}

void AnimationDialog::applyFormatRule()
{
    if (mpeg4Available())
        return;
    // The selection moves to KVF before the entry goes, since removing the current entry would let
    // the box pick another by itself.
    if (cbFormat->currentIndex() == Mpeg4Format)
        cbFormat->setCurrentIndex(KvfFormat);
    cbFormat->removeItem(Mpeg4Format);
}

void AnimationDialog::accept()
{
    MapAnimation& animation = m_view.animation;
    animation.start = dtStart->dateTime();
    animation.end = dtEnd->dateTime();
    animation.steps = sbSteps->value();
    animation.recording = cbRecordingOn->isChecked();
    animation.frameRate = sbFrameRate->value();
    animation.format = cbFormat->currentIndex();
    // simplified() trims the ends and also turns runs of inner white space into one blank, so "my
    // run" is stored as "my run". play reads the fields in the same way.
    animation.outputFolder = leFolder->text().simplified();
    animation.baseFilename = leBaseFilename->text().simplified();
    m_view.session().markChanged();
    XDialog::accept();
}

// Equal times are refused as well. The entered value stays in the field, selected for retyping.
void AnimationDialog::startChanged(const QDateTime&)
{
    if (dtStart->dateTime() < dtEnd->dateTime())
        return;
    showMessageBox(tr("Start Date/Time must be earlier than End Date/Time"), this);
    dtStart->selectAll();
    dtStart->setFocus();
}

void AnimationDialog::endChanged(const QDateTime&)
{
    if (dtStart->dateTime() < dtEnd->dateTime())
        return;
    showMessageBox(tr("End Date/Time must be later than Start Date/Time"), this);
    dtEnd->selectAll();
    dtEnd->setFocus();
}

void AnimationDialog::folderClicked()
{
    const QString start = leFolder->text().trimmed().isEmpty() ? LastFolder(settingsFilePath()).path() : leFolder->text();
    const QString folder = QFileDialog::getExistingDirectory(this, tr("Output Folder"), start, QFileDialog::ShowDirsOnly);
    // A cancelled folder dialog returns an empty string, and the old folder stays.
    if (!folder.isEmpty())
        leFolder->setText(folder);
}


// Sets the span from the earliest start to the latest end of the models: 2000 to 2010 and 2005 to
// 2020 give 2000 to 2020. The two signals are blocked because start and end are set one after the
// other and may be out of order in between.
void AnimationDialog::defaultClicked()
{
    const bool startBlocked = dtStart->blockSignals(true);
    const bool endBlocked = dtEnd->blockSignals(true);
    QDateTime start;
    QDateTime end;
    if (m_models) {
        for (XModflowItem* item : m_models->GetModelItems()) {
            const ZModflowDiscretization* dis = item->model() ? gridOf(item->model())->discretization : nullptr;
            if (!dis)
                continue;
            const QDateTime first = dis->GetStartDateTime();
            const QDateTime last = dis->GetEndDateTime();
            // Each bound is checked on its own, so a model with just one valid date still
            // contributes that one.
            if (first.isValid() && (!start.isValid() || first < start))
                start = first;
            if (last.isValid() && (!end.isValid() || last > end))
                end = last;
        }
    }
    // Where no model gave a date, the value is invalid; Qt's editor ignores it and keeps what it
    // shows.
    dtStart->setDateTime(start);
    dtEnd->setDateTime(end);
    // The earlier blocking state is restored instead of simply unblocking, in case a caller had
    // blocked the signals.
    dtStart->blockSignals(startBlocked);
    dtEnd->blockSignals(endBlocked);
    sbSteps->setValue(10);
    cbRecordingOn->setChecked(false);
    sbFrameRate->setValue(4);
    cbFormat->setCurrentIndex(KvfFormat);
    leFolder->setText(m_view.session().workingFolder() + "/animation");
    leBaseFilename->setText("animation");
}

// Runs from within the events that play processes. It only raises the flag, which the loop tests
// before its next step.
void AnimationDialog::stopClicked() { m_stop = true; }

void AnimationDialog::forwardClicked() { play(true); }

void AnimationDialog::backwardClicked() { play(false); }

// Folder and name are required even with recording off, since play creates the folder in either
// case.
bool AnimationDialog::inputsComplete()
{
    if (leFolder->text().simplified().isEmpty()) {
        showMessageBox(tr("Output Folder is not specified."), this);
        return false;
    }
    if (leBaseFilename->text().simplified().isEmpty()) {
        showMessageBox(tr("Base Filename is not specified."), this);
        return false;
    }
    return true;
}

// While playing, only Stop can be used. The loop processes events, so the other controls would
// otherwise react in the middle of a run.
void AnimationDialog::setPlaying(bool playing)
{
    m_playing = playing;
    for (QWidget* widget : std::initializer_list<QWidget*>{pbForward, pbBackward, pbDefault, pbClose, gbTime, gbOption})
        widget->setEnabled(!playing);
    pbStop->setEnabled(playing);
}

// Returns when the playback has ended. Further calls arriving through the processed events are
// turned away by m_playing.
void AnimationDialog::play(bool forward)
{
    if (m_playing || !inputsComplete())
        return;
    setPlaying(true);
    Playback playback;
    playback.format = cbFormat->currentIndex();
    playback.recording = cbRecordingOn->isChecked();
    playback.folder = leFolder->text().simplified();
    playback.baseName = leBaseFilename->text().simplified();
    if (!makePath(playback.folder)) {
        showMessageBox(tr("Recording stopped: the output folder %1 could not be created.").arg(playback.folder), this);
        setPlaying(false);
        return;
    }
    // Clears a stop left over from an earlier run; without this the loop would end at its first
    // step.
    m_stop = false;
    const int steps = sbSteps->value();
    const int interval = sbInterval->value();
    const QDateTime start = dtStart->dateTime();
    const QDateTime end = dtEnd->dateTime();
    // Whole milliseconds, rounded toward zero: 10 s in 3 steps gives 3333 ms, so a forward run
    // ends at 9999 ms and a backward one at 1 ms. The spin box's minimum of 1 keeps the divisor
    // from being zero.
    const qint64 delta = start.msecsTo(end) / steps;
    QDateTime current = forward ? start : end;

    // Both are created even when nothing is recorded, because finish frees them without asking.
    playback.writer = MclCreate();
    playback.image = MclImgCreate();
    if (playback.format >= 0 && isVideo(playback.format) && !prepareVideo(playback)) {
        // finish must not run here: the wait cursor, running flag and model times have not been
        // touched yet, so there is nothing else to undo.
        MclImgFree(playback.image);
        MclWriteClose(playback.writer);
        MclFree(playback.writer);
        setPlaying(false);
        return;
    }
    playback.wasAnimating = m_view.animation.running;
    m_view.animation.running = true;
    playback.cursorSet = setWaitCursor();
    if (XCaptionFolder* captions = m_captions)
        playback.captionTime = captions->dateTime();
    // Pairs with RestoreModelTimes in finish and has to come before the first showTime.
    if (m_models)
        m_models->SaveModelTimes();

    for (int n = 0; n <= steps; ++n) {
        // k counts from the start date in both directions, so a moment has the same number either
        // way. With 10 steps and interval 5, forward shows 0, 5 and 10, and backward 10, 5 and 0.
        // With interval 3, backward skips 10 and begins at 9.
        const int k = forward ? n : steps - n;
        // Lets a click on Stop arrive before the flag is tested, also on steps that show nothing.
        QCoreApplication::processEvents();
        if (m_stop)
            break;
        if (k % interval == 0) {
            showTime(current);
            // A failed frame ends the loop but not the method, so finish still closes the files
            // and restores the view.
            if (playback.recording && !recordFrame(playback, k))
                break;
        }
        // Moves on for skipped steps too, which keeps the time matched to k.
        current = current.addMSecs(forward ? delta : -delta);
    }
    finish(playback);
    setPlaying(false);
}

// Sets the writer up for the video file and reports failures itself; on false the caller frees the
// writer and image.
bool AnimationDialog::prepareVideo(Playback& playback)
{
    const RecordingFormat& format = kFormats[playback.format];
    const QString path = playback.folder + "/" + playback.baseName + format.suffix;
    MclSetSplitting(playback.writer, format.splitting);
    const QFileInfo file(path);
    // A read-only file is reported before anything is removed.
    if (file.exists() && !file.isWritable()) {
        showMessageBox(tr("This selected file is not writable."), this);
        return false;
    }
    if (file.exists())
        QFile::remove(path);
    if (MclVideoSetFileName(playback.writer, path.toUtf8().constData()) != MclOk ||
        MclVideoSetFrameRate(playback.writer, sbFrameRate->value()) != MclOk) {
        showMessageBox(tr("Recording stopped: the file %1 could not be written.").arg(path), this);
        return false;
    }
    return true;
}

// Captions and models take the time before the redraw, so that the captured frame shows both at
// the same moment.
void AnimationDialog::showTime(const QDateTime& when)
{
    if (XCaptionFolder* captions = m_captions)
        captions->SetDateTime(when);
    if (m_models)
        m_models->SetAllModelsDateTime(when);
    redrawView();
    // Lets pending paint events through, so the frame reaches the screen while the loop is still
    // running.
    QCoreApplication::processEvents();
}

void AnimationDialog::redrawView()
{
    // The canvas brings its content up to date first; rendering before that would draw the earlier
    // state.
    if (m_view.canvas())
        m_view.canvas()->UpdateView();
    m_view.render();
}

// Returns false only after a write error, which it has then reported.
bool AnimationDialog::recordFrame(Playback& playback, int step)
{
    // Without a render window there is nothing to capture; this is no error, and the playback goes
    // on.
    if (!m_view.renderWindow())
        return true;
    // ARGB32 has four bytes per pixel, which matches the 32 bits given to the writer and leaves no
    // padding at the row ends.
    const QImage frame = MapViewGeoreference::capture(m_view.renderWindow(), 1).convertToFormat(QImage::Format_ARGB32);
    // Sent before the frame is written, so receivers get it even if writing fails.
    emit frameRecorded(step, frame);
    QString failedFile;
    if (isVideo(playback.format)) {
        const bool written =
            MclImgSetPixels(playback.image, frame.width(), frame.height(), 32, frame.constBits(), nullptr) == MclOk &&
            MclWriteImage(playback.writer, playback.image) == MclOk;
        if (!written)
            failedFile = MclFailedFile(playback.writer);
        // When the writer names no file, the message uses the path the video was opened with.
        if (!written && failedFile.isEmpty())
            failedFile = playback.folder + "/" + playback.baseName + kFormats[playback.format].suffix;
    } else {
        const bool png = playback.format == PngFormat;
        // The step is padded to six digits, so base name "animation" and step 25 give
        // animation_000025.png and the names sort by time. The largest step, 200000, still fits.
        const QString path = QString("%1/%2_%3.%4")
                                 .arg(playback.folder, playback.baseName)
                                 .arg(step, 6, 10, QLatin1Char('0'))
                                 .arg(png ? "png" : "jpg");
        if (!frame.save(path, png ? "PNG" : "JPG", 95))
            failedFile = path;
    }
    if (failedFile.isEmpty())
        return true;
    playback.failed = true;
    showMessageBox(tr("Recording stopped: the file %1 could not be written.").arg(failedFile), this);
    return false;
}

// Ends a playback that ran through, was stopped or failed. The order of the first four calls
// matters: closing completes the file and may itself fail, and the failed file's name has to be
// read before the writer is freed.
void AnimationDialog::finish(Playback& playback)
{
    MclImgFree(playback.image);
    const bool closed = MclWriteClose(playback.writer) == MclOk;
    const QString failedFile = MclFailedFile(playback.writer);
    MclFree(playback.writer);
    m_view.animation.running = playback.wasAnimating;
    restoreWaitCursor(playback.cursorSet);
    if (m_models)
        m_models->RestoreModelTimes();
    // The captions and the view show the time from before the playback again.
    if (XCaptionFolder* captions = m_captions)
        captions->SetDateTime(playback.captionTime);
    // Redraws after both models and captions have their old time back.
    redrawView();
    // An error in closing is reported only if no frame failed before, so the user gets one message
    // per playback.
    if (!closed && !playback.failed)
        showMessageBox(tr("Recording stopped: the file %1 could not be written.").arg(failedFile), this);
}
