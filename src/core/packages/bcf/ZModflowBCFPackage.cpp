/*
 * Writes, checks and imports the BCF6 input file, with the arrays in the model data store as the
 * common ground. One ordered list of array blocks per layer, chosen from the layer's type and LAY_
 * flags, drives the writer, the check, the search for PEST parameters and the taking of PEST
 * estimates, so that they agree on what a layer holds. The import walks the file by itself in the
 * same order, as it also takes the MODFLOW-96 form with its extra items. Item 1 and the layer
 * types have to be read before the arrays, because they decide which arrays follow. An imported
 * Sf1, Tran or Vcont clears the layer's calculation flag, so that a later build writes the stored
 * values back.
 */
#include "core/packages/bcf/ZModflowBCFPackage.h"

#include "core/app/XEnum.h"
#include "core/files/FileFunctions.h"
#include "core/model/DefaultPropertyValues.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/PackageModelServices.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/PackageKindTable.h"
#include "core/model/PestParameterNames.h"
#include "core/packages/flow/FlowPackageFiles.h"
#include "core/packages/flow/ConstantHeadDryCheck.h"
#include "core/packages/base/WrittenUnitCheck.h"
#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/files/GeneratedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

const QString kBcfModelData = QStringLiteral("ModelData");

// None takes the values from the store. The others make the writer compute them, and the block's
// key then names only the array that enters the calculation.
enum class Calculation { None, Transmissivity, Storage, Leakance };

// One array block of a layer of the BCF6 file.
struct BcfBlock {
    QString key;             // stored array written, or the source array of a calculated one
    QString parameterKey;    // empty: no PEST parameters
    QString prefix;
    int dataType = 0;        // array the check asks for
    double fallback = 0.0;
    QString comment;
    // Same as comment unless a block replaces it; used only for arrays that the PEST template
    // fills with parameters.
    QString templateComment;
    QString checkText;
    // Sign rule the check applies to the array under key, which for a calculated block is the
    // source array and not the result.
    int condition = ZModflowUtility::MustBePositive;
    Calculation calculation = Calculation::None;
    // Ends the check of this block once its presence has been asked for, so condition has no
    // effect on it.
    bool wetdry = false;
};

BcfBlock bcfStoredBlock(const char* key, int type, const char* prefix, double fallback, const QString& comment,
                const QString& check, int condition)
{
    // The parameter names sit beside the values under a derived key: MDT_HK has its parameters in
    // MDT_HK_PN. A block that must stay out of PEST has parameterKey cleared by the caller
    // afterwards.
    BcfBlock b;
    b.key = QLatin1String(key);
    b.parameterKey = b.key + QStringLiteral("_PN");
    b.prefix = QLatin1String(prefix);
    b.dataType = type;
    b.fallback = fallback;
    b.comment = comment;
    b.templateComment = comment;
    b.checkText = check;
    b.condition = condition;
    return b;
}

BcfBlock bcfCalculatedBlock(Calculation calculation, const char* source, int type, const QString& comment, const QString& check,
                    int condition)
{
    // Begins as a stored block of the source array and then loses the parameter key, since the
    // file gets a computed product or quotient in which a parameter of the source array has no
    // place of its own.
    BcfBlock b = bcfStoredBlock(source, type, "", 0.0, comment, check, condition);
    b.parameterKey.clear();
    b.calculation = calculation;
    return b;
}

