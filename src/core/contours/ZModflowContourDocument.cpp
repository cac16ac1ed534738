/*
 * Saves a contour map's settings as one XML document in the model data store, loads them back and
 * deletes the row. Writing goes from writeXML to writeDetails, reading from readXML to
 * readDetails, and both use one settings table, so a setting is named in a single place.
 * m_bChanged links the three operations: an unchanged map skips the write, a successful read
 * clears the flag and a deletion sets it. The locked lists depend on Sync and serialdataversion,
 * so these must stay ahead of them in the table.
 */
#include "core/contours/ZModflowContour.h"

#include "core/model/ZFDModel.h"
#include "core/tree/ZItemLink.h"
#include "core/values/SettingTable.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelDataStore.h"

#include <QDebug>
#include <QXmlStreamAttributes>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

const QString kContourDocumentTable = QStringLiteral("ModelData");

// The id the document rows are kept under: the model's, empty for a map of no model.
QString ownerId(const ContourModelParts& parts)
{
    return parts.identity ? parts.identity->m_id : QString();
}

// Stamped into a document on writing and compared on reading to choose the list decoder. A new
// encoding of the lists needs a new number here, with lockedList still recognising documents
// marked 2.
constexpr int kContourListVersion = 2;

using ContourSetting = SettingTable<ZModflowContour>::Setting;

bool isLocked(const ZModflowContour& contour)
{
    return contour.Sync == 0;
}

// A locked map's list, compressed; the lists of documents before the list version are plain.
ContourSetting lockedList(const char* key, QList<double> ZModflowContour::*member)
{
    return ContourSetting::encoded(
               key, [member](const ZModflowContour& contour) { return toBase64ValueCompressed(contour.*member); },
               [member](const QXmlStreamAttributes& attributes, const char* name, ZModflowContour& contour) {
                   // An unlocked map ignores stored lists even if the attributes are present. Sync
                   // must have been read by now, or the test would see the value from before the
                   // load.
                   if (!isLocked(contour))
                       return;
                   const QString text = attributes.value(QLatin1String(name)).toString();
                   // Any version other than 2 takes the plain decoder: a document marked 1 goes
                   // through fromBase64Value.
                   contour.*member = contour.serialDataVersion == kContourListVersion
                                         ? fromBase64ValueCompressed(text, contour.*member)
                                         : fromBase64Value(text, contour.*member);
               })
        .writtenWhen(isLocked);
}

// The map's "Details", in written order; an absent setting keeps its member. The version of the
// lists is this code's; a document without it holds plain lists.
const SettingTable<ZModflowContour>& contourDetailSettings()
{
    using C = ZModflowContour;
    // Built once, on the first call, and shared by all maps, since it holds member pointers and
    // not values. The strings are the names in stored documents, odd spellings included, so
    // renaming one loses that setting from documents already written.
    static const SettingTable<C> table{
        {"Sync", &C::Sync},
        {"SkipDryArea", &C::SkipDryArea},
        {"stressPeriod", &C::stressPeriod},
        {"timeStep", &C::timeStep},
        {"layer", &C::layer},
        {"IgnoreInactiveCells", &C::IgnoreInactiveCells},
        {"m_ResolutionLevel", &C::m_ResolutionLevel},
        {"m_Reference", &C::m_Reference},
        {"InvertReference", &C::InvertReference},
        {"ContourColorFill", &C::ContourColorFill},
        {"m_contourLineVisible", &C::m_contourLineVisible},
        {"m_contourLineColor", &C::m_contourLineColor},
        {"m_contourLineWidth", &C::m_contourLineWidth},
        {"m_contourLineOpacity", &C::m_contourLineOpacity},
        {"m_contourLabelLineWidth", &C::m_contourLabelLineWidth},
        {"m_contourLabelFontSize", &C::m_contourLabelFontSize},
        {"m_contourLabelDistance", &C::m_contourLabelDistance},
        {"m_contourLabelVisible", &C::m_contourLabelVisible},
        {"m_contourLabelFontSizeFactor", &C::m_contourLabelFontSizeFactor},
        {"m_contourLabelDistanceFactor", &C::m_contourLabelDistanceFactor},
        {"m_contourLabelNumberOfDigits", &C::m_contourLabelNumberOfDigits},
        {"m_ContourLabelFormat", &C::m_ContourLabelFormat},
        {"m_contourLabelColor", &C::m_contourLabelColor},
        {"m_contourLabelOpacity", &C::m_contourLabelOpacity},
        {"m_contourLableOrientation", &C::m_contourLableOrientation},
        {"m_centered", &C::m_centered},
        {"m_zetaMarkerVisible", &C::m_zetaMarkerVisible},
        {"m_zetaMarkerColor", &C::m_zetaMarkerColor},
        {"m_zetaMarkerLineWidth", &C::m_zetaMarkerLineWidth},
        {"m_zetaMarkerSize", &C::m_zetaMarkerSize},
        {"m_zetaMarkerOpacity", &C::m_zetaMarkerOpacity},
        {"m_GWLVisible", &C::m_GWLVisible},
        {"m_GWLColor", &C::m_GWLColor},
        {"m_GWLLineWidth", &C::m_GWLLineWidth},
        {"m_GWLOpacity", &C::m_GWLOpacity},
        ContourSetting::encoded(
            "serialdataversion", [](const C&) { return toBase64Value(kContourListVersion); },
            [](const QXmlStreamAttributes& attributes, const char* name, C& contour) {
                // The fallback 1 differs from kContourListVersion, so the lists of a document
                // without a version are decoded as plain. Writing ignores this member and stamps
                // the current version.
                RecordXml::Reader{attributes}(name, contour.serialDataVersion, 1);
            }),
        {"nnrow", &C::nnrow},
        {"nncol", &C::nncol},
        lockedList("m_x", &C::m_x),
        lockedList("m_y", &C::m_y),
        lockedList("m_z", &C::m_z),
        lockedList("Result2D", &C::Result2D),
        {"isMultiSpecies", &C::isMultiSpecies},
        {"is2D", &C::is2D},
        {"isTimeDependent", &C::isTimeDependent},
        {"resultFilename", &C::resultFilename},
        {"SpeciesID", &C::SpeciesID},
        {"phase", &C::phase},
    };
    return table;
}

}  // namespace

