/*
 * Checks each entry of a MODFLOW name file against what SEAWAT 4 can read and words the message
 * that refuses the build. unreadEntries parses the lines and asks reasonOf about each type; its
 * list is what refusal puts into the message.
 */
#include "core/model/SeawatFlowEntries.h"

#include "core/formats/NameFileEntries.h"

#include <QSet>

namespace SeawatFlowEntries {

namespace {

// The name-file types SEAWAT 4's name-file reader opens (its own, MODFLOW-2000's and MT3DMS's).
const QSet<QString>& readTypes()
{
    // Built once, on the first call. The names are in upper case and compared exactly, so a type
    // has to be converted before it is looked up.
    static const QSet<QString> types{
        "GLOBAL", "LIST", "BAS6", "DATA", "DATA(BINARY)", "DATAGLO", "DATAGLO(BINARY)", "BCF6", "WEL", "DRN", "RIV",
        "EVT", "GHB", "RCH", "SIP", "DE4", "SOR", "OC", "PCG", "LMG", "GWT", "FHB", "RES", "STR", "IBS", "CHD",
        "HFB6", "LAK", "LPF", "DIS", "SEN", "PES", "OBS", "HOB", "ADV2", "COB", "ZONE", "MULT", "DROB", "RVOB",
        "GBOB", "STOB", "HUF2", "CHOB", "ETS", "DRT", "DTOB", "GMG", "HYD", "SFR", "SFOB", "GAGE", "LVDA", "LMT6",
        "MNW1", "DAF", "DAFG", "KDEP", "SUB", "SWT", "VDF", "BTN", "ADV", "DSP", "SSM", "RCT", "GCG", "TOB", "VSC"};
    return types;
}

QString reasonOf(const QString& type)
{
    // Unknown types are settled first; the cases below are types SEAWAT does open but whose file,
    // as written here, it cannot use.
    if (!readTypes().contains(type))
        return QStringLiteral("SEAWAT 4 reads no %1 file (it stops: \"ILLEGAL FILE TYPE IN NAME FILE\")").arg(type);
    if (type == QLatin1String("LAK"))
        return QStringLiteral("SEAWAT 4 reads MODFLOW-2000's lake file, which starts with its counts, not the heading "
                              "comment the program writes");
    if (type == QLatin1String("SFR"))
        return QStringLiteral("SEAWAT 4 reads MODFLOW-2000's streamflow-routing file, without the OPTIONS block and "
                              "the reach input the program writes");
    if (type == QLatin1String("DE4"))
        return QStringLiteral("SEAWAT 4.00.05 corrupts its memory and crashes on a DE4 solver file: choose PCG, SIP "
                              "or GMG");
    // An empty reason tells unreadEntries that the entry can stay.
    return QString();
}

}  // namespace

QStringList unreadEntries(const QString& nameFileText)
{
    QStringList unread;
    // Lines are split at CR LF only, so the text must use those line ends to be seen entry by
    // entry.
    for (const QString& line : nameFileText.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        NameFileEntries::Fields fields;
        if (!NameFileEntries::parseLine(line, fields) || !fields.complete)
            continue;
        const QString type = fields.type.toUpper();
        const QString reason = reasonOf(type);
        // An entry of type UPW, which is not in the set, is listed as "UPW: SEAWAT 4 reads no UPW
        // file ...". A type that occurs twice is listed twice.
        if (!reason.isEmpty())
            unread << QStringLiteral("%1: %2").arg(type, reason);
    }
    return unread;
}

QString refusal(const QStringList& unread)
{
    return QStringLiteral("The SEAWAT files are not built: the model holds packages SEAWAT cannot run as the "
                          "program writes them.\n%1\nSwitch them off or run the model with MODFLOW and MT3D.")
        .arg(unread.join(QLatin1Char('\n')));
}

}  // namespace SeawatFlowEntries
