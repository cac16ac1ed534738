// What every list package derives from its record's field table, run over the five list
// packages: the table's positions, the value access and refinement, the stored forms (stream
// and version 1.0), the list-line columns, the cell files and the property rows; and the list
// columns that several members of a record make (drain returns, barriers, multi-node wells).
#include "core/packages/chd/ZModflowCHDPackage.h"
#include "core/packages/drn/ZModflowDRNPackage.h"
#include "core/packages/drt/ZModflowDRTCell.h"
#include "core/packages/ghb/ZModflowGHBPackage.h"
#include "core/packages/hfb/ZModflowHFBCell.h"
#include "core/packages/mnw1/ZModflowMNW1Cell.h"
#include "core/packages/riv/ZModflowRIVPackage.h"
#include "core/packages/wel/ZModflowWELPackage.h"

#include "core/values/Base64ValueCodec.h"
#include "core/values/XDataStream.h"
#include "core/model/SmallGridProject.h"
#include "support/RecordingInteraction.h"
#include "support/VersionOneCells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

// Runs one set of tests over several list packages by reaching the record's members through its
// field table instead of naming them. A test fills a record with distinctRecord(), sends it
// through one stored or written form, and compares the fields found by keyedFields().
template <class Package>
class ListRecordTables : public ::testing::Test
{
protected:
    using Record = typename Package::RecordList::value_type;
    using Field = RecordField<Record>;

    static const RecordFieldTable<Record>& table() { return Record::fields(); }

    // Every field the table keys (the stored ones), each with its own value.
    static QList<const Field*> keyedFields()
    {
        QList<const Field*> fields;
        for (const char* key : keys())
            fields.append(table().find(key));
        return fields;
    }
    // Candidate keys for all the record types under test; find() gives null for a key the record's
    // table lacks, so each type keeps its own subset in this order. A stored field whose key is
    // not listed here is passed over by the comparisons that go through keyedFields().
    static std::vector<const char*> keys()
    {
        std::vector<const char*> found;
        for (const char* key : {"Q", "density", "parameterNumber", "flag", "Shead", "Ehead", "SheadFactor",
                                "EheadFactor", "HeadConversionOption", "Stage", "Rbot", "Cond", "Condfact",
                                "RiverbedSedimentThickness", "Elevation", "DrainBottomElevation", "BHead",
                                "ElevationOfGHB"})
            if (table().find(key))
                found.push_back(key);
        return found;
    }
    // A record at layer 1, row 1, column 2 whose keyed fields hold distinct values.
    Record distinctRecord() const
    {
        Record record = package->newRecord(1, 1, 2);
        int i = 0;
        // Whole members get 2, 3, 4 and so on, real ones 0.25, 1.75, 3.25, each by the field's
        // position. The reals end in .25 or .75, so no two fields share a value and a swap between
        // fields shows up. These fractions are exact in binary, which allows comparison without a
        // tolerance.
        for (const Field* field : keyedFields()) {
            if (field->isWhole())
                record.*field->wholeMember() = 2 + i;
            else
                record.*field->realMember() = 0.25 + 1.5 * i;
            ++i;
        }
        // The condition has to be constexpr: a record type without concentrations has no conc
        // member, and the assignment would not compile for it. The concentrations are not among
        // the keyed fields, so a test that covers them compares them separately.
        if constexpr (RecordHasConcentrations<Record>::value)
            record.conc[1] = 6.5;
        return record;
    }
    // Compares just the fields passed in, exactly and by their table access. Layer, row and column
    // are not keyed fields here, so a test that cares about the place checks it on its own.
    static void expectSameFields(const Record& expected, const Record& actual, const QList<const Field*>& fields)
    {
        for (const Field* field : fields)
            EXPECT_EQ(field->get(actual), field->get(expected)) << field->key();
    }

    // Members are initialised in the order of their declaration, and both the model reference and
    // the package are taken from the project, so it has to come first. Two layers are needed
    // because distinctRecord() uses layer index 1.
    SmallGridProject project{2};
    ZModflowData& model = *project.model;
    Package* package = new Package(model.packageParts());  // owned by the model
    testsupport::RecordingInteraction recorder;
};

