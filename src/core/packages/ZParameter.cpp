#include "packages/ZParameter.h"

#include "formats/ModflowInputReader.h"

namespace {

double fortranReal(QString text, bool* ok)
{
    return text.replace(QLatin1Char('D'), QLatin1Char('E')).toDouble(ok);
}

}  // namespace

bool ZParameter::readDefinition(const QString& line, const QMap<QString, double>& pvalValues)
{
    const QStringList fields = ModflowInputReader::freeFields(line.toUpper());
    if (fields.isEmpty()) return false;

    PARNAM = fields.value(0);
    PARTYP = fields.value(1);
    bool ok = true;
    Parval = fields.size() > 2 ? fortranReal(fields.at(2), &ok) : 0.0;
    if (!ok) return false;
    NLST = fields.size() > 3 ? fields.at(3).toInt(&ok) : 0;
    if (!ok) return false;
    timeVarying = (fields.size() >= 6 && fields.at(4) == QLatin1String("INSTANCES")) ? 1 : 0;
    NUMINST = timeVarying ? fields.at(5).toInt(&ok) : 1;
    if (!ok || NUMINST < 1) return false;

    const auto pval = pvalValues.constFind(PARNAM.toLower());
    if (pval != pvalValues.constEnd()) Parval = pval.value();
    return true;
}
