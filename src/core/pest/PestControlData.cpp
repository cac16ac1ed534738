/*
 * Writes the control section of PEST's control file and keeps its variables in a stored XML
 * document. WriteControlData first asks the owner's observation, parameter and prior information
 * objects for their current counts, keeps the observation and parameter counts in members, and
 * then prints the section line by line. writeXML and readXML pass the same field list,
 * visitControlFields, to a writer or a reader, so both use the same attribute names.
 */
#include "core/pest/PestControlData.h"

#include "core/values/RecordXml.h"
#include "core/pest/PestData.h"
#include "core/pest/PestDocument.h"
#include "core/pest/PestDrawdownObservationData.h"
#include "core/pest/PestHeadObservationData.h"
#include "core/pest/PestLakeStageObservationData.h"
#include "core/pest/PestParameterGroupData.h"
#include "core/pest/PestPriorInformationData.h"
#include "core/pest/PestStreamflowObservationData.h"
#include "core/pest/PestText.h"

#include <QTextStream>

namespace {

// Calls visit with a name and a reference to the member for one field after another; the visitor
// decides whether the member is written out or filled. A new stored variable needs a single line
// here. The names are the attributes of stored documents, so renaming one would cut it off from
// values already stored.
template <typename Control, typename Visit>
void visitControlFields(Control& c, const Visit& visit)
{
    visit("dataVersion", c.dataVersion);
    visit("PRECIS", c.PRECIS);
    visit("DPOINT", c.DPOINT);
    visit("RLAMBDA1", c.RLAMBDA1);
    visit("RLAMFAC", c.RLAMFAC);
    visit("PHIRATSUF", c.PHIRATSUF);
    visit("PHIREDLAM", c.PHIREDLAM);
    visit("NUMLAM", c.NUMLAM);
    visit("JACUPDATE", c.JACUPDATE);
    visit("LAMFORGIVE", c.LAMFORGIVE);
    visit("DERFORGIVE", c.DERFORGIVE);
    visit("RELPARMAX", c.RELPARMAX);
    visit("FACPARMAX", c.FACPARMAX);
    visit("FACORIG", c.FACORIG);
    visit("IBOUNDSTICK", c.IBOUNDSTICK);
    visit("UPVECBEND", c.UPVECBEND);
    visit("PHIREDSWH", c.PHIREDSWH);
    visit("NOPTSWITCH", c.NOPTSWITCH);
    visit("SPLITSWH", c.SPLITSWH);
    visit("DOAUI", c.DOAUI);
    visit("DOSENREUSE", c.DOSENREUSE);
    visit("BOUNDSCALE", c.BOUNDSCALE);
    visit("NOPTMAX", c.NOPTMAX);
    visit("PHIREDSTP", c.PHIREDSTP);
    visit("NPHISTP", c.NPHISTP);
    visit("NPHINORED", c.NPHINORED);
    visit("RELPARSTP", c.RELPARSTP);
    visit("NRELPAR", c.NRELPAR);
    visit("PHISTOPTHRESH", c.PHISTOPTHRESH);
    visit("LASTRUN", c.LASTRUN);
    visit("PHIABANDON", c.PHIABANDON);
    visit("ICOV", c.ICOV);
    visit("ICOR", c.ICOR);
    visit("IEIG", c.IEIG);
    visit("IRES", c.IRES);
    visit("JCOSAVE", c.JCOSAVE);
    visit("VERBOSEREC", c.VERBOSEREC);
    visit("JCOSAVEITN", c.JCOSAVEITN);
    visit("REISAVEITN", c.REISAVEITN);
    visit("PARSAVEITN", c.PARSAVEITN);
    visit("PARSAVERUN", c.PARSAVERUN);
    visit("NHEADOBS", c.NHEADOBS);
    visit("NDDOWNOBS", c.NDDOWNOBS);
    visit("NPAR", c.NPAR);
    visit("HeadObsOption", c.HeadObsOption);
    visit("DDownObsOption", c.DDownObsOption);
    visit("ConcObsOption", c.ConcObsOption);
    visit("StreamflowObsOption", c.StreamflowObsOption);
}

// Joins the values of one line with single blanks and ends it with CR LF. PEST reads these lines
// by position, so the order of the values in a call matters and none may be an empty string.
QString fields(const QStringList& values)
{
    return values.join(QLatin1Char(' ')) + QStringLiteral("\r\n");
}

}  // namespace

