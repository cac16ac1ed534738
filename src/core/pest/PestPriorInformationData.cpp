/*
 * Keeps a list of prior information equations, checks new texts and writes the active ones to the
 * control file. The same rule guards a stored project and an equation typed in later. Count, group
 * names and written lines all go by isActive, so they describe the same equations while the flags
 * stay unchanged.
 */
#include "core/pest/PestPriorInformationData.h"

#include "core/values/RecordXml.h"
#include "core/formats/PestNames.h"
#include "core/project/StoredFileNames.h"
#include "core/pest/PestData.h"
#include "core/pest/PestDocument.h"

#include <QTextStream>

namespace {

// An equation is written as it is stored, active or not once the person switches it on: one that
// would not stay one record of PEST's is refused when the project is opened.
const char* const kPriorInformationRow = "MDT_PestPriorInformation_BasicSettingsXML";

// Runs during static initialization; equationProblem() relies on this registration under the same
// key and attribute name.
[[maybe_unused]] const bool kEquationsRead = StoredFileNames::add(
    kPriorInformationRow, StoredFileNames::attributes({{"Equation", "the prior information", nullptr, PestNames::storedEquationProblem}}));

}  // namespace

QString PestPriorInformationData::equationProblem(const QString& text)
{
    const QString problem = StoredFileNames::entryProblem(kPriorInformationRow, "Equation", text);
    return problem.isEmpty() ? QString() : QStringLiteral("The prior information \"%1\" is not taken: %2.").arg(text, problem);
}

// The text replaces the old equation only when no problem is found, and the active flag is not
// touched. The index counts from 0, the number in the message from 1.
QString PestPriorInformationData::enterEquation(int index, const QString& text)
{
    if (index < 0 || index >= equations.size())
        return QStringLiteral("There is no prior information %1.").arg(index + 1);
    const QString refused = equationProblem(text);
    if (refused.isEmpty())
        equations[index].Equation = text;
    return refused;
}

// The list is filled up front, so enterEquation() changes existing places and does not add any.
PestPriorInformationData::PestPriorInformationData(PestData* owner) : owner(owner)
{
    for (int i = 0; i < kEquationCount; ++i)
        equations.append(PriorInformation());
}

int PestPriorInformationData::CountActive() const
{
    int count = 0;
    for (const PriorInformation& equation : equations)
        count += equation.isActive ? 1 : 0;
    return count;
}

// Names come in order of first use, each once, and a group used only by inactive equations is left
// out.
QStringList PestPriorInformationData::GetGroupNames() const
{
    QStringList names;
    for (const PriorInformation& equation : equations)
        if (equation.isActive && !names.contains(equation.groupName()))
            names.append(equation.groupName());
    return names;
}

// The heading is written even when no equation is active; CountActive() tells beforehand how many
// lines follow.
bool PestPriorInformationData::WritePriorInformation(QTextStream* /*log*/, QTextStream& out)
{
    out << "* prior information\r\n";
    for (const PriorInformation& equation : equations)
        if (equation.isActive)
            out << equation.Equation << "\r\n";
    return true;
}

bool PestPriorInformationData::writeXML()
{
    return PestDocument::storeList(owner->modelObject(), typeKey, dataVersion, equations);
}

bool PestPriorInformationData::readXML()
{
    return PestDocument::readList(owner->modelObject(), typeKey, QStringLiteral("PestPriorInformationData::readXML"), QStringLiteral("PriorInformation"), dataVersion,
                                  equations);
}
