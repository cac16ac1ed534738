/*
 * Moves the records of a list package in and out in bulk: cell text files, 2D arrays for one
 * field, shapefiles, a matrix view of the current layer, and two tools that change one field by an
 * operation or from another data set. They share m_Cells, the record list being edited; an import
 * changes it, sets the modified flags and then calls afterDataToolChange so that the display
 * follows. Where fieldTable() gives a table, it supplies columns, bounds and variable names;
 * without one, the cell files hold the record's values in order. Layers, rows and columns count
 * from zero in memory and from one in cell files. ModifyData and ApplySourceData also reach other
 * stress periods, through storedRecords and storeRecords.
 */
#pragma once

// The data tools of ZModflowListPackage<Record>; included at the end of ZModflowListPackage.h.

#include "core/shapes/ShapefileExport.h"
#include "core/model/DataImportRequest.h"
#include "core/formats/ModflowInputReader.h"
#include "core/exchange/ArrayExchangeFormats.h"
#include "core/model/EqualValueDisplay.h"
#include "core/model/ModelDataStore.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ImportTargetArea.h"
#include "core/model/ModelNotices.h"
#include "core/model/ShapeValueApplication.h"
#include "core/packages/list/CellFileLine.h"
#include "core/packages/list/ListDataTools.h"

#include <QMap>
#include <QSet>
#include <QVector>

#include <algorithm>
#include <limits>
#include <memory>

// Completes the layout of the package kind with a columns comment and the field count.
// ImportCellFile skips record lines with fewer fields than fieldCount, so it must match what
// exportToFile writes: layer, row and column plus the values. A record of 4 values without a field
// table gives 3 + 4 = 7 and the comment "-- Layer Row Column Value1 Value2 Value3 Value4".
template <class Record>
ZModflowListPackageBase::CellFileLayout ZModflowListPackage<Record>::cellFileLayout() const
{
    CellFileLayout layout = cellFileLayoutOfKind();
    if (fieldTable()) {
        // A columns comment set by the package kind takes precedence over the one from the table.
        if (layout.columnsComment.isEmpty())
            layout.columnsComment = fieldTable()->cellFileColumnsComment();
        layout.fieldCount = 3 + fieldTable()->cellFileColumnCount();
        return layout;
    }
    if (layout.columnsComment.isEmpty()) {
        layout.columnsComment = QStringLiteral("-- Layer Row Column");
        for (int i = 0; i < Record::valueCount(); ++i)
            layout.columnsComment += QStringLiteral(" Value%1").arg(i + 1);
    }
    layout.fieldCount = 3 + Record::valueCount();
    return layout;
}

// Without a field table a cell file holds the record's values in order.
template <class Record>
void ZModflowListPackage<Record>::appendCellFileValues(const Record& record, ArrayTextBuffer& text) const
{
    if (const RecordFieldTable<Record>* table = fieldTable()) {
        table->appendCellFileValues(record, text);
        return;
    }
    for (int i = 0; i < Record::valueCount(); ++i)
        text.appendReal(record.value(i));
}

// Gets the values as texts by writing them the way a cell file does and splitting that line again,
// so these texts and the file share one number format. The overload of cellFileRecord that takes a
// string list goes the other way.
template <class Record>
QStringList ZModflowListPackage<Record>::cellFileValues(const Record& record) const
{
    QString line;
    {
        // The scope ends both writers before the line is read, so that nothing they may still hold
        // back is missing from it.
        QTextStream out(&line);
        ArrayTextBuffer text(out);
        appendCellFileValues(record, text);
    }
    // QLatin1String refers to these bytes without owning them, so they need a name that lives as
    // long as the CellFileLine built on them.
    const QByteArray bytes = line.toLatin1();
    return CellFileLine(QLatin1String(bytes)).texts();
}

