#pragma once

#include <QString>

// Names and paths that come from a project file: a project passed on by someone else may carry
// any text where the program keeps a folder or file name, so a stored name is taken only as one
// plain name, and nothing is deleted or written outside the project folder.
namespace ProjectPaths {

// One name that stays inside its folder: not empty, not "." or "..", and without separators,
// quotes, wildcards, control characters or surrounding blanks.
bool isPlainName(const QString& name);
// The stored name when it is a plain name, else the fallback (the object's own fixed name).
QString plainNameOr(const QString& stored, const QString& fallback);
// True when target, once its links are followed, lies below folder (itself excluded). A target
// that does not exist yet is judged by its nearest existing parent; one that names ".." is
// never inside, whatever its links would make of it.
bool liesInside(const QString& folder, const QString& target);

}  // namespace ProjectPaths
