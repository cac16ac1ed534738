// Every package kind's stored settings document: each element names an attribute once (a key the
// package's table shares with the document's frame would make the document unreadable), and the
// package that reads it back stores it again unchanged.
#include "core/model/SmallGridProject.h"
#include "core/packages/base/BasicPackagesProject.h"
#include "core/model/ModelDataStore.h"
#include "core/model/StoredRowsKept.h"
#include "core/model/ZMt3dData.h"
#include "core/storage/ZDatabase.h"

#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using Kind = PackageKind;

QByteArray storedSettings(const ZModflowPackage& package)
{
    QByteArray bytes;
    ModelDataStore::readByteArrayGlobal(package.modelId(), QStringLiteral("ModelData"),
                                        package.key() + QStringLiteral("_BasicSettingsXML"), bytes);
    return bytes;
}

// The reader's error for the whole document: an element that names an attribute twice is no
// well-formed XML ("Attribute 'x' redefined."); empty when it reads to its end.
std::string readError(const QByteArray& document)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd())
        reader.readNext();
    return reader.hasError() ? reader.errorString().toStdString() : std::string();
}

class PackageSettingsDocumentTest : public ::testing::Test, protected SmallGridProject
{
protected:
    PackageSettingsDocumentTest() : SmallGridProject(1) {}

    BasicPackageClasses classes;
};

TEST_F(PackageSettingsDocumentTest, EveryKindNamesEachStoredSettingOnceAndReadsItBack)
{
    int stored = 0;
    for (Kind kind : PackageKindTable::kindsWhere([](const PackageKindInfo&) { return true; })) {
        ZModflowPackage* package = model->packageCreatedOnUse(kind);
        ASSERT_NE(package, nullptr);
        SCOPED_TRACE(package->key().toStdString());
        package->SetBasicSettingsXML();
        const QByteArray document = storedSettings(*package);
        if (document.isEmpty())
            continue;
        ++stored;
        EXPECT_EQ(readError(document), "");

        ASSERT_TRUE(package->GetBasicSettingsXML());
        package->SetBasicSettingsXML();
        EXPECT_EQ(storedSettings(*package), document) << "what is read back is stored as it was";
    }
    EXPECT_GT(stored, 0);
}

// The settings documents among the rows (upper-case names) a record saw, each once.
QStringList documentRowsAmong(const QStringList& rows)
{
    QStringList documents;
    for (const QString& row : rows)
        if (row.endsWith(QLatin1String("XML")) && !documents.contains(row))
            documents << row;
    return documents;
}

// Every settings document a kind's package stores (its writeXML, what a save calls) is read again
// by the package the model makes of the kind when a project opens, with nothing of the first in
// memory: a document written with no way back fails here, under the kind's name.
TEST_F(PackageSettingsDocumentTest, EveryDocumentAKindStoresIsReadByThePackageMadeAtOpen)
{
    int documents = 0;
    for (Kind kind : PackageKindTable::kindsWhere([](const PackageKindInfo&) { return true; })) {
        ZModflowPackage* package = model->packageCreatedOnUse(kind);
        ASSERT_NE(package, nullptr);
        SCOPED_TRACE(package->key().toStdString());
        QStringList written;
        {
            ModelDataStore::DocumentRowsRecord record;
            ASSERT_TRUE(package->writeXML());
            written = documentRowsAmong(record.written);
        }
        EXPECT_FALSE(written.isEmpty()) << "a save stores the package's settings";
        documents += written.size();
        {
            const StoredRowsKept kept;
            delete package;
        }
        ASSERT_EQ(model->packageSet().typedPackage(kind), nullptr);
        ModelDataStore::DocumentRowsRecord record;
        ASSERT_NE(model->packageCreatedOnUse(kind), nullptr);
        for (const QString& document : written)
            EXPECT_TRUE(record.read.contains(document)) << document.toStdString() << " is stored but never read back";
    }
    EXPECT_GT(documents, PackageKindTable::kCount - 1);
}

// The same for the whole model: what a save stores of a model holding every kind (the model, its
// discretization, transport and PEST set-ups, the packages its document flags and those the tree
// lists) is read by the model made from the project file alone, as File > Open makes it.
TEST_F(PackageSettingsDocumentTest, EveryDocumentAModelsSaveStoresIsReadByTheModelMadeAtOpen)
{
    const QList<Kind> kinds = PackageKindTable::kindsWhere([](const PackageKindInfo&) { return true; });
    for (Kind kind : kinds)
        ASSERT_NE(model->packageCreatedOnUse(kind), nullptr);
    model->GetMt3dData();
    model->GetPestSetup();
    model->m_qsStorageKey = QStringLiteral("1_m1_XML");
    QStringList written;
    {
        ModelDataStore::DocumentRowsRecord record;
        ZDatabase database(path);
        ASSERT_TRUE(database.createObjectTable("tempObjects"));
        ASSERT_TRUE(model->writeXML());
        // The tree writes its items' packages; the model writes those its document flags.
        for (Kind kind : kinds) {
            if (PackageKindTable::info(kind).flag.isEmpty()) {
                ASSERT_TRUE(model->packageSet().typedPackage(kind)->writeXML());
            }
        }
        ASSERT_TRUE(database.execute("DROP TABLE IF EXISTS Objects; ALTER TABLE tempObjects RENAME TO Objects;"));
        written = documentRowsAmong(record.written);
    }
    ASSERT_GT(written.size(), kinds.size());
    {
        const StoredRowsKept kept;
        model.reset();
    }
    ModelDataStore::DocumentRowsRecord record;
    ZModflowData opened(nullptr, QStringLiteral("1_m1_XML"));
    ASSERT_NE(opened.grid().discretization, nullptr);
    for (Kind kind : kinds)
        if (PackageKindTable::info(kind).flag.isEmpty())
            opened.packageCreatedOnUse(kind);  // as the restored tree items make them
    opened.CreateRequiredPackages();
    for (const QString& document : written)
        EXPECT_TRUE(record.read.contains(document)) << document.toStdString() << " is stored but never read back";
}

}  // namespace
