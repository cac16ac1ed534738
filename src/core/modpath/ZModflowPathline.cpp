/*
 * Keeps a particle-tracking instance of a flow model: its settings, its particles, pathlines, time
 * marks and end points, and the names of its files on disk. Settings are stored as an XML document
 * and the record sets separately, both written by writeXML and loaded by readXML, which also
 * accepts documents holding the records as elements. The instance id determines both the database
 * row and the file names. Most methods tolerate a missing model, returning null, false or a
 * fallback value.
 */
#include "core/modpath/ZModflowPathline.h"

#include "core/app/XEnum.h"
#include "core/app/Preferences.h"
#include "core/project/ProjectSession.h"
#include "core/tree/ZItemLink.h"
#include "core/values/GuidKey.h"
#include "core/values/RecordXml.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ModelDataStore.h"

#include <QCryptographicHash>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

const QString kTable = QStringLiteral("ModelData");

// The attributes of "Details" in written order.
template <class Visit>
void visitDetails(ZModflowPathline& p, Visit&& visit)
{
    // The same list drives writing and reading, depending on the visitor passed in. An entry added
    // here is therefore both saved and loaded, and a renamed one no longer finds its value in
    // stored documents.
    visit("LastRunTime", p.LastRunTime);
    visit("ShouldBuildSimulationFile", p.ShouldBuildSimulationFile);
    visit("SimulationFileBuildDateTime", p.SimulationFileBuildDateTime);
    visit("ShouldBuildNameFile", p.ShouldBuildNameFile);
    visit("NameFileBuildDateTime", p.NameFileBuildDateTime);
    visit("ShouldBuildBASFile", p.ShouldBuildBASFile);
    visit("BASFileBuildDateTime", p.BASFileBuildDateTime);
    visit("ShouldBuildStartLocationFile", p.ShouldBuildStartLocationFile);
    visit("StartLocationFileBuildDateTime", p.StartLocationFileBuildDateTime);
    visit("timePointInterval", p.timePointInterval);
    visit("numberofTimePoints", p.numberofTimePoints);
    visit("ParticleExpanded", p.ParticleExpanded);
    visit("ParticleOpacity", p.ParticleOpacity);
    visit("ParticleSize", p.ParticleSize);
    visit("particleColor", p.particleColor);
    visit("defaultLocalZ", p.defaultLocalZ);
    visit("EndPointExpanded", p.EndPointExpanded);
    visit("EndPointOpacity", p.EndPointOpacity);
    visit("EndPointSize", p.EndPointSize);
    visit("EndPointColor", p.EndPointColor);
    visit("TimeMarkerExpanded", p.TimeMarkerExpanded);
    visit("TimeMarkerOpacity", p.TimeMarkerOpacity);
    visit("TimeMarkerSize", p.TimeMarkerSize);
    visit("TimeMarkerColor", p.TimeMarkerColor);
    visit("PathlineExpanded", p.PathlineExpanded);
    visit("PathlineOpacity", p.PathlineOpacity);
    visit("PathlineColorOption", p.PathlineColorOption);
    visit("HighlightPathline", p.HighlightPathline);
    visit("trackingDirection", p.trackingDirection);
    visit("stopOption", p.stopOption);
    visit("weakSinkOption", p.weakSinkOption);
    visit("weakSourceOption", p.weakSourceOption);
    visit("stopZone", p.stopZone);
    visit("useRetardation", p.useRetardation);
    visit("RCHFace", p.RCHFace);
    visit("ETFace", p.ETFace);
    visit("stopTime", p.stopTime);
    visit("AutoReferenceTime", p.AutoReferenceTime);
    visit("ReferenceTime", p.ReferenceTime);
}

}  // namespace