using ListPackages =
    ::testing::Types<ZModflowWELPackage, ZModflowCHDPackage, ZModflowRIVPackage, ZModflowDRNPackage, ZModflowGHBPackage>;
// A package added to ListPackages goes through each typed test below; the stored keys of its
// record belong in keys() as well, or its fields are not compared.
TYPED_TEST_SUITE(ListRecordTables, ListPackages);

// Value indexes and shapefile columns double as positions in their lists, so entry i has to carry
// the number i. A gap or a repeated number would make an index lead to the wrong field.
TYPED_TEST(ListRecordTables, EachPlaceOfTheTableIsNumberedWithoutGaps)
{
    using Record = typename TestFixture::Record;
    const auto& table = TestFixture::table();
    ASSERT_GT(Record::valueCount(), 0);
    EXPECT_EQ(Record::valueCount(), table.valueCount());
    for (int i = 0; i < table.valueCount(); ++i) {
        ASSERT_NE(table.valueField(i), nullptr);
        EXPECT_EQ(table.valueField(i)->valueIndex(), i);
        EXPECT_NE(table.valueField(i)->key(), nullptr) << "value " << i << " is stored";
    }
    int pestFields = 0;
    // Holds std::string rather than const char*, so that the set compares the text of the keys and
    // not their addresses.
    std::set<std::string> keys;
    for (const auto* field : TestFixture::keyedFields()) {
        EXPECT_TRUE(keys.insert(field->key()).second) << field->key();
        pestFields += field->isPest() ? 1 : 0;
    }
    // The table hands out a single field through pestField(), so a record may mark one field for
    // estimation at the most.
    EXPECT_LE(pestFields, 1);
    const QList<ZModflowListPackageBase::PropertyRow> rows = this->distinctRecord().propertyRows(6);
    for (const auto& row : rows)
        EXPECT_TRUE(!row.label.isEmpty() || row.fieldKey) << "a row without a label names the field the interface names";
    const auto shapefile = table.shapefileFields();
    for (int i = 0; i < shapefile.size(); ++i)
        EXPECT_EQ(shapefile.at(i)->shapefileColumn(), i);
    // Each variable is a pair of label and key. The key has to be unique, while the label may be
    // empty if the package can find the field by that key.
    std::set<QString> variableKeys;
    for (const auto& variable : table.variables()) {
        EXPECT_TRUE(variableKeys.insert(variable.second).second) << variable.second.toStdString();
        EXPECT_TRUE(!variable.first.isEmpty() || this->package->variableField(variable.second))
            << "a variable without a label names the field the interface names: " << variable.second.toStdString();
    }
    EXPECT_EQ(int(table.variables().size()), int(this->package->getVariables().size()));
}

TYPED_TEST(ListRecordTables, ValuesAreReadAndSetThroughTheTableAndRefineByTheirRule)
{
    using Record = typename TestFixture::Record;
    Record record = this->package->newRecord(0, 0, 0);
    // The values are whole numbers held as doubles, so a value kept in an integer member would
    // also come back unchanged.
    for (int i = 0; i < Record::valueCount(); ++i) {
        record.setValue(i, 8.0 + i);
        EXPECT_EQ(record.value(i), 8.0 + i);
    }
    EXPECT_EQ(record.value(Record::valueCount()), 0.0) << "an index the record does not have";
    EXPECT_EQ(record.value(-1), 0.0);
    // Writing past the last index has to be ignored; the copy shows that the stray 99 did not land
    // in one of the real values.
    const Record before = record;
    record.setValue(Record::valueCount(), 99.0);
    for (int i = 0; i < Record::valueCount(); ++i)
        EXPECT_EQ(record.value(i), before.value(i));

    this->package->m_Cells = {record};
    // The three columns are divided into 2, 1 and 1, which makes four. The record sits in the
    // first column, so it turns into two records, one for each half of its old cell.
    ASSERT_EQ(this->package->RefineColumns({2, 1, 1}), 4);
    ASSERT_EQ(this->package->m_Cells.size(), 2);
    for (int i = 0; i < Record::valueCount(); ++i) {
        // A Split value is shared out so that the parts add up to the original: value 0 starts as
        // 8 and leaves 4 in each part. A value with another rule is repeated, leaving 8 in both.
        const bool split = Record::refinement(i) == ZModflowListPackageBase::ValueRefinement::Split;
        for (const Record& part : this->package->m_Cells)
            EXPECT_EQ(part.value(i), split ? before.value(i) / 2 : before.value(i)) << "value " << i;
    }
}

