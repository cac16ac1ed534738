// The SWI2 input file "modflow.swi" as the engine reads it, and the import of MODFLOW-2005 SWI2
// files.
#include "core/packages/swi2/ZModflowSWI2Package.h"

#include "core/app/XEnum.h"
#include "core/files/FileFunctions.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/base/WrittenUnitCheck.h"
#include "core/packages/pcg/ZModflowPCGPackage.h"

#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <cstdlib>
#include <utility>

namespace {


const QString kSwiTable = QStringLiteral("ModelData");
// Item 6 is written from this name and an import stores to it, so importing a file replaces the
// porosity kept there.
const QString kSwiPorosity = QStringLiteral("MDT_Porosity");

// The values of a data line: the numbers up to its first word. A value the line has no room for
// reads as `fallback`; a word where a required value stands is refused.
class SwiDataLine
{
public:
    // Construction takes the next data line off the stream, so these objects have to be made in
    // the order of the file's items. The stream is kept by reference, for the refusals that name a
    // place in it, and must outlive the object.
    SwiDataLine(QTextStream& in, const QString& expected)
        : m_in(in), m_fields(ModflowInputReader::freeFields(PackageFileSteps::requireDataLine(in, expected)))
    {
        // The count of leading numbers doubles as the index of the first word in m_fields, which
        // optionWords relies on: each number has to be one field.
        m_numbers = ModflowInputReader::leadingNumbers(m_fields.join(QLatin1Char(' ')));
    }

    // A position past the end of the line comes back empty and reads as 0, even when it is
    // required; only a word standing there reaches integerAt to be refused.
    int integer(int position, const char* what, bool required = true) const
    {
        const QString field = fieldAt(position, required);
        return field.isEmpty() ? 0 : ModflowInputReader::integerAt(m_in, field, QLatin1String(what));
    }
    // Works as integer() does, with the caller's fallback in place of 0.
    double real(int position, const char* what, double fallback, bool required = true) const
    {
        const QString field = fieldAt(position, required);
        return field.isEmpty() ? fallback : ModflowInputReader::realAt(m_in, field, QLatin1String(what));
    }
    // The words after the numbers, up to a comment ("--", "#" or "!").
    QStringList optionWords() const
    {
        QStringList words;
        for (int i = m_numbers.size(); i < m_fields.size(); ++i) {
            const QString& word = m_fields.at(i);
            if (word.startsWith(QLatin1String("--")) || word.startsWith(QLatin1Char('#'))
                || word.startsWith(QLatin1Char('!')))
                break;
            // Upper case lets the caller compare with one spelling: "adaptive" in a file matches
            // ADAPTIVE.
            words << word.toUpper();
        }
        return words;
    }

private:
    // The number at the position; a required one that is a word comes back to be refused.
    QString fieldAt(int position, bool required) const
    {
        if (position < m_numbers.size())
            return m_numbers.at(position);
        // With the line "2 1 x", position 2 gives "x" when required, which the conversion refuses,
        // and an empty string when optional, which reads as the default. Position 3 is empty
        // either way.
        return required ? m_fields.value(position) : QString();
    }

