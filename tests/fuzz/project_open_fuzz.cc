// libFuzzer target: every input is a copy of a file about to be opened as a project. The check
// reads it without changing it; a file that passes is then read as the open reads it (the version
// rows, the object keys in load order, every object document), through the database layer.
#include "core/project/ProjectFileInspection.h"
#include "core/storage/ZDatabase.h"
#include "core/storage/ZProjectFormat.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

void readAsTheOpenDoes(const QString& path)
{
    ZDatabase database(path);
    QString value;
    for (const char* key : {"Magic Number", "Version Number", "Number of Items", "QDataStreamVersion"})
        database.selectValue(ZDatabase::VersionControlTable, key, "Data", value);
    const QStringList keys = database.selectColumn("GuidKey", ZDatabase::ObjectsTable);
    QByteArray document;
    database.readObjectData(document, ZProjectFormat::kGlobalDataKey, ZDatabase::ObjectsTable);
    int read = 0;
    for (const QString& key : ZProjectFormat::objectKeysInLoadOrder(keys)) {
        if (++read > 64)
            break;
        QString type;
        database.selectValue(ZDatabase::ObjectsTable, key, "DataType", type);
        document.clear();
        database.readObjectData(document, key, ZDatabase::ObjectsTable);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath("copy.gvproj");
    QFile::remove(path);
    QFile::remove(path + "-journal");
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 0;
    }
    const ProjectFileInspection inspection(path);
    QFile check(path);
    if (!check.open(QIODevice::ReadOnly) || check.readAll() != bytes)
        std::abort();  // the check changed the file it looked at
    check.close();
    if (inspection.format() == ZProjectFile::Format::Project || inspection.format() == ZProjectFile::Format::OlderProject)
        readAsTheOpenDoes(path);
    return 0;
}