TYPED_TEST(ListRecordTables, EveryStoredFieldSurvivesTheStreamAndTheVersionOneForm)
{
    using Record = typename TestFixture::Record;
    const Record record = this->distinctRecord();
    QByteArray bytes;
    {
        XDataStream out(&bytes, QIODevice::WriteOnly);
        out << record;
    }
    Record streamed;
    {
        XDataStream in(bytes);
        in >> streamed;
        EXPECT_EQ(in.status(), QDataStream::Ok);
    }
    TestFixture::expectSameFields(record, streamed, TestFixture::keyedFields());
    EXPECT_EQ(streamed.Layer, 1);
    EXPECT_EQ(streamed.Row, 1);
    EXPECT_EQ(streamed.Column, 2);
    if constexpr (RecordHasConcentrations<Record>::value) {
        EXPECT_EQ(streamed.conc, record.conc);
    }

    // A record cut short leaves the stream marked as read past its end.
    Record cut;
    // Dropping the last 12 bytes makes the reader run out of data inside the record. The stream's
    // status is what tells a caller, since the record itself carries no sign of being incomplete.
    const QByteArray shortBytes = bytes.left(bytes.size() - 12);
    {
        XDataStream in(shortBytes);
        in >> cut;
        EXPECT_NE(in.status(), QDataStream::Ok);
    }

    // The version 1.0 form keeps each member as a named attribute with a Base64 value, so it is
    // put together here from the table's keys. Whole and real members are encoded from their own
    // types, which is why the two accessors are told apart.
    testsupport::VersionOneRecord element{QStringLiteral("Record"),
                                          {{"Layer", toBase64Value(1)}, {"Row", toBase64Value(1)}, {"Column", toBase64Value(2)}}};
    for (const auto* field : TestFixture::keyedFields())
        element.attributes.append({QLatin1String(field->key()),
                                   field->isWhole() ? toBase64Value(record.*field->wholeMember())
                                                    : toBase64Value(record.*field->realMember())});
    ASSERT_TRUE(this->package->writeCellsRow(0, this->package->cellsHeaderName(), testsupport::versionOneCells({element})));
    this->package->SetPeriodStatus(0, 1, 1);
    bool found = false;
    const QVector<Record> read = this->package->LoadCells(0, found);
    ASSERT_EQ(read.size(), 1);
    TestFixture::expectSameFields(record, read.at(0), TestFixture::keyedFields());
    // The cell index is not among the stored attributes, so loading has to work it out from the
    // place: column 2, row 1, layer 1 on 2 rows and 3 columns give 2 + (1 + 1 * 2) * 3 = 11.
    EXPECT_EQ(read.at(0).cellindex3D, 2 + (1 + 1 * 2) * 3);
}

TYPED_TEST(ListRecordTables, CellFileColumnsReadBackIntoTheirFields)
{
    using Record = typename TestFixture::Record;
    const Record record = this->distinctRecord();
    const QStringList values = this->package->cellFileValues(record);
    QList<const typename TestFixture::Field*> columns;
    // A negative column marks a field that the cell file does not hold; such fields are left out
    // of the comparison because they cannot come back from the file.
    for (const auto* field : TestFixture::keyedFields())
        if (field->cellFileColumn() >= 0)
            columns.append(field);
    ASSERT_EQ(values.size(), columns.size());
    // The layout also counts layer, row and column, which cellFileValues() leaves out; hence the
    // 3.
    ASSERT_EQ(this->package->cellFileLayout().fieldCount, 3 + values.size());
    const Record read = this->package->cellFileRecord(values);
    TestFixture::expectSameFields(record, read, columns);
}