// Begins with a created record instead of a blank one, so values that the line does not supply
// keep what createdRecord gave them. The cell is 0, 0, 0 here; a caller that needs another
// position has to set it.
template <class Record>
Record ZModflowListPackage<Record>::cellFileRecord(const CellFileLine& line, int first) const
{
    Record record = createdRecord(0, 0, 0);
    readCellFileValues(line, first, record);
    return record;
}

// Reads values into an existing record, beginning at field number first. Without a field table the
// reading stops at the end of the line and leaves the remaining values as they were: with first =
// 3 and a line of 5 fields, values 0 and 1 are set and value 2 is kept.
template <class Record>
void ZModflowListPackage<Record>::readCellFileValues(const CellFileLine& line, int first, Record& record) const
{
    if (const RecordFieldTable<Record>* table = fieldTable()) {
        table->readCellFileValues(line, first, record);
        return;
    }
    for (int i = 0; i < Record::valueCount() && first + i < line.size(); ++i)
        record.setValue(i, line.real(first + i));
}

template <class Record>
Record ZModflowListPackage<Record>::cellFileRecord(const QStringList& values) const
{
    const QByteArray bytes = values.join(QLatin1Char(' ')).toLatin1();
    return cellFileRecord(CellFileLine(QLatin1String(bytes)), 0);
}

// Sets the widest range a double can hold before asking the table, so both outputs are defined
// even for a package without a field table.
template <class Record>
void ZModflowListPackage<Record>::fieldBounds(int field, double& lower, double& upper) const
{
    lower = -std::numeric_limits<double>::max();
    upper = std::numeric_limits<double>::max();
    if (fieldTable())
        fieldTable()->bounds(field, lower, upper);
}

// Puts the entry for whole records ahead of the single fields. Variable 0 therefore means a cell
// file, and variable n means field n - 1, which ImportFieldValues relies on.
template <class Record>
ZObjectData::KeyLabelList ZModflowListPackage<Record>::getImportVariables()
{
    KeyLabelList variables{{cellsEntryName(), cellsEntryName()}};
    return variables + getVariables(0, 0, 0);
}

template <class Record>
ZObjectData::KeyLabelList ZModflowListPackage<Record>::getExportVariables()
{
    return {{cellsEntryName(), cellsEntryName()}};
}

template <class Record>
ZObjectData::FilterFormatList ZModflowListPackage<Record>::getImportFormats()
{
    return getExportFormats()
           + FilterFormatList{ArrayExchangeFormats::forImport(ExchangeFormat::Matrix2D),
                              ArrayExchangeFormats::forImport(ExchangeFormat::ModflowArray2D)};
}

// Maps each import variable to the formats offered for it. Variable 0 takes the cell file formats;
// the single fields take formats 0 and 1, which ImportFieldValues reads as a 2D matrix and as a
// MODFLOW array.
template <class Record>
QMap<int, QList<int>> ZModflowListPackage<Record>::GetImportFields()
{
    QMap<int, QList<int>> fields;
    fields.insert(0, {kAllCellsFormat, kLayerCellsFormat});
    // The entry for whole records is not a field, hence the minus 1.
    const int count = getImportVariables().size() - 1;
    for (int variable = 1; variable <= count; ++variable)
        fields.insert(variable, {0, 1});
    return fields;
}

// ---- Cell files ----

