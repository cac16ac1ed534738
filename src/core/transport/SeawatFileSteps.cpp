#include "core/transport/SeawatFileSteps.h"
#include "core/app/XEnum.h"

#include "core/app/XEnum.h"
#include "core/formats/ModflowFileModel.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"
#include "core/formats/Mt3dArrayRecords.h"
#include "core/formats/Mt3dRecordReader.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/model/ModelGrid.h"
#include "core/model/species.h"
#include "core/model/ZMt3dData.h"
#include "core/packages/ZModflowAquiferProperty.h"
#include "core/transport/TransportImportSteps.h"

#include <QRegularExpression>
#include <QTextStream>
#include <QVector>

#include <memory>

namespace SeawatFileSteps {

namespace {

std::unique_ptr<ZModflowAquiferProperty> arrayObject(const ZModflowPackage& package, const PrescribedArray& array)
{
    return std::make_unique<ZModflowAquiferProperty>(array.dataType, package.handedParts(), nullptr, array.displayName,
                                                     array.description, array.defaultValue, 1, -1e30, 1e30,
                                                     QString(), true);
}

}  // namespace

QList<int> activeSlots(const ZMt3dData& transport)
{
    QList<int> activeSlotList;
    for (int i = 0; i < transport.speciesList.size(); ++i)
        if (transport.speciesList.at(i)->isActive)
            activeSlotList.append(i);
    return activeSlotList;
}

int slotOfSpeciesNumber(const ZMt3dData& transport, int number)
{
    return activeSlots(transport).value(number - 1, -1);
}

QStringList tokens(const QString& line)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]"));
    return line.split(separators, Qt::SkipEmptyParts);
}

QString firstRecordLine(QTextStream& in)
{
    while (!ModflowInputReader::endOfStream(in)) {
        const QString line = TransportImportSteps::lineOrEmpty(in);
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty() && !trimmed.startsWith(QLatin1Char('#')))
            return line.simplified().toUpper();
    }
    return QString();
}

bool periodHasData(const ZModflowPackage& package, const PrescribedArray& array, int period)
{
    const auto object = arrayObject(package, array);
    const auto note = object->PeriodDataStatus.constFind(period);
    return note != object->PeriodDataStatus.constEnd() && note->ExistenceFlag > 0 && note->UseFlag > 0;
}

void writePeriods(const ZModflowPackage& package, QTextStream& out, const PrescribedArray& array,
                  const QString& flagRecord)
{
    const ModelGrid& grid = package.grid();
    const int ncol = grid.GetNumberOfColumns();
    const int nrow = grid.GetNumberOfRows();
    const QString name = modelDataTypeName(array.dataType);
    for (int period = 0; period < grid.GetNumberOfStressPeriods(); ++period) {
        const bool own = periodHasData(package, array, period);
        const int flag = own ? 1 : period == 0 ? 0 : -1;
        out << QStringLiteral("%1 -- %2 Stress Period %3\r\n").arg(flag).arg(flagRecord).arg(period + 1);
        if (!own)
            continue;
        for (int layer = 0; layer < grid.GetNumberOfLayers(); ++layer)
            ZModflowUtility::writeRealArrayFromDB(
                *package.fileModel(), out, name, layer, period, -1, ncol, nrow, 0.0, false,
                array.comment);
    }
}

bool readPeriods(const ZModflowPackage& package, QTextStream& in, int unit, const PrescribedArray& array,
                 QTextStream* log)
{
    const ModelGrid& grid = package.grid();
    ModflowFileModel& files = *package.fileModel();
    const int ncol = grid.GetNumberOfColumns();
    const int nrow = grid.GetNumberOfRows();
    const QString name = modelDataTypeName(array.dataType);
    const auto object = arrayObject(package, array);
    bool stored = true;
    Mt3dRecordReader records(in);
    for (int period = 0; period < grid.GetNumberOfStressPeriods(); ++period) {
        // An array that cannot be read is refused, never stored as zeros.
        const QStringList flag = tokens(records.record(QStringLiteral("the array flag of stress period %1").arg(period + 1)));
        if (flag.isEmpty() || records.freeInteger(flag, 0, QStringLiteral("the array flag")) <= 0)
            continue;
        for (int layer = 0; layer < grid.GetNumberOfLayers(); ++layer) {
            const QList<double> values = Mt3dArrayRecords::requireArray(files, unit, in, ncol, nrow, name, log);
            stored = stored && files.writeStoredReals(name, layer, period, -1, values);
        }
        object->SetPeriodStatus(period, 1, 1);
    }
    object->SetBasicSettingsXML();
    return stored;
}

}  // namespace SeawatFileSteps