TYPED_TEST(ListRecordTables, AListLinesValuesFillTheFieldsOfTheirColumns)
{
    using Record = typename TestFixture::Record;
    const auto& table = TestFixture::table();
    ASSERT_GT(table.listColumnCount(), 0);
    QList<double> values;
    // Each value tells its column: a river record with three list columns receives 100, 101 and
    // 102, so a field filled from the wrong column is off by a whole number.
    for (int column = 0; column < table.listColumnCount(); ++column)
        values << 100.0 + column;
    Record record = this->package->newRecord(0, 0, 0);
    table.readListValues(values, record);
    int filled = 0;
    for (const auto* field : TestFixture::keyedFields()) {
        if (field->listColumn() < 0)
            continue;
        EXPECT_EQ(field->get(record), 100.0 + field->listColumn()) << field->key();
        ++filled;
    }
    // Counting the filled fields catches the opposite case, a list column to which no keyed field
    // belongs.
    EXPECT_EQ(filled, table.listColumnCount());
}

// A file line holds the place, each list column's field and the written auxiliary variables in
// their order; the comment of a period's first line names them all, the auxiliary ones in
// brackets, and the cell file's comment names each of its columns.
TYPED_TEST(ListRecordTables, AFileLineWritesEachFieldInItsColumn)
{
    using Record = typename TestFixture::Record;
    const auto& table = TestFixture::table();
    const Record record = this->distinctRecord();
    QList<const typename TestFixture::Field*> columns, auxiliaries;
    for (const auto* field : TestFixture::keyedFields()) {
        if (field->listColumn() >= 0)
            columns.append(field);
        if (field->auxiliaryPosition() >= 0)
            auxiliaries.append(field);
    }
    // The fields arrive in the order of keys(), which need not be the order on the line, so both
    // groups are sorted by their own positions before the expected text is built.
    std::sort(columns.begin(), columns.end(), [](const auto* a, const auto* b) { return a->listColumn() < b->listColumn(); });
    std::sort(auxiliaries.begin(), auxiliaries.end(),
              [](const auto* a, const auto* b) { return a->auxiliaryPosition() < b->auxiliaryPosition(); });
    auto number = [&](const typename TestFixture::Field* field) {
        return field->isWhole() ? QString::number(record.*field->wholeMember())
                                : ZModflowUtility::formatReal(record.*field->realMember());
    };
    // The mask selects the auxiliary variables to write: no bit set leaves them all out, every bit
    // set writes them all.
    for (unsigned written : {0u, ~0u}) {
        const QString line = table.listLine(record, written, QLatin1String("X_"), nullptr);
        // The record's indexes count from 0 and the file's from 1, so layer 1, row 1, column 2 is
        // written as 2 2 3.
        QStringList expected{"2", "2", "3"};
        for (const auto* field : columns)
            expected << number(field);
        if (written)
            for (const auto* field : auxiliaries)
                expected << number(field);
        EXPECT_EQ(line.split(' '), expected);
    }
    // When the record's parameter is among the defined names, the estimated field is written as
    // that name between exclamation marks in place of its number. The null list passed above keeps
    // the number, so both outcomes are covered.
    if (const auto* estimated = table.pestField(); estimated && estimated->listColumn() >= 0) {
        const QString name = QStringLiteral("X_%1").arg(record.parameterNumber);
        const QStringList defined{name};
        const QString line = table.listLine(record, 0u, QLatin1String("X_"), &defined);
        EXPECT_TRUE(line.contains(QStringLiteral(" ! %1       !").arg(name))) << line.toStdString();
        EXPECT_FALSE(line.contains(number(estimated))) << line.toStdString();
    }
    const QString declared = table.auxiliaryDeclarations(~0u);
    const QString comment = table.listComment("6.");
    EXPECT_TRUE(comment.startsWith("-- 6. Layer Row Column ")) << comment.toStdString();
    for (const auto* field : columns)
        EXPECT_TRUE(comment.contains(QLatin1Char(' ') + QLatin1String(field->listHeading()))) << field->key();
    for (const auto* field : auxiliaries) {
        EXPECT_TRUE(comment.contains(QStringLiteral(" [%1]").arg(QLatin1String(field->auxiliaryName())))) << field->key();
        EXPECT_TRUE(declared.contains(QStringLiteral(" AUX %1").arg(QLatin1String(field->auxiliaryName())))) << field->key();
    }
    EXPECT_EQ(table.auxiliaryDeclarations(0u), QString());
    const QStringList cellFileComment = this->package->cellFileLayout().columnsComment.split(' ');
    // The comment starts with "--" and then has one word for each field, hence the extra 1. A
    // column name with a blank in it would break this count.
    ASSERT_EQ(cellFileComment.size(), 1 + this->package->cellFileLayout().fieldCount);
    EXPECT_EQ(cellFileComment.mid(0, 4), QStringList({"--", "Layer", "Row", "Column"}));
}

