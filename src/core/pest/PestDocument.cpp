/*
 * Stores and reads one XML document per part of the set-up, in a row of the model's data named
 * after the part's type key. The callers supply the contents as callbacks: store has them write
 * the elements, and read walks the document and hands them what it finds. Reading tells a row that
 * is not there from one that cannot be parsed.
 */
#include "core/pest/PestDocument.h"

#include "core/model/ZFDModel.h"
#include "core/values/ObjectDataDocument.h"
#include "core/interaction/UserInteraction.h"
#include "core/model/ModelDataStore.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace PestDocument {

namespace {

const QString kPestRowTable = QStringLiteral("ModelData");

QString pestRowName(const QString& typeKey)
{
    return typeKey + QStringLiteral("_BasicSettingsXML");
}

}  // namespace

bool store(const ZFDModel* model, const QString& typeKey, const ElementWriter& details, const ElementWriter& entries)
{
    if (!model)
        return false;
    const QByteArray bytes = ObjectDataDocument::write(details, entries);
    return ModelDataStore::writeByteArrayGlobal(model->m_id, kPestRowTable, pestRowName(typeKey), bytes);
}

ReadResult read(const ZFDModel* model, const QString& typeKey, const Reading& reading)
{
    QByteArray bytes;
    if (!model
        || !ModelDataStore::readByteArrayGlobal(model->m_id, kPestRowTable, pestRowName(typeKey), bytes))
        return ReadResult::Missing;
    if (reading.rowFound)
        reading.rowFound();
    QXmlStreamReader reader(bytes);
    while (reader.readNextStartElement()) {
        const QStringRef name = reader.name();
        // Going on without skipping makes the next call step into this element, to its first
        // child.
        if (name == QLatin1String("ObjectData"))
            continue;
        if (name == QLatin1String("Details")) {
            reading.details(reader.attributes());
            // Taking the attributes does not move the reader, so the element is passed over here
            // to reach its next sibling.
            reader.skipCurrentElement();
        } else if (reading.entry && name == reading.entryName) {
            reading.entry(reader);
        } else {
            reader.skipCurrentElement();
        }
    }
    // The loop also ends on a parse error, so only this test tells a broken document from a
    // finished one; an empty row counts as broken.
    if (reader.hasError()) {
        UserInteraction::warning(QStringLiteral("%1: %2").arg(reading.readerName, reader.errorString()));
        return ReadResult::Failed;
    }
    return ReadResult::Read;
}

}  // namespace PestDocument
