/*
 * Builds, imports and checks the dispersion input of a transport run. The cell arrays AL and
 * DMCOEF live in the engine files' stored rows, TRPT and TRPV on the grid's layers, and the two
 * flags on the package itself. On import, readRecords resets the flags, checks the line endings,
 * reads the keywords and then reads the arrays; the keywords come first because they decide how
 * DMCOEF is laid out. writeRecords puts the same items out in the same order, so a change to the
 * layout has to be made on both sides. dispersionGap and CheckModelData look at the stored arrays
 * without changing them.
 */
#include "core/transport/Mt3dDSPPackage.h"

#include "core/app/XEnum.h"
#include "core/values/SettingTable.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/Mt3dArrayRecords.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZMt3dData.h"
#include "core/transport/TransportImportSteps.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <QVector>

#include <algorithm>

using TransportImportSteps::bracketedOutcome;
using TransportImportSteps::readLoggedArray;

namespace {

// Writer, importer and checks all find the stored rows by these two names. Changing one would
// leave rows already stored under the old name unread.
const QString kAL = QStringLiteral("MDT_MT3DDSP_AL");
const QString kDMCOEF = QStringLiteral("MDT_MT3DDSP_DMCOEF");

// The free functions here have no tr() of their own, so the translation context is named by hand.
// A text is found only under that context; without a translation the source text comes back.
QString dspText(const char* text)
{
    return QCoreApplication::translate("ZModflowPackage", text);
}


// The stored settings, in written order.
const SettingTable<Mt3dDSPPackage>& dspSettings()
{
    // One table serves writeDetails and readDetails, so both use the same attribute names.
    // Renaming an entry would stop values stored under the old name from being read.
    static const SettingTable<Mt3dDSPPackage> table{
        {"NOCROSS", &Mt3dDSPPackage::NOCROSS, false},
        {"MultiDiffusion", &Mt3dDSPPackage::MultiDiffusion},
    };
    return table;
}

// A file whose lines carriage returns alone end, as the engine reads its start: going back a
// record after the comments or blank lines before the first array (after the keyword line, if
// any), the engine goes back to the start of the file and reads the first of them as an array's
// control record, and stops. The
// arrays' records are read where the run-time ends them by the shared array readers.
void refuseLinesBeforeTheArraysOnCarriageReturns(QTextStream& in)
{
    // A stream over a string, or over a device that is not a file, gives null here, and the check
    // is skipped.
    QFile* file = qobject_cast<QFile*>(in.device());
    if (!file)
        return;
    // The file's own bytes: read as text, they would come without their carriage returns.
    const bool textMode = file->isTextModeEnabled();
    file->setTextModeEnabled(false);
    // peek leaves the read position where it was, so the import still starts at the same place. It
    // sees only what the stream has not yet buffered, which is why this must run before the first
    // line is read from the stream.
    const QByteArray bytes = file->peek(file->size());
    file->setTextModeEnabled(textMode);
    if (!bytes.contains('\r') || bytes.contains("\r\n") || bytes.contains('\n'))
        return;
    const QList<QByteArray> lines = bytes.split('\r');
    const int last = int(lines.size()) - (bytes.endsWith('\r') ? 2 : 1);
    for (int i = 0; i < last; ++i) {
        const QByteArray& line = lines.at(i);
        // A keyword line is passed over only as the very first line. After it, the first line that
        // is neither blank nor a comment is taken as array data and ends the check.
        if (i == 0 && line.startsWith('$'))
            continue;
        if (!line.trimmed().isEmpty() && !line.startsWith('#'))
            return;
        throw ModflowReadError(ModflowInputReader::location(file->fileName(), i + 1) +
                               QStringLiteral(": the line ends in a carriage return that no line feed follows; going "
                                              "back a record after it, the engine goes back to the start of the file "
                                              "and reads this line as an array's control record, and stops"));
    }
}

}  // namespace

