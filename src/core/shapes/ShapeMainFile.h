#pragma once

#include "core/shapes/ShapeRecord.h"

#include <string>

// Reading a shapefile's main file (".shp") whole, through OGR's shapefile driver: the 100-byte
// header as stored and one record node per record in file order, its parts and points in the
// file's order and orientation. The index (".shx") is found beside the file whatever its case;
// a missing one is rebuilt in a private temporary folder.
//
// On success header receives a new header (release with std::free) and first the chain of
// records (freeShapeChain; null when the file has no record). On failure both stay as given,
// nothing stays allocated and error, when given, holds the reason: the file cannot be opened,
// its file code is not 9994, or OGR reported an error anywhere while reading it.
bool readShapeMainFile(const char* path, ShapeFileHeader** header, ShapeRecord** first,
                       std::string* error = nullptr);

// Reverses n bytes in place (n = 4 turns a big-endian int into a native one on this machine).
void reverseBytes(void* bytes, int n);
