/*
 * Writes the singular value decomposition section of the PEST control text, and stores or reloads
 * its settings through one shared field list.
 */
#include "core/pest/PestSVDData.h"

#include "core/pest/PestData.h"
#include "core/pest/PestDocument.h"
#include "core/pest/PestParameterData.h"
#include "core/pest/PestText.h"

#include <QTextStream>

namespace {

const auto visitSvdFields = [](auto& s, const auto& visit) {
    visit("dataVersion", s.dataVersion);
    visit("MAXSING", s.MAXSING);
    visit("EIGTHRESH", s.EIGTHRESH);
    visit("EIGWRITE", s.EIGWRITE);
};

}  // namespace

PestSVDData::PestSVDData(PestData* owner) : owner(owner)
{
    // Only raises the default: 250 parameters give 250, while 40 leave 100. Parameters the owner
    // gains later do not change it.
    if (owner && owner->parameters && owner->parameters->parameters.size() > MAXSING)
        MAXSING = owner->parameters->parameters.size();
}

bool PestSVDData::WriteSvd(QTextStream* /*log*/, QTextStream& out)
{
    out << "* singular value decomposition\r\n";
    // The solver number is the owner's, so it is not among the fields stored here.
    out << owner->Solver << "\r\n";
    out << PestText::real(MAXSING) << ' ' << PestText::real(EIGTHRESH) << "\r\n";
    out << EIGWRITE << "\r\n";
    return true;
}

bool PestSVDData::writeXML()
{
    return PestDocument::storeFields(owner->modelObject(), typeKey, *this, visitSvdFields);
}

bool PestSVDData::readXML()
{
    return PestDocument::readFields(owner->modelObject(), typeKey, QStringLiteral("PestSVDData::readXML"), *this, visitSvdFields);
}
