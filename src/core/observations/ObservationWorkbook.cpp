/*
 * Moves a set of observation points and their observed series to and from a spreadsheet, and
 * checks such a spreadsheet before it is imported. The sheets are tied together by point name: the
 * point sheet defines the names, and the value and proportion sheets repeat them on their rows.
 * Columns are found by position, so the export, verification and import code must agree on the
 * column order. An import reads the points first, because the name-to-id map it gets from them is
 * needed to place the rows of the other sheets; stored series are then replaced under those ids.
 */
#include "core/observations/ObservationWorkbook.h"

#include "core/storage/ZDatabase.h"
#include "core/model/ZFDModel.h"
#include "core/files/FileFunctions.h"
#include "core/values/GuidKey.h"
#include "core/geometry/MapCoordinates.h"
#include "core/values/ValueFunctions.h"
#include "core/files/WorkbookFunctions.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ModelGrid.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZMt3dData.h"
#include "core/observations/ObservationSeriesRows.h"
#include "core/observations/ZObservation.h"
#include "platform/Workbook.h"

#include <QFile>
#include <QTextStream>

#include <algorithm>
#include <cmath>

namespace {

// Sheet names of the kinds 0 to 13, in kind order.
const char* const kKindSheets[ZObservation::kTypeCount] = {
    "Head", "Drawdown", "Concentration", "tmax", "tmin", "precip", "humidity", "pan_evap", "potet", "wind_speed",
    "streamflow", "snowdepth", "solrad", "stage"};

// The kinds of the value sheets after "Concentration", in sheet order.
const int kClimateKinds[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 12};

const QString kPointSheet = QStringLiteral("ObservationPoints");
// The import asks for "LayerProportion", which finds this sheet because findSheet ignores case.
const QString kProportionSheet = QStringLiteral("layerProportion");

// One cell as read by readExcelCell; unreadable cells keep the caller's default. A number's text
// is made only when it is asked for.
struct Cell
{
    // Stays false for a cell that could not be read. The callers test it before they take a value,
    // so that an unreadable cell leaves the default of the point or value being filled.
    bool readable = false;
    int type = 0;
    QString string;
    double number = 0.0;

    Cell(const WorkbookSheet* sheet, int row, int column)
    {
        readable = readExcelCellValue(sheet, row, column, type, string, number);
    }
    QString text() const
    {
        // An unreadable cell gives the empty string here, not the text of the number 0.
        return !readable || type == WorkbookSheet::CellString ? string : excelNumberText(number);
    }
    double real() const { return type == WorkbookSheet::CellString ? string.toDouble() : number; }
    // The integer of the cell: a number truncated toward zero, a text by integer conversion.
    int integer() const { return type == WorkbookSheet::CellString ? string.toInt() : int(number); }
};

void writeHeaders(WorkbookSheet* sheet, const QStringList& headers, WorkbookFormat* style)
{
    for (int column = 0; column < headers.size(); ++column)
        sheet->writeStr(0, column, headers[column], style);
}

QString logNumber(double value)
{
    // Six significant digits remain in the log, so -122.4194155 appears as -122.419. The text is
    // for reading only; the coordinates themselves are not changed by it.
    return QString::number(roundTo(value, 6), 'g', 6);
}

}  // namespace

ObservationWorkbook::ObservationWorkbook(ZObservation& set)
    : m_set(set), m_modelObject(set.modelObject()), m_grid(set.grid())
{
}

QString ObservationWorkbook::sheetNameOfKind(int kind)
{
    return kind >= 0 && kind < ZObservation::kTypeCount ? QString::fromLatin1(kKindSheets[kind]) : QString();
}

bool ObservationWorkbook::cartesian() const
{
    return m_set.inCartesianProject();
}

int ObservationWorkbook::layerCount() const
{
    // Without a grid there are 0 layers: verifyPoints then refuses every layer but -1, and
    // importPoints adds no proportions.
    return m_grid ? std::max(0, m_grid->GetNumberOfLayers()) : 0;
}

