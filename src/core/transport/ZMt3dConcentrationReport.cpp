/*
 * Turns a concentration file into comma-separated lines of water volume, dissolved mass and
 * concentration. For each output time, write() pairs a layer's concentration record with a head
 * record, lets TransportPoreVolume sum the two and adds the result to the totals of that time.
 * concentrationReport() wraps this for the interface: it opens the target file, reads the time
 * index once beforehand to size the progress display, and turns the returned Outcome into an error
 * or an offer. The Outcome is filled along the way, and both its message and its success test rest
 * on those counts.
 */
#include "core/transport/ZMt3dConcentrationReport.h"

#include "core/interaction/ProgressSteps.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/results/ZModflowHeadResult.h"
#include "core/results/ZMt3dConcResult.h"
#include "core/transport/TransportPoreVolume.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

// Twelve significant digits, with an exponent once the number needs more: 1234567.5 stays as it
// is, 1e15 becomes "1E+15".
QString reportNumber(double value)
{
    return QString::number(value, 'G', 12);
}

// The index has an entry per layer record, so a time recurs: three layers at two times make six
// entries and two times here, in file order.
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
    // Counted from 0, like step: period 0 and step 2 read "1,3" in prefix() and "0,2" in
    // missing().
    int period;
    int step;

    QString prefix() const
    {
        return QStringLiteral("%1,%2,%3,%4,").arg(reportNumber(time)).arg(period + 1).arg(step + 1).arg(date.toString("yyyy-MM-dd"));
    }
    QString missing(const QString& reason) const
    {
        // Only six digits here, so time 1234567.5 reads "1.23457e+06". Date and reason are filled
        // in by one call, which keeps a percent sign in the reason from being taken for a
        // placeholder.
        return QStringLiteral("%1,%2,%3,%4,NA,NA,NA,%5\r\n")
            .arg(QString::number(time, 'g', 6))
            .arg(period)
            .arg(step)
            .arg(date.toString("MM/dd/yyyy"), reason);
    }
};

// A layer or model without water has no concentration, and the test keeps the division from
// running on zero. Mass 50 in volume 200 gives "0.25".
QString concentrationText(double mass, double volume)
{
    return volume == 0.0 ? QStringLiteral("NA") : reportNumber(mass / volume);
}

}  // namespace

namespace {

// Where the engine's heads of an output time are: the first head record of the layer at or after
// the time (the engine's concentrations of a time within a flow step are those of the step's
// flow, the heads at its end; a steady period's one record stands for all of it); -1 when the
// head file ends before.
int headRecordAtOrAfter(const QList<ModflowResultTime>& heads, int layer, double time)
{
    // The tolerance is relative, but never below 1e-6: time 1000 accepts heads from 999.999 on,
    // time 0.5 from 0.499999 on. Without it, a head time that falls short by rounding would push
    // the search on to the next flow step.
    const double earliest = time - std::max(1.0, std::fabs(time)) * 1e-6;
    for (int position = 0; position < heads.size(); ++position)
        if (heads.at(position).layer == layer + 1 && heads.at(position).time >= earliest)
            return position;
    return -1;
}

// The concentration file's record of the layer at that time; -1 when it has none.
int concentrationRecordAt(const QList<ModflowResultTime>& records, int layer, double time)
{
    // Exact equality works because the time was taken unchanged from this same index. The index
    // counts layers from 1, the caller from 0.
    for (int position = 0; position < records.size(); ++position)
        if (records.at(position).layer == layer + 1 && records.at(position).time == time)
            return position;
    return -1;
}

}  // namespace

