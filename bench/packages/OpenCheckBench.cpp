// The open check of a project from elsewhere (ProjectFileInspection, from the file's header to its
// last document) on a project of two models with 25 settings documents each, as the packages and
// the save write them, against bare sqlite3, zlib and QXmlStreamReader reading the documents the
// check reads (the objects' and the 50 settings documents) once: every element and every
// attribute, nothing of the program. Before the timing the bare side must have read the documents
// the program stored, byte for byte as the program reads them back, and the check must name the
// values of a copy of the project in which the documents it holds to a rule name files outside
// the model folder or texts that leave their line (the copy opens with those values held back).
#include "core/app/ApplicationInfo.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/base/BasicPackageFactories.h"
#include "core/project/ProjectFileInspection.h"
#include "core/project/ZProjectFile.h"
#include "core/storage/ZDatabase.h"
#include "core/transport/Mt3dRCTPackage.h"
#include "core/tree/ZObjectData.h"
#include "support/BenchModflowModel.h"
#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QString>
#include <QXmlStreamReader>

#include <sqlite3.h>
#include <zlib.h>

#include <memory>
#include <vector>

namespace {

constexpr int kModels = 2;
constexpr int kPeriods = 120;

// A flow model's packages as a project usually holds them. Each model stores beside them its
// discretization's settings, its transport model's control data and the transport model's ten
// packages: 25 settings documents a model.
const PackageKind kFlowPackages[] = {PackageKind::Basic, PackageKind::LPF,  PackageKind::OC,  PackageKind::PCG,
                                     PackageKind::WEL,   PackageKind::RIV,  PackageKind::RCH, PackageKind::EVT,
                                     PackageKind::CHD,   PackageKind::GHB,  PackageKind::DRN, PackageKind::GAGE,
                                     PackageKind::HFB};
constexpr int kDocuments = 50;
// The documents of packages (all but the control data's), and those whose header's file name the
// check holds to the rule: every package's, the discretization's and the transport packages'.
constexpr int kPackageDocuments = kDocuments - kModels;
constexpr int kHeaderNamesChecked = kPackageDocuments;

// A stored row or object: its model (empty for an object) and name.
using RowName = QPair<QByteArray, QByteArray>;

// The documents the bare side read, by row, and what it touched of them.
struct ReadDocuments
{
    QMap<RowName, QByteArray> documents;
    int settings = 0;  // of those, the settings documents
    qint64 bytes = 0;  // of all the documents, inflated
    qint64 elements = 0;
    qint64 attributes = 0;
    qint64 characters = 0;  // of the attributes' names and values
};

// A stored blob inflated: the four-byte big-endian count of its bytes, then the zlib stream.
bool inflateStored(const unsigned char* blob, int length, QByteArray& out)
{
    if (length < 4)
        return false;
    const uLong size = uLong(blob[0]) << 24 | uLong(blob[1]) << 16 | uLong(blob[2]) << 8 | uLong(blob[3]);
    out.resize(int(size));
    uLongf written = size;
    return uncompress(reinterpret_cast<Bytef*>(out.data()), &written, blob + 4, uLong(length - 4)) == Z_OK
           && written == size;
}

// One pass over a document: every element and each of its attributes' names and values.
void parseOnce(const QByteArray& document, ReadDocuments& read)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        ++read.elements;
        const QXmlStreamAttributes attributes = reader.attributes();
        for (const QXmlStreamAttribute& attribute : attributes) {
            ++read.attributes;
            read.characters += attribute.name().size() + attribute.value().size();
        }
    }
}

// Every document a query's rows (model, name, data) hold, inflated and parsed once.
bool parseRows(sqlite3* db, const char* sql, ReadDocuments& read)
{
    sqlite3_stmt* rows = nullptr;
    bool ok = sqlite3_prepare_v2(db, sql, -1, &rows, nullptr) == SQLITE_OK;
    QByteArray document;
    while (ok && sqlite3_step(rows) == SQLITE_ROW) {
        const auto* blob = static_cast<const unsigned char*>(sqlite3_column_blob(rows, 2));
        ok = inflateStored(blob, sqlite3_column_bytes(rows, 2), document);
        if (ok) {
            parseOnce(document, read);
            read.bytes += document.size();
            auto text = [rows](int column) { return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(rows, column))); };
            read.documents.insert({text(0), text(1)}, document);
        }
    }
    sqlite3_finalize(rows);
    return ok;
}