    QTextStream& m_in;
    QStringList m_fields;
    QStringList m_numbers;
};

// Turns a log line into the label used in error messages: "......Read 6. SSZ" becomes "6. SSZ".
// The cut goes by length, eleven characters, and does not look at the text it removes.
QString swiImportLabel(const QString& logLine)
{
    return logLine.mid(QStringLiteral("......Read ").size());
}

// An output unit of item 1 held against the name file: refused where the engine stops on
// writing there, else said where it never writes there.
void checkOutputUnit(QTextStream& in, const ZModflowPackage& package, int value, WrittenUnitCheck::Records records,
                     const QString& name, const QString& what, bool written, const QString& unwritten, QTextStream& log)
{
    bool refused = false;
    // The sign of a unit only selects what is written, so the unit itself is checked without it:
    // ISWIZT -60 is checked as unit 60 and named "-ISWIZT" in the message.
    const QString problem = WrittenUnitCheck::outputUnitProblem(package, std::abs(value), records,
                                                                value < 0 ? QStringLiteral("-") + name : name, what,
                                                                written, unwritten,
                                                                QStringLiteral("kept as the program's own unit"), refused);
    if (refused)
        ModflowInputReader::refuseAt(in, problem);
    // A problem that is not refused is only logged, with its place in the file, and the import
    // goes on.
    if (!problem.isEmpty())
        log << ModflowInputReader::warningLine(ModflowInputReader::locationAt(in) + QStringLiteral(": ") + problem);
}

// The zeta surfaces go to the unit of ISWIZT as unformatted records at each step whose output
// control sets the head's save flag (ISWIZT below 0: also before the tips and toes move, at each
// step with any head or drawdown output); the zeta of the NOBS observations to the unit of
// ISWIOBS at every step, as text above 0 and as records below.
void checkOutputUnits(QTextStream& in, const ZModflowPackage& package, int iswizt, int iswiobs, int nobs,
                      QTextStream& log)
{
    using Records = WrittenUnitCheck::Records;
    // The sign of ISWIZT decides which output control flags count, and the reason given below for
    // a unit never written has to follow the same choice.
    const bool zetaWritten = (iswizt < 0 ? WrittenUnitCheck::headOutputFlagged(package)
                                                          : WrittenUnitCheck::headSaveFlagged(package));
    checkOutputUnit(in, package, iswizt, Records::Unformatted, QStringLiteral("ISWIZT"), QStringLiteral("zeta records"),
                    zetaWritten,
                    iswizt < 0 ? QStringLiteral("no step of the output control has head or drawdown output")
                               : QStringLiteral("no step of the output control saves heads"),
                    log);
    checkOutputUnit(in, package, iswiobs, iswiobs > 0 ? Records::Formatted : Records::Unformatted,
                    QStringLiteral("ISWIOBS"), QStringLiteral("the observations' zeta"), nobs > 0,
                    QStringLiteral("NOBS is 0"), log);
}

}  // namespace

// What the import reads before it stores anything: a refusal keeps none of it.
struct ZModflowSWI2Package::ImportedArrays {
    // Item 4, one row of densityCount() values; storeImported copies it to NU.
    QList<double> nu;
    QMap<int, QMap<int, QList<double>>> zeta;  // surface -> layer -> values
    QList<QList<double>> ssz;                  // by layer
    QList<QList<double>> isource;              // by layer
};

// ---- Input file ----

QString ZModflowSWI2Package::GetNameFileEntry()
{
    return kindNameFileLine();
}

// Returns -1 without writing when no rebuild is wanted; otherwise the result is that of
// buildInputFile, which runs writeFile on the stream it provides.
int ZModflowSWI2Package::WriteInputFile(QTextStream* log, const QString& folder)
{
    if (!rebuildWanted())
        return -1;
    // The file is written from the project: the layer edited and not stored yet is stored first.
    if (isModified() && m_layer >= 0 && !CurrentISOURCE.isEmpty())
        SaveData(-1, m_layer, -1);
    // writeFile prints the settings from the members, so they are read from the store first, after
    // the edited layer has been saved.
    LoadSettingsXML();
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    const int nlay = grid().GetNumberOfLayers();
    return PackageFileSteps::buildInputFile(*this, log, folder, [&](QTextStream& out) {
        writeFile(out, ncol, nrow, nlay);
        return true;
    });
}

// Surface and layer count from 0 here and in the store, and from 1 in the heading written to the
// file.
void ZModflowSWI2Package::writeZeta(QTextStream& out, int surface, int layer, int ncol, int nrow)
{
    const int n = ncol * nrow;
    QList<double> zeta, top, bottom;
    const QString id = modelId();
    // An array that is absent or of another size is replaced by zeros, which then pass through the
    // same limits: in a cell from -20 up to -5 the 0 is written as -5.
    if (!ModelDataStore::readDoubleList(id, kSwiTable, zetaName(surface), layer, -1, -1, zeta) || zeta.size() != n)
        zeta = QVector<double>(n, 0.0).toList();
    // The engine wants each surface within its cell; the stored elevations stay as they are.
    if (ModelDataStore::readDoubleList(id, kSwiTable, modelDataTypeName(XEnum::MDT_CellTop), layer, -1, -1, top)
        && ModelDataStore::readDoubleList(id, kSwiTable, modelDataTypeName(XEnum::MDT_CellBottom), layer, -1, -1, bottom)
        && top.size() == n && bottom.size() == n) {
        // With top 10 and bottom 0, a zeta of 12 is written as 10 and one of -3 as 0. When either
        // elevation array is absent or of another size this step is skipped and the zeta goes out
        // as stored.
        for (int cell = 0; cell < n; ++cell) {
            if (zeta[cell] > top[cell])
                zeta[cell] = top[cell];
            if (zeta[cell] < bottom[cell])
                zeta[cell] = bottom[cell];
        }
    }
    ZModflowUtility::writeRealArray(engineFiles(), out, ncol, nrow, zeta, false,
                                    tr("-- 5. ZETA(NCOL, NROW)for Surface %1; Layer %2").arg(surface + 1).arg(layer + 1));
}

