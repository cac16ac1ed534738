// "pest.pst", PEST's control file.

#include "core/pest/PestData.h"

#include "core/model/ZModflowPackage.h"
#include "core/pest/PestControlData.h"
#include "core/pest/PestDrawdownObservationData.h"
#include "core/pest/PestHeadObservationData.h"
#include "core/pest/PestLakeStageObservationData.h"
#include "core/pest/PestLQSRData.h"
#include "core/pest/PestParameterData.h"
#include "core/pest/PestParameterGroupData.h"
#include "core/pest/PestPriorInformationData.h"
#include "core/pest/PestRegularizationData.h"
#include "core/pest/PestStreamflowObservationData.h"
#include "core/pest/PestSVDData.h"
#include "core/pest/PestText.h"

#include <QTextStream>

// The sections go out in the order PEST expects to read them, from "pcf" to the regularisation.
// BuildEstimateCheck calls this with changed values, so everything written must come from the
// members as they stand at the call.
int PestData::WriteControlFile(QTextStream* log, const QString& folder)
{
    return PestText::writeFile(
        log, m_qsDescription, QStringLiteral("Write the PEST control data file \"pest.pst\""), folder + QStringLiteral("pest.pst"),
        [&](QTextStream& out) {
            PestControlData& control = *controlData;
            // The group names are put into the control data before its section is written, and the
            // same list is used again under the observation groups below.
            control.priorInformationGroupNames = priorInformation->GetGroupNames();
            out << "pcf\r\n";
            control.WriteControlData(log, out);
            // Solver 1 or 2 gives an SVD section and 3 an LSQR section; with any other value
            // neither is written.
            if (Solver == 1 || Solver == 2)
                svd->WriteSvd(log, out);
            else if (Solver == 3)
                lsqr->WriteLsqr(log, out);
            parameterGroups->WriteParameterGroups(log, out);
            parameters->WriteParameterData(log, out);

            out << "* observation groups\r\n";
            // One row per kind of observation, walked three times below: for the groups, the data
            // and the instruction files. A count of 0 leaves the kind out of all three. With 12
            // heads and 3 flows, the groups are "headobs" and then "flowobs".
            const struct
            {
                int count;
                const char* group;
                const char* instructionFile;
                const char* outputFile;
                const PestObservationData* kind;
            } kinds[] = {
                {control.NHEADOBS, "headobs", "pest.headinstruction", "pest.headoutput", headObservations.get()},
                {control.NDDOWNOBS, "ddownobs", "pest.drawdowninstruction", "pest.drawdownoutput", drawdownObservations.get()},
                {control.NFLOWOBS, "flowobs", "pest.streaminstruction", "pest.streamoutput", streamflowObservations.get()},
                {control.NLAKESTAGEOBS, "lakestageobs", "pest.lakeinstruction", "pest.lakeoutput", lakeStageObservations.get()},
            };
            for (const auto& kind : kinds)
                if (kind.count > 0)
                    out << kind.group << "\r\n";
            for (const QString& group : control.priorInformationGroupNames)
                out << group << "\r\n";

            out << "* observation data\r\n";
            for (const auto& kind : kinds)
                if (kind.count > 0)
                    kind.kind->WriteObservationData(log, out);

            for (const QString& option : pestppOptionLines)
                out << option << "\r\n";
            out << "* model command line\r\n";
            // Named by its folder: a bare name is looked up on PATH, not in the model folder.
            out << "./modelrun.bat\r\n";
            out << "* model input/output\r\n";
            // Each line pairs a template with the input file PEST writes from it before a model
            // run. A package that no parameter uses has no line, and its input file stays as
            // built.
            for (ZModflowPackage* package : TakingPartPackages())
                if (!parameterUses(*package, true).isEmpty())
                    out << package->templateFilename() << ' ' << package->m_qsOutputFileName << "\r\n";
            for (const auto& kind : kinds)
                if (kind.count > 0)
                    out << kind.instructionFile << ' ' << kind.outputFile << "\r\n";

            priorInformation->WritePriorInformation(log, out);
            regularization->WriteRegularisation(log, out);
            return true;
        });
}