// The bare side: the documents the open check reads, the objects' and the models' settings,
// read with sqlite3, inflated with zlib and parsed once. False when a row does not read or
// inflate.
bool bareSingleParse(const QByteArray& path, ReadDocuments& read)
{
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(path.constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK
              && parseRows(db, "SELECT '', GuidKey, Data FROM Objects", read);
    const int objects = read.documents.size();
    ok = ok && parseRows(db, "SELECT ModelID, Name, Data FROM ModelData WHERE Name LIKE '%\\_BASICSETTINGSXML' ESCAPE '\\'", read);
    read.settings = read.documents.size() - objects;
    sqlite3_close(db);
    return ok;
}

// The data objects' current project: the file at the path.
void useProjectAt(const QString& path)
{
    ZObjectData::Environment env;
    env.projectPath = [path] { return path; };
    env.coordinateSystemId = [] { return 1; };
    ZObjectData::setEnvironment(env);
}

// Two models of 13 flow packages and 120 stress periods in one project, saved as the program
// saves one: each package's settings stored by the package, then the objects' descriptions.
struct OpenCheckProject
{
    OpenCheckProject()
    {
        silenceBenchMessages();
        registerBasicPackageFactories();
        for (int m = 0; m < kModels; ++m) {
            models.push_back(std::make_unique<ZModflowData>());
            ZModflowData& model = *models.back();
            model.m_id = QStringLiteral("scenario%1").arg(m + 1);
            model.setProjectFolder(project.folder.path());
            auto* dis = new ZModflowDiscretization(model.packageParts());  // owned by the model
            dis->NCOL = 100;
            dis->NROW = 100;
            dis->NLAY = 3;
            dis->NPER = kPeriods;
            for (int k = 0; k < dis->NLAY; ++k)
                dis->layers << Layer();
            for (int p = 0; p < kPeriods; ++p)
                dis->periods << StressPeriod();
            for (PackageKind kind : kFlowPackages) {
                ZModflowPackage* package = model.packageCreatedOnUse(kind);
                stored = package && package->SetBasicSettingsXML() && stored;
            }
        }
        ZProjectFile::SaveRequest save;
        save.versionText = ApplicationInfo::versionText();
        save.folders.append(QList<ZObjectData*>());
        for (const auto& model : models)
            save.folders.last().append(model.get());
        stored = ZProjectFile::writeDescriptions(project.path, save).saved && stored;
    }
    void use() const { project.use(); }

    // Every package of the models, the transport models' among them.
    QList<ZModflowPackage*> packages() const
    {
        QList<ZModflowPackage*> all;
        for (const auto& model : models)
            all += model->packageSet().packages + model->GetMt3dData()->packages;
        return all;
    }

    // The documents as the program reads them back: the objects' by key, the settings by model
    // and row (its name as stored, in upper case).
    QMap<RowName, QByteArray> storedDocuments() const
    {
        QMap<RowName, QByteArray> documents;
        ZDatabase database(project.path);
        for (const auto& object : ZProjectFile::storedObjects(database)) {
            QByteArray bytes;
            if (database.readObjectData(bytes, object.first, ZDatabase::ObjectsTable))
                documents.insert({QByteArray(), object.first.toUtf8()}, bytes);
        }
        for (const auto& model : models) {
            QStringList rows{model->GetMt3dData()->typeName + kSettingsSuffix};
            for (ZModflowPackage* package : model->packageSet().packages + model->GetMt3dData()->packages)
                rows << package->key() + kSettingsSuffix;
            for (const QString& row : rows) {
                QByteArray bytes;
                if (ModelDataStore::readByteArrayGlobal(model->m_id, QStringLiteral("ModelData"), row, bytes))
                    documents.insert({model->m_id.toUtf8(), row.toUpper().toUtf8()}, bytes);
            }
        }
        return documents;
    }

    // A copy of the project in which every package names its input file "../<model>-<key>",
    // outside the model folder, and each transport model's time unit ends its line and its RCT's
    // reaction file lies outside; the project itself is current again afterwards.
    QString copyWithHostileNames()
    {
        const QString copy = project.folder.filePath("hostile.gvproj");
        QFile::remove(copy);
        if (!QFile::copy(project.path, copy))
            return {};
        useProjectAt(copy);
        bool ok = true;
        for (const auto& model : models) {
            ZMt3dData& transport = *model->GetMt3dData();
            const QList<ZModflowPackage*> own = model->packageSet().packages + transport.packages;
            QStringList ownNames;
            for (ZModflowPackage* package : own) {
                ownNames << package->m_qsOutputFileName;
                package->m_qsOutputFileName = QStringLiteral("../%1-%2").arg(model->m_id, package->key());
            }
            const QString ownUnit = transport.TUNIT, ownReactions = transport.rct->Rec_Filename;
            transport.TUNIT = QStringLiteral("D\nX");
            transport.rct->Rec_Filename = QStringLiteral("../reactions");
            // The control data's write stores the transport packages' settings too.
            for (ZModflowPackage* package : model->packageSet().packages)
                ok = package->SetBasicSettingsXML() && ok;
            ok = transport.writeXML() && ok;
            transport.TUNIT = ownUnit;
            transport.rct->Rec_Filename = ownReactions;
            for (int i = 0; i < own.size(); ++i)
                own[i]->m_qsOutputFileName = ownNames[i];
        }
        use();
        return ok ? copy : QString();
    }

    static inline const QString kSettingsSuffix = QStringLiteral("_BasicSettingsXML");
    BenchProject project;
    std::vector<std::unique_ptr<ZModflowData>> models;
    bool stored = true;
};

bool inspectionOpens(const QString& path)
{
    const ProjectFileInspection inspection(path);
    return inspection.format() == ZProjectFile::Format::Project && inspection.unreadable().isEmpty();
}

// Whether the check read the settings documents of the hostile copy that hold what it names: the
// copy opens, and the values held back count the file names of the headers it holds to the rule
// and each model's reaction file of RCT (ten named, the rest counted), and name in each model the
// transport unit of the control data.
bool namesTheHostileValues(const ProjectFileInspection& inspection)
{
    const QString held = inspection.heldValues().join(QLatin1Char('\n'));
    constexpr int kHostileFileNames = kHeaderNamesChecked + kModels;
    bool every = inspection.format() == ZProjectFile::Format::Project && inspection.unreadable().isEmpty()
                 && held.contains(QStringLiteral(" and %1 more)").arg(kHostileFileNames - 10));
    for (int m = 1; m <= kModels; ++m)
        every = every
                && held.contains(QStringLiteral("in the stored settings \"MDT_MT3DCONTROLDATA_BASICSETTINGSXML\" of model "
                                                "\"scenario%1\"")
                                     .arg(m));
    return every;
}

// The program: the open check of the project file, from its header to the last document. The
// bare side: the same documents read, inflated and parsed once.
void OpenCheckAgainstBareSingleParse(benchmark::State& state)
{
    OpenCheckProject& fixture = keptFixture<OpenCheckProject>();
    const QString path = fixture.project.path;
    const QByteArray nativePath = QFile::encodeName(path);
    ReadDocuments seen;
    if (!fixture.stored || fixture.packages().size() != kPackageDocuments || !bareSingleParse(nativePath, seen)
        || seen.settings != kDocuments || seen.documents != fixture.storedDocuments()) {
        state.SkipWithError("the bare side did not read the documents the program stored");
        return;
    }
    if (!inspectionOpens(path)) {
        state.SkipWithError("the open check refused the project");
        return;
    }
    const QString hostile = fixture.copyWithHostileNames();
    if (hostile.isEmpty() || !namesTheHostileValues(ProjectFileInspection(hostile))) {
        state.SkipWithError("the open check did not name a value of every settings document");
        return;
    }
    bool opened = true;
    ReadDocuments read;
    paired_timing::run(
        state, [&] { opened = inspectionOpens(path) && opened; },
        [&] {
            read = {};
            opened = bareSingleParse(nativePath, read) && opened;
            benchmark::DoNotOptimize(read.characters);
        });
    if (!opened || read.settings != kDocuments)
        state.SkipWithError("a side failed in the timing");
    state.counters["documents"] = double(read.documents.size());
    state.counters["elements"] = double(read.elements);
    state.counters["attributes"] = double(read.attributes);
    state.counters["document_bytes"] = double(read.bytes);
}
BENCHMARK(OpenCheckAgainstBareSingleParse)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
