#pragma once

#include <QString>

class QTextStream;
class ZModflowData;

// MT3D-USGS's contaminant treatment systems (the CTS file) name each of their extraction and
// injection wells by its cell and its number IW. With ICTSPKG 1 the number is the place of the
// well among the flow model's WEL records of the stress period, as the link file lists them; at
// every transport step the engine takes the source of the IW-th well and stops where its cell is
// not the one the CTS file gives ("MISMATCH IN CTS WELL AND WEL FILE"), or where no source has
// that number ("WELL NOT FOUND").
//
// The program keeps no treatment systems: the import passes the file over, once it has been read
// as the engine reads it and what the engine stops on in it has been refused.
class CtsWellCheck
{
public:
    // The engine's words where a CTS well's cell is not its WEL record's.
    static constexpr const char* kMismatch = "MISMATCH IN CTS WELL AND WEL FILE";

    // Reads the CTS file `path` for the flow model's stress periods and the transport model's
    // species and refuses (ModflowReadError, at the CTS line) the first stop of the engine: a
    // first record that leaves ICTSPKG unset, a count above its maximum, NCTS below 0 in the
    // first period, an unknown treatment option, a
    // well whose WEL record lies in another cell, a well number no WEL record of the period or
    // of one before it has (or, without WEL or MNW2 wells to number, any well number but 0).
    // Where the wells cannot be checked (the WEL file not read by this import, the wells of
    // MNW2) `log` says so and the file is read no further.
    static void check(ZModflowData& model, const QString& path, QTextStream* log);

    // Makes the transport model's import run the check on the CTS file it passes over.
    static void registerCheck();
};
