#pragma once

#include <string>

// The file beside path with the same base name and the given suffix (without the dot), found
// whatever the case of either ("Wells.SHP" finds "wells.dbf" and "WELLS.shx"); an exact match
// is preferred. Empty when there is none.
std::string findShapefileCompanion(const std::string& path, const char* suffix);