// The items go out in the order importSettings and importArrays read them. A change to the order,
// or to a condition such as the one for item 2b or 3b, has to be made on both sides.
void ZModflowSWI2Package::writeFile(QTextStream& out, int ncol, int nrow, int nlay)
{
    auto real = [](double value) { return ZModflowUtility::formatReal(value); };
    // Replaces the ISWIZT an import may have left with the program's own unit. In the same line
    // kBudgetUnit stands in the place of ISWIBD, and NOBS and ISWIOBS are written as 0.
    ISWIZT = kZetaUnit;
    out << PackageFileSteps::inputFileHeader(m_qsDescription) << "\r\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7 -- 1. NSRF ISTRAT NOBS ISWIZT ISWIBD ISWIOBS [OPTIONS]\r\n")
               .arg(NSRF)
               .arg(ISTRAT)
               .arg(0)
               .arg(ISWIZT)
               .arg(kBudgetUnit)
               .arg(0)
               .arg(adaptive ? QStringLiteral("ADAPTIVE") : QString());
    // NSOLVER is held from 0 and written from 1: 0 goes out as 1, the direct solver, and 1 as 2,
    // PCG. NPCOND below is shifted the same way, and the import takes the 1 off again.
    out << QStringLiteral("%1 %2 %3 -- 2a. NSOLVER IPRSOL MUTSOL\r\n").arg(NSOLVER + 1).arg(IPRSOL).arg(MUTSOL);
    // Item 2b belongs to PCG alone; with the direct solver the line must be absent, or it would be
    // read as item 3a.
    if (NSOLVER == 1) {
        const QStringList values = {QString::number(MXITER), QString::number(ITER1), QString::number(NPCOND + 1),
                                    real(ZCLOSE),            real(RCLOSE),           real(RELAX),
                                    QString::number(NBPOL),  real(DAMP),             DAMP < 0 ? real(DAMPT) : QString()};
        out << values.join(QLatin1Char(' '))
            << " -- 2b. MXITER ITER1 NPCOND ZCLOSE RCLOSE RELAX NBPOL DAMP [DAMPT]\r\n";
    }
    out << QStringLiteral("%1 %2 %3 %4 -- 3a. TOESLOPE TIPSLOPE [ALPHA] [BETA]\r\n")
               .arg(real(TOESLOPE), real(TIPSLOPE), real(ALPHA), real(BETA));
    // Has to agree with the ADAPTIVE word in item 1, which tells a reader whether this line
    // follows.
    if (adaptive)
        out << QStringLiteral("%1 %2 %3 -- 3b. NADPTMX NADPTMN ADPTFCT\r\n")
                   .arg(NADPTMX)
                   .arg(NADPTMN)
                   .arg(real(ADPTFCT));
    // Fills up the member itself, not a copy. With NSRF 2 and ISTRAT 0 item 4 takes four values,
    // so an NU of two gets two zeros at its end.
    while (NU.size() < densityCount())
        NU << 0.0;
    ZModflowUtility::writeRealVector(engineFiles(), out, NU.size(), NU, false,
                                     QStringLiteral(" -- 4. NU(ISTRAT = 0 : NSRF + 2; ISTRAT = 1 : NSRF + 1)"));
    // All layers of one surface come before the next surface: with two surfaces and three layers,
    // surface 1 in layers 1 to 3, then surface 2 in layers 1 to 3. importArrays reads them in this
    // order.
    for (int surface = 0; surface < NSRF; ++surface)
        for (int layer = 0; layer < nlay; ++layer)
            writeZeta(out, surface, layer, ncol, nrow);
    for (int layer = 0; layer < nlay; ++layer)
        ZModflowUtility::writeRealArrayFromDB(engineFiles(), out, kSwiPorosity, layer, -1, -1, ncol, nrow,
                                              defaultPorosity(), false,
                                              tr("-- 6. SSZ(NCOL, NROW) for Layer %1").arg(layer + 1));
    for (int layer = 0; layer < nlay; ++layer)
        ZModflowUtility::writeRealArrayFromDB(engineFiles(), out, isourceName(), layer, -1, -1, ncol, nrow, 0.0, false,
                                              tr("-- 7. ISOURCE(NCOL, NROW) for Layer %1").arg(layer + 1));
}

