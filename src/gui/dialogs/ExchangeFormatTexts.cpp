/*
 * Turns an exchange format into translated text: name picks the wording by kind, filter adds the
 * file patterns, and filters does so for a whole list.
 */
#include "gui/dialogs/ExchangeFormatTexts.h"

#include <QCoreApplication>

namespace {

QString formatText(const char* source)
{
    // Context and source text together are the look-up key; without a translation the source text
    // itself comes back.
    return QCoreApplication::translate("ExchangeFormatTexts", source);
}

}  // namespace

QString ExchangeFormatTexts::name(const ExchangeFormat& format)
{
    switch (format.kind) {
    case ExchangeFormat::Matrix2D:
        return formatText("2D Matrix");
    case ExchangeFormat::WeightedMatrix2D:
        return formatText("2D Weighted Matrix");
    case ExchangeFormat::ModflowArray2D:
        return formatText("2D Modflow Array");
    case ExchangeFormat::ModflowArray3D:
        return formatText("3D Modflow Array");
    case ExchangeFormat::SurferGrid:
        return formatText("SURFER ASCII GRD File");
    case ExchangeFormat::PointCsv:
        return formatText("Comma-Separaterd Values File");
    case ExchangeFormat::AsciiRaster:
        return formatText("ASCII Raster");
    case ExchangeFormat::Shapefile:
        return formatText("Shapefile");
    case ExchangeFormat::AllCells:
        // The subject is inserted after translation, so a translation may move the placeholder.
        // "Drain Cells" gives "All Drain Cells".
        return formatText("All %1").arg(format.subject);
    case ExchangeFormat::LayerCells:
        return formatText("%1 in the current layer").arg(format.subject);
    }
    return QString();
}

QString ExchangeFormatTexts::filter(const ExchangeFormat& format)
{
    // Both arguments are replaced in one pass, so a percent sign in the name is not expanded
    // again.
    return QStringLiteral("%1 (%2)").arg(name(format), format.patterns);
}

QStringList ExchangeFormatTexts::filters(const ExchangeFormatList& formats)
{
    QStringList all;
    for (const ExchangeFormat& format : formats)
        all << filter(format);
    return all;
}