template <class Record>
bool ZModflowListPackage<Record>::exportToFile(const QString& fileName, int format, int, const QList<double>&)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserInteraction::error(QStringLiteral("Could not open the selected file for writing.\n"));
        return false;
    }
    try {
        const CellFileLayout layout = cellFileLayout();
        const int layer = grid().currentLayer;
        // The number of records stands ahead of them in the file, so the selection is made first.
        // The list holds pointers into m_Cells, which must not change until the writing is done.
        QVector<const Record*> written;
        written.reserve(m_Cells.size());
        for (const Record& record : qAsConst(m_Cells))
            if (format != kLayerCellsFormat || record.Layer == layer)
                written.append(&record);
        QTextStream out(&file);
        // ImportCellFile expects this order: first line, version line, option line if the layout
        // has one, then the count. The file is opened without text translation, so the line ends
        // are written out in full.
        out << layout.firstLine << QStringLiteral("\r\n1.0 -- file version\r\n");
        if (!layout.optionLine.isEmpty())
            out << layout.optionLine << QStringLiteral("\r\n");
        out << written.size() << layout.countComment << QStringLiteral("\r\n");
        const QByteArray columnsComment = layout.columnsComment.toLatin1();
        {
            // The buffer writes through the stream, so its scope has to close before the stream is
            // flushed and its status is checked.
            ArrayTextBuffer text(out);
            for (int i = 0; i < written.size(); ++i) {
                const Record& record = *written.at(i);
                // Cell files count from one: layer 0, row 4, column 9 is written as 1 5 10.
                text.appendInteger(record.Layer + 1);
                text.appendInteger(record.Row + 1);
                text.appendInteger(record.Column + 1);
                appendCellFileValues(record, text);
                // The columns comment trails the first record line; a file without records carries
                // none.
                if (i == 0)
                    text.append(columnsComment.constData(), std::size_t(columnsComment.size()));
                text.appendLineEnd();
            }
        }
        // Flushing the stream and then the file brings out write errors, such as a full disk,
        // while they can still turn the result into false.
        out.flush();
        return out.status() == QTextStream::Ok && file.flush();
    } catch (...) {
        UserInteraction::warning(ListDataTools::failureText(std::current_exception()));
    }
    return false;
}

// Reads the records into a separate list and touches m_Cells only after the whole file has been
// gone through, so a refused or failing file leaves the present records in place. Depending on the
// format, the records read replace the whole list or just those of the current layer.
template <class Record>
bool ZModflowListPackage<Record>::ImportCellFile(const QString& fileName, int format)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        UserInteraction::error(QStringLiteral("Could not open the selected file for reading.\n"));
        return false;
    }
    const CellFileLayout layout = cellFileLayout();
    int ncol = 0, nrow = 0, nlay = 0;
    grid().GetModelSize(ncol, nrow, nlay);
    const int current = grid().currentLayer;
    RecordList read;
    QStringList leftOut;
    QString optionLine;
    try {
        const QByteArray text = file.readAll();
        int at = 0;
        // The loop looks for the layout's marker in the header lines and in the first line after
        // them, the version line. "ended" stays true until that version line is found.
        bool marked = false, ended = true;
        while (at < text.size()) {
            const QLatin1String line = CellFileLine::readLine(text, at);
            // The line is turned to upper case before the search, so a marker containing
            // lower-case letters would never match.
            marked = marked || QString(line).toUpper().contains(layout.marker);
            if (!CellFileLine(line).isHeader()) {  // the version line
                ended = false;
                break;
            }
        }
        // A file that ends within its header holds no records to take.
        if (!marked || ended) {
            UserInteraction::error(layout.refusal);
            return false;
        }
        // The option line has to be consumed here, or it would be taken for the record count.
        if (!layout.optionLine.isEmpty())
            optionLine = CellFileLine::readLine(text, at);
        const int count = CellFileLine(CellFileLine::readLine(text, at)).whole(0);
        // The count is the file's word: room for as many records as the file could hold at most.
        read.reserve(int(std::min<qint64>(std::max(count, 0), text.size() / 8 + 1)));
        // Each record starts as a copy of one created record and is read in its place in the list.
        const Record created = createdRecord(0, 0, 0);
        // The count covers lines, not accepted records: a line that is skipped or rejected still
        // uses up one of them.
        for (int i = 0; i < count && at < text.size(); ++i) {
            const CellFileLine fields(CellFileLine::readLine(text, at));
            if (fields.isHeader() || fields.size() < layout.fieldCount)
                continue;
            const int layer = fields.whole(0) - 1, row = fields.whole(1) - 1, column = fields.whole(2) - 1;
            // With the layer format, lines of other layers are passed over; otherwise a layer
            // within the grid will do. Lines outside the grid are dropped without a message.
            const bool layerTaken = format == kLayerCellsFormat ? layer == current : layer >= 0 && layer < nlay;
            if (!layerTaken || row < 0 || row >= nrow || column < 0 || column >= ncol)
                continue;
            read.append(created);
            Record& record = read.last();
            readCellFileValues(fields, 3, record);
            place(record, layer, row, column, ncol, nrow);
            // A record that does not fit is dropped silently, whereas one with a problem text is
            // listed for the user. Both were already appended, so both have to be taken off the
            // end again.
            if (!cellFileRecordFits(record)) {
                read.removeLast();
                continue;
            }
            const QString problem = cellFileRecordProblem(record);
            if (!problem.isEmpty()) {
                // The position is shown counting from one, as it stands in the file.
                leftOut << QStringLiteral("[%1, %2, %3]: %4").arg(layer + 1).arg(row + 1).arg(column + 1).arg(problem);
                read.removeLast();
            }
        }
    } catch (...) {
        UserInteraction::warning(ListDataTools::failureText(std::current_exception()));
        return false;
    }
    // The message gives the full number of records left out but spells out no more than the first
    // ten.
    if (!leftOut.isEmpty())
        UserInteraction::warning(QCoreApplication::translate("ZModflowListPackage",
                                                             "%1 records of the file are not imported:\n%2")
                                     .arg(leftOut.size())
                                     .arg(leftOut.mid(0, 10).join(QLatin1Char('\n'))));
    // This call comes while m_Cells still holds the old records.
    cellFileRead(optionLine, read);
    // For the layer format the records of the other layers stay and the new ones are added behind
    // them.
    if (format == kLayerCellsFormat)
        m_Cells.erase(std::remove_if(m_Cells.begin(), m_Cells.end(), [current](const Record& r) { return r.Layer == current; }),
                      m_Cells.end());
    else
        m_Cells = RecordList();
    if (m_Cells.isEmpty())
        m_Cells = std::move(read);
    else
        m_Cells += read;
    setModifiedFlags();
    afterDataToolChange();
    return true;
}

