/*
 * Gives a model's packages their common ground: value limits, drawn shapes, status and stored
 * settings. The constructor takes its extent, radius and period entries from the model's
 * discretization, so these are useful only when that exists first. Shape changes arrive as signals
 * and are redrawn through redrawShapes. The settings travel as one XML document in a row of the
 * working project database, found by model id and key. The two Start methods poll the model's
 * stopRequested flag, and the destructor takes the package out of the model's list.
 */
#include "model/ZModflowPackage.h"

#include "model/ModelMessages.h"
#include "model/RecordXml.h"
#include "model/ZModflowData.h"
#include "model/ZModflowDiscretization.h"
#include "model/ZModflowUtility.h"
#include "app/AppGlobals.h"
#include "app/GAppData.h"
#include "common/XCanvas3D.h"
#include "menus/ToolMenu.h"
#include "shapes/VBaseline2D.h"
#include "shapes/VPolygon2D.h"

#include <QCoreApplication>

#include <cmath>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kTable = QStringLiteral("ModelData");
// The row name is key plus this suffix, so changing either puts settings already stored out of
// reach.
const QString kSettingsSuffix = QStringLiteral("_BasicSettingsXML");

}  // namespace

ZModflowPackage::ZModflowPackage(ZModflowData* owner, XItem* ownerItem, double defaultValueOfCells,
    bool zeroIsAllowed, double minimum, double maximum, int realValues)
    : ZObjectData(ownerItem)
    , model(owner)
    , item(ownerItem)
    , zeroAllowed(zeroIsAllowed)
    , minimumValue(minimum)
    , maximumValue(maximum)
    , defaultValue(defaultValueOfCells)
    , realValued(realValues != 0)
    , ModifiedDateTime(QDateTime::currentDateTimeUtc())
{
    // The package owns both visuals and deletes them in its destructor. They must exist before a
    // change signal is emitted, because the connected slots draw them.
    polygonVisual = new VPolygon2D(this);
    polylineVisual = new VBaseline2D(this);
    connect(this, &ZModflowPackage::PolygonChanged, this, &ZModflowPackage::DrawPolygons);
    connect(this, &ZModflowPackage::PolylineChanged, this, &ZModflowPackage::DrawPolylines);
    // A model without a discretization also reports -1, so -1 stands for an unknown grid extent.
    endColumn = model ? model->GetNumberOfColumns() : -1;
    endRow = model ? model->GetNumberOfRows() : -1;
    if (model && model->discretization) {
        // The radius is the diagonal of the grid, rounded to two decimals: a grid 100 wide and 100
        // high gives 141.42.
        const double width = model->discretization->GetTotalColumnWidth(true);
        const double height = model->discretization->GetTotalRowWidth(true);
        radiusOfInfluence = std::round(std::sqrt(width * width + height * height) * 100.0) / 100.0;
    }
    for (int i = 0; i < qMax(0, model ? model->GetNumberOfStressPeriods() : 0); ++i)
        SetPeriodStatus(i, 0, 0);
}

ZModflowPackage::~ZModflowPackage()
{
    // The model holds plain pointers, so both places that may name this package are cleared here.
    // The model must still be alive at this point.
    if (model) {
        model->packages.removeAll(this);
        if (model->editingData == this)
            model->editingData = nullptr;
    }
    delete polygonVisual;
    delete polylineVisual;
}

namespace {

// Takes the visual out of the main view and puts it back when it has something to show.
void redrawShapes(VShapeVisual* visual)
{
    if (!gAppData || !gAppData->mainRenderer)
        return;
    // Hiding comes first so that the old shape leaves the view even when Update finds nothing to
    // show.
    visual->Hide(false);
    if (visual->Update(false))
        visual->Show(false);
    // Rendering waits for a ready view, while the interactor style is updated in either case.
    if (gAppData->canvas && gAppData->viewReady)
        gAppData->canvas->render();
    gAppData->updateInteractorStyle();
}

}  // namespace

void ZModflowPackage::DrawPolygons()
{
    if (ToolMenu::isPolygonChecked())
        redrawShapes(polygonVisual);
}

void ZModflowPackage::DrawPolylines()
{
    if (ToolMenu::isPolylineChecked())
        redrawShapes(polylineVisual);
}

int ZModflowPackage::WriteInputFile(QTextStream*, const QString&)
{
    return -1;
}

bool ZModflowPackage::CheckModelData(QTextStream*)
{
    return true;
}

namespace {

bool stopRequestedAfterEvents(const ZModflowData* model)
{
    // A long run on the GUI thread holds up the event loop, so a click that sets stopRequested can
    // get through here. Other queued events run as well, so program state may change across this
    // call.
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    return model && model->stopRequested;
}

}  // namespace

// The result is true when the run was cancelled, not when it may start, so a caller has to stop on
// true. Cancelling leaves Status at 3 and, if there is a log, a line in it.
bool ZModflowPackage::StartWriteInputFile(QTextStream* log)
{
    if (!stopRequestedAfterEvents(model))
        return false;
    if (log)
        *log << QStringLiteral("...Build Canceled by User.\r\n");
    Status = 3;
    return true;
}