// The blocks of layer k (0-based) in file order, a missing stored array written at its default d;
// wet: the layer gets a WETDRY block.
QList<BcfBlock> bcfBlocks(const ZModflowDiscretization& dis, const DefaultPropertyValues& d, int k, bool wetting)
{
    using namespace ZModflowUtility;
    // A layer without a record counts as a default Layer. The writer does the same for item 2 and
    // TRPY, so the codes and the arrays still match.
    const Layer layer = k < dis.layers.size() ? dis.layers.at(k) : Layer();
    const bool transient = dis.hasTransientPeriod();
    // Layer type in the BCF sense: 0 confined, 1 unconfined, 2 convertible with constant
    // transmissivity, 3 convertible with transmissivity that follows the saturated thickness. In a
    // transient model with two layers, an upper layer of type 3 gets Sf1, HY, Vcont, Sf2 and, with
    // wetting, WETDRY; of type 0 it gets Sf1, Tran and Vcont.
    const int type = layer.LAYTYP;
    const QString n = QString::number(k + 1);
    QList<BcfBlock> blocks;
    // The engine reads storage only if a stress period is transient, so a steady model must have
    // neither Sf1 nor Sf2. Type 1 has specific yield as its first and only storage array; the
    // other types start with the confined coefficient.
    if (transient) {
        if (type == 1)
            blocks << bcfStoredBlock("MDT_Sy", XEnum::MDT_Sy, "SY", d.Sy, QStringLiteral(" # -- 4. Sf1(NCOL,NROW)] = Sy of Layer %1").arg(n),
                             "  4. [Sf1(NCOL,NROW)]. Layer is unconfied. Check for the presence of the Specific Yield array: ",
                             MustBeNonNegative);
        else if (layer.LAY_S == 1)
            blocks << bcfCalculatedBlock(Calculation::Storage, "MDT_Ss", XEnum::MDT_Ss,
                                 QStringLiteral(" # -- 4. Sf1(NCOL,NROW)] = Calculated S of Layer %1").arg(n),
                                 "  4. [Sf1(NCOL,NROW)]. Confined Storage is calculated. Check for the presence of the "
                                 "Specific Storage array: ",
                                 MustBeNonNegative);
        else
            blocks << bcfStoredBlock("MDT_S", XEnum::MDT_S, "S", d.S, QStringLiteral(" # -- 4. Sf1(NCOL,NROW)] = Specified S of Layer %1").arg(n),
                             "  4. [Sf1(NCOL,NROW)]. Confined Storage is user-specified. Check for the presence of the "
                             "Confined Storage array: ",
                             MustBeNonNegative);
    }
    // Types 0 and 2 keep a constant transmissivity, which is why the full layer thickness can be
    // multiplied in beforehand when LAY_T is 1.
    if (type == 0 || type == 2) {
        if (layer.LAY_T == 1) {
            blocks << bcfCalculatedBlock(Calculation::Transmissivity, "MDT_HK", XEnum::MDT_HK,
                                 QStringLiteral(" # -- 5. [Tran(NCOL,NROW)] = Calculated T of Layer %1").arg(n),
                                 "  5. [Tran(NCOL,NROW)]. Transmissivity is calculated. Check for the presence of the "
                                 "Horizontal Hydraulic Conductivity array: ",
                                 MustBePositive);
        } else {
            BcfBlock t = bcfStoredBlock("MDT_T", XEnum::MDT_T, "T", d.T,
                                QStringLiteral(" # -- 5. [Tran(NCOL,NROW)] = Specified T of Layer %1").arg(n),
                                "  5. [Tran(NCOL,NROW)]. Transmissivity is user-specified. Check for the presence of "
                                "the Transmissivity array: ",
                                MustBePositive);
            t.templateComment = QStringLiteral(" # -- 5. Tran(NCOL,NROW)] = Specified T of Layer %1").arg(n);
            blocks << t;
        }
    }
    // For these types the engine multiplies by the saturated thickness itself, so it wants the
    // conductivity and LAY_T plays no part.
    if (type == 1 || type == 3)
        blocks << bcfStoredBlock("MDT_HK", XEnum::MDT_HK, "HK", d.HK, QStringLiteral(" # -- 6. HY(NCOL,NROW) = HK of Layer %1").arg(n),
                         "  6. [HY(NCOL,NROW)]. Check for the presence of the Horizontal Hydraulic Conductivity array: ",
                         MustBePositive);
    // Vcont joins a layer to the one below, so the bottom layer has none: with NLAY 3 it is
    // written for k 0 and 1 only.
    if (k < dis.NLAY - 1) {
        const QString between = QString::number(k + 2);
        if (layer.LAY_VCONT == 1)
            blocks << bcfCalculatedBlock(Calculation::Leakance, "MDT_VK", XEnum::MDT_VK,
                                 QStringLiteral(" # -- 7. Vcont(NCOL,NROW) = Calculated VCONT between Layer %1 and %2").arg(n, between),
                                 "  7. [Vcont(NCOL,NROW)]. Vertical Conductance is calculated. Check for the presence of "
                                 "the Vertical Hydraulic Conductivity array: ",
                                 MustBePositive);
        else
            blocks << bcfStoredBlock("MDT_VCONT", XEnum::MDT_VCONT, "VCONT", d.VCONT,
                             QStringLiteral(" # -- 7. Vcont(NCOL,NROW) = Specified VCONT between Layer %1 and %2").arg(n, between),
                             "  7. [Vcont(NCOL,NROW)]. Vertical Conductance is user-specified. Check for the presence of "
                             "the Vertical Conductance array: ",
                             MustBePositive);
    }
    // Types 2 and 3 change from confined to water-table storage when the head falls below the
    // layer top, and take the specific yield for that as a second array.
    if (transient && (type == 2 || type == 3)) {
        BcfBlock sf2 = bcfStoredBlock("MDT_Sy", XEnum::MDT_Sy, "SY", d.Sy, QStringLiteral(" # -- 8. Sf2(NCOL,NROW) = Sy of Layer %1").arg(n),
                              "  8. [Sf2(NCOL,NROW)]. Check for the presence of the Specific Yield array: ", MustBeNonNegative);
        sf2.templateComment = QStringLiteral(" # -- 8. Sf2(NCOL,NROW)] = Sy of Layer %1").arg(n);
        blocks << sf2;
    }
    // Only cells of types 1 and 3 can fall dry and be rewetted. The array has no prefix and no
    // parameter key, so PEST leaves it alone.
    if (wetting && (type == 1 || type == 3)) {
        BcfBlock wetdry = bcfStoredBlock("MDT_WETDRY", XEnum::MDT_WETDRY, "", 1.0,
                                 QStringLiteral(" # -- 9. WETDRY(NCOL,NROW) of Layer %1").arg(n),
                                 "  9. [WETDRY(NCOL,NROW)]. Check for the presence of the WETDRY array: ", MustBePositive);
        wetdry.parameterKey.clear();
        wetdry.wetdry = true;
        blocks << wetdry;
    }
    return blocks;
}

// BCF averaging code of the system's LAYAVG.
int averagingCode(int layavg, int laytyp)
{
    // The two codes number the means differently: logarithmic is LAYAVG 1 but BCF 2, arithmetic is
    // LAYAVG 3 but BCF 1. LAYAVG 2 joins the arithmetic mean of saturated thickness to the
    // logarithmic mean of conductivity. That is BCF 3, but for types 0 and 2, whose transmissivity
    // is constant, only the logarithmic mean remains, code 2.
    switch (layavg) {
    case 0: return 0;
    case 1: return 2;
    case 3: return 1;
    case 2: return laytyp == 0 || laytyp == 2 ? 2 : 3;
    default: return 0;
    }
}

// The system's LAYAVG of a BCF averaging code.
int averagingOfCode(int code)
{
    // Needs no layer type, so the way back is not always the exact reverse: LAYAVG 2 on a layer of
    // type 0 is written as 2 and comes back as 1. A code outside 1 to 3 passes unchanged; the
    // import has limited it to 0 to 3 before.
    switch (code) {
    case 1: return 3;
    case 2: return 1;
    case 3: return 2;
    default: return code;
    }
}

