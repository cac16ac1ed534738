// The PEST set-up in the project: its own document, then its seven parts'.

#include "core/pest/PestData.h"

#include "core/pest/PestControlData.h"
#include "core/pest/PestDocument.h"
#include "core/pest/PestLQSRData.h"
#include "core/pest/PestParameterData.h"
#include "core/pest/PestParameterGroupData.h"
#include "core/pest/PestPriorInformationData.h"
#include "core/pest/PestRegularizationData.h"
#include "core/pest/PestSVDData.h"

#include <QXmlStreamAttributes>

namespace {

// Missing values read as a set-up stored now, to be built.
template <typename Visit>
void visitSetupFields(PestData& pest, const Visit& visit)
{
    // The clock is read once, so a set-up stored without either date gets the same build and
    // modified time.
    const QDateTime now = QDateTime::currentDateTime();
    visit("dataVersion", pest.dataVersion, 1.0);
    visit("m_qsDescription", pest.m_qsDescription);
    visit("m_qsDisplayName", pest.m_qsDisplayName);
    visit("OperationMode", pest.OperationMode);
    visit("Solver", pest.Solver);
    visit("Status", pest.Status);
    visit("ShouldBuild", pest.ShouldBuild, true);
    visit("BuildDateTime", pest.BuildDateTime, now);
    visit("ModifiedDateTime", pest.ModifiedDateTime, now);
}

}  // namespace

bool PestData::writeXML()
{
    // Set before the fields are visited, because the visitor writes the member: a version taken
    // from an older document is not written back.
    dataVersion = 1.0;
    const bool stored = PestDocument::store(modelObject(), typeKey, [this](QXmlStreamWriter& w) {
        visitSetupFields(*this, RecordXml::Writer{w});
    });
    // The chain stops at the first part that fails and the parts after it are not called. If the
    // parameter groups fail, for example, the control data and the parameters have already been
    // written.
    return stored && controlData->writeXML() && parameters->writeXML() && parameterGroups->writeXML()
           && priorInformation->writeXML() && regularization->writeXML() && svd->writeXML() && lsqr->writeXML();
}

bool PestData::readXML()
{
    const PestDocument::Reading reading{QStringLiteral("PestData::readXML"), [this](const QXmlStreamAttributes& attributes) {
                                            visitSetupFields(*this, RecordXml::Reader{attributes});
                                        }};
    // A missing row and a malformed document end the reading alike, before a part is asked for its
    // own document, so the parts keep the values they hold.
    if (PestDocument::read(modelObject(), typeKey, reading) != PestDocument::ReadResult::Read)
        return false;
    return controlData->readXML() && parameters->readXML() && parameterGroups->readXML() && priorInformation->readXML()
           && regularization->readXML() && svd->readXML() && lsqr->readXML();
}
