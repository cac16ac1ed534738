#pragma once

#include <QString>

// File attributes that the program changes.
namespace FileAttributes {

// Gives the owner write permission; true when the file is writable afterwards.
bool makeWritable(const QString& path);
// A file is hidden on this platform by a name that begins with a dot, which is the caller's
// choice of name; there is no separate attribute to set. True when the file exists.
bool setHidden(const QString& path);

}  // namespace FileAttributes
