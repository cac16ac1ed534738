#pragma once

#include "core/modpath/Particle.h"

#include <QColor>
#include <QList>
#include <QString>

class ZModflowPathline;

// The particle file: a small CR LF text file of starting locations (cell, local position,
// time, status, colour and tag per line) that exchanges starting points, and the end points of
// a run as starting points of another, between instances and projects.
class ParticleFile
{
public:
    // How imported particles take their release time and colour.
    struct ImportOptions {
        bool useReleaseTime = false;  // false: the times stored in the file
        double releaseTime = 0.0;     // model time, used with useReleaseTime
        bool useColor = false;        // false: the colours stored in the file
        QColor color;
    };
    enum class ReadStatus { Read, NotReadable, NoMarker, Refused };

    // The file text for the particles; endPoints writes their elapsed rather than release times.
    static QByteArray compose(const QList<Particle>& particles, bool endPoints, const QString& programName,
                              const QString& programVersion);
    // The starting points, or the end points whose status is at most 1, of an instance.
    static QList<Particle> startingPoints(const ZModflowPathline& instance);
    static QList<Particle> finishedEndPoints(const ZModflowPathline& instance);

    // Adds the file's particles to the instance's starting points. Lines with fewer than seven
    // fields, a number that does not convert, a status above 1 or a cell outside the grid are
    // skipped. added: the number of particles added. A count line that holds no whole number of
    // particles is refused (Refused, nothing added) with its file, line and reason in refusal.
    static ReadStatus read(const QString& path, ZModflowPathline& instance, const ImportOptions& options,
                           int* added = nullptr, QString* refusal = nullptr);
    // The model time of a release date, within 0 and the simulation length.
    static double clampedReleaseTime(const ZModflowPathline& instance, double modelTime);
};
