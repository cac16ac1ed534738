/*
 * Writes, checks and imports the LPF or UPW input file of a model, with the UPW form switching
 * item numbers and leaving out options and wetting. The layer settings live in the grid's
 * discretization and the cell arrays in the model data store, and all the steps work on these two.
 * Writing, checking and the PEST steps take their arrays from layerArrays, which decides which
 * arrays a layer has and in which order. The import reads the header, then the layer items, then
 * the parameters, which are summed into cell arrays, and last the remaining arrays; later steps
 * depend on what the earlier ones stored. readLayerArrays repeats the conditions of layerArrays,
 * so the two must change together.
 */
#include "core/packages/flow/LayerPropertyFlowFile.h"

#include "core/app/ApplicationInfo.h"
#include "core/app/XEnum.h"
#include "core/files/FileFunctions.h"
#include "core/model/DefaultPropertyValues.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModflowRunSettings.h"
#include "core/model/PackageModelServices.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelDataStore.h"
#include "core/model/PackageKindTable.h"
#include "core/model/PestParameterNames.h"
#include "core/packages/flow/FlowPackageFiles.h"
#include "core/packages/flow/ConstantHeadDryCheck.h"
#include "core/packages/base/WrittenUnitCheck.h"
#include "core/formats/MF2KParameter.h"
#include "core/formats/ParameterCluster.h"
#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/SinglePrecision.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/formats/ZModflowParameterFiles.h"
#include "core/files/GeneratedFile.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTextStream>

#include <algorithm>
#include <stdexcept>

namespace {

// Section of the data store that holds the arrays used here. A layer's array is addressed by the
// model's id, this section, a key such as MDT_HK and the layer counted from 0; zone and multiplier
// arrays belong to no layer and are read with layer -1.
const QString kLpfModelData = QStringLiteral("ModelData");

// Parameter types in the order the engine applies them.
const QStringList& lpfParameterTypeOrder()
{
    // importFile collects the types a file uses in this order, whatever their order in the file,
    // so checking and decoding follow it too. The list also serves as the set of known types:
    // storedKeyOfType answers an empty key for a type that is not in it.
    static const QStringList types = {"HK", "HANI", "VK", "VANI", "SS", "SY", "VKCB"};
    return types;
}

// Items 2 to 7 as the engine's list-directed reads take them, each record over as many lines as
// it needs; an item is refused at the line it stands on.
ListDirectedRecord layerRecord(QTextStream& in, int count, const QString& what)
{
    ModflowInputReader reader(in);
    QString first;
    if (!reader.next(first))
        reader.refuse(QStringLiteral("the file ends after 0 of the %1 values of %2").arg(count).arg(what));
    // The first line is already taken from the stream, so it is handed on and the record goes on
    // from there with further lines when it holds fewer than count values.
    return ListDirectedRecord::read(reader, first, count, what);
}

QString ofLayer(const QString& what, int k)
{
    // Layers count from 0 in the code and from 1 in messages: LAYTYP with k = 0 gives "LAYTYP of
    // layer 1".
    return QStringLiteral("%1 of layer %2").arg(what).arg(k + 1);
}

// Where parameters give an array the engine reads its print code alone, list-directed into an
// integer: a word that is no whole number ("Infinity", "1.5") stops it. A null leaves the code
// as it was; the code only chooses how the listing prints the array.
void readParameterPrintCode(QTextStream& in, const QString& what)
{
    const ListDirectedRecord record = layerRecord(in, 1, what);
    // The number itself is dropped, but the read must stay: it moves the stream past the print
    // code, and without it the next array would begin at this record.
    record.integer(0, what, 0);
}

QList<int> lpfIntegers(QTextStream& in, int count, const QString& what)
{
    const ListDirectedRecord record = layerRecord(in, count, what);
    QList<int> values;
    for (int k = 0; k < count; ++k)
        values << record.integer(k, ofLayer(what, k));
    return values;
}

}  // namespace

LayerPropertyFlowFile::LayerPropertyFlowFile(ZModflowPackage& package, Form form, Options& options,
                                             QList<int>& layerWet)
    : m_package(package),
      m_grid(package.grid()),
      m_runSettings(package.runSettings()),
      m_fileModel(package.engineFiles()),
      m_services(package.modelServices()),
      m_form(form),
      m_options(options),
      m_layerWet(layerWet)
{
}

int LayerPropertyFlowFile::effectiveLayerType(int laytyp, bool thickStrt)
{
    // Only a negative type under THICKSTRT changes: -1 becomes 0, a confined layer. Without
    // THICKSTRT -1 stays -1, which callers treat as convertible since they only compare with 0; a
    // type of 3 stays 3 in both cases.
    return laytyp < 0 && thickStrt ? 0 : laytyp;
}

// The LAYWET value of each layer, 0 or 1. Three things must hold for a 1: rewetting is in use in
// the model, the layer is convertible, and its own flag does not switch it off. UPW gets zeros
// throughout, and a model without a discretization an empty list.
QList<int> LayerPropertyFlowFile::layerWetFlags() const
{
    const ZModflowDiscretization* dis = m_grid.discretization;
    QList<int> wet;
    const bool inUse = !isUPW() && FlowPackageFiles::rewettingInUse(m_package);
    for (int k = 0; dis && k < dis->NLAY; ++k) {
        const int type = k < dis->layers.size() ? dis->layers.at(k).LAYTYP : 0;
        const bool mayWet = effectiveLayerType(type, m_options.thickStrt != 0) != 0;
        // A layer beyond the end of the stored flags counts as wetted. With flags {1, 0} and three
        // convertible layers in a model that uses rewetting, the result is 1, 0, 1.
        const bool kept = k >= m_layerWet.size() || m_layerWet.at(k) != 0;
        wet << (inUse && mayWet && kept ? 1 : 0);
    }
    return wet;
}