// Floating-point division by zero raises no error, so a calculated array has to be tested before
// it goes into the file. Two layers that are both 0 thick, with positive conductivities, give a
// leakance of 2 / (0 + 0), an infinity, and the build stops here with an exception.
void throwUnlessFinite(const QList<double>& values, const QString& what)
{
    for (double value : values)
        if (!std::isfinite(value))
            throw std::runtime_error(
                QStringLiteral("%1 is not a finite number; a layer thickness is 0 or less.").arg(what).toStdString());
}

}  // namespace

ZModflowBCFPackage::ZModflowBCFPackage(const PackageParts& parts) : InternalFlowPackage(parts, PackageKind::BCF)
{
    setAlwaysActive(true);
    joinModel();
}

// Joins the digits as text, so a leading zero stays: LAYAVG 1 with type 3 gives 23, LAYAVG 0 with
// type 1 gives 01. readLayerTypes takes them apart again as tens and units.
QString ZModflowBCFPackage::layerTypeCode(int layavg, int laytyp)
{
    return QStringLiteral("%1%2").arg(averagingCode(layavg, laytyp)).arg(laytyp);
}

// An array that is missing or has the wrong length is replaced as a whole by the fallback, not
// padded. On a grid of 10 by 20 cells a stored list of 180 values is dropped for 200 defaults, so
// the calculations can rely on one value per cell.
QList<double> ZModflowBCFPackage::storedArray(const QString& arrayKey, int layer, double fallback) const
{
    const int count = grid().GetNumberOfColumns() * grid().GetNumberOfRows();
    QList<double> values;
    if (!ModelDataStore::readDoubleList(modelId(), kBcfModelData, arrayKey, layer, -1, -1, values) ||
        values.size() != count)
        ZModflowUtility::fillDoubleList(values, count, fallback);
    return values;
}

// Multiplies cell by cell: a conductivity of 5 in a cell 12 thick gives 60. thickness.value(i)
// yields 0 past the end of its list, so a short list gives zeros and no access out of range.
QList<double> ZModflowBCFPackage::calculatedTransmissivity(int layer) const
{
    QList<double> values = storedArray(QStringLiteral("MDT_HK"), layer, modelServices().defaultPropertyValues().HK);
    const QList<double> thickness = grid().discretization->GetLayerThickness(layer);
    for (int i = 0; i < values.size(); ++i)
        values[i] *= thickness.value(i);
    return values;
}

// Turns specific storage into the dimensionless coefficient that Sf1 holds: 0.00001 over a
// thickness of 20 gives 0.0002.
QList<double> ZModflowBCFPackage::calculatedStorage(int layer) const
{
    QList<double> values = storedArray(QStringLiteral("MDT_Ss"), layer, modelServices().defaultPropertyValues().Ss);
    const QList<double> thickness = grid().discretization->GetLayerThickness(layer);
    for (int i = 0; i < values.size(); ++i)
        values[i] *= thickness.value(i);
    return values;
}

// Puts the lower half of this layer and the upper half of the next in series; the two halves make
// the factor 2. With 10 thick at VK 1 above 20 thick at VK 0.5, the result is 2 / (10 / 1 + 20 /
// 0.5) = 0.04. The layer must not be the bottom one, as layer + 1 is read; bcfBlocks asks for it
// only above the last layer.
QList<double> ZModflowBCFPackage::calculatedLeakance(int layer) const
{
    const QList<double> upperK = storedArray(QStringLiteral("MDT_VK"), layer, modelServices().defaultPropertyValues().VK);
    const QList<double> lowerK = storedArray(QStringLiteral("MDT_VK"), layer + 1, modelServices().defaultPropertyValues().VK);
    const QList<double> upper = grid().discretization->GetLayerThickness(layer);
    const QList<double> lower = grid().discretization->GetLayerThickness(layer + 1);
    QList<double> values;
    for (int i = 0; i < upperK.size(); ++i)
        values << 2.0 / (upper.value(i) / upperK.at(i) + lower.value(i) / lowerK.at(i));
    return values;
}

// ---- Writing ----------------------------------------------------------------------------------

