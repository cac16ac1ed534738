// List-directed records as the Fortran run-time reads them: repeats, null values, the slash
// that ends a record, records over several lines, and the line each item stands on.
#include "core/formats/ListDirectedRecord.h"
#include "core/formats/ModflowInputReader.h"
#include "core/formats/ModflowReadError.h"

#include <gtest/gtest.h>

#include <QTextStream>

namespace {

// The four items of one READ(unit,*) of the text: "v" a value, "-" a null or absent item
// (the variable keeps -9), or the run-time's stop.
struct RecordCase
{
    const char* text;
    const char* items;  // the items as the run-time leaves four variables that held -9
    const char* lines;  // the line of each item
};

QString itemsOf(const ListDirectedRecord& record)
{
    QStringList shown;
    for (int i = 0; i < record.size(); ++i)
        shown << QString::number(record.integer(i, QStringLiteral("N"), -9));
    return shown.join(QLatin1Char(' '));
}

QString linesOf(const ListDirectedRecord& record)
{
    QStringList shown;
    for (int i = 0; i < record.size(); ++i)
        shown << QString::number(record.at(i).line);
    return shown.join(QLatin1Char(' '));
}

ListDirectedRecord readRecord(QString& text, int count)
{
    QTextStream in(&text);
    ModflowInputReader reader(in, QStringLiteral("t.in"));
    const QString first = reader.required(QStringLiteral("the record"));
    return ListDirectedRecord::read(reader, first, count, QStringLiteral("N"));
}

TEST(ListDirectedRecordTest, ItemsAsTheRunTimeReadsThem)
{
    // Each row's items are what the engines' Fortran run-time gives for a READ(*,*) of four integers that held -9.
    const RecordCase cases[] = {
        {"1 2 3 4", "1 2 3 4", "1 1 1 1"},
        {"3*1 2", "1 1 1 2", "1 1 1 1"},
        {"2* 3 4", "-9 -9 3 4", "1 1 1 1"},
        {"1,,3,4", "1 -9 3 4", "1 1 1 1"},
        {",2,3,4", "-9 2 3 4", "1 1 1 1"},
        {"1 , , 3 4", "1 -9 3 4", "1 1 1 1"},
        {"1;;3 4", "1 -9 3 4", "1 1 1 1"},
        {"1 2 /", "1 2 -9 -9", "1 1 1 1"},
        {"1/2 3 4", "1 -9 -9 -9", "1 1 1 1"},
        {"1 2,/", "1 2 -9 -9", "1 1 1 1"},
        {"1 2 3*", "1 2 -9 -9", "1 1 1 1"},
        {"5*7", "7 7 7 7", "1 1 1 1"},
        {"1 2 3 4 x", "1 2 3 4", "1 1 1 1"},
        {"1\t2 3 4", "1 2 3 4", "1 1 1 1"},
        {"1,\n2 3 4", "1 2 3 4", "1 2 2 2"},
        {"1,\n,3 4 5", "1 -9 3 4", "1 2 2 2"},
        {"1 2 ,\n, 4", "1 2 -9 4", "1 1 2 2"},
        {"1 2\n\n3 4", "1 2 3 4", "1 1 3 3"},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.text);
        QString text = QLatin1String(c.text);
        const ListDirectedRecord record = readRecord(text, 4);
        EXPECT_EQ(itemsOf(record).toStdString(), c.items);
        EXPECT_EQ(linesOf(record).toStdString(), c.lines);
    }
}

