#pragma once

#include <QDateTime>
#include <QString>

// The animation of the map through time: the Animation dialog's settings, which the project's
// global data keeps, and whether a playback is on.
struct MapAnimation {
    QDateTime start;
    QDateTime end;
    int steps = 10;
    // Frames are written while set; the flow vectors keep one magnitude range meanwhile.
    bool recording = false;
    int format = 1;
    int frameRate = 5;
    QString outputFolder;
    QString baseFilename = QStringLiteral("animation");
    bool running = false;
};
