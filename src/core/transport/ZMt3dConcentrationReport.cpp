#include "transport/ZMt3dConcentrationReport.h"

#include "interaction/ProgressSteps.h"
#include "interaction/UserInteraction.h"
#include "model/LayerStorage.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "results/ZModflowHeadResult.h"
#include "results/ZMt3dConcResult.h"

#include <QFile>
#include <QTextStream>

namespace {

QString reportNumber(double value)
{
    return QString::number(value, 'G', 12);
}

QList<double> distinctTimes(const QList<ModflowResultTime>& index)
{
    QList<double> times;
    for (const ModflowResultTime& entry : index)
        if (!times.contains(entry.time))
            times.append(entry.time);
    return times;
}

// One output time of the report: its fields, and the lines of a layer without values.
struct ReportTime
{
    double time;
    QDateTime date;
    int period;
    int step;

    QString prefix() const
    {
        return QStringLiteral("%1,%2,%3,%4,").arg(reportNumber(time)).arg(period + 1).arg(step + 1).arg(date.toString("yyyy-MM-dd"));
    }
    QString missing(const QString& reason) const
    {
        return QStringLiteral("%1,%2,%3,%4,NA,NA,NA,%5\r\n")
            .arg(QString::number(time, 'g', 6))
            .arg(period)
            .arg(step)
            .arg(date.toString("MM/dd/yyyy"), reason);
    }
};

QString concentrationText(double mass, double volume)
{
    return volume == 0.0 ? QStringLiteral("NA") : reportNumber(mass / volume);
}

}  // namespace

void ZMt3dConcentrationReport::write(ZModflowData& model, const QString& concentrationFile, QTextStream& out,
                                     ProgressSteps* progress)
{
    out << "SimulationTime, Period, TimeStep, Date, Layer, Volume, Mass, Concentration\r\n";
    const ZModflowDiscretization* dis = model.grid.discretization;
    if (!dis)
        return;
    ZMt3dConcResult concentrations(&model.grid, model.GetMt3dData());
    concentrations.setFileName(concentrationFile);
    concentrations.buildTimeIndex();
    ZModflowHeadResult* heads = model.results.GetHeadResult();
    heads->ScanFile();
    if (heads->index().isEmpty())
        return;
    const double first = heads->index().first().time;
    const double last = heads->index().last().time;
    const int cells = dis->NCOL * dis->NROW;
    for (double time : distinctTimes(concentrations.index())) {
        if (progress)
            progress->advance();
        if (time < first || time > last)
            continue;
        ReportTime at{time, dis->GetDateTime(time), 0, 0};
        dis->FindTimeStep(at.date, at.period, at.step);
        double totalVolume = 0.0, totalMass = 0.0;
        bool lastLayerSummed = false;
        for (int layer = 0; layer < dis->NLAY; ++layer) {
            const std::unique_ptr<float[]> h = heads->GetLayerValues(at.date, layer);
            const std::unique_ptr<float[]> c = concentrations.getValuesAt(at.date, layer);
            if (!h)
                out << at.missing(QStringLiteral("head values not available"));
            if (!c)
                out << at.missing(QStringLiteral("concentrations values not available"));
            const LayerStorage storage(model, layer);
            if (h && c && !storage.complete())
                out << at.missing(QStringLiteral("layer arrays not available"));
            if (!h || !c || !storage.complete())
                continue;
            QList<double> layerHeads;
            layerHeads.reserve(cells);
            for (int i = 0; i < cells; ++i)
                layerHeads.append(h[i]);
            const LayerStorage::Sums sums = storage.sum(layerHeads, c.get());
            const double volume = sums.poreVolume + sums.storedVolume;
            const double mass = sums.poreMass + sums.storedMass;
            totalVolume += volume;
            totalMass += mass;
            out << at.prefix() << QStringLiteral("%1,%2,%3,%4\r\n")
                                      .arg(layer + 1)
                                      .arg(reportNumber(volume), reportNumber(mass), concentrationText(mass, volume));
            lastLayerSummed = layer == dis->NLAY - 1;
        }
        if (lastLayerSummed)
            out << at.prefix() << QStringLiteral("All,%1,%2,%3\r\n")
                                      .arg(reportNumber(totalVolume), reportNumber(totalMass),
                                           concentrationText(totalMass, totalVolume));
    }
}

FileOffer ZMt3dConcentrationReport::concentrationReport(ZModflowData& model, const QString& concentrationFile,
                                                        const QString& reportFile)
{
    QFile file;
    if (!model.openReportFile(file, reportFile, false))
        return {};
    {
        WaitScope wait;
        ZMt3dConcResult times(&model.grid, model.GetMt3dData());
        times.setFileName(concentrationFile);
        times.buildTimeIndex();
        const std::unique_ptr<ProgressSteps> progress =
            ZModflowData::showProgress(ProgressTask::ConcentrationSummary, int(distinctTimes(times.index()).size()));
        QTextStream out(&file);
        write(model, concentrationFile, out, progress.get());
        out.flush();
        file.close();
    }
    if (!file.exists())
        return {};
    return ZModflowData::reportOffer(file.fileName(),
                                     QStringLiteral("The report has been succesfully created.\nDo you want to open the file?"));
}