// The import reads as many values after layer, row and column as the record has list columns.
TEST(ListRecordLineCounts, AreTheListColumnsOfEachRecord)
{
    EXPECT_EQ(ZModflowRIVCell::fields().listColumnCount(), 3) << "stage, conductance and riverbed bottom";
    EXPECT_EQ(ZModflowDRNCell::fields().listColumnCount(), 2) << "elevation and conductance";
    EXPECT_EQ(ZModflowGHBCell::fields().listColumnCount(), 2) << "head and conductance";
    EXPECT_EQ(ZModflowCHDCell::fields().listColumnCount(), 2) << "start and end head";
    EXPECT_EQ(ZModflowWELCell::fields().listColumnCount(), 1) << "the rate";
}

// A line's values after layer, row and column.
QList<double> valuesAfterPlace(const QString& line)
{
    QList<double> values;
    // Empty parts are skipped so that a run of blanks cannot shift the fields and make mid(3) cut
    // at the wrong place.
    for (const QString& field : line.split(QLatin1Char(' '), Qt::SkipEmptyParts).mid(3))
        values << field.toDouble();
    return values;
}

// Writes a line without auxiliary variables or parameter names, leaving the place and the list
// columns. The option selects which optional columns are included; by default they all are.
template <class Record>
QString listLine(const Record& record, int option = RecordFieldTable<Record>::kEveryOption)
{
    return Record::fields().listLine(record, 0u, QLatin1String(), nullptr, option);
}

