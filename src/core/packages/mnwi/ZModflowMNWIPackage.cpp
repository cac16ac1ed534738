/*
 * Translates between the MNW2 owner's output switches and observation wells and the engine's MNWI
 * text file. On export, writtenObservations picks the observations and numbers their units for
 * both the name-file lines and the input file, so the two agree as long as the owner's data stays
 * the same between them. The owner's stored wells have to be loaded before that selection. On
 * import, list-directed records are parsed into locals, checked against the MNW2 wells and the
 * name file's units, and handed to the owner only after the last record has been read.
 */
#include "core/packages/mnwi/ZModflowMNWIPackage.h"

#include "core/app/XEnum.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputFile.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/NameFileEntries.h"
#include "core/model/ModelPackageSet.h"
#include "core/packages/base/PackageFileSteps.h"
#include "core/packages/base/WrittenUnitCheck.h"
#include "core/packages/mnw2/ZModflowMNW2Package.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <functional>

namespace {

const QString kMnwiFileName = QStringLiteral("modflow.mnwi");

// The fields of a list-directed record: separated by blanks, commas or tabs, a value between
// quotes or apostrophes taken whole without them; a slash ends the record's values (`ended`).
QStringList listDirectedFields(const QString& line, bool& ended)
{
    // Scans once from left to right, with `at` on the next unread character. The line "A B" 521,1/
    // x, with its quotes, gives the fields A B, 521 and 1; the slash then sets `ended`, and x is
    // not looked at.
    QStringList fields;
    ended = false;
    const auto separates = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('\t'); };
    int at = 0;
    while (at < line.size()) {
        if (separates(line.at(at))) {
            ++at;
            continue;
        }
        const QChar first = line.at(at);
        if (first == QLatin1Char('/')) {
            ended = true;
            return fields;
        }
        if (first == QLatin1Char('"') || first == QLatin1Char('\'')) {
            const int close = line.indexOf(first, at + 1);
            // Without a closing quote the value runs to the end of the line; `at` then lands past
            // the end and the loop stops.
            const int stop = close < 0 ? line.size() : close;
            fields << line.mid(at + 1, stop - at - 1);
            at = stop + 1;
            continue;
        }
        int stop = at;
        // A slash ends a value even with no blank before it. `at` stays on the slash, so the next
        // pass of the outer loop sees it and sets `ended`.
        while (stop < line.size() && !separates(line.at(stop)) && line.at(stop) != QLatin1Char('/'))
            ++stop;
        fields << line.mid(at, stop - at);
        at = stop;
    }
    return fields;
}

// One list-directed read of the named values, as the engine's READ(unit,*): a line short of them
// goes on to the next, and the rest of the line that completes them is not read (`rest` gets its
// fields); after a slash the values not read keep what they hold. `take` sees each value while
// its line is the one read last.
void readRecord(ModflowInputReader& in, const QStringList& names, const std::function<void(int, const QString&)>& take,
                QStringList* rest = nullptr)
{
    // `taken` runs on across lines while `used` starts again on each. For four names, the line W1
    // 60 fills two and the next line, 1 0 2, fills the other two and leaves 2 in `rest`. A blank
    // line gives no fields, so another line is asked for.
    int taken = 0;
    bool ended = false;
    while (taken < names.size() && !ended) {
        const QStringList fields = listDirectedFields(in.required(names.mid(taken).join(QLatin1Char(' '))), ended);
        int used = 0;
        for (; used < fields.size() && taken < names.size(); ++used)
            take(taken++, fields.at(used));
        // Overwritten for each line, so the caller ends up with the leftovers of the last line
        // read, not of earlier ones.
        if (rest)
            *rest = fields.mid(used);
    }
}