// ---- One field from an array file ----

template <class Record>
bool ZModflowListPackage<Record>::ImportFieldValues(const QString& fileName, int format, int variable, int operation,
                                                    const QString& area)
{
    // Variable 0 is the entry for whole records and has no field, so it is refused here together
    // with numbers past the last field.
    if (variable <= 0 || variable > getVariables(0, 0, 0).size())
        return false;
    const int field = variable - 1;
    int ncol = 0, nrow = 0, nlay = 0;
    grid().GetModelSize(ncol, nrow, nlay);
    // The grid begins filled with the no-value marker, and both branches below pass over cells
    // that still hold it. A cell the reading does not fill therefore changes nothing.
    m_currentValues = QVector<double>(ncol * nrow, ModflowCell::NoValue).toList();
    // The update branch below finds a record's value through cellindex2D, so the indices are
    // brought up to date first.
    for (Record& record : m_Cells)
        setIndices(record);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        UserInteraction::error(QStringLiteral("Could not open the selected file for reading.\n"));
        return false;
    }
    QTextStream in(&file);
    const ModflowInputReader counted(in, file.fileName());
    bool read = true;
    lastDataToolMessage.clear();
    try {
        // The file's values are taken in as they are, with Replace; the operation asked for is
        // applied later, record by record, against the present field value.
        if (format == 0)
            read = Import2DMatrix(in, ShapeValueApplication::Replace, area);
        else if (format == 1)
            read = Import2DModflowArray(in, ShapeValueApplication::Replace, area);
    } catch (...) {
        lastDataToolMessage = ListDataTools::failureText(std::current_exception());
        read = false;
    }
    // Values of a file read in part are not applied.
    if (!read || m_currentValues.size() != ncol * nrow)
        return false;
    const int layer = grid().currentLayer;
    // Creating adds a record for each cell with a value other than zero, without looking for one
    // already there, so a cell can end up with several. Values lie row by row: with 10 columns,
    // row 2, column 3 is read at 2 * 10 + 3 = 23.
    if (operation == kCreateOperation) {
        for (int row = 0; row < nrow; ++row)
            for (int column = 0; column < ncol; ++column) {
                const double v = m_currentValues.at(row * ncol + column);
                if (v == 0.0 || v == ModflowCell::NoValue)
                    continue;
                Record created = createdRecord(layer, row, column);
                created.setValue(field, v);
                m_Cells.append(created);
            }
    } else {
        for (Record& record : m_Cells) {
            // The array has no layer of its own. It goes to the current layer unless the package
            // lets a field import reach all layers, in which case each layer gets the same values.
            if ((record.Layer != layer && !fieldImportAllLayers()) || record.cellindex2D < 0
                || record.cellindex2D >= m_currentValues.size())
                continue;
            const double v = m_currentValues.at(record.cellindex2D);
            if (v != ModflowCell::NoValue)
                record.setValue(field,
                                importedFieldValue(field, ShapeValueApplication::combine(operation, record.value(field), v)));
        }
    }
    setModifiedFlags();
    afterDataToolChange();
    return true;
}