// Columns that several members make read back into the members they were written from: the
// drain return's recipient under its option, a barrier's second cell (its face), a well node's
// Rw (the conductance method) and Hlim (the head limit switch).
TEST(ListRecordLines, ColumnsOfSeveralMembersReadBackWhatTheyWrote)
{
    ZModflowDRTCell returning(0, 3, 4, 2.5, 10);  // layer, column, row
    returning.IsReturnFlowOn = true;
    returning.LayerReturn = 1;
    returning.RowReturn = 5;
    returning.ColumnReturn = 6;
    returning.ReturnFlowProportion = 0.25;
    ZModflowDRTCell notReturning = returning;
    // The recipient's members stay set in this copy, so the zeros expected below show that the
    // switch alone decides what is written.
    notReturning.IsReturnFlowOn = false;
    // The recipient is also written counting from 1: layer 1, row 5, column 6 become 2 6 7,
    // followed by the proportion.
    EXPECT_EQ(listLine(returning, 1), QStringLiteral("1 5 4 2.5 10 2 6 7 0.25"));
    EXPECT_EQ(listLine(notReturning, 1), QStringLiteral("1 5 4 2.5 10 0 0 0 0"));
    EXPECT_EQ(listLine(returning, 0), QStringLiteral("1 5 4 2.5 10")) << "without RETURNFLOW";
    EXPECT_EQ(ZModflowDRTCell::fields().listColumnCount(1), 6);
    EXPECT_EQ(ZModflowDRTCell::fields().listColumnCount(0), 2);
    for (const ZModflowDRTCell& written : {returning, notReturning}) {
        ZModflowDRTCell read;
        ZModflowDRTCell::fields().readListValues(valuesAfterPlace(listLine(written, 1)), read, 1);
        EXPECT_EQ(read.IsReturnFlowOn, written.IsReturnFlowOn);
        EXPECT_EQ(read.Cond, 10.0);
        // A recipient layer of 0 in the file reads back as -1, the mark of no recipient. The
        // column stays at 0 instead of becoming -1 too, which shows that the remaining return
        // columns are not converted in that case.
        EXPECT_EQ(read.LayerReturn, written.IsReturnFlowOn ? 1 : -1);
        EXPECT_EQ(read.ColumnReturn, written.IsReturnFlowOn ? 6 : 0) << "a drain returning nothing reads no recipient";
        EXPECT_EQ(read.ReturnFlowProportion, written.IsReturnFlowOn ? 0.25 : 0.0);
    }

    for (int face = ZModflowHFBCell::Left; face <= ZModflowHFBCell::Front; ++face) {
        ZModflowHFBCell barrier;
        barrier.Row = 3;
        barrier.Column = 4;
        barrier.direction = face;
        barrier.Hydchr = 0.5;
        const QString line = listLine(barrier);
        EXPECT_EQ(line.section(' ', 3, 4), QStringLiteral("%1 %2").arg(barrier.neighbourRow() + 1).arg(barrier.neighbourColumn() + 1));
        ZModflowHFBCell read;
        // The line names the barrier's second cell, and the face follows only from where that cell
        // lies relative to the first. The place is cut off by valuesAfterPlace(), so row and
        // column have to be set before the values are read.
        read.Row = 3;
        read.Column = 4;
        ZModflowHFBCell::fields().readListValues(valuesAfterPlace(line), read);
        EXPECT_EQ(read.direction, face) << line.toStdString();
        EXPECT_EQ(read.Hydchr, 0.5);
    }

    using Node = ZModflowMNW1Cell;
    struct NodeCase {
        int method;
        bool headLimit;
        double rate, hlim;
        const char* rwAndHlim;
    };
    // The Rw column carries the method in its sign: 0.3 is a radius, -2 is the conductance 2
    // negated, and 0 means no well loss. A node without a head limit holds kNoHeadLimit in Hlim,
    // here with the sign of its rate, and reading that back turns the switch off.
    const NodeCase nodes[] = {{Node::FromRadius, true, -100, 5, "0.3 0 5"},
                              {Node::UserSpecified, false, -100, -Node::kNoHeadLimit, "-2 0 -1E26"},
                              {Node::NoWellLoss, false, 100, Node::kNoHeadLimit, "0 0 1E26"}};
    for (const NodeCase& c : nodes) {
        Node node(0, 1, 1);
        node.Q = c.rate;
        node.CWCMethod = c.method;
        // Both Rw and CWC are set in each case, so the method alone determines which of them
        // reaches the line.
        node.Rw = 0.3;
        node.CWC = 2;
        node.IsHeadLimitOn = c.headLimit;
        node.Hlim = c.hlim;
        const QStringList columns = Node::fields().listTexts(node);
        ASSERT_EQ(columns.size(), 7) << "Qdes QWval Rw Skin Hlim Href Iqwgrp";
        EXPECT_EQ(columns.mid(2, 3).join(' '), QLatin1String(c.rwAndHlim));
        Node read;
        QList<double> values;
        for (const QString& column : columns)
            values << column.toDouble();
        Node::fields().readListValues(values, read);
        EXPECT_EQ(read.CWCMethod, c.method) << c.rwAndHlim;
        // The radius column is compared instead of Rw and CWC, because a line holds at most one of
        // the two: from -2 the radius 0.3 cannot be recovered.
        EXPECT_EQ(read.lineRadius(), node.lineRadius()) << c.rwAndHlim;
        EXPECT_EQ(read.IsHeadLimitOn, c.headLimit) << c.rwAndHlim;
    }
}

TYPED_TEST(ListRecordTables, PropertyRowsFollowTheHeaderAndEachInstance)
{
    using Record = typename TestFixture::Record;
    const Record record = this->distinctRecord();
    // Two equal records share one cell, so the query for that cell index has to list both, one
    // after the other.
    this->package->m_Cells = {record, record};
    const auto rows = this->package->cellInfoRows(record.cellindex3D);
    const int perRecord = record.propertyRows(6).size();
    // One header comes first, then for each record an instance row followed by its property rows.
    // With 4 properties that makes 1 + 2 * 5 = 11 rows, with the instance rows at 1 and 6;
    // instances are numbered from 1.
    ASSERT_EQ(rows.size(), 1 + 2 * (1 + perRecord));
    EXPECT_EQ(rows.at(0).kind, ZModflowListPackageBase::PropertyRow::Header);
    EXPECT_EQ(rows.at(1).kind, ZModflowListPackageBase::PropertyRow::Instance);
    EXPECT_EQ(rows.at(2 + perRecord).kind, ZModflowListPackageBase::PropertyRow::Instance);
    EXPECT_EQ(rows.at(2 + perRecord).instanceNumber, 2);
}

}  // namespace
