/*
 * Checks how a table of settings turns an object's members into XML attributes and back. The
 * tables are function-local statics made of rows, and a row's place decides where its attribute is
 * written. The tests write an object through `element`, which puts the attributes on one "Details"
 * element, then either compare the bytes with the same attributes written by hand or parse them
 * with `attributesOf` and read them into a second object. That object often holds other values
 * beforehand, so that a kept value can be told from a fallback.
 */
#include "core/values/SettingTable.h"

#include <QColor>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// A base class, because `&Settings::inherited` has the type `int Shared::*`: the table for
// Settings has to accept a pointer to a member of a base as well as its own.
struct Shared
{
    int inherited = 1;
};

struct Settings : Shared
{
    double tolerance = 0.01;
    bool expanded = false;
    QString name = QStringLiteral("first");
    QColor colour = Qt::blue;
    QList<int> layers{1};
    int option = 0;
    QList<int> codes{4};
};

// A member stored in a form of its own: its numbers comma-separated.
QString encodeCodes(const QList<int>& codes)
{
    QStringList texts;
    for (int code : codes)
        texts << QString::number(code);
    return texts.join(QLatin1Char(','));
}

// Returns early on empty text, so an absent or empty attribute leaves the list as it was: a fresh
// Settings keeps {4}.
void decodeCodes(const QXmlStreamAttributes& attributes, const char* key, QList<int>& codes)
{
    const QString text = attributes.value(QLatin1String(key)).toString();
    if (text.isEmpty())
        return;
    // The list may already hold values. Without clearing it, reading "7,-3" into a fresh Settings
    // would give {4, 7, -3}.
    codes.clear();
    for (const QString& code : text.split(QLatin1Char(',')))
        codes << code.toInt();
}

const SettingTable<Settings>& table()
{
    // The rows take three forms: a member alone, which keeps its value when the key is absent; a
    // member with a fallback, as "option" with -1; and a member with its own encoder and decoder,
    // as "codes". Moving a row changes the written bytes and the result of keys().
    static const SettingTable<Settings> settings{
        {"tolerance", &Settings::tolerance},
        {"inherited", &Settings::inherited},
        {"expanded", &Settings::expanded},
        {"name", &Settings::name},
        {"colour", &Settings::colour},
        {"layers", &Settings::layers},
        {"option", &Settings::option, -1},
        {"codes", &Settings::codes, encodeCodes, decodeCodes},
    };
    return settings;
}

// Calls `attributes` between the start and the end of the element, the one place where the writer
// accepts attributes. No document declaration is written, so the bytes hold just the element.
template <class Attributes>
QByteArray element(const Attributes& attributes)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartElement(QStringLiteral("Details"));
    attributes(writer);
    writer.writeEndElement();
    return bytes;
}

// Moves to the root element first, since a new reader stands before it and has no attributes yet.
// The result is a value and stays usable after the local reader is gone.
QXmlStreamAttributes attributesOf(const QByteArray& bytes)
{
    QXmlStreamReader reader(bytes);
    reader.readNextStartElement();
    return reader.attributes();
}

// Each member differs from its initial value, and `option` also from its fallback -1, so a row
// that fails to write or read shows up as a mismatch.
Settings changed()
{
    Settings s;
    s.tolerance = 2.5e-7;
    s.inherited = -4;
    s.expanded = true;
    s.name = QStringLiteral("Grundwasser – Ü");
    s.colour = QColor(10, 20, 30, 40);
    s.layers = {3, 5, 8};
    s.option = 2;
    s.codes = {7, -3};
    return s;
}

}  // namespace

TEST(SettingTable, WritesTheBytesOfItsAttributesWrittenOneByOne)
{
    const Settings s = changed();
    // The attributes stand in the table's row order, as the comparison is of whole bytes. "codes"
    // goes in as plain text because its row has an encoder of its own: {7, -3} becomes "7,-3".
    const QByteArray byHand = element([&](QXmlStreamWriter& w) {
        RecordXml::write(w, "tolerance", s.tolerance);
        RecordXml::write(w, "inherited", s.inherited);
        RecordXml::write(w, "expanded", s.expanded);
        RecordXml::write(w, "name", s.name);
        RecordXml::write(w, "colour", s.colour);
        RecordXml::write(w, "layers", s.layers);
        RecordXml::write(w, "option", s.option);
        w.writeAttribute(QStringLiteral("codes"), QStringLiteral("7,-3"));
    });
    EXPECT_EQ(element([&](QXmlStreamWriter& w) { table().write(w, s); }), byHand);
}

