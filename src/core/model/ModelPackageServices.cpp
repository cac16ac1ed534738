/*
 * Passes each request of a package on to the model, mostly as one call or one member access, with
 * nothing cached on the way. A few requests add a fixed argument, and those for parameter names
 * and equal-value display hand the model's address to helpers outside it. The setters for units,
 * corners and map extent only assign: they raise no changed flag, so a package that needs the
 * change recorded also calls markModelChanged or markDataTypeChanged.
 */
#include "core/model/ModelPackageServices.h"

#include "core/model/EqualValueDisplay.h"
#include "core/model/PestParameterNames.h"
#include "core/model/ZModflowData.h"

QString ModelPackageServices::modelId() const
{
    return m_model.m_id;
}

QString ModelPackageServices::modelFolder() const
{
    // False asks for the path without making the folder, so the result may name a folder that does
    // not exist yet.
    return m_model.GetModelFolder(false);
}

ModelNotices& ModelPackageServices::notices()
{
    return m_model.notices();
}

QString ModelPackageServices::modelName() const
{
    return m_model.m_qsDisplayName;
}

QString ModelPackageServices::modelDescription() const
{
    return m_model.m_qsDescription;
}

ModelUnits ModelPackageServices::units() const
{
    return m_model.units();
}

ModelGeoreference ModelPackageServices::georeference() const
{
    return m_model.georeference();
}

QDateTime ModelPackageServices::startDateTime() const
{
    return m_model.m_startDateTime;
}

void ModelPackageServices::markModelChanged()
{
    // Only the flag is raised; nothing is saved here.
    m_model.m_bChanged = true;
}

ZItemLink* ModelPackageServices::modelItemLink() const
{
    return m_model.m_pItem;
}

void ModelPackageServices::setTimeAndLengthUnits(int timeUnit, int lengthUnit)
{
    m_model.timeUnit = timeUnit;
    m_model.lengthUnit = lengthUnit;
}

void ModelPackageServices::setGeoreferenceCorners(const QList<ZPoint2D>& corners)
{
    // The list replaces the former corners as a whole, in the caller's order, and its length is
    // not checked.
    m_model.Corners = corners;
}

void ModelPackageServices::setMapExtent(double xMinimum, double yMinimum, double xMaximum, double yMaximum)
{
    // The first point takes the minimum and the second the maximum; the values are stored as
    // given, so the caller must pass them in that order.
    m_model.m_x1 = xMinimum;
    m_model.m_y1 = yMinimum;
    m_model.m_x2 = xMaximum;
    m_model.m_y2 = yMaximum;
}

void ModelPackageServices::markDataTypeChanged(int dataType)
{
    // Goes through the model and not its package set, because the model also marks the outdated
    // input files.
    m_model.MarkPackagesModified(dataType);
}

void ModelPackageServices::remakeLayerFile(const QString& typeKey, int layer, double defaultValue)
{
    // The fixed true stands where createLayerFiles passes its caller's force, so here the caller
    // has no choice to keep an existing file.
    m_model.CreateLayerBinaryFile(typeKey, true, layer, defaultValue);
}

bool ModelPackageServices::createLayerFiles(const QString& typeKey, bool force, double defaultValue)
{
    return m_model.CreateLayerBinaryFiles(typeKey, force, defaultValue);
}

void ModelPackageServices::dropLayerFiles(const QString& typeKey)
{
    m_model.DeleteLayerBinaryFiles(typeKey);
}

bool ModelPackageServices::setCellValue(int index2D, int layer, double value, const QString& typeKey)
{
    return m_model.SetCellValue(index2D, layer, value, typeKey);
}

void ModelPackageServices::reloadIboundBuffer()
{
    // While the current layer is edited, its cells take their IBOUND from this buffer. After the
    // stored values change behind it, it must be loaded again, or cell tests go on seeing the old
    // state.
    m_model.LoadCurrentLayerIBOUND();
}

void ModelPackageServices::reloadIcboundBuffer()
{
    m_model.LoadCurrentLayerICBOUND();
}

const ZModflowPackageOutputs* ModelPackageServices::outputControl()
{
    return m_model.outputControl();
}

ZMt3dData* ModelPackageServices::transport()
{
    // Asking may make the transport data; madeTransport only looks.
    return m_model.GetMt3dData();
}

ZMt3dData* ModelPackageServices::madeTransport() const
{
    return m_model.madeMt3dData();
}

const QMap<QString, double>& ModelPackageServices::parameterValues() const
{
    return m_model.pvalValues();
}

const ImportHeldLayers& ModelPackageServices::importHeldLayers() const
{
    return m_model.importHeldLayers();
}

void ModelPackageServices::holdImportLayer(const QString& name, int layer, const QList<double>& values)
{
    m_model.holdImportLayer(name, layer, values);
}

bool ModelPackageServices::beginOwnParameterNames()
{
    return m_model.startParameterPlaces();
}

void ModelPackageServices::endOwnParameterNames()
{
    m_model.endParameterPlaces();
}

double ModelPackageServices::defaultPorosity() const
{
    return m_model.defaultPorosity();
}

const PlaneRotation& ModelPackageServices::mapRotation() const
{
    return m_model.mapRotation();
}

void ModelPackageServices::tickProgress(ProgressTick::Input input)
{
    m_model.tickProgress(input);
}

ZModflowPackage* ModelPackageServices::packageCreatedOnUse(PackageKind kind)
{
    // Meant for output control and the solvers, which the model makes on demand, so a mere
    // question can add a package to the model.
    return m_model.packageCreatedOnUse(kind);
}

TransportLinkOptions ModelPackageServices::transportLinkOptions() const
{
    return m_model.transportLinkOptions();
}

bool ModelPackageServices::isWettableCell(int index3D) const
{
    return m_model.IsWettableCell(index3D);
}

void ModelPackageServices::gridSizeChanged()
{
    m_model.gridSizeChanged();
}

QStringList ModelPackageServices::activePestParameterNames() const
{
    // The helper needs the whole model, which a package never gets to see; the address is
    // therefore supplied here.
    return PestParameterNames::getPestParameterNames(&m_model);
}

void ModelPackageServices::showEqualValueCells(const QList<double>& values)
{
    EqualValueDisplay::showEqualValueCells(&m_model, values);
}

void ModelPackageServices::showCellsWithValue(const QList<double>& values, double value)
{
    EqualValueDisplay::showCellsWithValue(&m_model, values, value);
}

const ZModflowGridData* ModelPackageServices::gridRefinements() const
{
    return m_model.gridData();
}

void ModelPackageServices::keepStoredElevations(const QString& typeKey, const QList<QList<double>>& layers)
{
    m_model.keepStoredElevations(typeKey, layers);
}

bool ModelPackageServices::importInProgress() const
{
    // Tests that a collection of places exists, not that it has entries: an import that has met no
    // parameter name yet still counts as in progress.
    return m_model.importedParameterPlaces().has_value();
}

bool ModelPackageServices::readNameFile(const QString& nameFile, QTextStream* log)
{
    return m_model.ReadNameFile(nameFile, log);
}

ZModflowObservationSet* ModelPackageServices::observationSet() const
{
    return m_model.observationSet();
}

const DefaultPropertyValues& ModelPackageServices::defaultPropertyValues() const
{
    return m_model.defaultValues();
}
