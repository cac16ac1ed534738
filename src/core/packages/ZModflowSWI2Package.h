#pragma once

#include "model/CellPropertyRow.h"
#include "packages/ZModflowFlowPackage.h"

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

class ModflowInputReader;

// MODFLOW's seawater-intrusion package (SWI2): the interfaces (zeta surfaces) between zones of
// different density. The settings (surfaces, density option, solver, tip and toe control,
// adaptive steps) and the zone densities NU are one XML document in the row key + "_SettingsXML";
// each layer has the rows "MDT_SWI2_ISOURCE" and "MDT_SWI2_ZETA<surface from 0>" (period and
// species -1). Only the current layer is held. The input file is "modflow.swi"; the zeta surfaces
// go to unit 312 and the zone budgets to the budget file on unit 308. The file's SSZ array is the
// model's porosity.
class ZModflowSWI2Package : public ZModflowFlowPackage
{
    Q_OBJECT

public:
    // The largest NSRF; every cell, polygon and polyline vertex carries ISOURCE and this many
    // zeta values.
    static constexpr int SurfaceCapacity = 10;
    static constexpr int kValueCount = SurfaceCapacity + 1;
    // The most surfaces an imported file may give.
    static constexpr int kMostImportedSurfaces = 100;
    static constexpr int kZetaUnit = 312;
    static constexpr int kBudgetUnit = 308;

    // "MDT_SWI2_ISOURCE" and "MDT_SWI2_ZETA<surface from 0>".
    static QString isourceName();
    static QString zetaName(int surface);

    // The editor (the dialog) gets the cell's 11 values (ISOURCE, zeta of surfaces 1 to 10); on
    // acceptance it has written the settings and NU into the package and hands back the values.
    // reset: the editor of Reset.
    using Editor = std::function<bool(ZModflowSWI2Package&, bool reset, QList<double>& values)>;
    static void setEditor(const Editor& editor);
    static void registerFactory();

    ZModflowSWI2Package(ZModflowData* model, ZItemLink* item);
    ~ZModflowSWI2Package() override;

    QString getClassName() const override { return QStringLiteral("ZModflowSWI2Package"); }

    // ---- Settings and the current layer in the project ----
    void LoadSettingsXML();
    bool SaveSettingsXML();
    bool settingsLoaded() const { return m_settingsLoaded; }
    bool LoadData(int period, int layer, int species, bool force, bool withShapes) override;
    bool SaveData(int period, int layer, int species) override;
    void ClearCurrentData() override;
    // Fills every surface below SurfaceCapacity that does not cover the grid with zeros.
    void EnsureZetaSurfaces();
    // Stores zeros for the model's current layer unless its ISOURCE row exists.
    void InitializeData() override;
    bool CopyLayerData(int period, int species, int fromLayer, int toLayer) override;
    QMap<QString, bool> GetDataArrayNames() const override;
    KeyLabelList getVariables(int a = 0, int b = 0, int c = 0) override;

    // ---- Current cell and the editor ----
    double GetCurrentCellValue() override;
    bool SetCurrentCellValue() override;
    void EditCurrentCell() override;
    void Reset() override;

    // A header "SWI2 at [layer, row, column]", then NSRF, ISOURCE and the zeta of every active
    // surface at the cell of the layer held.
    QList<CellPropertyRow> CellInfoRows(int index3D) override;
    // The highlight's array: ISOURCE for FloodFillParameter 0, else the zeta of that surface
    // (from 1); empty when it does not cover the grid.
    QList<double> LayerHighlightValues(int layer) const override;

    // ---- Input file and import ----
    int WriteInputFile(QTextStream* log, const QString& folder) override;
    QString GetNameFileEntry() override;
    bool ImportModflow1996File(QTextStream&, const QString&) override { return false; }
    bool ImportModflow2000File(QTextStream& log, const QString& fileName) override;

    // ---- Grid refinement: layer by layer, from the bottom up ----
    void RefineGridPeriod(const QList<int>& columnCounts, const QList<int>& rowCounts, const QList<int>& layerCounts,
                          int period, ProgressSteps* progress) override;
    int RefineColumns(const QList<int>& counts) override;
    int RefineRows(const QList<int>& counts) override;

    // ---- Settings ----
    QString DataVersion = QStringLiteral("1.00");
    int NSRF = 1;
    int ISTRAT = 0;
    int NOBS = 0;
    int ISWIZT = 0;   // not stored
    int ISWIBD = 0;   // not stored
    int ISWIOBS = 0;  // not stored
    int NSOLVER = 1;  // 0 the direct solver, 1 PCG (file value - 1)
    int IPRSOL = 1;
    int MUTSOL = 0;
    int MXITER = 50;
    int ITER1 = 30;
    int NPCOND = 0;  // file value - 1
    int NBPOL = 0;
    double ZCLOSE = 0.01;
    double RCLOSE = 0.01;
    double RELAX = 1.0;
    double DAMP = 1.0;
    double DAMPT = 1.0;
    bool adaptive = false;
    double TOESLOPE = 0.2;
    double TIPSLOPE = 0.2;
    double ALPHA = 0.1;
    double BETA = 0.1;
    int NADPTMX = 5;
    int NADPTMN = 1;
    double ADPTFCT = 1.0;
    QList<double> NU;

    // The NU values the file needs: NSRF + 2 for continuous density, NSRF + 1 stratified.
    int densityCount() const { return NSRF + (ISTRAT == 1 ? 1 : 2); }

    // ---- The current layer ----
    QList<double> CurrentISOURCE;
    QMap<int, QList<double>> CurrentZeta;  // surface from 0 -> NCOL x NROW elevations
    QList<double> CurrentCellValues;       // ISOURCE, then zeta of surfaces 1 to SurfaceCapacity

private:
    template <class Self, class Visit>
    static void visitSettings(Self& self, Visit&& visit);
    int cellsPerLayer() const;
    QList<double> storedLayerArray(const QString& name, int layer) const;
    // ISOURCE and the ten zeta values of the current cell, 0 where a surface does not reach it.
    QList<double> cellValues() const;
    // Values in cell order into the current cell, or into every cell when `whole`.
    void applyCellValues(const QList<double>& values, bool whole);
    bool runEditor(bool reset);
    void showCurrentCell();

    void writeFile(QTextStream& out, int ncol, int nrow, int nlay);
    void writeZeta(QTextStream& out, int surface, int layer, int ncol, int nrow);
    struct ImportedArrays;
    void importSettings(ModflowInputReader& reader, QTextStream& log);
    void importArrays(ModflowInputReader& reader, QTextStream& log, int unit, ImportedArrays& arrays);
    bool storeImported(const ImportedArrays& arrays);

    int m_layer = -1;  // the layer held in memory
    int m_refinedColumns = 0;
    int m_refinedRows = 0;
    bool m_settingsLoaded = false;
};