TEST(SettingTable, ReadsBackEveryMember)
{
    const Settings written = changed();
    Settings read;
    table().read(attributesOf(element([&](QXmlStreamWriter& w) { table().write(w, written); })), read);
    EXPECT_EQ(read.tolerance, written.tolerance);
    EXPECT_EQ(read.inherited, written.inherited);
    EXPECT_EQ(read.expanded, written.expanded);
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.colour, written.colour);
    EXPECT_EQ(read.layers, written.layers);
    EXPECT_EQ(read.option, written.option);
    EXPECT_EQ(read.codes, written.codes);
}

// An older document without a key: a plain setting keeps what the member held, a setting with a
// fallback reads the fallback; an empty attribute counts as absent.
TEST(SettingTable, AnAbsentKeyKeepsTheMemberOrReadsTheFallback)
{
    struct Case
    {
        const char* document;
        double tolerance;
        int option;
    };
    // The encoded values are base64 of big-endian bytes: "AAAAAw==" is 00 00 00 03, the int 3, and
    // "P/AAAAAAAAA=" is the double 1.0. The preset 7 for `option` never survives, as its row reads
    // -1 when there is no value.
    const Case cases[] = {
        {"<Details/>", 0.5, -1},
        {"<Details tolerance=\"\" option=\"\"/>", 0.5, -1},
        {"<Details option=\"AAAAAw==\"/>", 0.5, 3},
        {"<Details tolerance=\"P/AAAAAAAAA=\"/>", 1.0, -1},
    };
    for (const Case& c : cases) {
        Settings s;
        s.tolerance = 0.5;
        s.option = 7;
        s.name = QStringLiteral("kept");
        table().read(attributesOf(c.document), s);
        EXPECT_EQ(s.tolerance, c.tolerance) << c.document;
        EXPECT_EQ(s.option, c.option) << c.document;
        EXPECT_EQ(s.name, QStringLiteral("kept")) << c.document;
        EXPECT_EQ(s.codes, QList<int>{4}) << c.document;
    }
}

TEST(SettingTable, KeysInWrittenOrder)
{
    EXPECT_EQ(table().keys(), QStringList({"tolerance", "inherited", "expanded", "name", "colour", "layers", "option", "codes"}));
}

namespace {

struct Part
{
    bool active = false;
};

struct Owner
{
    Part part;
    QString unit;
    int count = 1;
    QList<int> cells;
};

const SettingTable<Owner>& optionalTable()
{
    using Setting = SettingTable<Owner>::Setting;
    // Rows that need a condition name `Setting` explicitly, because a bare braced list has no
    // member function to call. "active" goes through two accessors, since a pointer to a member of
    // Owner cannot reach into `part`. The condition for "count" looks at `cells`, not at the count
    // itself.
    static const SettingTable<Owner> settings{
        Setting{"unit", &Owner::unit, QString()}.omittedAtFallback(),
        {"active", [](const Owner& o) { return o.part.active; }, [](Owner& o, bool active) { o.part.active = active; }},
        {"cells", &Owner::cells},
        Setting{"count", &Owner::count, 1}.writtenWhen([](const Owner& o) { return !o.cells.isEmpty(); }),
    };
    return settings;
}

}  // namespace

// A setting left out at its fallback or where its condition fails is not written at all, and
// reads back as its fallback; a value kept in a part is written and read through its accessors.
TEST(SettingTable, OptionalSettingsAndAccessors)
{
    struct Case
    {
        const char* name;
        Owner owner;
        QStringList written;
    };
    Owner full;
    full.unit = QStringLiteral("D");
    full.part.active = true;
    full.cells = {4, 5};
    // Equal to the row's fallback, yet "count" is expected in the output: a fallback alone does
    // not leave an attribute out, that takes omittedAtFallback().
    full.count = 1;
    Owner uncounted = full;
    uncounted.cells.clear();
    // With no cells the 3 is not written, so the read is expected to give the fallback 1.
    uncounted.count = 3;
    const Case cases[] = {
        {"defaults", Owner(), {"active", "cells"}},
        {"everything", full, {"unit", "active", "cells", "count"}},
        {"no cells", uncounted, {"unit", "active", "cells"}},
    };
    for (const Case& c : cases) {
        const QByteArray bytes = element([&](QXmlStreamWriter& w) { optionalTable().write(w, c.owner); });
        QStringList written;
        for (const QXmlStreamAttribute& attribute : attributesOf(bytes))
            written << attribute.name().toString();
        EXPECT_EQ(written, c.written) << c.name;

        // Filled with values that differ from the expected ones, so a setting that the read leaves
        // untouched fails the comparison.
        Owner read;
        read.unit = QStringLiteral("before");
        read.count = 9;
        read.part.active = !c.owner.part.active;
        optionalTable().read(attributesOf(bytes), read);
        EXPECT_EQ(read.unit, c.owner.unit) << c.name;
        EXPECT_EQ(read.part.active, c.owner.part.active) << c.name;
        EXPECT_EQ(read.count, c.written.contains("count") ? c.owner.count : 1) << c.name;
    }
}

