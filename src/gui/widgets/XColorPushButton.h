#pragma once

#include <QColor>
#include <QMap>
#include <QWidget>

class QFrame;

// A colour swatch with a "..." button; the owner opens its colour dialog on changeColorClicked()
// and repaints the swatch.
class XColorPushButton : public QWidget
{
    Q_OBJECT
public:
    explicit XColorPushButton(QWidget* parent);

    // Paints one 20-pixel stripe per interval of the ramp, in the colour of its lower key,
    // scaled to the swatch. A ramp of fewer than two entries paints nothing.
    void SetColorRamp(const QMap<double, QColor>& ramp);

    QFrame* m_pSwatch;

signals:
    void changeColorClicked();
};
