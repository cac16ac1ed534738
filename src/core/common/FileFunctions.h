#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

// File-system helpers.

// Deletes a folder and everything in it; failures are ignored.
void removeFolder(const QString& path);
// True when the folder exists or could be created, parents first.
bool makePath(const QString& path);
bool isFileWritable(const QString& path);
// Hash of the file's bytes; empty when the file cannot be read.
QByteArray fileChecksum(const QString& path, QCryptographicHash::Algorithm algorithm);
