/*
 * Plays two models through the animation dialog and checks the recorded pictures and videos, the
 * messages, and that each model returns to the time it had before. The fixture's dialog() prepares
 * a recording and collects every emitted frame in steps and frames, which the tests compare with
 * the files on disk. Playback runs inside the click on the play button, so a test can check
 * results right after the click, and anything that must happen during playback has to hang on the
 * frameRecorded signal. A watcher closes message boxes meanwhile, as an open one would block the
 * run.
 */
#include "gui/canvas/MapView.h"
#include "core/model/ModelTestProject.h"
#include "gui/model/MainWindowProject.h"
#include "support/ModalWatcher.h"
#include "support/TestSupport.h"

#include "gui/app/GAppData.h"
#include "gui/dialogs/AnimationDialog.h"
#include "gui/maps/XCaptionFolder.h"
#include "gui/maps/XCaptionItem.h"
#include "gui/maps/XCaptionSettingTable.h"
#include "gui/model/XModflowFolder.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"

#include "kvf.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <optional>
#include <QStandardPaths>

// The comparison covers date, period and step together, so a playback that puts back the date but
// leaves the period or step behind counts as not restored.
struct AnimatedModelTime {
    QDateTime when;
    int period;
    int step;
    bool operator==(const AnimatedModelTime& o) const { return when == o.when && period == o.period && step == o.step; }
};

class AnimationDialogTest : public MainWindowProject
{
protected:
    void SetUp() override
    {
        // The base class has to be set up first, since models() and the grids below depend on it.
        MainWindowProject::SetUp();
        first = models()->AddNewModel(uniformGrid(5, 4, 2, 3));
        second = models()->AddNewModel(uniformGrid(5, 4, 2, 2));
        ASSERT_TRUE(first && second);
        ZModflowDiscretization* dis = first->model()->grid().discretization;
        start = dis->GetStartDateTime();
        end = dis->GetEndDateTime();
        // Each model stands somewhere of its own before the playback.
        ASSERT_TRUE(XModflowFolder::SetModelDateTime(first, dis->GetTimeStepEndDateTime(1, 0)));
        // Only the path is formed here. The folder does not exist yet, and playback has to create
        // it.
        out = dir.filePath("frames");
    }

    // The list follows the order of the model items, so two snapshots are comparable only while no
    // model is added, removed or moved.
    QList<AnimatedModelTime> modelTimes() const
    {
        QList<AnimatedModelTime> times;
        for (XModflowItem* item : models()->GetModelItems())
            times << AnimatedModelTime{item->model()->m_currentDateTime, item->model()->grid().currentStressPeriod,
                               item->model()->grid().currentTimeStep};
        return times;
    }

    // A dialog over the first model's whole simulation, recording into `out`.
    std::unique_ptr<AnimationDialog> dialog(int stepCount, int interval, int format)
    {
        auto d = std::make_unique<AnimationDialog>(appData.mapView(), models(), captionFolder(), window.get(), GAppData::settingsFile());
        d->dtEnd->setDateTime(end);
        d->dtStart->setDateTime(start);
        d->sbSteps->setValue(stepCount);
        d->sbInterval->setValue(interval);
        d->cbRecordingOn->setChecked(true);
        d->cbFormat->setCurrentIndex(format);
        d->leFolder->setText(out);
        d->leBaseFilename->setText("animation");
        d->show();
        // This connection is made before any that a test adds, and slots run in the order of
        // connection, so steps and frames already hold the current frame when a test's own handler
        // runs. The handler uses the fixture's members, so the dialog must not outlive the
        // fixture.
        QObject::connect(d.get(), &AnimationDialog::frameRecorded, [this](int step, const QImage& frame) {
            steps << step;
            frames << frame;
        });
        return d;
    }

    // Closes and records every message box, so that none waits for a person.
    std::optional<testsupport::ModalWatcher> messages{std::in_place};
    XModflowItem* first = nullptr;
    XModflowItem* second = nullptr;
    QDateTime start;
    QDateTime end;
    QString out;
    // These two grow in the order of emission and stay parallel: frames[i] is the picture of
    // steps[i]. A test that plays more than once has to clear both in between.
    QList<int> steps;
    QList<QImage> frames;
};

// Folders are left out and a missing folder gives an empty list. Sorting by name equals sorting by
// step, because the step numbers in the file names are padded with zeros.
static QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

