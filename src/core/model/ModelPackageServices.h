/*
 * Binds the interface the packages call to one concrete model, held by reference. Small answers
 * such as names, units and georeference are returned as copies, larger parts are lent as
 * references or pointers, and the changing calls act on the model at once. The object has no state
 * of its own beyond the reference, so the same question can get a new answer after the model
 * changed.
 */
#pragma once

#include "core/model/PackageModelServices.h"

// Naming the class is enough here, as only a reference to it is stored; the bodies that reach into
// it are in the source file.
class ZModflowData;

// The model's answers to its packages' requests (PackageModelServices): the model owns one and
// hands it to each package it makes.
class ModelPackageServices final : public PackageModelServices
{
public:
    // Only binds the reference, so a model can pass itself while still under construction. No
    // request may arrive after the model is gone.
    explicit ModelPackageServices(ZModflowData& model) : m_model(model) {}

    QString modelId() const override;
    QString modelFolder() const override;
    ModelNotices& notices() override;
    QString modelName() const override;
    QString modelDescription() const override;
    ModelUnits units() const override;
    ModelGeoreference georeference() const override;
    QDateTime startDateTime() const override;
    void markModelChanged() override;
    ZItemLink* modelItemLink() const override;
    // Both units are set together; to change one, pass the present value of the other.
    void setTimeAndLengthUnits(int timeUnit, int lengthUnit) override;
    void setGeoreferenceCorners(const QList<ZPoint2D>& corners) override;
    void setMapExtent(double xMinimum, double yMinimum, double xMaximum, double yMaximum) override;
    void markDataTypeChanged(int dataType) override;
    void remakeLayerFile(const QString& typeKey, int layer, double defaultValue) override;
    bool createLayerFiles(const QString& typeKey, bool force, double defaultValue) override;
    void dropLayerFiles(const QString& typeKey) override;
    // The cell is given by its index within the layer plus the layer, whereas isWettableCell takes
    // one 3-D index.
    bool setCellValue(int index2D, int layer, double value, const QString& typeKey) override;
    void reloadIboundBuffer() override;
    void reloadIcboundBuffer() override;
    const ZModflowPackageOutputs* outputControl() override;
    ZMt3dData* transport() override;
    ZMt3dData* madeTransport() const override;
    // Lent, not copied: a caller that needs the values to stay fixed must copy the map.
    const QMap<QString, double>& parameterValues() const override;
    const ImportHeldLayers& importHeldLayers() const override;
    void holdImportLayer(const QString& name, int layer, const QList<double>& values) override;
    bool beginOwnParameterNames() override;
    void endOwnParameterNames() override;
    double defaultPorosity() const override;
    const PlaneRotation& mapRotation() const override;
    void tickProgress(ProgressTick::Input input) override;
    ZModflowPackage* packageCreatedOnUse(PackageKind kind) override;
    TransportLinkOptions transportLinkOptions() const override;
    bool isWettableCell(int index3D) const override;
    void gridSizeChanged() override;
    QStringList activePestParameterNames() const override;
    void showEqualValueCells(const QList<double>& values) override;
    void showCellsWithValue(const QList<double>& values, double value) override;
    // The model's own.
    bool belongsToModel() const override { return true; }
    const ZModflowGridData* gridRefinements() const override;
    void keepStoredElevations(const QString& typeKey, const QList<QList<double>>& layers) override;
    // Whether the model keeps the parameter names of an import in progress.
    bool importInProgress() const override;
    bool readNameFile(const QString& nameFile, QTextStream* log) override;
    // The model's observation set (null before its tree item set one).
    ZModflowObservationSet* observationSet() const override;
    // The model's own defaults.
    const DefaultPropertyValues& defaultPropertyValues() const override;

private:
    // Not owned. As a reference it cannot be pointed at another model later.
    ZModflowData& m_model;
};
