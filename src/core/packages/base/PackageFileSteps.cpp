/*
 * Carries package files through building and importing, and package settings through storing and
 * loading. A build composes its path and failure text, then writeBuiltFile runs the caller's write
 * function, commits the file and records date and status in the package. An import finds and opens
 * its file, hands it to the caller's read function and turns exceptions into log lines and a false
 * result. Settings go as XML through ModelDataStore, under names made from the package's key. The
 * callers supply only what is particular to their package, as functions that run inside these
 * steps.
 */
#include "core/packages/base/PackageFileSteps.h"

#include "core/app/ApplicationInfo.h"
#include "core/files/FileFunctions.h"
#include "core/interaction/UserInteraction.h"
#include "core/formats/ModflowInputFile.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/values/SettingTable.h"
#include "core/values/Utf8XmlDocument.h"
#include "core/formats/ModflowFileModel.h"
#include "core/model/ModelDataStore.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/files/GeneratedFile.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

#include <cmath>
#include <optional>
#include <QFile>
#include <QTextStream>

namespace PackageFileSteps {

namespace {

const QString kPackageSettingsTable = QStringLiteral("ModelData");
const QString kPackageSettingsSuffix = QStringLiteral("_BasicSettingsXML");

// Looks the text up in the translation context "ZModflowPackage", so its translations must stand
// under that context and not under this namespace's name.
QString packageText(const char* text)
{
    return QCoreApplication::translate("ZModflowPackage", text);
}

}  // namespace

QString inputFileHeader(const QString& description)
{
    return QStringLiteral("#%1 Input File; Built by %2 %3")
        .arg(description, ApplicationInfo::applicationName(), ApplicationInfo::versionText());
}

// A null log drops the text, so the steps that take a log pointer can log through here without
// testing it.
void logText(QTextStream* log, const QString& text)
{
    if (log)
        *log << text;
}

// Only the free-format fields come back in upper case. Fixed columns are cut from the line as it
// stands, so a caller that compares keywords must allow for lower case there.
QStringList dataFields(const QString& line, bool freeFormat)
{
    if (freeFormat) {
        return ModflowInputReader::freeFields(line.toUpper());
    }
    return ModflowInputReader::fixedLineFields(line, 10);
}

bool nextDataLine(QTextStream& in, QString& line)
{
    QString raw;
    while (ModflowInputReader::nextLine(in, raw)) {
        const QString trimmed = raw.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char('#')))
            continue;
        // The line is handed over untrimmed, because leading blanks count in 10-character columns.
        // At the end of the stream the caller's text keeps its former value.
        line = raw;
        return true;
    }
    return false;
}

QString requireDataLine(QTextStream& in, const QString& expected)
{
    QString line;
    // refuseAt leaves by an exception, so the return below is reached only with a line that was
    // read.
    if (!nextDataLine(in, line))
        ModflowInputReader::refuseAt(in, QStringLiteral("the file ends before %1").arg(expected));
    return line;
}

void logNumbers(QTextStream& log, const QList<int>& numbers)
{
    // With 12 numbers the line ends after the tenth and the last two stay on an open line, which
    // is left to the caller to end. With exactly 10 the list already closes with a line end, and
    // an empty list writes nothing.
    for (int i = 0; i < numbers.size(); ++i) {
        log << QStringLiteral("  %1").arg(numbers.at(i));
        if ((i + 1) % 10 == 0)
            log << "\r\n";
    }
}

