// The files the program writes after importing each engine model, held against the digests of
// the same files as an earlier build wrote them (written-file-digests.txt), once as imported and
// once with the list packages' SEAWAT auxiliary variables declared: a change of the
// writers that should leave every byte as it was is checked here, and every name file written
// lists each unit once, as the engine opens them. The digests are made again
// with GV_WRITE_DIGESTS=<path of written-file-digests.txt> after a change that means to alter a
// written file; set GV_KEEP_WRITTEN=<folder> to keep the written files for a comparison by hand.
#include "core/packages/base/BasicPackagesProject.h"
#include "core/packages/base/FixtureImport.h"
#include "core/model/ZModflowPackage.h"
#include "core/model/ZMt3dData.h"
#include "support/FixtureImportOutcome.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QMap>

namespace {

// Written files of a model by name, each with its digest (a build clock on the first line left
// out); the logs (dated) are left out.
QMap<QString, QString> writtenDigests(const QString& folder, const QString& keptCopy)
{
    QMap<QString, QString> digests;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
        if (name.endsWith(QLatin1String("_log.txt"), Qt::CaseInsensitive))
            continue;
        const QByteArray bytes = testsupport::readWholeFile(dir.filePath(name));
        digests.insert(name, QString::fromLatin1(
                                 QCryptographicHash::hash(withoutBuildClock(bytes), QCryptographicHash::Sha1).toHex()));
        if (!keptCopy.isEmpty()) {
            QDir().mkpath(keptCopy);
            testsupport::writeWholeFile(keptCopy + "/" + name, bytes);
        }
    }
    return digests;
}

// "<digest>  <set>/<model>/<file>" lines into digests by model ("mf2005/bcf2ss").
QMap<QString, QMap<QString, QString>> readDigestTable(const QString& path)
{
    QMap<QString, QMap<QString, QString>> table;
    for (const QByteArray& line : testsupport::readWholeFile(path).split('\n')) {
        const QList<QByteArray> parts = line.simplified().split(' ');
        if (parts.size() != 2)
            continue;
        const QString file = QString::fromLatin1(parts.at(1));
        table[file.section('/', 0, 1)].insert(file.section('/', 2), QString::fromLatin1(parts.at(0)));
    }
    return table;
}

QByteArray digestTableText(const QMap<QString, QMap<QString, QString>>& table)
{
    QByteArray text;
    for (auto model = table.cbegin(); model != table.cend(); ++model)
        for (auto file = model->cbegin(); file != model->cend(); ++file)
            text += file->toLatin1() + "  " + (model.key() + "/" + file.key()).toLatin1() + "\n";
    return text;
}

class WrittenFilesTest : public ::testing::Test, protected ModelTestProject
{
protected:
    // The written files of a fixture model with their digests, then (under "<name>+seawat") those
    // written again with every SEAWAT auxiliary variable of the list packages declared. Returns
    // why nothing (or only the first variant) was written; empty when both were.
    QString writeFixture(const QString& set, const QString& name, QMap<QString, QMap<QString, QString>>& written)
    {
        const QString copy = folder.filePath("fixture_" + set + "_" + name);
        if (!testsupport::copyFixtureFolder(set + "/" + name, copy))
            return QStringLiteral("its fixture folder could not be copied");
        auto model = importFixtureModel(nameFileIn(copy), set + "_" + name, folder.path());
        if (!model)
            return QStringLiteral("its import failed");
        const QString kept = qEnvironmentVariable("GV_KEEP_WRITTEN");
        for (const QString& variant : {name, name + "+seawat"}) {
            if (variant != name) {
                ZMt3dData& transport = *model->GetMt3dData();
                for (int ZMt3dData::*flag : {&ZMt3dData::GHBELEV, &ZMt3dData::GHBDENS, &ZMt3dData::DRNBELEV,
                                             &ZMt3dData::RBDTHK, &ZMt3dData::RIVDEN, &ZMt3dData::WELDENS})
                    transport.*flag = 1;
            }
            for (ZModflowPackage* package : model->packageSet().packages)
                package->setRebuildWanted(true);
            if (!model->BuildInputFiles())
                return QStringLiteral("the build of %1 failed").arg(variant);
            const QStringList twice = unitsListedTwice(QDir(model->GetModelFolder(false)).filePath("modflow.nam"));
            EXPECT_TRUE(twice.isEmpty()) << set.toStdString() << "/" << variant.toStdString()
                                         << ": the name file lists a unit twice: " << twice.join(", ").toStdString();
            written.insert(set + "/" + variant,
                           writtenDigests(model->GetModelFolder(false),
                                          kept.isEmpty() ? kept : kept + "/" + set + "/" + variant));
        }
        return QString();
    }

