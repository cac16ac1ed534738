#pragma once

// Steps the SEAWAT density (VDF) and viscosity (VSC) files share: the species numbers SEAWAT
// gives the active slots, free-format tokens, the first record after comments, and the
// per-period arrays of prescribed density or viscosity with their period statuses.

#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;
class ZModflowPackage;
class ZMt3dData;

namespace SeawatFileSteps {

// The prescribed array of a period-dependent SEAWAT value (density or viscosity).
struct PrescribedArray
{
    int dataType;         // XEnum
    QString displayName;  // of its array object
    QString description;
    double defaultValue;
    QString comment;      // of the written arrays, "-- 7. DENSE(NCOL, NROW)"
};

// The slot (index into speciesList) of every active species; SEAWAT's species number of slot
// activeSlotList[i] is i + 1.
QList<int> activeSlots(const ZMt3dData& transport);
// The slot of SEAWAT's species number, -1 when no active species has it.
int slotOfSpeciesNumber(const ZMt3dData& transport, int number);

// A line's values, split at commas and white space.
QStringList tokens(const QString& line);
// The first line that is neither blank nor a "#" comment, simplified and upper-cased.
QString firstRecordLine(QTextStream& in);

// The arrays belong to the model of `package`, the package whose file carries them (made with a
// model).
// Whether the period holds prescribed values of its own (its status (1, 1) or more).
bool periodHasData(const ZModflowPackage& package, const PrescribedArray& array, int period);
// The per-period records of the arrays: "%1 -- <flagRecord> Stress Period %2" ("6. INDENSE.") with 1 for a period
// of its own data (its arrays follow, one per layer), else 0 in the first period and -1 later.
void writePeriods(const ZModflowPackage& package, QTextStream& out, const PrescribedArray& array,
                  const QString& flagRecord);
// Reads what writePeriods writes; an array that cannot be read is kept as zeros. Periods read
// get the status (1, 1). False when an array cannot be stored (none is stored after it).
bool readPeriods(const ZModflowPackage& package, QTextStream& in, int unit, const PrescribedArray& array,
                 QTextStream* log);

}  // namespace SeawatFileSteps