// The arrays of one layer in the order the input file holds them. The engine reads by position, so
// adding, dropping or moving an entry shifts what it reads next; the conditions must agree with
// the layer items writeHeaderItems writes and with readLayerArrays. The layer counts from 0, and
// the grid must have a discretization, which the callers make sure of.
QList<LayerPropertyFlowFile::LayerArray> LayerPropertyFlowFile::layerArrays(int layer, bool wet) const
{
    const ZModflowDiscretization* dis = m_grid.discretization;
    const Layer record = layer < dis->layers.size() ? dis->layers.at(layer) : Layer();
    const auto& defaults = m_services.defaultPropertyValues();
    // The later items count up from this one: for LPF, VKA is 12, Ss 13, Sy 14, VKCB 15 and WETDRY
    // 16; for UPW, VKA is 11 and VKCB 14.
    const int first = isUPW() ? 9 : 10;  // item number of HK
    const QString k = QString::number(layer + 1);
    const QString checkPrefix = QStringLiteral("  %1. ");
    // Fills one entry. The parameter names of an array are stored under its key with "_PN" added,
    // so MDT_HK goes with MDT_HK_PN. For LPF layer 1 the comment is "-- HK of Layer 1" and the
    // template's "-- 10. HK of Layer 1".
    auto item = [&](const char* key, int type, const char* prefix, double fallback, const QString& name,
                    int number, const QString& check, int condition) {
        LayerArray a;
        a.valueKey = QLatin1String(key);
        a.parameterKey = a.valueKey + QStringLiteral("_PN");
        a.prefix = QLatin1String(prefix);
        a.dataType = type;
        a.fallback = fallback;
        a.comment = QStringLiteral("-- %1 of Layer %2").arg(name, k);
        a.templateComment = QStringLiteral("-- %1. %2 of Layer %3").arg(number).arg(name, k);
        a.checkText = checkPrefix.arg(number) + check;
        a.condition = condition;
        return a;
    };
    using namespace ZModflowUtility;
    QList<LayerArray> arrays;
    arrays << item("MDT_HK", XEnum::MDT_HK, "HK", defaults.HK, "HK", first,
                   "HK(NCOL,NROW). Check for the presence of the Horizontal Hydraulic Conductivity array: ",
                   MustBePositive);
    // A CHANI above 0 is the anisotropy of the whole layer, and the engine then reads no HANI
    // array. At 0 or below it expects one, so the array must be written in just that case.
    if (record.CHANI <= 0.0)
        arrays << item("MDT_HANI", XEnum::MDT_HANI, "HANI", defaults.HANI, "HANI", first + 1,
                       "[HANI(NCOL,NROW)]. Check for the presence of the Horizontal Anisotropy array: ", MustBePositive);
    // Both keys fill the same place in the file, the VKA item. LAYVKA tells the engine whether to
    // take the numbers as anisotropy or as vertical conductivity, so exactly one of the two is
    // listed.
    if (record.LAYVKA != 0)
        arrays << item("MDT_VANI", XEnum::MDT_VANI, "VANI", defaults.VANI, "VANI", first + 2,
                       "VKA(NCOL,NROW). Check for the presence of the Vertical Anisotropy array: ", MustBePositive);
    else
        arrays << item("MDT_VK", XEnum::MDT_VK, "VK", defaults.VK, "VK", first + 2,
                       "VKA(NCOL,NROW). Check for the presence of the Vertical Hydraulic Conductivity array: ",
                       MustBePositive);
    // Storage is read by the engine only when the model has a transient stress period. A
    // steady-state model goes straight on to VKCB, and arrays written here would be taken for it.
    if (dis->hasTransientPeriod()) {
        const QString ssCheck = QStringLiteral("[Ss(NCOL,NROW)]. Check for the presence of the Specific Storage array: ");
        if (!isUPW() && m_options.storageCoefficient != 0) {
            // The file's Ss places then hold storage coefficients.
            LayerArray s = item("MDT_S", XEnum::MDT_S, "S", defaults.S, "Ss", first + 3, ssCheck, MustBeNonNegative);
            arrays << s;
        } else {
            arrays << item("MDT_Ss", XEnum::MDT_Ss, "SS", defaults.Ss, "Ss", first + 3, ssCheck, MustBeNonNegative);
        }
        // Specific yield belongs to convertible layers alone. A layer of LAYTYP -1 under THICKSTRT
        // counts as confined and has no Sy, while the same layer without THICKSTRT has one.
        if (effectiveLayerType(record.LAYTYP, m_options.thickStrt != 0) != 0)
            arrays << item("MDT_Sy", XEnum::MDT_Sy, "SY", defaults.Sy, "Sy", first + 4,
                           "[Sy(NCOL,NROW)]. Check for the presence of the Specific Yield array: ", MustBeNonNegative);
    }
    // The engine allows no confining bed below the bottom layer, whatever LAYCBD says there.
    if (record.LAYCBD != 0 && layer < dis->NLAY - 1) {
        LayerArray vkcb = item("MDT_VKCB", XEnum::MDT_VKCB, "VKCB", defaults.VCONT, "VKCB", first + 5,
                               "[VKCB(NCOL,NROW)]. Check for the presence of the Vertical Hydraulic Conductivity "
                               "array for the Quasi-3d confining bed: ",
                               MustBePositive);
        // The general comment would name the layer itself, while these values belong to the bed
        // below it. The template keeps its numbered comment.
        vkcb.comment = QStringLiteral("-- VKCB of the quasi-3d confining bed beneath Layer %1").arg(k);
        arrays << vkcb;
    }
    if (wet && !isUPW()) {
        // WETDRY takes no PEST parameters: with the parameter key cleared, writeFile puts plain
        // numbers even into a template and both PEST steps pass it by. Its values are not
        // range-checked either, since a negative WETDRY is a valid setting for the engine; the
        // check only reports whether the array is there.
        LayerArray wetdry = item("MDT_WETDRY", XEnum::MDT_WETDRY, "", 1.0, "WETDRY", first + 6,
                                 "[WETDRY(NCOL,NROW)]. Check for the presence of the WETDRY array: ", MustBePositive);
        wetdry.parameterKey.clear();
        wetdry.templateComment = wetdry.comment;
        wetdry.countsInCheck = false;
        arrays << wetdry;
    }
    return arrays;
}

// ---- Writing ----------------------------------------------------------------------------------

QString LayerPropertyFlowFile::itemOneOptions() const
{
    // Each word brings its own leading blank, so the result can follow the parameter count
    // directly: with the first and third options set, the line ends in " 0 STORAGECOEFFICIENT
    // THICKSTRT". Without options the string is empty and the line ends at the 0.
    QString options;
    if (m_options.storageCoefficient)
        options += QStringLiteral(" STORAGECOEFFICIENT");
    if (m_options.constantCV)
        options += QStringLiteral(" CONSTANTCV");
    if (m_options.thickStrt)
        options += QStringLiteral(" THICKSTRT");
    if (m_options.noCVCorrection)
        options += QStringLiteral(" NOCVCORRECTION");
    return options;
}

// Writes the comment lines and the items before the arrays, in the order readLayerItems takes them
// back. The wet list comes from the caller so that the LAYWET line and the WETDRY arrays written
// later rest on the same flags; an array without its flag, or the reverse, would put the engine's
// reading out of step.
void LayerPropertyFlowFile::writeHeaderItems(QTextStream& out, bool asTemplate, const QList<int>& wet) const
{
    const QString kind = asTemplate ? QStringLiteral("Template") : QStringLiteral("Input");
    out << QStringLiteral("#%1 %2 File; Built by %3 %4\r\n")
               .arg(m_package.m_qsDescription, kind, ApplicationInfo::applicationName(), ApplicationInfo::versionText());
    if (asTemplate || isUPW())
        out << "#" << FlowPackageFiles::descriptionLine(m_services.modelDescription()) << "\r\n";
    // The 0 written after HDRY is the parameter count. An import has already worked the parameters
    // into the cell arrays, so the built file holds full arrays and no parameter definitions.
    const QString hdry = ZModflowUtility::formatReal(m_runSettings.HDRY);
    if (isUPW())
        out << "508 " << hdry << " 0 " << (m_runSettings.IPHDRY ? 1 : 0) << "\r\n";
    else
        out << "508 " << hdry << " 0" << itemOneOptions() << "\r\n";

    const ZModflowDiscretization* dis = m_grid.discretization;
    QList<int> laytyp, layavg, layvka;
    QList<double> chani;
    for (int k = 0; k < dis->NLAY; ++k) {
        // The layer list may be shorter than NLAY; default settings then fill the line, as each of
        // these items needs exactly NLAY values.
        const Layer layer = k < dis->layers.size() ? dis->layers.at(k) : Layer();
        laytyp << layer.LAYTYP;
        // The engine takes 0, 1 or 2, so a stored 3 or more is written as 2. The stored value
        // itself is not changed.
        layavg << (layer.LAYAVG >= 3 ? 2 : layer.LAYAVG);
        chani << layer.CHANI;
        layvka << layer.LAYVKA;
    }
    ZModflowUtility::writeIntegerLine(out, laytyp);
    ZModflowUtility::writeIntegerLine(out, layavg);
    ZModflowUtility::writeRealLine(out, chani);
    ZModflowUtility::writeIntegerLine(out, layvka);
    ZModflowUtility::writeIntegerLine(out, wet);
    // The engine reads the wetting settings only when some LAYWET is not 0. Written without a
    // wetted layer, this line would be read as the start of the first HK array.
    if (wet.contains(1))
        out << ZModflowUtility::formatReal(dis->WETFCT) << ' ' << dis->IWETIT << ' ' << dis->IHDWET << " \r\n";
}

