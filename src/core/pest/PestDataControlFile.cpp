// "pest.pst", PEST's control file.

#include "pest/PestData.h"

#include "model/ZModflowPackage.h"
#include "pest/PestControlData.h"
#include "pest/PestDrawdownObservationData.h"
#include "pest/PestHeadObservationData.h"
#include "pest/PestLakeStageObservationData.h"
#include "pest/PestLQSRData.h"
#include "pest/PestParameterData.h"
#include "pest/PestParameterGroupData.h"
#include "pest/PestPriorInformationData.h"
#include "pest/PestRegularizationData.h"
#include "pest/PestStreamflowObservationData.h"
#include "pest/PestSVDData.h"
#include "pest/PestText.h"

#include <QTextStream>

int PestData::WriteControlFile(QTextStream* log, const QString& folder)
{
    return PestText::writeFile(
        log, m_qsDescription, QStringLiteral("Write the PEST control data file \"pest.pst\""), folder + QStringLiteral("pest.pst"),
        [&](QTextStream& out) {
            PestControlData& control = *controlData;
            control.priorInformationGroupNames = priorInformation->GetGroupNames();
            out << "pcf\r\n";
            control.WriteControlData(log, out);
            if (Solver == 1 || Solver == 2)
                svd->WriteSvd(log, out);
            else if (Solver == 3)
                lsqr->WriteLsqr(log, out);
            parameterGroups->WriteParameterGroups(log, out);
            parameters->WriteParameterData(log, out);

            out << "* observation groups\r\n";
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
            for (ZModflowPackage* package : TakingPartPackages())
                if (!parameterUses(*package, true).isEmpty())
                    out << package->templateFilename << ' ' << package->m_qsOutputFileName << "\r\n";
            for (const auto& kind : kinds)
                if (kind.count > 0)
                    out << kind.instructionFile << ' ' << kind.outputFile << "\r\n";

            priorInformation->WritePriorInformation(log, out);
            regularization->WriteRegularisation(log, out);
            return true;
        });
}