// The spreadsheet date-times of one series: the model's start plus each elapsed time (0 without
// a model time).
std::optional<ExcelDateClock> ObservationWorkbook::dateClock(const QList<TimeValue>& values) const
{
    if (!m_grid || !m_grid->discretization || values.isEmpty())
        return std::nullopt;
    // The series need not be in time order, so the clock's range is taken from the smallest and
    // largest elapsed time and not from the first and last value.
    const auto [first, last] = std::minmax_element(values.cbegin(), values.cend(), [](const TimeValue& a, const TimeValue& b) {
        return a.elapsedTime < b.elapsedTime;
    });
    return ExcelDateClock(m_modelObject->m_startDateTime, m_modelObject->timeUnit, first->elapsedTime,
                          last->elapsedTime);
}

double ObservationWorkbook::excelDateTime(const std::optional<ExcelDateClock>& clock, double elapsedTime)
{
    return clock ? clock->serialAt(elapsedTime) : 0.0;
}

// ---- Export ----

bool ObservationWorkbook::exportToFile(const QString& fileName, QString* error)
{
    // A book that cannot be created is reported with an empty error text, a failed save with the
    // book's own message. The caller can tell the two apart only by that text.
    std::unique_ptr<Workbook> book = createExcelBook(fileName);
    if (!book) {
        if (error)
            error->clear();
        return false;
    }
    write(*book);
    if (book->save(fileName))
        return true;
    if (error)
        *error = book->errorMessage();
    return false;
}

void ObservationWorkbook::write(Workbook& book)
{
    WorkbookFont* bold = book.addFont();
    bold->setBold(true);
    Styles styles;
    styles.header = book.addFormat();
    styles.header->setFont(bold);
    styles.header->setAlignH(WorkbookFormat::AlignCenter);
    styles.header->setAlignV(WorkbookFormat::AlignVCenter);
    styles.header->setWrap(true);
    styles.header->setBorder(WorkbookFormat::BorderThin);
    styles.header->setFillPattern(WorkbookFormat::FillSolid);
    styles.header->setPatternForegroundColor(QColor(255, 255, 0));  // palette colour 13
    styles.number = book.addFormat();
    styles.number->setAlignH(WorkbookFormat::AlignLeft);
    styles.date = book.addFormat();
    styles.date->setNumFormat(book.addCustomNumFormat(QStringLiteral("mm/dd/yyyy hh:mm:ss")));

    const bool plain = cartesian();
    // The columns written here are those verifyPoints and importPoints read by number: active,
    // name, label, layer, Y or latitude, X or longitude, elevation. The headers are not consulted
    // on import, so moving a column means changing all three methods.
    WorkbookSheet* points = book.addSheet(kPointSheet);
    points->setCol(0, 5, 20);
    writeHeaders(points, {"Active", "PointName", "Label", "Layer", plain ? "Y" : "Latitude", plain ? "X" : "Longitude",
                          "Elevation"},
                 styles.header);
    int row = 1;
    for (const ObservationPoint& point : qAsConst(m_set.points)) {
        points->writeNum(row, 0, point.active ? 1 : 0);
        points->writeStr(row, 1, point.name);
        points->writeStr(row, 2, point.label);
        // Layers count from 1 in the workbook. The spread value -1 is written as 0 and comes back
        // as -1 when the import subtracts 1 again.
        points->writeNum(row, 3, point.Layer + 1);
        points->writeNum(row, 4, roundTo(point.geographic.y, 6));
        points->writeNum(row, 5, roundTo(point.geographic.x, 6));
        points->writeNum(row, 6, roundTo(point.elevation, 6));
        ++row;
    }
    WorkbookSheet* head = book.addSheet(sheetNameOfKind(ZObservation::Head));
    WorkbookSheet* drawdown = book.addSheet(sheetNameOfKind(ZObservation::Drawdown));
    WorkbookSheet* concentration = book.addSheet(sheetNameOfKind(ZObservation::Concentration));
    exportObservedValues(head, ZObservation::Head, styles);
    exportObservedValues(drawdown, ZObservation::Drawdown, styles);
    exportConcentrationValues(concentration, styles);
    QList<WorkbookSheet*> climate;
    for (int kind : kClimateKinds)
        climate << book.addSheet(sheetNameOfKind(kind));
    for (int i = 0; i < climate.size(); ++i)
        exportObservedValues(climate[i], kClimateKinds[i], styles);
    exportObservedValues(book.addSheet(sheetNameOfKind(ZObservation::Stage)), ZObservation::Stage, styles);
    exportLayerProportions(book.addSheet(kProportionSheet), styles);
}

