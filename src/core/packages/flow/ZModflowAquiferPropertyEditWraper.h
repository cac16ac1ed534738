#pragma once

#include "core/model/PackageCurrentCell.h"
#include "core/model/PackageLayerCopy.h"
#include "core/model/PackageLayerData.h"
#include "core/model/PackageLayerSums.h"
#include "core/model/PackagePest.h"
#include "core/model/PackageSections.h"
#include "core/model/PackageShapes.h"
#include "core/model/CellEditPlace.h"
#include "core/model/PackageDataExchange.h"
#include "core/model/ZModflowPackage.h"
#include "core/packages/flow/ArrayValueEdit.h"

#include <optional>

class ZModflowAquiferProperty;

// Several cell arrays of one model edited as one object (an aquifer property with its PEST
// parameter numbers): one set of polygons and polylines whose shapes carry one value per member
// (value i goes to member i), one cell editor showing every member's value, and one
// save-or-discard decision at the end. The shapes are stored under the wrapper's key, so a
// wrapper that takes the type of its first member draws that array's own shapes. Every stored
// item uses period -1 and species -1. The wrapper owns its members.
class ZModflowAquiferPropertyEditWraper : public ZModflowPackage,
                                          public PackagePest,
                                          public PackageSections,
                                          public PackageDataExchange,
                                          public PackageShapes,
                                          public PackageLayerSums,
                                          public PackageLayerData,
                                          public PackageLayerCopy,
                                          public PackageCurrentCell
{
    Q_OBJECT

public:
    ZModflowAquiferPropertyEditWraper(const PackageParts& parts, int dataType, const QString& displayName,
        int valuesPerShape);
    ~ZModflowAquiferPropertyEditWraper() override;

    QString getClassName() const override { return QStringLiteral("ZModflowAquiferPropertyEditWraper"); }
    QList<int> getDataTypes() override;
    KeyLabelList getVariables(int a, int b, int c) override;

    // Appends a member; the wrapper takes ownership.
    virtual void AddProperty(ZModflowAquiferProperty* member);
    const QList<ZModflowAquiferProperty*>& properties() const { return members; }

    int WritePestTemplateFile(QTextStream*, const QString&) override { return -1; }

    void ResetSectionCache() override;
    void ClearCurrentData() override;
    // The wrapper's shapes and every member's layer of (layer, period -1, species -1).
    bool SaveData(int period, int layer, int species) override;
    bool LoadData(int period, int layer, int species, bool force, bool withShapes) override;
    void InitializeData() override;
    double GetCurrentCellValue() override;
    bool SetCurrentCellValue() override;
    // Forwarded to the members while they succeed.
    bool BackupData() override;
    bool RestoreBackup() override;
    bool DeleteBackup() override;

    void LoadRowSection(int period, int species, int row) override;
    void LoadColumnSection(int period, int species, int column) override;
    // The outline compares the first member's section.
    void ShowRowSection(int row, const SectionHighlight& highlight) override;
    void ShowColumnSection(int column, const SectionHighlight& highlight) override;
    void SaveRowSection(int period, int species, int row, bool allLayers) override;
    void SaveColumnSection(int period, int species, int column, bool allLayers) override;
    void GetRowSectionCellValue(int index3D) override;
    void GetColumnSectionCellValue(int index3D) override;
    bool SetRowSectionCellValue(int layer, int row, int column) override;
    bool SetColumnSectionCellValue(int layer, int row, int column) override;
    void CopyRowSection(int period, int species, int fromRow, int toRow);
    void CopyColumnSection(int period, int species, int fromColumn, int toColumn);

    // Member memberIndex's loaded value at the column and row of a 3-D cell; 0 out of range.
    double GetCellValue(int index3D, int memberIndex) const;
    double GetCellValue(int index3D, int memberIndex) override
    {
        return static_cast<const ZModflowAquiferPropertyEditWraper&>(*this).GetCellValue(index3D, memberIndex);
    }
    using ZModflowPackage::GetCellValue;
    QMap<QString, QList<double>> GetDataMap() const override;
    QMap<QString, QList<double>> GetValueRangeMap() const override;
    void SetDataMap(const QMap<QString, QList<double>>& map) override;
    // The shapes and every member's array of one layer copied to another.
    bool CopyLayerData(int period, int species, int fromLayer, int toLayer) override;
    // The data tools on one member, chosen by the value (member) index; out of range: false (the
    // modification: nothing). The member works with the wrapper's polygons, which are the ones
    // the person sees and names as the area, and gets its own back afterwards.
    void ModifyData(const QString& arrayKey, int memberIndex, int code, const QString& area, double value,
        double minimum, double maximum, int layer, int period, int species, bool allLayers,
        bool allPeriods) override;
    PackageDataExchange* dataExchange() override { return this; }
    // The member of the request's variable imports into its own array.
    bool ImportData(const DataImportRequest& request) override;
    QMap<int, QList<int>> GetImportFields() override { return everyVariableTakesEveryFormat(*this); }
    QList<int> GetOperationFormats() override { return operationFormatsOf(*this); }
    bool ApplySourceData(const QString& sourceKey, int sourceLayer, int sourcePeriod, int sourceSpecies, int code,
        int destinationMode, int memberIndex, const QString& area, int destinationPeriod) override;
    bool exportToFile(const QString& fileName, int format, int memberIndex, const QList<double>& parameters) override;


    // Shape values into the members' loaded layers: member i takes value i of each shape.
    void ApplyPolygonData(int code) override;
    void ApplyAllPolygonData(int code, const ZModflowShapeCells::Progress& progress = {}) override;
    void ApplyPolylineData(bool replace) override;
    void ApplyAllPolylineData(bool replace, const ZModflowShapeCells::Progress& progress = {}) override;

    // The Data menu's Sum and Average work on the first member (with the wrapper's shapes, which
    // are stored under the same key) and mark the wrapper changed.
    void SumOverLayers() override;
    void AverageOverLayers() override;

    bool StartEdit() override;
    // Keeping stores the loaded layer and the settings, discarding brings the backups back; a
    // failed store or restore keeps editing and the backups (false).
    QString finishEditQuestion() const override;
    bool FinishEdit(EditEnd end) override;
    void CreateLayerBinaryFiles(bool force);

    // ---- Value edits: the interface asks for the request, shows it in its two-value editor
    // and hands the accepted one back; each asks both members' values, none with other than
    // two members ----
    // The current cell's values (none outside the loaded layer), a row section cell's (with the
    // members' tips; a column section's cell is not edited) or the Reset's (the current cell's
    // or the defaults, with the choice of the layer or the entire model).
    std::optional<ArrayValueEdit> cellEditRequest(CellEditPlace place, int layer = 0, int row = 0, int column = 0);
    // Member i takes value i: the current cell's into the loaded layers; a section cell's into
    // the stored rows at once (nothing when neither value changes); a Reset's into every cell of
    // the chosen layers, stored at once. True when cells took the values.
    bool applyCellEdit(const ArrayValueEdit& edit);
    // The picked polygon's (polyline vertex's) two values, shown 0 without; a polygon's editor
    // offers the Apply buttons. None without a picked shape (a polygon is drawn again; a vertex
    // without two values is an error message).
    std::optional<ArrayValueEdit> shapeEditRequest(bool polygon);
    // An Apply button: value `which` into that member's loaded cells inside the polygon.
    void previewShapeEdit(const ArrayValueEdit& edit, int which, double value);
    // The accepted values become the shape's; the shape is drawn again, also after a cancelled
    // edit.
    void applyShapeEdit(const ArrayValueEdit& edit);
    void cancelShapeEdit(const ArrayValueEdit& edit);
    bool editsValues() const override { return true; }
    bool offersCellStatistics() const override { return true; }
    void DisplayPolygonStatistics() override;

public slots:
    void UpdateBinaryFile(int layer) override;

private:
    int currentLayer() const;
    int cellCount() const;
    // Stores a member's loaded layer (without shapes) and writes its working file.
    void storeMemberLayer(ZModflowAquiferProperty& member, int layer);
    void applyToMembers(const QList<cell>& records, bool polylines, int code);
    void applyToMember(int which, const QList<cell>& records, int code);
    // The request of both members' values, shown as `shown`, with their labels and ranges.
    ArrayValueEdit valueEdit(ArrayValueEdit::Target target, const QString& title, const double* shown,
        bool withToolTips = false) const;
    std::optional<ArrayValueEdit> currentCellRequest() const;
    std::optional<ArrayValueEdit> resetRequest() const;
    std::optional<ArrayValueEdit> rowSectionRequest(int layer, int row, int column) const;
    std::optional<ArrayValueEdit> polygonEditRequest();
    std::optional<ArrayValueEdit> vertexEditRequest();
    bool applyCurrentCell(const ArrayValueEdit& edit);
    void applyReset(const ArrayValueEdit& edit);
    bool applyRowSectionCell(const ArrayValueEdit& edit);
    // Whether an accepted pair counts as a change (already modified, or a number differs).
    bool isChange(const ArrayValueEdit& edit) const;
    void setWrapperModified(bool value);
    void showCurrentCell();
    void calculateOnFirst(void (PackageLayerSums::*operation)());
    ZModflowAquiferProperty* memberAt(int index) const;
    ZModflowAquiferProperty* memberWithKey(const QString& memberKey) const;
    // Runs work on a member that holds the wrapper's polygons meanwhile.
    template <typename Work>
    auto withWrapperPolygons(ZModflowAquiferProperty& member, Work work) -> decltype(work());

    QList<ZModflowAquiferProperty*> members;
};