Mt3dDSPPackage::Mt3dDSPPackage(const PackageParts& parts, ZMt3dData* transport)
    : Mt3dPackage(parts, transport, XEnum::MDT_MT3DDSP,
                  QStringLiteral("MT3D Dispersion Package (DSP)"),
                  QStringLiteral("MT3D Dispersion Package"))
{
}

void Mt3dDSPPackage::writeDetails(QXmlStreamWriter& writer) const
{
    dspSettings().write(writer, *this);
}

void Mt3dDSPPackage::readDetails(const QXmlStreamAttributes& attributes)
{
    dspSettings().read(attributes, *this);
}

void Mt3dDSPPackage::writeHeaderExtras(QXmlStreamWriter& writer) const
{
    writeTemplateHeader(writer);
}

void Mt3dDSPPackage::readHeaderExtras(const QXmlStreamAttributes& attributes)
{
    readTemplateHeader(attributes);
}

QString Mt3dDSPPackage::GetNameFileEntry()
{
    return Active ? nameFileLine() : QString();
}

// Layers count from 0. Species is the stored slot, or -1 for an array that does not depend on
// species, such as AL. These keys must match those the import passes to writeStoredReals, or the
// rows are not found.
void Mt3dDSPPackage::writeLayerArray(QTextStream& out, const QString& name, int layer, int species,
                                     const QString& comment) const
{
    const ModelGrid* modelGrid = &grid();
    const int ncol = modelGrid->GetNumberOfColumns();
    const int nrow = modelGrid->GetNumberOfRows();
    // The array style is chosen for the whole transport model. The three write helpers branch on
    // the same flag, so one file does not mix the two styles.
    if (transport->ModflowStyleArrays)
        ZModflowUtility::writeRealArrayFromDB(engineFiles(), out, name, layer, -1, species, ncol, nrow, 0.0,
                                              false, comment);
    else
        Mt3dArrayRecords::writeArrayFromModelData(engineFiles(), out, name, layer, -1, species, ncol, nrow, 0.0, comment);
}

void Mt3dDSPPackage::writeZeroLayerArray(QTextStream& out, const QString& comment) const
{
    const ModelGrid* modelGrid = &grid();
    const int ncol = modelGrid->GetNumberOfColumns();
    const int nrow = modelGrid->GetNumberOfRows();
    const QList<double> zeros = QVector<double>(ncol * nrow, 0.0).toList();
    if (transport->ModflowStyleArrays)
        ZModflowUtility::writeRealArray(engineFiles(), out, ncol, nrow, zeros, false, comment);
    else
        Mt3dArrayRecords::writeArray(engineFiles(), out, ncol, nrow, zeros, false, comment);
}

void Mt3dDSPPackage::writeLayerVector(QTextStream& out, const QList<double>& values, const QString& comment) const
{
    if (transport->ModflowStyleArrays)
        ZModflowUtility::writeRealVector(engineFiles(), out, values.size(), values, false, comment);
    else
        Mt3dArrayRecords::writeVector(engineFiles(), out, values.size(), values, false, comment);
}

