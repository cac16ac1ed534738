// The table of whole-number records: what is shown is what comes back, a file's value outside a
// column's range is kept, the lowest value of a column may read "not given", a shown-only column
// cannot be edited, and the current record (the one whose field has the focus) is the one removed.
#include "gui/forms/IntegerRecordTable.h"

#include <QCoreApplication>
#include <QFocusEvent>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

using Record = IntegerRecordTable::Record;

IntegerRecordTable table()
{
    return IntegerRecordTable({{"Place", "", 1, 99, QString(), false}, {"Unit", "", 1, 100}, {"Type", "", -1, 3, "None"}});
}

TEST(IntegerRecordTable, RecordsComeBackAsShownAndTheCurrentOneIsRemoved)
{
    IntegerRecordTable records = table();
    const QList<Record> shown{{1, 37, -1}, {2, 450, 7}, {3, 45, 2}};
    records.setRecords(shown);
    EXPECT_EQ(records.records(), shown) << "values outside a column's range are not clipped";
    EXPECT_EQ(records.field(0, 2)->text(), "None");
    EXPECT_EQ(records.field(2, 2)->text(), "2");
    EXPECT_FALSE(records.field(0, 0)->isEnabled());
    EXPECT_TRUE(records.field(0, 1)->isEnabled());

    records.field(2, 1)->setValue(46);
    records.appendRecord({4});
    EXPECT_EQ(records.records().at(2), (Record{3, 46, 2}));
    EXPECT_EQ(records.records().at(3), (Record{4, 1, -1})) << "a field not given starts at its column's lowest value";

    records.setCurrentCell(0, 0);
    QFocusEvent focus(QEvent::FocusIn);
    QCoreApplication::sendEvent(records.field(1, 1), &focus);
    EXPECT_EQ(records.currentRow(), 1) << "the field typed into is the current record";
    records.removeCurrentRecord();
    EXPECT_EQ(records.records(), (QList<Record>{{1, 37, -1}, {3, 46, 2}, {4, 1, -1}}));
    records.setCurrentCell(-1, -1);
    records.removeCurrentRecord();
    EXPECT_EQ(records.rowCount(), 3) << "without a current record nothing is removed";
}

}  // namespace