ZModflowPathline::ZModflowPathline(ZModflowData* owner, ZItemLink* item) : ZObjectData(item), model(owner)
{
    // The list of taken ids is empty here, so this id is not compared with those of other
    // instances.
    m_id = newInstanceId({});
    m_qsObjectType = modelDataTypeName(XEnum::MDT_Pathline);
    m_qsDisplayName = QStringLiteral("Modpath Instance");
    m_qsDescription = m_qsDisplayName;
    // What follows is copied or derived from the model; without one those members keep their
    // initial values.
    if (!model)
        return;
    m_currentDateTime = model->m_currentDateTime;
    m_bAnimated = model->m_bAnimated;
    m_bTemporalDataAvailable = model->m_bTemporalDataAvailable;
    // One tenth of the simulation: a length of 1000 gives an interval of 100 and a stop time of
    // 1000.
    timePointInterval = simulationLength() / 10.0;
    stopTime = simulationLength();
    model->grid().GetModelSize(ncol, nrow, nlay);
    modelFolder = model->GetModelFolderPath(true);
}

ZFDModel* ZModflowPathline::modelObject() const
{
    return model;
}

ModelGrid* ZModflowPathline::grid() const
{
    return model ? &model->grid() : nullptr;
}

const ModflowRunSettings* ZModflowPathline::runSettings() const
{
    return model ? &model->runSettings() : nullptr;
}

ModelResultHooks* ZModflowPathline::results() const
{
    return model ? &model->results() : nullptr;
}

ZModflowPathline::~ZModflowPathline()
{
    // Only an instance the model reports as not saved loses its files. The folder remembered at
    // construction is used.
    if (model && !model->instanceSaved()) {
        for (const QString& path : instanceFiles(modelFolder))
            QFile::remove(path);
    }
    // Runs regardless of instanceSaved, so destroying an object that has a model also deletes its
    // document row.
    removeFromDatabase();
}

QString ZModflowPathline::newInstanceId(const QStringList& taken, const std::function<QString()>& drawKey)
{
    // The key is cut to five characters and put in upper case: "3f2a9c71" becomes "3F2A9". The ids
    // in taken are compared with that form, so they must be in upper case too, and drawKey must
    // sooner or later yield a free one.
    const auto draw = [&] { return (drawKey ? drawKey() : createGuidKey()).left(5).toUpper(); };
    QString id = draw();
    while (taken.contains(id))
        id = draw();
    return id;
}

QString ZModflowPathline::xmlRowName() const
{
    // Saving, loading and deleting all find the document by this name, so type and id must not
    // change while a row is stored.
    return m_qsObjectType + m_id + QStringLiteral("_XML");
}