void Mt3dDSPPackage::writeRecords(QTextStream& out) const
{
    const ModelGrid* modelGrid = &grid();
    const int nlay = modelGrid->GetNumberOfLayers();
    // NOCROSS goes out for the MT3DUSGS engine alone. For another engine the flag keeps its value
    // but is left off the keyword line.
    const bool noCross = transport->TransportModel == ZMt3dData::MT3DUSGS && NOCROSS;
    // The keyword is written whatever the MultiDiffusion field holds, because DMCOEF below is
    // written as one array per species and layer. A file without it would be read back by
    // readDiffusion as a single value per layer.
    out << QStringLiteral("$MultiDiffusion %1\r\n").arg(noCross ? QStringLiteral("NOCROSS") : QString());
    for (int k = 1; k <= nlay; ++k)
        writeLayerArray(out, kAL, k - 1, -1, QStringLiteral("-- 1. AL(NCOL,NROW) of Layer %1").arg(k));
    QList<double> trpt;
    QList<double> trpv;
    for (const Layer& layer : modelGrid->discretization->layers.mid(0, nlay)) {
        trpt.append(layer.TRPT);
        trpv.append(layer.TRPV);
    }
    writeLayerVector(out, trpt, QStringLiteral(" -- 2. TRPT(NLAY)"));
    writeLayerVector(out, trpv, QStringLiteral(" -- 3. TRPV(NLAY)"));
    // The engine reads the coefficients of the mobile species; of a count above the active
    // species', the others are 0 (it uses none of them).
    const QList<species> active = transport->getActiveSpecies();
    // The outer loop runs over species and the inner one over layers, the order readDiffusion
    // expects. With 3 mobile species, 2 active ones and 4 layers, 12 arrays are written, and the
    // last 4 hold zeros so that the record count still fits.
    for (int position = 0; position < transport->mobileSpeciesCount(); ++position)
        for (int k = 1; k <= nlay; ++k) {
            const QString comment =
                QStringLiteral("-- 4. DMCOEF(NCOL, NROW) of Layer %1, Species %2").arg(k).arg(position + 1);
            if (position < active.size())
                writeLayerArray(out, kDMCOEF, k - 1, active.at(position).index, comment);
            else
                writeZeroLayerArray(out, comment);
        }
}

int Mt3dDSPPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    return buildInputFile(log, folder, [this](QTextStream& out) {
        // The stored settings are loaded first, since writeRecords takes NOCROSS from the field.
        GetBasicSettingsXML();
        writeRecords(out);
    });
}

namespace {

// Whether the stored rows of a name hold anything but 0 in a layer (a missing row is written as 0s).
bool dspArrayHoldsNonZero(const ModflowFileModel& values, const QString& name, int layers, const QList<int>& species)
{
    // The search stops at the first value other than 0. An array without species is asked for with
    // the list {-1}.
    for (int s : species)
        for (int layer = 0; layer < layers; ++layer) {
            QList<double> row;
            if (!values.readStoredReals(name, layer, -1, s, row))
                continue;
            for (double value : qAsConst(row))
                if (value != 0.0)
                    return true;
        }
    return false;
}

}  // namespace

QString Mt3dDSPPackage::dispersionGap() const
{
    if (!Active)
        return QString();
    const int layers = grid().GetNumberOfLayers();
    // One AL value other than 0 settles the matter, and DMCOEF is then not looked at.
    if (dspArrayHoldsNonZero(engineFiles(), kAL, layers, {-1}))
        return QString();
    QList<int> mobile;
    const QList<species> active = transport->getActiveSpecies();
    // Bounded by both counts: the writer puts zeros for mobile positions beyond the active
    // species, and active.at() would be out of range there.
    for (int position = 0; position < std::min(int(active.size()), transport->mobileSpeciesCount()); ++position)
        mobile.append(active.at(position).index);
    QString text = dspText("The dispersion package (DSP) is on, but its longitudinal dispersivity AL is 0 in every "
                           "cell: the engine computes no mechanical dispersion.");
    if (!dspArrayHoldsNonZero(engineFiles(), kDMCOEF, layers, mobile))
        text += dspText(" The diffusion coefficient DMCOEF is 0 as well: the run has no dispersion at all.");
    return text;
}

bool Mt3dDSPPackage::CheckModelData(QTextStream* log)
{
    if (!log)
        return false;
    if (StartCheckModelData(log))
        return false;
    *log << m_qsDescription << "\r\n";
    // Tests that stored data exists under the name, not what it holds: an array of zeros is a
    // matter for dispersionGap.
    const auto check = [&](const QString& text, const QString& name) {
        const bool found = ModelDataStore::modelDataExistsById(modelId(), name, -1, -1, -1);
        *log << text << (found ? dspText("[Passed]") : dspText("[Failed]")) << "\r\n";
        return found;
    };
    // Both results are taken before they are combined. Joining the calls directly with && would
    // drop the second line from the log whenever the first check fails.
    const bool dispersivity = check(QStringLiteral("- Check for the presence of the longitudial dispersivity array: "), kAL);
    const bool diffusion = check(QStringLiteral("- Check for the presence of the diffusion coefficient array: "), kDMCOEF);
    return dispersivity && diffusion;
}