// Writes one row for each stored value of one kind. The series come straight from the stored rows
// in a single query, without being loaded into the points. The headers are written first, so a
// kind without a key, or a set without a model, still gets a sheet with its header row.
void ObservationWorkbook::exportObservedValues(WorkbookSheet* sheet, int kind, const Styles& styles)
{
    writeHeaders(sheet,
                 {QStringLiteral("PointName"), QStringLiteral("SimulationTime"), QStringLiteral("Value"),
                  QStringLiteral("Weight"), QStringLiteral("DateTime")},
                 styles.header);
    const QString key = kind == ZObservation::Concentration ? QString() : ZObservation::typeKey(kind);
    if (key.isEmpty() || !m_modelObject)
        return;
    const QHash<QString, QList<TimeValue>> series =
        ObservationSeriesRows::readEveryPoint(m_modelObject->m_id, key);
    int row = 1;
    for (ObservationPoint& point : m_set.points) {
        // The stored rows carry the point ids in upper case, so the look-up needs the same form. A
        // point without rows gives an empty list and writes nothing.
        const QList<TimeValue> values = series.value(point.id.toUpper());
        const std::optional<ExcelDateClock> clock = dateClock(values);
        for (const TimeValue& value : qAsConst(values)) {
            sheet->writeStr(row, 0, point.name);
            sheet->writeNum(row, 1, value.elapsedTime, styles.number);
            sheet->writeNum(row, 2, value.observedValue, styles.number);
            sheet->writeNum(row, 3, value.weight, styles.number);
            // The date is written beside the simulation time, which is the column the import
            // prefers. elapsedTimeOfCell turns to the date only if the time cell cannot be read.
            sheet->writeNum(row, 4, excelDateTime(clock, value.elapsedTime), styles.date);
            ++row;
        }
    }
}

void ObservationWorkbook::exportConcentrationValues(WorkbookSheet* sheet, const Styles& styles)
{
    // Maps the id of each active species to its upper-case display name, the form in which both
    // verification and import compare species.
    QMap<QString, QString> speciesNames;
    if (m_modelObject)
        for (const species& s : m_set.transport()->getActiveSpecies())
            speciesNames.insert(s.id, s.displayName.toUpper());
    writeHeaders(sheet,
                 {QStringLiteral("PointName"), QStringLiteral("SimulationTime"), QStringLiteral("Value"),
                  QStringLiteral("Weight"), QStringLiteral("Species"), QStringLiteral("DateTime")},
                 styles.header);
    // Must come before the loop: unlike the other kinds, concentrations are taken from the points'
    // own concentrationObserved maps, which this call fills.
    m_set.LoadObservedValues(ZObservation::Concentration);
    int row = 1;
    for (const ObservationPoint& point : qAsConst(m_set.points)) {
        for (auto it = point.concentrationObserved.cbegin(); it != point.concentrationObserved.cend(); ++it) {
            // A series of a species that is not active has no name to write and is left out of the
            // workbook.
            if (!speciesNames.contains(it.key()))
                continue;
            const std::optional<ExcelDateClock> clock = dateClock(it.value());
            for (const TimeValue& value : it.value()) {
                sheet->writeStr(row, 0, point.name);
                sheet->writeNum(row, 1, value.elapsedTime, styles.number);
                sheet->writeNum(row, 2, value.observedValue, styles.number);
                sheet->writeNum(row, 3, value.weight, styles.number);
                sheet->writeStr(row, 4, speciesNames.value(it.key()));
                sheet->writeNum(row, 5, excelDateTime(clock, value.elapsedTime), styles.date);
                ++row;
            }
        }
    }
}