bool ZModflowPackage::StartCheckModelData(QTextStream* report)
{
    // Same convention as StartWriteInputFile: false means carry on, true means cancelled, here
    // with Status 7.
    if (!stopRequestedAfterEvents(model))
        return false;
    if (report)
        *report << QStringLiteral("...Data Check Canceled by User.\r\n");
    Status = 7;
    return true;
}

QString ZModflowPackage::GetNameFileEntry()
{
    return QString();
}

bool ZModflowPackage::PeriodHook1(int)
{
    return true;
}

bool ZModflowPackage::PeriodHook2(int)
{
    return true;
}

QString ZModflowPackage::modelId() const
{
    return model ? model->m_id : QString();
}

bool ZModflowPackage::SetBasicSettingsXML()
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.writeStartDocument();
    w.writeStartElement("ObjectData");
    writeHeaderXML(w);
    ZObjectData::writeCommonDataXML(w);
    // The fields are stored as attributes of this one element, and GetBasicSettingsXML looks them
    // up by the same names. A new field needs a line in both methods.
    w.writeStartElement("Details");
    RecordXml::write(w, "m_DataVersion", m_DataVersion);
    RecordXml::write(w, "color0", color0);
    RecordXml::write(w, "color1", color1);
    RecordXml::write(w, "color2", color2);
    RecordXml::write(w, "IsVisible0", IsVisible0);
    RecordXml::write(w, "IsVisible1", IsVisible1);
    RecordXml::write(w, "IsVisible2", IsVisible2);
    RecordXml::write(w, "ModifiedDateTime", ModifiedDateTime);
    RecordXml::write(w, "BuildDateTime", BuildDateTime);
    RecordXml::write(w, "FloodFillParameter", FloodFillParameter);
    RecordXml::write(w, "VertexLabel", VertexLabel);
    RecordXml::write(w, "PeriodDataStatus", PeriodDataStatus);
    RecordXml::write(w, "Status", Status);
    RecordXml::write(w, "includeConcInTransportModel", includeConcInTransportModel);
    RecordXml::write(w, "templateFilename", templateFilename);
    RecordXml::write(w, "templateBuildDateTime", templateBuildDateTime);
    RecordXml::write(w, "templateStatus", templateStatus);
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return ZModflowUtility::writeByteArrayGlobal(modelId(), kTable, key + kSettingsSuffix, bytes);
}

// A missing row returns false and leaves the fields alone. A broken document also returns false,
// but fields read before the break keep their new values.
bool ZModflowPackage::GetBasicSettingsXML()
{
    QByteArray bytes;
    if (!ZModflowUtility::readByteArrayGlobal(modelId(), kTable, key + kSettingsSuffix, bytes))
        return false;
    QXmlStreamReader r(bytes);
    while (r.readNextStartElement()) {
        // Continuing without a skip steps into the root, so the next start element is its first
        // child.
        if (r.name() == QLatin1String("ObjectData"))
            continue;
        if (r.name() == QLatin1String("Header")) {
            readHeaderXML(r, false);
            continue;
        }
        if (r.name() == QLatin1String("CommonData")) {
            ZObjectData::readCommonDataXML(r, false);
            continue;
        }
        if (r.name() == QLatin1String("Details")) {
            const QXmlStreamAttributes a = r.attributes();
            const QDateTime now = QDateTime::currentDateTime();
            RecordXml::read(a, "m_DataVersion", m_DataVersion);
            color0 = fromBase64Value(a.value("color0").toString(), QColor(Qt::blue));
            color1 = fromBase64Value(a.value("color1").toString(), QColor(Qt::gray));
            color2 = fromBase64Value(a.value("color2").toString(), QColor(Qt::red));
            RecordXml::read(a, "IsVisible0", IsVisible0);
            RecordXml::read(a, "IsVisible1", IsVisible1);
            RecordXml::read(a, "IsVisible2", IsVisible2);
            ModifiedDateTime = fromBase64Value(a.value("ModifiedDateTime").toString(), now);
            BuildDateTime = fromBase64Value(a.value("BuildDateTime").toString(), now);
            FloodFillParameter = fromBase64Value(a.value("FloodFillParameter").toString(), 0);
            VertexLabel = fromBase64Value(a.value("VertexLabel").toString(), 0);
            PeriodDataStatus = fromBase64Value(a.value("PeriodDataStatus").toString(), QMap<int, StatusNote>());
            Status = fromBase64Value(a.value("Status").toString(), 4);
            RecordXml::read(a, "includeConcInTransportModel", includeConcInTransportModel);
            templateFilename = fromBase64Value(a.value("templateFilename").toString(), QString());
            templateBuildDateTime = fromBase64Value(a.value("templateBuildDateTime").toString(), now);
            templateStatus = fromBase64Value(a.value("templateStatus").toString(), 4);
        }
        // Moves to the end of Details or past an unknown element; otherwise the loop would descend
        // into its children.
        r.skipCurrentElement();
    }
    if (r.hasError()) {
        ModelMessages::error(QStringLiteral("ZModflowPackage::GetBasicSettingsXML: %1").arg(r.errorString()));
        return false;
    }
    return true;
}