namespace {

// Where a build leaves its result: the input file's or the PEST template's own status, so that a
// failed template never changes the input file's.
struct BuiltFile
{
    QString path;
    bool templateFile;  // the PEST template's status, not the input file's
    QString notWritableText;
    std::function<void(const QDateTime& written)> onBuilt;
};

// Runs one build to its end and returns the status code: 1 when the file is built, FileNotWritable
// when it cannot be opened or committed, BuildFailed after an exception, or the package's own
// status when write returns false. No exception of write gets past this function.
int writeBuiltFile(ZModflowPackage& package, QTextStream* log, const BuiltFile& target,
                   const std::function<bool(QTextStream& out)>& write)
{
    // Written beside the old file and renamed over it when whole: a failed or killed build leaves
    // the old file as it was.
    GeneratedFile file(target.path);
    // The exits that set a status go through here, so the choice between the template's status and
    // the input file's is made in one place.
    auto setStatus = [&](qint32 status) {
        if (target.templateFile)
            package.setTemplateStatus(status);
        else
            package.setStatus(status);
    };
    auto notWritable = [&] {
        logText(log, target.notWritableText);
        setStatus(ZModflowPackage::FileNotWritable);
        return int(ZModflowPackage::FileNotWritable);
    };
    try {
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return notWritable();
        QTextStream out(&file);
        // The C locale gives numbers a decimal point and no group separators, whatever the
        // system's regional settings are.
        out.setLocale(QLocale::c());
        if (!write(out)) {
            out.flush();
            // A write that returns false must have set the matching status itself, since that
            // status is returned as it stands. The file is not committed, and the build date and
            // the rebuild flag keep their values.
            return target.templateFile ? package.templateStatus() : package.status();
        }
        // Nothing is recorded as built before the commit has succeeded; a file that was written
        // but could not be put in place counts as not writable.
        if (!commitTextFile(out, file))
            return notWritable();
        // The date is taken after the commit, so it is that of the finished file. Date and status
        // are both set before storeBuildResult is called, so that they are current when the result
        // is stored.
        target.onBuilt(file.lastModified());
        logText(log, QStringLiteral("...completed successfully.\r\n"));
        setStatus(ZModflowPackage::FileBuilt);
        package.storeBuildResult();
        return 1;
    } catch (const std::runtime_error& error) {
        // std::runtime_error derives from std::exception, so its handler has to come first; behind
        // the general one it would not be reached.
        logText(log, QStringLiteral("...Runtime error: %1\r\n").arg(QString::fromLocal8Bit(error.what())));
    } catch (const std::exception& error) {
        logText(log, QStringLiteral("...Error occurred: %1\r\n").arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        logText(log, QStringLiteral("...Unknown failure occurred. Possible memory corruption\r\n"));
    }
    // Reached only from the handlers above, as each path through the try block returns.
    setStatus(ZModflowPackage::BuildFailed);
    return int(ZModflowPackage::BuildFailed);
}

}  // namespace

// "run" becomes "run/", while "run/" and "run\" stay as they are. An empty text must not get a
// separator, since "/" would name the root instead of the current folder.
QString folderOfFiles(const QString& folder)
{
    if (folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\')))
        return folder;
    return folder + QLatin1Char('/');
}

int buildInputFile(ZModflowPackage& package, QTextStream* log, const QString& folder,
                   const std::function<bool(QTextStream& out)>& write,
                   const std::function<QString(const QString& path)>& openFailure)
{
    logText(log, QStringLiteral("Build input file %1 for %2.\r\n").arg(package.m_qsOutputFileName, package.m_qsDescription));
    // The two texts are joined as they are, so the folder must already end in a separator: "out"
    // with "a.lpf" would give "outa.lpf". folderOfFiles brings a folder into that form.
    const QString path = folder + package.m_qsOutputFileName;
    // The text is composed before the file is opened, so openFailure is called on builds that
    // succeed too. It should only make the text and not act on a failure.
    const QString notWritable = openFailure ? openFailure(path)
                                            : package.m_qsDescription + QStringLiteral("\r\n") +
                                                  QStringLiteral("...Could not open the following file for writing.\r\n") +
                                                  QStringLiteral("   ") + path + QStringLiteral("\r\n");
    // This function runs only after a successful commit. A failed or cancelled build therefore
    // leaves the rebuild flag set, and the next build tries again.
    return writeBuiltFile(package, log, {path, false, notWritable, [&](const QDateTime& written) {
                                             package.setBuildDateTime(written);
                                             package.setRebuildWanted(false);
                                         }},
                          write);
}

int buildTemplateFile(ZModflowPackage& package, QTextStream* log, const QString& folder,
                      const std::function<bool(QTextStream& out)>& write,
                      const std::function<QString(const QString& path)>& openFailure)
{
    logText(
        log,
        QStringLiteral("Build template file %1 for %2.\r\n").arg(package.templateFilename(), package.m_qsDescription));
    const QString path = folder + package.templateFilename();
    const QString notWritable =
        openFailure ? openFailure(path)
                    : QStringLiteral("...Could not open the following file for writing.\r\n...") + path + QStringLiteral("\r\n");
    // Only the template's date is set here. The rebuild flag belongs to the input file, and
    // clearing it would keep a changed input file from being written.
    return writeBuiltFile(package, log, {path, true, notWritable, [&](const QDateTime& written) {
                                             package.setTemplateBuildDateTime(written);
                                         }},
                          write);
}

namespace {

// Opens the file and hands it to `read`; exceptions are left to the caller.
bool readInputFile(QTextStream* log, const QString& path, const std::function<bool(QTextStream& in, const QString& path)>& read)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logText(log, packageText("Failed: could not open the file") + QStringLiteral("\r\n"));
        return false;
    }
    QTextStream in(&file);
    const ModflowInputReader lines(in, path);
    // A false from read ends the import without a log line here, so read has to log its own
    // reason.
    if (!read(in, path))
        return false;
    logText(log, QStringLiteral("....") + packageText("imported successfully") + QStringLiteral(".\r\n"));
    return true;
}

// A refusal as the imports log and note it.
void logRefusal(ModflowFileModel* fileModel, QTextStream* log, const QString& message)
{
    logText(log, QStringLiteral("....Failed: %1\r\n").arg(message));
    if (fileModel)
        fileModel->noteImportFailure(message);
}

}  // namespace