// An INTEGER of a list-directed read: digits with a sign ("1.0" stops the engine); empty is 0.
int wholeNumber(const ModflowInputReader& in, const QString& field, const QString& what)
{
    static const QRegularExpression digits(QStringLiteral("^[+-]?[0-9]+$"));
    // An empty field can still reach this point, as a pair of quotes with nothing between them.
    if (field.isEmpty())
        return 0;
    if (!digits.match(field).hasMatch())
        in.refuse(QStringLiteral("\"%1\" is not a whole number (expected %2)").arg(field.left(40), what));
    return in.integer(field, what);
}

// A DOUBLE PRECISION value that the engine uses as INT(value).
int truncatedNumber(const ModflowInputReader& in, const QString& field, const QString& what)
{
    if (field.isEmpty())
        return 0;
    const double value = in.real(field, what);
    // Tested before the conversion, because converting a double outside int's range is undefined
    // behaviour in C++. Within the range the fraction is cut towards zero: 2.9 gives 2 and -0.7
    // gives 0.
    if (std::fabs(value) >= 2147483647.0)
        in.refuse(QStringLiteral("%1 is %2, beyond a whole number the engine takes").arg(what, field));
    return int(std::trunc(value));
}

// The engine writes MNWI's outputs as text on their units at every time step (the well list at
// the first and at each period's end): on the unit of a file it cannot write text into it stops.
void refuseTextUnit(const ModflowInputReader& in, const ZModflowPackage& package, int unit, const QString& name,
                    const QString& what)
{
    bool refused = false;
    const QString problem = WrittenUnitCheck::outputUnitProblem(package, unit, WrittenUnitCheck::Records::Formatted, name,
                                                                what, true, QString(), QString(), refused);
    // The unit is refused on the strength of the flag, not of the text: a problem reported without
    // `refused` set lets the import go on.
    if (refused)
        in.refuse(problem);
}

// The file name the imported name file gives the unit (the file itself, or the output a run
// writes there); the engine's own name for a unit it does not list is fort.<unit>, for which the
// program gives a name of its own.
QString observationFileName(const ModflowFileModel& files, int unit, QTextStream* log, const QString& wellID)
{
    // An input file already known on the unit comes first, then the name file's own entry. Only
    // the last part of a listed path is kept, without its folders, and the MNW2 package must
    // accept that name. Otherwise the name is built from the unit, so observations on unit 60
    // still share one file, modflow_mnwi_60.txt. Both fallbacks are logged, since the output then
    // goes to a file the user did not name.
    const ModflowInputFile* entry = files.GetInputFileByUnit(QString::number(unit));
    const QString listed = entry ? entry->fileName : NameFileEntries::fileNameOfUnit(files.importedNameFile(), unit);
    const QString name = QStringLiteral("modflow_mnwi_%1.txt").arg(unit);
    if (!listed.isEmpty()) {
        const QString kept = QFileInfo(listed).fileName();
        const QString problem = ZModflowMNW2Package::observationFileProblem(kept);
        if (problem.isEmpty())
            return kept;
        PackageFileSteps::logText(log, QStringLiteral("....The output file %1 of observation well %2 is not kept under "
                                                      "that name (%3): it is written to %4.\r\n")
                                           .arg(kept, wellID, problem, name));
        return name;
    }
    PackageFileSteps::logText(log, QStringLiteral("....The name file lists no file on unit %1 of observation well %2: "
                                                  "its output is written to %3.\r\n")
                                       .arg(unit).arg(wellID, name));
    return name;
}

}  // namespace

ZModflowMNWIPackage::ZModflowMNWIPackage(const PackageParts& parts, ZModflowMNW2Package* owner)
    : ZModflowFlowPackage(parts, nullptr), m_owner(owner)
{
    setIdentity(XEnum::MDT_MNWI, QStringLiteral("Multi-Node Well Information (MNWI)"),
                QStringLiteral("Modflow Multi-Node Well Information (MNWI) Package"), kMnwiFileName);
    m_id = key();
    setPeriodDependent(false);
    // Copied once, at construction. GetNameFileEntry asks the owner's own Active, so switching the
    // owner later takes effect there without this copy.
    if (owner)
        Active = owner->Active;
    GetBasicSettingsXML();
    // Registered last, once the identity, the id and the settings are in place.
    packageSet().addCompanion(this);
}