void ObservationWorkbook::exportLayerProportions(WorkbookSheet* sheet, const Styles& styles)
{
    writeHeaders(sheet, {QStringLiteral("PointName"), QStringLiteral("Layer"), QStringLiteral("Proportion")},
                 styles.header);
    const int layers = layerCount();
    int row = 1;
    for (ObservationPoint& point : m_set.points) {
        // Fills the set's own points, not copies, up to the number of grid layers: with three
        // layers {0.5} becomes {0.5, 0, 0}. A longer list is not cut, and its extra entries are
        // written as rows too.
        while (point.TierBlend.size() < layers)
            point.TierBlend.append(0.0);
        for (int i = 0; i < point.TierBlend.size(); ++i) {
            sheet->writeStr(row, 0, point.name);
            sheet->writeNum(row, 1, i + 1, styles.number);
            sheet->writeNum(row, 2, point.TierBlend[i], styles.number);
            ++row;
        }
    }
}

// ---- Verification ----

QString ObservationWorkbook::newImportLogPath(const QString& modelFolderPath)
{
    // No separator is added, so modelFolderPath must end with one. Giving both arguments to a
    // single arg() call keeps a '%' sequence in the path from being replaced. The new key gives
    // each import a log of its own.
    return QStringLiteral("%1ObservationImportLog_%2.txt").arg(modelFolderPath, createGuidKey());
}

WorkbookSheet* ObservationWorkbook::findSheet(const Workbook& book, const QString& name)
{
    for (int i = 0; i < book.sheetCount(); ++i) {
        WorkbookSheet* sheet = book.getSheet(i);
        // The first sheet whose name matches without regard to case wins; a null result means
        // there is none, and the verifying and importing methods take that as nothing to do.
        if (sheet && sheet->name().compare(name, Qt::CaseInsensitive) == 0)
            return sheet;
    }
    return nullptr;
}

// Checks a workbook without changing the set, and writes what it finds to the log. False with
// *logOpened false means that the log could not be opened and nothing was checked; false with it
// true means that the log lists errors.
bool ObservationWorkbook::verify(const QString& fileName, const QString& logPath, bool* logOpened)
{
    QFile file(logPath);
    *logOpened = openAtOwnName(file, QIODevice::WriteOnly | QIODevice::Truncate);
    if (!*logOpened)
        return false;
    QTextStream log(&file);
    log.setCodec("System");
    log << "Verify the following Excel workbook:\r\n" << fileName << "\r\n";
    int errors = 0;
    Workbook book;
    if (!book.load(fileName)) {
        log << "Failed to open the Excel workbook.\r\n";
        if (!book.errorMessage().isEmpty())
            log << book.errorMessage() << "\r\n";
        ++errors;
    }
    const bool loaded = errors == 0;
    WorkbookSheet* points = loaded ? findSheet(book, kPointSheet) : nullptr;
    // A workbook that failed to load also ends up here, so it gets both messages in the log.
    // verifyPoints accepts the null sheet and adds no further error.
    if (!points) {
        log << "Failed to open the Observation Point sheet from the Excel workbook.\r\n";
        ++errors;
    }
    // Filled by verifyPoints and then used as the list of known points for the value sheets, which
    // is why the point sheet is checked first.
    QStringList names;
    errors += verifyPoints(points, log, &names);
    if (loaded) {
        errors += verifyValues(findSheet(book, sheetNameOfKind(ZObservation::Head)),
                               QStringLiteral("Check the head values."), names, nullptr, log);
        errors += verifyValues(findSheet(book, sheetNameOfKind(ZObservation::Drawdown)),
                               QStringLiteral("Check the drawdown values."), names, nullptr, log);
        QStringList species;
        if (m_modelObject)
            for (const ::species& s : m_set.transport()->getActiveSpecies())
                species << s.displayName.toUpper();
        // The species list is passed for concentrations only; the null pointer given for head and
        // drawdown switches the species test off.
        errors += verifyValues(findSheet(book, sheetNameOfKind(ZObservation::Concentration)),
                               QStringLiteral("Check the concentration values."), names, &species, log);
    }
    log.flush();
    return errors == 0;
}

