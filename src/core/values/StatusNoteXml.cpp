#include "core/values/StatusNoteXml.h"

#include "core/values/Base64ValueCodec.h"
#include "core/values/Utf8XmlDocument.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {
const QString kNotesElement = QStringLiteral("StatusNotes");
const QString kNoteElement = QStringLiteral("StatusNote");

// Moves to the next start element; false at the end of `enclosing` or of the document.
bool advanceToStartElement(QXmlStreamReader& reader, const QString& enclosing)
{
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement())
            return true;
        if (!enclosing.isEmpty() && reader.isEndElement() && reader.name() == enclosing)
            return false;
    }
    return false;
}

QString attribute(const QXmlStreamReader& reader, const QString& name)
{
    return reader.attributes().value(name).toString();
}
}  // namespace

void writeStatusNotesXML(QXmlStreamWriter& writer, const QMap<int, StatusNote>& notes)
{
    writer.writeStartElement(kNotesElement);
    Utf8XmlDocument::writeAttribute(writer, QLatin1String("NumberofElements"), toBase64Value(notes.size()));
    for (auto it = notes.constBegin(); it != notes.constEnd(); ++it) {
        const StatusNote& note = it.value();
        writer.writeStartElement(kNoteElement);
        Utf8XmlDocument::writeAttribute(writer, QLatin1String("id"), toBase64Value(it.key()));
        Utf8XmlDocument::writeAttribute(writer, QLatin1String("dataVersion"), toBase64Value(note.dataVersion));
        Utf8XmlDocument::writeAttribute(writer, QLatin1String("ExistenceFlag"), toBase64Value(int(note.ExistenceFlag)));
        Utf8XmlDocument::writeAttribute(writer, QLatin1String("UseFlag"), toBase64Value(int(note.UseFlag)));
        Utf8XmlDocument::writeAttribute(writer, QLatin1String("notes"), toBase64Value(note.notes));
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

void readStatusNotesXML(QXmlStreamReader& reader, QMap<int, StatusNote>& notes)
{
    notes.clear();
    if (!reader.isStartElement() || reader.name() != kNotesElement) {
        if (!advanceToStartElement(reader, QString()))
            return;
    }
    const int count = fromBase64Value(attribute(reader, QStringLiteral("NumberofElements")), 0);
    bool insideNotes = true;
    for (int i = 0; i < count; ++i) {
        if (!advanceToStartElement(reader, kNotesElement)) {
            insideNotes = false;
            break;
        }
        const StatusNote defaults;
        StatusNote note;
        const int key = fromBase64Value(attribute(reader, QStringLiteral("id")), 0);
        note.dataVersion =
            fromBase64Value(attribute(reader, QStringLiteral("dataVersion")), defaults.dataVersion);
        note.ExistenceFlag = qint16(fromBase64Value(
            attribute(reader, QStringLiteral("ExistenceFlag")), int(defaults.ExistenceFlag)));
        note.UseFlag = qint16(
            fromBase64Value(attribute(reader, QStringLiteral("UseFlag")), int(defaults.UseFlag)));
        note.notes = fromBase64Value(attribute(reader, QStringLiteral("notes")), defaults.notes);
        reader.skipCurrentElement();
        notes.insert(key, note);
    }
    if (!insideNotes)
        return;
    while (!reader.atEnd() && !(reader.isEndElement() && reader.name() == kNotesElement))
        reader.readNext();
}
