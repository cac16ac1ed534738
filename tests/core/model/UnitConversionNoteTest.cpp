// The line a dialog shows after a change of unit: the converted fields with their values and
// units, a few named, the rest counted; passes that belong together said as one.
#include "core/model/UnitConversionNote.h"

#include <gtest/gtest.h>

namespace {

// The sentence takes its fields in the order they were added. Conversions are given as ready text,
// so the note joins strings and computes nothing the test would see.
TEST(UnitConversionNoteTest, NamesAFewFieldsAndCountsTheRest)
{
    UnitConversionNote note;
    EXPECT_TRUE(note.text().isEmpty());
    EXPECT_TRUE(note.fullText().isEmpty());
    note.addTarget("Day");
    note.add({"Length of Simulation", "10", "Second", "0.000115741", "Day"});
    note.add({"HK", "0.0001", "Meter/Second", "8.64", "Meter/Day"});
    EXPECT_EQ(note.text(), QString::fromUtf8("Converted to Day: Length of Simulation 10 Second → 0.000115741 Day; "
                                             "HK 0.0001 Meter/Second → 8.64 Meter/Day."));
    // Empty units leave no gap, so this field reads "S 1 → 2". It also makes three fields: a limit
    // of 1 names the first and counts the other two.
    note.add({"S", "1", "", "2", ""});
    EXPECT_EQ(note.text(1),
              QString::fromUtf8("Converted to Day: Length of Simulation 10 Second → 0.000115741 Day; and 2 more."));
    EXPECT_EQ(note.fullText(), QString::fromUtf8("Converted to Day:\nLength of Simulation 10 Second → 0.000115741 Day\n"
                                                 "HK 0.0001 Meter/Second → 8.64 Meter/Day\nS 1 → 2"));
    note.clear();
    EXPECT_TRUE(note.isEmpty());
    EXPECT_TRUE(note.text().isEmpty());
}

TEST(UnitConversionNoteTest, AFieldConvertedTwiceKeepsWhatItWasFirst)
{
    UnitConversionNote note;
    note.addTarget("Day");
    note.add({"HK", "0.0001", "Meter/Second", "8.64", "Meter/Day"});
    note.addTarget("Foot");
    // The second pass starts from 8.64 Meter/Day, but the merged entry keeps the first pass's old
    // value and unit and takes only the new ones from here.
    note.add({"HK", "8.64", "Meter/Day", "28.3465", "Foot/Day"});
    note.add({"Ss", "0.0001", "1/Meter", "3.048e-05", "1/Foot"});
    // A target added twice is said once: "Day and Foot".
    note.addTarget("Foot");
    ASSERT_EQ(note.changes().size(), 2);
    EXPECT_EQ(note.text(), QString::fromUtf8("Converted to Day and Foot: HK 0.0001 Meter/Second → 28.3465 Foot/Day; "
                                             "Ss 0.0001 1/Meter → 3.048e-05 1/Foot."));
}

}  // namespace