// Builds the input file or its PEST template. The result is the package's status code: 5 when the
// file does not open, the current status when the step is stopped between layers, else the 1 of
// finishBuiltFile. A model without a discretization throws before a file is opened.
int LayerPropertyFlowFile::writeFile(QTextStream* log, const QString& folder, bool asTemplate)
{
    ZModflowPackage& p = m_package;
    const ZModflowDiscretization* dis = m_grid.discretization;
    if (!dis)
        throw std::runtime_error("the model has no discretization");
    const QString fileName = asTemplate ? p.templateFilename() : p.m_qsOutputFileName;
    if (log)
        *log << QString::fromLatin1(asTemplate && isUPW() ? "Build template file %1 for %2.\r\n"
                                    : asTemplate          ? "Build Template file %1 for %2.\r\n"
                                                          : "Build input file %1 for %2.\r\n")
                    .arg(fileName, p.m_qsDescription);
    const QString path = folder + fileName;
    GeneratedFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        FlowPackageFiles::logNotWritable(log, p.m_qsDescription, path);
        // Template and input file have separate statuses, so a template that cannot be written
        // leaves the status of the input file as it was.
        if (asTemplate)
            p.setTemplateStatus(ZModflowPackage::FileNotWritable);
        else
            p.setStatus(ZModflowPackage::FileNotWritable);
        return 5;
    }
    m_package.tickProgress();
    QTextStream out(&file);
    // PEST demands this as the very first line of a template. It names "!" as the character that
    // encloses parameter fields, so it has to come before the comment lines.
    if (asTemplate)
        out << "ptf !\r\n";
    // Taken once for the whole file, so that the LAYWET line of the header and the choice of
    // WETDRY arrays in the loop below cannot differ.
    const QList<int> wet = layerWetFlags();
    writeHeaderItems(out, asTemplate, wet);

    const bool print = m_fileModel.PrintInputValues();
    const int ncol = dis->NCOL;
    const int nrow = dis->NROW;
    for (int k = 0; k < dis->NLAY; ++k) {
        p.setProgressStep(asTemplate ? ProgressStep::BuildTemplateFile : ProgressStep::BuildInputFile, ProgressStep::Layer,
                          k + 1, dis->NLAY);
        // Passes the text buffered so far on to the file before the package is asked whether to
        // stop. A true answer ends the step with the status the package then holds, and
        // finishBuiltFile is not reached.
        out.flush();
        if (p.StartWriteInputFile(log))
            return asTemplate ? p.templateStatus() : p.status();
        for (const LayerArray& a : layerArrays(k, wet.value(k) != 0)) {
            // In a template, arrays that can carry parameters go through the template writer. One
            // without a parameter key, here WETDRY, is written as plain values in the template as
            // well, so the positions of the arrays stay the same in both files.
            if (asTemplate && !a.parameterKey.isEmpty())
                ZModflowUtility::writeTemplateArray(m_fileModel, out, a.valueKey, a.parameterKey, a.prefix, k, -1, -1, ncol,
                                                    nrow, a.fallback, a.templateComment);
            else
                ZModflowUtility::writeRealArrayFromDB(m_fileModel, out, a.valueKey, k, -1, -1, ncol, nrow, a.fallback, print,
                                                      a.comment);
        }
    }
    return FlowPackageFiles::finishBuiltFile(p, out, file, path, log, asTemplate);
}

// ---- Check and PEST parameters ----------------------------------------------------------------

bool LayerPropertyFlowFile::checkModelData(QTextStream* log)
{
    if (!log)
        return false;
    const ZModflowDiscretization* dis = m_grid.discretization;
    if (!dis)
        return false;
    *log << m_package.m_qsDescription << "\r\n";
    const QString id = m_services.modelId();
    bool result = true;
    for (int k = 0; k < dis->NLAY; ++k) {
        *log << QStringLiteral("- Layer %1").arg(k + 1) << "\r\n";
        m_package.setProgressStep(ProgressStep::CheckData, ProgressStep::Layer, k + 1, dis->NLAY);
        if (m_package.StartCheckModelData(log))
            return false;
        // The layer's IBOUND goes to the value check as its mask, next to the values being
        // checked.
        QList<double> mask;
        ModelDataStore::readDoubleList(id, kLpfModelData, QStringLiteral("MDT_IBOUND"), k, -1, -1, mask);
        const int type = k < dis->layers.size() ? dis->layers.at(k).LAYTYP : 0;
        // Wetting is judged here by IWDFLG of the discretization. It decides only whether the
        // presence of WETDRY is reported and cannot change the result, because that array does not
        // count in the check.
        const bool wet = !isUPW() && dis->IWDFLG != 0 && effectiveLayerType(type, m_options.thickStrt != 0) != 0 &&
                         (k >= m_layerWet.size() || m_layerWet.at(k) != 0);
        for (const LayerArray& a : layerArrays(k, wet)) {
            *log << a.checkText;
            const bool present = ZModflowUtility::checkArrayExists(m_fileModel, a.dataType, *log, k);
            if (!a.countsInCheck)
                continue;
            // A missing array fails the check, and its values are not looked at since there is
            // nothing to read.
            if (!present) {
                result = false;
                continue;
            }
            *log << (a.condition == ZModflowUtility::MustBePositive ? "  Validate cell data (must be > 0): "
                                                                     : "  Validate cell data (must be >= 0): ");
            QList<double> values;
            ModelDataStore::readDoubleList(id, kLpfModelData, a.valueKey, k, -1, -1, values);
            if (!ZModflowUtility::checkArrayValues(m_fileModel, dis->NCOL, dis->NROW, a.condition, values, mask, log, k))
                result = false;
        }
    }
    return result;
}