template <class Record>
bool ZModflowListPackage<Record>::importRecordFile(const DataImportRequest& request)
{
    return ImportCellFile(request.fileName, request.format);
}

template <class Record>
bool ZModflowListPackage<Record>::importRecordValues(const DataImportRequest& request)
{
    return ImportFieldValues(request.fileName, request.format, request.variable, request.manipulation, request.area);
}

// ---- Shapefile ----

template <class Record>
bool ZModflowListPackage<Record>::ExportRecordsToShapefile(const QString& fileName)
{
    // The list must outlive the call below, because the function passed to it captures the fields
    // by reference.
    const QList<ShapefileField> fields = shapefileFields();
    QList<ListDataTools::ShapefileColumn> columns;
    for (const ShapefileField& field : fields)
        columns.append({field.name, field.real, field.text ? 80 : 0});
    // The cells are collected inside a function that reads m_Cells when called, so the result
    // follows whatever records are loaded at that moment.
    return ListDataTools::writePeriodCellsShapefile(*this, fileName, columns, [this, &fields] {
        QList<ListDataTools::ShapefileCell> cells;
        for (int i = 0; i < m_Cells.size(); ++i) {
            const Record& record = m_Cells.at(i);
            if (record.Layer != grid().currentLayer)
                continue;
            // The number is the record's place in the whole list, not among those of the layer: if
            // the first two records lie on other layers, the third is numbered 3.
            ListDataTools::ShapefileCell cell{i + 1, record.Layer, record.Row, record.Column, {}};
            // Every field adds one value and one text, with 0.0 or an empty text filling in, so
            // both lists stay in step with the columns.
            for (const ShapefileField& field : fields) {
                cell.values.append(field.value ? field.value(record) : 0.0);
                cell.texts.append(field.text ? field.text(record) : QString());
            }
            cells.append(cell);
        }
        return cells;
    });
}

// Turns the table's shapefile fields into names and value functions. The functions keep pointers
// to the table's fields, so those must exist for as long as the returned list is used.
template <class Record>
QList<typename ZModflowListPackage<Record>::ShapefileField> ZModflowListPackage<Record>::shapefileFields() const
{
    QList<ShapefileField> fields;
    if (!fieldTable())
        return fields;
    for (const RecordField<Record>* field : fieldTable()->shapefileFields())
        fields.append({QByteArray(field->shapefileName()), !field->isWhole(),
                       [field](const Record& record) { return field->shownValue(record); }});
    return fields;
}

template <class Record>
void ZModflowListPackage<Record>::ExportToShapefile(const QString& fileName)
{
    // Without shapefile fields the base class does the export.
    if (shapefileFields().isEmpty())
        return ZModflowListPackageBase::ExportToShapefile(fileName);
    ExportRecordsToShapefile(fileName);
}

