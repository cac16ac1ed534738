#pragma once

#include <QString>

// Which release an engine program is, as its own banner says: the title line and the version
// ("MODFLOW-NWT-SWR1", "1.2.0" of "Version 1.2.0 03/01/2020"). The banner is read by starting the
// program once with no argument and no input in an empty scratch folder, where the engines print
// it and stop at their prompt for the name file; what it said is kept for that program file (its
// path, size and time of change), so that a program replaced by another release is read again.
class EngineRelease
{
public:
    // Empty (unknown) when the program did not start or printed no version.
    QString title;
    QString version;

    bool known() const { return !version.isEmpty(); }
    bool isModflowNwt() const;
    // "MODFLOW-NWT 1.2.0", "GSFLOW 2.2.1"; the title alone when no version was read.
    QString name() const;

    // What the banner of that program says; an absolute path or a bare name found on PATH.
    static EngineRelease of(const QString& program);
    // The title and version of a banner's text: the first line that is not blank and is not
    // the maker's line ("U.S. GEOLOGICAL SURVEY ..."), and the first "Version <number>" (GSFLOW
    // 2.2: "Version: <number>").
    static EngineRelease fromBanner(const QString& banner);

    // Whether the release's UZF package reads its CAPILLARYUZET flag without setting it
    // (MODFLOW-NWT 1.2.0): the unsaturated zone's evapotranspiration of such a run then depends
    // on where the system happens to lay out the engine's memory.
    bool leavesUzfFlagUnset() const;
    // The release that mends that fault.
    static QString releaseMendingUzfFlag();
};