int ObservationWorkbook::verifyPoints(const WorkbookSheet* sheet, QTextStream& log, QStringList* names)
{
    log << "Check the observation points.\r\n";
    if (!sheet)
        return 0;
    const bool plain = cartesian();
    const int layers = layerCount();
    int errors = 0;
    QStringList upperNames;
    const int lastRow = sheet->lastRow();
    // Row 0 holds the headers, and lastRow() is used as the row after the last one, so a sheet
    // with only headers runs no iteration.
    for (int row = 1; row < lastRow; ++row) {
        ObservationPoint point;
        const Cell name(sheet, row, 1), label(sheet, row, 2), layer(sheet, row, 3), y(sheet, row, 4), x(sheet, row, 5);
        if (name.readable)
            point.name = name.text();
        if (label.readable)
            point.label = label.text();
        if (layer.readable)
            point.Layer = layer.integer() - 1;
        if (y.readable)
            point.geographic.y = y.real();
        if (x.readable)
            point.geographic.x = x.real();
        // row + 1 is the number the spreadsheet itself shows: the first data row, row 1 here, is
        // logged as row 2.
        log << QStringLiteral("Row %1: Name, Label layer, %2 = %3, %4, %5, %6, %7\r\n")
                   .arg(row + 1)
                   .arg(plain ? QStringLiteral("Y, X") : QStringLiteral("Latitude, Longitude"), point.name,
                        point.label, QString::number(point.Layer), logNumber(point.geographic.y),
                        logNumber(point.geographic.x));
        if (!plain) {
            const double lat = point.geographic.y, lng = point.geographic.x;
            double mx = 0.0, my = 0.0;
            if (lat < -85 || lat > 85 || lng < -180 || lng > 180
                || geodeticToMercator(lat, lng, QStringLiteral("WGE"), &mx, &my, QStringLiteral("WGE")) != 0)
                log << "  The geographic coordinates are invalid. Latitude must lie between -85 and 85. Longitude "
                       "must lie between -180 and 180.\r\n";
        }
        // point.Layer is already 0-based here, while the message speaks in the sheet's numbers.
        // With three layers the sheet may hold 0 to 3, which become -1 to 2; a 4 becomes 3 and is
        // refused.
        if (point.Layer < -1 || point.Layer >= layers) {
            log << QStringLiteral("  Layer must lie between 0 and %1\r\n").arg(layers);
            ++errors;
        }
        if (upperNames.contains(point.name.toUpper())) {
            log << QStringLiteral("  Duplicate observation point name \"%1\" found in the Excel workbook.\nNote that "
                                  "observation point names are case-insensitive.")
                       .arg(point.name);
            ++errors;
        }
        if (const QString refused = ZObservation::pointNameProblem(point.name); !refused.isEmpty()) {
            log << QStringLiteral("  %1\r\n").arg(refused);
            ++errors;
        }
        // The upper-case list serves the duplicate test, while *names keeps the spelling that
        // verifyValues compares exactly. A refused point is listed as well, so its value rows are
        // not reported as unknown on top of it.
        upperNames << point.name.toUpper();
        *names << point.name;
    }
    return errors;
}

int ObservationWorkbook::verifyValues(const WorkbookSheet* sheet, const QString& title, const QStringList& names,
                                      const QStringList* speciesNames, QTextStream& log)
{
    // A missing or empty value sheet is no error, since a workbook need not hold every kind.
    if (!sheet || sheet->lastRow() < 1)
        return 0;
    log << title << "\r\n";
    int errors = 0;
    const int lastRow = sheet->lastRow();
    for (int row = 1; row < lastRow; ++row) {
        const Cell name(sheet, row, 0), time(sheet, row, 1);
        const QString pointName = name.readable ? name.text() : QString();
        if (!names.contains(pointName)) {
            log << QStringLiteral("  Row %1: Observation point name \"%2\"does not exist.\r\n").arg(row + 1).arg(pointName);
            ++errors;
        }
        // A time cell that cannot be read is passed over here, because the import can take the
        // time from the date column instead.
        if (time.readable && time.real() < 0) {
            log << QStringLiteral("  Row %1: Time must be >= 0.\r\n").arg(row + 1);
            ++errors;
        }
        if (speciesNames) {
            const Cell species(sheet, row, 4);
            const QString upper = species.readable ? species.text().toUpper() : QString();
            // Compared in upper case on both sides, so "Tracer" in the sheet matches an active
            // species shown as "tracer". An unreadable cell counts as an empty name and is
            // reported under it.
            if (!speciesNames->contains(upper)) {
                log << QStringLiteral("  Row %1: The species name \"%2\" does not exist.\r\n").arg(row + 1).arg(upper);
                ++errors;
            }
        }
    }
    return errors;
}