// ---- Modification ----

template <class Record>
std::function<bool(int)> ZModflowListPackage<Record>::dataToolArea(const QString& area) const
{
    // Without a discretization there are no cells to test an area against, so every cell counts as
    // inside.
    const ZModflowDiscretization* dis = grid().discretization;
    if (!dis)
        return [](int) { return true; };
    // The target is built once and shared, since std::function copies what it holds; copies of the
    // returned function then use the same object.
    auto target = std::make_shared<ImportTargetArea>(area, polygons, dis);
    return [target](int index2D) { return target->containsCell(index2D); };
}

// ---- The matrix view ----

template <class Record>
QMap<QString, QList<double>> ZModflowListPackage<Record>::GetDataMap() const
{
    // Gives one value per cell of the current layer for each variable, row by row, with zero where
    // no record lies. The map is empty without a field table or a grid size, and SetDataMap takes
    // that as nothing to edit.
    QMap<QString, QList<double>> map;
    int ncol = 0, nrow = 0, nlay = 0;
    if (!fieldTable() || !grid().GetModelSize(ncol, nrow, nlay))
        return map;
    const ZObjectData::KeyLabelList variables = fieldTable()->variables();
    for (int field = 0; field < variables.size(); ++field) {
        QList<double> values = QVector<double>(ncol * nrow, 0.0).toList();
        // Where several records share a cell, the first in the list is shown. A separate flag is
        // needed for this because the first record's value may itself be zero.
        QVector<bool> taken(ncol * nrow, false);
        for (const Record& record : m_Cells) {
            const int cell = record.Column + record.Row * ncol;
            if (record.Layer != grid().currentLayer || record.Column < 0 || record.Column >= ncol || record.Row < 0
                || record.Row >= nrow || taken.at(cell))
                continue;
            taken[cell] = true;
            values[cell] = record.value(field);
        }
        map.insert(variables.at(field).second, values);
    }
    return map;
}

template <class Record>
QMap<QString, QList<double>> ZModflowListPackage<Record>::GetValueRangeMap() const
{
    QMap<QString, QList<double>> ranges;
    if (!fieldTable())
        return ranges;
    const ZObjectData::KeyLabelList variables = fieldTable()->variables();
    for (int field = 0; field < variables.size(); ++field) {
        double lower = 0.0, upper = 0.0;
        fieldBounds(field, lower, upper);
        ranges.insert(variables.at(field).second, {lower, upper, 1.0});
    }
    return ranges;
}

// Writes an edited matrix view back by comparing it with what GetDataMap gives now and changing
// the cells that differ. It must pick the same record as GetDataMap, the first of each cell: with
// records of 5 and 7 in one cell the view shows 5, and editing it to 6 leaves 6 and 7.
template <class Record>
void ZModflowListPackage<Record>::SetDataMap(const QMap<QString, QList<double>>& map)
{
    const QMap<QString, QList<double>> shown = GetDataMap();
    if (shown.isEmpty())
        return;
    const ZObjectData::KeyLabelList variables = fieldTable()->variables();
    const int ncol = grid().GetNumberOfColumns();
    bool changed = false;
    for (int field = 0; field < variables.size(); ++field) {
        const QList<double> before = shown.value(variables.at(field).second);
        const QList<double> after = map.value(variables.at(field).second);
        // A variable missing from the map gives an empty list, so its field is left alone.
        if (after.size() != before.size())
            continue;
        QSet<int> written;
        for (Record& record : m_Cells) {
            const int cell = record.Column + record.Row * ncol;
            if (record.Layer != grid().currentLayer || cell < 0 || cell >= after.size() || written.contains(cell))
                continue;
            written.insert(cell);
            if (after.at(cell) == before.at(cell))
                continue;
            record.setValue(field, importedFieldValue(field, after.at(cell)));
            changed = true;
        }
    }
    // Handing back an unedited view must not mark the data as modified.
    if (!changed)
        return;
    setModifiedFlags();
    afterDataToolChange();
}

