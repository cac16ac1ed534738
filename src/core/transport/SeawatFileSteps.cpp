/*
 * Helps read and write input records that tie species concentrations to an engine's equations and
 * prescribe arrays by stress period. Species numbers in the records count active species only and
 * are translated to places in the model's species list. readTerms gathers slope and reference
 * pairs, merging repeats through addTerm, and coupleTerms then puts them on the species.
 * readPeriods and writePeriods handle a flag per stress period with its layer arrays; the list of
 * flags that the first fills lets periodFlag write back distinctions the stored data status does
 * not hold.
 */
#include "core/transport/SeawatFileSteps.h"

#include "core/app/XEnum.h"
#include "core/formats/FortranFormat.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelGrid.h"
#include "core/model/species.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/transport/SeawatRecordReader.h"

#include <QTextStream>
#include <QVector>

#include <memory>

namespace SeawatFileSteps {

namespace {

// Every call makes a new object, so periodHasData and readPeriods do not share one.
std::unique_ptr<ZModflowAquiferProperty> arrayObject(const ZModflowPackage& package, const PrescribedArray& array)
{
    return std::make_unique<ZModflowAquiferProperty>(array.dataType, package.handedParts(), nullptr, array.displayName,
                                                     array.description, array.defaultValue, 1, -1e30, 1e30,
                                                     QString(), true);
}

}  // namespace

// Position in the result is the species number less 1. With the second of three species inactive
// the list is 0, 2.
QList<int> activeSlots(const ZMt3dData& transport)
{
    QList<int> activeSlotList;
    for (int i = 0; i < transport.speciesList.size(); ++i)
        if (transport.speciesList.at(i)->isActive)
            activeSlotList.append(i);
    return activeSlotList;
}

// With active slots 0 and 2, number 2 gives slot 2, while 0, negative numbers and 3 fall outside
// the list and give -1.
int slotOfSpeciesNumber(const ZMt3dData& transport, int number)
{
    return activeSlots(transport).value(number - 1, -1);
}

// Turns a number from a file into a slot and refuses one without an active species. The count in
// the message is of active species, so with one of three switched off number 3 is refused against
// 2.
int requireSpeciesSlot(const ZMt3dData& transport, const SeawatRecordReader& records, int number, const QString& what)
{
    const int slot = slotOfSpeciesNumber(transport, number);
    if (slot < 0)
        records.refuse(QStringLiteral("%1 is %2, and the model has %3 species: the engine takes the concentrations "
                                      "of species %2 from memory that holds none, or fails")
                           .arg(what)
                           .arg(number)
                           .arg(activeSlots(transport).size()));
    return slot;
}

void addTerm(std::vector<Term>& terms, const SeawatRecordReader& records, int slot, double slope, double reference,
             const QString& what)
{
    for (Term& term : terms) {
        if (term.slot != slot)
            continue;
        const double sum = term.slope + slope;
        const double constant = term.slope * term.reference + slope * reference;
        // Slopes 0.5 at reference 0 and -0.5 at 10 cancel to 0 but leave 5 at every concentration;
        // constant is then -5, hence the changed sign in the message.
        if (sum == 0.0 && constant != 0.0)
            records.refuse(QStringLiteral("%1 gives a species again, with a slope that cancels the one before and "
                                          "leaves a constant of %2, which no term of a species gives")
                               .arg(what)
                               .arg(-constant));
        term.slope = sum;
        // With both sums 0 the term stays with slope 0 and reference 0, avoiding 0 / 0.
        term.reference = sum == 0.0 ? 0.0 : constant / sum;
        return;
    }
    terms.push_back({slot, slope, reference});
}

// 0 and -1 pass without a species; a positive flag is itself a species number and must name an
// active one.
void requireStateFlag(const ZMt3dData& transport, const SeawatRecordReader& records, int flag, const QString& name)
{
    if (flag < -1)
        records.refuse(QStringLiteral("%1 is %2: the engine reads an equation of state for %1 0 or more and -1 alone, "
                                      "and below -1 goes on with none")
                           .arg(name)
                           .arg(flag));
    if (flag > 0)
        requireSpeciesSlot(transport, records, flag, name);
}

// The first of the names labels the species number in messages, so the list must not be empty. A
// count of 0 or less reads nothing and gives no terms.
std::vector<Term> readTerms(const ZMt3dData& transport, SeawatRecordReader& records, int count,
                            const QStringList& names)
{
    std::vector<Term> terms;
    for (int i = 0; i < count; ++i) {
        const SeawatRecordReader::Term term = records.term(names);
        const int slot = requireSpeciesSlot(transport, records, term.number, names.at(0));
        addTerm(terms, records, slot, term.first, term.second, names.at(0));
    }
    return terms;
}

// The member pointers let one loop fill whichever switch, slope and reference the caller picks.
// Species without a term keep their values, so earlier couplings are not cleared here. Slots must
// be valid, as readTerms requires of them.
void coupleTerms(ZMt3dData& transport, const std::vector<Term>& terms, bool species::*on, double species::*slope,
                 double species::*reference)
{
    for (const Term& term : terms) {
        species& s = *transport.speciesList[term.slot];
        s.*on = true;
        s.*slope = term.slope;
        s.*reference = term.reference;
    }
}

// A period counts only when it has a status entry with both flags above 0, the state readPeriods
// sets with 1, 1; a missing entry means no data.
bool periodHasData(const ZModflowPackage& package, const PrescribedArray& array, int period)
{
    const auto object = arrayObject(package, array);
    const auto note = object->periodDataStatus().constFind(period);
    return note != object->periodDataStatus().constEnd() && note->ExistenceFlag > 0 && note->UseFlag > 0;
}

// Stored data decide whether arrays follow, and the file's flag only picks the variant. With file
// flags 1, 0, -1, 2 and data in the first and last periods the result is 1, 0, -1, 2. A period
// beyond the list counts as 1, so without data it becomes -1. The first period has none before it
// to reuse, so without data it gets 0.
int periodFlag(const ZModflowPackage& package, const PrescribedArray& array, int period, const QList<int>& fileFlags)
{
    const int given = fileFlags.value(period, 1);
    if (periodHasData(package, array, period))
        return given == 2 ? 2 : 1;
    return period > 0 && given == 0 ? 0 : period == 0 ? 0 : -1;
}

void writePeriods(const ZModflowPackage& package, QTextStream& out, const PrescribedArray& array,
                  const QString& flagRecord, const QList<int>& fileFlags)
{
    const ModelGrid& grid = package.grid();
    const int ncol = grid.GetNumberOfColumns();
    const int nrow = grid.GetNumberOfRows();
    const QString name = modelDataTypeName(array.dataType);
    for (int period = 0; period < grid.GetNumberOfStressPeriods(); ++period) {
        const int flag = periodFlag(package, array, period, fileFlags);
        out << QStringLiteral("%1 -- %2 Stress Period %3\r\n").arg(flag).arg(flagRecord).arg(period + 1);
        // Arrays follow a positive flag only, in layer order, the same layout readPeriods expects.
        if (flag <= 0)
            continue;
        for (int layer = 0; layer < grid.GetNumberOfLayers(); ++layer)
            ZModflowUtility::writeRealArrayFromDB(
                package.engineFiles(), out, name, layer, period, -1, ncol, nrow, 0.0, false,
                array.comment);
    }
}

bool readPeriods(const ZModflowPackage& package, SeawatRecordReader& records, QTextStream& in, int unit,
                 const PrescribedArray& array, QList<int>& fileFlags)
{
    const ModelGrid& grid = package.grid();
    ModflowFileModel& files = package.engineFiles();
    const int ncol = grid.GetNumberOfColumns();
    const int nrow = grid.GetNumberOfRows();
    const QString name = modelDataTypeName(array.dataType);
    const auto object = arrayObject(package, array);
    bool stored = true;
    fileFlags.clear();
    for (int period = 0; period < grid.GetNumberOfStressPeriods(); ++period) {
        const int flag = records.integer(QStringLiteral("the array flag of stress period %1").arg(period + 1));
        // Flags above 2 are kept as 1 and negative ones as -1. The 2 has to be remembered here
        // because the period status set below is the same for 1 and 2.
        fileFlags << (flag > 2 ? 1 : flag < 0 ? -1 : flag);
        if (flag <= 0) {
            // Clears a status left from earlier data, so that periodHasData does not find arrays
            // for this period.
            object->SetPeriodStatus(period, 0, 0);
            continue;
        }
        for (int layer = 0; layer < grid.GetNumberOfLayers(); ++layer) {
            const QString what = QStringLiteral("%1 of layer %2, stress period %3").arg(array.displayName).arg(layer + 1).arg(period + 1);
            // Reading comes before the storing test, so after a failed store the remaining arrays
            // are still taken from the stream and the next flag is found in its place.
            const QList<double> values = ZModflowUtility::requireArray(files, unit, in, ncol * nrow, what,
                                                                       FortranFormat::Values::Reals, ncol);
            // Once a store fails, no further array is stored and the result stays false.
            stored = stored && files.writeStoredReals(name, layer, period, -1, values);
        }
        object->SetPeriodStatus(period, 1, 1);
    }
    object->SetBasicSettingsXML();
    return stored;
}

}  // namespace SeawatFileSteps
