#pragma once

#include "core/model/PackageSinkSources.h"
#include "core/model/PackagePest.h"
#include "core/model/PackageRefinement.h"
#include "core/model/PackageSections.h"
#include "core/model/CellEditPlace.h"
#include "core/model/ModelGrid.h"
#include "core/model/ShapeValueApplication.h"
#include "core/packages/base/ZModflowFlowPackage.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamWriter>

#include <functional>
#include <optional>

class ModflowCell;
class ModflowInputReader;
class QTextStream;
class QXmlStreamReader;

// Base of the two stream packages, the stream package (ZModflowSTRPackage) and the
// streamflow-routing package (ZModflowSFR2Package): their identity set alike, the budget unit
// they share, the end of a package the model may be editing, the view refreshed
// after a data tool changed the reaches, the choice of the reach shapefile's file, the steps
// their reach edits share, their reach files and array imports, and the storage of their
// settings and polylines.
class ZModflowStreamPackage : public ZModflowFlowPackage,
                              public PackageSinkSources,
                              public PackagePest,
                              public PackageRefinement,
                              public PackageSections
{
    Q_OBJECT

public:
    static constexpr int kBudgetUnit = 508;

    ~ZModflowStreamPackage() override;

    // The reaches of the model's current period as a shapefile into the named file; false when
    // it cannot be written.
    virtual bool ExportReachesToShapefile(const QString& fileName) = 0;
    // The same into the file the person chooses.
    void ExportToShapefile(const QString& fileName) override;

    // What both reach dialogs are asked and answer: where the edit is (the map's current cell, a
    // section's cell or a Reset: the current cell) and its cell, and copies of the cell's reaches
    // (a new one where it has none); on acceptance the reaches, of which those with a segment
    // number above 0 are kept, and for a Reset the scope: 0 the current layer, 1 the whole grid.
    template <class Record>
    struct ReachEdit {
        using Reach = Record;
        bool reset = false;
        QList<Reach> reaches;
        int scope = 0;
        CellEditPlace place = CellEditPlace::CurrentCell;
        int layer = 0;
        int row = 0;
        int column = 0;
    };

    // A reach's cell indices from its layer, row and column.
    void updateCellIndices(ModflowCell& reach) const;
    // Whether the period's status says its data exist and are used.
    bool periodHasData(int period) const;
    // The model's periods of which that is so, in order.
    QList<int> periodsWithData() const;
    // The items of a free-format line of a stream file: split at commas and the ASCII white
    // space, empty parts dropped.
    static QStringList lineItems(const QString& line);

protected:
    // The cell an edit at `place` works on: the model's current cell for the map's edit and a
    // Reset, the given one for a section window's.
    void editedCell(CellEditPlace place, int& layer, int& row, int& column) const;
    // The request for the reaches (of `all`) in the cell an edit at `place` works on;
    // newReach(layer, row, column) gives the reach offered where the cell has none. None without
    // a model.
    template <class Request, class NewReach>
    std::optional<Request> reachEditRequest(CellEditPlace place, int layer, int row, int column,
                                            const QList<typename Request::Reach>& all, NewReach newReach) const;
    // The answered reaches whose segment number is above 0, their cell indices set.
    template <class Reach>
    QList<Reach> keptReaches(const QList<Reach>& answered, int Reach::*segment) const;
    // Every cell a Reset fills, layer by layer and row by row: those of the current layer
    // (scope 0) or of the whole grid (1).
    void forEachResetCell(int scope, const std::function<void(int layer, int row, int column)>& fill) const;
    // After an accepted reach edit at the cell: the period drawn again and the package's settings
    // stored; the tree item updated when the cell is on the current layer and the property table
    // when it is the current cell.
    void afterReachEdit(int layer, int row, int column);
    virtual void storeSettings() = 0;
    // What tells the stream packages apart before their settings are read.
    struct Identity {
        PackageKind kind;
        QColor colour;
        int shapeValueCount = 1;
    };
    ZModflowStreamPackage(const PackageParts& parts, ZItemLink* item, const Identity& identity);

    // The model's current period drawn again and the tree item updated.
    void refreshView();

    // One record line of a reach file as its reader hands it on: the file's stream (the messages
    // of a field that cannot be read name its line), the reader of the lines after it and the
    // line's fields.
    struct ReachRecord {
        QTextStream& in;
        ModflowInputReader& lines;
        QStringList fields;
    };
    // Reads a reach file (".SFR2Cells", ".STRCells"): header lines (empty or "#") of which one
    // holds one of the `markers` (in capitals), the version line, the count line and that many
    // records; a comment line or one of fewer than `fieldCount` fields uses up its record. A
    // record's reach takes its place from its first three fields (1-based layer, row and column)
    // and the rest from `readRest(record, reach)`; a reach outside the grid is dropped. The
    // reaches read replace `reaches` once the whole file is read, the package then marked changed
    // when there are any, and drawn again. False, after the message, when the file cannot be
    // opened, names no marker or a record cannot be read: the reaches stay.
    template <class Reach, class ReadRest>
    bool importReachFile(const QString& fileName, const QStringList& markers, int fieldCount, QList<Reach>& reaches,
                         ReadRest readRest);
    // Writes a reach file: the marker line, the version and the count lines, then
    // `writeReach(out, i)` for each of the `count` reaches. False, after the message, when it
    // cannot be written.
    bool exportReachFile(const QString& fileName, const QString& marker, int count,
                         const std::function<void(QTextStream& out, int reach)>& writeReach);
    // A value of the reaches on the model's current layer from a file of one layer's array
    // (format 0: 2-D matrix, 1: 2-D MODFLOW array) within `area`: a reach's value(reach) and its
    // cell's value combined by `operation` (ShapeValueApplication) go to setValue(reach, result);
    // a cell without a value changes nothing. The package is marked changed when a reach changed,
    // and drawn again. False, changing no reach, when the file cannot be opened or read whole
    // (after the message of a failed read).
    template <class Reach, class Value, class SetValue>
    bool importReachValues(const QString& fileName, int format, const QString& area, int operation,
                           QList<Reach>& reaches, Value value, SetValue setValue);

    // Reads the stored settings document with `read` unless the package has loaded its data or
    // there is none; what `read` answers is whether the data are loaded now.
    void readSettingsOnce(const std::function<bool(QXmlStreamReader& reader)>& read);
    // The polylines of `layer` stored under `period` (-1: those of every period), and read from
    // there unless those of `layer` and `shownPeriod` were the last read (or `force`).
    bool storePolylines(int layer, int period);
    void loadPolylines(int layer, int period, int shownPeriod, bool force);
    // The property table shows the model's current cell again.
    void showCurrentCell();
    // The reaches as the cells drawn for the period (the model's current one for -1), each
    // showing its segment number.
    template <class Reach>
    void showReaches(const QList<Reach>& reaches, int Reach::*segment, int period);
    // The reaches in the cell.
    template <class Reach>
    static QList<Reach> reachesIn(const QList<Reach>& reaches, int column, int row, int layer);
    // The matrix view of reach values: per key (the value of that index) the cells of the model's
    // current layer, each holding the value of its first reach there, 0 without one.
    template <class Reach, class Value>
    QMap<QString, QList<double>> reachDataMap(const QList<Reach>& reaches, const QStringList& keys,
                                              Value value) const;
    // The edited map back into the reaches: a cell whose value changed gives it to its first
    // reach in the current layer; a cell without a reach stays without one, and a key missing
    // from the map or of the wrong size changes nothing. True when a reach changed.
    template <class Reach, class Value, class SetValue>
    bool applyReachDataMap(QList<Reach>& reaches, const QStringList& keys, const QMap<QString, QList<double>>& edited,
                           Value value, SetValue setValue) const;

    // The package's settings document (row key + "_SettingsXML"); false when it was not stored
    // (not found).
    bool writeSettingsDocument(const QByteArray& bytes);
    bool readSettingsDocument(QByteArray& bytes) const;
    // The document of a period (row key + "_cellsXML" of the period): the element "Data" with
    // the cell data version as the attribute `versionName`, holding what `writeContent` writes.
    // With `markPeriod` the period is first marked as holding used data. False when not stored.
    bool writePeriodDocument(int period, const char* versionName, bool markPeriod,
                             const std::function<void(QXmlStreamWriter&)>& writeContent);
    // The stored document of a period; false for a negative period or without one.
    bool readPeriodDocument(int period, QByteArray& bytes) const;

    // Set while the package is destroyed: storage calls are refused meanwhile.
    bool m_Destroying = false;

private:
    // The steps of importReachFile and importReachValues that do not depend on the reach type.
    bool readReachFile(const QString& fileName, const QStringList& markers, int fieldCount,
                       const std::function<void(const ReachRecord& record)>& readRecord);
    void readReachPlace(const ReachRecord& record, ModflowCell& reach) const;
    bool liesInGrid(const ModflowCell& reach) const;
    void takeImportedReaches(bool changed);
    // The cell values of the model's current layer from the file; false when not read whole.
    bool readReachLayer(const QString& fileName, int format, const QString& area, QList<double>& cellValues);
};