// Relies on readKeywords having set MultiDiffusion for this file, and on the stream standing just
// after TRPV.
bool Mt3dDSPPackage::readDiffusion(QTextStream& in, int unit, QTextStream* log, const QList<species>& active)
{
    const ModelGrid* modelGrid = &grid();
    const int ncol = modelGrid->GetNumberOfColumns();
    const int nrow = modelGrid->GetNumberOfRows();
    const int nlay = modelGrid->GetNumberOfLayers();
    if (MultiDiffusion) {
        // The engine reads those of the mobile species (MCOMP); of more than the active
        // species, it uses none beyond them.
        for (int position = 0; position < transport->mobileSpeciesCount(); ++position)
            for (int k = 1; k <= nlay; ++k) {
                // A mobile position is turned into the species' stored slot. Beyond the active
                // species the slot is -1: the array is still read, to move the stream past it, but
                // not stored.
                const int slot = position < active.size() ? active.at(position).index : -1;
                const QList<double> values =
                    readLoggedArray(engineFiles(), unit, in, ncol, nrow, QStringLiteral("DMCOEF"), log, QString(),
                                    QStringLiteral("....Read 4. DMCOEF(NCOL,NROW) for species %1, Layer %2...[%3]\r\n")
                                        .arg(slot >= 0 ? slot + 1 : position + 1)
                                        .arg(k)
                                        .arg(QStringLiteral("%1")));
                if (slot >= 0)
                    engineFiles().writeStoredReals(kDMCOEF, k - 1, -1, slot, values);
            }
        return true;
    }
    // Without the keyword the file holds one value per layer, read as a single row of NLAY values.
    // Each is spread over the layer's cells for each active species: with 2 layers and 3 species,
    // 2 values become 6 stored arrays.
    const QList<double> perLayer =
        readLoggedArray(engineFiles(), unit, in, nlay, 1, QStringLiteral("DMCOEF"), log,
                        QStringLiteral("....Read 4. DMCOEF(NLAY)..."), bracketedOutcome());
    if (modelGrid->discretization->layers.size() == nlay)
        for (int l = 0; l < nlay; ++l)
            for (const species& slot : active)
                engineFiles().writeStoredReals(kDMCOEF, l, -1, slot.index,
                                                     QVector<double>(ncol * nrow, perLayer.at(l)).toList());
    // What is stored is now per species and cell, whichever layout the file had, so the flag is
    // set to match.
    MultiDiffusion = true;
    return true;
}

