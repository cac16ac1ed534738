// The context-menu commands of a contour map: shapefile export, starting heads and the copies
// into the sandbox arrays.
#include "gui/widgets/FileChoices.h"
#include "gui/contours/XModflowContourItem.h"

#include "core/app/XEnum.h"
#include "gui/canvas/MapView.h"
#include "core/contours/ContourLines.h"
#include "core/geometry/PlaneRotation.h"
#include "gui/widgets/SelectItemDialog.h"
#include "core/shapes/ShapefileExport.h"
#include "core/display/StrokeFont.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "gui/contours/VModflowContour.h"
#include "core/contours/ZModflowContour.h"
#include "core/contours/ZModflowHead.h"
#include "gui/dialogs/ExportDataDialog.h"
#include "core/model/PackageLayerData.h"
#include "gui/model/XModflowItem.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/flow/ZModflowAquiferProperty.h"
#include "core/formats/ZModflowArrayRecords.h"
#include "core/results/ZModflowHeadResult.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cmath>

namespace {

// Every store call in this file names this section, together with the model's id, the data type's
// name, the layer, the period and the step; reads and writes have to agree on it to find each
// other's arrays.
const QString kModelData = QStringLiteral("ModelData");

bool isStaticSandboxType(int type)
{
    // The three numbers are compared one by one, so nothing is assumed about their being
    // neighbours in the enumeration.
    return type == XEnum::MDT_SandBox1 || type == XEnum::MDT_SandBox2 || type == XEnum::MDT_SandBox3;
}

bool isTransientSandboxType(int type)
{
    // Unlike the static test, this range relies on the transient numbers following one another in
    // XEnum: a type inserted between the first and the third would count as a transient sandbox
    // too.
    return type >= XEnum::MDT_TransientSandBox1 && type <= XEnum::MDT_TransientSandBox3;
}

bool addField(OGRLayer* layer, const char* name, OGRFieldType type, int width)
{
    OGRFieldDefn field(name, type);
    // A width of 0 leaves the driver's default, which the real and integer fields use.
    if (width > 0)
        field.SetWidth(width);
    // TRUE lets the driver adapt the field to what the format can hold. Shapefile field names have
    // at most 10 characters, which "ContourLvl" just fills, so a longer name would come out
    // shortened.
    return layer->CreateField(&field, TRUE) == OGRERR_NONE;
}

// Writes the World Mercator projection beside the shapefile unless a projection file is there.
void writeProjectionFile(const QString& shapefile)
{
    const QFileInfo info(shapefile);
    // completeBaseName drops the last suffix only: "heads.v2.shp" gives "heads.v2.prj", the name
    // that programs reading the shapefile look for.
    const QString prj = info.absolutePath() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".prj");
    if (QFile::exists(prj))
        return;
    QFile file(prj);
    if (file.open(QIODevice::WriteOnly | QIODevice::Text))
        QTextStream(&file) << worldMercatorProjectionText();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Shapefile export

void XModflowContourItem::ExportToShapefile()
{
    ZModflowContour* c = contour();
    if (!c)
        return;
    const QString fileName = FileChoices::saveShapefile();
    // An empty name means that no file was chosen, so neither the map nor the disk is touched.
    if (fileName.isEmpty())
        return;
    // ExportContoursToShapefile reads the coordinates and values straight from the map object.
    // With a turned view they are therefore updated for the export first, and updated back
    // afterwards whether or not the export succeeded, because the map on screen uses the same
    // object.
    const bool rotated = mapView() && mapView()->rotation().isTurned();
    if (rotated)
        c->UpdateContours(true);
    ExportContoursToShapefile(fileName);
    if (rotated)
        c->UpdateContours(false);
}

// Traces the contours anew from the map's grid instead of taking the drawn ones, then writes one
// feature per polyline and one per label stroke, all with the same six fields. True is returned
// only when every feature was written and the dataset closed; the first failed feature ends the
// export.
bool XModflowContourItem::ExportContoursToShapefile(const QString& fileName)
{
    ZModflowContour* c = contour();
    if (!c)
        return false;
    // Tested before createShapefile, so a map with nothing to write does not create or replace a
    // file.
    if (!c->m_contourLineVisible && !c->m_contourLabelVisible) {
        UserInteraction::warning(QStringLiteral("Contour lines and labels are both turned off.\n"));
        return false;
    }
    GDALDataset* source = createShapefile(QStringLiteral("contour"), wkbMultiLineString, fileName);
    if (!source)
        return false;
    OGRLayer* layer = source->GetLayerCount() > 0 ? source->GetLayer(source->GetLayerCount() - 1) : nullptr;
    if (!layer || !addField(layer, "Name", OFTString, 255) || !addField(layer, "DataType", OFTString, 50)
        || !addField(layer, "ContourLvl", OFTReal, 0) || !addField(layer, "Period", OFTInteger, 0)
        || !addField(layer, "TimeStep", OFTInteger, 0) || !addField(layer, "Layer", OFTInteger, 0)) {
        // The dataset owns the layer and has to be closed on each way out from here on; the layer
        // pointer is dead after that.
        GDALClose(source);
        return false;
    }

    // A temporary visual, made only to ask for the levels: the file then gets the levels the map's
    // own drawing traces.
    VModflowContour levelsOf(nullptr, c);
    const QVector<ContourLevel> levels = levelsOf.TracedLevels();
    const QVector<double> x(c->m_x.begin(), c->m_x.end());
    const QVector<double> y(c->m_y.begin(), c->m_y.end());
    const QVector<double> z(c->m_z.begin(), c->m_z.end());
    ContourLines tracer(c->nncol, c->nnrow, x, y, z, levels, c->m_ContourLabelFormat, c->m_contourLabelNumberOfDigits,
                        c->m_contourLableOrientation);
    tracer.CreateContours();

    const QByteArray name = c->m_qsDisplayName.toUtf8();
    const QByteArray type = c->m_qsObjectType.toUtf8();
    // The line may live on the caller's stack because SetGeometry copies it. The feature itself
    // belongs to this function, as CreateFeature on the layer does not take it over, so it is
    // destroyed whether or not the writing succeeded.
    auto writeFeature = [&](const OGRLineString& line, double level) {
        OGRFeature* feature = OGRFeature::CreateFeature(layer->GetLayerDefn());
        feature->SetField("Name", name.constData());
        feature->SetField("DataType", type.constData());
        feature->SetField("ContourLvl", level);
        // The map counts period, step and layer from 0, the file from 1 as the user sees them:
        // period index 2 is written as 3.
        feature->SetField("Period", c->stressPeriod + 1);
        feature->SetField("TimeStep", c->timeStep + 1);
        feature->SetField("Layer", c->layer + 1);
        feature->SetGeometry(&line);
        const bool written = layer->CreateFeature(feature) == OGRERR_NONE;
        OGRFeature::DestroyFeature(feature);
        return written;
    };
    bool failed = false;
    if (c->m_contourLineVisible) {
        for (const ContourPolyline& polyline : tracer.polylines()) {
            OGRLineString line;
            for (int k = 0; k < polyline.x.size(); ++k)
                line.addPoint(polyline.x[k], polyline.y[k]);
            if (!writeFeature(line, polyline.value)) {
                failed = true;
                break;
            }
        }
    }
    if (!failed && c->m_contourLabelVisible) {
        for (const ContourLabel& label : tracer.labels()) {
            // legendTexts formats the single level, so a label reads like the class rows of a map
            // without colour fill. value(0) gives an empty text if no entry comes back.
            const QString text = legendTexts({label.value}, false, c->m_ContourLabelFormat, c->m_contourLabelNumberOfDigits)
                                     .value(0);
            // A label with its orientation flag set starts at the other end of its span and is
            // turned by half a circle: an angle of 30 degrees becomes 210, and the text runs back
            // from the end point. Anchor and angle must change together, or the text would leave
            // its gap in the line.
            const double ax = label.orientation ? label.endX : label.startX;
            const double ay = label.orientation ? label.endY : label.startY;
            const double radians = (label.angle + (label.orientation ? 180.0 : 0.0)) * 2 * M_PI / 360.0;
            const double s = std::sin(radians), cs = std::cos(radians);
            for (const Stroke& stroke : getTextStrokes(text)) {
                OGRLineString line;
                for (int k = 0; k < stroke.x.size(); ++k) {
                    double px = 0, py = 0;
                    // Stroke coordinates are in units of the text height. They are scaled, moved
                    // to the anchor and then turned about it; with a height of 50, a stroke point
                    // at (1, 0) ends up 50 map units from the anchor.
                    rotatePoint(stroke.x[k] * label.height + ax, stroke.y[k] * label.height + ay, ax, ay, s, cs, px, py);
                    line.addPoint(px, py);
                }
                // The assignment is intended: it ends the stroke loop and leaves failed set for
                // the label loop and the test after it.
                if ((failed = !writeFeature(line, label.value)))
                    break;
            }
            if (failed)
                break;
        }
    }
    if (failed) {
        UserInteraction::warning(QStringLiteral("Failed to create feature in shapefile.\n"));
        GDALClose(source);
        return false;
    }
    // Closing writes out what the driver still buffers, so it comes before the projection file and
    // before success is reported.
    GDALClose(source);
    if (isGeographicProject())
        writeProjectionFile(fileName);
    return true;
}

// ---------------------------------------------------------------------------------------------
// Export of the matrix

void XModflowContourItem::ExportMatrix()
{
    ZModflowContour* c = contour();
    if (!c || !model())
        return;
    // The dialog is given the map itself: the model's edited object stays what it is.
    ExportDataDialog dialog(dialogWindow(), model(), settingsFilePath(), c);
    dialog.setModal(true);
    dialog.exec();
}

// ---------------------------------------------------------------------------------------------
// Starting heads and copies

QList<double> XModflowContourItem::layerValuesOf(int layerIndex)
{
    ZModflowContour* c = contour();
    QList<double> values;
    if (!c)
        return values;
    // A locked map keeps one layer's values: they are put back after the other layer is read.
    const int shown = c->layer;
    const QList<double> kept = c->Result2D;
    // GetLayerValues takes the layer from the map object, so the member is switched for the length
    // of the call. Layer and kept values are both put back before returning; otherwise the map
    // would go on with another layer than the one it shows.
    c->layer = layerIndex;
    c->Result2D.clear();
    c->GetLayerValues(values);
    c->layer = shown;
    c->Result2D = kept;
    return values;
}

// Works for head maps only. For each layer it reads the heads at the map's current date, replaces
// missing ones in active cells by the cell bottom, and writes the result as starting heads to the
// model store and to the engine's binary file.
void XModflowContourItem::SetMatrixAsStartingHead()
{
    auto* head = dynamic_cast<ZModflowHead*>(contour());
    ZModflowData* m = model();
    if (!head || !m || !m->grid().discretization)
        return;
    const ZModflowDiscretization& dis = *m->grid().discretization;
    // Cells of one layer, the length each array must reach: 40 columns and 30 rows make 1200
    // values.
    const int n = dis.NCOL * dis.NROW;
    const QString key = modelDataTypeName(XEnum::MDT_StartingHead);
    ZModflowHeadResult* reader = head->headsOfResultFiles();
    if (!reader)
        return;
    reader->ScanFile();
    for (int L = 0; L < dis.NLAY; ++L) {
        // The engine's heads as they are, without the map's reference or blanking.
        const std::unique_ptr<float[]> heads = reader->GetLayerValues(head->m_currentDateTime, L);
        QList<double> ibound, bottom;
        // The conditions run from left to right, so nothing is read from the store when the layer
        // has no heads. The size tests at the end protect the indexing in the loop below from
        // short arrays.
        const bool complete =
            heads
            && ModelDataStore::readDoubleList(m->m_id, kModelData, modelDataTypeName(XEnum::MDT_IBOUND), L, -1, -1, ibound)
            && ModelDataStore::readDoubleList(m->m_id, kModelData, modelDataTypeName(XEnum::MDT_CellBottom), L, -1, -1,
                                               bottom)
            && ibound.size() >= n && bottom.size() >= n;
        if (!complete)
            continue;  // a layer without all its arrays keeps its starting heads
        QList<double> values;
        values.reserve(n);
        for (int i = 0; i < n; ++i) {
            const double h = heads[i];
            // Three marks stand for "no head": the map's own blank value and the model's HNOFLOW
            // and HDRY. The heads are floats and the marks are not necessarily representable as
            // such, hence the comparison with a tolerance instead of equality.
            const bool noHead = isAlmostEqual(h, ZModflowContour::kNoCellValue, 1e-5, 0.0, 2)
                                || isAlmostEqual(h, m->runSettings().HNOFLOW, 1e-5, 0.0, 2) || isAlmostEqual(h, m->runSettings().HDRY, 1e-5, 0.0, 2);
            // An active cell that fell dry, with its bottom at 12.5, starts at 12.5 instead of the
            // HDRY mark. Cells with an IBOUND of zero or less keep the value read, even when it is
            // a mark.
            values.append(ibound[i] > 0 && noHead ? bottom[i] : h);
        }
        ModelDataStore::writeDoubleList(m->m_id, kModelData, key, L, -1, -1, values);
        ZModflowUtility::writeLayerBinaryFile(m->engineFiles(), L, key, values);
    }
    emitCellDataChanged(key);
    m->MarkPackagesModified(XEnum::MDT_StartingHead);
    QList<double> shown;
    head->GetLayerValues(shown);
}

// Returns the chosen ModelDataType number, or -1 when the dialog was cancelled or the entry
// carries no number; the callers take a negative answer as "do nothing".
int XModflowContourItem::chooseDestination(bool withTransient)
{
    SelectItemDialog dialog(dialogWindow(), settingsFilePath());
    dialog.setModal(true);
    dialog.setWindowTitle(QStringLiteral("Select Destination"));
    // The type number travels as the entry's data, so the order and wording of the entries can
    // change without affecting the result.
    dialog.cbDataType->addItem(QStringLiteral("Static Sandbox 1"), int(XEnum::MDT_SandBox1));
    dialog.cbDataType->addItem(QStringLiteral("Static Sandbox 2"), int(XEnum::MDT_SandBox2));
    dialog.cbDataType->addItem(QStringLiteral("Static Sandbox 3"), int(XEnum::MDT_SandBox3));
    if (withTransient) {
        dialog.cbDataType->addItem(QStringLiteral("Transient Sandbox 1"), int(XEnum::MDT_TransientSandBox1));
        dialog.cbDataType->addItem(QStringLiteral("Transient Sandbox 2"), int(XEnum::MDT_TransientSandBox2));
        dialog.cbDataType->addItem(QStringLiteral("Transient Sandbox 3"), int(XEnum::MDT_TransientSandBox3));
    }
    if (dialog.exec() != QDialog::Accepted)
        return -1;
    bool isNumber = false;
    const int type = dialog.cbDataType->currentData().toInt(&isNumber);
    return isNumber ? type : -1;
}

void XModflowContourItem::CopyCurrentLayer()
{
    if (!contour())
        return;
    const int type = chooseDestination(false);
    if (type >= 0)
        CopyCurrentLayerTo(type);
}

void XModflowContourItem::CopyAllLayers()
{
    if (!contour())
        return;
    // The transient sandboxes are offered here only, because CopyAllLayersTo stores under a stress
    // period while CopyCurrentLayerTo does not.
    const int type = chooseDestination(true);
    if (type >= 0)
        CopyAllLayersTo(type);
}

void XModflowContourItem::CopyCurrentLayerTo(int destinationType)
{
    ZModflowContour* c = contour();
    ZModflowData* m = model();
    if (!c || !m)
        return;
    const QString key = modelDataTypeName(destinationType);
    QList<double> values;
    c->GetLayerValues(values);
    // Period and step are -1, the store's key for an array that does not vary in time. The
    // engine's file of the layer is written with the same values, so that both hold the same
    // array.
    ModelDataStore::writeDoubleList(m->m_id, kModelData, key, c->layer, -1, -1, values);
    ZModflowUtility::writeLayerBinaryFile(m->engineFiles(), c->layer, key, values);
    // The change flags are set only when the destination is the very data being edited; any other
    // sandbox is already up to date in the store.
    if (m->packageSet().editingData && m->packageSet().editingData->getType() == destinationType) {
        m->m_bChanged = true;
        m->packageSet().editingData->m_bChanged = true;
    }
    m->MarkPackagesModified(destinationType);
    emitCellDataChanged(key);
    if (m_modelItem)
        m_modelItem->ShowData(-1);
}

void XModflowContourItem::CopyAllLayersTo(int destinationType)
{
    ZModflowContour* c = contour();
    ZModflowData* m = model();
    if (!c || !m || !m->grid().discretization)
        return;
    const QString key = modelDataTypeName(destinationType);
    const bool transient = isTransientSandboxType(destinationType);
    if (isStaticSandboxType(destinationType) || transient) {
        // A transient copy goes to the model's current stress period alone: with period index 2
        // current, all layers are written under 2 and the other periods keep their arrays. A
        // static copy uses -1.
        const int period = transient ? m->grid().currentStressPeriod : -1;
        for (int L = 0; L < m->grid().discretization->NLAY; ++L)
            ModelDataStore::writeDoubleList(m->m_id, kModelData, key, L, period, -1, layerValuesOf(L));
        ZModflowPackage* edited = m->packageSet().editedPackage();
        if (edited && edited->getType() == destinationType) {
            // The edited package holds its own copy of the layer, which is out of date now that
            // the store has changed; it is loaded again for the model's current layer. Packages
            // without layer data are passed over.
            if (PackageLayerData* data = edited->layerData())
                data->LoadData(period, m->grid().currentLayer, -1, true, true);
            emitCellDataChanged(edited->m_qsObjectType);
            m->m_bChanged = true;
            edited->m_bChanged = true;
        }
        // The engine's files for this array still hold the former values. They are deleted here,
        // whereas the copy of a single layer writes its file anew.
        m->DeleteLayerBinaryFiles(key);
    }
    m->MarkPackagesModified(destinationType);
    QList<double> shown;
    c->GetLayerValues(shown);
    emitCellDataChanged(key);
    if (m_modelItem)
        m_modelItem->ShowData(-1);
}