namespace {

struct Labelled
{
    QString label = QStringLiteral("before");
    int shown = 0;   // what is written
    int stored = 0;  // what a read gives, for a later owner to take
    bool linked = true;
};

const SettingTable<Labelled>& labelledTable()
{
    using Setting = SettingTable<Labelled>::Setting;
    // The encoder writes `shown` while the decoder fills `stored`, so the two directions share a
    // key but no member. An absent "shown" would give 0, as toInt() does for empty text.
    static const SettingTable<Labelled> settings{
        Setting::text("label", &Labelled::label),
        Setting::encoded(
            "shown", [](const Labelled& l) { return QString::number(l.shown); },
            [](const QXmlStreamAttributes& a, const char* key, Labelled& l) { l.stored = a.value(QLatin1String(key)).toInt(); })
            .writtenWhen([](const Labelled& l) { return l.linked; }),
    };
    return settings;
}

}  // namespace

// A plain-text attribute is written as it is and an absent one reads as empty; an encoded setting
// writes what its encoder gives and reads through its decoder, here into another member.
TEST(SettingTable, PlainTextAndEncodedSettings)
{
    Labelled written;
    written.label = QStringLiteral("a < b & \"c\"");
    written.shown = 12;
    const QByteArray bytes = element([&](QXmlStreamWriter& w) { labelledTable().write(w, written); });
    // The writer escapes the label's "<", "&" and quotes here just as it does for the table, so
    // equal bytes mean that the table hands over the raw text.
    const QByteArray byHand = element([&](QXmlStreamWriter& w) {
        w.writeAttribute(QStringLiteral("label"), written.label);
        w.writeAttribute(QStringLiteral("shown"), QStringLiteral("12"));
    });
    EXPECT_EQ(bytes, byHand);

    Labelled read;
    labelledTable().read(attributesOf(bytes), read);
    EXPECT_EQ(read.label, written.label);
    EXPECT_EQ(read.stored, 12);
    EXPECT_EQ(read.shown, 0);

    Labelled unlinked = written;
    unlinked.linked = false;
    EXPECT_FALSE(element([&](QXmlStreamWriter& w) { labelledTable().write(w, unlinked); }).contains("shown"));

    // `label` starts as "before" and must end empty, unlike the plain member row "name" in the
    // first table, which keeps what it held.
    Labelled older;
    labelledTable().read(attributesOf("<Details/>"), older);
    EXPECT_TRUE(older.label.isEmpty());
}

namespace {

struct Counted
{
    int places[3] = {};
    QList<int> entries;
};

const SettingTable<Counted>& countedTable()
{
    using Setting = SettingTable<Counted>::Setting;
    // An element row takes the array, the index and then the fallback. places[1] has no row, so it
    // is neither written nor read. The cast keeps the count an int, the type of the 2 that the
    // test writes by hand.
    static const SettingTable<Counted> settings{
        Setting::writtenOnly("count", [](const Counted& c) { return int(c.entries.size()); }),
        Setting::element("place0", &Counted::places, 0, -1),
        Setting::element("place2", &Counted::places, 2, -1),
    };
    return settings;
}

}  // namespace

// Array elements are written in table order and an absent one reads as its fallback over what the
// member held; a written-only value gives its attribute from the object.
TEST(SettingTable, ArrayElementsAndWrittenOnlyValues)
{
    Counted written;
    written.places[0] = 5;
    written.places[1] = 6;
    written.places[2] = 7;
    written.entries = {1, 2};
    const QByteArray bytes = element([&](QXmlStreamWriter& w) { countedTable().write(w, written); });
    EXPECT_EQ(bytes, element([&](QXmlStreamWriter& w) {
                  RecordXml::write(w, "count", 2);
                  RecordXml::write(w, "place0", 5);
                  RecordXml::write(w, "place2", 7);
              }));

    Counted read;
    read.places[1] = 9;
    countedTable().read(attributesOf(bytes), read);
    EXPECT_EQ(read.places[0], 5);
    EXPECT_EQ(read.places[1], 9) << "a place the table leaves out is not touched";
    EXPECT_EQ(read.places[2], 7);

    // Starts with 5 and 7 in the two places. "place0" is absent and "place2" is empty, and both
    // have to give -1.
    Counted older = written;
    countedTable().read(attributesOf("<Details place2=\"\"/>"), older);
    EXPECT_EQ(older.places[0], -1);
    EXPECT_EQ(older.places[2], -1);
}