// Collects the parameter names from the arrays of all layers, sorted with regard to case. With
// filter set, the list goes through filterPestParameters together with the model's active
// parameters. No discretization gives an empty list.
QStringList LayerPropertyFlowFile::searchPestParameters(bool filter)
{
    const ZModflowDiscretization* dis = m_grid.discretization;
    QStringList list;
    if (!dis)
        return list;
    const int count = dis->NCOL * dis->NROW;
    // Passing false for the wet flag loses no name: the flag adds only WETDRY, which has no
    // parameter key and would be skipped anyway.
    for (int k = 0; k < dis->NLAY; ++k)
        for (const LayerArray& a : layerArrays(k, false))
            if (!a.parameterKey.isEmpty())
                list << m_package.GetArrayPestParameters(a.valueKey, a.parameterKey, a.prefix, k, -1, count);
    list.sort(Qt::CaseSensitive);
    return filter ? PestParameterNames::filterPestParameters(m_services.activePestParameterNames(), list) : list;
}

// Offers the estimates to the arrays that can carry parameters, with the same keys, prefixes and
// fallback values writeFile uses for the template, so that the names match. A package excluded
// from the build takes nothing, and the answer is then empty.
PestEstimates::Taken LayerPropertyFlowFile::takePestEstimates(const PestEstimates& estimates)
{
    PestEstimates::Taken taken;
    const ZModflowDiscretization* dis = m_grid.discretization;
    if (!dis || m_package.isExcludedFromBuild())
        return taken;
    const QList<int> wet = layerWetFlags();
    for (int k = 0; k < dis->NLAY; ++k)
        for (const LayerArray& a : layerArrays(k, wet.value(k) != 0))
            if (!a.parameterKey.isEmpty())
                m_package.TakeArrayPestEstimates(a.valueKey, a.parameterKey, a.prefix, k, -1, -1, a.fallback, estimates,
                                                 taken);
    return taken;
}

// The import looks for this type in lower case in the name file, and uses it as it is in the
// message about a parameter type that does not fit.
QString LayerPropertyFlowFile::fileType() const
{
    return PackageKindTable::info(isUPW() ? PackageKind::UPW : PackageKind::LPF).fileType;
}

// ---- Import -----------------------------------------------------------------------------------

bool LayerPropertyFlowFile::importFile(QTextStream& log, const QString& name)
{
    // The name and unit passed on are starting values; openInputFile sets both to what the name
    // file's entry says. The unit is needed later, when readLayerArrays reads the arrays.
    QString fileName = name;
    int unit = ZModflowUtility::unknownUnit;
    QFile file;
    if (!FlowPackageFiles::openInputFile(m_package, m_fileModel, log, fileType().toLower(), fileName, unit, file))
        return false;
    ZModflowDiscretization* dis = m_grid.discretization;
    QTextStream in(&file);
    const ModflowInputReader lines(in, fileName);
    // The reading runs as one step, so a refusal thrown at any depth ends it, is logged and comes
    // back as false. Helpers can therefore refuse a value where they find it, without passing
    // error codes up.
    const bool result = FlowPackageFiles::runImportStep(log, [&] {
        const QString item1 = FlowPackageFiles::firstDataLine(in);
        if (item1.isEmpty())
            throw std::runtime_error("the file holds no data line");
        log << (isUPW() ? "....Read 1. IUPWCB HDRY NPUPW IPHDRY [Options]\r\n"
                        : "....Read 1. ILPFCB HDRY NPLPF [Options]\r\n");
        // Fields are taken by position: budget unit, HDRY, parameter count and, for UPW, IPHDRY. A
        // line that ends early leaves HDRY and IPHDRY at their present settings and counts as
        // having no parameters.
        const QStringList fields = FlowPackageFiles::freeFields(item1);
        budgetUnitRead = ModflowInputReader::integerAt(in, fields.value(0), QStringLiteral("the budget unit"));
        WrittenUnitCheck::checkBudgetUnit(in, m_package, budgetUnitRead,
                                          isUPW() ? QStringLiteral("IUPWCB") : QStringLiteral("ILPFCB"), &log);
        if (fields.size() > 1)
            m_runSettings.HDRY = ModflowInputReader::realAt(in, fields.at(1), QStringLiteral("HDRY"));
        const int parameterCount = fields.size() > 2 ? ModflowInputReader::integerAt(in, fields.at(2), QStringLiteral("the parameter count")) : 0;
        if (isUPW()) {
            if (fields.size() > 3)
                m_runSettings.IPHDRY = ModflowInputReader::integerAt(in, fields.at(3), QStringLiteral("IPHDRY")) > 0;
        } else {
            // firstDataLine has upper-cased the line, so the words are found in any spelling of
            // case. A flag is only raised here: one that is already 1 stays 1 when the file does
            // not name it. This must come before readLayerItems, which needs THICKSTRT to
            // interpret a negative LAYTYP.
            m_options.storageCoefficient |= item1.contains(QLatin1String("STORAGECOEFFICIENT")) ? 1 : 0;
            m_options.constantCV |= item1.contains(QLatin1String("CONSTANTCV")) ? 1 : 0;
            m_options.thickStrt |= item1.contains(QLatin1String("THICKSTRT")) ? 1 : 0;
            m_options.noCVCorrection |= item1.contains(QLatin1String("NOCVCORRECTION")) ? 1 : 0;
        }
        // The layer items come before the parameters in the file and are needed by them:
        // parameterLayersProblem looks at the CHANI and LAYVKA stored here, and decoding SY
        // depends on LAYTYP.
        if (!readLayerItems(in, log))
            return false;
        QList<MF2KParameter> parameters;
        ModflowInputReader reader(in, fileName);
        for (int i = 0; i < parameterCount; ++i) {
            log << (isUPW() ? QStringLiteral("....Read 7. [PARNAM PARTYP Parval NCLU] for Parameter %1\r\n").arg(i + 1)
                            : QStringLiteral("....Read 8. [PARNAM PARTYP Parval NCLU] for Parameter %1\r\n").arg(i));
            const QString what = QStringLiteral("PARNAM PARTYP Parval NCLU of parameter %1 of %2").arg(i + 1).arg(parameterCount);
            MF2KParameter parameter(reader.required(what), true);
            if (!parameter.valid)
                reader.refuse(QStringLiteral("%1 cannot be read (Parval must be a finite number, NCLU a whole number)").arg(what));
            // Noted before the clusters move the stream on. A conflict with the layers can be
            // judged only when the clusters are known, and the message then still names the line
            // that defines the parameter rather than its last cluster.
            const QString definition = ModflowInputReader::locationAt(in);
            QString problem = m_fileModel.parameterNameProblem(parameter.PARNAM, definition);
            if (problem.isEmpty())
                problem = ZModflowUtility::parameterTypeProblem(parameter.PARTYP, lpfParameterTypeOrder(), fileType());
            if (!problem.isEmpty())
                reader.refuse(problem);
            warnOfNegativeParameter(log, reader, parameter);
            for (int c = 0; c < parameter.NCLU; ++c) {
                log << (isUPW() ? QStringLiteral("....Read 8. [Layer Mltarr Zonarr IZ] for Parameter Cluster %1\r\n")
                                      .arg(c + 1)
                                : QStringLiteral("....Read 9. [Layer Mltarr Zonarr IZ] for Parameter Cluster %1\r\n")
                                      .arg(c));
                parameter.clusters << ParameterCluster(
                    reader.required(QStringLiteral("cluster %1 of parameter %2").arg(c + 1).arg(parameter.PARNAM)), true);
                if (const QString problem = parameter.clusters.last().zoneListProblem(); !problem.isEmpty())
                    reader.refuse(problem);
                warnOfClusterOutsideTheLayers(log, reader, parameter.clusters.last(), c + 1, parameter.PARNAM);
            }
            if (const QString layers = parameterLayersProblem(parameter); !layers.isEmpty())
                throw ModflowReadError(definition + QStringLiteral(": ") + layers);
            parameters << parameter;
        }
        // The engine stops on a cluster whose zone or multiplier array the ZONE and MULT files did
        // not define; such a parameter would otherwise give the layer's array zero.
        for (const MF2KParameter& parameter : parameters) {
            const QString problem =
                ZModflowUtility::arrayParameterProblem(m_fileModel, parameter.PARTYP, {parameter.PARNAM}, parameters);
            if (!problem.isEmpty())
                reader.refuse(problem);
        }
        // Each type that occurs, listed once. Five HK parameters and one SS give {"HK", "SS"}. The
        // list tells readLayerArrays for which arrays the file holds only a print code.
        QStringList types;
        for (const QString& type : lpfParameterTypeOrder())
            for (const MF2KParameter& parameter : parameters)
                if (parameter.PARTYP == type && !types.contains(type))
                    types << type;
        // NOPARCHECK leaves the engine's check of the cells the parameters define out.
        if (!item1.toUpper().contains(QLatin1String("NOPARCHECK")))
            for (int j = 0; j < dis->NLAY; ++j)
                for (const QString& type : typesTheEngineChecks(j, types))
                    requireDefinedCells(reader, j, type, parameters);
        // Stores the arrays the parameters define. This has to be done for the types in use
        // because readLayerArrays does not read numbers for them. SY of a confined layer is passed
        // by, as such a layer has no Sy array.
        for (int j = 0; j < dis->NLAY; ++j) {
            for (const QString& type : types) {
                const int laytyp = j < dis->layers.size() ? dis->layers.at(j).LAYTYP : 0;
                if (type == QLatin1String("SY") && effectiveLayerType(laytyp, m_options.thickStrt != 0) == 0)
                    continue;
                if (!decodeParameterType(j, type, parameters, &log))
                    throw std::runtime_error("a parameter array could not be stored");
            }
        }
        // The arrays follow the last parameter definition in the file, so the stream now stands at
        // the first one.
        if (!readLayerArrays(in, log, unit, types))
            return false;
        log << "...." << "imported successfully" << ".\r\n";
        return true;
    }, &m_fileModel);
    // Also reached after a failed step, as its exceptions have become a false result. The layer
    // settings read up to then are saved in that case too.
    file.close();
    dis->SaveLayersToDatabaseXML();
    return result;
}

