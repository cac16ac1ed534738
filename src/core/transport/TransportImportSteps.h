#pragma once

// Steps the imports of the transport packages share: the check that the species the file speaks
// of have slots, and reading an array with its log line.

#include <QList>
#include <QString>

class ModflowFileModel;
class QTextStream;
class ZMt3dData;
class species;

namespace TransportImportSteps {

// False, with a log line, when a species' index lies outside the transport model's slots: its
// arrays would be stored under a species no list holds.
bool speciesFitSlots(const ZMt3dData& transport, const QList<species>& active, QTextStream* log);

// "[%1]\r\n": the outcome of a record whose log line was written before it was read.
QString bracketedOutcome();

// The next line, or an empty one at the end of the file (records the engine reads as blank).
QString lineOrEmpty(QTextStream& in);

// Reads one array (Mt3dArrayRecords::requireArray): logs `before`, then `after` with %1 "OK" or,
// when the array cannot be read, "Failed" before the refusal goes on.
QList<double> readLoggedArray(ModflowFileModel& model, int unit, QTextStream& in, int ncol, int nrow,
                              const QString& what, QTextStream* log, const QString& before, const QString& after);

}  // namespace TransportImportSteps
