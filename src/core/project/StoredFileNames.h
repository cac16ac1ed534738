#pragma once

#include "core/formats/EngineNameReading.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QXmlStreamAttributes>

#include <functional>
#include <initializer_list>

// The names a project stores in a model's settings rows that a build, a run or a PEST build
// turns into the names of files, read by the row that holds them, and the texts a build writes
// into files that are held to a rule of their own (the names PEST reads). The open check
// (ProjectFileInspection) holds every name to the rule of a file name (ProjectPaths::
// fileNameProblem), every text to its rule, before the project opens, and a build holds the names
// of its packages' rows so before it writes (ZModflowPackage::addWrittenFileNames). The owner of a
// row registers how its names are read when the model library loads, beside its own reading of
// the row, so that both read them as the owner does: the attributes of its documents, or its
// stream. Each name is declared with how its engine reads the line it is written on
// (EngineNameReading), so that both checks hold every name the engine reads of it to the rule.
namespace StoredFileNames {

using EngineNameReading::Line;

// Why a stored text may not be written as it is; empty when it may.
using TextRule = QString (*)(const QString& text);

struct Name {
    QString what;     // "the BYNODE file"
    QString name;
    QString ownName;  // the name the program itself gives that file, where it gives one
    // For a text that names no file (a PEST parameter's name): the rule it is held to instead.
    TextRule rule = nullptr;
    Line reading = Line::Whole;
};

using Reader = std::function<QList<Name>(const QByteArray& row)>;

// An XML document's attributes that hold names: every element's attribute of each of these names,
// its value in the settings' stored form (RecordXml), as `what` (one per attribute) names it,
// read by its engine as `reading` says.
struct Attribute {
    const char* key;
    const char* what;
    const char* ownName = nullptr;
    TextRule rule = nullptr;
    Line reading = Line::Whole;
};
struct Attributes {
    QVector<Attribute> wanted;
};
Attributes attributes(std::initializer_list<Attribute> read);

// Registers how the rows of that name (matched without regard to case) hold names in every
// model: a reader of the row's stream, or the attributes of its document; true, for a
// registration at load.
bool add(const QString& rowName, const Reader& reader);
bool add(const QString& rowName, const Attributes& read);
// The names registered rows, in upper case.
QStringList rowNames();
// The names a stored row holds; none for a row nothing is registered for.
QList<Name> namesOf(const QString& rowName, const QByteArray& row);
// The same in two halves, for a check that reads each document's elements once for its own
// sake: the attributes registered for the row (empty for most rows), the names one element's
// attributes give of them, and the names the row's stream readers read.
const QVector<Attribute>& attributesOf(const QString& rowName);
void addNamesOf(const QVector<Attribute>& wanted, const QXmlStreamAttributes& element, QList<Name>& names);
QList<Name> streamNamesOf(const QString& rowName, const QByteArray& row);
// Why the name may not be written: its text's rule, or the rule of a file name for the name and
// each name its engine reads of it on its line; empty when it may.
QString problemOf(const Name& name);

}  // namespace StoredFileNames