// ---- Import ----

bool ObservationWorkbook::importFile(const QString& fileName)
{
    Workbook book;
    // Nothing has been changed up to this point, so a workbook that does not load leaves the set
    // as it was.
    if (!book.load(fileName))
        return false;
    // Every row the import stores goes into one transaction on one connection.
    const QString project = ModelDataStore::workingDatabasePath();
    std::optional<ZDatabase::Batch> batch;
    if (!project.isEmpty())
        batch.emplace(project);
    // Must run before DeleteAllPoints, which comes next: the recorded ids let importPoints give a
    // point of the same name its earlier id, under which its series rows are stored.
    for (const ObservationPoint& point : qAsConst(m_set.points))
        m_set.AllName2ID.insert(point.name, point.id);
    m_set.DeleteAllPoints();
    const NameMap names = importPoints(findSheet(book, kPointSheet));
    m_set.SaveBasicSettingsXML();
    importObservedValues(book, findSheet(book, sheetNameOfKind(ZObservation::Head)), names, ZObservation::Head);
    importObservedValues(book, findSheet(book, sheetNameOfKind(ZObservation::Drawdown)), names, ZObservation::Drawdown);
    importConcentrationValues(book, findSheet(book, sheetNameOfKind(ZObservation::Concentration)), names);
    // Relies on the kinds from Tmax to Stage being consecutive; they are the ones after
    // concentration, which has its own import because of its species column.
    for (int kind = ZObservation::Tmax; kind <= ZObservation::Stage; ++kind) {
        WorkbookSheet* sheet = findSheet(book, sheetNameOfKind(kind));
        // Streamflow is also accepted from a sheet called "runoff", but only when there is no
        // "streamflow" sheet.
        if (!sheet && kind == ZObservation::Streamflow)
            sheet = findSheet(book, QStringLiteral("runoff"));
        importObservedValues(book, sheet, names, kind);
    }
    WorkbookSheet* proportions = findSheet(book, QStringLiteral("LayerProportion"));
    importLayerProportions(proportions ? proportions : findSheet(book, QStringLiteral("tierblend")), names);
    m_set.RebuildNameIndex();
    // Without an open batch there is nothing to commit and the import counts as done; otherwise
    // the result is that of the commit.
    return !batch || !batch->isOpen() || batch->commit();
}

