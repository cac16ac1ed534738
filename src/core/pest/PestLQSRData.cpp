/*
 * Writes the LSQR settings as a section of PEST's control file, and keeps them as a document in
 * the project through one shared list of fields.
 */
#include "core/pest/PestLQSRData.h"

#include "core/pest/PestData.h"
#include "core/pest/PestDocument.h"
#include "core/pest/PestText.h"

#include <QTextStream>

namespace {

// The object is taken as auto& so that the same list serves a const object when storing and a
// changeable one when reading.
const auto visitLsqrFields = [](auto& l, const auto& visit) {
    visit("dataVersion", l.dataVersion);
    visit("LSQR_ATOL", l.LSQR_ATOL);
    visit("LSQR_BTOL", l.LSQR_BTOL);
    visit("LSQR_CONLIM", l.LSQR_CONLIM);
    visit("LSQR_ITNLIM", l.LSQR_ITNLIM);
    visit("LSQR_WRITE", l.LSQR_WRITE);
};

}  // namespace

bool PestLQSRData::WriteLsqr(QTextStream* /*log*/, QTextStream& out)
{
    out << "* lsqr\r\n";
    out << "1\r\n";
    // The values carry no names in the file, so their order is what identifies them.
    out << PestText::real(LSQR_ATOL) << ' ' << PestText::real(LSQR_BTOL) << ' ' << LSQR_CONLIM << ' ' << LSQR_ITNLIM
        << "\r\n";
    out << LSQR_WRITE << "\r\n";
    return true;
}

bool PestLQSRData::writeXML()
{
    return PestDocument::storeFields(owner->modelObject(), typeKey, *this, visitLsqrFields);
}

bool PestLQSRData::readXML()
{
    return PestDocument::readFields(owner->modelObject(), typeKey, QStringLiteral("PestLQSRData::readXML"), *this, visitLsqrFields);
}
