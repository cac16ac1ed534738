#pragma once

#include "core/model/PackageSinkSources.h"
#include "core/model/PackagePest.h"
#include "core/model/PackageRefinement.h"
#include "core/model/PackageSections.h"
#include "core/model/CellEditPlace.h"
#include "core/model/ModelGrid.h"
#include "core/packages/ZModflowFlowPackage.h"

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

// Base of the two stream packages, the stream package (ZModflowSTRPackage) and the
// streamflow-routing package (ZModflowSFR2Package): their identity set alike, the budget unit
// they share, the end of a package the model may be editing, the view refreshed
// after a data tool changed the reaches, the choice of the reach shapefile's file, and the steps
// their reach edits share.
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
};

template <class Reach>
void ZModflowStreamPackage::showReaches(const QList<Reach>& reaches, int Reach::*segment, int period)
{
    displayCells.clear();
    for (const Reach& reach : reaches) {
        ModflowCell shown;
        shown.Column = reach.Column;
        shown.Row = reach.Row;
        shown.Layer = reach.Layer;
        shown.values[0] = reach.*segment;
        displayCells.append(shown);
    }
    loadedPeriod = period == -1 ? grid().currentStressPeriod : period;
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
