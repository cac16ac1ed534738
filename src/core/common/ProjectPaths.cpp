#include "common/ProjectPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringList>

namespace ProjectPaths {

bool isPlainName(const QString& name)
{
    static const QRegularExpression forbidden(QStringLiteral("[/\\\\:\"'*?<>|\\x00-\\x1f]"));
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") && !name.contains(forbidden) &&
           name == name.trimmed();
}

QString plainNameOr(const QString& stored, const QString& fallback)
{
    return isPlainName(stored) ? stored : fallback;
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

}  // namespace

bool liesInside(const QString& folder, const QString& target)
{
    if (folder.isEmpty() || target.isEmpty())
        return false;
    if (QDir::fromNativeSeparators(target).split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return false;
    const QString base = QFileInfo(folder).canonicalFilePath();
    const QString resolved = resolvedPath(target);
    return !base.isEmpty() && !resolved.isEmpty() && resolved.startsWith(base + QLatin1Char('/')) &&
           resolved.size() > base.size() + 1;
}

}  // namespace ProjectPaths