    BasicPackageClasses classes;
};

TEST_F(WrittenFilesTest, EveryFixtureModelWritesTheBytesItWroteBefore)
{
    const QString tablePath = QCoreApplication::applicationDirPath() + "/written-file-digests.txt";
    const QMap<QString, QMap<QString, QString>> expected = readDigestTable(tablePath);
    const QString update = qEnvironmentVariable("GV_WRITE_DIGESTS");
    if (update.isEmpty()) {
        ASSERT_FALSE(expected.isEmpty()) << "no digests in " << tablePath.toStdString();
    }
    // Every model of the table must write its files: a fixture that is missing, or a model whose
    // import or build fails, fails here with the reason.
    QMap<QString, QMap<QString, QString>> written;
    QMap<QString, QString> unwritten;
    for (const QString& set : {QStringLiteral("mf2005"), QStringLiteral("mfnwt")}) {
        const QStringList names = fixtureModelNames(set);
        EXPECT_FALSE(names.isEmpty()) << "no fixture models in " << testsupport::fixturesDir().toStdString() << "/"
                                      << set.toStdString();
        for (const QString& name : names) {
            const QString reason = writeFixture(set, name, written);
            if (!reason.isEmpty())
                unwritten.insert(set + "/" + name, reason);
        }
    }
    for (auto model = expected.cbegin(); model != expected.cend(); ++model) {
        if (written.contains(model.key()))
            continue;
        const QString reason = unwritten.value(model.key().section('+', 0, 0), QStringLiteral("it is not among the fixtures"));
        ADD_FAILURE() << model.key().toStdString() << " must write " << model->size()
                      << " files, but wrote none: " << reason.toStdString();
    }
    // A model without digests is left unwritten for the reason printed here, unless the table of
    // fixture imports says it imports whole (tc2hufv4's flow package is not read: nothing is built).
    for (auto model = unwritten.cbegin(); model != unwritten.cend(); ++model) {
        if (expected.contains(model.key()))
            continue;
        std::printf("[ written ] %s: no digests, not written: %s\n", qPrintable(model.key()), qPrintable(*model));
        const std::optional<FixtureImportOutcome> imports = FixtureImportOutcome::expectedOf(model.key());
        EXPECT_FALSE(imports && imports->isWhole()) << model.key().toStdString() << " imports whole, but "
                                                    << model->toStdString();
    }
    for (auto model = written.cbegin(); model != written.cend(); ++model) {
        SCOPED_TRACE(model.key().toStdString());
        if (!expected.contains(model.key())) {
            std::printf("[ written ] %s: no digests yet\n", qPrintable(model.key()));
            continue;
        }
        const QMap<QString, QString>& before = expected[model.key()];
        for (auto file = before.cbegin(); file != before.cend(); ++file) {
            if (model->contains(file.key()))
                EXPECT_EQ(model->value(file.key()).toStdString(), file->toStdString()) << file.key().toStdString();
            else
                ADD_FAILURE() << "not written: " << file.key().toStdString();
        }
        for (const QString& file : model->keys())
            EXPECT_TRUE(before.contains(file)) << "written, but not before: " << file.toStdString();
    }
    if (!update.isEmpty()) {
        ASSERT_TRUE(testsupport::writeWholeFile(update, digestTableText(written)));
    }
}

}  // namespace
