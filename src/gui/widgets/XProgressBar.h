#pragma once

#include <QLabel>
#include <QProgressBar>
#include <QSpacerItem>
#include <QWidget>

// The status bar's progress display: a caption with a bar, and a second caption with a bar for
// a nested step. While m_bSuppressed is set (a project open or save drives the display) the
// operations that objects call for their own progress do nothing.
class XProgressBar : public QWidget
{
    Q_OBJECT

public:
    explicit XProgressBar(QWidget* parent = nullptr);

    virtual void SetProgress(int value, int maximum);
    virtual void SetValue(int value);
    virtual void SetMaximum(int maximum);
    virtual void Advance(int step);
    virtual void Step();
    virtual void SetSecondMaximum(int maximum);
    virtual void SetSecondProgress(int value, int maximum);
    virtual void SetSecondValue(int value);
    virtual void AdvanceSecond(int step);
    virtual void ShowFirst(bool on);
    virtual void ShowSecond(bool on);

    void SetMessage(const QString& text);
    void SetSecondMessage(const QString& text);
    // A note, painted with the window's next paint: it is shown from event handlers (the window
    // resized, the mouse on the map), where running the event loop would lay the main window out
    // again, and delete its running layout animations, while its layout is under way.
    void ShowText(const QString& text);
    // True while one of the bars is shown (a note shows the caption alone).
    bool isShowingProgress() const;

    QSpacerItem* m_pGapSpacer;
    QLabel* m_pLabel;
    QProgressBar* m_pProgressBar;
    QLabel* m_pLabel2;
    QProgressBar* m_pProgressBar2;
    bool m_bSuppressed = false;
    QSpacerItem* m_pEndSpacer;

public slots:
    virtual void hide();
    virtual void updateProgress(int step, int total, QString text);
};
