#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

// The files two runs of one model wrote beside each other (the original's and the program's),
// paired and compared: every output both runs wrote, binary ones word by word, text ones number
// by number, each within the tolerances of the heads.
namespace runoutputs {

// The files of `folder` a run wrote (changed after `since`) and that hold something.
QStringList writtenSince(const QString& folder, const QDateTime& since);

struct OutputPair {
    QString theirs, ours;  // file names in their folders
};

// Pairs each of their outputs with one of ours: the file of the same name, else the file our
// name file lists on the unit their name file gives it, else (the program names its outputs and
// units its own way) a file of the same form: a binary file of the same size (and the same label
// of its first record where it is a head file: heads, drawdowns), a text file of the same lines in
// which only the numbers may differ. Their outputs without a partner are `unpaired`.
QVector<OutputPair> pairOutputs(const QString& theirFolder, const QString& theirNameFile, const QStringList& theirOutputs,
                                const QString& ourFolder, const QString& ourNameFile, const QStringList& ourOutputs,
                                QStringList& unpaired);

// Compares two text outputs line by line: their words must be equal, numbers within the
// tolerances. Empty when they agree, else the first difference.
QString compareTextOutputs(const QString& expectedPath, const QString& actualPath, double relativeTolerance,
                           double absoluteTolerance);

// Either comparison, as the file's bytes say (a NUL byte makes it binary).
QString compareOutputs(const QString& expectedPath, const QString& actualPath);

// A file of Fortran sequential records (a 4-byte length before and after each record, as the
// engine writes a unit its name file does not name) as the bytes of its records alone; the
// bytes unchanged when they are not such records.
QByteArray withoutRecordMarkers(const QByteArray& bytes);

// The records of a cell-by-cell budget file (full arrays or compact) of the labels the first
// file holds, taken from the second in its order: what a run that saves every package's flows
// holds of a run that saves fewer. Empty when either is no budget file or the second lacks one
// of the first's records.
QByteArray budgetRecordsOf(const QByteArray& fewer, const QByteArray& every);

// The differences between the files two builds wrote into their folders and sub-folders (their logs aside,
// which name the folders and the clock, and the clock of a file's first line): one text per file that only one of them holds or
// whose bytes differ, with the first differing line. Empty when they are the same bytes;
// `fileCount` becomes the number of files the first build wrote.
QStringList builtFileDifferences(const QString& firstFolder, const QString& secondFolder, int& fileCount);

}  // namespace runoutputs
