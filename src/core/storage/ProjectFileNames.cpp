/*
 * Appends the project suffix, comparing its case exactly, and recognises it in any case.
 */
#include "core/storage/ProjectFileNames.h"

#include <QFileInfo>

namespace ProjectFileNames {

const char* const kSuffix = ".gvproj";
const char* const kFilter = "Gravale Files (*.gvproj)";

QString withProjectSuffix(const QString& name)
{
    return name.endsWith(kSuffix, Qt::CaseSensitive) ? name : name + kSuffix;
}

bool isProjectPath(const QString& path)
{
    // Only what follows the last dot counts: "a.gvproj.bak" fails.
    return !path.isEmpty() && QFileInfo(path).suffix().toLower() == QLatin1String("gvproj");
}

}  // namespace ProjectFileNames