// ---- Import ----

bool ZModflowSWI2Package::ImportModflow2000File(QTextStream& log, const QString& fileName)
{
    log << tr("Import %1 %2\r\n").arg(m_qsDescription, fileName);
    setProgressStep(ProgressStep::Import);
    // Filled completely before storeImported touches the store, so a file refused halfway leaves
    // the stored arrays as they were.
    ImportedArrays arrays;
    const bool read = PackageFileSteps::readLocatedInputFile(
        *this, log, fileName, QStringLiteral("SWI2"), [&](ModflowInputReader& reader, int unit) {
            // The settings must come first: NSRF, ISTRAT and NOBS decide how many values, arrays
            // and observations importArrays takes from the rest of the file.
            importSettings(reader, log);
            importArrays(reader, log, unit, arrays);
            return true;
        });
    // The arrays are stored only after a complete read; a failure of either step returns false
    // without the closing success message.
    if (!read || !storeImported(arrays))
        return false;
    log << "...." << tr("imported successfully") << ".\r\n";
    return true;
}

// Reads items 1 to 3b straight into the package's members. Each item is checked before the next
// line is taken, so that a message names the place where the value stands.
void ZModflowSWI2Package::importSettings(ModflowInputReader& reader, QTextStream& log)
{
    QTextStream& in = reader.stream();
    log << tr("......Read 1. NSRF ISTRAT NOBS ISWIZT ISWIBD ISWIOBS [OPTIONS]\r\n");
    const SwiDataLine item1(in, QStringLiteral("1. NSRF ISTRAT NOBS ISWIZT ISWIBD ISWIOBS"));
    NSRF = item1.integer(0, "NSRF");
    ISTRAT = item1.integer(1, "ISTRAT");
    NOBS = item1.integer(2, "NOBS");
    ISWIZT = item1.integer(3, "ISWIZT");
    ISWIBD = item1.integer(4, "ISWIBD");
    ISWIOBS = item1.integer(5, "ISWIOBS");
    // Needs NOBS as well, since observations can be written only where there are some.
    checkOutputUnits(in, *this, ISWIZT, ISWIOBS, NOBS, log);
    // The 24 is the room of one observation in bytes: 12 characters and three whole numbers of 4
    // bytes each.
    const QString observations =
        ModflowInputReader::roomProblem(QStringLiteral("NOBS"), NOBS, QStringLiteral("observations"), 24,
                                        QStringLiteral("OBSNAM's 12 characters and KLAY's, IROW's and JCOL's whole numbers"));
    if (!observations.isEmpty())
        ModflowInputReader::refuseAt(in, observations);
    // A budget unit of 0 or below is never written, and the check passes over it.
    WrittenUnitCheck::checkBudgetUnit(in, *this, ISWIBD, QStringLiteral("ISWIBD"), &log);
    // Every surface's arrays are held until the whole file is read: a count no model needs is
    // refused before it is read.
    if (NSRF < 1 || NSRF > kMostImportedSurfaces)
        ModflowInputReader::refuseAt(
            in, QStringLiteral("NSRF is %1; from 1 to %2 surfaces are read").arg(NSRF).arg(kMostImportedSurfaces));
    // The word may stand anywhere among the options, and words not known here are passed over. It
    // must come after the six numbers: in "1 1 0 ADAPTIVE" the word stands where ISWIZT is
    // required and is refused.
    adaptive = item1.optionWords().contains(QStringLiteral("ADAPTIVE"));

    log << tr("......Read 2a. NSOLVER IPRSOL MUTSOL\r\n");
    const SwiDataLine item2a(in, QStringLiteral("2a. NSOLVER IPRSOL MUTSOL"));
    // Shifted to count from 0, as writeFile expects; the message below adds the 1 back, so a 3 in
    // the file is reported as 3.
    NSOLVER = item2a.integer(0, "NSOLVER") - 1;
    if (NSOLVER != 0 && NSOLVER != 1)
        ModflowInputReader::refuseAt(
            in, QStringLiteral("NSOLVER is %1; 1 (the direct solver) or 2 (PCG) is read").arg(NSOLVER + 1));
    IPRSOL = item2a.integer(1, "IPRSOL");
    MUTSOL = item2a.integer(2, "MUTSOL");
    // Covers a line that ends before IPRSOL as well, since the missing value reads as 0.
    if (IPRSOL == 0)
        IPRSOL = 999;
    // With the direct solver the file has no item 2b, and the PCG members keep the values they
    // had.
    if (NSOLVER == 1) {
        log << tr("......Read 2b. MXITER ITER1 NPCOND ZCLOSE RCLOSE RELAX NBPOL DAMP [DAMPT]") << "\r\n";
        const SwiDataLine item2b(in, QStringLiteral("2b. MXITER ITER1 NPCOND ZCLOSE RCLOSE RELAX NBPOL DAMP"));
        MXITER = item2b.integer(0, "MXITER");
        ITER1 = item2b.integer(1, "ITER1");
        const QString room = ZModflowPCGPackage::innerIterationRoomProblem(MXITER, ITER1);
        if (MXITER > 0 && ITER1 > 0 && !room.isEmpty())
            ModflowInputReader::refuseAt(in, room);
        // Held from 0, as NSOLVER is; writeFile adds the 1 back.
        NPCOND = item2b.integer(2, "NPCOND") - 1;
        ZCLOSE = item2b.real(3, "ZCLOSE", 0.0);
        RCLOSE = item2b.real(4, "RCLOSE", 0.0);
        RELAX = item2b.real(5, "RELAX", 0.0);
        NBPOL = item2b.integer(6, "NBPOL");
        DAMP = item2b.real(7, "DAMP", 0.0);
        // Optional, so a word after DAMP, such as the start of a remark, reads as 0 instead of
        // being refused.
        DAMPT = item2b.real(8, "DAMPT", 0.0, false);
    }
    log << tr("......Read 3a. TOESLOPE TIPSLOPE [ALPHA] [BETA]\r\n");
    const SwiDataLine item3a(in, QStringLiteral("3a. TOESLOPE TIPSLOPE"));
    TOESLOPE = item3a.real(0, "TOESLOPE", 0.0);
    TIPSLOPE = item3a.real(1, "TIPSLOPE", 0.0);
    // As the engine reads them: without ALPHA (or with 0) both are 0.1; an ALPHA given asks for
    // BETA, which reads as 0 when the line ends before it.
    ALPHA = item3a.real(2, "ALPHA", 0.0, false);
    // BETA is settled while ALPHA still holds what the file gave; with ALPHA set to 0.1 first, a
    // missing one would look as if it had been given. "0.2 0.2" gives 0.1 for both, and "0.2 0.2 0
    // 0.3" does too, its 0.3 being passed over.
    BETA = ALPHA != 0.0 ? item3a.real(3, "BETA", 0.0, false) : 0.1;
    if (ALPHA == 0.0)
        ALPHA = 0.1;
    // This also catches an ALPHA given without a BETA: "0.2 0.2 0.5" leaves BETA at 0 and is
    // refused. The upper limit of 1 itself is accepted.
    for (const auto& [name, value] : {std::pair<const char*, double>{"ALPHA", ALPHA}, {"BETA", BETA}})
        if (value <= 0.0 || value > 1.0)
            ModflowInputReader::refuseAt(in, QStringLiteral("%1 is %2; the engine takes it greater than 0 and up to 1")
                                                 .arg(QLatin1String(name))
                                                 .arg(value));
    if (adaptive) {
        log << tr("......Read 3b. NADPTMX NADPTMN ADPTFCT\r\n");
        // Must be read exactly when item 1 named ADAPTIVE; otherwise this line would be left for
        // the reading of NU, or NU's line taken here.
        const SwiDataLine item3b(in, QStringLiteral("3b. NADPTMX NADPTMN ADPTFCT"));
        NADPTMX = item3b.integer(0, "NADPTMX");
        NADPTMN = item3b.integer(1, "NADPTMN");
        // A line that ends before ADPTFCT reads as 0.1, which passes the check below; a 0 written
        // in the file does not.
        ADPTFCT = item3b.real(2, "ADPTFCT", 0.1);
        if (NADPTMN > NADPTMX)
            ModflowInputReader::refuseAt(in, QStringLiteral("NADPTMN %1 exceeds NADPTMX %2; the engine stops on it")
                                                 .arg(NADPTMN)
                                                 .arg(NADPTMX));
        if (ADPTFCT <= 0.0)
            ModflowInputReader::refuseAt(in, QStringLiteral("ADPTFCT is %1; the engine takes it greater than 0").arg(ADPTFCT));
    }
}