int ZModflowBCFPackage::writeFile(QTextStream* log, const QString& folder, bool asTemplate)
{
    // The input file and the PEST template come from this one path, so that items and arrays stand
    // in the same order in both. They differ in the first line, in the arrays that have parameters
    // and in some comment texts. A file that cannot be opened sets the status of the form being
    // built and returns 5.
    const ZModflowDiscretization* dis = grid().discretization;
    const int ncol = dis->NCOL;
    const int nrow = dis->NROW;
    const int nlay = dis->NLAY;
    tickProgress();
    const QString fileName = asTemplate ? templateFilename() : m_qsOutputFileName;
    if (log)
        *log << QString::fromLatin1(asTemplate ? "Build template file %1 for %2.\r\n" : "Build input file %1 for %2.\r\n")
                    .arg(fileName, m_qsDescription);
    const QString path = folder + fileName;
    GeneratedFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        FlowPackageFiles::logNotWritable(log, m_qsDescription, path);
        if (asTemplate)
            setTemplateStatus(FileNotWritable);
        else
            setStatus(FileNotWritable);
        return 5;
    }
    QTextStream out(&file);
    // PEST knows a template by this first line; the exclamation mark after ptf is the character
    // that encloses each parameter field in the rest of the file.
    if (asTemplate)
        out << "ptf !\r\n";
    // Asked once and used twice, for IWDFLG in item 1 and for the WETDRY blocks below. If the two
    // disagreed, the engine would look for an array that is not there, or take WETDRY for the next
    // one.
    const bool wetting = FlowPackageFiles::rewettingInUse(*this);
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 # -- 1. IBCFCB HDRY IWDFLG  WETFCT IWETIT IHDWET\r\n")
               .arg(508)
               .arg(ZModflowUtility::formatReal(runSettings().HDRY))
               .arg(wetting ? 1 : 0)
               .arg(ZModflowUtility::formatReal(dis->WETFCT))
               .arg(dis->IWETIT)
               .arg(dis->IHDWET);
    // Collected while the layer codes are written, since the factors follow the codes as one
    // record of NLAY values.
    QList<double> trpy;
    for (int k = 0; k < nlay; ++k) {
        const Layer layer = k < dis->layers.size() ? dis->layers.at(k) : Layer();
        out << layerTypeCode(layer.LAYAVG, layer.LAYTYP) << ' ';
        trpy << layer.CHANI;
    }
    out << "\r\n";
    const bool print = engineFiles().PrintInputValues();
    ZModflowUtility::writeRealArray(engineFiles(), out, nlay, 1, trpy, print, QStringLiteral(" # -- 3. TRPY(NLAY)"));

    for (int k = 0; k < nlay; ++k) {
        tickProgress();
        for (const BcfBlock& block : bcfBlocks(*dis, modelServices().defaultPropertyValues(), k, wetting)) {
            QList<double> values;
            switch (block.calculation) {
            case Calculation::Transmissivity: values = calculatedTransmissivity(k); break;
            case Calculation::Storage: values = calculatedStorage(k); break;
            case Calculation::Leakance: values = calculatedLeakance(k); break;
            case Calculation::None: break;
            }
            // Tested before the template branch, so a calculated array stands as plain numbers in
            // the template as well. The other arrays leave values empty and are fetched by the
            // routines that write them.
            if (block.calculation != Calculation::None) {
                throwUnlessFinite(values, block.comment.mid(7));
                ZModflowUtility::writeRealArray(engineFiles(), out, ncol, nrow, values, print, block.comment);
            } else if (asTemplate && !block.parameterKey.isEmpty()) {
                ZModflowUtility::writeTemplateArray(engineFiles(), out, block.key, block.parameterKey, block.prefix, k, -1, -1,
                                                    ncol, nrow, block.fallback, block.templateComment);
            } else {
                // Reached by the stored arrays of the plain input file and, in the template, by
                // WETDRY, which has no parameter key.
                ZModflowUtility::writeRealArrayFromDB(engineFiles(), out, block.key, k, -1, -1, ncol, nrow, block.fallback, print,
                                                      block.comment);
            }
        }
    }
    return FlowPackageFiles::finishBuiltFile(*this, out, file, path, log, asTemplate);
}

// ---- Check and PEST parameters ----------------------------------------------------------------

bool ZModflowBCFPackage::CheckModelData(QTextStream* log)
{
    // Without a log or a grid the check fails at once. Later findings only turn result to false
    // and the loop goes on, so one run can report the problems of several layers; a true from
    // StartCheckModelData ends it early with false.
    if (!log || !grid().discretization)
        return false;
    const ZModflowDiscretization* dis = grid().discretization;
    *log << m_qsDescription << "\r\n";
    bool result = true;
    for (int k = 0; k < dis->NLAY; ++k) {
        *log << QStringLiteral("- Layer %1").arg(k + 1) << "\r\n";
        setProgressStep(ProgressStep::CheckData, ProgressStep::Layer, k + 1, dis->NLAY);
        if (StartCheckModelData(log))
            return false;
        QList<double> mask;
        ModelDataStore::readDoubleList(modelId(), kBcfModelData, QStringLiteral("MDT_IBOUND"), k, -1, -1, mask);
        for (const BcfBlock& block : bcfBlocks(*dis, modelServices().defaultPropertyValues(), k, dis->IWDFLG != 0)) {
            *log << block.checkText;
            const bool present = ZModflowUtility::checkArrayExists(engineFiles(), block.dataType, *log, k);
            // The sign of a WETDRY value has a meaning for the engine: a negative one lets only
            // the cell below rewet this cell, and 0 means never. Neither sign rule therefore fits.
            // A missing array does not fail the check either, as the writer then puts 1.0.
            if (block.wetdry)
                continue;
            // Stricter than the writer, which would fill in the default: here a missing array
            // makes the check fail, so that a default does not enter a run unnoticed.
            if (!present) {
                result = false;
            } else {
                *log << (block.condition == ZModflowUtility::MustBePositive ? "  Validate cell data (must be > 0): "
                                                                            : "  Validate cell data (must be >= 0): ");
                QList<double> values;
                // For a calculated block this fetches the source, such as MDT_HK for Tran, so a
                // bad factor is reported under its own array.
                ModelDataStore::readDoubleList(modelId(), kBcfModelData, block.key, k, -1, -1, values);
                if (!ZModflowUtility::checkArrayValues(engineFiles(), dis->NCOL, dis->NROW, block.condition, values, mask, log, k))
                    result = false;
            }
            if (block.calculation == Calculation::None)
                continue;
            // A calculated array needs a positive thickness in every active cell of the layers it uses.
            const int lastLayer = block.calculation == Calculation::Leakance ? k + 1 : k;
            // A leakance for k = 0 uses layers 1 and 2, so both thicknesses are checked, each
            // against the IBOUND of its own layer, because a cell can be active in one and
            // inactive in the other.
            for (int l = k; l <= lastLayer; ++l) {
                *log << QStringLiteral("  Validate the thickness of Layer %1 for the calculated array (must be > 0): ")
                            .arg(l + 1);
                QList<double> layerMask;
                ModelDataStore::readDoubleList(modelId(), kBcfModelData, QStringLiteral("MDT_IBOUND"), l, -1, -1, layerMask);
                if (!ZModflowUtility::checkArrayValues(engineFiles(), dis->NCOL, dis->NROW, ZModflowUtility::MustBePositive,
                                                       dis->GetLayerThickness(l), layerMask, log, l))
                    result = false;
            }
        }
    }
    return result;
}

