#pragma once

#include "gui/widgets/XDialog.h"

#include <QDateTime>
#include <QImage>
#include <QString>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class MapView;
class XCaptionFolder;
class XModflowFolder;

// Plays the models through time from a start to an end date/time in a number of steps and
// redraws the map view at every step that is a multiple of the interval; with recording on,
// every redrawn view becomes a frame of a video file (AVI or kvf) or a numbered PNG or JPG
// picture. Playback runs inside the button's handler, processing pending events at each step,
// so Stop takes effect at the next step. Accepting stores the settings in the map view's animation.
class AnimationDialog : public XDialog
{
    Q_OBJECT

public:
    enum Format { AviFormat = 0, KvfFormat = 1, PngFormat = 2, JpgFormat = 3, Mpeg4Format = 4 };

    // Plays the models of the folder (none: only the captions' time moves) on the map of the view;
    // the captions of their folder show the time played (none: no caption does).
    AnimationDialog(MapView& view, XModflowFolder* models, XCaptionFolder* captions, QWidget* parent,
                    QString settingsFile);

    // The MPEG-4 format is offered only with both codec libraries in the program's folder.
    static bool mpeg4Available();
    bool isPlaying() const { return m_playing; }

    // The form.
    QGroupBox* gbTime;
    QDateTimeEdit* dtStart;
    QDateTimeEdit* dtEnd;
    QSpinBox* sbSteps;
    QSpinBox* sbInterval;
    QGroupBox* gbOption;
    QCheckBox* cbRecordingOn;
    QComboBox* cbFormat;
    QSpinBox* sbFrameRate;
    QLineEdit* leFolder;
    QPushButton* pbFolder;
    QLineEdit* leBaseFilename;
    QPushButton* pbDefault;
    QPushButton* pbBackward;
    QPushButton* pbStop;
    QPushButton* pbForward;
    QPushButton* pbClose;

signals:
    // Every recorded frame with its step number, as it is handed to the file.
    void frameRecorded(int step, const QImage& frame);

public slots:
    void accept() override;
    void startChanged(const QDateTime& dateTime);
    void endChanged(const QDateTime& dateTime);
    void folderClicked();
    void defaultClicked();
    void stopClicked();
    void forwardClicked();
    void backwardClicked();

private:
    struct Playback;

    void buildForm();
    void loadSettings();
    void applyFormatRule();
    void setPlaying(bool playing);
    void play(bool forward);
    bool inputsComplete();
    // Sets up the writer for a video format; false (with the message shown) when it cannot be.
    bool prepareVideo(Playback& playback);
    // Shows the models and captions at the date/time and redraws the view.
    void showTime(const QDateTime& when);
    void redrawView();
    // Hands the view's picture to the file; false (with the message shown) when it failed.
    bool recordFrame(Playback& playback, int step);
    void finish(Playback& playback);

    MapView& m_view;
    XModflowFolder* m_models;
    XCaptionFolder* m_captions;
    bool m_stop = false;
    bool m_playing = false;
};