// Reads items 4 to 8 into `arrays` and stores nothing. The stream must stand just behind the last
// line importSettings read.
void ZModflowSWI2Package::importArrays(ModflowInputReader& reader, QTextStream& log, int unit, ImportedArrays& arrays)
{
    const int n = cellsPerLayer();
    const int nlay = grid().GetNumberOfLayers();
    // The engine skips blank and comment lines before the first array of each data set (4 to 7),
    // not between the arrays of one.
    auto before = [](bool firstOfDataSet) {
        return firstOfDataSet ? ZModflowUtility::LinesBeforeRecord::CommentsSkipped
                              : ZModflowUtility::LinesBeforeRecord::NoneSkipped;
    };
    // NU is one row; the others are arrays of a layer.
    auto read = [&](const QString& logLine, int count, int rowLength, bool firstOfDataSet) {
        log << logLine << "..";
        try {
            // The label is the log line without its prefix, so that an error names the same item,
            // surface and layer as the log.
            QList<double> values = ZModflowUtility::requireRealArray(engineFiles(), unit, reader.stream(), count,
                                                                      swiImportLabel(logLine), rowLength,
                                                                      before(firstOfDataSet));
            log << "[OK]\r\n";
            return values;
        } catch (const ModflowReadError&) {
            // Closes the log line that is still open, then passes the same error on, so the import
            // ends with its cause intact.
            log << "[Failed]\r\n";
            throw;
        }
    };
    // The row length equals the count because NU is a single row.
    arrays.nu = read(tr("......Read 4. NU(ISTRAT=0: NSRF+2, ISTRAT=1: NSRF+1)"), densityCount(), densityCount(), true);
    // The surfaces together form one data set, so only surface 1 in layer 1 may have comment lines
    // before it; layer 1 of surface 2 may not.
    for (int surface = 0; surface < NSRF; ++surface)
        for (int layer = 0; layer < nlay; ++layer)
            arrays.zeta[surface][layer] =
                read(tr("......Read 5. ZETA(NCOL,NROW) of surface %1 in layer %2").arg(surface + 1).arg(layer + 1), n,
                     ZModflowUtility::layerRows, surface == 0 && layer == 0);
    // Appended layer by layer, so the position in the list is the layer number storeImported
    // writes to.
    for (int layer = 0; layer < nlay; ++layer)
        arrays.ssz << read(tr("......Read 6. SSZ(NCOL,NROW) of layer %1").arg(layer + 1), n, ZModflowUtility::layerRows,
                           layer == 0);
    // ISOURCE is an integer array of zones from -(NSRF + 1) to NSRF + 1, as the engine reads it.
    for (int layer = 0; layer < nlay; ++layer) {
        const QString logLine = tr("......Read 7. ISOURCE(NCOL,NROW) of layer %1").arg(layer + 1);
        log << logLine << "..";
        // Not read through the lambda above, which returns real values: the zones are whole
        // numbers and are also held against NSRF before the layer is logged as read.
        const QList<int> zones =
            ZModflowUtility::requireIntegerArray(engineFiles(), unit, reader.stream(), n, swiImportLabel(logLine),
                                                 ZModflowUtility::layerRows, before(layer == 0));
        QList<double> values;
        for (int zone : zones) {
            // With NSRF 2 the zones -3 to 3 pass and a 4 is refused.
            if (std::abs(zone) > NSRF + 1)
                ModflowInputReader::refuseAt(reader.stream(),
                                             QStringLiteral("ISOURCE %1 of layer %2 is no zone of the %3 surfaces; the "
                                                            "engine takes -%4 to %4")
                                                 .arg(zone)
                                                 .arg(layer + 1)
                                                 .arg(NSRF)
                                                 .arg(NSRF + 1));
            // Held as a real number, because the package keeps and stores ISOURCE in the same kind
            // of list as the zetas.
            values << zone;
        }
        log << "[OK]\r\n";
        arrays.isource << values;
    }
    // Item 8 follows the last ISOURCE array, so it can be read only now.
    importObservations(reader, log);
}

