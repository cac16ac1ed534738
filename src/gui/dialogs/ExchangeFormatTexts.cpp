#include "dialogs/ExchangeFormatTexts.h"

#include <QCoreApplication>

namespace {

QString text(const char* source)
{
    return QCoreApplication::translate("ExchangeFormatTexts", source);
}

}  // namespace

QString ExchangeFormatTexts::name(const ExchangeFormat& format)
{
    switch (format.kind) {
    case ExchangeFormat::Matrix2D:
        return text("2D Matrix");
    case ExchangeFormat::WeightedMatrix2D:
        return text("2D Weighted Matrix");
    case ExchangeFormat::ModflowArray2D:
        return text("2D Modflow Array");
    case ExchangeFormat::ModflowArray3D:
        return text("3D Modflow Array");
    case ExchangeFormat::SurferGrid:
        return text("SURFER ASCII GRD File");
    case ExchangeFormat::PointCsv:
        return text("Comma-Separaterd Values File");
    case ExchangeFormat::AsciiRaster:
        return text("ASCII Raster");
    case ExchangeFormat::Shapefile:
        return text("Shapefile");
    case ExchangeFormat::AllCells:
        return text("All %1").arg(format.subject);
    case ExchangeFormat::LayerCells:
        return text("%1 in the current layer").arg(format.subject);
    }
    return QString();
}

QString ExchangeFormatTexts::filter(const ExchangeFormat& format)
{
    return QStringLiteral("%1 (%2)").arg(name(format), format.patterns);
}

QStringList ExchangeFormatTexts::filters(const ExchangeFormatList& formats)
{
    QStringList all;
    for (const ExchangeFormat& format : formats)
        all << filter(format);
    return all;
}
