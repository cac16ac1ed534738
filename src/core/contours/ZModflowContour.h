#pragma once

#include "core/contours/ContourModelParts.h"
#include "core/model/ModelResultFiles.h"
#include "core/tree/ZObjectData.h"
#include "core/geometry/ZPoint2D.h"

#include <QColor>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QTextStream;
class QXmlStreamAttributes;
class QXmlStreamWriter;
class ZModflowFlowResult;
class ZModflowHeadResult;
class ZModflowResultReaders;

// The data behind one contour map of a model: which layer, period, step and species it shows,
// how it follows the model, the look of its bands, lines and labels, the current layer's values
// (Result2D) and the node grids traced in plan and in the two cross sections. Where the values
// come from is the subclasses' business (GetLayerValues and the section forms); the settings
// live as one document in the model's ModelData rows. The map is handed the parts of the model
// it reads (ContourModelParts), all null for a map of no model.
//
// Markers: -1e20 a cell without value, 1e30 a node without value, -999999999 no value at all.
class ZModflowContour : public ZObjectData
{
public:
    static constexpr double kNoCellValue = -1e20;
    static constexpr double kNoNodeValue = 1e30;
    static constexpr double kNoValue = -999999999;
    // The six node resolutions.
    enum Resolution { Native = 0, Highest, High, Medium, Low, Lowest };

    ZModflowContour(const ContourModelParts& parts, ZItemLink* item);
    ~ZModflowContour() override;

    // ZObjectData
    KeyLabelList getVariables(int a, int b, int c) override;
    FilterFormatList getExportFormats() override;
    // The strings of list are the raster options as numbers (see ExportData).
    bool exportToFile(const QString& fileName, int format, int option, const QList<double>& options) override;
    bool writeXML() override;
    bool readXML() override;
    virtual bool DeleteFromDB();

    // Own operations. The section builders take the exaggeration of the section window asking.
    virtual void UpdateValueRange(const QDateTime& date) = 0;
    virtual bool UpdateContours(bool modelCoordinates);
    virtual void GetLayerValues(QList<double>& displayValues) = 0;
    virtual bool LoadLayerValues(QList<double>& list, int layer, int period, int species);
    virtual bool BuildRowSectionSingleLayer(int row, double exaggeration);
    virtual bool UpdateRowSection(int row, double exaggeration);
    virtual bool BuildRowSection(int row, double exaggeration);
    virtual bool BuildRowSectionRefined(int row, double exaggeration);
    virtual void GetRowSectionValues(QList<double>& list, int row) = 0;
    virtual bool LoadRowSectionValues(QList<double>& list, int row, int period, int species);
    virtual bool BuildColumnSectionSingleLayer(int column, double exaggeration);
    virtual bool UpdateColumnSection(int column, double exaggeration);
    virtual bool BuildColumnSection(int column, double exaggeration);
    virtual bool BuildColumnSectionRefined(int column, double exaggeration);
    virtual void GetColumnSectionValues(QList<double>& list, int column) = 0;
    virtual bool LoadColumnSectionValues(QList<double>& list, int column, int period, int species);
    virtual QString getResultFileName();
    virtual void setResultFileName(const QString& name);
    // The files the run that just ended hands the map: it reads them from now on, and afresh: its
    // readers forget what they read, even of a file whose size and time of last change look the
    // same (a quick rerun on a file system of coarse times). A map that reads the model's readers
    // of the files (heads, drawdowns, budget) reads them through the readers the run rescanned
    // (ModelResultHooks::scanRun), which forget theirs there.
    void takeResultFiles(const ModelResultFiles& files);
    // The result files the map reads: those a run handed it last, the model folder's before any
    // run did. They move with the model folder: when it is another folder than the one they were
    // handed in (Save As, the project moved), the files inside the old model folder are taken at
    // the same place in the new one, where the project's copy holds the results, and read afresh;
    // the old folder's files are never read again. Handed files outside the model folder stay.
    ModelResultFiles resultFiles() const;
    // The model's readers of those files; null for a map of no model.
    ZModflowResultReaders* readersOfResultFiles() const;
    // Their heads (which leave dry and inactive cells out, and draw the water table) and budget;
    // null without a model.
    ZModflowHeadResult* headsOfResultFiles() const;
    ZModflowFlowResult* flowsOfResultFiles() const;
    virtual double GetCellValue(int cellIndex3D);
    // Whether the node grid holds values and all of them lie outside the levels' range, so that
    // the map draws no band and no line; false without levels or values.
    bool levelsMissShownValues() const;
    // The default levels over the values of the current date: the range of the values, the
    // number of classes kept.
    void classifyShownValues();
    // What a cell shows in place of a value that marks it ("dry", "inactive"); empty for a value.
    virtual QString markedValueText(double value) const;
    // The date the map's values belong to, which its settings show; the map's own date unless a
    // kind shows values of another time.
    virtual QDateTime shownDateTime() const { return m_currentDateTime; }
    // Which run and stress periods the map's values come from; empty where the kind does not say.
    virtual QString resultOrigin() const { return QString(); }
    // Writes the current layer's values: 0 matrix, 1 layer array, 2 all layers, 3 SURFER grid,
    // 4 ASCII raster (options: columns, rows, neighbours, x min, x max, y min, y max, area mode),
    // 5 CSV, 7 weighted matrix. False when the file cannot be opened or the format is unknown.
    virtual bool ExportData(const QString& fileName, int format, const QString& text, const QList<double>& options);

