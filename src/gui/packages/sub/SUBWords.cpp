/*
 * Builds, once, the captions, units and tips of the ten array kinds of the subsidence package,
 * four for no-delay and six for delay interbeds. Two helpers differ just in the phrase that
 * numbers a system, so a kind has to go through the helper of its own interbed type.
 */
#include "gui/packages/sub/SUBWords.h"

namespace {

// %1 takes the number of the interbed system.
const char* const kNoDelaySystem = "no-delay interbed #%1";
const char* const kDelaySystem = "delay interbed #%1";

RecordFieldForm noDelayKind(const char* name, const char* unit, const char* tip)
{
    return RecordFieldForm(name).words(name, unit, tip).numbered(kNoDelaySystem);
}

RecordFieldForm delayKind(const char* name, const char* unit, const char* tip)
{
    return RecordFieldForm(name).words(name, unit, tip).numbered(kDelaySystem);
}

}  // namespace

const RecordFieldForms& SUBWords::values()
{
    // A local static is built on the first call, and later calls return the same object, so
    // callers may keep the reference.
    static const RecordFieldForms words(
        "ZModflowSUBPackage",
        {noDelayKind("HC", "L", "Preconsolidation head [L] for systems of no-delay interbeds."),
         noDelayKind("Sfe", "-", "Elastic skeletal storage coefficient [-] for systems of no-delay interbeds."),
         noDelayKind("Sfv", "-", "Inelastic skeletal storage coefficient [-] for systems of no-delay interbeds."),
         noDelayKind("Com", "L", "Starting compaction [L] for systems of no-delay interbeds."),
         delayKind("RNB", "-", "The factor Nequiv (in eq. 20) for systems of delay interbeds."),
         delayKind("Dstart", "L", "Starting head [L] for systems of delay interbeds."),
         delayKind("DHC", "L", "Starting preconsolidation head [L] for systems of delay interbeds."),
         delayKind("DCOM", "L", "Starting compaction [L] for systems of delay interbeds."),
         delayKind("DZ", "L", "Equivalent thickness[L] for systems of delay interbeds."),
         delayKind("NZ", "-", "Material zone number [-] for systems of delay interbeds.")});
    return words;
}