bool importInputFile(ZModflowPackage& package, QTextStream* log, const QString& fileType,
                     const std::function<bool(QTextStream& in, const QString& path)>& read)
{
    logText(log, QStringLiteral("Import %1\r\n").arg(package.m_qsDescription));
    try {
        // The lookup stands inside the try block as well, so an exception thrown by it is logged
        // like one thrown while reading.
        const ModflowInputFile* entry = package.engineFiles().GetInputFileByType(fileType);
        if (!entry) {
            logText(log, packageText("Failed: could not locate the input file") + QStringLiteral("\r\n"));
            return false;
        }
        return readInputFile(log, entry->fileName, read);
    } catch (...) {
        logImportException(package, log);
    }
    return false;
}

bool importChosenInputFile(ZModflowPackage& package, QTextStream* log, const QString& path,
                           const std::function<bool(QTextStream& in, const QString& path)>& read)
{
    logText(log, QStringLiteral("Import %1\r\n").arg(package.m_qsDescription));
    try {
        return readInputFile(log, path, read);
    } catch (...) {
        logImportException(package, log);
    }
    return false;
}

bool refuseFileAlone(ZModflowPackage& package, QTextStream* log, const QString& path, const QString& why)
{
    logText(log, QStringLiteral("Import %1\r\n").arg(package.m_qsDescription));
    logRefusal(&package.engineFiles(), log,
               QStringLiteral("%1: the file cannot be imported on its own: %2; it is read in the model's import")
                   .arg(path, why));
    // The result is false in every case, so a caller can return this call directly as the outcome
    // of its import.
    return false;
}

bool readLocatedInputFile(ZModflowPackage& package, QTextStream& log, const QString& fileName,
                          const QString& typeName, const std::function<bool(ModflowInputReader& reader, int unit)>& read,
                          bool namesOtherFiles)
{
    // The path starts as the caller's file name and the unit as unknown; LocateInputFile gets
    // both, and the file opened below is the one path names after that call.
    QString path = fileName;
    int unit = ZModflowUtility::unknownUnit;
    if (!package.engineFiles().LocateInputFile(&log, path, unit, typeName))
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        log << QStringLiteral("Could not open the file %1\r\n").arg(path);
        return false;
    }
    // The optional lets the folder scope be made only when it is needed. It is declared outside
    // the try block, so it lasts through the reading and the logging of an exception, and ends
    // with the function on every way out.
    std::optional<ModflowFileModel::ReadingFolderScope> folder;
    if (namesOtherFiles)
        folder.emplace(package.engineFiles(), QFileInfo(path).absolutePath());
    QTextStream in(&file);
    ModflowInputReader reader(in, path);
    try {
        return read(reader, unit);
    } catch (...) {
        logImportException(package, &log);
    }
    return false;
}

