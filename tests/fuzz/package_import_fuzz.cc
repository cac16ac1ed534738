// libFuzzer target: every input is a model's files in one bundle, each file starting with a line
// "@@ <file name>" (the first file is the name file), written into a folder and imported as the
// model import does: the name-file check, the grid, basic, flow and output-control files, then
// every further package. It runs inside the gcc-built gvcore, so the fuzzer sees crashes, hangs
// and memory but has no coverage to steer by.
#include "FuzzProject.h"
#include "app/ZDatabase.h"
#include "model/ZModflowData.h"
#include "packages/BasicPackageFactories.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdint>
#include <memory>

namespace {

struct BundledFile
{
    QString name;
    QByteArray contents;
};

// The files of a bundle; names are kept to plain file names in the model folder.
QList<BundledFile> unbundle(const QByteArray& bundle)
{
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_.-]{1,40}$"));
    QList<BundledFile> files;
    const QByteArray separator("\n@@ ");
    int at = bundle.startsWith("@@ ") ? 3 : -1;
    while (at >= 0 && files.size() < 32) {
        const int nameEnd = bundle.indexOf('\n', at);
        if (nameEnd < 0)
            break;
        const int next = bundle.indexOf(separator, nameEnd);
        const QString name = QString::fromLatin1(bundle.mid(at, nameEnd - at)).trimmed();
        const QByteArray contents = bundle.mid(nameEnd + 1, next < 0 ? -1 : next - nameEnd - 1);
        if (plainName.match(name).hasMatch() && name != QLatin1String(".") && name != QLatin1String(".."))
            files.append({name, contents});
        at = next < 0 ? -1 : next + separator.size();
    }
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startQuietProject(argc, argv);
    registerBasicPackageFactories();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<BundledFile> files = unbundle(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    if (files.isEmpty())
        return 0;
    const QTemporaryDir& folder = fuzzsupport::projectFolder();
    const QString projectPath = fuzzsupport::projectPath();
    const QString modelFolder = folder.filePath("model");
    QDir(modelFolder).removeRecursively();
    QDir().mkpath(modelFolder);
    for (const BundledFile& bundled : files) {
        QFile file(modelFolder + QLatin1Char('/') + bundled.name);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(bundled.contents);
    }
    // A fresh project for every input.
    QFile::remove(projectPath);
    { ZDatabase create(projectPath); }
    auto model = std::make_unique<ZModflowData>();
    model->m_id = "fuzz_model";
    model->projectFolder = folder.path();
    const QString nameFile = modelFolder + QLatin1Char('/') + files.first().name;
    if (model->ImportBasicFiles(nameFile, nullptr))
        model->ImportPackageFiles(nullptr);
    return 0;
}