template <class Reach, class ReadRest>
bool ZModflowStreamPackage::importReachFile(const QString& fileName, const QStringList& markers, int fieldCount,
                                            QList<Reach>& reaches, ReadRest readRest)
{
    QList<Reach> read;
    const bool whole = readReachFile(fileName, markers, fieldCount, [&](const ReachRecord& record) {
        Reach reach;
        readReachPlace(record, reach);
        readRest(record, reach);
        if (!liesInGrid(reach))
            return;
        updateCellIndices(reach);
        read.append(reach);
    });
    if (!whole)
        return false;
    reaches = read;
    takeImportedReaches(!read.isEmpty());
    return true;
}

template <class Reach, class Value, class SetValue>
bool ZModflowStreamPackage::importReachValues(const QString& fileName, int format, const QString& area, int operation,
                                              QList<Reach>& reaches, Value value, SetValue setValue)
{
    for (Reach& reach : reaches)
        updateCellIndices(reach);
    QList<double> cellValues;
    if (!readReachLayer(fileName, format, area, cellValues))
        return false;
    bool changed = false;
    for (Reach& reach : reaches) {
        if (reach.Layer != grid().currentLayer || reach.cellindex2D < 0 || reach.cellindex2D >= cellValues.size())
            continue;
        const double x = cellValues.at(reach.cellindex2D);
        if (x == ModflowCell::NoValue)
            continue;
        setValue(reach, ShapeValueApplication::combine(operation, value(reach), x));
        changed = true;
    }
    takeImportedReaches(changed);
    return true;
}