    // The node budget of the current resolution: -1 for Native (one node per cell).
    int GetResolutionNodeCount() const;
    // The ModelData row of the document: type key, id and "_XML".
    QString documentRowName() const;
    const ContourModelParts& modelParts() const { return m_parts; }
    // The model's grid; null for a map of no model.
    ModelGrid* grid() const { return m_parts.grid; }

    QList<double> rowSectionX, rowSectionZ, rowSectionValues;
    QList<double> columnSectionX, columnSectionZ, columnSectionValues;
    int serialDataVersion = 1;
    QList<double> Result2D;
    QList<double> m_x, m_y, m_z;
    int nodeBudgets[5] = {150000, 112500, 75000, 37500, 5000};
    int Sync = 2;
    int SkipDryArea = 1;
    int m_ResolutionLevel = Medium;
    int m_Reference = 0;
    bool InvertReference = false;
    int stressPeriod = 0;
    int timeStep = 0;
    int layer = 0;
    int speciesIndex = 0;
    int nnrow = 0;
    int nncol = 0;
    int rowSectionNodeColumns = 0;
    int rowSectionNodeRows = 0;
    int columnSectionNodeColumns = 0;
    int columnSectionNodeRows = 0;
    QString SpeciesID;
    int phase = 0;
    QString resultFilename;
    bool IgnoreInactiveCells = false;
    bool ContourColorFill = false;
    bool m_contourLineVisible = true;
    QColor m_contourLineColor = Qt::black;
    int m_contourLineWidth = 1;
    float m_contourLineOpacity = 100;
    bool m_zetaMarkerVisible = true;
    float m_zetaMarkerOpacity = 100;
    int m_zetaMarkerLineWidth = 1;
    int m_zetaMarkerSize = 30;
    QColor m_zetaMarkerColor = Qt::black;
    bool m_GWLVisible = true;
    float m_GWLOpacity = 100;
    int m_GWLLineWidth = 2;
    QColor m_GWLColor = Qt::darkBlue;
    int m_contourLabelLineWidth = 1;
    float m_contourLabelFontSize = 0;
    float m_contourLabelDistance = 0;
    bool m_contourLabelVisible = true;
    int m_contourLabelFontSizeFactor = 1;
    int m_contourLabelDistanceFactor = 1;
    int m_contourLabelNumberOfDigits = 4;
    int m_ContourLabelFormat = 2;
    float m_contourLabelOpacity = 100;
    int m_contourLableOrientation = 1;
    bool m_centered = false;
    QColor m_contourLabelColor = Qt::black;

    // The row and column whose section grids are held (-1: none), so that a locked map
    // rebuilds when another one is asked for.
    int rowSectionIndex = -1;
    int columnSectionIndex = -1;

protected:
    ContourModelParts m_parts;

    // Points the map's own readers at the files (`before`: the files they read until now) and has
    // them forget what they read; nothing for a map that reads the model's readers.
    virtual void readResultFiles(const ModelResultFiles& /*files*/, const ModelResultFiles& /*before*/) const {}
    // Keeps the files a map is made with, its readers made on them.
    void keepResultFiles(const ModelResultFiles& files);
    // A path among `from`'s files at the same place among `to`'s; a path outside `from`'s folder
    // as it is.
    static QString movedResultPath(const QString& path, const ModelResultFiles& from, const ModelResultFiles& to);

