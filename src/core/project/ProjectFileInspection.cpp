#include "project/ProjectFileInspection.h"

#include "sqlite/CppSQLite3DB.h"
#include "sqlite/CppSQLite3Exception.h"
#include "storage/StoredBlob.h"
#include "values/Base64ValueCodec.h"
#include "files/ProjectPaths.h"
#include "storage/ZDatabase.h"
#include "storage/ZProjectFormat.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <functional>

#include <sqlite3.h>

namespace {

// Findings of one kind named in full before the rest are only counted.
constexpr int kNamedFindings = 10;

bool hasSQLiteHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(16) == QByteArray("SQLite format 3\0", 16);
}

quint32 bigEndianAt(const QByteArray& bytes, int offset, int size)
{
    quint32 value = 0;
    for (int i = 0; i < size; ++i)
        value = (value << 8) | quint8(bytes.at(offset + i));
    return value;
}

// The size the database header gives the file (page size times page count), or 0 when the
// header does not tell it: the count is valid only while the change counter matches the
// version it was written with.
qint64 sizeInHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray header = file.read(100);
    if (header.size() < 100 || bigEndianAt(header, 24, 4) != bigEndianAt(header, 92, 4))
        return 0;
    const quint32 pageSize = bigEndianAt(header, 16, 2) == 1 ? 65536 : bigEndianAt(header, 16, 2);
    return qint64(pageSize) * qint64(bigEndianAt(header, 28, 4));
}

// The detail of a wrapper message "<code name>[<code>]: <detail>".
QString detailOf(const CppSQLite3Exception& failure)
{
    const QString message = QString::fromUtf8(failure.message());
    const int colon = message.indexOf(QStringLiteral(": "));
    return colon < 0 ? message : message.mid(colon + 2);
}

QString versionValue(CppSQLite3DB& database, const char* key)
{
    CppSQLite3Statement statement =
        database.prepareStatement("SELECT Data FROM VersionControl WHERE GuidKey = ?");
    statement.bindText(1, key);
    CppSQLite3Query q = statement.execQuery();
    QString value;
    for (; !q.atEnd(); q.next())
        value = QString::fromUtf8(q.text(0, ""));
    return value;
}

bool isWellFormedXml(const QByteArray& document)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// The names a document's headers give its objects' folders and files that are not plain names,
// each as "<kind> \"<name>\"". Object headers carry their texts encoded; the settings headers of
// the transport packages (with "DataVersion" in place of "m_DataVersion") carry them as they are.
// Every "Header" of the document counts, wherever it lies: the readers take one after other
// elements and inside nested "ObjectData".
QStringList namesNotPlainIn(const QByteArray& document)
{
    QStringList found;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != QLatin1String("Header"))
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        const bool encoded = a.hasAttribute(QLatin1String("m_DataVersion"));
        for (const char* attribute : {"m_id", "m_qsOutputFileName"}) {
            const QString stored = a.value(QLatin1String(attribute)).toString();
            const QString name = encoded ? fromBase64Value(stored, QString()) : stored;
            if (!name.isEmpty() && !ProjectPaths::isPlainName(name))
                found.append(QStringLiteral("%1 \"%2\"").arg(
                    QLatin1String(attribute) == QLatin1String("m_id") ? QStringLiteral("an object ID")
                                                                      : QStringLiteral("a file name"),
                    name));
        }
    }
    return found;
}

QString namedList(const QStringList& names)
{
    QString text = names.mid(0, kNamedFindings).join(QStringLiteral(", "));
    if (names.size() > kNamedFindings)
        text += QStringLiteral(" and %1 more").arg(names.size() - kNamedFindings);
    return text;
}

}  // namespace

ProjectFileInspection::ProjectFileInspection(const QString& path)
{
    // Opening a foreign file as a database at all is left to files that claim to be one.
    if (!hasSQLiteHeader(path))
        return;
    // A file in the middle of a write (its journal beside it) may differ from its header until
    // SQLite rolls the journal back.
    const qint64 size = QFileInfo(path).size();
    const bool journalled = QFileInfo(path + QStringLiteral("-journal")).size() > 0;
    if (size < 100 || (!journalled && size < sizeInHeader(path))) {
        m_format = ZProjectFile::Format::Damaged;
        m_unreadable = QStringLiteral("the file is cut off: it holds %1 bytes of the %2 it was written with")
                           .arg(size).arg(qMax(sizeInHeader(path), qint64(100)));
        return;
    }
    try {
        inspect(path, true);
        return;
    } catch (const CppSQLite3Exception& failure) {
        if (failure.code() != SQLITE_READONLY) {
            markUnreadable(failure);
            return;
        }
    }
    // A hot journal, left by a program that died inside a write, needs a connection that may
    // write: its first read rolls the journal back, putting the file back as it was last
    // committed, as any open of the file would.
    try {
        inspect(path, false);
    } catch (const CppSQLite3Exception& failure) {
        markUnreadable(failure);
    }
}

void ProjectFileInspection::markUnreadable(const CppSQLite3Exception& failure)
{
    m_format = ZProjectFile::Format::Damaged;
    m_unreadable = detailOf(failure);
    m_damage.clear();
}