// Item 8 (NOBS > 0): each observation's name, layer, row and column on a line of its own, a value
// the line lacks read as 0, as the engine reads them; it stops on a location outside the grid.
// The program keeps no observation and writes NOBS 0.
void ZModflowSWI2Package::importObservations(ModflowInputReader& reader, QTextStream& log) const
{
    QTextStream& in = reader.stream();
    const int ncol = grid().GetNumberOfColumns();
    const int nrow = grid().GetNumberOfRows();
    const int nlay = grid().GetNumberOfLayers();
    // With NOBS at 0 or below nothing is read.
    for (int n = 1; n <= NOBS; ++n) {
        const QString what = QStringLiteral("8. OBSNAM LAYER ROW COLUMN of observation %1 of %2 (NOBS)").arg(n).arg(NOBS);
        // The line is split into plain fields, not read as a SwiDataLine: it starts with the name,
        // a word, after which no leading numbers would be found.
        const QStringList fields = ModflowInputReader::freeFields(PackageFileSteps::requireDataLine(in, what));
        const auto at = [&](int position) { return ModflowInputReader::integerAt(in, fields.value(position), what); };
        // Position 0 is the name. A line "W1 2 5" has no column, which reads as 0 and is refused
        // below, since the three locations count from 1.
        const int layer = at(1), row = at(2), column = at(3);
        if (layer < 1 || layer > nlay || row < 1 || row > nrow || column < 1 || column > ncol)
            ModflowInputReader::refuseAt(in, QStringLiteral("observation %1 lies at [%2, %3, %4], outside the model grid of "
                                                            "%5 layers, %6 rows and %7 columns; the engine stops on it")
                                                 .arg(n)
                                                 .arg(layer)
                                                 .arg(row)
                                                 .arg(column)
                                                 .arg(nlay)
                                                 .arg(nrow)
                                                 .arg(ncol));
        // Said once, after the last observation has passed its check, instead of once for each.
        if (n == NOBS)
            reader.warn(log, QStringLiteral("NOBS is %1; the observations of item 8 are not kept, and the file is "
                                            "written with NOBS 0")
                                 .arg(NOBS));
    }
}

