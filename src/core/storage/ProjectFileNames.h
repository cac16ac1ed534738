#pragma once

#include <QString>

// Names of project files as the file commands treat them.
namespace ProjectFileNames {

extern const char* const kSuffix;  // ".gvproj"
extern const char* const kFilter;  // "Gravale Files (*.gvproj)"

// The name a project is saved under: the suffix is appended unless the name ends with it as
// written (a name ending in ".GVPROJ" gets ".gvproj" appended too).
QString withProjectSuffix(const QString& name);

// True for a path whose suffix, in any case, is the project suffix (the command line's test).
bool isProjectPath(const QString& path);

}  // namespace ProjectFileNames