// Builds the points from the sheet, adds them to the set and returns the id of each name for the
// other sheets. A missing sheet gives an empty map, so the value rows that follow find no point
// and are skipped.
ObservationWorkbook::NameMap ObservationWorkbook::importPoints(const WorkbookSheet* sheet)
{
    NameMap names;
    if (!sheet)
        return names;
    const bool plain = cartesian();
    const int layers = layerCount();
    ZModflowDiscretization* dis = m_grid ? m_grid->discretization : nullptr;
    const int lastRow = sheet->lastRow();
    for (int row = 1; row < lastRow; ++row) {
        ObservationPoint point;
        while (point.TierBlend.size() < layers)
            point.TierBlend.append(0.0);
        const Cell active(sheet, row, 0), name(sheet, row, 1), label(sheet, row, 2), layer(sheet, row, 3),
            y(sheet, row, 4), x(sheet, row, 5), elevation(sheet, row, 6);
        if (active.readable)
            point.active = active.integer() != 0;
        if (name.readable)
            point.name = name.text();
        if (label.readable)
            point.label = label.text();
        // Turns the sheet's count from 1 into a 0-based layer: 3 becomes 2, and 0 becomes -1 for a
        // point spread over layers.
        if (layer.readable)
            point.Layer = layer.type == WorkbookSheet::CellString ? layer.string.toInt() - 1 : int(layer.number - 1);
        if (y.readable)
            point.geographic.y = y.real();
        if (x.readable)
            point.geographic.x = x.real();
        if (elevation.readable)
            point.elevation = elevation.real();
        // In a cartesian project the entered X and Y are the map coordinates already. Otherwise
        // this is only a start, replaced by the projected longitude and latitude.
        point.mercator = point.geographic;
        if (!plain)
            geodeticToMercator(point.geographic.y, point.geographic.x, QStringLiteral("WGE"), &point.mercator.x,
                               &point.mercator.y, QStringLiteral("WGE"));
        // The position within the cell has to be set before UpdateInterpolationWeights, which
        // works from mercator and local.
        if (dis)
            point.local = dis->GetCellFraction(point.mercator.x, point.mercator.y);
        // A point in one layer gets its whole share there: with three layers, Layer 1 gives {0, 1,
        // 0}. For -1 the list stays all zero until importLayerProportions fills it.
        if (point.Layer >= 0 && point.Layer < point.TierBlend.size())
            point.TierBlend[point.Layer] = 1.0;
        point.UpdateInterpolationWeights(m_grid);
        // Reads the col and row that UpdateInterpolationWeights has just set, so it cannot move
        // above that call.
        point.inGrid = point.col != -1 && point.row != -1;
        // A name the set held before takes its earlier id; any other point keeps the one it was
        // constructed with. The id must be final before the two inserts below, which use it as key
        // and as value.
        if (m_set.AllName2ID.contains(point.name))
            point.id = m_set.AllName2ID.value(point.name);
        m_set.points.insert(point.id, point);
        names.insert(point.name, point.id);
    }
    return names;
}

// Column `column` as a time, else (when unreadable) the date-time column turned into model time.
bool ObservationWorkbook::elapsedTimeOfCell(const Workbook& book, const WorkbookSheet* sheet, int row, int column,
                                            double* time) const
{
    const ModelGrid* grid = m_grid;
    const Cell simulation(sheet, row, 1);
    if (simulation.readable) {
        *time = simulation.real();
        return true;
    }
    // The caller names the date column because it differs: 4 on the ordinary value sheets, 5 on
    // the concentration sheet, where the species takes column 4. False is returned only if neither
    // cell can be read.
    const Cell dateTime(sheet, row, column);
    if (!dateTime.readable)
        return false;
    QDateTime moment;
    if (excelNumberToDateTime(&book, dateTime.real(), moment) && grid && grid->discretization)
        *time = grid->discretization->GetSimulationTime(moment);
    return true;
}

// Collects the rows of one kind in the points' own series, in sheet order, and then writes each
// series to the stored rows as a whole.
void ObservationWorkbook::importObservedValues(const Workbook& book, const WorkbookSheet* sheet, const NameMap& names,
                                               int kind)
{
    const QString key = ZObservation::typeKey(kind);
    if (!sheet || key.isEmpty() || kind == ZObservation::Concentration)
        return;
    const int lastRow = sheet->lastRow();
    for (int row = 1; row < lastRow; ++row) {
        TimeValue value;
        const Cell name(sheet, row, 0);
        if (!name.readable || !elapsedTimeOfCell(book, sheet, row, 4, &value.elapsedTime))
            continue;
        // An empty Value is no observation: it keeps the missing-value marker.
        const Cell observed(sheet, row, 2), weight(sheet, row, 3);
        if (observed.readable)
            value.observedValue = observed.real();
        if (weight.readable)
            value.weight = weight.real();
        // Two look-ups, name to id and id to point. A name that is not on the point sheet, or is
        // spelt in another case, fails the first and its row is skipped.
        const auto id = names.constFind(name.text());
        auto point = id == names.cend() ? m_set.points.end() : m_set.points.find(id.value());
        if (point == m_set.points.end())
            continue;
        ZObservation::observedSeries(*point, kind)->append(value);
    }
    // A point without values and without stored rows has nothing to replace.
    const QSet<QString> stored =
        m_modelObject ? ObservationSeriesRows::pointsWithRows(m_modelObject->m_id, key) : QSet<QString>();
    for (ObservationPoint& point : m_set.points) {
        const QList<TimeValue>& values = *ZObservation::observedSeries(point, kind);
        // A point that kept its earlier id may still have rows from before the import. Writing its
        // empty series removes them, so old values do not live on beside the new sheet.
        if (!values.isEmpty() || stored.contains(point.id.toUpper()))
            ObservationPoint::writeTimeValuesToDB(m_modelObject, key, values, point.id, QString());
    }
}