// What stops the run-time stops the import, at the line the item stands on.
TEST(ListDirectedRecordTest, WhatStopsTheRunTimeIsRefusedAtItsLine)
{
    const struct
    {
        const char* text;
        const char* refusal;
    } cases[] = {
        {"0*1 2 3 4", "t.in, line 1: \"0*1\" repeats a value 0 times"},
        {"1\n2.0 3 4", "t.in, line 2: \"2.0\" is not a whole number (expected N)"},
        {"1 '2' 3 4", "t.in, line 1: \"'2'\" is not a whole number (expected N)"},
        {"4*2*1", "t.in, line 1: \"2*1\" is not a whole number (expected N)"},
        {"1 2", "t.in, line 1: the file ends after 2 of the 4 values of N"},
        {"2*5 ,", "t.in, line 1: the file ends after 2 of the 4 values of N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString text = QLatin1String(c.text);
        try {
            const ListDirectedRecord record = readRecord(text, 4);
            for (int i = 0; i < record.size(); ++i)
                record.integer(i, QStringLiteral("N"), -9);
            ADD_FAILURE() << "read";
        } catch (const ModflowReadError& error) {
            EXPECT_TRUE(error.message().startsWith(QLatin1String(c.refusal))) << error.message().toStdString();
        }
    }
}

// A null or absent item, where the variable held no value before, is refused naming the token.
TEST(ListDirectedRecordTest, AnUnsetItemWithoutAValueBeforeIsRefusedNamingItsToken)
{
    const struct
    {
        const char* text;
        int item;
        const char* refusal;
    } cases[] = {
        {"1\n2* 3", 1, "t.in, line 2: the null value \"2*\" stands for N"},
        {"1 ,\n, 3 4", 1, "t.in, line 2: the null value \",,\" stands for N"},
        {"1 2 /\n3 4", 3, "t.in, line 1: the slash \"/\" ends the record before N"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString text = QLatin1String(c.text);
        const ListDirectedRecord record = readRecord(text, 4);
        try {
            record.integer(c.item, QStringLiteral("N"));
            ADD_FAILURE() << "read";
        } catch (const ModflowReadError& error) {
            EXPECT_TRUE(error.message().startsWith(QLatin1String(c.refusal))) << error.message().toStdString();
        }
    }
}

// The run-time reads a repeat's values as the type its first was read as: items of one type take
// it, whatever the value; an item of another type stops it (a null repeat has no type).
TEST(ListDirectedRecordTest, ARepeatsValuesKeepTheTypeOfItsFirst)
{
    QString sameType = QStringLiteral("1.5 2*0 4");
    const ListDirectedRecord reals = readRecord(sameType, 4);
    EXPECT_EQ(reals.real(0, "A"), 1.5);
    EXPECT_EQ(reals.integer(1, "B"), 0);
    EXPECT_EQ(reals.integer(2, "C"), 0);
    EXPECT_EQ(reals.real(3, "D"), 4.0);
    QString nulls = QStringLiteral("2* 3 4");
    const ListDirectedRecord unset = readRecord(nulls, 4);
    EXPECT_EQ(unset.integer(0, "A", -9), -9);
    EXPECT_EQ(unset.real(1, "B", -9.0), -9.0);

    const struct
    {
        const char* text;
        const char* types;  // the items read as whole numbers (i) or reals (r)
        const char* refusal;
    } cases[] = {
        {"1 2*0 4", "iiri", "t.in, line 1: the repeat \"2*0\" gives its values to B (INTEGER) and C (REAL); the engine's "
                            "run-time reads a repeat's values as the type of the first and stops (\"Read type INTEGER "
                            "where REAL was expected\")"},
        {"1\n3*2.5", "irri", "t.in, line 2: the repeat \"3*2.5\" gives its values to B (REAL) and D (INTEGER)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        QString text = QLatin1String(c.text);
        const ListDirectedRecord record = readRecord(text, 4);
        try {
            for (int i = 0; i < 4; ++i) {
                const QString name(QChar('A' + i));
                if (c.types[i] == 'i')
                    record.integer(i, name);
                else
                    record.real(i, name);
            }
            ADD_FAILURE() << "read";
        } catch (const ModflowReadError& error) {
            EXPECT_TRUE(error.message().startsWith(QLatin1String(c.refusal))) << error.message().toStdString();
        }
    }
}

// An internal read of one line does not go on to the next; a quoted string is one word.
TEST(ListDirectedRecordTest, ALineRecordEndsWithItsLine)
{
    const ListDirectedRecord shortLine = ListDirectedRecord::ofLine(QStringLiteral("g.in"), 3, QStringLiteral("1 2"), 4);
    EXPECT_FALSE(shortLine.complete());
    const ListDirectedRecord slash = ListDirectedRecord::ofLine(QStringLiteral("g.in"), 3, QStringLiteral("1 2 /"), 4);
    EXPECT_TRUE(slash.complete());
    EXPECT_EQ(slash.integer(3, QStringLiteral("N"), 7), 7);
    const ListDirectedRecord words =
        ListDirectedRecord::ofLine(QStringLiteral("g.in"), 3, QStringLiteral("'WELL A',2"), 2);
    EXPECT_EQ(words.word(0, QStringLiteral("WELLID")), QStringLiteral("WELL A"));
    EXPECT_EQ(words.integer(1, QStringLiteral("NNODES")), 2);
}

}  // namespace

namespace {

// Items taken one at a time: a repeat gives its values across the takes, a statement's end drops
// what its last line holds beyond them, and the next statement starts on the following line.
TEST(ListDirectedRecordTest, ASequenceGivesARecordsItemsOneAtATime)
{
    QString text = QStringLiteral("2*4 5 9 9\n\n1,2\n");
    QTextStream in(&text);
    ModflowInputReader reader(in, QStringLiteral("s.in"));
    ListDirectedRecord::Sequence items(reader);
    EXPECT_EQ(items.integer(QStringLiteral("A")), 4);
    EXPECT_EQ(items.integer(QStringLiteral("B")), 4);
    EXPECT_EQ(items.real(QStringLiteral("C")), 5.0);
    items.endRecord();
    EXPECT_EQ(items.integer(QStringLiteral("D")), 1);
    EXPECT_EQ(reader.lineNumber(), 3);
    EXPECT_EQ(items.integer(QStringLiteral("E")), 2);
    items.endRecord();
    try {
        items.integer(QStringLiteral("F"));
        ADD_FAILURE() << "read past the end";
    } catch (const ModflowReadError& error) {
        EXPECT_TRUE(error.message().contains(QLatin1String("the file ends before F"))) << error.message().toStdString();
    }
}

}  // namespace