// As the engine reads the file's start: blank and "#" lines are passed over; a first line that
// starts with "$" names keywords, each MULTIDIFFUSION or NOCROSS in any case, else the array
// records begin there.
void Mt3dDSPPackage::readKeywords(QTextStream& in, QTextStream* log)
{
    ModflowInputReader reader(in);
    // The engine reads the keyword line whole and the arrays' control records with a format:
    // its run-time ends them at a carriage return alone where the format reaches it (the shared
    // array readers).
    reader.setCarriageReturnEndsLines(true);
    QString line;
    while (reader.next(line)) {
        if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (!line.startsWith(QLatin1Char('$'))) {
            // The line belongs to the first array, so it goes back to be read again, along with
            // how it ended.
            reader.pushBack(line, reader.lastLineEndedAtCarriageReturn());
            return;
        }
        logText(log, QStringLiteral("....Read 0. Optional Keywords\r\n"));
        // Blanks, commas and tabs all separate keywords, and empty pieces are dropped:
        // "$multidiffusion, NOCROSS" gives two words.
        const QStringList words = line.mid(1).split(QRegularExpression(QStringLiteral("[ ,\t]")), Qt::SkipEmptyParts);
        const QString engineStop = QStringLiteral("the engine stops: \"ERROR: INVALID DSP PACKAGE INPUT KEYWORDS\"");
        if (words.isEmpty())
            ModflowInputReader::refuseAt(in, QStringLiteral("the keyword line names no keyword; ") + engineStop);
        for (const QString& word : words) {
            if (word.compare(QLatin1String("MULTIDIFFUSION"), Qt::CaseInsensitive) == 0)
                MultiDiffusion = true;
            else if (word.compare(QLatin1String("NOCROSS"), Qt::CaseInsensitive) == 0)
                NOCROSS = true;
            else
                ModflowInputReader::refuseAt(
                    in, QStringLiteral("\"%1\" is neither MULTIDIFFUSION nor NOCROSS; ").arg(word.left(40)) + engineStop);
        }
        return;
    }
}

bool Mt3dDSPPackage::readRecords(QTextStream& in, int unit, QTextStream* log)
{
    const ModelGrid* modelGrid = &grid();
    const int ncol = modelGrid->GetNumberOfColumns();
    const int nrow = modelGrid->GetNumberOfRows();
    const int nlay = modelGrid->GetNumberOfLayers();
    const QList<species> active = transport->getActiveSpecies();
    if (!TransportImportSteps::speciesFitSlots(*transport, active, log))
        return false;

    // readKeywords only ever turns the flags on, and MultiDiffusion starts out true in a new
    // package. Without this reset a file lacking the keyword would be read in the per-species
    // layout.
    NOCROSS = false;
    MultiDiffusion = false;
    refuseLinesBeforeTheArraysOnCarriageReturns(in);
    readKeywords(in, log);
    for (int k = 1; k <= nlay; ++k) {
        // The last arg() puts a "%1" back into the text, so layer 2 gives "for Layer 2...[%1]",
        // with the place for the outcome still open.
        const QList<double> values = readLoggedArray(
            engineFiles(), unit, in, ncol, nrow, QStringLiteral("AL"), log, QString(),
            QStringLiteral("....Read 1. AL(NCOL,NROW) for Layer %1...[%2]\r\n").arg(k).arg(QStringLiteral("%1")));
        engineFiles().writeStoredReals(kAL, k - 1, -1, -1, values);
    }
    QList<Layer>& layers = modelGrid->discretization->layers;
    const QList<double> trpt = readLoggedArray(engineFiles(), unit, in, nlay, 1, QStringLiteral("TRPT"), log,
                                               QStringLiteral("....Read 2. TRPT(NLAY)..."), bracketedOutcome());
    // The values go to the layers only when the counts agree. The record has been read either way,
    // so the stream is in place for TRPV.
    if (layers.size() == trpt.size())
        for (int i = 0; i < trpt.size(); ++i)
            layers[i].TRPT = trpt.at(i);
    const QList<double> trpv = readLoggedArray(engineFiles(), unit, in, nlay, 1, QStringLiteral("TRPV"), log,
                                               QStringLiteral("....Read 3. TRPV(NLAY)..."), bracketedOutcome());
    if (layers.size() == trpv.size())
        for (int i = 0; i < trpv.size(); ++i)
            layers[i].TRPV = trpv.at(i);
    return readDiffusion(in, unit, log, active);
}

bool Mt3dDSPPackage::ImportFromMt3dFile(QTextStream* log, const QString& fileName, const QString&)
{
    // readRecords and readDiffusion use the discretization's layers without testing the pointer,
    // so the import is turned down here first.
    if (!grid().discretization)
        return false;
    return importInputFile(log, fileName, true,
                           [&](QTextStream& in, int unit) { return readRecords(in, unit, log); });
}