void logImportException(ZModflowPackage& package, QTextStream* log)
{
    logImportException(&package.engineFiles(), log);
}

void logImportException(ModflowFileModel* fileModel, QTextStream* log)
{
    try {
        // Throws the current exception again so that its type can be sorted out here, once for all
        // imports. Outside a catch block there is nothing to throw again and the program would be
        // terminated.
        throw;
    } catch (const ModflowReadError& error) {
        // Only a refusal is also noted in the file model; the other exceptions are just logged.
        logRefusal(fileModel, log, error.message());
    } catch (const std::runtime_error& error) {
        logText(log, QStringLiteral("Runtime error: %1\r\n").arg(QString::fromLocal8Bit(error.what())));
    } catch (const std::exception& error) {
        logText(log, QStringLiteral("Error occurred: %1\r\n").arg(QString::fromLocal8Bit(error.what())));
    } catch (...) {
        logText(log, QStringLiteral("Unknown failure occurred. Possible memory corruption or incorrect file.\r\n"));
    }
}

namespace {

// The package a settings document stores and the class name it is stored under.
struct SettingsFrame
{
    // A reference, so that the setters of a table reading into the frame change the package
    // itself.
    ZModflowPackage& package;
    QString className;
};

// The common attributes of the settings document: these before the package's own (the class
// name is written for the document's readers of other versions and never read back), the others
// after them.
const SettingTable<SettingsFrame>& leadingSettings()
{
    // Made at the first call and shared by all packages: the rows hold functions only, and the
    // package comes in with the frame.
    static const SettingTable<SettingsFrame> table{
        {"DataVersion", [](const SettingsFrame& frame) { return frame.package.m_DataVersion; },
         [](SettingsFrame& frame, const QString& version) { frame.package.m_DataVersion = version; }},
        {"PackageName", [](const SettingsFrame& frame) { return frame.className; }, [](SettingsFrame&, const QString&) {}},
    };
    return table;
}

const SettingTable<ZModflowPackage>& trailingSettings()
{
    static const SettingTable<ZModflowPackage> table{
        {"ModifiedDateTime", &ZModflowPackage::modifiedDateTime, &ZModflowPackage::setModifiedDateTime},
        {"BuildDateTime", &ZModflowPackage::buildDateTime, &ZModflowPackage::setBuildDateTime},
        {"Active", &ZModflowPackage::Active},
        {"Status", &ZModflowPackage::status, &ZModflowPackage::setStatus},
    };
    return table;
}

}  // namespace

QByteArray composeSettings(ZModflowPackage& package, const QString& className,
                           const std::function<void(QXmlStreamWriter&)>& ownAttributes)
{
    Utf8XmlDocument document;
    QXmlStreamWriter& w = document.writer();
    w.writeStartElement(QStringLiteral("ObjectData"));
    package.writeHeaderXML(w);
    w.writeStartElement(QStringLiteral("Details"));
    leadingSettings().write(w, SettingsFrame{package, className});
    // The package's function may write attributes only. A child element or text would close the
    // start tag of "Details", and the trailing attributes could no longer be added to it.
    if (ownAttributes)
        ownAttributes(w);
    trailingSettings().write(w, package);
    w.writeEndElement();
    w.writeEndElement();
    return document.bytes();
}