template <class Record>
void ZModflowListPackage<Record>::afterDataToolChange()
{
    RefreshDisplayCells(grid().currentStressPeriod);
    if (item())
        item()->updateObject(false);
}

// Applies an operation to one field of the records that pass the layer, area and value tests, over
// one stress period or all of them. Each period is loaded into m_Cells, changed and stored in
// turn, and the shown period is loaded again at the end.
template <class Record>
void ZModflowListPackage<Record>::ModifyData(const QString&, int field, int code, const QString& area, double value,
                                             double minimum, double maximum, int layer, int period, int species,
                                             bool allLayers, bool allPeriods)
{
    if (field < 0 || field >= Record::valueCount())
        return;
    // The loop overwrites m_Cells, so edits not yet stored have to be saved before it.
    SaveData(grid().currentStressPeriod, grid().currentLayer, species);
    const int ncol = grid().GetNumberOfColumns(), nrow = grid().GetNumberOfRows();
    const auto inArea = dataToolArea(area);
    double lower = 0, upper = 0;
    fieldBounds(field, lower, upper);
    const bool whole = wholeNumberField(field);
    QList<double> marks = QVector<double>(ncol * nrow, 0.0).toList();
    bool reached = false;
    const int first = allPeriods ? 0 : period;
    const int last = allPeriods ? grid().GetNumberOfStressPeriods() - 1 : period;
    // With 12 stress periods and allPeriods set, p runs from 0 to 11; otherwise the loop runs
    // once, for the given period. Periods without stored records are skipped.
    for (int p = first; p <= last; ++p) {
        bool found = false;
        m_Cells = storedRecords(p, found);
        if (!found)
            continue;
        for (Record& record : m_Cells) {
            if (!allLayers && record.Layer != layer)
                continue;
            if (record.Column < 0 || record.Column >= ncol || record.Row < 0 || record.Row >= nrow)
                continue;
            const double present = record.value(field);
            const int index2D = record.Row * ncol + record.Column;
            // Both limits are inclusive, and they test the value held before the operation.
            if (present < minimum || present > maximum || !inArea(index2D))
                continue;
            if (code != kCreateOperation) {  // 9 is "None (display only)" here
                // Fields of whole numbers go through the integer form of ApplyOperation, so the
                // result stored is whole too.
                if (whole) {
                    int number = int(present);
                    ApplyOperation(code, number, value, int(lower), int(upper));
                    record.setValue(field, number);
                } else {
                    double changed = present;
                    ApplyOperation(code, changed, value, lower, upper);
                    record.setValue(field, changed);
                }
            }
            // Marks are meant for the layer given and the period on screen. Data that do not
            // depend on the period are the same in every one, so there any p may set them.
            if ((p == grid().currentStressPeriod || !isPeriodDependent()) && record.Layer == layer)
                marks[index2D] = 1.0;
            reached = true;
        }
        if (code != kCreateOperation)
            storeRecords(p, m_Cells, true);
    }
    // The editor goes on with the period it shows, not with the last one changed.
    LoadData(grid().currentStressPeriod, grid().currentLayer, -1, true, true);
    QList<int> modifiedMarks;
    for (double mark : qAsConst(marks))
        modifiedMarks.append(int(mark));
    setLastModifiedMarks(modifiedMarks);
    // The marks are set even when no record was reached, which clears those of the run before; the
    // modified flags and the display of matching cells are then left out.
    if (!reached)
        return;
    // "None (display only)" changes and stores nothing: it only shows the records it reaches.
    if (code != kCreateOperation) {
        setModifiedFlags();
        if (item())
            item()->updateObject(false);
    }
    modelServices().showCellsWithValue(marks, 1.0);
    emit modelNotices().cellDataChanged(grid().GetCellIndex3D(grid().currentColumn, grid().currentRow, grid().currentLayer));
}