    // NCOL, NROW and NLAY of the model; false without a discretization.
    bool gridSize(int& ncol, int& nrow, int& nlay) const;
    // The stored array of the reference type with the grid's size; empty when there is none.
    QString storedReferenceName(int& ncol, int& nrow, int& nlay) const;
    // Whether a value marks a cell without value (relative tolerance 1e-5).
    static bool isNoCellValue(double value);
    // The shared refresh of a value list of n values: emptied when the map follows the model
    // (Manual, Auto) or, locked, when it does not hold n values. True when it is empty after.
    bool listNeedsFilling(QList<double>& list, int n) const;
    // The body of updateTime every contour kind uses: a map without levels takes its value range
    // at its own date and gets the classification's default levels.
    void makeDefaultLevelsWhenNone();
    // Stores a value range as the classification's default, and as its range while that is unset.
    void storeValueRange(double minimum, double maximum);
    // storeValueRange over Result2D, leaving out cells without value and the model's HNOFLO and
    // HDRY (maps the heads mask).
    void storeResultRange();
    // The display of Result2D as stored with a locked map: cells without value and those at
    // HNOFLO or HDRY left out.
    QList<double> displayOfStoredResult() const;
    // Whether a head marks its cell as inactive or dry: the model's HNOFLO or HDRY (relative 1e-5).
    bool isDryOrInactiveHead(double head) const;
    // Result and display values of a result the heads mask (interbed and subsidence maps): from
    // n values, the heads of the same cells (null: none masks) and the reference (used when it
    // holds n values). A cell without head keeps its value in the result and has none on display;
    // the display also leaves out the cells the IBOUND makes inactive, when asked.
    void combineWithHeads(const float* values, const float* heads, int n, const QList<double>& reference,
                          const QList<double>& ibound, QList<double>* result, QList<double>& display) const;
    // combineWithHeads for a row (column) section of the map's date: the values as read (NCOL·NLAY
    // or NROW·NLAY), the heads of the model's head reader and the section's reference.
    void combineSectionWithHeads(bool row, int index, const float* values, QList<double>& list);
    // GetLayerValues of such a map, its display kept in `kept`: a locked map shows what it keeps
    // (rebuilt from Result2D after a reopen); otherwise `read` gives the values of the map's
    // layer at its date (null: none), combined with that layer's heads, reference and IBOUND.
    void headMaskedLayerValues(QList<double>& displayValues, QList<double>& kept,
                               const std::function<std::unique_ptr<float[]>()>& read);

private:
    // The files the map reads and the model's files when they were taken; kept up with the model
    // folder by resultFiles.
    mutable ModelResultFiles m_resultFiles;
    mutable ModelResultFiles m_modelFilesWhenTaken;
    mutable bool m_resultFilesTaken = false;

    struct SectionAxis;
    void writeDetails(QXmlStreamWriter& writer) const;
    void readDetails(const QXmlStreamAttributes& attributes);
    bool buildNativeOrThinned(const QList<double>& display, bool modelCoordinates, int step, bool native);
    bool buildRefined(const QList<double>& display, bool modelCoordinates, int m);
    bool buildSingleColumnOrRow(const QList<double>& display, bool modelCoordinates);
    bool cellCentre(int column, int row, bool modelCoordinates, double& x, double& y) const;
    QList<ZPoint2D> cellCorners(int column, int row, bool modelCoordinates) const;

    // Sections, shared by rows and columns through the axis description.
    SectionAxis rowAxis(int row) const;
    SectionAxis columnAxis(int column) const;
    bool sectionLocked(const SectionAxis& axis) const;
    bool buildSection(const SectionAxis& axis, double exaggeration, bool singleLayer);
    bool buildSectionRefined(const SectionAxis& axis, double exaggeration);
    bool updateSection(const SectionAxis& axis, double exaggeration);

    // Exports.
    bool writeExport(QTextStream& out, int format, const QString& fileName, const QList<double>& options,
                     const QList<double>& display);
    void writeMatrix(QTextStream& out, const QList<double>& values, bool weighted) const;
    void writeSurferGrid(QTextStream& out, const QList<double>& values) const;
    void writeRaster(QTextStream& out, const QString& fileName, const QList<double>& values,
                     const QList<double>& options);
    void writeCsv(QTextStream& out, const QList<double>& values);
    QList<double> currentDisplayValues();
};
