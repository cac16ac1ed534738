/*
 * Holds the part of an evapotranspiration package that is the same whatever its arrays are called:
 * declaring the arrays, finding their storage, and writing and importing them period by period.
 * The names given at construction serve the declarations, the log lines and the refusals alike. On
 * import, a period's flags can first be checked against what the engine stops on; each array is
 * then read or reused by its flag. Two orders are in play: storage runs rate, surface, depth,
 * layer, while the file runs surface, rate, depth, layer.
 */
#include "core/packages/areal/ZModflowETPackage.h"

#include "core/app/XEnum.h"
#include "core/formats/ModflowInputReader.h"

#include <QTextStream>

#include <limits>

// ETNames is copied, but its text members are bare pointers, so the strings they point to must
// outlive the package, as string literals do.
ZModflowETPackage::ZModflowETPackage(const PackageParts& parts, ZItemLink* item, const ETNames& names)
    : ZModflowArealPackage(parts, item), m_names(names)
{
}

namespace {

// What an ET rate below 0 does, said where the import keeps one: the engine's ET adds water there,
// its matrix then perhaps no longer the one its solvers take (PCG stops: "MATRIX IS SEVERELY
// NON-DIAGONALLY DOMINANT"), or fails to converge; a model it solves all the same runs.
const QString kAddsWater = QStringLiteral(
    "the engine computes with it: a maximum ET flux below 0 has its ET add water to the cells there, on which its "
    "solver may stop (\"MATRIX IS SEVERELY NON-DIAGONALLY DOMINANT\") or fail to converge");

}  // namespace

// The position in the returned list is the array's index, so the entries must stand in the order
// of Variable, the order storedArray() answers in. Swapping two here would attach one array's name
// and checks to another's values.
QVector<ZModflowArealPackage::ArealArray> ZModflowETPackage::etArrays(ArealArray::LayerRange layers) const
{
    const auto key = [this](int array) { return modelDataTypeName(m_names.keys[array]); };
    return {
        ArealArray{key(RateVariable), m_names.rate, ArealArray::Real, 0.0, true}
            .entry(tr("Maximuum ET Flux must be a numeric value."))
            .namedOutside(0.0, std::numeric_limits<double>::max(), kAddsWater),
        ArealArray{key(SurfaceVariable), m_names.surface, ArealArray::Real, 0.0, true}.entry(
            tr("Elevation of ET Surface must be a numeric value.")),
        ArealArray{key(DepthVariable), m_names.depth, ArealArray::Real, 0.0, true}.entry(
            tr("ET Extinction Depth must be a numeric value.")),
        ArealArray{key(LayerVariable), m_names.layer, ArealArray::LayerIndicator, 1.0, false}.layersIn(layers),
        ArealArray{key(ParameterVariable), "PN", ArealArray::ParameterNumber, 0.0, false},
    };
}

// Index 5 and above gives nullptr, so a package that declares further arrays after these has to
// answer for their indices itself.
QList<double>* ZModflowETPackage::storedArray(int index)
{
    switch (index) {
    case RateVariable: return &Rate;
    case SurfaceVariable: return &Surface;
    case DepthVariable: return &Depth;
    case LayerVariable: return &LayerIndicator;
    case ParameterVariable: return &ParameterNumber;
    default: return nullptr;
    }
}

// The labels follow the file order, not the storage order: labels[0] is for the surface though its
// index is 1, and labels[1] for the rate, index 0. Without layerArray labels[3] goes unread.
void ZModflowETPackage::writeETArrays(QTextStream& out, int period, int ncol, int nrow, bool print, bool asTemplate,
                                      const QString (&labels)[4], bool layerArray) const
{
    writeRealArray(out, SurfaceVariable, period, ncol, nrow, print, false, labels[0]);
    writeRealArray(out, RateVariable, period, ncol, nrow, print, asTemplate, labels[1]);
    writeRealArray(out, DepthVariable, period, ncol, nrow, print, false, labels[2]);
    if (layerArray)
        writeLayerArray(out, LayerVariable, period, ncol, nrow, print, labels[3]);
}

// With no parameters, a flag of 0 reads the array; with 2 parameters, 0 means a reuse and 1 or
// more a read. A flag of -1 is a reuse in both cases.
bool ZModflowETPackage::readsRate(const ETFlags& flags, int parameters)
{
    return parameters > 0 ? flags.rate >= 1 : flags.rate >= 0;
}

void ZModflowETPackage::refuseFlagsTheEngineStopsOn(QTextStream& in, int period, const ETFlags& flags,
                                                    const ETFlagNames& flagNames, int parameters, bool layerArray) const
{
    auto refuse = [&](const QString& problem) { ModflowInputReader::refuseAt(in, problem); };
    // Periods count from 0 here and from 1 in the message, so period 0 is reported as stress
    // period 1.
    auto refuseFirstPeriodReuse = [&](const char* flag, int value, const char* array) {
        if (period == 0 && value < 0)
            refuse(QStringLiteral("%1 is %2 in stress period 1; the engine reuses %3 of the period before, and before "
                                  "the first there is none")
                       .arg(QLatin1String(flag))
                       .arg(value)
                       .arg(QLatin1String(array)));
    };
    refuseFirstPeriodReuse(flagNames.surface, flags.surface, m_names.surface);
    refuseFirstPeriodReuse(flagNames.rate, flags.rate, m_names.rate);
    refuseFirstPeriodReuse(flagNames.depth, flags.depth, m_names.depth);
    if (layerArray)
        refuseFirstPeriodReuse(flagNames.layer, flags.layer, m_names.layer);
    // A negative rate flag passes here after the first period, as a plain reuse. A 0 has to be
    // caught at this point, because readsRate() would take it for a reuse too.
    if (parameters > 0 && flags.rate == 0)
        refuse(QStringLiteral("%1 is 0; with %2 parameters the engine stops on a stress period that names none "
                              "(\"at least one parameter must be specified each stress period\")")
                   .arg(QLatin1String(flagNames.rate), pestPrefix()));
}

// The flags are taken as they come: a reuse in period 0 is caught by
// refuseFlagsTheEngineStopsOn(), not here. The calls must keep the file order, since each array is
// read from where the one before it ended.
void ZModflowETPackage::importETArrays(ImportFile& file, int period, const ETFlags& flags, int parameters,
                                       bool layerArray, const QString& depthReadLine)
{
    importOrReuse(file, period, SurfaceVariable, flags.surface >= 0, m_names.surface);
    const bool rateRead = readsRate(flags, parameters);
    // Here flags.rate is a count: 3 asks for a rate built from three named parameters. A reused
    // rate takes the other branch even when the package has parameters, as there are then no
    // parameter lines to read.
    if (rateRead && parameters > 0)
        importParameterArray(file, period, RateVariable, flags.rate, m_names.rate, pestPrefix());
    else
        importOrReuse(file, period, RateVariable, rateRead, m_names.rate);
    importOrReuse(file, period, DepthVariable, flags.depth >= 0, m_names.depth, depthReadLine);
    if (layerArray)
        importOrReuse(file, period, LayerVariable, flags.layer >= 0, m_names.layer);
}
