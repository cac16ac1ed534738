// Writes the project fuzzer's seeds: small project files whose object documents and arrays carry
// the text of real engine input files. Usage: project_seed <folder> <engine input file>...
#include "core/storage/ZDatabase.h"
#include "core/storage/ZProjectFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstdio>

namespace {

// Every step runs only while ok still holds, so the first failed write skips the rest and the
// function returns false.
bool writeProject(const QString& path, const QList<QByteArray>& texts, bool olderLayout)
{
    // A file left by an earlier run would otherwise be opened with its old rows still in it.
    QFile::remove(path);
    ZDatabase database(path);
    bool ok = database.writeTextValue(ZDatabase::VersionControlTable, "Magic Number", ZProjectFormat::magicText());
    ok = ok && database.writeTextValue(ZDatabase::VersionControlTable, "Version Number", "11.0.4");
    ok = ok && database.writeTextValue(ZDatabase::VersionControlTable, "QDataStreamVersion", "17");
    ok = ok && database.replaceObjectData(ZProjectFormat::kGlobalDataKey, ZProjectFormat::kGlobalDataKey,
                                          "<GlobalSettings><ActiveModelID>m</ActiveModelID></GlobalSettings>",
                                          ZDatabase::ObjectsTable);
    for (int i = 0; ok && i < texts.size(); ++i) {
        QByteArray document = "<ObjectData><Header m_id=\"id" + QByteArray::number(i) + "\"/><Details text=\"";
        // Percent-encoding keeps quotes, angle brackets and non-text bytes from breaking the
        // attribute. The cut to 600 bytes comes first, so the encoded text can reach 1800.
        document += texts[i].left(600).toPercentEncoding() + "\"/></ObjectData>";
        // Storage numbers start at 1 but ids at 0: the first text is stored under number 1 with
        // id0.
        ok = database.replaceObjectData(ZProjectFormat::storageKey(i + 1, QString("id%1").arg(i)), "MDT_Note", document,
                                        ZDatabase::ObjectsTable);
        // The array takes the raw bytes, unencoded, under model "m", the one the global settings
        // name as active.
        ok = ok && database.replaceModelData(ZDatabase::ModelDataTable, "m", QString("array%1").arg(i), "ByteArray",
                                             "HK", 0, -1, -1, texts[i].left(4000));
    }
    if (ok && olderLayout)
        ok = database.createModelDataTable("ModelDataStore");
    return ok;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: project_seed <folder> <engine input file>...\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QList<QByteArray> texts;
    for (int i = 2; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        // A file that can't be opened is skipped, and the texts after it move up one place.
        if (file.open(QIODevice::ReadOnly))
            texts.append(file.read(4000));
    }
    bool ok = writeProject(folder + "/empty.gvproj", {}, false);
    // The first six texts go here and the next three into the older project; mid() gives fewer, or
    // none, when the list is short. With "&& ok" after the call, each project is written even if
    // an earlier one failed.
    ok = writeProject(folder + "/notes.gvproj", texts.mid(0, 6), false) && ok;
    ok = writeProject(folder + "/older.gvproj", texts.mid(6, 3), true) && ok;
    return ok ? 0 : 1;
}