// Reads items 2 to 7 into the discretization and the wetting flags. Each item is stored as soon as
// it is read, and a value the engine would stop on is refused at its own place in the record.
// Answers true or throws.
bool LayerPropertyFlowFile::readLayerItems(QTextStream& in, QTextStream& log)
{
    ZModflowDiscretization* dis = m_grid.discretization;
    const int nlay = dis->NLAY;
    // The loops below, and later readLayerArrays and typesTheEngineChecks, index the layers up to
    // NLAY without a further test, so the list is filled up with default layers first.
    while (dis->layers.size() < nlay)
        dis->layers.append(Layer());
    const bool thickStrt = m_options.thickStrt != 0;

    log << "....Read 2. LAYTYP(NLAY)\r\n";
    const QList<int> laytyp = lpfIntegers(in, nlay, QStringLiteral("LAYTYP"));
    for (int k = 0; k < nlay; ++k) {
        const int read = laytyp.at(k);
        // Any positive type is stored as 3, so 1 becomes 3, and 0 stays 0. A file type of -1
        // becomes 3 for LPF without THICKSTRT, stays -1 with it, and becomes 0 for UPW.
        int stored = read > 0 ? 3 : 0;
        // Under THICKSTRT a negative type is a confined layer whose thickness comes from the
        // starting heads: it is kept as read so that the written file says the same.
        if (read < 0 && !isUPW())
            stored = thickStrt ? read : 3;
        dis->layers[k].LAYTYP = stored;
    }
    ConstantHeadDryCheck::checkStartingHeads(m_package);
    log << "....Read 3. LAYAVG(NLAY)\r\n";
    const ListDirectedRecord layavg = layerRecord(in, nlay, QStringLiteral("LAYAVG"));
    for (int k = 0; k < nlay; ++k) {
        const int value = layavg.integer(k, ofLayer(QStringLiteral("LAYAVG"), k));
        if (value < 0 || value > 2)
            layavg.refuseAt(k, QStringLiteral("LAYAVG of layer %1 is %2; the engine takes 0, 1 or 2").arg(k + 1).arg(value));
        dis->layers[k].LAYAVG = value;
    }
    log << "....Read 4. CHANI(NLAY) horizontal anisotropy\r\n";
    const ListDirectedRecord chani = layerRecord(in, nlay, QStringLiteral("CHANI"));
    for (int k = 0; k < nlay; ++k)
        dis->layers[k].CHANI = chani.real(k, ofLayer(QStringLiteral("CHANI"), k));
    log << "....Read 5. LAYVKA(NLAY)\r\n";
    const QList<int> layvka = lpfIntegers(in, nlay, QStringLiteral("LAYVKA"));
    for (int k = 0; k < nlay; ++k)
        dis->layers[k].LAYVKA = layvka.at(k);
    log << "....Read 6. LAYWET(NLAY)\r\n";
    // Kept as a record, not as a plain list like LAYTYP, because the refusals below need the
    // position of the value in the file.
    const ListDirectedRecord laywetRecord = layerRecord(in, nlay, QStringLiteral("LAYWET"));
    QList<int> laywet;
    for (int k = 0; k < nlay; ++k)
        laywet << laywetRecord.integer(k, ofLayer(QStringLiteral("LAYWET"), k));
    if (isUPW()) {
        // The first value that is not 0 is reported: 0 0 1 names layer 3. When all are 0 the
        // method ends here for UPW, so the wetting flags and settings of the model keep their
        // values.
        const auto wet = std::find_if(laywet.begin(), laywet.end(), [](int value) { return value != 0; });
        if (wet != laywet.end())
            laywetRecord.refuseAt(int(wet - laywet.begin()),
                                  QStringLiteral("LAYWET of layer %1 is %2; the engine's UPW wets no cell and stops on "
                                                 "any LAYWET but 0")
                                      .arg(int(wet - laywet.begin()) + 1)
                                      .arg(*wet));
        return true;
    }

    // The engine wets only convertible layers and stops on a confined one that asks for it.
    for (int k = 0; k < nlay; ++k)
        if (laywet.at(k) != 0 && laytyp.at(k) == 0)
            laywetRecord.refuseAt(k, QStringLiteral("LAYWET of layer %1 is %2 and its LAYTYP 0; the engine wets no "
                                                    "confined layer and stops (\"LAYWET must be 0 if LAYTYP is 0\")")
                                         .arg(k + 1)
                                         .arg(laywet.at(k)));
    // The flags are stored as 0 or 1: LAYWET values 0, 2, -1 become 0, 1, 1. layerWetFlags and
    // readLayerArrays use them afterwards, so the old ones must go first or the new ones would be
    // appended behind them.
    m_layerWet.clear();
    for (int value : laywet)
        m_layerWet << (value != 0 ? 1 : 0);
    // The file has no such switch of its own; it follows from the flags. Item 7 stands in the file
    // only when a layer is wetted, so reading it in the other case would swallow the first array
    // or parameter line.
    dis->IWDFLG = m_layerWet.contains(1) ? 1 : 0;
    if (dis->IWDFLG != 0) {
        FlowPackageFiles::activateWetting(m_services.packageCreatedOnUse(PackageKind::Wetting));
        log << "....Read 7. WETFCT IWETIT IHDWET\r\n";
        const ListDirectedRecord wetting = layerRecord(in, 3, QStringLiteral("WETFCT IWETIT IHDWET"));
        dis->WETFCT = wetting.real(0, QStringLiteral("WETFCT"));
        dis->IWETIT = wetting.integer(1, QStringLiteral("IWETIT"));
        dis->IHDWET = wetting.integer(2, QStringLiteral("IHDWET"));
    }
    if (!dis->write_wettingsettingsXML())
        throw std::runtime_error("the rewetting settings could not be stored");
    return true;
}