template <class Reach>
void ZModflowStreamPackage::showReaches(const QList<Reach>& reaches, int Reach::*segment, int period)
{
    m_displayCells.clear();
    for (const Reach& reach : reaches) {
        ModflowCell shown;
        shown.Column = reach.Column;
        shown.Row = reach.Row;
        shown.Layer = reach.Layer;
        shown.values[0] = reach.*segment;
        m_displayCells.append(shown);
    }
    setLoadedPeriod(period == -1 ? grid().currentStressPeriod : period);
}

template <class Request, class NewReach>
std::optional<Request> ZModflowStreamPackage::reachEditRequest(CellEditPlace place, int layer, int row, int column,
                                                               const QList<typename Request::Reach>& all,
                                                               NewReach newReach) const
{
    Request request;
    request.place = place;
    request.reset = place == CellEditPlace::Reset;
    editedCell(place, layer, row, column);
    request.layer = layer;
    request.row = row;
    request.column = column;
    request.reaches = reachesIn(all, column, row, layer);
    if (request.reaches.isEmpty())
        request.reaches.append(newReach(layer, row, column));
    return request;
}

template <class Reach>
QList<Reach> ZModflowStreamPackage::keptReaches(const QList<Reach>& answered, int Reach::*segment) const
{
    QList<Reach> kept;
    for (Reach reach : answered)
        if (reach.*segment > 0) {
            updateCellIndices(reach);
            kept.append(reach);
        }
    return kept;
}

template <class Reach>
QList<Reach> ZModflowStreamPackage::reachesIn(const QList<Reach>& reaches, int column, int row, int layer)
{
    QList<Reach> found;
    for (const Reach& reach : reaches)
        if (reach.Column == column && reach.Row == row && reach.Layer == layer)
            found.append(reach);
    return found;
}

template <class Reach, class Value>
QMap<QString, QList<double>> ZModflowStreamPackage::reachDataMap(const QList<Reach>& reaches, const QStringList& keys,
                                                                 Value value) const
{
    QMap<QString, QList<double>> map;
    int ncol = 0, nrow = 0, nlay = 0;
    if (!grid().GetModelSize(ncol, nrow, nlay))
        return map;
    for (int k = 0; k < keys.size(); ++k) {
        QList<double> values = QVector<double>(ncol * nrow, 0.0).toList();
        QVector<bool> taken(ncol * nrow, false);
        for (const Reach& reach : reaches) {
            if (reach.Layer != grid().currentLayer || reach.Column < 0 || reach.Column >= ncol || reach.Row < 0
                || reach.Row >= nrow)
                continue;
            const int cell = reach.Row * ncol + reach.Column;
            if (taken.at(cell))
                continue;
            taken[cell] = true;
            values[cell] = value(reach, k);
        }
        map.insert(keys.at(k), values);
    }
    return map;
}

template <class Reach, class Value, class SetValue>
bool ZModflowStreamPackage::applyReachDataMap(QList<Reach>& reaches, const QStringList& keys,
                                              const QMap<QString, QList<double>>& edited, Value value,
                                              SetValue setValue) const
{
    const QMap<QString, QList<double>> shown = reachDataMap(reaches, keys, value);
    if (shown.isEmpty())
        return false;
    const int ncol = grid().GetNumberOfColumns();
    bool changed = false;
    for (int k = 0; k < keys.size(); ++k) {
        const QList<double> before = shown.value(keys.at(k));
        const QList<double> after = edited.value(keys.at(k));
        if (after.size() != before.size())
            continue;
        QVector<bool> written(after.size(), false);
        for (Reach& reach : reaches) {
            const int cell = reach.Row * ncol + reach.Column;
            if (reach.Layer != grid().currentLayer || reach.Column < 0 || reach.Column >= ncol || cell < 0
                || cell >= after.size() || written.at(cell))
                continue;
            written[cell] = true;
            if (after.at(cell) == before.at(cell))
                continue;
            setValue(reach, k, after.at(cell));
            changed = true;
        }
    }
    return changed;
}