// Gathers the names from the blocks the template is written from, so an array that is calculated
// at present adds none. Wetting is passed as false because a WETDRY block has no parameter key and
// would contribute nothing.
QStringList ZModflowBCFPackage::SearchPestParameters(bool filter)
{
    QStringList list;
    if (!grid().discretization)
        return list;
    const ZModflowDiscretization* dis = grid().discretization;
    const int count = dis->NCOL * dis->NROW;
    for (int k = 0; k < dis->NLAY; ++k)
        for (const BcfBlock& block : bcfBlocks(*dis, modelServices().defaultPropertyValues(), k, false))
            if (!block.parameterKey.isEmpty())
                list << GetArrayPestParameters(block.key, block.parameterKey, block.prefix, k, -1, count);
    list.sort(Qt::CaseSensitive);
    return filter ? PestParameterNames::filterPestParameters(modelServices().activePestParameterNames(), list) : list;
}

PestEstimates::Taken ZModflowBCFPackage::TakePestEstimates(const PestEstimates& estimates)
{
    PestEstimates::Taken taken;
    if (isExcludedFromBuild() || !grid().discretization)
        return taken;
    const bool wetting = FlowPackageFiles::rewettingInUse(*this);
    const ZModflowDiscretization& dis = *grid().discretization;
    // The blocks follow the current layer flags. With LAY_T at 1, for example, a stored
    // transmissivity array gets no estimates, since the build would not write it.
    for (int k = 0; k < dis.NLAY; ++k)
        for (const BcfBlock& block : bcfBlocks(dis, modelServices().defaultPropertyValues(), k, wetting))
            if (block.calculation == Calculation::None && !block.parameterKey.isEmpty())
                TakeArrayPestEstimates(block.key, block.parameterKey, block.prefix, k, -1, -1, block.fallback, estimates,
                                       taken);
    return taken;
}

// ---- Import -----------------------------------------------------------------------------------

bool ZModflowBCFPackage::ImportFromModflowFile(QTextStream& log)
{
    // An importForm of 0 stands for the MODFLOW-96 form. No file name is passed, so finding the
    // file is left to openInputFile.
    return importForm != 0 ? ImportModflow2000File(log, QString()) : ImportModflow1996File(log, QString());
}

bool ZModflowBCFPackage::ImportModflow1996File(QTextStream& log, const QString& fileName)
{
    return importFile(log, fileName, true);
}

bool ZModflowBCFPackage::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    return importFile(log, fileName, false);
}

namespace {

// HDRY as the engine's basic package sets it before the flow package reads item 1.
constexpr double kHdryBeforeTheRead = 1.0e30;

// Item 1's values as the engine reads them: in free format one list-directed record, READ(IN,*),
// over as many lines as it takes, a null or a slash leaving a variable as the engine held it;
// in fixed format (I10,F10.0,I10,F10.0,2I10), a blank field 0.
class ItemOneValues
{
public:
    ItemOneValues(QTextStream& in, const QString& line, bool freeFormat, const QStringList& names)
        : m_in(in), m_reader(in)
    {
        // Only one of the two holders is filled, the record in free format and the field list in
        // fixed format, and the accessors tell the formats apart by that. Fixed fields are 10
        // columns wide, so index 2 is columns 21 to 30; a line that ends early leaves empty
        // fields. The number of names sets how many values are taken, so ISS has to be in the list
        // already.
        if (freeFormat)
            m_record = ListDirectedRecord::read(m_reader, line, int(names.size()), names.join(QLatin1Char(' ')));
        else
            for (int i = 0; i < names.size(); ++i)
                m_fields << line.mid(10 * i, 10);
    }
    // A fixed field counts as given even when blank, because Fortran reads it as 0. Only a null of
    // a free-format record is not given.
    bool given(int i) const { return m_fields.size() > i || m_record.isValue(i); }
    // A value the engine holds none of before the read: a null there is refused.
    int integer(int i, const QString& what) const
    {
        return m_record.size() > 0 ? m_record.integer(i, what) : ModflowInputReader::integerAt(m_in, m_fields.value(i), what);
    }
    double real(int i, const QString& what) const
    {
        return m_record.size() > 0 ? m_record.real(i, what) : ModflowInputReader::realAt(m_in, m_fields.value(i), what);
    }
    // A null the engine leaves as it held it, `held`: said in the log.
    double real(int i, const QString& what, double held, const QString& heldIs, QTextStream& log) const
    {
        if (given(i))
            return real(i, what);
        // Only free format gets this far, as each fixed field counts as given, so the record does
        // hold an item to quote.
        const ListDirectedRecord::Item& item = m_record.at(i);
        m_reader.warn(log, QStringLiteral("\"%1\" leaves %2 as the engine held it; kept as %3, %4")
                               .arg(item.text, what, QString::number(held), heldIs),
                      item.line);
        return held;
    }

private:
    QTextStream& m_in;
    // Mutable because the const accessor above writes its warning through the reader.
    mutable ModflowInputReader m_reader;
    ListDirectedRecord m_record;
    QStringList m_fields;
};

}  // namespace

