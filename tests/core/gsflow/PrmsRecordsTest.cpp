// The PRMS records every GSFLOW file is made of, and the column readers of the stored tables.
#include "core/gsflow/GsflowTestModel.h"

#include <QTextStream>

#include <functional>

namespace {

// Runs GsflowData's record writers one call at a time and compares the text they leave, line by
// line, with literal records. The tests hand a lambda to lines(), which runs it on a stream over a
// string and splits the result, so a test sees a whole record as a list. The last two tests go the
// other way: they store small HRU tables and read them back as columns or as values with defaults.
// SetUp gives each test its own model, so a table is there only if the test has saved it.
class PrmsRecords : public GsflowTestModel
{
protected:
    void SetUp() override { makeModel(2, 2); }

    // The lines one writer call gives (split at the engine's line end; a record always ends with one).
    QStringList lines(const std::function<void(GsflowData&, QTextStream&)>& write)
    {
        QString text;
        {
            // The inner scope ends the stream before the text is read, so the checks below see all
            // that was written.
            QTextStream out(&text);
            write(gsflow(), out);
        }
        EXPECT_TRUE(text.endsWith(PrmsRecordCodes::LineEnd));
        QStringList split = text.split(PrmsRecordCodes::LineEnd);
        // Splitting "a", "b" with a line end after each gives a third, empty piece, which is
        // dropped here. Were the last line end missing, this would drop a real line, but the check
        // above has then failed already.
        split.removeLast();
        for (const QString& line : split)
            EXPECT_FALSE(line.contains('\n') || line.contains('\r')) << line.toStdString();
        return split;
    }
};

TEST_F(PrmsRecords, ControlEntriesAndDimensions)
{
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) { g.WriteDimension(o, "nhru", 12); }),
              (QStringList{"####", "nhru", "12"}));
    // A date becomes six integers of type 1, year to second. The time of day is not kept: 12:30
    // goes in and 0, 0, 0 comes out.
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) {
                  g.WriteControlDate(o, "start_time", QDateTime(QDate(2015, 10, 1), QTime(12, 30)));
              }),
              (QStringList{"####", "start_time", "6", "1", "2015", "10", "1", "0", "0", "0"}));
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) { g.WriteControlTyped(o, "model_mode", 4, "GSFLOW"); }),
              (QStringList{"####", "model_mode", "1", "4", "GSFLOW"}));
    // An empty list still gives its name, the count 0 and the type; no value line follows.
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) { g.WriteControlList(o, "nhruOutVar_names", 4, {}); }),
              (QStringList{"####", "nhruOutVar_names", "0", "4"}));
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) { g.WriteControlInteger(o, "rpt_days", -7); }),
              (QStringList{"####", "rpt_days", "1", "1", "-7"}));
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) { g.WriteControlFloat(o, "f", 0.1f); }),
              (QStringList{"####", "f", "1", "2", "0.1"}));
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) { g.WriteControlDouble(o, "d", 0.1); }),
              (QStringList{"####", "d", "1", "3", "0.1"}));
}

TEST_F(PrmsRecords, ScalarParametersAndTheirPrecision)
{
    // A scalar is an array of one value over the dimension "one". The " 10" after the name belongs
    // to parameter blocks; control entries have the bare name.
    const auto scalar = [](const QString& name, int type, const QString& value) {
        return QStringList{"####", name + " 10", "1", "one", "1", QString::number(type), value};
    };
    // The float is widened to a double and written with 15 digits, so the rounding error of 0.1f
    // shows. WriteControlFloat above gives "0.1" for the same value.
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) { g.WriteParameterFloat(o, "rad_conv", 0.1f); }),
              scalar("rad_conv", 2, "0.100000001490116"));
    // The type line says 2 as for a float, but the value stays a double, so no float rounding
    // shows.
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) { g.WriteParameterReal(o, "den_init", 0.1); }),
              scalar("den_init", 2, "0.1"));
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) { g.WriteParameterDouble(o, "x", 0.1); }), scalar("x", 3, "0.1"));
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) { g.WriteParameterInteger(o, "mxsziter", 100); }),
              scalar("mxsziter", 1, "100"));
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) { g.WriteParameterString(o, "s", "abc"); }), scalar("s", 4, "abc"));
}

// Reals are C's %g: exponent form below 1e-4 and from 10^P on, trailing zeros dropped.
TEST_F(PrmsRecords, RealValuesAreWrittenInTheShortGForm)
{
    // Type 2 is written with 6 digits (p6) and type 3 with 15 (p15). 1e9 has exponent 9, so it
    // needs the exponent form at 6 digits and not at 15.
    const struct
    {
        double value;
        const char* p6;
        const char* p15;
    } cases[] = {
        {0.5, "0.5", "0.5"},
        {38, "38", "38"},
        {1.0e9, "1e+09", "1000000000"},
        {1234567, "1.23457e+06", "1234567"},
        {0.00001234, "1.234e-05", "1.234e-05"},
        {-2.0 / 3, "-0.666667", "-0.666666666666667"},
    };
    for (const auto& c : cases) {
        const QStringList written = lines([&](GsflowData& g, QTextStream& o) {
            // The second value, 0.0, differs from every case and keeps the array from being
            // compact. Each block is then 8 lines: six of heading, the value and the 0. The tested
            // values stand at 6 and at 8 + 6 = 14.
            g.WriteParameterArray(o, "a", 2, "nhru", {c.value, 0.0});
            g.WriteParameterArray(o, "b", 3, "nhru", {c.value, 0.0});
        });
        // An assertion that ends the test, since at() below must not go past the list.
        ASSERT_EQ(written.size(), 16);
        EXPECT_EQ(written.at(6), c.p6) << c.value;
        EXPECT_EQ(written.at(14), c.p15) << c.value;
    }
}

