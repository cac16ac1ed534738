#include "core/files/ProjectPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QVector>

#include <algorithm>

#include <dirent.h>

namespace ProjectPaths {

namespace {

bool isNameCharacter(uint c)
{
    switch (QChar::category(c)) {
    case QChar::Letter_Uppercase:
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Number_DecimalDigit:
        return true;
    default:
        // The joiners some scripts write words with (Persian, the Indic scripts).
        if (c == 0x200C || c == 0x200D)
            return true;
        return c < 0x80 && QByteArrayLiteral(" -_.,()[]{}+=&#@~").contains(char(c));
    }
}

// Blanks, dots and joiners at either end make names that look alike, or that a file system
// trims; a name cannot begin with a mark, which belongs to the letter before it.
bool isEndCharacter(uint c)
{
    return c != ' ' && c != '.' && c != 0x200C && c != 0x200D;
}

bool isFirstCharacter(uint c)
{
    const QChar::Category category = QChar::category(c);
    return isEndCharacter(c) && category != QChar::Mark_NonSpacing && category != QChar::Mark_SpacingCombining &&
           category != QChar::Mark_Enclosing;
}

// Letters and marks that show as a blank, as a dot or colon, or as nothing: a name of them looks
// empty, like "." or "..", or like another name.
bool isLookAlikeCharacter(uint c)
{
    static constexpr struct {
        uint first;
        uint last;
    } kRanges[] = {
        {0x02D0, 0x02D1},    // modifier letter triangular colon and half colon
        {0x034F, 0x034F},    // combining grapheme joiner
        {0x115F, 0x1160},    // Hangul choseong and jungseong fillers
        {0x1427, 0x1427},    // Canadian syllabics final middle dot
        {0x17B4, 0x17B5},    // Khmer inherent vowels, which show nothing
        {0x180B, 0x180F},    // Mongolian free variation selectors
        {0x3164, 0x3164},    // Hangul filler
        {0xA4F8, 0xA4FD},    // Lisu tone letters: a dot, a comma, two dots, colons
        {0xA78F, 0xA78F},    // Latin letter sinological dot
        {0xFE00, 0xFE0F},    // variation selectors
        {0xFFA0, 0xFFA0},    // half-width Hangul filler
        {0x16FE4, 0x16FE4},  // Khitan small script filler
        {0xE0100, 0xE01EF},  // variation selectors supplement
    };
    for (const auto& range : kRanges)
        if (c >= range.first && c <= range.last)
            return true;
    return false;
}

// The names Windows keeps for its devices, in any letter case and whatever follows their first
// dot ("con.txt"): a file of that name cannot be written there, and "NUL" swallows what is.
bool isDeviceName(const QString& name)
{
    QString stem = name.left(name.indexOf(QLatin1Char('.')));
    while (stem.endsWith(QLatin1Char(' ')))
        stem.chop(1);
    static const QRegularExpression kDevice(QStringLiteral("^(CON|PRN|AUX|NUL|COM[0-9]|LPT[0-9])$"),
                                            QRegularExpression::CaseInsensitiveOption);
    return kDevice.match(stem).hasMatch();
}

}  // namespace

bool fitsNameLength(const QString& name)
{
    return name.toUtf8().size() <= kMostNameBytes;
}

bool isPlainName(const QString& name)
{
    if (!fitsNameLength(name))
        return false;
    const QVector<uint> characters = name.toUcs4();
    if (characters.isEmpty() || !isFirstCharacter(characters.first()) || !isEndCharacter(characters.last()))
        return false;
    for (const uint c : characters)
        if (!isNameCharacter(c) || isLookAlikeCharacter(c))
            return false;
    return !isDeviceName(name);
}

QString plainNameOr(const QString& stored, const QString& fallback)
{
    return isPlainName(stored) ? stored : fallback;
}

namespace {

// The characters with the ends a plain name may not have taken off, within the bytes given.
QVector<uint> trimmedWithin(QVector<uint> characters, int mostBytes)
{
    int bytes = 0;
    for (int i = 0; i < characters.size(); ++i) {
        bytes += QString::fromUcs4(&characters[i], 1).toUtf8().size();
        if (bytes > mostBytes) {
            characters.resize(i);
            break;
        }
    }
    while (!characters.isEmpty() && !isEndCharacter(characters.last()))
        characters.removeLast();
    while (!characters.isEmpty() && !isFirstCharacter(characters.first()))
        characters.removeFirst();
    return characters;
}

}  // namespace

QString plainNameFrom(const QString& text, const QString& fallback, int mostBytes)
{
    QVector<uint> characters = text.toUcs4();
    for (uint& c : characters)
        if (!isNameCharacter(c) || isLookAlikeCharacter(c))
            c = '_';
    mostBytes = std::min(mostBytes, kMostNameBytes);
    characters = trimmedWithin(characters, mostBytes);
    if (isDeviceName(QString::fromUcs4(characters.constData(), characters.size()))) {
        const int dot = characters.indexOf('.');
        characters.insert(dot < 0 ? characters.size() : dot, '_');
        characters = trimmedWithin(characters, mostBytes);
    }
    const QString name = QString::fromUcs4(characters.constData(), characters.size());
    return isPlainName(name) ? name : fallback;
}

namespace {

// The names of the wildcard patterns ("*" for any text), letter case ignored, as one expression.
template <typename Patterns>
QRegularExpression anyOfPatterns(const Patterns& patterns)
{
    QStringList alternatives;
    for (const char* pattern : patterns)
        alternatives << QRegularExpression::wildcardToRegularExpression(QLatin1String(pattern));
    return QRegularExpression(QStringLiteral("(?:%1)").arg(alternatives.join(QLatin1Char('|'))),
                              QRegularExpression::CaseInsensitiveOption);
}

}  // namespace

namespace {

constexpr const char* kProgramOnlyPatterns[] = {
    "modelrun.bat", "modelrun.start", "modelrun.log", "startit", "settings.fig", "beopest*", "pestchek*", "pest.pst", "pest.bat", "pest.stp", "pest_*",
    "PestAgent*", "modflow.nam", "mt3d.nam", "seawat.nam", "gsflow.control", "*_build_log.txt", "*_import_log.txt",
    "*_inspection_log.txt", "binary", "tabfiles"};

// Whether a short name of Windows (a stem of at most six characters, "~", a number, at most three
// characters of the extension: "MODELR~1.BAT", and the hashed form "MO1A2B~1.BAT") may be the
// short name of a file of the pattern. Windows opens a file by either of its names. A pattern
// that begins with "*" (the logs) shares no stem with a short name and is not matched.
bool mayBeShortNameOf(const QString& stem, const QString& extension, bool hasExtension, const QString& pattern)
{
    const int star = pattern.indexOf(QLatin1Char('*'));
    if (star == 0)
        return false;
    const int dot = pattern.lastIndexOf(QLatin1Char('.'));
    const bool open = star > 0 && (dot < 0 || star < dot);  // "beopest*": any further base and extension
    QString base = pattern.left(open ? star : (dot < 0 ? pattern.size() : dot)).toUpper();
    base.remove(QLatin1Char(' '));
    base.remove(QLatin1Char('.'));
    static const QRegularExpression hashed(QStringLiteral("^..[0-9A-F]{4}$"));
    const bool stemMatches = base.startsWith(stem) || (open && stem.startsWith(base)) ||
                             (hashed.match(stem).hasMatch() && base.startsWith(stem.left(2)));
    if (!stemMatches)
        return false;
    if (open)
        return true;
    const QString patternExtension = dot < 0 ? QString() : pattern.mid(dot + 1, 3).toUpper();
    return hasExtension ? extension == patternExtension : patternExtension.isEmpty();
}

bool isShortNameOfProgramOnly(const QString& name)
{
    static const QRegularExpression shortName(QStringLiteral("^([^~. ]{1,6})~([1-9][0-9]{0,5})(\\.([^.~ ]{1,3}))?$"));
    const QRegularExpressionMatch match = shortName.match(name);
    if (!match.hasMatch() || match.capturedLength(1) + 1 + match.capturedLength(2) > 8)
        return false;
    const QString stem = match.captured(1).toUpper();
    for (const char* pattern : kProgramOnlyPatterns)
        if (mayBeShortNameOf(stem, match.captured(4).toUpper(), match.capturedLength(3) > 0, QLatin1String(pattern)))
            return true;
    return false;
}

}  // namespace

bool isProgramOnlyFileName(const QString& name)
{
    static const QRegularExpression programOnly = anyOfPatterns(kProgramOnlyPatterns);
    return programOnly.match(name).hasMatch() || isShortNameOfProgramOnly(name);
}

namespace {

// The names the program gives its other files and those the engines give theirs, by pattern where
// a family of them shares its start. The transport engines name their outputs by species and
// the SEAWAT one its error file (MT3DMS, MT3D-USGS and SEAWAT alike): a name only beginning with
// "mt3d", as FloPy's link file "mt3d_link.ftl", is none of them. GSFLOW writes "gsflow_sum.wbal"
// and other "gsflow_*" files of its own, ZONEBUDGET "zonebudget", ".csv" and ".2.csv", MODPATH
// its log.
constexpr const char* kGivenPatterns[] = {
    "modflow.*", "mt3d.*", "MT3D[0-9][0-9][0-9].UCN", "MT3D[0-9][0-9][0-9]S.UCN", "MT3D[0-9][0-9][0-9].OBS",
    "MT3D[0-9][0-9][0-9].MAS", "MT3D_Ad_methane.UCN", "seawat.*", "mf2kerr.p00", "modbatch.rpt", "pest.*",
    "gsflow*", "MODPATH-*", "mpath7.log", "zonebudget*"};

}  // namespace

bool isOwnFileName(const QString& name)
{
    static const QRegularExpression given = anyOfPatterns(kGivenPatterns);
    return isProgramOnlyFileName(name) || given.match(name).hasMatch();
}

QString fileNameProblem(const QString& name, const QString& ownName)
{
    if (!fitsNameLength(name))
        return QStringLiteral("it is longer than %1 bytes").arg(kMostNameBytes);
    if (!isPlainName(name))
        return QStringLiteral("it is not one plain name");
    if (isProgramOnlyFileName(name) || (name != ownName && isOwnFileName(name)))
        return QStringLiteral("it is a name of the program's own files");
    return QString();
}

namespace {

// The path with its existing part resolved (links followed), the missing rest appended as given.
QString resolvedPath(const QString& path)
{
    QString existing = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QStringList missing;
    while (!QFileInfo::exists(existing) && !QFileInfo(existing).isSymLink()) {
        const QString parent = QFileInfo(existing).path();
        if (parent == existing)
            return QString();
        missing.prepend(QFileInfo(existing).fileName());
        existing = parent;
    }
    const QString canonical = QFileInfo(existing).canonicalFilePath();
    if (canonical.isEmpty())
        return QString();  // a dangling link: where it points is not known
    return missing.isEmpty() ? canonical : canonical + QLatin1Char('/') + missing.join(QLatin1Char('/'));
}

// The folder's own entries that are links (dangling ones too), by their names in lower case. The
// listing's entry types say which are links: only an entry of unknown type is looked at.
QHash<QString, QFileInfo> linkEntries(const QString& folder)
{
    QHash<QString, QFileInfo> links;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return links;
    while (const dirent* item = ::readdir(dir)) {
        if (item->d_type != DT_LNK && item->d_type != DT_UNKNOWN)
            continue;
        const QString name = QFile::decodeName(item->d_name);
        if (name == QLatin1String(".") || name == QLatin1String(".."))
            continue;
        const QFileInfo entry(folder + QLatin1Char('/') + name);
        if (entry.isSymLink())
            links.insert(name.toLower(), entry);
    }
    ::closedir(dir);
    return links;
}

// The link a name's first part matches among the folder's links; a pattern may match several.
QList<QFileInfo> matchingLinks(const QHash<QString, QFileInfo>& links, const QString& first)
{
    if (!first.contains(QLatin1Char('*')) && !first.contains(QLatin1Char('?'))) {
        const auto it = links.constFind(first.toLower());
        return it == links.constEnd() ? QList<QFileInfo>() : QList<QFileInfo>{*it};
    }
    const QRegularExpression pattern(QRegularExpression::wildcardToRegularExpression(first),
                                     QRegularExpression::CaseInsensitiveOption);
    QList<QFileInfo> matched;
    for (const QFileInfo& link : links)
        if (pattern.match(link.fileName()).hasMatch())
            matched << link;
    return matched;
}

// A link among the parts below the first of a relative name; empty when there is none.
QString deeperLink(const QString& folder, const QStringList& parts)
{
    QString path = folder + QLatin1Char('/') + parts.first();
    for (int i = 1; i < parts.size(); ++i) {
        path += QLatin1Char('/') + parts.at(i);
        const QFileInfo info(path);
        if (info.isSymLink())
            return linkDescription(parts.mid(0, i + 1).join(QLatin1Char('/')), path);
    }
    return QString();
}

}  // namespace

namespace {

bool namesParent(const QString& path)
{
    return QDir::fromNativeSeparators(path).split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

}  // namespace

bool leadsOutOfFolder(const QString& name)
{
    // Either separator: the engines' name files are read with "\\" as "/" (NameFileEntries).
    const QString path = QString(name).replace(QLatin1Char('\\'), QLatin1Char('/'));
    return QDir::isAbsolutePath(path) || namesParent(path);
}

QString linkDescription(const QString& name, const QString& linkPath)
{
    return QStringLiteral("%1 (a link to %2)").arg(name, QFileInfo(linkPath).symLinkTarget());
}

bool liesInside(const QString& folder, const QString& target)
{
    if (folder.isEmpty() || target.isEmpty())
        return false;
    if (namesParent(target))
        return false;
    const QString base = QFileInfo(folder).canonicalFilePath();
    const QString resolved = resolvedPath(target);
    return !base.isEmpty() && !resolved.isEmpty() && resolved.startsWith(base + QLatin1Char('/')) &&
           resolved.size() > base.size() + 1;
}

QStringList linksAmong(const QString& folder, const QStringList& names)
{
    const QHash<QString, QFileInfo> links = linkEntries(folder);
    QStringList found;
    for (const QString& name : names) {
        // Without links in the folder only a name of a deeper file may meet one.
        if (links.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')))
            continue;
        const QStringList parts = QDir::cleanPath(QDir::fromNativeSeparators(name)).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (parts.isEmpty())
            continue;
        for (const QFileInfo& link : matchingLinks(links, parts.first()))
            found << linkDescription(link.fileName(), link.filePath());
        if (parts.size() > 1 && !links.contains(parts.first().toLower()))
            found << deeperLink(folder, parts);
    }
    found.removeAll(QString());
    found.removeDuplicates();
    return found;
}

}  // namespace ProjectPaths