void ProjectFileInspection::inspect(const QString& path, bool readOnly)
{
    m_damage.clear();
    CppSQLite3DB database;
    if (readOnly)
        database.openReadOnly(path.toUtf8().constData());
    else
        database.open(path.toUtf8().constData());
    readProject(database);
}

void ProjectFileInspection::readProject(CppSQLite3DB& database)
{
    if (!database.tableExists("Objects") || !database.tableExists("VersionControl")) {
        m_format = ZProjectFile::Format::InvalidTables;
        return;
    }
    if (!ZProjectFormat::magicMatches(versionValue(database, "Magic Number"))) {
        m_format = ZProjectFile::Format::NotProject;
        return;
    }
    m_version = versionValue(database, "Version Number");
    const QStringList refusals = schemaNotOurs(database) + storedNamesNotPlain(database);
    if (!refusals.isEmpty()) {
        m_format = ZProjectFile::Format::Refused;
        m_unreadable = refusals.join(QStringLiteral(";\n"));
        return;
    }
    checkPages(database);
    checkDocuments(database);
    m_format = database.tableExists("ModelDataStore") ? ZProjectFile::Format::OlderProject
                                                      : ZProjectFile::Format::Project;
}

QStringList ProjectFileInspection::schemaNotOurs(CppSQLite3DB& database) const
{
    // The program makes tables only: any trigger or view came with the file.
    CppSQLite3Query q = database.query("SELECT type, name FROM sqlite_master WHERE type IN ('trigger', 'view');");
    QStringList found;
    for (; !q.atEnd(); q.next())
        found.append(QStringLiteral("%1 \"%2\"").arg(QString::fromUtf8(q.text(0, "")), QString::fromUtf8(q.text(1, ""))));
    if (found.isEmpty())
        return {};
    return {QStringLiteral("its database holds triggers or views, which Gravale never makes and which could change "
                           "the file as it is read (%1)").arg(namedList(found))};
}

namespace {

// Runs a read of the names check; a read that stops at a broken page ends only that read, since
// the page check names the damage (and what the names check could not reach, the objects check
// again as they read their names).
void readPast(const std::function<void()>& read)
{
    try {
        read();
    } catch (const CppSQLite3Exception& failure) {
        if (failure.code() == SQLITE_BUSY || failure.code() == SQLITE_READONLY)
            throw;
    }
}

}  // namespace

QStringList ProjectFileInspection::storedNamesNotPlain(CppSQLite3DB& database) const
{
    QStringList found;
    auto documentsOf = [&](const char* sql) {
        CppSQLite3Query q = database.query(sql);
        for (; !q.atEnd(); q.next()) {
            int length = 0;
            const unsigned char* bytes = q.blob(0, length);
            found += namesNotPlainIn(StoredBlob::uncompress(bytes, length));
        }
    };
    readPast([&] { documentsOf("SELECT Data FROM Objects;"); });
    for (const char* table : {"ModelData", "ModelDataStore"}) {
        if (!database.tableExists(table))
            continue;
        const QByteArray from = QByteArray(" FROM ") + table;
        readPast([&] {
            CppSQLite3Query q = database.query(("SELECT DISTINCT ModelID" + from + ";").constData());
            for (; !q.atEnd(); q.next()) {
                const QString id = QString::fromUtf8(q.text(0, ""));
                if (!id.isEmpty() && !ProjectPaths::isPlainName(id))
                    found.append(QStringLiteral("a model ID \"%1\"").arg(id));
            }
        });
        // The packages' settings documents: small rows, read whole.
        readPast([&] {
            documentsOf(("SELECT Data" + from + " WHERE Name LIKE '%\\_BASICSETTINGSXML' ESCAPE '\\';").constData());
        });
    }
    found.removeDuplicates();
    if (found.isEmpty())
        return {};
    return {QStringLiteral("it names folders or files outside the project's folder (%1)").arg(namedList(found))};
}

void ProjectFileInspection::checkPages(CppSQLite3DB& database)
{
    // The check lists what it finds, or stops at a page it cannot read at all: both are damage.
    QStringList findings;
    try {
        CppSQLite3Query q = database.query("PRAGMA quick_check(10);");
        for (; !q.atEnd(); q.next())
            findings.append(QString::fromUtf8(q.text(0, "")));
    } catch (const CppSQLite3Exception& failure) {
        if (failure.code() == SQLITE_BUSY || failure.code() == SQLITE_READONLY)
            throw;
        findings.append(detailOf(failure));
    }
    if (findings != QStringList{QStringLiteral("ok")})
        m_damage.append(QStringLiteral("damaged database pages (%1)").arg(findings.join(QStringLiteral("; "))));
}

void ProjectFileInspection::checkDocuments(CppSQLite3DB& database)
{
    CppSQLite3Query q = database.query("SELECT GuidKey, Data FROM Objects;");
    QStringList undecodable;
    for (; !q.atEnd(); q.next()) {
        int length = 0;
        const unsigned char* bytes = q.blob(1, length);
        const QByteArray document = StoredBlob::uncompress(bytes, length);
        if (document.isEmpty() || !isWellFormedXml(document))
            undecodable.append(QString::fromUtf8(q.text(0, "")));
    }
    if (!undecodable.isEmpty())
        m_damage.append(QStringLiteral("stored objects whose documents do not decode: %1").arg(namedList(undecodable)));
}