QString ZModflowPathline::fileStemOf(const QString& id)
{
    // The id becomes part of a file name, so only short ids of ASCII letters, digits, hyphens and
    // underscores are used directly. The test for codes below 128 is needed because
    // isLetterOrNumber also accepts letters of other scripts.
    const bool plain = !id.isEmpty() && id.size() <= kMostStemIdChars &&
                       std::all_of(id.cbegin(), id.cend(), [](QChar c) {
                           return c.unicode() < 128 && (c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_'));
                       });
    if (plain)
        return QStringLiteral("MODPATH-") + id;
    // Other ids are replaced by the first 12 hex digits of their SHA-256 hash, so the same id
    // leads to the same files each time. "A/B" gives "MODPATH-id" followed by 12 digits, with no
    // slash in the name.
    const QByteArray hash = QCryptographicHash::hash(id.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    return QStringLiteral("MODPATH-id") + QString::fromLatin1(hash);
}

QString ZModflowPathline::instanceFilePath(const QString& suffix) const
{
    const QString folder = model ? model->GetModelFolderPath(false) : modelFolder;
    // No separator is inserted, so the folder path has to end with one.
    return folder + fileStem() + suffix;
}

QStringList ZModflowPathline::instanceFiles(const QString& folder) const
{
    // Lists the names whether or not the files exist; QFile::remove just returns false for an
    // absent one.
    QStringList files;
    for (const char* suffix : {"_build_log.txt", ".list", ".nam", ".sim", ".bas", ".locations", ".pathline",
                               ".endpoint", ".timeseries"})
        files << folder + fileStem() + QLatin1String(suffix);
    return files;
}

void ZModflowPathline::registerFilesForRemoval()
{
    ProjectSession* session = model ? model->sessionLink().session() : nullptr;
    const Preferences* preferences = model ? model->sessionLink().preferences() : nullptr;
    if (!session || !Preferences::orDefaults(preferences).deleteModelFiles)
        return;
    // The files are only queued with the session here and stay on disk for now.
    session->pendingFileDeletions << instanceFiles(model->GetModelFolderPath(false));
}

bool ZModflowPathline::removeFromDatabase()
{
    return model && ModelDataStore::deleteModelData(model->m_id, kTable, xmlRowName(), -1, -1, -1);
}

double ZModflowPathline::simulationLength() const
{
    // A length of 0 stands for an absent model or discretization as well.
    return model && model->grid().discretization ? model->grid().discretization->GetSimulationLength() : 0.0;
}

// ---- Document ----

QByteArray ZModflowPathline::composeXML()
{
    // Only settings go into this document; writeXML stores the record sets through
    // storeRecordSets.
    return composeDocument(true, [this](QXmlStreamWriter& writer) {
        writer.writeStartElement(QStringLiteral("Details"));
        visitDetails(*this, RecordXml::Writer{writer});
        writer.writeEndElement();
        addParticleSetting.writeXML(writer);
    });
}

bool ZModflowPathline::writeXML()
{
    // Nothing to save counts as success, even without a model.
    if (!m_bChanged)
        return true;
    if (!model)
        return false;
    // Both results are taken before either is tested, so a failed document does not keep the
    // record sets from being stored.
    const bool documentStored = ModelDataStore::writeByteArrayGlobal(model->m_id, kTable, xmlRowName(), composeXML());
    const bool setsStored = storeRecordSets();
    // A failed row keeps the object marked, so that the next save tries again.
    if (documentStored && setsStored)
        m_bChanged = false;
    return documentStored && setsStored;
}

void ZModflowPathline::readDetails(QXmlStreamReader& reader)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    // Older documents name the stop time "maxTrackingTime"; "stopTime" wins when both exist.
    RecordXml::read(attributes, "maxTrackingTime", stopTime);
    visitDetails(*this, RecordXml::Reader{attributes});
    // The default depends on trackingDirection, so it has to follow visitDetails. For a simulation
    // of 365, direction 1 gives 365 and other directions give 0.
    if (attributes.value(QLatin1String("ReferenceTime")).isEmpty())
        ReferenceTime = trackingDirection == 1 ? simulationLength() : 0.0;
    // Moves to the end tag of the element, where the document reader can go on.
    reader.skipCurrentElement();
}

void ZModflowPathline::fillGridcoord(Particle& particle) const
{
    // A position already present is kept, and one that GetLocalPoint cannot supply stays missing.
    if (!particle.gridcoordMissing() || !model || !model->grid().discretization)
        return;
    ZPoint2D point;
    if (model->grid().discretization->GetLocalPoint(particle.cell.column, particle.cell.row, particle.local.x,
                                             particle.local.y, point))
        particle.gridcoord = point;
}

void ZModflowPathline::readOlderRecord(QXmlStreamReader& reader)
{
    const QStringRef name = reader.name();
    m_bChanged = true;  // the next save writes the current form
    if (name == QLatin1String("Pathline")) {
        Pathline pathline;
        pathline.readXML(reader, false);
        // The map key comes from the first vertex, so a pathline without vertices cannot be stored
        // and is dropped.
        if (pathline.vertices.isEmpty())
            return;
        for (Particle& vertex : pathline.vertices)
            fillGridcoord(vertex);
        Pathlines.insert(pathline.vertices.first().m_id, pathline);
        return;
    }
    Particle particle;
    // The element name is copied before readXML moves the reader on, since name only refers to the
    // reader's own text.
    particle.tag = name.toString();
    particle.readXML(reader, false);
    fillGridcoord(particle);
    // The tag selects the set, with EndPoints taking whatever is neither a particle nor a time
    // mark. Time marks get a new key each, so marks sharing an m_id do not replace one another in
    // the map.
    if (particle.tag == QLatin1String("Particle"))
        Particles.insert(particle.m_id, particle);
    else if (particle.tag == QLatin1String("TimeMark"))
        TimeMarks.insert(createGuidKey(), particle);
    else
        EndPoints.insert(particle.m_id, particle);
}

bool ZModflowPathline::readXML()
{
    // Cleared before parsing because readOlderRecord sets it again; clearing it afterwards would
    // lose the request to save in the current form.
    m_bChanged = false;
    QByteArray document;
    if (!model || !ModelDataStore::readByteArrayGlobal(model->m_id, kTable, xmlRowName(), document))
        return false;
    // Reached only once the document has been fetched, so a failed fetch leaves the present
    // records untouched.
    Pathlines.clear();
    TimeMarks.clear();
    Particles.clear();
    EndPoints.clear();
    const auto readElement = [this](QXmlStreamReader& reader) {
        const QStringRef name = reader.name();
        if (name == QLatin1String("Details"))
            readDetails(reader);
        else if (name == QLatin1String("AddParticleSetting"))
            addParticleSetting.readXML(reader, false);
        else if (name == QLatin1String("Pathline") || name == QLatin1String("Particle")
                 || name == QLatin1String("TimeMark") || name == QLatin1String("EndPoint"))
            readOlderRecord(reader);
        else
            reader.skipCurrentElement();
    };
    QString error;
    const bool parsed = parseDocument(document, readElement, &error);
    // Runs after a parse error too, so the separately stored records are loaded even when the
    // document is damaged.
    loadRecordSets();
    UserInteraction::current().statusNote(QString());
    if (m_pItem) {
        m_pItem->setExpanded(m_bXItemExpanded);
        m_pItem->setOn(m_bXItemOn);
    }
    if (!parsed) {
        UserInteraction::warning(QStringLiteral("%1: %2").arg(QStringLiteral("ZModflowPathline::readXML"), error));
        return false;
    }
    // Overrides the flags just read from "Details", so a loaded instance asks for its input files
    // to be built again.
    ShouldBuildSimulationFile = ShouldBuildNameFile = ShouldBuildBASFile = ShouldBuildStartLocationFile = true;
    return true;
}

// ---- Coordinates ----

void ZModflowPathline::updateGlobalCoordinates()
{
    if (!model || !model->grid().discretization)
        return;
    ZModflowDiscretization* dis = model->grid().discretization;
    const auto place = [dis](Particle& p) {
        // Cell and local position are the source here and global x and y follow from them; global
        // z is left alone.
        const ZPoint2D point = dis->GetPointInCell(p.cell.column, p.cell.row, p.local.x, p.local.y);
        p.global.x = point.x;
        p.global.y = point.y;
    };
    for (QMap<QString, Particle>* set : {&TimeMarks, &Particles, &EndPoints})
        for (Particle& p : *set)
            place(p);
    for (Pathline& pathline : Pathlines) {
        for (Particle& vertex : pathline.vertices)
            place(vertex);
        // The box is computed from global coordinates, so it must wait until all vertices have
        // been placed.
        pathline.updateBounds();
    }
}

double ZModflowPathline::getTimeStepTime(int period, int step) const
{
    // A result of -1 tells the caller that no time is available, as 0 could be a real one.
    if (!model || !model->grid().discretization)
        return -1.0;
    return model->grid().discretization->GetElapsedTime(period, step, trackingDirection == 0 ? 0.0 : 1.0);
}
