// The observation workbook of 200 points with 5000 observed heads each (1,000,000 value rows):
// the export and the import through ObservationWorkbook against writing and reading the same
// cells with the workbook layer directly, paired in the same iterations.
#include "common/WorkbookFunctions.h"
#include "observations/ObservationWorkbook.h"
#include "observations/ZObservation.h"
#include "platform/Workbook.h"
#include "support/BenchModflowModel.h"
#include "support/PairedTiming.h"

#include <benchmark/benchmark.h>

#include <QDir>

namespace {

constexpr int kWorkbookPoints = 200;
constexpr int kValuesPerPoint = 5000;

struct ObservationWorkbookData
{
    ObservationWorkbookData() : bench(20, 20, 3, 1), set(&bench.model)
    {
        bench.model.timeUnit = 3;
        bench.model.m_startDateTime = QDateTime(QDate(2000, 1, 1), QTime(0, 0));
        QDir().mkpath(bench.model.GetModelFolder(true));
        for (int i = 0; i < kWorkbookPoints; ++i) {
            ObservationPoint p;
            p.name = p.label = QStringLiteral("Well %1").arg(i);
            p.Layer = i % 3;
            p.mercator = p.geographic = ZPoint2D(10.0 * i, 5.0 * i);
            p.TierBlend = {0, 0, 0};
            p.TierBlend[p.Layer] = 1;
            QList<TimeValue> values;
            for (int k = 0; k < kValuesPerPoint; ++k) {
                TimeValue v;
                v.elapsedTime = 0.25 * k;
                v.observedValue = 100.0 + 0.001 * k + i;
                values << v;
            }
            stored = ObservationPoint::writeTimeValuesToDB(&bench.model, "HeadObservation", values, p.id, QString());
            set.points.insert(p.id, p);
        }
    }

    // The same cells as the export writes, written and read back with the workbook layer.
    void bareRoundTrip(const QString& path)
    {
        {
            Workbook book;
            WorkbookFormat* header = book.addFormat();
            WorkbookFormat* date = book.addFormat();
            date->setNumFormat(book.addCustomNumFormat(QStringLiteral("mm/dd/yyyy hh:mm:ss")));
            WorkbookSheet* points = book.addSheet("ObservationPoints");
            WorkbookSheet* head = book.addSheet("Head");
            for (int c = 0; c < 7; ++c)
                points->writeStr(0, c, "Header", header);
            for (int c = 0; c < 5; ++c)
                head->writeStr(0, c, "Header", header);
            int row = 1, valueRow = 1;
            for (const ObservationPoint& p : set.points) {
                points->writeNum(row, 0, 1);
                points->writeStr(row, 1, p.name);
                points->writeStr(row, 2, p.label);
                for (int c = 3; c < 7; ++c)
                    points->writeNum(row, c, c * 1.5);
                ++row;
                for (int k = 0; k < kValuesPerPoint; ++k, ++valueRow) {
                    head->writeStr(valueRow, 0, p.name);
                    for (int c = 1; c < 4; ++c)
                        head->writeNum(valueRow, c, 0.25 * k + c);
                    head->writeNum(valueRow, 4, 36526.0 + k, date);
                }
            }
            for (int s = 0; s < 14; ++s)
                book.addSheet(QStringLiteral("Sheet%1").arg(s))->writeStr(0, 0, "Header", header);
            book.save(path);
        }
        Workbook book;
        book.load(path);
        double sum = 0.0;
        for (int s = 0; s < book.sheetCount(); ++s) {
            WorkbookSheet* sheet = book.getSheet(s);
            const int lastRow = sheet->lastRow();  // a scan of the sheet's cells
            for (int r = 1; r < lastRow; ++r)
                for (int c = 0; c < 7; ++c) {
                    int type = 0;
                    QString text;
                    double number = 0.0;
                    if (readExcelCell(sheet, r, c, type, text, number))
                        sum += number + text.size();
                }
        }
        benchmark::DoNotOptimize(sum);
    }

    BenchModflowModel bench;
    ZObservation set;
    bool stored = false;
};

void BM_ObservationWorkbookAgainstBareCells(benchmark::State& state)
{
    ObservationWorkbookData data;
    if (!data.stored) {
        state.SkipWithError("the observed series could not be stored");
        return;
    }
    const QString folder = data.bench.model.GetModelFolderPath(false);
    int imported = 0;
    paired_timing::run(
        state,
        [&] {
            ObservationWorkbook workbook(data.set);
            QString error;
            workbook.exportToFile(folder + "program.xlsx", &error);
            workbook.importFile(folder + "program.xlsx");
            imported = data.set.points.size();
        },
        [&] { data.bareRoundTrip(folder + "bare.xlsx"); });
    QList<TimeValue> values;
    ObservationPoint::readTimeValuesFromDB(&data.bench.model, "HeadObservation", &values, data.set.points.firstKey(),
                                           QString());
    if (imported != kWorkbookPoints || values.size() != kValuesPerPoint)
        state.SkipWithError("the import did not bring every point and value back");
}
BENCHMARK(BM_ObservationWorkbookAgainstBareCells)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