ZMt3dConcentrationReport::Outcome ZMt3dConcentrationReport::write(ZModflowData& model, const QString& concentrationFile,
                                                                  QTextStream& out, ProgressSteps* progress)
{
    // Written before the checks below, so a report that ends early still has its heading.
    out << "SimulationTime, Period, TimeStep, Date, Layer, Volume, Mass, Concentration\r\n";
    Outcome outcome;
    const ZModflowDiscretization* dis = model.grid().discretization;
    if (!dis) {
        outcome.reasons << QStringLiteral("the model has no grid");
        return outcome;
    }
    ZMt3dConcResult concentrations(&model.grid(), model.GetMt3dData());
    concentrations.setFileName(concentrationFile);
    concentrations.buildTimeIndex();
    const QList<double> times = distinctTimes(concentrations.index());
    outcome.times = int(times.size());
    // No return is needed: the loop over the times does not run and the outcome keeps zero times
    // with values.
    if (times.isEmpty())
        outcome.reasons << QStringLiteral("the concentration file holds no record");
    ZModflowHeadResult* heads = model.results().GetHeadResult();
    // The record positions used in the loop refer to the index, so the scan has to come first.
    heads->ScanFile();
    const ZModflowLayerResult::ReadScope concentrationReads(&concentrations);
    const ZModflowLayerResult::ReadScope headReads(heads);
    const int cells = dis->NCOL * dis->NROW;
    for (double time : times) {
        if (progress)
            progress->advance();
        ReportTime at{time, dis->GetDateTime(time), 0, 0};
        dis->FindTimeStep(at.date, at.period, at.step);
        double totalVolume = 0.0, totalMass = 0.0;
        bool lastLayerSummed = false;
        bool anyLayerSummed = false;
        for (int layer = 0; layer < dis->NLAY; ++layer) {
            const int headRecord = headRecordAtOrAfter(heads->index(), layer, time);
            const int concentrationRecord = concentrationRecordAt(concentrations.index(), layer, time);
            const std::unique_ptr<float[]> h = headRecord >= 0 ? heads->ReadRecord(headRecord) : nullptr;
            const std::unique_ptr<float[]> c =
                concentrationRecord >= 0 ? concentrations.readRecord(concentrationRecord) : nullptr;
            // A line is written for each gap, but a reason is kept once, which keeps the final
            // message short however many layers lack values.
            const auto missing = [&](const QString& reason) {
                out << at.missing(reason);
                if (!outcome.reasons.contains(reason))
                    outcome.reasons << reason;
            };
            // The two tests are independent: a layer with neither heads nor concentrations gets
            // two NA lines.
            if (!h)
                missing(QStringLiteral("head values not available"));
            if (!c)
                missing(QStringLiteral("concentrations values not available"));
            const TransportPoreVolume water(model, layer);
            // Reported only when both records are there, so a layer already explained above gets
            // no further line.
            if (h && c && !water.complete())
                missing(QStringLiteral("layer arrays not available"));
            if (!h || !c || !water.complete())
                continue;
            QList<double> layerHeads;
            layerHeads.reserve(cells);
            for (int i = 0; i < cells; ++i)
                layerHeads.append(h[i]);
            const TransportPoreVolume::Sums sums = water.sum(layerHeads, c.get());
            totalVolume += sums.volume;
            totalMass += sums.mass;
            out << at.prefix() << QStringLiteral("%1,%2,%3,%4\r\n")
                                      .arg(layer + 1)
                                      .arg(reportNumber(sums.volume), reportNumber(sums.mass),
                                           concentrationText(sums.mass, sums.volume));
            // Skipped layers never get here, so the flag is true only if the bottom layer was
            // summed. With three layers and the second missing, the total line covers layers 1 and
            // 3; with the third missing there is none.
            lastLayerSummed = layer == dis->NLAY - 1;
            anyLayerSummed = true;
        }
        if (anyLayerSummed)
            ++outcome.timesWithValues;
        // The total concentration is total mass over total volume, not a mean of the layers:
        // masses 50 and 30 in volumes 100 and 300 give 80 / 400 = 0.2, where the mean of 0.5 and
        // 0.1 would be 0.3.
        if (lastLayerSummed)
            out << at.prefix() << QStringLiteral("All,%1,%2,%3\r\n")
                                      .arg(reportNumber(totalVolume), reportNumber(totalMass),
                                           concentrationText(totalMass, totalVolume));
    }
    return outcome;
}

QString ZMt3dConcentrationReport::Outcome::message() const
{
    // Has to be tested first: with no output times both counts are 0, and the next test would
    // report full coverage.
    if (timesWithValues == 0)
        return QStringLiteral("The concentration summary holds no values: %1.").arg(reasons.join(QStringLiteral("; ")));
    if (timesWithValues == times)
        return QStringLiteral("The report covers all %1 output times of the concentration file.").arg(times);
    return QStringLiteral("The report covers %1 of the %2 output times of the concentration file; the lines of the "
                          "others say why they have no values (%3).")
        .arg(timesWithValues)
        .arg(times)
        .arg(reasons.join(QStringLiteral("; ")));
}

FileOffer ZMt3dConcentrationReport::concentrationReport(ZModflowData& model, const QString& concentrationFile,
                                                        const QString& reportFile)
{
    QFile file;
    if (!model.openReportFile(file, reportFile, false))
        return {};
    // Declared outside the block, whose end destroys the wait scope and the progress object before
    // a message is shown.
    Outcome outcome;
    {
        WaitScope wait;
        ZMt3dConcResult times(&model.grid(), model.GetMt3dData());
        times.setFileName(concentrationFile);
        times.buildTimeIndex();
        // One step per distinct time, matching the single advance() that write() makes for each.
        const std::unique_ptr<ProgressSteps> progress =
            ZModflowData::showProgress(ProgressTask::ConcentrationSummary, int(distinctTimes(times.index()).size()));
        QTextStream out(&file);
        outcome = write(model, concentrationFile, out, progress.get());
        // The stream buffers its text, so it must be flushed while the file is still open.
        out.flush();
        file.close();
    }
    if (!outcome.succeeded()) {
        UserInteraction::error(outcome.message());
        return {};
    }
    return ZModflowData::reportOffer(file.fileName(), outcome.message() + QStringLiteral("\nDo you want to open the file?"));
}
