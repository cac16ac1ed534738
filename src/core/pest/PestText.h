#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QTextStream;

// The text conventions of the PEST files: numbers, switch words, the build log's lines and the
// writing of one file with its log lines and failures.
namespace PestText {

// 'G' with 15 significant digits (10, 0.005, 1E+30, 5E-07), as every double of "pest.pst".
QString real(double value);
// The word of a switch: words[value] for 0 .. size - 2, the last word for any other value.
QString choice(int value, std::initializer_list<const char*> words);
// off when value is 0, on otherwise.
QString flag(int value, const char* on, const char* off);
QString translated(const char* text);

// Appends text to the log, when there is one.
void log(QTextStream* logStream, const QString& text);

// Writes folder + name: logs logLine, opens the file (replacing it; Latin-1 text), lets body
// write it and logs "...completed successfully." when body returns true. A file that cannot be
// opened logs description and the path, an exception the failure; both return 0. Returns 1
// when body succeeded, 0 otherwise. A runnable file (a shell file, the model command) is made
// executable as it is written; no other file is, whatever stood at its name.
int writeFile(QTextStream* logStream, const QString& description, const QString& logLine, const QString& path,
              const std::function<bool(QTextStream& out)>& body, bool runnable = false);

}  // namespace PestText
