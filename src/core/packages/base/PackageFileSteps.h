#pragma once

// Steps every package input file and package import shares: the build scaffolding (log lines,
// opening, status codes, exceptions), the import scaffolding and the settings document.

#include "core/model/ZModflowPackage.h"

#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <exception>
#include <functional>
#include <stdexcept>

class ModflowInputReader;

namespace PackageFileSteps {

// "#<description> Input File; Built by <application> <version>"
QString inputFileHeader(const QString& description);

void logText(QTextStream* log, const QString& text);

// The fields of a data line: in free format the upper-cased line split at commas and white space,
// else 10-character columns as far as the line reaches (ModflowInputReader::fixedLineFields).
QStringList dataFields(const QString& line, bool freeFormat);
// The next line that is neither blank nor a "#" comment; false at the end of the stream.
bool nextDataLine(QTextStream& in, QString& line);
// The same; the end of the stream is refused (a ModflowReadError naming what was expected).
QString requireDataLine(QTextStream& in, const QString& expected);

// Numbers of a data check's list, each as "  n", a line end after every tenth.
void logNumbers(QTextStream& log, const QList<int>& numbers);

// The folder text ending in a separator, so that a file name appended to it names a file inside
// it (an empty text stays empty: the current folder).
QString folderOfFiles(const QString& folder);

// Writes the package's file folder + output file name. `write` fills the stream and returns false
// when the person cancelled (the package's status then says so). Returns the status code.
// openFailure gives the log lines of a file that cannot be written (default: the description,
// the message and the path after three blanks).
int buildInputFile(ZModflowPackage& package, QTextStream* log, const QString& folder,
                   const std::function<bool(QTextStream& out)>& write,
                   const std::function<QString(const QString& path)>& openFailure = {});

// The same for the package's PEST template (its templateFilename), with the template's own status
// (default open-failure lines: the message, then "..." and the path).
int buildTemplateFile(ZModflowPackage& package, QTextStream* log, const QString& folder,
                      const std::function<bool(QTextStream& out)>& write,
                      const std::function<QString(const QString& path)>& openFailure = {});

// Reads the package's entry of the given file type from the imported name file; `read` gets the
// opened file. Logs the usual import lines; exceptions count as failure.
bool importInputFile(ZModflowPackage& package, QTextStream* log, const QString& fileType,
                     const std::function<bool(QTextStream& in, const QString& path)>& read);
// The same with a file of the person's choice, read as the model's import reads its entry.
bool importChosenInputFile(ZModflowPackage& package, QTextStream* log, const QString& path,
                           const std::function<bool(QTextStream& in, const QString& path)>& read);
// Refuses a file of the person's choice that only the model's import can read (`why`: what it
// needs of the model's name file), logged and noted as the imports' refusals are; false.
bool refuseFileAlone(ZModflowPackage& package, QTextStream* log, const QString& path, const QString& why);
// Locates the package's own file among the imported ones (typeName: its type in the name file),
// opens it and hands `read` a reader on it and the file's unit, with the file's folder as the
// current folder so that its OPEN/CLOSE and EXTERNAL names resolve beside it. False, logged as
// the imports do, when the file cannot be located or opened, when `read` refuses it or throws.
// A file that names no other files (namesOtherFiles off) is read without changing the folder.
bool readLocatedInputFile(ZModflowPackage& package, QTextStream& log, const QString& fileName,
                          const QString& typeName, const std::function<bool(ModflowInputReader& reader, int unit)>& read,
                          bool namesOtherFiles = true);
// Logs the exception being handled as the imports do (a refusal also noted as the model's import
// failure); called inside a catch block.
void logImportException(ZModflowPackage& package, QTextStream* log);
// The same for an import step of the model itself (fileModel may be null).
void logImportException(ModflowFileModel* fileModel, QTextStream* log);

// The settings document "<key>_BasicSettingsXML": the header, then "Details" with the common
// attributes ("DataVersion", "PackageName" first; "ModifiedDateTime", "BuildDateTime", "Active",
// "Status" last) around the package's own.
bool storeSettings(ZModflowPackage& package, const QString& className,
                   const std::function<void(QXmlStreamWriter&)>& ownAttributes);
// Loads the document; false when there is none or it is damaged (after a message naming owner).
bool loadSettings(ZModflowPackage& package, const QString& owner,
                  const std::function<void(const QXmlStreamAttributes&)>& ownAttributes);
// The document's bytes, and the document read into the package: false when it is damaged, the
// reader's message in `error`.
QByteArray composeSettings(ZModflowPackage& package, const QString& className,
                           const std::function<void(QXmlStreamWriter&)>& ownAttributes);
bool parseSettings(ZModflowPackage& package, const QByteArray& bytes,
                   const std::function<void(const QXmlStreamAttributes&)>& ownAttributes, QString* error);

// The package's settings record "<key>_SettingsXML" (layer, period and species -1): one element
// "Package" whose attributes the package reads and writes. Reading is false without a record.
bool readSettingsRecord(const ZModflowPackage& package,
                        const std::function<void(const QXmlStreamAttributes&)>& read);
// The same with the reader standing on "Package", for a record with child elements.
bool readSettingsDocument(const ZModflowPackage& package, const std::function<void(QXmlStreamReader&)>& read);
bool writeSettingsRecord(const ZModflowPackage& package, const std::function<void(QXmlStreamWriter&)>& write);

}  // namespace PackageFileSteps
