#pragma once

#include "core/values/StatusNote.h"

#include <QMap>

class QXmlStreamReader;
class QXmlStreamWriter;

// XML form of a package's per-period status notes: an element "StatusNotes" holding one
// "StatusNote" per period, every attribute value in the base64 attribute form.
void writeStatusNotesXML(QXmlStreamWriter& writer, const QMap<int, StatusNote>& notes);

// Reads what writeStatusNotesXML wrote. Absent attributes take the defaults of a new note; a
// period that repeats keeps its last note. Reading stops at the end of "StatusNotes" even when
// fewer notes follow than the element announces.
void readStatusNotesXML(QXmlStreamReader& reader, QMap<int, StatusNote>& notes);