ZModflowMNWIPackage::~ZModflowMNWIPackage() = default;

QList<ZModflowMNWIPackage::WrittenObservation> ZModflowMNWIPackage::writtenObservations() const
{
    // Each result points into the owner's observations list, so it must be used before that list
    // is changed. The well's id is copied and outlives the local `wells`.
    QList<WrittenObservation> written;
    if (!m_owner)
        return written;
    const QList<ZModflowMNW2Package::WrittenWell> wells = m_owner->writtenWells();
    QStringList files;
    for (const MNWIObservation& observation : m_owner->observations) {
        const auto well = std::find_if(wells.cbegin(), wells.cend(), [&](const ZModflowMNW2Package::WrittenWell& w) {
            return w.well->GUID == observation.wellKey;
        });
        // The engine stops on a name its wells lack and on more observations than wells.
        if (well == wells.cend() || written.size() == wells.size())
            continue;
        // Reached only by observations that are written, so one left out takes no unit. Files
        // a.txt, b.txt and a.txt get the first unit, the one after it and the first again: the
        // place in `files` is the offset.
        if (!files.contains(observation.fileName))
            files << observation.fileName;
        written.append({&observation, well->id, kFirstObservationUnit + int(files.indexOf(observation.fileName))});
    }
    return written;
}

QString ZModflowMNWIPackage::GetNameFileEntry()
{
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = kMnwiFileName;
    if (!m_owner || !m_owner->Active)
        return QString();
    QString entry = ModflowFileModel::NameFileLine(QStringLiteral("MNWI"), kUnit, m_qsOutputFileName);
    // Must come before writtenObservations, which matches against the wells the owner lists and
    // does no loading itself.
    m_owner->loadStoredWellsIfUnloaded();
    QList<int> units;
    for (const WrittenObservation& written : writtenObservations()) {
        // Observations of one file share its unit, so a second DATA line would list the same unit
        // and file twice.
        if (units.contains(written.unit))
            continue;
        units << written.unit;
        entry += ModflowFileModel::NameFileLine(QStringLiteral("DATA"), written.unit, written.observation->fileName);
    }
    return entry;
}

QString ZModflowMNWIPackage::inputFileText() const
{
    // The record's order differs from that of the unit constants: with all three options on it
    // reads 520 522 521, and with QSUMflag off 520 0 521. ImportFromModflowFile reads the same
    // order back. The wells must be loaded by the caller, as WriteInputFile does.
    const auto unit = [](bool on, int number) { return on ? number : 0; };
    const bool wel1 = m_owner && m_owner->WEL1flag;
    const bool qsum = m_owner && m_owner->QSUMflag;
    const bool bynode = m_owner && m_owner->BYNDflag;
    QString text = QStringLiteral("%1 %2 %3 -- 1. WEL1flag, QSUMflag, BYNDflag\r\n")
                       .arg(unit(wel1, kWel1Unit))
                       .arg(unit(qsum, kQsumUnit))
                       .arg(unit(bynode, kBynodeUnit));
    const QList<WrittenObservation> written = writtenObservations();
    if (written.isEmpty())
        return text + QStringLiteral("0");
    // The count comes from the list that the loop below writes out, not from the owner's
    // observations, so it equals the number of item 3 lines even when some observations are left
    // out.
    text += QStringLiteral("%1 -- 2. MNWOBS\r\n").arg(written.size());
    for (const WrittenObservation& entry : written)
        text += QStringLiteral("\"%1\" %2 %3 %4 %5 -- 3. WELLID UNIT QNDflag QBHflag CONCflag\r\n")
                    .arg(entry.wellID)
                    .arg(entry.unit)
                    .arg(entry.observation->QNDflag)
                    .arg(entry.observation->QBHflag)
                    .arg(entry.observation->CONCflag);
    return text;
}