void ObservationWorkbook::importConcentrationValues(const Workbook& book, const WorkbookSheet* sheet,
                                                    const NameMap& names)
{
    if (!sheet || !m_modelObject)
        return;
    const QList<species> active = m_set.transport()->getActiveSpecies();
    QMap<QString, QString> speciesIds;
    for (const species& s : active)
        speciesIds.insert(s.displayName.toUpper(), s.id);
    const int lastRow = sheet->lastRow();
    for (int row = 1; row < lastRow; ++row) {
        TimeValue value;
        const Cell name(sheet, row, 0), observed(sheet, row, 2), weight(sheet, row, 3), speciesName(sheet, row, 4);
        elapsedTimeOfCell(book, sheet, row, 5, &value.elapsedTime);
        if (observed.readable)
            value.observedValue = observed.real();
        if (weight.readable)
            value.weight = weight.real();
        const QString pointName = name.readable ? name.text() : QString();
        // An unknown or inactive species gives an empty id, and the test below drops the row.
        const QString speciesId = speciesIds.value(speciesName.readable ? speciesName.text().toUpper() : QString());
        auto point = m_set.points.find(names.value(pointName));
        if (!names.contains(pointName) || point == m_set.points.end() || speciesId.isEmpty())
            continue;
        point->concentrationObserved[speciesId].append(value);
    }
    const QString key = ZObservation::typeKey(ZObservation::Concentration);
    // Empty series are written too, which clears what an earlier set stored for the same point and
    // species. Rows of species that are not active are not touched.
    for (ObservationPoint& point : m_set.points)
        for (const species& s : active)
            ObservationPoint::writeTimeValuesToDB(m_modelObject, key, point.concentrationObserved.value(s.id), point.id,
                                                  s.id);
}

void ObservationWorkbook::importLayerProportions(const WorkbookSheet* sheet, const NameMap& names)
{
    if (!sheet)
        return;
    const int layers = layerCount();
    const int lastRow = sheet->lastRow();
    for (int row = 1; row < lastRow; ++row) {
        const Cell name(sheet, row, 0), layer(sheet, row, 1), proportion(sheet, row, 2);
        const auto id = name.readable ? names.constFind(name.text()) : names.cend();
        auto point = id == names.cend() ? m_set.points.end() : m_set.points.find(id.value());
        if (point == m_set.points.end())
            continue;
        // Starts from the proportions importPoints gave the point and changes just the layer named
        // in this row; layers without a row keep what they had. For a spread point, rows (1, 0.25)
        // and (2, 0.75) in a three-layer grid give {0.25, 0.75, 0}.
        ObservationPoint copy = *point;
        while (copy.TierBlend.size() < layers)
            copy.TierBlend.append(0.0);
        // An unreadable layer becomes 0, which the range test below rejects like any other number
        // outside 1 to the size of the list.
        const int number = layer.readable ? layer.integer() : 0;
        if (number >= 1 && number <= copy.TierBlend.size())
            copy.TierBlend[number - 1] = proportion.readable ? proportion.real() : 0.0;
        *point = copy;
    }
    // importFile saved the settings before the proportions were read, so they are saved again with
    // the changed points.
    m_set.SaveBasicSettingsXML();
}
