#pragma once

#include <QString>

namespace testsupport {

// Folder of the shared engine fixtures (the real MODFLOW-2005 models with their outputs).
QString fixturesDir();

// Copies a fixture folder (relative to fixturesDir()) into destination; returns false on failure.
bool copyFixtureFolder(const QString& relativeFolder, const QString& destination);

// Whole contents of a file, or an empty array when it cannot be read.
QByteArray readWholeFile(const QString& path);

// Writes bytes to a file, replacing it; returns false on failure.
bool writeWholeFile(const QString& path, const QByteArray& bytes);

}  // namespace testsupport