int ZModflowMNWIPackage::WriteInputFile(QTextStream* log, const QString& folder)
{
    // Returns before any settings or wells are loaded when no rebuild is wanted.
    if (!rebuildWanted())
        return -1;
    if (m_qsOutputFileName.isEmpty())
        m_qsOutputFileName = kMnwiFileName;
    GetBasicSettingsXML();
    if (m_owner) {
        m_owner->loadStoredWellsIfUnloaded();
        // Counted after loading, as wells not yet loaded would make their observations look left
        // out. With 5 observations of which 3 are written, the log reports 2.
        const int left = m_owner->observations.size() - writtenObservations().size();
        if (left > 0)
            PackageFileSteps::logText(log, QStringLiteral("...%1 observation well(s) left out: the MNW2 file does not "
                                                          "list their wells (inactive, without nodes or removed).\r\n")
                                               .arg(left));
    }
    return PackageFileSteps::buildInputFile(*this, log, PackageFileSteps::folderOfFiles(folder), [&](QTextStream& out) {
        out << inputFileText();
        return true;
    });
}

bool ZModflowMNWIPackage::SetBasicSettingsXML()
{
    // The empty list adds no fields of this package: the switches and observations belong to the
    // owner.
    return PackageFileSteps::storeSettings(*this, getClassName(), {});
}

bool ZModflowMNWIPackage::GetBasicSettingsXML()
{
    return PackageFileSteps::loadSettings(*this, QStringLiteral("ZModflowMNWIPackage::GetBasicSettingsXML"), {});
}