TEST_F(AnimationDialogTest, PicturesAreWrittenAtMultiplesOfTheInterval)
{
    const QList<AnimatedModelTime> before = modelTimes();
    struct Case {
        QPushButton* AnimationDialog::*button;
        QList<int> order;
    };
    // With 12 steps and an interval of 5, only 0, 5 and 10 are multiples, so the last step, 12,
    // gives no picture. Backward playback meets the same multiples in reverse, and since files are
    // named after the step and not after the order of writing, both directions leave the same
    // three names.
    for (const Case& c : {Case{&AnimationDialog::pbForward, {0, 5, 10}}, Case{&AnimationDialog::pbBackward, {10, 5, 0}}}) {
        // Files of the forward run would otherwise satisfy the check of the backward run.
        QDir(out).removeRecursively();
        steps.clear();
        frames.clear();
        auto d = dialog(12, 5, AnimationDialog::PngFormat);
        QTest::mouseClick(d.get()->*c.button, Qt::LeftButton);
        EXPECT_EQ(steps, c.order);
        EXPECT_EQ(filesIn(out), (QStringList{"animation_000000.png", "animation_000005.png", "animation_000010.png"}));
        // Step 5 is the second of three frames in either direction, so frames[1] is its
        // counterpart both times.
        QImage written(QDir(out).filePath("animation_000005.png"));
        ASSERT_EQ(frames.size(), 3);
        EXPECT_EQ(written.size(), frames[1].size());
        EXPECT_EQ(modelTimes(), before) << "every model gets its former time back";
        EXPECT_TRUE(messages->texts().isEmpty()) << messages->texts().join('|').toStdString();
        EXPECT_TRUE(d->pbForward->isEnabled());
        EXPECT_FALSE(d->pbStop->isEnabled());
    }
}

TEST_F(AnimationDialogTest, KvfFramesReadBackAsGrabbed)
{
    // Steps 0 to 4 with an interval of 1 give five frames, one more than the step count.
    auto d = dialog(4, 1, AnimationDialog::KvfFormat);
    d->sbFrameRate->setValue(7);
    QTest::mouseClick(d->pbForward, Qt::LeftButton);
    ASSERT_EQ(frames.size(), 5);
    kvf_handle* reader = kvf_handle_alloc();
    ASSERT_EQ(kvf_open(reader, QDir(out).filePath("animation.kvf").toUtf8().constData()), KVF_OK);
    int count = 0, codec = 0, width = 0, height = 0, bits = 0, key = 0;
    double rate = 0;
    kvf_video_get_format(reader, &count, &codec, &width, &height, &bits, &rate, &key);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(QSize(width, height), frames[0].size());
    EXPECT_DOUBLE_EQ(rate, 7.0);
    // The check of the count above does not end the test, so the loop is bounded by both lengths
    // to keep frames[i] in range.
    for (int i = 0; i < count && i < frames.size(); ++i) {
        // A 32-bit format has no padding at the end of a row, so the reader can fill the image as
        // one block. QImage also compares the format, so it has to match that of the grabbed
        // frames.
        QImage frame(width, height, QImage::Format_ARGB32);
        kvf_video_seek(reader, unsigned(i));
        ASSERT_EQ(kvf_video_read(reader, frame.bits()), KVF_OK);
        EXPECT_EQ(frame, frames[i]) << "frame " << i;
    }
    kvf_close(reader);
    kvf_handle_free(reader);
}

TEST_F(AnimationDialogTest, AviOpensInFfprobe)
{
    if (QStandardPaths::findExecutable("ffprobe").isEmpty())
        GTEST_SKIP() << "ffprobe (package ffmpeg) is not installed";
    // Steps 0, 2, 4 and 6 are recorded, which makes the four frames expected below.
    auto d = dialog(6, 2, AnimationDialog::AviFormat);
    QTest::mouseClick(d->pbForward, Qt::LeftButton);
    ASSERT_EQ(frames.size(), 4);
    QProcess probe;
    // The option -count_frames makes ffprobe decode the stream instead of trusting the header, and
    // p=0 drops the section name, so the output is just width, height and the number of frames
    // read.
    probe.start("ffprobe", {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                            "stream=width,height,nb_read_frames", "-of", "csv=p=0", QDir(out).filePath("animation.avi")});
    ASSERT_TRUE(probe.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(probe.readAllStandardOutput()).trimmed(),
              QString("%1,%2,4").arg(frames[0].width()).arg(frames[0].height()));
}

