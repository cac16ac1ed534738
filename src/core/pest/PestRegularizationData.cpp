/*
 * Turns the regularisation settings into their section of the PEST control text and keeps them
 * with the owner's model object. Saving and loading walk one field list, so both use the same
 * names. The owner also supplies the operation mode, so it must be set before these calls.
 */
#include "core/pest/PestRegularizationData.h"

#include "core/pest/PestData.h"
#include "core/pest/PestDocument.h"
#include "core/pest/PestText.h"

#include <QTextStream>

namespace {

// A setting missing from this list is neither stored nor read back.
const auto visitRegularisationFields = [](auto& r, const auto& visit) {
    visit("dataVersion", r.dataVersion);
    visit("PHIMLIM", r.PHIMLIM);
    visit("PHIMACCEPT", r.PHIMACCEPT);
    visit("FRACPHIM", r.FRACPHIM);
    visit("MEMSAVE", r.MEMSAVE);
    visit("WFINIT", r.WFINIT);
    visit("WFMIN", r.WFMIN);
    visit("WFMAX", r.WFMAX);
    visit("LINREG", r.LINREG);
    visit("REGCONTINUE", r.REGCONTINUE);
    visit("WFFAC", r.WFFAC);
    visit("WFTOL", r.WFTOL);
    visit("IREGADJ", r.IREGADJ);
};

}  // namespace

bool PestRegularizationData::WriteRegularisation(QTextStream* /*log*/, QTextStream& out)
{
    using PestText::flag;
    using PestText::real;
    // In other modes nothing is written, and false tells the caller so.
    if (owner->OperationMode != 3)
        return false;
    out << "* regularisation\r\n";
    out << real(PHIMLIM) << ' ' << real(PHIMACCEPT) << ' ' << real(FRACPHIM) << ' ' << flag(MEMSAVE, "memsave", "nomemsave")
        << "\r\n";
    // The defaults give "1 1E-10 10000000000 linreg continue": with 15 digits, 1E+10 is written
    // out in full.
    out << real(WFINIT) << ' ' << real(WFMIN) << ' ' << real(WFMAX) << ' ' << flag(LINREG, "linreg", "nonlinreg") << ' '
        << flag(REGCONTINUE, "continue", "nocontinue") << "\r\n";
    out << real(WFFAC) << ' ' << real(WFTOL) << ' ' << IREGADJ << "\r\n";
    return true;
}

bool PestRegularizationData::writeXML()
{
    return PestDocument::storeFields(owner->modelObject(), typeKey, *this, visitRegularisationFields);
}

bool PestRegularizationData::readXML()
{
    return PestDocument::readFields(owner->modelObject(), typeKey, QStringLiteral("PestRegularizationData::readXML"), *this,
                                    visitRegularisationFields);
}