// What the engine stops on as it takes a parameter's definition: a HANI parameter where a
// layer's CHANI gives the anisotropy, a VK parameter of a layer whose LAYVKA gives VANI, and a
// VANI parameter of one whose LAYVKA 0 gives VK. Empty where it takes it.
QString LayerPropertyFlowFile::parameterLayersProblem(const MF2KParameter& parameter) const
{
    const QList<Layer>& layers = m_grid.discretization->layers;
    if (parameter.PARTYP == QLatin1String("HANI")) {
        // All layers are looked at, not just those the parameter's clusters name: one layer with
        // CHANI above 0 is enough for the engine to stop on a HANI parameter.
        for (int k = 0; k < layers.size(); ++k)
            if (layers.at(k).CHANI > 0.0)
                return QStringLiteral("the parameter %1 is of type HANI, and CHANI of layer %2 is %3; the engine takes HANI "
                                      "parameters only where no layer's CHANI is above 0 and stops (\"WHEN A HANI "
                                      "PARAMETER IS USED, CHANI FOR ALL LAYERS MUST BE LESS THAN OR EQUAL TO 0.0\")")
                    .arg(parameter.PARNAM)
                    .arg(k + 1)
                    .arg(layers.at(k).CHANI);
        return {};
    }
    const bool vk = parameter.PARTYP == QLatin1String("VK");
    if (!vk && parameter.PARTYP != QLatin1String("VANI"))
        return {};
    for (const ParameterCluster& cluster : parameter.clusters) {
        const int k = cluster.Layer - 1;  // the cluster's layer counts from 1
        // A layer fits when its LAYVKA is 0 for VK, or not 0 for VANI. VK with LAYVKA 1 compares
        // false with true and is reported; VANI with LAYVKA 1 compares false with false and
        // passes. Layers outside the grid are skipped, since warnOfClusterOutsideTheLayers has
        // reported them already.
        if (k < 0 || k >= layers.size() || (layers.at(k).LAYVKA == 0) == vk)
            continue;
        const int layvka = layers.at(k).LAYVKA;
        return QStringLiteral("the parameter %1 of type %2 is given for layer %3, whose LAYVKA is %4; the engine takes %2 "
                              "parameters only for layers of LAYVKA %5 and stops (\"parameters of type %2 can apply only "
                              "to layers for which LAYVKA is %6\")")
            .arg(parameter.PARNAM, parameter.PARTYP)
            .arg(cluster.Layer)
            .arg(layvka)
            .arg(vk ? QStringLiteral("0") : QStringLiteral("other than 0"))
            .arg(vk ? QStringLiteral("specified as zero") : QStringLiteral("not specified as zero"));
    }
    return {};
}

void LayerPropertyFlowFile::warnOfNegativeParameter(QTextStream& log, const ModflowInputReader& reader,
                                                    const MF2KParameter& parameter) const
{
    // The parameter-value file's value stands in the place of the line's.
    const double value = m_services.parameterValues().value(parameter.PARNAM.toLower(), parameter.Parval);
    // HANI and VKCB are not in this list and give no warning. The import goes on after the
    // warning; nothing is refused here, unlike the negative values of arrays read from the file.
    static const QStringList needPositive = {QStringLiteral("HK"), QStringLiteral("VK"), QStringLiteral("VANI"),
                                             QStringLiteral("SS"), QStringLiteral("SY")};
    if (value < 0.0 && needPositive.contains(parameter.PARTYP))
        reader.warn(log, QStringLiteral("the %1 parameter %2 has the value %3, below 0, which has no meaning for an "
                                        "aquifer; kept as read, as the engine reads it and computes with it")
                             .arg(parameter.PARTYP, parameter.PARNAM)
                             .arg(value));
}

// The name of an array whose negative values the engine's solver fails on in active cells (the
// conductivities and storage); empty for the others. The vertical conductivity joins a layer to
// the next, and so is used only where there is more than one layer.
QString LayerPropertyFlowFile::propertyTheSolverNeedsPositive(const QString& key) const
{
    // The names are those the message shows. Both vertical keys stand for the one VKA item, and
    // both storage keys for the Ss item. A key not listed, such as MDT_HANI or MDT_WETDRY, gives
    // an empty name, which means its values are not tested.
    static const QMap<QString, QString> names = {{QStringLiteral("MDT_HK"), QStringLiteral("HK")},
                                                 {QStringLiteral("MDT_VK"), QStringLiteral("VKA")},
                                                 {QStringLiteral("MDT_VANI"), QStringLiteral("VKA")},
                                                 {QStringLiteral("MDT_Ss"), QStringLiteral("Ss")},
                                                 {QStringLiteral("MDT_S"), QStringLiteral("Ss")},
                                                 {QStringLiteral("MDT_Sy"), QStringLiteral("Sy")}};
    if (names.value(key) == QLatin1String("VKA") && m_grid.discretization->NLAY < 2)
        return {};
    return names.value(key);
}