bool ZModflowBCFPackage::readItemOne(QTextStream& in, const QString& line, bool modflow96, QTextStream& log)
{
    ZModflowDiscretization* dis = grid().discretization;
    QStringList names = {QStringLiteral("IBCFCB"), QStringLiteral("HDRY"),   QStringLiteral("IWDFLG"),
                         QStringLiteral("WETFCT"), QStringLiteral("IWETIT"), QStringLiteral("IHDWET")};
    // The MODFLOW-96 form has ISS in front, which moves the other values up by one; offset follows
    // that, so HDRY is at index 1 in the later form and at 2 in this one.
    if (modflow96)
        names.prepend(QStringLiteral("ISS"));
    const ItemOneValues values(in, line, runSettings().freeFormatInput, names);
    const int offset = modflow96 ? 1 : 0;
    // Kept in the member because importFile needs it later to decide whether the file holds
    // storage arrays.
    if (modflow96)
        ISS = values.integer(0, QStringLiteral("ISS"));
    // The unit goes into the check alone; writeFile puts a number of its own in this place.
    const int budgetUnit = values.integer(offset, QStringLiteral("IBCFCB"));
    WrittenUnitCheck::checkBudgetUnit(in, *this, budgetUnit, QStringLiteral("IBCFCB"), &log);
    runSettings().HDRY = values.real(offset + 1, QStringLiteral("HDRY"), kHdryBeforeTheRead,
                              QStringLiteral("the value the engine sets before the read"), log);
    // Has to be read before the three settings below, because it decides whether a null among them
    // is an error.
    dis->IWDFLG = values.integer(offset + 2, QStringLiteral("IWDFLG"));
    // Without wetting the engine never uses the wetting settings: a null there leaves nothing
    // that counts, and they are kept as 0.
    const bool wetting = dis->IWDFLG != 0;
    // A value that is given is read and kept even with wetting off; only a null becomes 0. A slash
    // right after an IWDFLG of 0 thus leaves three zeros, while after an IWDFLG of 1 the same
    // slash is refused.
    const auto usedReal = [&](int i, const char* name) {
        return wetting || values.given(i) ? values.real(i, QLatin1String(name)) : 0.0;
    };
    const auto usedInteger = [&](int i, const char* name) {
        return wetting || values.given(i) ? values.integer(i, QLatin1String(name)) : 0;
    };
    dis->WETFCT = usedReal(offset + 3, "WETFCT");
    dis->IWETIT = usedInteger(offset + 4, "IWETIT");
    dis->IHDWET = usedInteger(offset + 5, "IHDWET");
    return dis->write_wettingsettingsXML();
}

bool ZModflowBCFPackage::readLayerTypes(QTextStream& in, QTextStream& log)
{
    ZModflowDiscretization* dis = grid().discretization;
    const int nlay = dis->NLAY;
    // Each layer's code with the line it stands on: list-directed in free format, as the engine's
    // READ(IN,*) takes them (repeats, and a record over lines), else 40 fields of 2 columns a line.
    QStringList codes;
    QList<qint64> codeLines;
    ModflowInputReader reader(in);
    QString line;
    if (runSettings().freeFormatInput) {
        if (!reader.next(line))
            reader.refuse(QStringLiteral("the file ends after 0 of the %1 layer types (Ltype)").arg(nlay));
        const ListDirectedRecord record = ListDirectedRecord::read(reader, line, nlay, QStringLiteral("Ltype"));
        for (int k = 0; k < nlay; ++k) {
            codes << QString::number(record.integer(k, QStringLiteral("Ltype of layer %1").arg(k + 1)));
            codeLines << record.at(k).line;
        }
    } else {
        // A model of 45 layers takes 40 codes from the first line and 5 from the second. A line
        // that is too short still supplies its 40 fields; the empty ones become code 0 below.
        while (codes.size() < nlay && reader.next(line)) {
            for (int j = 0; j < 40 && codes.size() < nlay; ++j) {
                codes << line.mid(2 * j, 2);
                codeLines << reader.lineNumber();
            }
        }
    }
    if (codes.size() < nlay)
        reader.refuse(QStringLiteral("the file ends after %1 of the %2 layer types (Ltype)").arg(codes.size()).arg(nlay));
    // Only lengthens the list, so that the import can index layers up to nlay - 1 from here on;
    // records already there keep their other settings.
    while (dis->layers.size() < nlay)
        dis->layers.append(Layer());
    for (int k = 0; k < nlay; ++k) {
        // Throws, so the code after a call can count on a valid value. It names the line of this
        // layer's own code, because the reader may have moved on to a later line of the record.
        const auto refuseCode = [&](const QString& problem) {
            throw ModflowReadError(ModflowInputReader::location(reader.fileName(), codeLines.at(k)) +
                                   QStringLiteral(": ") + problem);
        };
        // Ltype is the averaging digit (tens) and the layer type (units), each 0 to 3.
        const QString what = QStringLiteral("Ltype of layer %1").arg(k + 1);
        const QString field = ModflowInputReader::fixedFieldText(codes.at(k));
        // A blank field stays 0, as Fortran reads it: harmonic mean and confined layer.
        int code = 0;
        if (!field.isEmpty() && (!ModflowInputReader::toInteger(field, code) || !ModflowInputReader::isWholeNumberText(field)))
            refuseCode(ModflowInputReader::wholeNumberProblem(codes.at(k), what));
        // Code 23 splits into averaging digit 2 and type 3; 41 fails on the first digit and 14 on
        // the second. A code of -1 would give 0 and -1 and pass both upper limits, hence the
        // separate test for negative codes.
        const int layavg = code / 10;
        const int laytyp = code % 10;
        if (code < 0 || layavg > 3 || laytyp > 3)
            refuseCode(QStringLiteral("Ltype %1 of layer %2 is not a layer type: the engine takes an averaging digit of 0 "
                                      "to 3 and a layer type of 0 to 3")
                           .arg(codes.at(k).trimmed())
                           .arg(k + 1));
        if (laytyp == 1 && k > 0)
            refuseCode(QStringLiteral("Ltype %1 of layer %2 is layer type 1 (convertible, without a top); the engine "
                                      "takes it for the top layer only and stops (\"LAYER TYPE 1 IS ONLY ALLOWED IN TOP "
                                      "LAYER\")")
                           .arg(codes.at(k).trimmed())
                           .arg(k + 1));
        dis->layers[k].LAYAVG = averagingOfCode(layavg);
        dis->layers[k].LAYTYP = laytyp;
    }
    ConstantHeadDryCheck::checkStartingHeads(*this);
    return true;
}