bool PestControlData::WriteControlData(QTextStream* /*log*/, QTextStream& out)
{
    using PestText::flag;
    using PestText::real;
    const auto integer = [](int value) { return QString::number(value); };

    // The counts have to be refreshed before ObservationCount() is called, since it merely adds up
    // the four members. They stay set afterwards, so other code can ask for the totals of this
    // write.
    NHEADOBS = owner->headObservations->CountObservations();
    NDDOWNOBS = owner->drawdownObservations->CountObservations();
    NFLOWOBS = owner->streamflowObservations->CountObservations();
    NLAKESTAGEOBS = owner->lakeStageObservations->CountObservations();
    NPAR = owner->CountEstimatedParameters();
    const int nobs = ObservationCount();
    // One instruction file and one observation group are counted for each kind that has
    // observations, and one more group for each prior information group name held at this point.
    // With 12 heads, 3 streamflows, nothing of the other two kinds and one such name, nobs is 15,
    // ninsfle 2 and nobsgp 3.
    const int ninsfle = int(NHEADOBS > 0) + int(NDDOWNOBS > 0) + int(NFLOWOBS > 0) + int(NLAKESTAGEOBS > 0);
    const int nobsgp = ninsfle + priorInformationGroupNames.size();
    // The operation mode overrides the iteration limit in a local copy, so the user's NOPTMAX
    // survives for the next normal run. PEST takes -1 as a request to stop after the sensitivities
    // and 0 as a single model run without estimation. Mode 3 keeps the stored limit and changes
    // the word "estimation" to "regularisation" below.
    int noptmax = NOPTMAX;
    if (owner->OperationMode == 1)
        noptmax = -1;
    else if (owner->OperationMode == 2)
        noptmax = 0;

    out << "* control data\r\n";
    out << "norestart " << (owner->OperationMode == 3 ? "regularisation" : "estimation") << "\r\n";
    out << fields({integer(NPAR), integer(nobs), integer(owner->parameterGroups->CountUsedGroups()),
                   integer(owner->priorInformation->CountActive()), integer(nobsgp)});
    out << fields({integer(owner->CountTemplateFiles()), integer(ninsfle), flag(PRECIS, "double", "single"),
                   flag(DPOINT, "point", "nopoint"), QStringLiteral("1 0 0")});
    out << fields({real(RLAMBDA1), real(RLAMFAC), real(PHIRATSUF), real(PHIREDLAM), integer(NUMLAM), integer(JACUPDATE),
                   flag(LAMFORGIVE, "lamforgive", "nolamforgive"), flag(DERFORGIVE, "derforgive", "noderforgive")});
    out << fields({real(RELPARMAX), real(FACPARMAX), real(FACORIG), integer(IBOUNDSTICK), integer(UPVECBEND)});
    out << fields({real(PHIREDSWH), integer(NOPTSWITCH), real(SPLITSWH), flag(DOAUI, "aui", "noaui"),
                   flag(DOSENREUSE, "senreuse", "nosenreuse"), flag(BOUNDSCALE, "boundscale", "noboundscale")});
    // Prints the local noptmax, not the member, so that the operation mode takes effect.
    out << fields({integer(noptmax), real(PHIREDSTP), integer(NPHISTP), integer(NPHINORED), real(RELPARSTP),
                   integer(NRELPAR), real(PHISTOPTHRESH), integer(LASTRUN), real(PHIABANDON)});
    out << fields({integer(ICOV), integer(ICOR), integer(IEIG), integer(IRES), flag(JCOSAVE, "jcosave", "nojcosave"),
                   flag(VERBOSEREC, "verboserec", "noverboserec"), flag(JCOSAVEITN, "jcosaveitn", "nojcosaveitn"),
                   flag(REISAVEITN, "reisaveitn", "noreisaveitn"), flag(PARSAVEITN, "parsaveitn", "noparsaveitn"),
                   flag(PARSAVERUN, "parsaverun", "noparsaverun")});
    return true;
}

bool PestControlData::writeXML()
{
    return PestDocument::store(owner->modelObject(), typeKey,
                               [this](QXmlStreamWriter& w) { visitControlFields(*this, RecordXml::Writer{w}); });
}

bool PestControlData::readXML()
{
    const PestDocument::Reading reading{QStringLiteral("PestControlData::readXML"),
                                        [this](const QXmlStreamAttributes& attributes) {
                                            // Has to come before the version test, because it is
                                            // this visit that brings in the document's own
                                            // dataVersion.
                                            visitControlFields(*this, RecordXml::Reader{attributes});
                                            // Documents before 1.1 had no choice of observation times: they
                                            // meant the calculated times.
                                            if (dataVersion < 1.1) {
                                                HeadObsOption = 0;
                                                DDownObsOption = 0;
                                                // Raises the version in memory, so the next writeXML
                                                // stores 1.1 and a later read leaves the user's
                                                // choice of observation times alone. Without it,
                                                // each reading would set the two options back to 0.
                                                dataVersion = 1.1;
                                            }
                                        }};
    // Any other outcome of the read, whatever its cause, is reported as false.
    return PestDocument::read(owner->modelObject(), typeKey, reading) == PestDocument::ReadResult::Read;
}