// Writes what was read to the model's store, layer by layer, and returns false on the first write
// that fails.
bool ZModflowSWI2Package::storeImported(const ImportedArrays& arrays)
{
    const QString id = modelId();
    NU = arrays.nu;
    bool stored = true;
    // `stored` stands in each loop's condition, so after one failed write the remaining arrays and
    // the settings are not written. The keys count from 0, as writeZeta expects when it reads
    // these arrays back.
    for (auto surface = arrays.zeta.cbegin(); stored && surface != arrays.zeta.cend(); ++surface)
        for (auto layer = surface->cbegin(); stored && layer != surface->cend(); ++layer)
            stored = ModelDataStore::writeDoubleList(id, kSwiTable, zetaName(surface.key()), layer.key(), -1, -1,
                                                      layer.value());
    for (int layer = 0; stored && layer < arrays.ssz.size(); ++layer)
        stored = ModelDataStore::writeDoubleList(id, kSwiTable, kSwiPorosity, layer, -1, -1, arrays.ssz.at(layer));
    for (int layer = 0; stored && layer < arrays.isource.size(); ++layer)
        stored = ModelDataStore::writeDoubleList(id, kSwiTable, isourceName(), layer, -1, -1, arrays.isource.at(layer));
    // The settings, which hold NSRF, are saved after the arrays they describe.
    if (!stored || !SaveSettingsXML())
        return false;
    // Reached only once both the arrays and the settings are stored.
    SetPeriodStatus(-1, 1, 1);
    return true;
}