// Fills or combines one field with a stored data set, read layer by layer. Storing comes after the
// last layer has been read and applied, so a layer that cannot be read leaves the stored records
// unchanged.
template <class Record>
bool ZModflowListPackage<Record>::ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod,
                                                  int sourceSpecies, int code, int allLayers, int field,
                                                  const QString& area, int destinationPeriod)
{
    if (field < 0 || field >= Record::valueCount())
        return false;
    int ncol = 0, nrow = 0, nlay = 0;
    grid().GetModelSize(ncol, nrow, nlay);
    const auto inArea = dataToolArea(area);
    for (Record& record : m_Cells)
        setIndices(record);
    // When each layer has its own source, a read can fail after earlier layers have changed
    // m_Cells; this copy lets readSource put the list back.
    const RecordList before = m_Cells;
    auto readSource = [&](int layer, QList<double>& source) {
        source.clear();
        ModelDataStore::readDoubleList(modelId(), QStringLiteral("ModelData"), sourceKey, layer, sourcePeriod,
                                        sourceSpecies, source);
        // A source of any other length cannot be indexed by row * ncol + column for this grid, so
        // it counts as a failed read.
        if (source.size() == ncol * nrow)
            return true;
        UserInteraction::warning(QCoreApplication::translate("ZModflowListPackage",
                                                             "Failed to read the source data of layer %1 from the database")
                                     .arg(layer));
        m_Cells = before;
        return false;
    };
    QList<int> targetLayers;
    for (int layer = allLayers ? 0 : grid().currentLayer; layer <= (allLayers ? nlay - 1 : grid().currentLayer); ++layer)
        targetLayers << layer;
    // A source layer of -1 pairs each target layer with the same layer of the source. With 3
    // layers, -1 reads layers 0, 1 and 2 in turn, whereas source layer 2 is read once and applied
    // to all three.
    const bool eachLayersOwn = allLayers && sourceLayer == -1;
    QList<double> source;
    if (!eachLayersOwn && !readSource(sourceLayer, source))
        return false;

    if (code == kCreateOperation) {
        for (int target : qAsConst(targetLayers)) {
            if (eachLayersOwn && !readSource(target, source))
                return false;
            for (int row = 0; row < nrow; ++row)
                for (int column = 0; column < ncol; ++column) {
                    const double v = source.at(row * ncol + column);
                    // The no-value marker stands for no value: it creates nothing; nor does a
                    // cell outside the chosen area.
                    if (v == 0.0 || v == ModflowCell::NoValue || !inArea(row * ncol + column))
                        continue;
                    Record created = createdRecord(target, row, column);
                    created.setValue(field, copiedFieldValue(field, v));
                    m_Cells.append(created);
                }
        }
        storeRecords(destinationPeriod, m_Cells, true);
        setModifiedFlags();
        afterDataToolChange();
    } else {
        if (isPeriodDependent() && destinationPeriod != grid().currentStressPeriod) {
            bool found = false;
            m_Cells = storedRecords(destinationPeriod, found);
            if (!found)
                return true;
        }
        for (int target : qAsConst(targetLayers)) {
            if (eachLayersOwn && !readSource(target, source))
                return false;
            for (Record& record : m_Cells) {
                if (record.Layer != target || record.Column < 0 || record.Column >= ncol || record.Row < 0
                    || record.Row >= nrow)
                    continue;
                const int index2D = record.Row * ncol + record.Column;
                const double v = source.at(index2D);
                // A zero is combined here like any other number, unlike in the branch above, where
                // it creates no record.
                if (v == ModflowCell::NoValue || !inArea(index2D))
                    continue;
                record.setValue(field, copiedFieldValue(field, ShapeValueApplication::combine(code, record.value(field), v)));
            }
        }
        storeRecords(destinationPeriod, m_Cells, false);
        setModifiedFlags();
    }
    emit modelNotices().cellDataChanged(grid().GetCellIndex3D(grid().currentColumn, grid().currentRow, grid().currentLayer));
    return true;
}