// Reads the arrays layer by layer under the conditions of layerArrays and in its order. The file
// does not label them, so a condition that differs from the engine's makes each later array take
// the wrong numbers. `types` holds the parameter types in use. False means an array could not be
// stored; unreadable input throws.
bool LayerPropertyFlowFile::readLayerArrays(QTextStream& in, QTextStream& log, int unit, const QStringList& types)
{
    const ZModflowDiscretization* dis = m_grid.discretization;
    const int count = dis->NCOL * dis->NROW;
    const bool transient = dis->hasTransientPeriod();
    const bool thickStrt = m_options.thickStrt != 0;
    const int first = isUPW() ? 9 : 10;
    auto read = [&](const QString& text, const QString& key, int layer) {
        log << text;
        QList<double> values;
        try {
            // The array's name for a refusal is cut out of the log text: "....Read 10.
            // HK(NCOL,NROW) for Layer 1.." becomes "Read 10. HK(NCOL,NROW) for Layer 1". A text
            // passed to this lambda must therefore begin with four characters to drop and have no
            // ".." before its end.
            values = ZModflowUtility::requireRealArray(m_fileModel, unit, in, count, text.mid(4).section(QLatin1String(".."), 0, 0));
        } catch (const ModflowReadError&) {
            // Ends the open log line before the exception travels on to runImportStep, which logs
            // the reason.
            log << "[Failed]\r\n";
            throw;
        }
        // Tested before the array is stored, so a refused array does not replace the one in the
        // model.
        if (const QString property = propertyTheSolverNeedsPositive(key); !property.isEmpty())
            FlowPackageFiles::requireNoNegativeInActiveCells(in, m_package, values, layer, property);
        if (!ModelDataStore::writeDoubleList(m_services.modelId(), kLpfModelData, key, layer, -1, -1, values)) {
            log << "[Failed]: the array could not be stored.\r\n";
            return false;
        }
        log << "[OK]\r\n";
        if (key == QLatin1String("MDT_Sy"))
            ZModflowUtility::warnOfFractionAboveOne(&log, in, values, dis->NCOL,
                                                    QStringLiteral("Sy of layer %1").arg(layer + 1));
        return true;
    };
    // Where parameters give an array, decodeParameterType has stored it already and the file holds
    // just a print code in its place. The test is by type and not by layer: one HK parameter, for
    // whichever layer, turns the HK item of all layers into a print code.
    auto skipOrRead = [&](bool skip, const QString& text, const QString& key, int layer) {
        if (skip) {
            readParameterPrintCode(in, ofLayer(QStringLiteral("the print code of %1").arg(key.mid(4)), layer));
            return true;
        }
        return read(text, key, layer);
    };
    for (int k = 0; k < dis->NLAY; ++k) {
        m_package.setProgressStep(ProgressStep::Import, ProgressStep::Layer, k + 1, dis->NLAY);
        const Layer& layer = dis->layers.at(k);
        const QString n = QString::number(k + 1);
        if (!skipOrRead(types.contains("HK"), QStringLiteral("....Read %1. HK(NCOL,NROW) for Layer %2..").arg(first).arg(n),
                        QStringLiteral("MDT_HK"), k))
            return false;
        // The layer's condition stands first, so for a layer without this array nothing is read
        // and the stream stays where it is.
        if (layer.CHANI <= 0.0 &&
            !skipOrRead(types.contains("HANI"),
                        QStringLiteral("....Read %1. [HANI(NCOL,NROW)] for Layer %2..").arg(first + 1).arg(n),
                        QStringLiteral("MDT_HANI"), k))
            return false;
        // A parameter of either vertical type turns VKA into a print code in all layers, whichever
        // of the two a layer's LAYVKA asks for.
        if (!skipOrRead(types.contains("VK") || types.contains("VANI"),
                        QStringLiteral("....Read %1. VKA(NCOL,NROW) for Layer %2..").arg(first + 2).arg(n),
                        layer.LAYVKA != 0 ? QStringLiteral("MDT_VANI") : QStringLiteral("MDT_VK"), k))
            return false;
        if (transient) {
            if (!skipOrRead(types.contains("SS"),
                            QStringLiteral("....Read %1. [Ss(NCOL,NROW)] for Layer %2..").arg(first + 3).arg(n),
                            storedKeyOfType(QStringLiteral("SS")), k))
                return false;
            if (effectiveLayerType(layer.LAYTYP, thickStrt) != 0 &&
                !skipOrRead(types.contains("SY"),
                            QStringLiteral("....Read %1. [Sy(NCOL,NROW)] for Layer %2..").arg(first + 4).arg(n),
                            QStringLiteral("MDT_Sy"), k))
                return false;
        }
        if (layer.LAYCBD != 0 && k < dis->NLAY - 1 &&
            !skipOrRead(types.contains("VKCB"),
                        QStringLiteral("....Read %1. [VKCB(NCOL,NROW)]  for Layer %2..").arg(first + 5).arg(n),
                        QStringLiteral("MDT_VKCB"), k))
            return false;
        // No parameter type exists for WETDRY, so its numbers are read directly and never skipped.
        // The flags are those of this file, set in readLayerItems just before.
        if (!isUPW() && k < m_layerWet.size() && m_layerWet.at(k) != 0 &&
            !read(QStringLiteral("....Read 16. [WETDRY(NCOL,NROW)] for Layer %1..").arg(n), QStringLiteral("MDT_WETDRY"), k))
            return false;
    }
    return true;
}

// The key under which a parameter type's cell array is stored. Most are the type with MDT_ in
// front, as MDT_HK. SS and SY need their own cases since their keys are spelled MDT_Ss and MDT_Sy,
// and with STORAGECOEFFICIENT an LPF file's SS values are coefficients kept under MDT_S.
QString LayerPropertyFlowFile::storedKeyOfType(const QString& type) const
{
    if (type == QLatin1String("SS"))
        return !isUPW() && m_options.storageCoefficient != 0 ? QStringLiteral("MDT_S") : QStringLiteral("MDT_Ss");
    if (type == QLatin1String("SY"))
        return QStringLiteral("MDT_Sy");
    if (lpfParameterTypeOrder().contains(type))
        return QStringLiteral("MDT_") + type;
    return QString();
}

void LayerPropertyFlowFile::warnOfClusterOutsideTheLayers(QTextStream& log, const ModflowInputReader& reader,
                                                          const ParameterCluster& cluster, int number,
                                                          const QString& parameter) const
{
    const int nlay = m_grid.discretization->NLAY;
    // Valid numbers run from 1 to NLAY. No further step is needed to leave such a cluster out:
    // decodeParameterType compares its number with those of real layers, and it matches none.
    if (cluster.Layer >= 1 && cluster.Layer <= nlay)
        return;
    reader.warn(log, QStringLiteral("cluster %1 of parameter %2 names layer %3, not one of the %4 layers; the engine "
                                    "leaves it out, and so does the import")
                         .arg(number)
                         .arg(parameter)
                         .arg(cluster.Layer)
                         .arg(nlay));
}

