// libFuzzer target: array records whose values stand in files of their own, OPEN/CLOSE (text and
// (BINARY)) and EXTERNAL, read as the package imports read them. The input is a bundle (see
// FuzzProject.h): the first file holds the control records (and any INTERNAL values), read as up
// to four arrays of a 5 x 4 grid's layer, alternately reals and whole numbers; the other files lie
// beside it, each also the file of a DATA entry on unit 30, 31, ... for EXTERNAL. Seeds are the
// fixtures' OPEN/CLOSE and EXTERNAL records with their files.
#include "FuzzModel.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/ZModflowArrayRecords.h"

#include <QTextStream>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzsupport::startQuietProject(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QList<fuzzsupport::BundledFile> files =
        fuzzsupport::unbundle(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)));
    if (files.isEmpty())
        return 0;
    const QString folder = fuzzsupport::writeBundle(files, QStringLiteral("arrays"));
    auto model = fuzzsupport::modelOnAGrid(QStringLiteral("fuzz_arrays"), 5, 4, 1);
    model->setImportedNameFile(folder + QStringLiteral("/model.nam"));
    model->setImportedFolder(folder);
    for (int i = 1; i < files.size(); ++i)
        model->AddInputFile(QStringLiteral("DATA"), folder + QLatin1Char('/') + files.at(i).name, QString::number(29 + i));
    QFile records(folder + QLatin1Char('/') + files.first().name);
    if (!records.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    QTextStream in(&records);
    const ModflowInputReader lines(in, records.fileName());
    try {
        for (int array = 0; array < 4 && !ModflowInputReader::endOfStream(in); ++array) {
            if (array % 2 == 0)
                ZModflowUtility::requireRealArray(model->engineFiles(), ZModflowUtility::unknownUnit, in, 20, QStringLiteral("reals"));
            else
                ZModflowUtility::requireIntegerArray(model->engineFiles(), ZModflowUtility::unknownUnit, in, 20, QStringLiteral("zones"));
        }
    } catch (const ModflowReadError&) {
    }
    return 0;
}