bool ZModflowMNWIPackage::ImportFromModflowFile(QTextStream* log, const QHash<QString, QString>& wellKeys, int wellCount)
{
    if (!m_owner)
        return false;
    return PackageFileSteps::importInputFile(*this, log, QStringLiteral("mnwi"), [&](QTextStream& stream, const QString& path) {
        ModflowInputReader in(stream, path);
        PackageFileSteps::logText(log, QStringLiteral("....Read 1. Data: Wel1flag QSUMflag BYNDflag\r\n"));
        const QStringList flagNames = {QStringLiteral("Wel1flag"), QStringLiteral("QSUMflag"), QStringLiteral("BYNDflag")};
        // Zeros matter here: a slash ends the record early and leaves the unread flags as they
        // are, so "520 /" gives 520, 0, 0 and switches on the well list alone.
        int flags[3] = {};
        readRecord(in, flagNames, [&](int i, const QString& field) { flags[i] = wholeNumber(in, field, flagNames.at(i)); });
        static const char* const written[3] = {"the well list", "the wells' flow sums", "the flows by node"};
        bool on[3] = {};
        for (int i = 0; i < 3; ++i) {
            // A negative number counts as off, like 0, and its unit is not checked.
            on[i] = flags[i] > 0;
            if (on[i])
                refuseTextUnit(in, *this, flags[i], flagNames.at(i), QLatin1String(written[i]));
        }
        PackageFileSteps::logText(log, QStringLiteral("....Read 2. Data: MNWOBS\r\n"));
        int count = 0;
        // The limits are tested inside the callback, while the line holding the value is still the
        // last one read, so a refusal can point to it. A slash in place of the value leaves the
        // count at 0 and no item 3 is read.
        readRecord(in, {QStringLiteral("MNWOBS")}, [&](int, const QString& field) {
            count = wholeNumber(in, field, QStringLiteral("MNWOBS"));
            if (count < 0)
                in.refuse(QStringLiteral("MNWOBS is %1; the engine stops: \"MNWOBS MUST BE > 0\"").arg(count));
            if (count > wellCount)
                in.refuse(QStringLiteral("MNWOBS is %1, more than the %2 wells of the MNW2 file; the engine stops: "
                                         "\"MNWOBS > MNWMAX\"")
                              .arg(count).arg(wellCount));
        });
        const QStringList itemNames = {QStringLiteral("WELLID"), QStringLiteral("UNIT"), QStringLiteral("QNDflag"),
                                       QStringLiteral("QBHflag")};
        QList<MNWIObservation> read;
        for (int k = 0; k < count; ++k) {
            PackageFileSteps::logText(
                log, QStringLiteral("....Read 3. Data: WELLID UNIT QNDflag QBHflag {CONCflag} for well %1\r\n").arg(k + 1));
            // Fresh locals for each well, so values a slash cuts off become 0 instead of carrying
            // over from the previous well.
            MNWIObservation observation;
            QString wellID;
            int unit = 0;
            QStringList rest;
            readRecord(in, itemNames, [&](int i, const QString& field) {
                if (i == 0) {
                    // The name is put into the same written form as the keys of `wellKeys` before
                    // the lookup. It is also the first value taken, so the messages about the
                    // later ones can name the well.
                    wellID = MNW2Well::WrittenWellID(field);
                    if (!wellKeys.contains(wellID))
                        in.refuse(QStringLiteral("the MNW2 file has no well %1; the engine stops: \"SITE FOR MNWI WELL "
                                                 "DESIGNATED FOR OBSERVATION NOT FOUND\"")
                                      .arg(wellID));
                    observation.wellKey = wellKeys.value(wellID);
                } else if (i == 1) {
                    unit = truncatedNumber(in, field, itemNames.at(i));
                    if (unit < 0)
                        in.refuse(QStringLiteral("the unit of observation well %1 is %2; the engine cannot write to it")
                                      .arg(wellID).arg(unit));
                } else {
                    (i == 2 ? observation.QNDflag : observation.QBHflag) = truncatedNumber(in, field, itemNames.at(i));
                }
            }, &rest);
            // Read by the transport engines only: the value after QBHflag where it is a number.
            double conc = 0.0;
            // What follows QBHflag may be a remark instead of a flag, so text that is no number,
            // or a number too large, leaves CONCflag at 0 without refusing the file. In a line
            // this package wrote, the first leftover is the CONCflag value and the text after it
            // is ignored.
            if (!rest.isEmpty() && ModflowInputReader::toReal(rest.first(), conc) && std::fabs(conc) < 2147483647.0)
                observation.CONCflag = int(std::trunc(conc));
            // Also catches a record that a slash ends before its UNIT. Skipping here keeps unit 0
            // out of the unit check and the file naming below.
            if (unit == 0) {
                PackageFileSteps::logText(log, QStringLiteral("....Warning: %1, line %2: observation well %3 writes to unit 0 "
                                                              "(the console); it is not kept.\r\n")
                                                   .arg(in.fileName())
                                                   .arg(in.lineNumber())
                                                   .arg(wellID));
                continue;
            }
            refuseTextUnit(in, *this, unit, QStringLiteral("the UNIT of observation well %1").arg(wellID),
                           QStringLiteral("the well's observations"));
            observation.fileName = observationFileName(engineFiles(), unit, log, wellID);
            read.append(observation);
        }
        // The owner is first touched here, after the whole file has been accepted. The switches
        // are replaced in either case; keepsDataOnImport decides only whether the earlier
        // observations stay ahead of the new ones.
        m_owner->WEL1flag = on[0];
        m_owner->QSUMflag = on[1];
        m_owner->BYNDflag = on[2];
        if (!m_owner->keepsDataOnImport())
            m_owner->observations.clear();
        m_owner->observations += read;
        SetBasicSettingsXML();
        return true;
    });
}

bool ZModflowMNWIPackage::ImportModflow2000File(QTextStream& log, const QString&)
{
    if (!m_owner)
        return false;
    // Keyed by the written form of the names, as item 3 looks them up. Where two wells share that
    // form, the later one's key replaces the earlier one's, while the count passed on still
    // includes both.
    QHash<QString, QString> keys;
    for (const MNW2Well& well : qAsConst(m_owner->wells))
        keys.insert(MNW2Well::WrittenWellID(well.WellID), well.GUID);
    return ImportFromModflowFile(&log, keys, m_owner->wells.size());
}