TEST_F(AnimationDialogTest, StopClosesTheVideoAndRestoresTheModels)
{
    const QList<AnimatedModelTime> before = modelTimes();
    auto d = dialog(10, 1, AnimationDialog::KvfFormat);
    QList<AnimatedModelTime> during;
    QObject::connect(d.get(), &AnimationDialog::frameRecorded, [&](int step, const QImage&) {
        during = modelTimes();
        // The click arrives while playback is still inside the signal for step 1. That frame is
        // kept, and the loop ends before step 2.
        if (step == 1)
            QTest::mouseClick(d->pbStop, Qt::LeftButton);
    });
    QTest::mouseClick(d->pbForward, Qt::LeftButton);
    EXPECT_EQ(steps, (QList<int>{0, 1})) << "Stop takes effect at the next step";
    // The snapshot dates from step 1, the last frame emitted. Without this check, the next one
    // would also pass if playback had never moved the models.
    EXPECT_NE(during, before) << "the models moved while playing";
    EXPECT_EQ(modelTimes(), before);
    kvf_handle* reader = kvf_handle_alloc();
    ASSERT_EQ(kvf_open(reader, QDir(out).filePath("animation.kvf").toUtf8().constData()), KVF_OK)
        << "the video is complete";
    int count = 0, codec = 0, width = 0, height = 0, bits = 0, key = 0;
    double rate = 0;
    kvf_video_get_format(reader, &count, &codec, &width, &height, &bits, &rate, &key);
    // Steps 0 and 1 were recorded before the stop, and both must be in the closed file.
    EXPECT_EQ(count, 2);
    kvf_close(reader);
    kvf_handle_free(reader);
}

TEST_F(AnimationDialogTest, UnwritableOutputStopsWithTheFileNamedAndRestoresTheModels)
{
    const QList<AnimatedModelTime> before = modelTimes();
    ASSERT_TRUE(QDir().mkpath(out));
    // A plain file cannot have children, so creating a folder below it fails whatever the user's
    // rights.
    ASSERT_TRUE(testsupport::writeWholeFile(dir.filePath("plain"), "x"));
    // Paths nobody can write, not even the super-user: below a plain file, or a folder in the way.
    ASSERT_TRUE(QDir(out).mkpath("animation_000005.png"));
    ASSERT_TRUE(QDir(out).mkpath("animation.avi"));
    struct Case {
        const char* what;
        QString folder;
        int format;
        QString named;
        QList<int> recorded;
    };
    // The recorded steps show where each failure strikes. The bad folder is noticed before any
    // frame. The blocked picture lets step 0 through and fails at step 5, and the blocked video
    // fails at step 0; both failing steps are still listed, because a frame is announced before
    // its writing has failed.
    const Case cases[] = {
        {"folder below a file", dir.filePath("plain/frames"), AnimationDialog::PngFormat, dir.filePath("plain/frames"), {}},
        {"picture in the way", out, AnimationDialog::PngFormat, QDir(out).filePath("animation_000005.png"), {0, 5}},
        {"video in the way", out, AnimationDialog::AviFormat, QDir(out).filePath("animation.avi"), {0}},
    };
    for (const Case& c : cases) {
        steps.clear();
        frames.clear();
        auto d = dialog(12, 5, c.format);
        d->leFolder->setText(c.folder);
        messages->clear();
        QTest::mouseClick(d->pbForward, Qt::LeftButton);
        // Waits up to three seconds for the box to be recorded, so the check does not depend on
        // its text being there the moment the click returns.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !messages->texts().isEmpty(); }, 3000)) << c.what;
        ASSERT_EQ(messages->texts().size(), 1) << c.what;
        EXPECT_TRUE(messages->texts().first().contains(c.named)) << c.what << ": " << messages->texts().first().toStdString();
        EXPECT_EQ(steps, c.recorded) << c.what << ": playback stops at the failed frame";
        EXPECT_EQ(modelTimes(), before) << c.what;
        EXPECT_TRUE(d->pbForward->isEnabled()) << c.what;
    }
}

