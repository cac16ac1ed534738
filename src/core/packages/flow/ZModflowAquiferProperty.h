#pragma once

#include "core/model/PackageCurrentCell.h"
#include "core/model/PackageLayerCopy.h"
#include "core/model/PackageLayerData.h"
#include "core/model/ArrayDataExchange.h"
#include "core/model/PackageLayerSums.h"
#include "core/model/PackageRefinement.h"
#include "core/model/PackageSections.h"
#include "core/model/PackageShapes.h"
#include "core/model/CellEditPlace.h"
#include "core/model/ZModflowPackage.h"
#include "core/packages/flow/ArrayValueEdit.h"

#include <QMap>

#include <functional>
#include <optional>

class ProgressSteps;
template <class Object>
class SettingTable;

// One cell array of a model (hydraulic conductivity, storage, starting heads, layer elevations,
// IBOUND, zones ...), told apart by its data type. One layer is held in currentValues while the
// array is edited; every layer (or the one array of a two-dimensional type, layer -1; one per
// stress period and species when the layout flags say so) is a ModelData row named by the key,
// with the layer's polygons and polylines beside it (key + "_polygonsXML", "_polylinesXML") and
// the settings in key + "_BasicSettingsXML". A layer without a stored row of NCOL x NROW values
// reads as the default value.
class ZModflowAquiferProperty : public ZModflowPackage,
                                public ArrayDataExchange,
                                public PackageRefinement,
                                public PackageSections,
                                public PackageShapes,
                                public PackageLayerSums,
                                public PackageLayerData,
                                public PackageLayerCopy,
                                public PackageCurrentCell
{
    Q_OBJECT

public:
    // realValued 0 makes an integer array; the constructor reads the stored settings, or stores
    // the defaults when there are none.
    ZModflowAquiferProperty(int dataType, const PackageParts& parts, ZItemLink* item, const QString& displayName,
        const QString& description, double defaultValue, int realValued, double minimum, double maximum,
        const QString& toolTipText, bool zeroAllowed);
    ~ZModflowAquiferProperty() override;

    QString getClassName() const override { return QStringLiteral("ZModflowAquiferProperty"); }
    KeyLabelList getVariables(int a, int b, int c) override;
    bool allowsColumnCalculation() const override { return calculateEnabled; }

    void ClearCurrentData() override;
    // Settings document: "Header", "CommonData", "LogoData", "ClassificationParameters" and
    // "Details" with the period status.
    bool SetBasicSettingsXML() override;
    bool GetBasicSettingsXML() override;
    // The attributes of "Details", which the multi-species arrays store as well.
    static const SettingTable<ZModflowAquiferProperty>& detailsSettings();
    // Stores currentValues with the loaded polygons and polylines under the layer, period and
    // species (each -1 where the layout flags say the dimension does not exist).
    bool SaveData(int period, int layer, int species) override;
    bool LoadData(int period, int layer, int species, bool force, bool withShapes) override;
    // Creates the stored array (default values, every layer) when the data type has none.
    void InitializeData() override;
    // Copies the stored array and its shapes from one layer to another; false when the source
    // layer has no array.
    bool CopyLayerData(int period, int species, int fromLayer, int toLayer) override;
    // The package's modification of the loaded array (not an override, so the data tools still
    // reach the package's own), stored where this array's layout keeps it: layer -1 for a
    // two-dimensional array, period and species -1 where the array has none. The neighbouring
    // elevation, the IBOUND/ICBOUND edit buffers and the working file follow.
    void ModifyArray(const QString& arrayKey, int field, int code, const QString& area, double value,
        double minimum, double maximum, int layer, int period, int species, bool allLayers, bool allPeriods);
    // An array has no engine input file of its own (a flow package's file holds it, or none does):
    // an import of one fails, saying so, and keeps the array.
    bool ImportModflowFile(QTextStream& log, const QString& fileName, int version, bool keepData) override;

    // Editing: StartEdit makes sure the array exists, backs its rows up and loads the model's
    // current layer with its shapes. FinishEdit keeps the changes (stores the loaded layer) or
    // brings every row back from the backup, and drops the backup; the question before it
    // names the array and the model while there are changes.
    bool StartEdit() override;
    QString finishEditQuestion() const override;
    bool FinishEdit(EditEnd end) override;

    // An array never stored gets its rows from its defaults for an edit (InitializeData). The
    // defaults are what the array holds until it is edited: they are no change of the array or
    // of the project, and an edit that leaves them so takes them away again at its end
    // (dropIfMadeAndLeft). An elevation whose neighbour shares its surface writes the
    // neighbour's rows too: that is a change, kept or discarded as the edit ends.
    void initializeForEdit();
    // The array initializeForEdit made holds nothing but its defaults still (every stored value,
    // no shape): it goes back to never stored, its rows and working files removed. True when it
    // did; false, and the array untouched, otherwise.
    bool dropIfMadeAndLeft();

    PackageDataExchange* dataExchange() override { return this; }
    QMap<QString, QList<double>> GetDataMap() const override;
    // key -> [minimum, maximum, 1 when zero is allowed else 0]
    QMap<QString, QList<double>> GetValueRangeMap() const override;
    void SetDataMap(const QMap<QString, QList<double>>& map) override;
    double GetMinimumValue() const { return minimumValue(); }
    double GetMaximumValue() const { return maximumValue(); }

    // Row and column sections of every layer, read from and written to the stored rows.
    void LoadRowSection(int period, int species, int row) override;
    void LoadColumnSection(int period, int species, int column) override;
    void SaveRowSection(int period, int species, int row, bool allLayers) override;
    void SaveColumnSection(int period, int species, int column, bool allLayers) override;
    void CopyRowSection(int period, int species, int fromRow, int toRow);
    // The section value of a 3-D cell becomes the row (column) section cell value, the value
    // that the section's copy mode pastes.
    void GetRowSectionCellValue(int index3D) override;
    void GetColumnSectionCellValue(int index3D) override;
    // Pastes that value into the section at (layer, row, column); the loaded layer follows when
    // it is that layer, and with "Auto Adjust" the neighbouring elevation's section too. False
    // when nothing changed.
    bool SetRowSectionCellValue(int layer, int row, int column) override;
    bool SetColumnSectionCellValue(int layer, int row, int column) override;
    void CopyColumnSection(int period, int species, int fromColumn, int toColumn);
    // The loaded section is stored under the new index as well, which becomes the loaded one.
    bool CopySectionData(bool columns, int period, int species, int from, int to) override;

    // The current cell of the map (the model's current column, row and layer), copied and pasted.
    double GetCurrentCellValue() override;
    bool SetCurrentCellValue() override;

    // ---- Value edits: the interface asks for the request, shows it in its value editor and
    // hands the accepted one back ----
    // The current cell's value (none outside the loaded layer); a section cell's (a per-species
    // array shows the current species' value of the loaded section, none outside it); the
    // Reset's, the current cell's value or the default, with the choice of the layer or the
    // entire model unless the array is two-dimensional.
    std::optional<ArrayValueEdit> cellEditRequest(CellEditPlace place, int layer = 0, int row = 0, int column = 0);
    // The accepted value into the cell, its row's value and its working file (with "Auto
    // Adjust" the neighbouring elevation's too); a section cell is stored at once and a
    // per-species array has no working file; a Reset fills the loaded layer and stores every
    // chosen layer at once. True when cells took the value (a section cell given its own value
    // changes nothing).
    bool applyCellEdit(const ArrayValueEdit& edit);
    // The picked polygon's (polyline vertex's) value, shown 0 without one; a shape without a
    // value is given "no value" first. A polygon's editor offers the Apply button. None without a
    // picked shape.
    std::optional<ArrayValueEdit> shapeEditRequest(bool polygon);
    // The Apply button: the value into the loaded layer's cells inside the polygon.
    void previewShapeEdit(const ArrayValueEdit& edit, int field, double value);
    // The accepted value becomes the shape's; the shape is drawn again, also after a cancelled
    // edit (whose Apply may have changed cells).
    void applyShapeEdit(const ArrayValueEdit& edit);
    void cancelShapeEdit(const ArrayValueEdit& edit);
    bool editsValues() const override { return true; }
    // The plain property arrays offer the statistics of a polygon's cells; the arrays of the
    // classes derived from this one (IBOUND, ICBOUND, zones, wetting, species) do not.
    bool offersCellStatistics() const override;
    void DisplayPolygonStatistics() override;
    // Shows the cell count, active count, sum and mean of `values` over the polygon's cells in the
    // current layer; a cell without a stored IBOUND value counts as active.
    void ShowPolygonStatistics(const ZPolygon2D& polygon, const QList<double>& values);

    // Grid refinement: every old column, row or layer becomes counts[i] new ones. RefineColumns
    // and RefineRows resample the loaded layer (the caller sets newRowCount to NROW and
    // newColumnCount to NCOL, runs RefineColumns, then RefineRows) and return the new count;
    // extensive types (mass loading; transmissivity and storage coefficient across layers) are
    // divided among the new cells.
    int RefineColumns(const QList<int>& counts) override;
    int RefineRows(const QList<int>& counts) override;
    // The resampling steps on their own, shared by the packages that keep several arrays of this
    // layout: each old column (row) repeated counts[i] times, its values divided by the count
    // when divided is set; a position beyond values reads as fallback. rows (columns) is the
    // number of rows (new columns) the array holds.
    static QList<double> RepeatColumns(const QList<double>& values, const QList<int>& counts, int rows,
        double fallback, bool divided = false);
    static QList<double> RepeatRows(const QList<double>& values, const QList<int>& counts, int columns,
        double fallback, bool divided = false);
    // [minimum, maximum, 1 when zero is allowed else 0], the form of GetValueRangeMap.
    static QList<double> ValueRange(double minimum, double maximum, bool zeroAllowed);
    // Rewrites the stored layers of one period and species for the new grid, from the bottom
    // layer up; the elevation arrays are left to the two operations below.
    void RefineGridData(const QList<int>& columnCounts, const QList<int>& rowCounts,
        const QList<int>& layerCounts, ProgressSteps* progress, int period, int species) override;
    // Sets newRowCount and newColumnCount to the model's NROW and NCOL, then runs RefineColumns
    // and RefineRows on the loaded layer.
    void RefineLoadedLayerInPlane(const QList<int>& columnCounts, const QList<int>& rowCounts) override;


    int dataType = 0;
    QString toolTipText;
    double currentCellValue = 0.0;
    double rowSectionCellValue = 0.0;
    double columnSectionCellValue = 0.0;
    // The sections (ZModflowPackage) link the neighbouring elevation array of a top or bottom.
    int newColumnCount = 0;
    int newRowCount = 0;
    // The model's copy of the current layer's IBOUND (ICBOUND) while this is that array.
    QList<double>* boundCache() const;
    void updateBoundCache(int index, double value);
    void reloadBoundCache();

    // After a replace by shapes on a boundary array: the loaded layer rounded to whole values
    // (halves up; "no value" kept), the model's buffer of the current layer set to it and the
    // layer stored with its working file. False when no layer is loaded.
    bool roundReplacedBoundary();

    bool unloadAfterDrawing = true;  // the visual releases the data after drawing while not edited
    bool calculateEnabled = true;    // the Data menu's Sum and Average apply

private:
    int storedLayer(int layer) const { return isTwoDimensional() ? -1 : layer; }
    int storedPeriod(int period) const { return isPeriodDependent() ? period : -1; }
    int storedSpecies(int species) const { return isSpeciesDependent() ? species : -1; }
    int cellCount() const;
    bool isElevation() const;
    // The other elevation array (bottom for a top, top for a bottom) while "Auto Adjust" is on.
    int linkedElevationType() const;
    bool settingsStored() const;
    int currentPeriod() const;
    int currentLayer() const;
    int currentSpecies() const;
    int currentCellIndex2D() const;
    // The request of one value, shown as `shown`, with this array's label, tip and range.
    ArrayValueEdit valueEdit(ArrayValueEdit::Target target, const QString& title, double shown) const;
    bool applyCurrentCell(double value);
    void applyReset(double value, int scope);
    // A section cell's place in the loaded section values.
    int sectionPosition(bool rowSection, int layer, int row, int column) const;
    std::optional<ArrayValueEdit> sectionEditRequest(bool rowSection, int layer, int row, int column) const;
    bool applySectionCell(bool rowSection, int layer, int row, int column, const ArrayValueEdit::Field& field);
    // The values of the shape an edit names; null when it is gone or has none.
    QList<double>* editedShapeValues(const ArrayValueEdit& edit);
    // The modified rule of the value dialogs: an accepted value that differs marks the array.
    void acceptValue(double oldValue, double value);
    // The layer's neighbour across the shared surface (top of L is the bottom of L-1), when
    // "Auto Adjust" is on and there is one: its data type name and layer, else an empty name.
    QString neighbourOf(int layer, int& neighbourLayer) const;
    // Writes one cell of the loaded layer into its working file and, with "Auto Adjust", into
    // the neighbouring elevation's (storeNeighbour: its stored row too).
    void writeCell(int index2D, double value, bool storeNeighbour);
    // Well screens follow the elevations: a model's MNW2 package loads its data again.
    void reloadMnw2();
    // Every stored row of the array is the one initializeForEdit made: defaults and no shapes.
    bool holdsOnlyItsDefaults() const;
    // The period and species initializeForEdit stored the rows under; made false when none.
    struct MadeForEdit
    {
        bool made = false;
        int period = -1;
        int species = -1;
    } m_madeForEdit;
    // After a saved or discarded edit: the working files made again from the stored rows (or
    // deleted when the array has no settings row), and the model's boundary buffers reloaded.
    void rebuildWorkingFiles();
    // The values the polygon applies to the loaded layer (Replace) with this value.
    void applyToPolygonCells(const ZPolygon2D& polygon, double value);
};
