/*
 * Formats numbers and switch words for the PEST files, and writes a file through a caller's body,
 * turning failures into a return of 0.
 */
#include "core/pest/PestText.h"
#include "core/files/FileFunctions.h"
#include "core/files/GeneratedFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <exception>
#include <stdexcept>

namespace PestText {

QString real(double value)
{
    return QString::number(value, 'G', 15);
}

QString choice(int value, std::initializer_list<const char*> words)
{
    // The list needs at least one word. With three, 0 and 1 pick the first two, while 2, 7 and -1
    // pick the third.
    const int last = int(words.size()) - 1;
    const int index = value >= 0 && value < last ? value : last;
    return QString::fromLatin1(*(words.begin() + index));
}

QString flag(int value, const char* on, const char* off)
{
    return QString::fromLatin1(value != 0 ? on : off);
}

QString translated(const char* text)
{
    // The lookup uses the "PestData" context whichever code asks, so translations must be filed
    // there.
    return QCoreApplication::translate("PestData", text);
}

void log(QTextStream* logStream, const QString& text)
{
    if (logStream)
        *logStream << text;
}

int writeFile(QTextStream* logStream, const QString& description, const QString& logLine, const QString& path,
              const std::function<bool(QTextStream& out)>& body, bool runnable)
{
    log(logStream, logLine + QStringLiteral("\r\n"));
    GeneratedFile file(path);
    if (runnable)
        file.setExecutable();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        log(logStream, description + QStringLiteral("\r\n")
                           + translated("...Could not open the following file for writing.\r\n")
                           + QStringLiteral("   ") + path + QStringLiteral("\r\n"));
        return 0;
    }
    try {
        // Declared inside the try, the stream is destroyed before the file it writes to.
        QTextStream out(&file);
        out.setCodec("ISO 8859-1");
        // A body that returns false leaves the file uncommitted and adds no line to the log.
        if (!body(out))
            return 0;
        // Success is logged only after this commit, so a failure while finishing the file still
        // returns 0.
        if (!commitTextFile(out, file)) {
            log(logStream, translated("...Error occurred: ") + file.errorString() + QStringLiteral("\r\n"));
            return 0;
        }
    } catch (const std::runtime_error& error) {
        // Caught ahead of std::exception, its base class, whose handler would otherwise take these
        // too.
        log(logStream, translated("...Runtime error: ") + QString::fromLocal8Bit(error.what()) + QStringLiteral("\r\n"));
        return 0;
    } catch (const std::exception& error) {
        log(logStream, translated("...Error occurred: ") + QString::fromLocal8Bit(error.what()) + QStringLiteral("\r\n"));
        return 0;
    } catch (...) {
        log(logStream, translated("...Unknown failure occurred. Possible memory corruption") + QStringLiteral("\r\n"));
        return 0;
    }
    log(logStream, translated("...completed successfully.\r\n"));
    return 1;
}

}  // namespace PestText
