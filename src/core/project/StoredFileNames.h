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
    QString key;  // the declared field it is the value of
};

// The declaration of one stored name or text: an XML document's attribute that holds names
// (every element's attribute of that name, its value in the settings' stored form, RecordXml), or
// a field a row's stream reader reads, named to the person as `what`, read by its engine as
// `reading` says. A name the program makes itself of a stored key (a stream's tabular file of its
// segment number) is its own name: only its form is held.
struct Attribute {
    const char* key;
    const char* what;
    const char* ownName = nullptr;
    TextRule rule = nullptr;
    Line reading = Line::Whole;
    bool namedByTheProgram = false;
};
struct Attributes {
    QVector<Attribute> wanted;
};
Attributes attributes(std::initializer_list<Attribute> read);

// Reads the declared fields of a row's stream: each name with its field's key (and the name the
// program gives it, for a field named by the program); the rest is the declaration's.
using Reader = std::function<QList<Name>(const QByteArray& row)>;

// Registers how the rows of that name (matched without regard to case) hold names in every
// model: the attributes of its document, or the fields a reader of the row's stream reads; true,
// for a registration at load.
bool add(const QString& rowName, const Attributes& read);
bool add(const QString& rowName, const Attributes& fields, const Reader& reader);
// The names registered rows, in upper case.
QStringList rowNames();

// Every declared name and text, with its row: what the open check holds to its rule, and so what
// every way in (an import, a dialog, a data tool) holds to it before it is stored.
struct Declared {
    QString row;
    Attribute field;
};
QList<Declared> declared();
// Why a value entered for the declared field `key` of the row may not be stored: the very rule
// the open check holds it to. Empty when it may be, and for an empty value (nothing is named).
QString entryProblem(const QString& rowName, const char* key, const QString& value);
// Takes the entered value into `member` where the rule passes it; why not otherwise, `member` as it
// was.
QString enter(const QString& rowName, const char* key, const QString& value, QString& member);
// Why a package's file name or its template's name, as the pre-run dialogs take it and the
// headers store it, may not be stored: the rule of a file name for the name of its own file
// (which kind's own name it must be, only the build knows). Empty when it may.
QString ownFileNameProblem(const QString& name);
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