TEST_F(AnimationDialogTest, CaptionTimeAdvancesWithTheFrames)
{
    first->setAsActiveModel();  // the model whose periods the caption shows
    XCaptionFolder* captions = captionFolder();
    ASSERT_NE(captions, nullptr);
    captions->AddXItem();
    XCaptionItem* caption = captions->captionItems().value(0);
    ASSERT_NE(caption, nullptr);
    auto* table = qobject_cast<XCaptionSettingTable*>(caption->settingTable());
    table->item(XCaptionSettingTable::TextRow, 1)->setText("{d} {hh} P{p}");  // short enough to be drawn whole
    // Two steps give three frames, at the start, the middle and the end of the simulation.
    auto d = dialog(2, 1, AnimationDialog::PngFormat);
    QStringList shown;
    QObject::connect(d.get(), &AnimationDialog::frameRecorded,
                     [&](int, const QImage&) { shown << caption->shownText(); });
    QTest::mouseClick(d->pbForward, Qt::LeftButton);
    // Halfway through the three periods lies inside the second, hence period 2 for this frame.
    const QDateTime middle = start.addMSecs(start.msecsTo(end) / 2);
    auto text = [](const QDateTime& t, int period) {
        return t.toString("dd hh") + QString(" P%1").arg(period);
    };
    EXPECT_EQ(shown, (QStringList{text(start, 1), text(middle, 2), text(end, 3)}));
    ASSERT_EQ(frames.size(), 3);
    EXPECT_NE(frames[0], frames[2]) << "the drawn caption changes between frames";
}

TEST_F(AnimationDialogTest, StoredMpeg4FormatShowsKvfAndAcceptStoresTheSettings)
{
    // The fallback to KVF shows only where MPEG-4 is not available, so the rest of the test rests
    // on this.
    ASSERT_FALSE(AnimationDialog::mpeg4Available());
    appData.mapView().animation.format = AnimationDialog::Mpeg4Format;
    appData.mapView().animation.steps = 37;
    AnimationDialog d(appData.mapView(), models(), captionFolder(), window.get(), GAppData::settingsFile());
    EXPECT_EQ(d.cbFormat->count(), 4);
    EXPECT_EQ(d.cbFormat->currentText(), "KVF (Video)");
    EXPECT_EQ(d.sbSteps->value(), 37);
    EXPECT_EQ(d.sbInterval->value(), 1);
    // Accepting trims the name and reduces inner runs of blanks to one.
    d.leBaseFilename->setText("  my   movie ");
    d.cbFormat->setCurrentIndex(AnimationDialog::JpgFormat);
    // Clears the mark left by the setup, so that a changed session can only come from accept().
    appData.session().setChanged(false);
    d.accept();
    EXPECT_EQ(appData.mapView().animation.format, AnimationDialog::JpgFormat);
    EXPECT_EQ(appData.mapView().animation.baseFilename, "my movie");
    EXPECT_TRUE(appData.session().isChanged());

    // The stored format is JPG and the stored step count 37 by now, so this dialog opens with
    // settings that differ from the defaults, and the KVF format below must come from
    // defaultClicked().
    AnimationDialog defaults(appData.mapView(), models(), captionFolder(), window.get(), GAppData::settingsFile());
    defaults.defaultClicked();
    EXPECT_EQ(defaults.dtStart->dateTime(), start);
    EXPECT_EQ(defaults.dtEnd->dateTime(), end) << "the latest end over the models";
    EXPECT_EQ(defaults.cbFormat->currentIndex(), AnimationDialog::KvfFormat);
    EXPECT_EQ(defaults.sbFrameRate->value(), 4);
    EXPECT_FALSE(defaults.cbRecordingOn->isChecked());
}

TEST_F(AnimationDialogTest, FileMenuOpensTheDialogAndCloseStoresItsSettings)
{
    // The watcher closes modal windows and would shut the dialog before the timer's code could use
    // it.
    messages.reset();  // the dialog itself is the modal window here
    QString title;
    bool titleOnly = false;
    // The menu slot blocks until the dialog closes, so this has to be scheduled beforehand; it
    // then runs in the dialog's own event loop. The captured locals stay alive because the slot
    // returns before the test ends.
    QTimer::singleShot(0, [&] {
        auto* d = qobject_cast<AnimationDialog*>(QApplication::activeModalWidget());
        if (!d) {
            QApplication::closeAllWindows();  // no dialog to close: fail rather than wait
            return;
        }
        title = d->windowTitle();
        titleOnly = !(d->windowFlags() & Qt::WindowMinMaxButtonsHint);
        d->sbSteps->setValue(24);
        QTest::mouseClick(d->pbClose, Qt::LeftButton);
    });
    window->fileMenu()->Animation_slot();
    EXPECT_EQ(title, "Animation");
    EXPECT_TRUE(titleOnly);
    EXPECT_EQ(appData.mapView().animation.steps, 24);
}
