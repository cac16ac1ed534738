#pragma once

// Steps the SEAWAT density (VDF) and viscosity (VSC) files share: the species numbers SEAWAT
// gives the active slots, and the per-period arrays of prescribed density or viscosity with their
// period statuses and flags.

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

class QTextStream;
class SeawatRecordReader;
class ZModflowPackage;
class ZMt3dData;
struct species;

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

// The species number of a record (MTRHOSPEC, MTMUSPEC, MTMUTEMPSPEC, MT3DRHOFLG ...) as its
// slot; a number that names no species of the model is refused at the record: the engine takes
// the concentrations of another array's memory there, or fails.
int requireSpeciesSlot(const ZMt3dData& transport, const SeawatRecordReader& records, int number, const QString& what);

// A species' term of an equation of state (density or viscosity): its slope and reference
// concentration.
struct Term
{
    int slot = -1;
    double slope = 0.0;
    double reference = 0.0;
};
// Adds a record's term to `terms`. The engine sums the terms of a species given twice, which is
// one term of the summed slope: d1 (C - c1) + d2 (C - c2) = (d1 + d2) (C - (d1 c1 + d2 c2) / (d1 + d2));
// slopes that sum to 0 leaving a constant are no term of a species and are refused at the record.
void addTerm(std::vector<Term>& terms, const SeawatRecordReader& records, int slot, double slope, double reference,
             const QString& what);

// Record 1's flag of the equation of state (MT3DRHOFLG, MT3DMUFLG, named `name`): below -1 it is
// refused at the record, as the engine reads an equation for 0 or more and -1 alone and below -1
// goes on with none; above 0 it is the number of a species the model has (requireSpeciesSlot).
void requireStateFlag(const ZMt3dData& transport, const SeawatRecordReader& records, int flag, const QString& name);
// The `count` species records of an equation of state, the first of `names` naming the
// species number, the second the slope and the third the reference concentration: each number
// a species of the model, a species given again one term with the one before (addTerm).
std::vector<Term> readTerms(const ZMt3dData& transport, SeawatRecordReader& records, int count,
                            const QStringList& names);
// The terms' species coupled: the flag `on` set, with the term's slope and reference.
void coupleTerms(ZMt3dData& transport, const std::vector<Term>& terms, bool species::*on, double species::*slope,
                 double species::*reference);

// The arrays belong to the model of `package`, the package whose file carries them (made with a
// model).
// Whether the period holds prescribed values of its own (its status (1, 1) or more).
bool periodHasData(const ZModflowPackage& package, const PrescribedArray& array, int period);
// The flag of a period as the engine reads it (INDENSE, INVISC): above 0 its arrays follow, one
// per layer (2: of concentrations, which the engine converts with the equation of state), 0 sets
// the reference value in every cell, below 0 keeps the period before's (the reference value in
// the first period). `fileFlags` are the flags a file gave, by period: a period of its own data
// writes 2 where the file gave 2, else 1; one without writes 0 in the first period, and later 0
// where the file gave 0, else -1.
int periodFlag(const ZModflowPackage& package, const PrescribedArray& array, int period, const QList<int>& fileFlags);
// The per-period records of the arrays: "%1 -- <flagRecord> Stress Period %2" ("6. INDENSE.") with
// the period's flag (periodFlag), the arrays after a flag above 0.
void writePeriods(const ZModflowPackage& package, QTextStream& out, const PrescribedArray& array,
                  const QString& flagRecord, const QList<int>& fileFlags);
// Reads what writePeriods writes, the flags with `records` (as the engine reads them: (I10) or
// list-directed) and the arrays with MODFLOW's array reader; a period of arrays gets the status
// (1, 1), one without none. The flags read are `fileFlags` (above 2 as 1, below 0 as -1). An array
// or flag that cannot be read is refused. False when an array cannot be stored (none is stored
// after it).
bool readPeriods(const ZModflowPackage& package, SeawatRecordReader& records, QTextStream& in, int unit,
                 const PrescribedArray& array, QList<int>& fileFlags);

}  // namespace SeawatFileSteps
