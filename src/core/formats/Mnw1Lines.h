#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The lines of an MNW1 file that name files, as the program writes them and as MODFLOW's MNW1
// reader (GWF2MNW17AR, RP and OT of MODFLOW-2005 and MODFLOW-NWT) reads them. It reads 256
// characters of each line, cut at "!", passes over lines that begin with "#" and reads the
// records of another file where a line holds "REDIRECT" and a colon. A FILE: record's name runs
// from "FILE:" to the first blank (a comma is part of it). A node line's site label is the 32
// characters after "SITE:" up to a blank or tab; where the file has both a BYNODE and a QSUM
// record, the engine writes one file for each label at the end of the run,
// "<prefix>.<label>.txt", the prefix given by "PREFIX:".
namespace Mnw1Lines {

constexpr int kLineLength = 256;
constexpr int kSiteLabelBytes = 32;
// The prefix of the per-well files the program writes.
constexpr const char* kWellFilePrefix = "MNW1Output";

// "FILE:<name> <tag>:<unit> ALLTIME", the record of an output (tag BYNODE or QSUM).
QString fileRecord(const QString& name, const char* tag, int unit);
// The name the engine opens for the FILE: record of a line: from after "FILE:" (in any letter
// case) to the first blank within the 256 characters it reads; empty without a FILE: record.
QString fileNameRead(const QByteArray& line);

// The site label as the program writes it after "SITE:": the label's first word, each character
// other than a letter, a digit, "-", "_" and "." as "_", within the 32 bytes the engine keeps. So
// the file the engine makes of it is one plain name of the model folder, and the lines of the
// well tables it begins hold no character a shell reads specially.
QString siteWord(const QString& label);
// The label the engine reads from a node line; empty without "SITE".
QString siteLabelRead(const QByteArray& line);
// The file the engine writes for a well: "<prefix>.<label>.txt".
QString wellFileName(const QString& prefix, const QString& label);

// Why the engine would not read a line the program writes as the record it is: a line holding
// "REDIRECT" and a colon switches its reading to another file, one holding "RETURN" and "CONTROL"
// ends it. Empty where it reads the record.
QString lineProblem(const QString& line);

// What an MNW1 file has the engine open, read as the engine reads it: the files it writes (the
// FILE: records' outputs and the per-well files) and the files its lines switch the reading to.
// `read` gives the bytes of a file the reading switches to (empty when it may not be read).
struct Opened {
    QStringList written;
    QStringList redirected;
};
Opened openedBy(const QString& fileName, const QByteArray& text, const std::function<QByteArray(const QString&)>& read);

}  // namespace Mnw1Lines