// The types whose parameters must cover the active cells of layer k, which counts from 0. A type
// is listed only if the file has a parameter of it and the layer uses its array, so SS is not
// asked for in a steady-state model.
QStringList LayerPropertyFlowFile::typesTheEngineChecks(int k, const QStringList& types) const
{
    const ZModflowDiscretization* dis = m_grid.discretization;
    const Layer& layer = dis->layers.at(k);
    const bool transient = dis->hasTransientPeriod();
    const auto given = [&](const char* type) { return types.contains(QLatin1String(type)); };
    QStringList checked;
    if (given("HK"))
        checked << QStringLiteral("HK");
    if (layer.CHANI <= 0.0 && given("HANI"))
        checked << QStringLiteral("HANI");
    // The layer's LAYVKA picks the type, not the parameters given. If the file has only VK
    // parameters and a layer's LAYVKA is 1, that layer is checked for VANI.
    if (given("VK") || given("VANI"))
        checked << (layer.LAYVKA != 0 ? QStringLiteral("VANI") : QStringLiteral("VK"));
    if (transient && given("SS"))
        checked << QStringLiteral("SS");
    if (transient && effectiveLayerType(layer.LAYTYP, m_options.thickStrt != 0) != 0 && given("SY"))
        checked << QStringLiteral("SY");
    if (layer.LAYCBD != 0 && k < dis->NLAY - 1 && given("VKCB"))
        checked << QStringLiteral("VKCB");
    return checked;
}

void LayerPropertyFlowFile::requireDefinedCells(const ModflowInputReader& reader, int layer, const QString& type,
                                                const QList<MF2KParameter>& parameters) const
{
    const ZModflowDiscretization* dis = m_grid.discretization;
    // A cell without a stored IBOUND value counts as active, through the default of 1 below. When
    // the array is empty, the parameters must therefore cover the entire layer.
    QList<double> ibound;
    ModelDataStore::readDoubleList(m_services.modelId(), kLpfModelData, QStringLiteral("MDT_IBOUND"), layer, -1, -1, ibound);
    const QList<int> covered = ZModflowUtility::parameterCoverage(m_fileModel, layer + 1, type, parameters);
    // Cells run along the rows, so with NCOL 10 cell 23 is row 3, column 4. The first active cell
    // without a parameter ends the import; inactive cells may stay undefined.
    for (int cell = 0; cell < covered.size(); ++cell)
        if (covered.at(cell) == 0 && ibound.value(cell, 1) != 0)
            reader.refuse(QStringLiteral("row %1, column %2 of layer %3 is defined by no %4 parameter; the engine stops "
                                         "on parameter definitions that leave an active cell out")
                              .arg(cell / dis->NCOL + 1)
                              .arg(cell % dis->NCOL + 1)
                              .arg(layer + 1)
                              .arg(type));
}

// Builds one layer's array of one type by adding up parameter value times multiplier over the
// clusters that name the layer, and stores it. False means only that storing failed; a type with
// no usable cluster for this layer is logged and answered with true.
bool LayerPropertyFlowFile::decodeParameterType(int layer, const QString& type, const QList<MF2KParameter>& parameters,
                                                QTextStream* log)
{
    const ZModflowDiscretization* dis = m_grid.discretization;
    const int count = dis->NCOL * dis->NROW;
    auto write = [log](const QString& text) {
        if (log)
            *log << text;
    };
    write(isUPW() ? QStringLiteral("....Decode Parameter Type %1 for Layer %2\r\n").arg(type).arg(layer + 1)
                  : QStringLiteral("....Decode Parameter Type %1 for Layer %2..").arg(type).arg(layer + 1));
    QList<double> array;
    // Starts from zero because clusters add up, and a cell no cluster reaches keeps the 0.
    ZModflowUtility::fillDoubleList(array, count, 0.0);
    bool applied = false;
    for (const MF2KParameter& parameter : parameters) {
        if (parameter.PARTYP != type)
            continue;
        // A value from the parameter-value file goes before the one on the definition line. The
        // names are looked up in lower case.
        const double value = m_services.parameterValues().value(parameter.PARNAM.toLower(), parameter.Parval);
        for (const ParameterCluster& cluster : parameter.clusters) {
            if (cluster.Layer != layer + 1)
                continue;
            const QString multiplierName = ZModflowUtility::multiplierArrayName(cluster.Mltarr);
            const QString zoneName = ZModflowUtility::zoneArrayName(cluster.Zonarr);
            if (isUPW()) {
                QStringList zones;
                for (int z : cluster.IZ)
                    zones << QString::number(z);
                write(QStringLiteral("    PARNAM: %1, MultiplierArray: %2, ZoneArray: %3, Zones: %4\r\n")
                          .arg(parameter.PARNAM, cluster.Mltarr, cluster.Zonarr, zones.join(QLatin1Char(','))));
            } else {
                write(QStringLiteral("...") + cluster.Mltarr + QStringLiteral("...") + cluster.Zonarr);
            }
            // "all" and "none" are reserved words in any case, not array names. With them nothing
            // is looked up in the store, and the cluster covers the whole layer or uses the value
            // unscaled.
            const bool allZones = cluster.Zonarr.toLower() == QLatin1String("all");
            const bool noMultiplier = cluster.Mltarr.toLower() == QLatin1String("none");
            QList<double> factors;
            QList<int> zones;
            const bool haveFactors = noMultiplier ||
                ModelDataStore::readDoubleList(m_services.modelId(), kLpfModelData, multiplierName, -1, -1, -1, factors);
            const bool haveZones = allZones ||
                ModelDataStore::readIntegerList(m_services.modelId(), kLpfModelData, zoneName, -1, -1, -1, zones);
            // A cluster whose zone or multiplier array cannot be read adds nothing, and the others
            // still count. The import has refused undefined arrays before it comes here, through
            // arrayParameterProblem.
            if (!haveFactors || !haveZones) {
                const QString shownZone = QStringLiteral("MDT_ZoneArray_") + cluster.Zonarr;
                if (isUPW() && noMultiplier)
                    write(QStringLiteral("    This Zone Name does not exist: ") + shownZone + QStringLiteral("\r\n"));
                else if (isUPW() && !allZones)
                    write(QStringLiteral("    This multname may not exist: MDT_MultiplierArray_") + cluster.Mltarr +
                          QStringLiteral("\r\n    This zonename may not exist: ") + shownZone + QStringLiteral("\r\n"));
                continue;
            }
            applied = true;
            for (int cell = 0; cell < count; ++cell) {
                // Cells beyond a short zone or multiplier array are left out.
                if (!allZones && (cell >= zones.size() || !cluster.IZ.contains(zones.at(cell))))
                    continue;
                if (!noMultiplier && cell >= factors.size())
                    continue;
                // Overlapping clusters add up. A value of 2 with a factor of 1.5 gives a cell 3,
                // and a second parameter of 0.5 without a multiplier raises it to 3.5. The sum is
                // formed in single precision through SinglePrecision, so doing it in double could
                // give slightly different cell values.
                array[cell] = noMultiplier ? SinglePrecision::added(array.at(cell), value)
                                           : SinglePrecision::addedProduct(array.at(cell), value, factors.at(cell));
            }
        }
    }
    // Nothing is written in this case, so the array already stored for the layer stays and is not
    // overwritten with zeros. It counts as success because a parameter need not name each layer.
    if (!applied) {
        write(QStringLiteral("[Failed]: Parameters are possibly not defined/required for this layer.\r\n"));
        return true;
    }
    write(QStringLiteral("[OK]\r\n"));
    const QString key = storedKeyOfType(type);
    return key.isEmpty() || ModelDataStore::writeDoubleList(m_services.modelId(), kLpfModelData, key, layer, -1, -1, array);
}