TEST_F(PrmsRecords, ArraysAreCompactWhenAllValuesAreEqual)
{
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) { g.WriteParameterArray(o, "carea_max", 2, "nhru", {0.5, 0.5, 0.5}); }),
              (QStringList{"####", "carea_max 10", "1", "nhru", "3", "2", "3*0.5"}));
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) {
                  g.WriteParameterArrayND(o, "t", 1, {"nhru", "nmonths"}, QVector<double>(132, 264).toList());
              }).last(),
              "132*264");
    // The ND writer keeps 6 digits even for type 3, where WriteParameterArray gives 15.
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) {
                  g.WriteParameterArrayND(o, "t", 3, {"nhru"}, QVector<double>(132, 0.123456789).toList());
              }).last(),
              "132*0.123457");
    // Type 1 cuts reals off towards zero and does not round: 3.9 gives 3 and -3.9 gives -3.
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) { g.WriteParameterArrayND(o, "t", 1, {"nhru"}, {3.9, -3.9}); }),
              (QStringList{"####", "t 10", "1", "nhru", "2", "1", "3", "-3"}));
    // Two equal neighbours are not enough for the compact form; one differing value puts all on
    // their own lines. The count line is the length of the list passed in, here 3.
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) { g.WriteParameterArrayND(o, "t", 2, {"nhru", "nmonths"}, {1, 1, 2}); }),
              (QStringList{"####", "t 10", "2", "nhru", "nmonths", "3", "2", "1", "1", "2"}));
    // A single value counts as all equal and is compact too, while the empty array below ends
    // after its type line, without a "0*" line.
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) { g.WriteParameterIntegerArray(o, "i", 1, "nhru", {7}); }).last(), "1*7");
    EXPECT_EQ(lines([](GsflowData& g, QTextStream& o) { g.WriteParameterIntegerArray(o, "i", 1, "nhru", {}); }),
              (QStringList{"####", "i 10", "1", "nhru", "0", "1"}));
}

TEST_F(PrmsRecords, ColumnReadersWalkColumnAfterColumn)
{
    // The index is the first column to read, not the only one: from 1 on, column 1 gives 2, 5 and
    // then column 2 gives 3, 6. A start past the last column gives an empty list.
    const GsflowData::TableRows rows{{"101", {1, 2, 3}}, {"102", {4, 5, 6}}};
    EXPECT_EQ(gsflow().realColumn(rows, 1), (QList<double>{2, 5, 3, 6}));
    EXPECT_EQ(gsflow().integerColumn(rows, 0), (QList<int>{1, 4, 2, 5, 3, 6}));
    EXPECT_TRUE(gsflow().realColumn(rows, 3).isEmpty());
    EXPECT_TRUE(gsflow().realColumn({}, 0).isEmpty());

    ASSERT_TRUE(GsflowData::saveHRUTableToDB(hruOf(*model), {{"2", {7, 8}}, {"9", {1, 1}}}, "MDT_GSFLOW_psta_mon"));
    EXPECT_EQ(gsflow().getRealColumn("MDT_GSFLOW_psta_mon", 1), (QList<double>{8, 1}));
    EXPECT_EQ(gsflow().getIntegerColumn("MDT_GSFLOW_psta_mon", 0), (QList<int>{7, 1, 8, 1}));
    EXPECT_TRUE(gsflow().getRealColumn("MDT_GSFLOW_tsta_mon", 0).isEmpty());
    // Stored row 2 in second place, defaults for 1 and 3 around it, row 9 dropped; the width is
    // the first aligned row's (a default row of 2 values).
    EXPECT_EQ(gsflow().getRealColumnWithDefault("MDT_GSFLOW_psta_mon", {"1", "2", "3"}, 0.5, 2, 0),
              (QList<double>{0.5, 7, 0.5, 0.5, 8, 0.5}));
}

TEST_F(PrmsRecords, ValueListsWithDefaults)
{
    // ID 2 is stored twice and the first value, 20, is the one read back. ID 9 is not asked for
    // and is left out.
    ASSERT_TRUE(GsflowData::saveHRUValuesToDB(hruOf(*model), {{"2", 20}, {"2", 21}, {"9", 90}}, "MDT_GSFLOW_HRULAKETABLE"));
    const GsflowData::ValueList values = gsflow().getHRUValuesWithDefault("MDT_GSFLOW_HRULAKETABLE", {"1", "2", "3"}, 0);
    EXPECT_EQ(GsflowData::integerValues(values), (QList<int>{0, 20, 0}));
    EXPECT_EQ(GsflowData::stringValues(values), (QStringList{"0", "20", "0"}));
    // Without a stored table of that name, the ID asked for gets the default.
    EXPECT_EQ(GsflowData::realValues(gsflow().getHRUValuesWithDefault("none", {"1"}, 1.5)), QList<double>{1.5});
}

}  // namespace
