// The volume summary: water held in storage per layer and time step, from the heads of the
// binary head file (or the starting heads), the cell geometry and the storage properties.

#include "model/ZModflowData.h"

#include "app/ZAppContext.h"
#include "common/UserInteraction.h"
#include "common/ValueFunctions.h"
#include "model/ZModflowDiscretization.h"
#include "model/ZModflowUtility.h"
#include "results/ZModflowHeadResult.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

const QString kStorageTable = QStringLiteral("ModelData");

// The layer's stored array when it has the layer's size; otherwise empty.
QList<double> storedStorageLayer(const ZModflowData& model, const char* name, int layer, int size)
{
    QList<double> values;
    if (!ZModflowUtility::readDoubleList(model.m_id, kStorageTable, name, layer, -1, -1, values) || values.size() != size)
        values.clear();
    return values;
}

QList<double> storedStorageLayerOr(const ZModflowData& model, const char* name, int layer, int size, double fallback)
{
    QList<double> values = storedStorageLayer(model, name, layer, size);
    return values.isEmpty() ? QVector<double>(size, fallback).toList() : values;
}

QString storageNumber(double value)
{
    return QString::number(value, 'G', 12);
}

bool hasHeadRecord(const ZModflowHeadResult& reader, int period, int step, int layer)
{
    for (const ModflowResultTime& entry : reader.index())
        if (entry.period == period + 1 && entry.step == step + 1 && entry.layer == layer + 1)
            return true;
    return false;
}

}  // namespace

void ZModflowData::WriteStorageReport(QTextStream& out)
{
    ZModflowDiscretization* dis = discretization;
    out << "SimulationTime, Period, TimeStep, Date, Layer, Vsy, Vs, Volume\r\n";
    if (!dis)
        return;
    const int cells = dis->NCOL * dis->NROW;
    ZModflowHeadResult* reader = GetHeadResult();
    reader->ScanFile();
    const QString line = QStringLiteral("%1, %2, %3, %4, %5, %6, %7, %8\r\n");
    for (int period = -1; period < dis->NPER; ++period) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        const int steps = period < 0 ? 1 : dis->GetNumberOfTimeSteps(period);
        for (int step = 0; step < steps; ++step) {
            QDateTime date = period < 0 ? dis->GetStartDateTime() : dis->GetTimeStepEndDateTime(period, step);
            if (period >= 0 && date.time() == QTime(0, 0))
                date = date.addMSecs(-1);
            const double time = period < 0 ? 0.0 : dis->GetElapsedTime(period, step, 1.0);
            const QString timeText = QString::number(time, 'g', 6);
            const QString dateText = date.toString(QStringLiteral("yyyy-MM-dd"));
            const int periodNumber = period + 1;
            double total = 0.0;
            for (int layer = 0; layer < dis->NLAY; ++layer) {
                const bool last = layer == dis->NLAY - 1;
                QList<double> heads;
                if (period < 0) {
                    heads = storedStorageLayer(*this, "MDT_StartingHead", layer, cells);
                } else if (time != -1 && hasHeadRecord(*reader, period, step, layer)) {
                    if (const std::unique_ptr<float[]> record = reader->GetRecord(layer, period, step))
                        for (int i = 0; i < cells; ++i)
                            heads.append(record[i]);
                }
                const QList<double> ibound = storedStorageLayer(*this, "MDT_IBOUND", layer, cells);
                const QList<double> tops = storedStorageLayer(*this, "MDT_CellTop", layer, cells);
                const QList<double> bottoms = storedStorageLayer(*this, "MDT_CellBottom", layer, cells);
                // A layer without heads, or without its boundary or elevation arrays, has no volume.
                if (heads.size() != cells || ibound.isEmpty() || tops.isEmpty() || bottoms.isEmpty()) {
                    out << line.arg(timeText).arg(periodNumber).arg(step + 1).arg(dateText).arg(layer + 1)
                               .arg("NA", "NA", "head values not available");
                    continue;
                }
                const QList<double> sy = storedStorageLayerOr(*this, "MDT_Sy", layer, cells, defaultValues.Sy);
                const Layer& layerRecord = dis->layers.value(layer);
                QList<double> ss;
                if (layerRecord.LAY_S == 1) {
                    ss = storedStorageLayerOr(*this, "MDT_Ss", layer, cells, defaultValues.Ss);
                } else {
                    ss = storedStorageLayerOr(*this, "MDT_S", layer, cells, defaultValues.S);
                    for (int i = 0; i < cells; ++i) {
                        const double thickness = tops[i] - bottoms[i];
                        ss[i] = thickness > 0 && ibound[i] != 0 ? ss[i] / thickness : 0.0;
                    }
                }
                double vsy = 0.0, vs = 0.0;
                for (int i = 0; i < cells; ++i) {
                    const double h = heads[i];
                    if (ibound[i] == 0 || isAlmostEqual(h, HDRY, 0.001, 0.0, 2) || isAlmostEqual(h, HNOFLOW, 0.001, 0.0, 2))
                        continue;
                    const double t = tops[i], b = bottoms[i];
                    const double area = dis->GetCellArea(i);
                    const bool unconfinedTop = layer == 0 && layerRecord.LAYTYP == 1;
                    if (h > t && !unconfinedTop) {
                        const double volume = std::max(0.0, t - b) * area;
                        vs += volume * ss[i] * (h - (b + (t - b) / 2));
                        vsy += volume * sy[i];
                    } else {
                        const double saturated = std::max(0.0, h - b);
                        const double volume = saturated * area;
                        vs += volume * ss[i] * saturated / 2;
                        vsy += volume * sy[i];
                    }
                }
                total += vsy + vs;
                out << line.arg(timeText).arg(periodNumber).arg(step + 1).arg(dateText).arg(layer + 1)
                           .arg(storageNumber(vsy), storageNumber(vs), last ? storageNumber(total) : QString());
            }
        }
    }
}

bool ZModflowData::CreateStorageReport()
{
    GetHeadResult()->ScanFile();
    const QString fileName = UserInteraction::current().saveFileName(QString(), QStringLiteral("Report Files (*.csv)"));
    if (fileName.trimmed().isEmpty())
        return false;
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserInteraction::error(QStringLiteral("Could not open the selected file for writing.\n"));
        return false;
    }
    {
        WaitScope wait;
        QTextStream out(&file);
        WriteStorageReport(out);
        out.flush();
        file.close();
    }
    const UserInteraction::Answer answer = UserInteraction::current().question(
        QStringLiteral("The report has been succesfully created.\nDo you want to open the file?"),
        UserInteraction::Yes | UserInteraction::No, UserInteraction::Yes);
    if (answer == UserInteraction::Yes && !QDesktopServices::openUrl(QUrl::fromLocalFile(fileName))) {
        const QString editor = appContext() ? appContext()->textEditorPath : QString();
        if (!editor.isEmpty())
            QProcess::startDetached(editor, {fileName}, GetModelFolder(false));
    }
    return true;
}
