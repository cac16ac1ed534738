#include "core/project/ProjectFileInspection.h"

#include "core/sqlite/CppSQLite3DB.h"
#include "core/sqlite/CppSQLite3Exception.h"
#include "core/storage/StoredBlob.h"
#include "core/values/Base64ValueBytes.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/BoundedPicture.h"
#include "core/files/ProjectPaths.h"
#include "core/formats/GridCellLimit.h"
#include "core/project/StoredFileNames.h"
#include "core/storage/ZDatabase.h"
#include "core/storage/ZProjectFormat.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

#include <QHash>

#include <algorithm>
#include <cstring>
#include <functional>

#include <sqlite3.h>

namespace {

// Findings of one kind named in full before the rest are only counted.
constexpr int kNamedFindings = 10;

// The row of a model's grid size, as the discretization stores it.
const char* const kModelSizeRow = "DISCRETIZATION_MODELSIZEXML";

// The database header: the file's first 100 bytes, fewer for a shorter file, none for one that
// does not open.
QByteArray databaseHeader(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {};
    return file.read(100);
}

bool hasSQLiteHeader(const QByteArray& header)
{
    return header.left(16) == QByteArray("SQLite format 3\0", 16);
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
qint64 sizeInHeader(const QByteArray& header)
{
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

// What a document's reader is given. The bytes themselves it decodes into text whole, twice their
// size beside them; from a device it decodes a few kilobytes at a time, at some cost a kilobyte:
// a document up to this size is given whole.
constexpr int kMostBytesReadWhole = 4 << 20;

void readerOn(QXmlStreamReader& reader, QBuffer& device, const QByteArray& document)
{
    if (document.size() <= kMostBytesReadWhole) {
        reader.addData(document);
        return;
    }
    device.setData(document);
    device.open(QIODevice::ReadOnly);
    reader.setDevice(&device);
}

bool isWellFormedXml(const QByteArray& document)
{
    QBuffer device;
    QXmlStreamReader reader;
    readerOn(reader, device, document);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// Stored names that are not plain, as a refusal names them; those too long for a file system
// apart, since a long name leads nowhere outside the project.
struct NamesNotPlain
{
    QStringList leading;  // names that could lead elsewhere, or that look like others
    QStringList tooLong;

    void add(const QString& kind, const QString& name)
    {
        const QString finding = QStringLiteral("%1 \"%2\"").arg(kind, name);
        if (ProjectPaths::fitsNameLength(name))
            leading.append(finding);
        else
            tooLong.append(finding + QStringLiteral(" of %1 bytes, more than the %2 a name may have")
                                         .arg(name.toUtf8().size()).arg(ProjectPaths::kMostNameBytes));
    }
};

// What one pass over a document finds: its headers' names that are not plain, the file names it
// stores that the rule of a file name refuses, the sizes its pictures declare, and the names its
// row's owner registered (StoredFileNames), to be judged with the row.
struct DocumentScan
{
    NamesNotPlain namesNotPlain;
    QStringList fileNames;
    QList<QSize> pictures;
    qint64 pictureCharacters = 0;  // the attributes that hold them
    QList<StoredFileNames::Name> registeredNames;
    bool wellFormed = false;
};

// The rule of a file name's verdict on each name the documents of a query give, each name judged
// once: every model's packages give their files the same names.
class FileNameVerdicts
{
public:
    // Why the name may not be stored as a file of its own; empty when it may.
    const QString& of(const QString& name)
    {
        auto known = m_verdicts.constFind(name);
        if (known == m_verdicts.constEnd())
            known = m_verdicts.insert(name, StoredFileNames::ownFileNameProblem(name));
        return *known;
    }

private:
    QHash<QString, QString> m_verdicts;
};

// A file name (the header's, a package's template's) is held to the rule of a file name as the
// name of its own file (StoredFileNames::ownFileNameProblem): which kind's own name it must be,
// only the build knows. One that is not plain is not taken: its object keeps its own.
void addFileName(const QString& what, const QString& name, FileNameVerdicts& verdicts, DocumentScan& scan)
{
    if (name.isEmpty())
        return;
    const QString& problem = verdicts.of(name);
    if (!problem.isEmpty())
        scan.fileNames.append(QStringLiteral("%1 \"%2\": %3").arg(what, name, problem));
}

// The names a document's headers give its objects' folders and files that are not plain names,
// each as "<kind> \"<name>\"". A header with a version ("m_DataVersion" of objects and packages,
// "DataVersion" of the transport packages) carries its texts encoded, as their readers decode
// them; one without carries them as they are.
// Every "Header" of the document counts, wherever it lies: the readers take one after other
// elements and inside nested "ObjectData".
void addNamesNotPlain(const QXmlStreamAttributes& header, FileNameVerdicts& verdicts, DocumentScan& scan)
{
    const bool encoded =
        header.hasAttribute(QLatin1String("m_DataVersion")) || header.hasAttribute(QLatin1String("DataVersion"));
    const auto stored = [&](const char* attribute) {
        const QString text = header.value(QLatin1String(attribute)).toString();
        return encoded ? fromBase64Value(text, QString()) : text;
    };
    const QString id = stored("m_id");
    if (!id.isEmpty() && !ProjectPaths::isPlainName(id))
        scan.namesNotPlain.add(QStringLiteral("an object ID"), id);
    addFileName(QStringLiteral("a file name"), stored("m_qsOutputFileName"), verdicts, scan);
}

// The first bytes of an attribute's base64 text, at most `capacity` of them.
QByteArray decodedStart(QStringView attribute, qint64 capacity)
{
    QByteArray bytes(int(capacity), Qt::Uninitialized);
    bytes.resize(base64bytes::decodeInto(attribute, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size()));
    return bytes;
}

// A stored picture is an attribute of a marker other than 0 and a PNG, as the value streams read
// one (XDataStream). The PNG declares its size in its first chunk, but its reader tells the size
// only once it has read every chunk before the picture's data (the pixels' density, texts, a
// colour profile): the attribute is decoded from its start, a part sixteen times as long each
// time, until the size is told or the whole attribute is read.
QSize storedPictureSize(QStringView attribute)
{
    static const unsigned char kPngStart[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char head[4 + sizeof kPngStart];
    // Four characters give at most three bytes: a shorter attribute cannot hold the head (most
    // of a document's attributes are numbers and flags of a few bytes).
    if (attribute.size() < 4 * int(sizeof head) / 3)
        return {};
    if (base64bytes::decodeInto(attribute.left(64), head, int(sizeof head)) < int(sizeof head) ||
        (head[0] | head[1] | head[2] | head[3]) == 0 || std::memcmp(head + 4, kPngStart, sizeof kPngStart) != 0)
        return {};
    for (qint64 characters = 128;; characters *= 16) {
        const QStringView part = attribute.left(int(std::min<qint64>(characters, attribute.size())));
        const QSize size = BoundedPicture::declaredSize(decodedStart(part, 3 * qint64(part.size()) / 4 + 3).mid(4), "png");
        if (size.isValid() || part.size() == attribute.size())
            return size;
    }
}

DocumentScan scanDocument(const QByteArray& document, const QVector<StoredFileNames::Attribute>& registered,
                          FileNameVerdicts& verdicts)
{
    DocumentScan scan;
    QBuffer device;
    QXmlStreamReader reader;
    readerOn(reader, device, document);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (reader.name() == QLatin1String("Header"))
            addNamesNotPlain(attributes, verdicts, scan);
        // An absent or empty attribute decodes to no name.
        const QStringRef templateName = attributes.value(QLatin1String("templateFilename"));
        if (!templateName.isEmpty())
            addFileName(QStringLiteral("a template file name"), fromBase64Value(templateName.toString(), QString()),
                        verdicts, scan);
        for (const QXmlStreamAttribute& attribute : attributes) {
            const QSize size = storedPictureSize(attribute.value());
            if (size.isValid()) {
                scan.pictures.append(size);
                scan.pictureCharacters += attribute.value().size();
            }
        }
        StoredFileNames::addNamesOf(registered, attributes, scan.registeredNames);
    }
    scan.wellFormed = !reader.hasError();
    return scan;
}

// Every stored document inflates to at most this, and so does every row of a model whose grid's
// arrays take less (a grid of up to 33 million cells).
using StoredBlob::kMostDocumentBytes;

// The documents of a project together: every one is inflated as the project opens (each object
// reads its own), so their sum bounds what an opening inflates. Four times what one may record.
constexpr quint64 kMostDocumentBytesInAll = 4 * kMostDocumentBytes;
// Their text outside the pictures (which have their sum of their own) together: an object keeps
// its texts as it opens, twice their bytes, and each is read and parsed first. As much as one
// document may hold: four captions of 241 MB each, under both caps above, took the check 6.8 s
// and 2.5 GB and the opening some 20 s.
constexpr quint64 kMostTextBytesInAll = kMostDocumentBytes;

QString mebibytes(quint64 bytes)
{
    return QStringLiteral("%1 MiB").arg(double(bytes) / double(1 << 20), 0, 'f', 1);
}

// The name of a stored document or row, made only for a finding.
using StoredName = std::function<QString()>;

// A stream stored for a document or row, judged before it is inflated (`inflated` null) or as
// it is: empty when it fits its cap, else why not.
QString beyondCap(const StoredName& named, const unsigned char* bytes, int length, quint64 cap,
                  QByteArray* inflated = nullptr)
{
    if (!StoredBlob::plausible(bytes, length))
        return {};  // damage, which the readers and the objects check name
    if (StoredBlob::claimedSize(bytes) > cap)
        return QStringLiteral("%1 would inflate to %2, more than the %3 it may take")
            .arg(named(), mebibytes(StoredBlob::claimedSize(bytes)), mebibytes(cap));
    if (!inflated)
        return {};
    const BoundedInflate::Result result = StoredBlob::inflate(bytes, length, cap);
    if (result.outcome == BoundedInflate::Outcome::BeyondRecord)
        return QStringLiteral("%1 inflates past the %2 bytes it records").arg(named()).arg(StoredBlob::claimedSize(bytes));
    *inflated = result.bytes;
    return {};
}

QString largePicture(const QString& named, const QSize& size)
{
    return QStringLiteral("%1 holds a picture of %2 × %3 pixels, more than the %4 million a stored picture may have")
        .arg(named).arg(size.width()).arg(size.height()).arg(BoundedPicture::kMostStoredPixels / 1000000);
}

// A picture among all a project holds, as the refusal of their sum names it.
QString pictureOfAll(const QString& named, const QSize& size)
{
    return QStringLiteral("a picture of %1 × %2 pixels (%3) in %4")
        .arg(size.width()).arg(size.height()).arg(mebibytes(quint64(BoundedPicture::decodedBytes(size))), named);
}

// A model's grid as its size row (the discretization's "Details") gives it; all 0 without one.
struct DeclaredGrid
{
    qint64 columns = 0;
    qint64 rows = 0;
    qint64 layers = 0;
};

DeclaredGrid declaredGrid(const QByteArray& sizeDocument)
{
    QBuffer device;
    QXmlStreamReader reader;
    readerOn(reader, device, sizeDocument);
    while (reader.readNextStartElement()) {
        if (reader.name() != QLatin1String("Details"))
            continue;
        const QXmlStreamAttributes a = reader.attributes();
        auto count = [&a](const char* name) { return qint64(std::max(fromBase64Value(a.value(QLatin1String(name)), 0), 0)); };
        return {count("NCOL"), count("NROW"), count("NLAY")};
    }
    return {};
}

// The cap of a model's rows: the stored documents' cap, or the bytes of an array of every cell of
// its grid (within the most cells a model may have) where that is more.
quint64 modelRowCap(const DeclaredGrid& grid)
{
    const double cells = std::min(double(grid.columns) * double(grid.rows) * double(grid.layers),
                                  double(GridCellLimit::kMostCells));
    return std::max(kMostDocumentBytes, quint64(4 + 8 * cells));
}

QString largeGrid(const QString& model, const DeclaredGrid& grid, const QString& problem)
{
    return QStringLiteral("model \"%1\" declares a grid of NLAY %2, NROW %3 and NCOL %4, which %5")
        .arg(model).arg(grid.layers).arg(grid.rows).arg(grid.columns).arg(problem);
}

// The names of a registered row (StoredFileNames) that the rule of a file name refuses, and its
// texts that their rule refuses, each named with the row.
void addRegisteredFileNames(const QString& row, const QString& model, const QList<StoredFileNames::Name>& names,
                            QStringList& fileNames, QStringList& texts)
{
    for (const StoredFileNames::Name& name : names) {
        const QString problem = StoredFileNames::problemOf(name);
        if (!problem.isEmpty())
            (name.rule ? texts : fileNames)
                .append(QStringLiteral("%1 \"%2\" in the stored settings \"%3\" of model \"%4\": %5")
                            .arg(name.what, name.name, row, model, problem));
    }
}

QString namedList(const QStringList& names)
{
    QString text = names.mid(0, kNamedFindings).join(QStringLiteral(", "));
    if (names.size() > kNamedFindings)
        text += QStringLiteral(" and %1 more").arg(names.size() - kNamedFindings);
    return text;
}

// What a project's pictures may take decoded together.
constexpr quint64 kMostPictureBytesInAll = quint64(BoundedPicture::kMostStoredPixelsInAll * BoundedPicture::kBytesPerPixel);

QString picturesBeyondTheirSum(quint64 bytes, const QStringList& pictures)
{
    return QStringLiteral("its pictures would decode to %1 in all, more than the %2 a project's pictures may take (%3)")
        .arg(mebibytes(bytes), mebibytes(kMostPictureBytesInAll), namedList(pictures));
}

}  // namespace

ProjectFileInspection::ProjectFileInspection(const QString& path, quint64 memoryBytes) : m_memory(memoryBytes)
{
    // Opening a foreign file as a database at all is left to files that claim to be one.
    const QByteArray header = databaseHeader(path);
    if (!hasSQLiteHeader(header))
        return;
    // A file in the middle of a write (its journal beside it) may differ from its header until
    // SQLite rolls the journal back.
    const qint64 size = QFileInfo(path).size();
    const bool journalled = QFileInfo(path + QStringLiteral("-journal")).size() > 0;
    if (size < 100 || (!journalled && size < sizeInHeader(header))) {
        m_format = ZProjectFile::Format::Damaged;
        m_unreadable = QStringLiteral("the file is cut off: it holds %1 bytes of the %2 it was written with")
                           .arg(size).arg(qMax(sizeInHeader(header), qint64(100)));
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
    // The check's statements read in one transaction: SQLite takes its lock and looks at the file
    // and its journal once, not once a statement.
    database.exec("BEGIN;");
    readProject(database);
    if (database.inTransaction())
        database.exec("COMMIT;");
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
    std::optional<QStringList> undecodableObjects;
    m_held.clear();
    const QStringList refusals = schemaNotOurs(database) + storedDataRefusals(database, undecodableObjects, m_held);
    if (!refusals.isEmpty()) {
        m_held.clear();
        m_format = ZProjectFile::Format::Refused;
        m_unreadable = refusals.join(QStringLiteral(";\n"));
        return;
    }
    checkPages(database);
    checkObjectsDecode(database, undecodableObjects);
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

// The check reads in one transaction. A read that failed in it may leave SQLite's pager in its
// error state, which only the transaction's end clears: the reads after it take a fresh one, as
// each statement would outside a transaction.
void readOnAfterFailure(CppSQLite3DB& database)
{
    if (database.inTransaction())
        database.exec("ROLLBACK;");
    database.exec("BEGIN;");
}

// Runs a read of the names check; a read that stops at a broken page ends only that read, since
// the page check names the damage (and what the names check could not reach, the objects check
// again as they read their names).
void readPast(CppSQLite3DB& database, const std::function<void()>& read)
{
    try {
        read();
    } catch (const CppSQLite3Exception& failure) {
        if (failure.code() == SQLITE_BUSY || failure.code() == SQLITE_READONLY)
            throw;
        readOnAfterFailure(database);
    }
}

}  // namespace

QStringList ProjectFileInspection::storedDataRefusals(CppSQLite3DB& database,
                                                      std::optional<QStringList>& undecodableObjects,
                                                      QStringList& held) const
{
    // Counted before any document is read: a project of more objects is refused at once.
    if (const QString many = objectsBeyondTheirCount(database); !many.isEmpty())
        return {many};
    StoredFindings found;
    readPast(database, [&] {
        QStringList undecodable;
        checkDocuments(database, "SELECT GuidKey, Data, '' FROM Objects;", found, &undecodable);
        undecodableObjects = undecodable;
    });
    for (const char* table : {"ModelData", "ModelDataStore"}) {
        if (!database.tableExists(table))
            continue;
        const QByteArray from = QByteArray(" FROM ") + table;
        readPast(database, [&] { checkModelIds(database, from, found); });
        // The packages' settings documents: small rows, read whole.
        readPast(database, [&] {
            checkDocuments(database,
                           ("SELECT Name, Data, ModelID" + from + " WHERE Name LIKE '%\\_BASICSETTINGSXML' ESCAPE '\\';").constData(),
                           found);
        });
        readPast(database, [&] { checkModelRows(database, from, found); });
        readPast(database, [&] { checkStoredFileNames(database, from, found); });
    }
    if (found.pictureBytes > kMostPictureBytesInAll)
        found.sizes.prepend(picturesBeyondTheirSum(found.pictureBytes, found.pictures));
    if (found.textBytes > kMostTextBytesInAll)
        found.sizes.prepend(QStringLiteral("its stored documents hold at least %1 of text outside their pictures, more "
                                           "than the %2 a project's texts may take in all")
                                .arg(mebibytes(found.textBytes), mebibytes(kMostTextBytesInAll)));
    if (found.documentBytes > kMostDocumentBytesInAll)
        found.sizes.prepend(QStringLiteral("its stored documents would inflate to %1 in all, more than the %2 they may take")
                                .arg(mebibytes(found.documentBytes), mebibytes(kMostDocumentBytesInAll)));
    QStringList refusals;
    if (!found.grids.isEmpty())
        refusals.append(QStringLiteral("its grid is larger than Gravale takes (%1)").arg(namedList(found.grids)));
    if (!found.sizes.isEmpty())
        refusals.append(QStringLiteral("it holds stored data larger than Gravale reads (%1)").arg(namedList(found.sizes)));
    found.names.removeDuplicates();
    if (!found.names.isEmpty())
        refusals.append(
            QStringLiteral("it names folders or files outside the project's folder (%1)").arg(namedList(found.names)));
    found.longNames.removeDuplicates();
    if (!found.longNames.isEmpty())
        refusals.append(QStringLiteral("it gives folders or files names longer than a file system takes (%1)")
                            .arg(namedList(found.longNames)));
    // A stored name or text the engines may not be given refuses no project: it is named, the
    // project opens, and every build holds it to its rule again before it writes a file.
    found.fileNames.removeDuplicates();
    if (!found.fileNames.isEmpty())
        held.append(QStringLiteral("it names files that Gravale may not write in a model's folder (%1)")
                        .arg(namedList(found.fileNames)));
    found.texts.removeDuplicates();
    if (!found.texts.isEmpty())
        held.append(QStringLiteral("it holds texts that the engines would not read as they are written (%1)")
                        .arg(namedList(found.texts)));
    return refusals;
}

QString ProjectFileInspection::objectsBeyondTheirCount(CppSQLite3DB& database)
{
    // The project's global data row is no object of the tree.
    CppSQLite3Statement count = database.prepareStatement("SELECT COUNT(*) FROM Objects WHERE GuidKey <> ?;");
    count.bindText(1, ZProjectFormat::kGlobalDataKey);
    CppSQLite3Query q = count.execQuery();
    const qint64 objects = q.atEnd() ? 0 : q.intValue(0);
    if (objects <= kMostObjects)
        return QString();
    return QStringLiteral("it holds %1 objects, more than the %2 a project may hold (each object of the tree takes its "
                          "place in memory and in every drawing of the map as the project opens)")
        .arg(objects)
        .arg(kMostObjects);
}

void ProjectFileInspection::checkDocuments(CppSQLite3DB& database, const char* sql, StoredFindings& found,
                                           QStringList* undecodable) const
{
    CppSQLite3Query q = database.query(sql);
    FileNameVerdicts verdicts;
    for (; !q.atEnd(); q.next()) {
        int length = 0;
        const unsigned char* bytes = q.blob(1, length);
        const StoredName named = [&q] {
            const QString key = QString::fromUtf8(q.text(0, "")), model = QString::fromUtf8(q.text(2, ""));
            return model.isEmpty() ? QStringLiteral("the stored document \"%1\"").arg(key)
                                   : QStringLiteral("the stored settings \"%1\" of model \"%2\"").arg(key, model);
        };
        if (StoredBlob::plausible(bytes, length))
            found.documentBytes += StoredBlob::claimedSize(bytes);
        // Past the documents' sums their records are judged, and no more is inflated.
        const bool inflated = found.documentBytes <= kMostDocumentBytesInAll && found.textBytes <= kMostTextBytesInAll;
        QByteArray document;
        const QString size = beyondCap(named, bytes, length, kMostDocumentBytes, inflated ? &document : nullptr);
        if (!size.isEmpty()) {
            found.sizes.append(size);
            continue;
        }
        if (!inflated)
            continue;
        const QString row = QString::fromUtf8(q.text(0, "")), model = QString::fromUtf8(q.text(2, ""));
        const DocumentScan scan = scanDocument(document, StoredFileNames::attributesOf(row), verdicts);
        found.textBytes += quint64(std::max<qint64>(document.size() - scan.pictureCharacters, 0));
        if (undecodable && (document.isEmpty() || !scan.wellFormed))
            undecodable->append(row);
        found.names += scan.namesNotPlain.leading;
        found.longNames += scan.namesNotPlain.tooLong;
        for (const QString& fileName : scan.fileNames)
            found.fileNames.append(QStringLiteral("%1 in %2").arg(fileName, named()));
        addRegisteredFileNames(row, model, scan.registeredNames + StoredFileNames::streamNamesOf(row, document),
                               found.fileNames, found.texts);
        for (const QSize& picture : scan.pictures) {
            if (!BoundedPicture::fits(picture, BoundedPicture::kMostStoredPixels))
                found.sizes.append(largePicture(named(), picture));
            found.pictureBytes += quint64(BoundedPicture::decodedBytes(picture));
            found.pictures.append(pictureOfAll(named(), picture));
        }
    }
}

void ProjectFileInspection::checkModelIds(CppSQLite3DB& database, const QByteArray& from, StoredFindings& found) const
{
    CppSQLite3Query q = database.query(("SELECT DISTINCT ModelID" + from + ";").constData());
    for (; !q.atEnd(); q.next()) {
        const QString id = QString::fromUtf8(q.text(0, ""));
        if (!id.isEmpty() && !ProjectPaths::isPlainName(id)) {
            NamesNotPlain model;
            model.add(QStringLiteral("a model ID"), id);
            found.names += model.leading;
            found.longNames += model.tooLong;
        }
    }
}

// The registered rows other than the settings documents, which checkDocuments reads: each counted
// among the documents' bytes and inflated within the documents' caps.
void ProjectFileInspection::checkStoredFileNames(CppSQLite3DB& database, const QByteArray& from,
                                                 StoredFindings& found) const
{
    const QStringList rows = StoredFileNames::rowNames();
    if (rows.isEmpty())
        return;
    QByteArray marks = "?";
    for (int i = 1; i < rows.size(); ++i)
        marks += ",?";
    CppSQLite3Statement statement = database.prepareStatement(
        ("SELECT Name, Data, ModelID" + from + " WHERE upper(Name) IN (" + marks +
         ") AND Name NOT LIKE '%\\_BASICSETTINGSXML' ESCAPE '\\';").constData());
    for (int i = 0; i < rows.size(); ++i)
        statement.bindText(i + 1, rows.at(i).toUtf8().constData());
    for (CppSQLite3Query q = statement.execQuery(); !q.atEnd(); q.next()) {
        int length = 0;
        const unsigned char* bytes = q.blob(1, length);
        if (StoredBlob::plausible(bytes, length))
            found.documentBytes += StoredBlob::claimedSize(bytes);
        if (found.documentBytes > kMostDocumentBytesInAll || found.textBytes > kMostTextBytesInAll)
            continue;  // the sum refuses the project
        const QString row = QString::fromUtf8(q.text(0, ""));
        const QByteArray stored = StoredBlob::uncompress(bytes, length, kMostDocumentBytes);
        found.textBytes += quint64(stored.size());
        addRegisteredFileNames(row, QString::fromUtf8(q.text(2, "")), StoredFileNames::namesOf(row, stored),
                               found.fileNames, found.texts);
    }
}

// Array rows are judged by their records alone: the readers inflate none past it.
void ProjectFileInspection::checkModelRows(CppSQLite3DB& database, const QByteArray& from, StoredFindings& found) const
{
    QHash<QString, quint64> caps;
    CppSQLite3Statement sizeRows = database.prepareStatement(("SELECT ModelID, Data" + from + " WHERE upper(Name) = ?;").constData());
    sizeRows.bindText(1, kModelSizeRow);
    for (CppSQLite3Query q = sizeRows.execQuery(); !q.atEnd(); q.next()) {
        int length = 0;
        const unsigned char* bytes = q.blob(1, length);
        const QString model = QString::fromUtf8(q.text(0, ""));
        const DeclaredGrid grid = declaredGrid(StoredBlob::uncompress(bytes, length, kMostDocumentBytes));
        const QString problem = GridCellLimit::problem(grid.layers, grid.rows, grid.columns, m_memory);
        if (!problem.isEmpty())
            found.grids.append(largeGrid(model, grid, problem));
        caps.insert(model, modelRowCap(grid));
    }
    CppSQLite3Query q = database.query(("SELECT ModelID, Name, Layer, Period, Species, Data" + from + ";").constData());
    for (; !q.atEnd(); q.next()) {
        int length = 0;
        const unsigned char* bytes = q.blob(5, length);
        const QString model = QString::fromUtf8(q.text(0, ""));
        const StoredName named = [&q, &model] {
            auto text = [&q](int column) { return QString::fromUtf8(q.text(column, "")); };
            return QStringLiteral("the stored row \"%1\" (layer %2, period %3, species %4) of model \"%5\"")
                .arg(text(1), text(2), text(3), text(4), model);
        };
        const QString size = beyondCap(named, bytes, length, caps.value(model, kMostDocumentBytes));
        if (!size.isEmpty())
            found.sizes.append(size);
    }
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
        readOnAfterFailure(database);
    }
    if (findings != QStringList{QStringLiteral("ok")})
        m_damage.append(QStringLiteral("damaged database pages (%1)").arg(findings.join(QStringLiteral("; "))));
}

void ProjectFileInspection::checkObjectsDecode(CppSQLite3DB& database, const std::optional<QStringList>& found)
{
    // A row the stored data's check reached is one it inflated and read whole, as below: a
    // project it did not refuse holds no row it passed over.
    QStringList undecodable = found.value_or(QStringList());
    if (!found) {
        CppSQLite3Query q = database.query("SELECT GuidKey, Data FROM Objects;");
        for (; !q.atEnd(); q.next()) {
            int length = 0;
            const unsigned char* bytes = q.blob(1, length);
            const QByteArray document = StoredBlob::uncompress(bytes, length, kMostDocumentBytes);
            if (document.isEmpty() || !isWellFormedXml(document))
                undecodable.append(QString::fromUtf8(q.text(0, "")));
        }
    }
    if (!undecodable.isEmpty())
        m_damage.append(QStringLiteral("stored objects whose documents do not decode: %1").arg(namedList(undecodable)));
}
