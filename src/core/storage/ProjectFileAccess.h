#pragma once

#include <QString>

// File-level helpers of the project commands.
namespace ProjectFileAccess {

// True when the file may be written: it is writable for this process and at least one of its
// write permission bits is set (a file marked read-only counts as read-only even for root).
bool isWritableFile(const QString& path);

// Puts a copy of source at target in one step: the copy is written beside target under a
// temporary name, checked against the source's size, then renamed over target. Target stays
// as it was when anything fails.
bool copyOver(const QString& source, const QString& target);

}  // namespace ProjectFileAccess