QString ZModflowContour::documentRowName() const
{
    // Writing, reading and deleting find the row by this name, so type and id must be the same for
    // all three. Type "Contour" and id "7" give "Contour7_XML".
    return m_qsObjectType + m_id + QStringLiteral("_XML");
}

bool ZModflowContour::writeXML()
{
    // An unchanged map reports success without composing a document or touching the store.
    if (!m_bChanged)
        return true;
    const QByteArray document = composeDocument(true, [this](QXmlStreamWriter& writer) {
        m_LogoData.writeXML(writer);
        m_Classification.writeXML(writer);
        writeDetails(writer);
    });
    m_bChanged = false;
    return ModelDataStore::writeByteArrayGlobal(ownerId(m_parts), kContourDocumentTable, documentRowName(), document);
}

void ZModflowContour::writeDetails(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(QStringLiteral("Details"));
    contourDetailSettings().write(writer, *this);
    writer.writeEndElement();
}

bool ZModflowContour::readXML()
{
    QByteArray document;
    // A row that cannot be read gives false without a warning, and the settings stay as they were.
    if (!ModelDataStore::readByteArrayGlobal(ownerId(m_parts), kContourDocumentTable, documentRowName(), document))
        return false;
    QString error;
    const bool read = parseDocument(document, [this](QXmlStreamReader& reader) {
        if (reader.name() == QLatin1String("LogoData")) {
            m_LogoData.readXML(reader, false);
        } else if (reader.name() == QLatin1String("ClassificationParameters")) {
            m_Classification.readXML(reader, false);
        } else {
            // The attributes must be taken before skipCurrentElement moves the reader on. Elements
            // with other names are skipped whole, so they do not stop the load.
            if (reader.name() == QLatin1String("Details"))
                readDetails(reader.attributes());
            reader.skipCurrentElement();
        }
    }, &error);
    if (m_pItem) {
        m_pItem->setExpanded(m_bXItemExpanded);
        m_pItem->setOn(m_bXItemOn);
    }
    // After a parse error m_bChanged is left alone, and settings read before the error stay
    // applied.
    if (!read) {
        UserInteraction::warning(QStringLiteral("%1: %2").arg(QStringLiteral("ZModflowContour::readXML"), error));
        return false;
    }
    m_bChanged = false;
    return true;
}

void ZModflowContour::readDetails(const QXmlStreamAttributes& a)
{
    contourDetailSettings().read(a, *this);
    // Older documents kept the label size and distance as a base and a factor.
    m_contourLabelFontSize *= float(m_contourLabelFontSizeFactor);
    m_contourLabelDistance *= float(m_contourLabelDistanceFactor);
    // Both factors return to 1 because they are written out again: size 10 with factor 1.5 becomes
    // 15 with factor 1, and the next load keeps 15 instead of scaling it to 22.5.
    m_contourLabelFontSizeFactor = 1;
    m_contourLabelDistanceFactor = 1;
    qDebug() << "contour result file" << resultFilename << "species" << SpeciesID << "phase" << phase;
}

bool ZModflowContour::DeleteFromDB()
{
    // Marks the map as changed, so that a later writeXML stores the document again instead of
    // returning early.
    m_bChanged = true;
    return ModelDataStore::deleteModelData(ownerId(m_parts), kContourDocumentTable, documentRowName(), -1, -1, -1);
}
