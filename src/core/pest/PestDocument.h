#pragma once

#include "core/values/RecordXml.h"

#include <QList>
#include <QString>
#include <functional>

class QXmlStreamAttributes;
class QXmlStreamReader;
class QXmlStreamWriter;
class ZFDModel;

// The stored form of the PEST set-up's parts: one XML document per part in the model's
// ModelData row "<type key>_BasicSettingsXML", made of "ObjectData" holding "Details" (the
// part's own values as attributes) and, for the list parts, one element per entry. The model
// (null: nothing stored, nothing read) names the rows by its id.
namespace PestDocument {

using ElementWriter = std::function<void(QXmlStreamWriter&)>;

// Writes the document and stores it; false when the row could not be written.
bool store(const ZFDModel* model, const QString& typeKey, const ElementWriter& details,
           const ElementWriter& entries = {});

enum class ReadResult { Missing, Failed, Read };

// How a part reads its document: rowFound is called once the row is there (before parsing),
// details with the attributes of "Details", entry with the reader on each element named
// entryName (it must leave the reader at that element's end); any other element is skipped
// whole. A malformed document shows "<readerName>: <error>" and reads as Failed; what was read
// before the error stays.
struct Reading
{
    QString readerName;
    std::function<void(const QXmlStreamAttributes&)> details;
    std::function<void()> rowFound = {};
    QString entryName = {};
    std::function<void(QXmlStreamReader&)> entry = {};
};

ReadResult read(const ZFDModel* model, const QString& typeKey, const Reading& reading);

// The settings parts: their fields, listed once by visitFields(object, visit), are the
// attributes of "Details". A missing or empty attribute leaves its field as it was.
template <typename Object, typename VisitFields>
bool storeFields(const ZFDModel* model, const QString& typeKey, const Object& object, const VisitFields& visitFields)
{
    return store(model, typeKey, [&](QXmlStreamWriter& w) { visitFields(object, RecordXml::Writer{w}); });
}

template <typename Object, typename VisitFields>
bool readFields(const ZFDModel* model, const QString& typeKey, const QString& readerName, Object& object,
                const VisitFields& visitFields)
{
    const Reading reading{readerName, [&](const QXmlStreamAttributes& attributes) {
                              visitFields(object, RecordXml::Reader{attributes});
                          }};
    return read(model, typeKey, reading) == ReadResult::Read;
}

// The list parts: "Details" with the version alone, then one element per entry (each entry
// writes and reads its own element). Reading replaces the whole list once the row is there.
template <typename Entry>
bool storeList(const ZFDModel* model, const QString& typeKey, double dataVersion, const QList<Entry>& list)
{
    return store(
        model, typeKey, [&](QXmlStreamWriter& w) { RecordXml::write(w, "dataVersion", dataVersion); },
        [&](QXmlStreamWriter& w) {
            for (const Entry& entry : list)
                entry.writeXML(w);
        });
}

template <typename Entry>
bool readList(const ZFDModel* model, const QString& typeKey, const QString& readerName, const QString& entryName,
              double& dataVersion, QList<Entry>& list)
{
    Reading reading{readerName, [&](const QXmlStreamAttributes& attributes) {
                        RecordXml::Reader{attributes}("dataVersion", dataVersion, 1.0);
                    }};
    reading.rowFound = [&] { list.clear(); };
    reading.entryName = entryName;
    reading.entry = [&](QXmlStreamReader& reader) {
        Entry entry;
        entry.readXML(reader, false);
        list.append(entry);
    };
    return read(model, typeKey, reading) == ReadResult::Read;
}

}  // namespace PestDocument
