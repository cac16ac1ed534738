// The volume summary: water held in storage per layer and time step, from the heads of the
// binary head file (or the starting heads), the cell geometry and the storage properties.

#include "core/model/ZModflowData.h"

#include "core/interaction/UserInteraction.h"
#include "core/interaction/ProgressTick.h"
#include "core/values/ValueFunctions.h"
#include "core/model/LayerStorage.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ZModflowResultReaders.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <memory>

namespace {

// Gives the layer's stored heads, or an empty list when the read fails or the count is not size;
// the report then writes the layer as not available.
QList<double> storedStartingHeads(const ZModflowData& model, int layer, int size)
{
    QList<double> values;
    if (!ModelDataStore::readDoubleList(model.m_id, QStringLiteral("ModelData"), "MDT_StartingHead", layer, -1, -1, values)
        || values.size() != size)
        values.clear();
    return values;
}

QString storageNumber(double value)
{
    return QString::number(value, 'G', 12);
}

}  // namespace

void ZModflowData::WriteStorageReport(QTextStream& out, ProgressTick* tick)
{
    ZModflowDiscretization* dis = m_grid.discretization;
    // The heading goes out before the grid check, so a model without a grid still gives a report
    // with its column names.
    out << "SimulationTime, Period, TimeStep, Date, Layer, Vsy, Vs, Volume\r\n";
    if (!dis)
        return;
    const int cells = dis->NCOL * dis->NROW;
    ZModflowResultReaders* reader = m_results.resultReaders();
    // headRecord answers from a scanned file, so the scan must come before the loop.
    if (reader)
        reader->scanHeads();
    const QString line = QStringLiteral("%1, %2, %3, %4, %5, %6, %7, %8\r\n");
    // Period -1 stands for the starting heads and has a single step at time 0. Numbers are printed
    // one higher, so with NPER 2 the Period column shows 0, 1 and 2.
    for (int period = -1; period < dis->NPER; ++period) {
        if (tick)
            tick->tick(ProgressTick::Input::Held);
        const int steps = period < 0 ? 1 : dis->GetNumberOfTimeSteps(period);
        for (int step = 0; step < steps; ++step) {
            QDateTime date = period < 0 ? dis->GetStartDateTime() : dis->GetTimeStepEndDateTime(period, step);
            // A step that ends at midnight is dated by the day it closes: an end at 1 February
            // 00:00 prints 31 January. The start date is not shifted.
            if (period >= 0 && date.time() == QTime(0, 0))
                date = date.addMSecs(-1);
            const double time = period < 0 ? 0.0 : dis->GetElapsedTime(period, step, 1.0);
            const QString timeText = QString::number(time, 'g', 6);
            const QString dateText = date.toString(QStringLiteral("yyyy-MM-dd"));
            const int periodNumber = period + 1;
            // Starts again for each time step and sums over its layers.
            double total = 0.0;
            for (int layer = 0; layer < dis->NLAY; ++layer) {
                const bool last = layer == dis->NLAY - 1;
                QList<double> heads;
                if (period < 0) {
                    heads = storedStartingHeads(*this, layer, cells);
                } else if (time != -1 && reader) {
                    // A missing record, like a time of -1 or no reader, leaves heads empty, which
                    // leads to the NA row below.
                    if (const std::unique_ptr<float[]> record = reader->headRecord(layer, period, step))
                        for (int i = 0; i < cells; ++i)
                            heads.append(record[i]);
                }
                const LayerStorage storage(*this, layer);
                // A layer without heads, or without its boundary or elevation arrays, has no volume.
                if (heads.size() != cells || !storage.complete()) {
                    // The three texts fill the Vsy, Vs and Volume columns; the layer adds nothing
                    // to the total.
                    out << line.arg(timeText).arg(periodNumber).arg(step + 1).arg(dateText).arg(layer + 1)
                               .arg("NA", "NA", "head values not available");
                    continue;
                }
                const LayerStorage::Sums sums = storage.sum(heads);
                const double vsy = sums.poreVolume, vs = sums.storedVolume;
                total += vsy + vs;
                // Volume stays blank except in the last layer's row, which carries the step's
                // total. Layers with 2 and 1, then 4 and 0.5, print a blank and then 7.5.
                out << line.arg(timeText).arg(periodNumber).arg(step + 1).arg(dateText).arg(layer + 1)
                           .arg(storageNumber(vsy), storageNumber(vs), last ? storageNumber(total) : QString());
            }
        }
    }
}

// Writes the report to the named file and returns an offer to open it, or an empty offer when the
// file cannot be opened.
FileOffer ZModflowData::CreateStorageReport(const QString& fileName, ProgressTick* tick)
{
    if (ZModflowResultReaders* reader = m_results.resultReaders())
        reader->scanHeads();
    QFile file;
    if (!openReportFile(file, fileName, true))
        return {};
    {
        WaitScope wait;
        QTextStream out(&file);
        WriteStorageReport(out, tick);
        // The stream buffers its text, so it has to be flushed while the file is still open.
        out.flush();
        file.close();
    }
    return reportOffer(fileName, QStringLiteral("The report has been succesfully created.\nDo you want to open the file?"));
}

// A blank name returns false without a message; a failed open shows one, as an error when critical
// is set and otherwise as a warning.
bool ZModflowData::openReportFile(QFile& file, const QString& fileName, bool critical)
{
    if (fileName.trimmed().isEmpty())
        return false;
    file.setFileName(fileName);
    // Truncate drops the content of an existing file. Text mode is not set, so the \r\n written by
    // the report reaches the file unchanged on every platform.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserInteraction::current().message(QStringLiteral("Could not open the selected file for writing.\n"),
                                           critical ? UserInteraction::Kind::Error : UserInteraction::Kind::Warning);
        return false;
    }
    return true;
}

FileOffer ZModflowData::reportOffer(const QString& fileName, const QString& question)
{
    return {question, fileName, UserInteraction::Yes};
}