namespace {

// The engine takes a negative vertical leakance as given: its matrix then loses the diagonal
// dominance its solvers need, and they stop ("MATRIX IS SEVERELY NON-DIAGONALLY DOMINANT").
void requireNoNegativeLeakance(QTextStream& in, const QList<double>& values, int layer, int ncol)
{
    // Looks at inactive cells too and stops at the first hit. A value of 0 passes: it only means
    // no flow between the two layers.
    const auto negative = std::find_if(values.begin(), values.end(), [](double value) { return value < 0.0; });
    if (negative == values.end())
        return;
    // The values run row by row: with 20 columns, index 45 is row 45 / 20 + 1 = 3 and column 45 %
    // 20 + 1 = 6.
    const int cell = int(negative - values.begin());
    ZModflowUtility::refuseArrayValue(in, cell, QStringLiteral("Vcont between layers %1 and %2 is %3 at row %4, column %5; the "
                                                    "engine's solver stops on a negative vertical leakance")
                                         .arg(layer + 1)
                                         .arg(layer + 2)
                                         .arg(*negative)
                                         .arg(cell / ncol + 1)
                                         .arg(cell % ncol + 1));
}

}  // namespace

bool ZModflowBCFPackage::importFile(QTextStream& log, const QString& name, bool modflow96)
{
    QString fileName = name;
    int unit = ZModflowUtility::unknownUnit;
    QFile file;
    // The MODFLOW-96 file is entered under the kind's first import type, a later one under its file type.
    const PackageKindInfo& kind = PackageKindTable::info(PackageKind::BCF);
    if (!FlowPackageFiles::openInputFile(*this, engineFiles(), log,
                                         modflow96 ? kind.importTypes.value(0) : kind.fileType.toLower(), fileName, unit,
                                         file))
        return false;
    ZModflowDiscretization* dis = grid().discretization;
    QTextStream in(&file);
    const ModflowInputReader lines(in, fileName);
    const int nlay = dis->NLAY;
    const int count = dis->NCOL * dis->NROW;
    bool wettingReady = false;
    // Called for each layer that has a WETDRY array; the flag lets the activation run only once
    // per import. A failure is thrown, so the import does not go on with wetting arrays but no
    // wetting settings.
    auto setUpWetting = [&] {
        if (!wettingReady && !FlowPackageFiles::activateWetting(modelServices().packageCreatedOnUse(PackageKind::Wetting)))
            throw std::runtime_error("the wetting settings could not be stored");
        wettingReady = true;
    };
    const bool result = FlowPackageFiles::runImportStep(log, [&] {
        const QString item1 = FlowPackageFiles::firstDataLine(in);
        if (item1.isEmpty())
            throw std::runtime_error("the file holds no data line");
        log << (modflow96 ? "....Read 1. ISS IBCFCB HDRY IWDFLG WETFCT IWETIT IHDWET\r\n"
                          : "....Read 1. IBCFCB HDRY IWDFLG WETFCT IWETIT IHDWET\r\n");
        if (!readItemOne(in, item1, modflow96, log))
            throw std::runtime_error("the rewetting settings could not be stored");
        log << "....Read 2. Ltype(NLAY)\r\n";
        readLayerTypes(in, log);
        if (!dis->SaveLayersToDatabaseXML())
            throw std::runtime_error("the layer records could not be stored");
        bool convertible = false;
        for (int k = 0; k < nlay; ++k)
            convertible = convertible || dis->layers.at(k).LAYTYP == 1 || dis->layers.at(k).LAYTYP == 3;
        // In the MODFLOW-96 form wetting is set up before the arrays are read; in the later form
        // this waits until the first WETDRY array is stored.
        if (modflow96 && dis->IWDFLG != 0 && convertible)
            setUpWetting();

        log << (modflow96 ? "....Read 3. TRPY(NLAY)\r\n....Read 3. Data TRPY(NLAY).." : "....Read 3. TRPY(NLAY) \r\n");
        const QList<double> trpy = ZModflowUtility::requireRealArray(engineFiles(), unit, in, nlay, QStringLiteral("TRPY"), nlay);
        if (modflow96)
            log << "[OK]\r\n";
        for (int k = 0; k < nlay; ++k)
            dis->layers[k].CHANI = trpy.at(k);
        dis->SaveLayersToDatabaseXML();
        // The MODFLOW-96 form carries the cell widths at this point. They are read only to bring
        // the stream to the first layer array; the grid keeps its own widths.
        if (modflow96) {
            log << "....Read 4. DELR(NCOL)..";
            ZModflowUtility::requireRealArray(engineFiles(), unit, in, dis->NCOL, QStringLiteral("DELR"), dis->NCOL);
            log << "[OK]\r\n";
            log << "....Read 5. DELC(NROW)..";
            ZModflowUtility::requireRealArray(engineFiles(), unit, in, dis->NROW, QStringLiteral("DELC"), dis->NROW);
            log << "[OK]\r\n";
        }

        // ISS 0 marks a transient run in the MODFLOW-96 form; the later form leaves this to the
        // stress periods, which the discretization must therefore hold already. A wrong answer
        // here would shift every array that follows, as Sf1 would be read as Tran or the reverse.
        const bool storage = modflow96 ? ISS == 0 : dis->hasTransientPeriod();
        // The engine's basic package sets the conductances that Tran and Vcont are read into to 0
        // first: a null value or a slash of a free-format row leaves such an element 0.
        constexpr auto kSetToZero = ZModflowUtility::HeldBeforeRead::Zeros;
        constexpr auto kNeverSet = ZModflowUtility::HeldBeforeRead::Nothing;
        // Reads, checks and stores one layer array; an empty key reads it only to get past it. The
        // log text also supplies the array's name: the third word of "....Read 4. Sf1(NCOL,NROW)
        // for Layer 1..", cut at the bracket, is Sf1. The sign check below compares that name, so
        // the spacing of these texts matters.
        auto read = [&](const QString& text, const QString& key, int layer) {
            log << text;
            // The array's name as the read's log line gives it ("....Read 4. Sf1(NCOL,NROW) ...").
            const QString property = text.section(QLatin1Char(' '), 2, 2).section(QLatin1Char('('), 0, 0);
            const bool zeroed = key == QLatin1String("MDT_T") || key == QLatin1String("MDT_VCONT");
            QList<double> values;
            try {
                values = ZModflowUtility::requireArray(
                    engineFiles(), unit, in, count, QStringLiteral("%1 of layer %2").arg(property).arg(layer + 1),
                    FortranFormat::Values::Reals, ZModflowUtility::layerRows, ZModflowUtility::FixedRecordRead::FromItsLine,
                    ZModflowUtility::LinesBeforeRecord::NoneSkipped, zeroed ? kSetToZero : kNeverSet);
            } catch (const ModflowReadError&) {
                // Closes the log line that was left open, then passes the error on unchanged.
                log << "[Failed]\r\n";
                throw;
            }
            if (key == QLatin1String("MDT_VCONT"))
                requireNoNegativeLeakance(in, values, layer, dis->NCOL);
            // Chosen by the name in the file and not by key, so it covers Sf1 whether that holds S
            // or Sy. BOT, TOP and WETDRY are left out, as elevations and wetting thresholds may be
            // negative.
            if (QStringList{QStringLiteral("Sf1"), QStringLiteral("Tran"), QStringLiteral("HY"), QStringLiteral("Sf2")}
                    .contains(property))
                FlowPackageFiles::requireNoNegativeInActiveCells(in, *this, values, layer, property);
            // Comes after the sign checks, so that a refused array does not replace the stored
            // one.
            if (!key.isEmpty() &&
                !ModelDataStore::writeDoubleList(modelId(), kBcfModelData, key, layer, -1, -1, values)) {
                log << "[Failed]: the array could not be stored.\r\n";
                return false;
            }
            log << "[OK]\r\n";
            // A specific yield is a fraction of the volume, so a value above 1 is doubtful, but it
            // only brings a warning and the array stays stored.
            if (key == QLatin1String("MDT_Sy"))
                ZModflowUtility::warnOfFractionAboveOne(
                    &log, in, values, dis->NCOL, QStringLiteral("%1 of layer %2, a specific yield,").arg(property).arg(layer + 1));
            return true;
        };
        // Affects only the item numbers in the log: Sf1, Tran and HY are items 6, 7 and 8 in the
        // MODFLOW-96 form and 4, 5 and 6 in the later one.
        const int base = modflow96 ? 6 : 4;
        for (int k = 0; k < nlay; ++k) {
            // A reference, so that the flags cleared below reach the layer records saved at the
            // end.
            Layer& layer = dis->layers[k];
            const int type = layer.LAYTYP;
            const QString n = QString::number(k + 1);
            if (storage) {
                if (!read(QStringLiteral("....Read %1. Sf1(NCOL,NROW) for Layer %2..").arg(base).arg(n),
                          type == 1 ? QStringLiteral("MDT_Sy") : QStringLiteral("MDT_S"), k))
                    return false;
                // The imported array is a finished storage coefficient. With LAY_S left at 1, a
                // later build would write specific storage times thickness in its place. Type 1
                // takes the specific yield whatever this flag says. LAY_T and LAY_VCONT are
                // cleared below for the same reason.
                if (type != 1)
                    layer.LAY_S = 0;
            }
            if (type == 0 || type == 2) {
                if (!read(QStringLiteral("....Read %1. Tran(NCOL,NROW) for Layer %2..").arg(base + 1).arg(n),
                          QStringLiteral("MDT_T"), k))
                    return false;
                layer.LAY_T = 0;
            }
            if (type == 1 || type == 3) {
                if (!read(QStringLiteral("....Read %1. HY(NCOL,NROW) for Layer %2..").arg(base + 2).arg(n),
                          QStringLiteral("MDT_HK"), k))
                    return false;
                // The bottom, like TOP further down, belongs to the discretization in the later
                // form. Here it has to be read past, or its values would be taken for the next
                // array.
                if (modflow96 && !read(QStringLiteral("....Read 9. BOT(NCOL,NROW)  for Layer %1..").arg(n), QString(), k))
                    return false;
            }
            const int next = modflow96 ? 10 : 7;
            if (k < nlay - 1) {
                if (!read(QStringLiteral("....Read %1. Vcont(NCOL,NROW) for Layer %2..").arg(next).arg(n),
                          QStringLiteral("MDT_VCONT"), k))
                    return false;
                layer.LAY_VCONT = 0;
            }
            if (storage && (type == 2 || type == 3) &&
                !read(QStringLiteral("....Read %1. Sf2(NCOL,NROW) for Layer %2..").arg(next + 1).arg(n),
                      QStringLiteral("MDT_Sy"), k))
                return false;
            if (modflow96 && (type == 2 || type == 3) &&
                !read(QStringLiteral("....Read 12. TOP(NCOL,NROW) for Layer %1..").arg(n), QString(), k))
                return false;
            // Follows the IWDFLG just read from item 1, since that flag tells whether the file
            // holds the array at all.
            if (dis->IWDFLG != 0 && (type == 1 || type == 3)) {
                const QString text = modflow96 ? QStringLiteral("....Read 13. WETDRY(NCOL,NROW)for Layer %1..").arg(n)
                                               : QStringLiteral("....Read 9. WETDRY(NCOL,NROW) for Layer %1..").arg(n);
                if (!read(text, QStringLiteral("MDT_WETDRY"), k))
                    return false;
                setUpWetting();
            }
        }
        log << "...." << "imported successfully" << ".\r\n";
        return true;
    }, &engineFiles());
    file.close();
    // The save after TRPY came before the loop cleared the calculation flags, so the records are
    // stored again. This also happens when the import step returns false, with the flags of the
    // layers read so far.
    dis->SaveLayersToDatabaseXML();
    return result;
}
