#pragma once

#include <QString>
#include <QStringList>

// What MT3D-USGS stops on as it opens the files of its name file, refused before the import
// reads any of them: an entry without its three fields, a unit that is no whole number, a first
// entry other than LIST, a file type the engine does not know, a unit it cannot open a file on
// (negative, 99: its own name file's) or that two files share (a unit of 0 standing for the
// type's own unit), a CTS file on a unit other than the one the engine reads it from (an SFT,
// LKT or UZT2 file too, where the link file holds the flows it is read for), and a name file
// without the FTL, GCG or ADV entry. A SEAWAT name file is not checked here.
class Mt3dNameFileCheck
{
public:
    // Throws a ModflowReadError naming the file and line of the first fault. linkedTypes: the
    // types of "sft", "lkt" and "uzt2" whose flows the flow model's link file holds.
    static void refuseWhatTheEngineStopsOn(const QString& nameFile, const QStringList& linkedTypes = {});
    // The FTL entry reads the link file as text (FREE) or unformatted; a link file the flow
    // model's LMT6 file (lmtFileName) has MODFLOW write in the other form stops the engine at
    // its first record. Throws a ModflowReadError at the FTL entry's line.
    static void refuseALinkFileOfTheOtherForm(const QString& nameFile, bool linkFormatted, const QString& lmtFileName);
    // The unit the engine opens an entry's file on: a unit of 0 is the type's own (BTN 1 ...),
    // a concentration file's -201 to -399 the positive unit.
    static int unitOpened(const QString& type, int unit);
};