// Values are taken over as the elements are read. When the document proves damaged further on, the
// result is false but the package keeps what was read before that point.
bool parseSettings(ZModflowPackage& package, const QByteArray& bytes,
                   const std::function<void(const QXmlStreamAttributes&)>& ownAttributes, QString* error)
{
    QXmlStreamReader r(bytes);
    while (r.readNextStartElement()) {
        // Going on without skipping makes the next readNextStartElement step into the children of
        // "ObjectData". Skipping the element here would pass over the whole document.
        if (r.name() == QLatin1String("ObjectData"))
            continue;
        if (r.name() == QLatin1String("Header")) {
            package.readHeaderXML(r, false);
            // The header is not skipped below, so readHeaderXML must leave the reader at the end
            // of the "Header" element.
            continue;
        }
        if (r.name() == QLatin1String("Details")) {
            const QXmlStreamAttributes attributes = r.attributes();
            // The class name can stay empty, because the "PackageName" row ignores what it reads.
            SettingsFrame frame{package, QString()};
            leadingSettings().read(attributes, frame);
            if (ownAttributes)
                ownAttributes(attributes);
            // Read last, so that the stored dates, active flag and status replace whatever the
            // package's own reading may have changed in them.
            trailingSettings().read(attributes, package);
        }
        r.skipCurrentElement();
    }
    if (r.hasError() && error)
        *error = r.errorString();
    return !r.hasError();
}

bool storeSettings(ZModflowPackage& package, const QString& className,
                   const std::function<void(QXmlStreamWriter&)>& ownAttributes)
{
    return ModelDataStore::writeByteArrayGlobal(package.modelId(), kPackageSettingsTable,
                                                package.key() + kPackageSettingsSuffix,
                                                composeSettings(package, className, ownAttributes));
}

bool loadSettings(ZModflowPackage& package, const QString& owner,
                  const std::function<void(const QXmlStreamAttributes&)>& ownAttributes)
{
    QByteArray bytes;
    // A missing record and an empty one are treated alike: false without a message. Only a
    // document that is there but damaged brings up the warning below.
    if (!ModelDataStore::readByteArrayGlobal(package.modelId(), kPackageSettingsTable,
                                             package.key() + kPackageSettingsSuffix, bytes) ||
        bytes.isEmpty())
        return false;
    QString error;
    if (parseSettings(package, bytes, ownAttributes, &error))
        return true;
    UserInteraction::warning(QStringLiteral("%1: %2").arg(owner, error));
    return false;
}

namespace {

QString settingsRecordName(const ZModflowPackage& package)
{
    // Both kinds of settings record lie in the table "ModelData" under the package's key, and only
    // the suffix keeps this one apart from the "_BasicSettingsXML" document.
    return package.key() + QStringLiteral("_SettingsXML");
}

}  // namespace

bool readSettingsDocument(const ZModflowPackage& package, const std::function<void(QXmlStreamReader&)>& read)
{
    QByteArray bytes;
    if (!ModelDataStore::readByteArrayGlobal(package.modelId(), QStringLiteral("ModelData"),
                                              settingsRecordName(package), bytes)
        || bytes.isEmpty())
        return false;
    QXmlStreamReader reader(bytes);
    // The name of the first element is not compared with "Package". True means that such an
    // element was found and read was called; an error further on in the document is for read to
    // notice through the reader.
    if (!reader.readNextStartElement())
        return false;
    read(reader);
    return true;
}

bool readSettingsRecord(const ZModflowPackage& package, const std::function<void(const QXmlStreamAttributes&)>& read)
{
    // The attributes are fetched while the reader still stands on the start element, the only
    // place where it has them.
    return readSettingsDocument(package, [&read](QXmlStreamReader& reader) { read(reader.attributes()); });
}

bool writeSettingsRecord(const ZModflowPackage& package, const std::function<void(QXmlStreamWriter&)>& write)
{
    Utf8XmlDocument document;
    QXmlStreamWriter& writer = document.writer();
    writer.writeStartElement(QStringLiteral("Package"));
    // write must close each child element it opens, since the call after it ends whichever element
    // is innermost at that moment.
    write(writer);
    writer.writeEndElement();
    return ModelDataStore::writeByteArrayGlobal(package.modelId(), QStringLiteral("ModelData"),
                                                 settingsRecordName(package), document.bytes());
}

}  // namespace PackageFileSteps
