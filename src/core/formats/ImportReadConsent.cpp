/*
 * Decides which files an import may read unasked, puts one question to the person about the others
 * and remembers the answers. choose() collects folders; reasonToAsk() judges a path against them,
 * first by its own file status and then by its real place; allow() turns the reasons into a
 * question and files the answer in m_allowed or m_refused, which mayRead() consults. While no
 * folder is chosen, allow() and mayRead() agree to everything, so choose() has to come first for
 * the check to take effect. Nothing here opens a file: the caller asks before it reads.
 */
#include "core/formats/ImportReadConsent.h"

#include "core/interaction/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include <sys/stat.h>

namespace {

// Gives the key under which answers are kept, so that "a.wel" and "./a.wel" share one answer.
// Links are not resolved: two names of one file keep separate answers.
QString cleanAbsolute(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// The part of `path` below `folder` ("/sub/a.wel"), or empty when it does not lie below it.
QString partBelow(const QString& folder, const QString& path)
{
    // The closing slash keeps "/model2/a.wel" from counting as below "/model"; the root folder
    // already ends in one.
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (folder.isEmpty() || !path.startsWith(prefix) || path.size() == prefix.size())
        return {};
    // Steps back one character to keep the leading slash: "/m" and "/m/sub/a.wel" give
    // "/sub/a.wel".
    return path.mid(prefix.size() - 1);
}

// Where a regular file of one name at `path` stands as to `folder`: below it, reached through a
// linked folder below it (to elsewhere below it, or outside it), or outside it.
enum class Place { Inside, LinkedInside, LinkedOutside, Outside };

Place placeOf(const QString& folder, const QString& path)
{
    // Both sides are resolved, so a chosen folder that is itself a link still holds its files.
    // With "/m/wells" linked to "/m/sub", "/m/wells/a.wel" has the real part "/sub/a.wel" and the
    // named part "/wells/a.wel", hence LinkedInside; linked to "/x", its real part is empty, hence
    // LinkedOutside.
    const QString realPart = partBelow(QFileInfo(folder).canonicalFilePath(), QFileInfo(path).canonicalFilePath());
    const QString namedPart = partBelow(cleanAbsolute(folder), cleanAbsolute(path));
    if (realPart.isEmpty())
        return namedPart.isEmpty() ? Place::Outside : Place::LinkedOutside;
    // Named below the folder, it is reached through no link there when its real place is the one
    // its name gives.
    return namedPart.isEmpty() || namedPart == realPart ? Place::Inside : Place::LinkedInside;
}

// Needs at least one folder, as takeLast() has nothing to take from an empty list; reasonToAsk()
// returns before that case.
QString outsideReason(const QStringList& folders)
{
    if (folders.size() == 1)
        return QStringLiteral("outside the folder %1").arg(folders.first());
    QStringList named = folders;
    const QString last = named.takeLast();
    return QStringLiteral("outside the folders %1 and %2").arg(named.join(QStringLiteral(", ")), last);
}

}  // namespace

void ImportReadConsent::reset()
{
    m_folders.clear();
    m_allowed.clear();
    m_refused.clear();
}

void ImportReadConsent::choose(const QString& chosenFile)
{
    // The folder alone is kept, not the file, so a chosen file that is itself a link still has a
    // reason to be asked about.
    const QString folder = QDir::cleanPath(QFileInfo(chosenFile).absolutePath());
    if (!chosenFile.isEmpty() && !m_folders.contains(folder))
        m_folders << folder;
}

QString ImportReadConsent::reasonToAsk(const QString& path) const
{
    return reasonToAsk(m_folders, path);
}

QString ImportReadConsent::reasonToAsk(const QStringList& chosenFolders, const QString& path)
{
    if (chosenFolders.isEmpty() || path.isEmpty() || path.contains(QChar(0)))
        return {};
    // lstat() looks at the link itself, where stat() would follow it. Links among the folders on
    // the way are followed here too; placeOf() finds those.
    struct stat own;
    // Nothing at the name: nothing is read there.
    if (::lstat(QFile::encodeName(path).constData(), &own) != 0)
        return {};
    if (S_ISLNK(own.st_mode))
        return QStringLiteral("a symbolic link to %1").arg(QFileInfo(path).symLinkTarget());
    if (!S_ISREG(own.st_mode))
        return QStringLiteral("no regular file");
    // The other names may lie anywhere, and the path does not show where, so the count is a reason
    // even inside a chosen folder.
    if (own.st_nlink > 1)
        return QStringLiteral("one of %1 names of one file (hard links)").arg(qulonglong(own.st_nlink));
    // One folder that holds the file directly settles the matter; otherwise the nearest place
    // words the reason. The comparison relies on the order in which Place lists its values, from
    // Inside to Outside.
    Place nearest = Place::Outside;
    for (const QString& folder : chosenFolders) {
        const Place place = placeOf(folder, path);
        if (place == Place::Inside)
            return {};
        if (int(place) < int(nearest))
            nearest = place;
    }
    const QString real = QFileInfo(path).canonicalFilePath();
    switch (nearest) {
    case Place::LinkedInside:
        return QStringLiteral("reached through a linked folder; it is %1").arg(real);
    case Place::LinkedOutside:
        return QStringLiteral("reached through a linked folder; it is %1, %2").arg(real, outsideReason(chosenFolders));
    default:
        return outsideReason(chosenFolders);
    }
}

QStringList ImportReadConsent::unanswered(const QStringList& paths) const
{
    QStringList asked;
    for (const QString& path : paths) {
        const QString key = cleanAbsolute(path);
        if (!m_allowed.contains(key) && !m_refused.contains(key) && !asked.contains(path) &&
            !reasonToAsk(path).isEmpty())
            asked << path;
    }
    return asked;
}

bool ImportReadConsent::allow(const QStringList& paths, const QString& subject)
{
    if (!hasChosenFolder())
        return true;
    // One earlier No refuses the whole list without a new question, even when other paths in it
    // were never asked about.
    const bool refusedBefore = std::any_of(paths.cbegin(), paths.cend(),
                                           [&](const QString& path) { return m_refused.contains(cleanAbsolute(path)); });
    if (refusedBefore)
        return false;
    const QStringList asked = unanswered(paths);
    if (asked.isEmpty())
        return true;
    QStringList reasons;
    for (const QString& path : asked)
        reasons << reasonToAsk(path);
    const bool yes = UserInteraction::current().question(questionFor(subject, asked, reasons),
                                                         UserInteraction::Yes | UserInteraction::No,
                                                         UserInteraction::No) == UserInteraction::Yes;
    // One answer covers every file the question named. Files that needed no question are not
    // recorded, so a No leaves them readable through mayRead().
    for (const QString& path : asked)
        (yes ? m_allowed : m_refused).insert(cleanAbsolute(path));
    return yes;
}

bool ImportReadConsent::mayRead(const QString& path) const
{
    // A Yes is looked up before the reason, which would still name the file. A No holds even when
    // the reason has gone since, as when a regular file has replaced a link.
    return !hasChosenFolder() || m_allowed.contains(cleanAbsolute(path)) ||
           (!m_refused.contains(cleanAbsolute(path)) && reasonToAsk(path).isEmpty());
}

QString ImportReadConsent::questionFor(const QString& subject, const QStringList& files, const QStringList& reasons)
{
    QStringList lines;
    for (int i = 0; i < files.size(); ++i)
        lines << QStringLiteral("- %1\n   %2").arg(files.at(i), reasons.value(i));
    // Both texts go in through one arg() call, so a file name that holds "%2" is not taken for a
    // place marker.
    return QStringLiteral("%1 files you did not choose. They lie outside the folder you chose, or are links or files "
                          "with other names besides:\n\n%2\n\nRead them? With No, none of them is read and the import "
                          "stops.")
        .arg(subject, lines.join(QLatin1Char('\n')));
}

QString ImportReadConsent::refusalFor(const QString& subject, const QStringList& files)
{
    return QStringLiteral("%1 files you did not allow to be read (%2); none of them is read")
        .arg(subject, files.join(QStringLiteral(", ")));
}
