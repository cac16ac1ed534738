/*
 * Moves the stream package's options into one plain value, which a dialog can edit and compare,
 * and back again. of() takes the values from the package and storeInto() returns them, while
 * fields() holds the keys, choices and ranges. An ISFROPT code outside the choices travels as -1,
 * so that editing the other options does not overwrite it.
 */
#include "core/packages/sfr2/SFR2Options.h"

#include "core/packages/base/RecordFieldTable.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"

#include <algorithm>

bool SFR2Options::operator==(const SFR2Options& o) const
{
    // The two real numbers are compared exactly, so the smallest difference in weight or flwtol
    // counts as a change.
    return isfropt == o.isfropt && includeConcentrations == o.includeConcentrations
           && transientRoute == o.transientRoute && numtim == o.numtim && weight == o.weight && flwtol == o.flwtol
           && nstrail == o.nstrail && isuzn == o.isuzn && nsfrsets == o.nsfrsets;
}

// Keyed as the package's settings document names them.
const RecordFieldTable<SFR2Options>& SFR2Options::fields()
{
    using Field = RecordField<SFR2Options>;
    // Built at the first call and shared afterwards. The keys must stay as they are, because of()
    // looks "isfropt" up by its text.
    static const RecordFieldTable<SFR2Options> table(
        "SFR2Options", 'g',
        {Field("isfropt", &SFR2Options::isfropt).choices({0, 1, 2, 3}),
         Field("includeConcInTransportModel", &SFR2Options::includeConcentrations),
         Field("transientRoute", &SFR2Options::transientRoute),
         Field("numtim", &SFR2Options::numtim).range(0, 99),
         Field("weight", &SFR2Options::weight),
         Field("flwtol", &SFR2Options::flwtol),
         Field("Nstrail", &SFR2Options::nstrail).range(1, 99),
         Field("Isuzn", &SFR2Options::isuzn).range(1, 999),
         Field("Nsfrsets", &SFR2Options::nsfrsets).range(1, 999)});
    return table;
}

SFR2Options SFR2Options::of(const ZModflowSFR2Package& p)
{
    const std::vector<int>& codes = fields().find("isfropt")->allowedValues();
    SFR2Options o;
    // The codes come from the field table, so a new choice there is accepted here as well. A
    // package code of 2 passes unchanged; a code of 5 becomes -1.
    o.isfropt = std::find(codes.begin(), codes.end(), p.isfropt) != codes.end() ? p.isfropt : -1;
    o.includeConcentrations = p.includesConcInTransportModel();
    o.transientRoute = p.transientRoute;
    o.numtim = p.numtim;
    o.weight = p.weight;
    o.flwtol = p.flwtol;
    o.nstrail = p.Nstrail;
    o.isuzn = p.Isuzn;
    o.nsfrsets = p.Nsfrsets;
    return o;
}

void SFR2Options::storeInto(ZModflowSFR2Package& p) const
{
    // With the package's code 5 read as -1, this test leaves the 5 in place while the other
    // options are stored.
    if (isfropt >= 0)
        p.isfropt = isfropt;
    p.setIncludeConcInTransportModel(includeConcentrations);
    p.transientRoute = transientRoute;
    p.numtim = numtim;
    p.weight = weight;
    p.flwtol = flwtol;
    p.Nstrail = nstrail;
    p.Isuzn = isuzn;
    p.Nsfrsets = nsfrsets;
}
