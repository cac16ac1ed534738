/*
 * Supplies the recharge-specific parts that the areal base works with: the declaration of three
 * arrays, access to their storage, the stored option and the text of the input file. The base
 * reaches the arrays by index, so the order of Variable runs through the key table, the
 * declarations and storedArray alike. NRCHOP is 0-based in memory and in storage, and 1 is added
 * only when the option line is written.
 */
#include "core/packages/rch/ZModflowRCHPackage.h"

#include "core/app/AppGlobals.h"
#include "core/app/XEnum.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/RecordXml.h"
#include "core/formats/ZModflowArrayRecords.h"

#include <QTextStream>
#include <QXmlStreamAttributes>
#include <QXmlStreamWriter>

#include <cmath>

namespace {

// Indexed by Variable: the order has to stay Flux, Layer, ParameterNumber, or variableKey gives an
// array another one's key.
const XEnum::ModelDataType kVariableTypes[ZModflowRCHPackage::kVariableCount] = {
    XEnum::MDT_RCH_RECH, XEnum::MDT_RCH_IRCH, XEnum::MDT_RCH_PN};

}  // namespace

QList<double> ZModflowRCHPackage::shownShapeValues(const QList<double>& values) const
{
    QList<double> shown;
    for (int v = 0; v < kVariableCount; ++v) {
        // The result has three entries whatever the input's length. [NaN, 2] becomes [0, 2,
        // kNoValue]: the NaN takes the flux default, and the absent third value becomes the
        // no-value mark.
        const double value = values.value(v, kNoValue);
        shown << (std::isnan(value) ? arealArrays().at(v).defaultValue : value);
    }
    return shown;
}

ZModflowRCHPackage::ZModflowRCHPackage(const PackageParts& parts, ZItemLink* item) : ZModflowArealPackage(parts, item)
{
    setKindIdentity(PackageKind::RCH);
    setAllColors(QColor::fromRgba(0xff0000ff));
    m_fOpacity = 60;
    // Declared in the order of Variable, because shownShapeValues looks up the defaults by that
    // index.
    declareArrays({
        ArealArray{variableKey(Flux), "RECH", ArealArray::Real, 0.0, true}.entry(
            tr("Recharge flux must be a numeric value.")),
        ArealArray{variableKey(Layer), "IRCH", ArealArray::LayerIndicator, 1.0, false}.layersIn(ArealArray::ModelLayer),
        ArealArray{variableKey(ParameterNumber), "PN", ArealArray::ParameterNumber, 0.0, false},
    });
    joinModel();
}

QString ZModflowRCHPackage::variableKey(int variable)
{
    // An index outside 0 to 2 gives an empty key instead of a read past the table.
    return variable >= 0 && variable < kVariableCount ? modelDataTypeName(kVariableTypes[variable]) : QString();
}

QList<double>* ZModflowRCHPackage::storedArray(int index)
{
    switch (index) {
    case Flux: return &RECH;
    case Layer: return &IRCH;
    case ParameterNumber: return &parameterNumber;
    default: return nullptr;
    }
}

namespace {

// The package's one stored setting: its option for the cells the flux applies to.
const char* const kNrchopKey = "NRCHOP";

}  // namespace

void ZModflowRCHPackage::readSettings(const QXmlStreamAttributes& attributes)
{
    RecordXml::read(attributes, kNrchopKey, NRCHOP);
}

void ZModflowRCHPackage::writeSettings(QXmlStreamWriter& writer) const
{
    RecordXml::write(writer, kNrchopKey, NRCHOP);
}

// ---- Input file and template ----

QString ZModflowRCHPackage::optionLine() const
{
    // An NRCHOP of 0 gives "1 508 -- 2. NRCHOP IRCHCB". The budget unit is the class constant, not
    // the IRCHCB member that an import fills.
    return QStringLiteral("%1 %2 -- 2. NRCHOP IRCHCB\r\n").arg(NRCHOP + 1).arg(kBudgetUnit);
}

void ZModflowRCHPackage::writePeriod(QTextStream& out, int period, int ncol, int nrow, bool print, bool asTemplate)
{
    const int number = period + 1;
    // For a period without data the negative flags tell the engine to reuse the arrays of the
    // period before.
    if (!periodHasData(period)) {
        out << QStringLiteral("-1 -1 -- INRECH INIRCH. Stress Period %1\r\n").arg(number);
        return;
    }
    // INIRCH is written as 1 for each period with data, but the layer array follows only when
    // NRCHOP is 1 here, which is 2 in the file, the option with which the engine reads that flag.
    out << QStringLiteral("1 1 -- INRECH INIRCH. Stress Period %1\r\n").arg(number);
    writeRealArray(out, Flux, period, ncol, nrow, print, asTemplate,
                   QStringLiteral("-- [RECH(NCOL,NROW)] Stress Period %1").arg(number));
    // A missing layer array is written as layer 1 (the default of a cell without data): the
    // engine stops on an IRCH of 0.
    if (NRCHOP == 1)
        writeRealArray(out, Layer, period, ncol, nrow, print, false,
                       QStringLiteral("-- [IRCH(NCOL,NROW)]. Stress Period %1").arg(number));
}
