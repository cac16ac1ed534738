// The stream package (STR): its stored periods and settings, the input file, the PEST template,
// the data check, the imports of MODFLOW-96 and MODFLOW-2000/2005 files and the data tools.
#include "core/packages/str/ZModflowSTRPackage.h"
#include "core/model/DataImportRequest.h"
#include "core/model/PackageDataExchange.h"

#include "core/values/Base64ValueCodec.h"
#include "core/packages/stream/StreamPackageProject.h"
#include "core/model/StressPeriod.h"
#include "core/model/ModelDataStore.h"
#include "core/model/ss.h"
#include "core/packages/base/RecordFieldTable.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "support/PestParameters.h"
#include "support/RecordingInteraction.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <functional>

namespace {

// Takes stream data through each form the package gives it and compares the text or the records at
// the other end. strReach and strSegment build the data. Tests of the cell tools and the reach
// file put it in m_PeriodData, while those of the input file, the template and the check save it
// with storePeriod first, because these work from the stored periods. STRImport goes the other
// way: import writes a text to disk and has the package read it, and period fetches what was
// stored.
ZModflowSTRCell strReach(int layer, int row, int column, int segment, int number, double cond = 1.0)
{
    ZModflowSTRCell r(layer, column, row);
    r.segment = segment;
    r.reach = number;
    // Every reach holds a flow here, including those after the first of a segment. A writer or
    // property row that gives the flow of reach 1 only can then be told from one that shows the
    // stored value.
    r.inflow = 5;
    r.stage = 10;
    r.Cond = cond;
    // Bottom 8, top 9 and stage 10 are in rising order, so a plain reach raises no warning about a
    // stage below the streambed bottom.
    r.sBottom = 8;
    r.sTop = 9;
    r.width = 2;
    r.slope = 0.001;
    r.rough = 0.03;
    return r;
}

ZModflowSTRSegment strSegment(int number, const QString& name = QString())
{
    ZModflowSTRSegment s;
    s.SegmentNumber = number;
    s.name = name;
    return s;
}

// The 3 x 2 grid of one layer with `periods` stress periods and its stream package.
class STRPackage : public StreamPackageProject<ZModflowSTRPackage>
{
protected:
    // Period numbers in the tests count from 0, so the default three periods are 0, 1 and 2, while
    // written files and reports call them 1, 2 and 3.
    explicit STRPackage(int periods = 3) : StreamPackageProject(periods, "modflow.str")
    {
        setIbound({1, 1, 1, 1, 1, 1});
    }

    // The values run along the rows: the second of the six is row 0, column 1, which a report
    // names [1, 1, 2].
    void setIbound(const QList<double>& values)
    {
        ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_IBOUND", 0, -1, -1, values);
    }
    // Saving the same period again replaces it. The check tests rely on that when they try one set
    // of reaches after another.
    void storePeriod(int period, const QList<ZModflowSTRCell>& reaches, const QList<ZModflowSTRSegment>& segments)
    {
        ZSTRPeriodData data;
        data.Reaches = reaches;
        data.Segments = segments;
        ASSERT_TRUE(str->SavePeriodDataXML(period, data, true));
    }
    ZModflowOCPackage& oc() { return *dynamic_cast<ZModflowOCPackage*>(model.packageCreatedOnUse(PackageKind::OC)); }
    QString checked(bool* result = nullptr)
    {
        QString text;
        QTextStream log(&text);
        const bool passed = str->CheckModelData(&log);
        // QTextStream buffers what it is given, so text may lack the end of the report until the
        // stream is flushed.
        log.flush();
        if (result)
            *result = passed;
        return text;
    }

    // A reference to the pointer and not a copy of it: when reopened() puts a fresh package in
    // place, str names the new one at once.
    ZModflowSTRPackage*& str = package;
};

// ---- Records and storage ----

TEST(STRPeriodData, SegmentHelpersFollowTheReaches)
{
    ZSTRPeriodData data;
    // The second call adds nothing, since segment 2 already has a record.
    data.addSegment(2);
    data.addSegment(2);
    data.Reaches = {strReach(0, 0, 0, 3, 1), strReach(0, 0, 1, 2, 1), strReach(0, 0, 2, 5, 1), strReach(0, 1, 0, 3, 2)};
    // The numbers come in the order the reaches first name them, 3, 2, 5, and segment 3 is listed
    // once although it has two reaches.
    EXPECT_EQ(data.getReachSegmentNumbers(), (QList<int>{3, 2, 5}));
    // Segment 2 keeps its record, and segments 3 and 5, which only the reaches name, gain one
    // each.
    data.updateSegments();
    EXPECT_EQ(data.getSegmentNumbers(), (QList<int>{2, 3, 5}));

    // Reaches by ascending number, the later of two equal numbers taken.
    ZSTRPeriodData twice;
    twice.Reaches = {strReach(0, 0, 0, 1, 2), strReach(0, 0, 1, 1, 1), strReach(0, 0, 2, 1, 2)};
    twice.Segments = {strSegment(1)};
    const QList<const ZModflowSTRCell*> reaches = twice.segmentReaches(1);
    ASSERT_EQ(reaches.size(), 2);
    EXPECT_EQ(reaches.at(0)->Column, 1);
    EXPECT_EQ(reaches.at(1)->Column, 2);
    EXPECT_EQ(twice.segmentsWithRepeatedReaches(), QList<int>{1});
}

TEST_F(STRPackage, PeriodsAndSettingsComeBackInAFreshPackage)
{
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::STR), str);
    ZModflowSTRCell reach = strReach(0, 1, 2, 1, 1);
    reach.conc = {1.5, 2.5, 3.5};  // padded to every species slot when read
    reach.parameterNumber = 12;
    reach.condfact = 0.25;
    reach.name = "first";
    ZModflowSTRSegment segment = strSegment(1, "upper");
    // Index 9 is the last of the ten tributary slots, so a store that drops part of the array
    // would be noticed.
    segment.tribs[9] = 7;
    segment.Iupseg = 3;
    str->m_PeriodData.Reaches = {reach};
    str->m_PeriodData.Segments = {segment};
    // The settings get values that a fresh package does not start with, so after reopened() they
    // can only come from the store.
    str->NDIV = 1;
    str->ICALC = 1;
    str->NSS = 4;
    str->CONST = 1.486;
    ASSERT_TRUE(str->SaveData(0, -1, -1));

    reopened();
    EXPECT_EQ(str->CONST, 1.0) << "CONST is not stored";
    EXPECT_TRUE(str->LoadData(2, 0, -1, true, false)) << "period 3 takes period 1's data";
    EXPECT_EQ(str->NDIV, 1);
    EXPECT_EQ(str->ICALC, 1);
    EXPECT_EQ(str->NSS, 4);
    ASSERT_EQ(str->m_PeriodData.Reaches.size(), 1);
    const ZModflowSTRCell& back = str->m_PeriodData.Reaches.first();
    EXPECT_EQ(back.conc.size(), ModflowCell::MaximumSpecies);
    EXPECT_EQ(back.conc.mid(0, 4), (QList<double>{1.5, 2.5, 3.5, ModflowCell::NoValue}));
    // Loading pads the concentrations and computes the cell indices. The expected reach takes
    // these over, 1 x 3 + 2 = 5 for the index, so the comparison of whole records covers every
    // other field as it was saved.
    reach.conc = back.conc;
    reach.cellindex2D = 1 * 3 + 2;
    reach.cellindex3D = reach.cellindex2D;
    EXPECT_EQ(back, reach);
    ASSERT_EQ(str->m_PeriodData.Segments.size(), 1);
    EXPECT_EQ(str->m_PeriodData.Segments.first(), segment);
    ASSERT_EQ(str->displayCells().size(), 1);
    EXPECT_EQ(str->displayCells().first().values[0], 1.0);

    // The displayed period again without force: nothing is read.
    str->m_PeriodData.Reaches.clear();
    // The cleared list is the probe: reading the period again would have filled it. The call still
    // reports success.
    EXPECT_TRUE(str->LoadData(2, 0, -1, false, false));
    EXPECT_TRUE(str->m_PeriodData.Reaches.isEmpty());
    EXPECT_FALSE(str->SaveData(-1, -1, -1));
}

TEST_F(STRPackage, StoredDocumentsWithoutReachesOrTributariesRead)
{
    QByteArray bytes;
    {
        QXmlStreamWriter w(&bytes);
        w.writeStartElement("Data");
        w.writeStartElement("ZSTRPeriodData");
        w.writeAttribute("dataversion", toBase64Value(1.0));
        w.writeStartElement("Reaches");
        w.writeAttribute("NumberOfReaches", toBase64Value(0));
        w.writeEndElement();
        w.writeStartElement("Segments");
        w.writeAttribute("NumberOfStreamSegments", toBase64Value(1));
        // The segment carries only its number, and each value missing from the element has to come
        // back as its default, such as 0 for a tributary.
        w.writeStartElement("Segment");
        w.writeAttribute("SegmentNumber", toBase64Value(6));
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
        w.writeEndElement();
    }
    ASSERT_TRUE(ModelDataStore::writeByteArray(model.m_id, "ModelData", "MDT_STR_cellsXML", -1, 1, -1, bytes));
    bool found = false;
    const ZSTRPeriodData data = str->LoadPeriodDataXML(1, &found);
    EXPECT_TRUE(found);
    EXPECT_TRUE(data.Reaches.isEmpty());
    ASSERT_EQ(data.Segments.size(), 1);
    EXPECT_EQ(data.Segments.first().SegmentNumber, 6);
    EXPECT_EQ(data.Segments.first().tribs[4], 0);
    // LoadPeriodDataXML looks at exactly the period it is given and does not fall back to period
    // 1. LoadData is the one that takes the data in effect from an earlier period.
    str->LoadPeriodDataXML(2, &found);
    EXPECT_FALSE(found);
}

// The period document's "Cell" element keeps its attributes in the order projects hold them,
// and every one of them comes back.
TEST_F(STRPackage, AReachElementKeepsItsStoredAttributesInOrder)
{
    // The numbers given here differ from one another, so two attributes exchanged in writing or
    // reading would make the last comparison fail.
    ZModflowSTRCell reach = strReach(1, 2, 0, 3, 4, 6.5);
    reach.m_id = "r-1";
    reach.name = "a reach";
    reach.condfact = 2.5;
    reach.parameterNumber = 11;
    reach.conc[1] = 0.75;
    QByteArray bytes;
    {
        QXmlStreamWriter w(&bytes);
        reach.writeXML(w);
    }
    QXmlStreamReader reader(bytes);
    // readXML reads the attributes of the element the reader stands on, so the reader has to be
    // moved to "Cell" first.
    ASSERT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name(), QLatin1String("Cell"));
    QStringList names;
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        names << attribute.name().toString();
    // These names and their order are the stored form of a reach. A renamed or moved attribute
    // changes the documents that projects hold.
    EXPECT_EQ(names.join(' '), "DataVersion name m_id Layer Column Row cellindex2D cellindex3D segment reach inflow "
                               "stage condfact sBottom sTop Cond width slope rough parameterNumber conc");
    ZModflowSTRCell read;
    read.readXML(reader);
    EXPECT_EQ(read, reach);
}

TEST_F(STRPackage, CellPropertiesListEveryReachOfTheCell)
{
    str->m_PeriodData.Reaches = {strReach(0, 1, 2, 1, 1), strReach(0, 1, 2, 1, 2)};
    // GetCellIndex3D takes column, row, layer, so this is the cell that strReach(0, 1, 2, ...) is
    // in.
    QList<CellPropertyRow> rows = str->CellInfoRows(model.grid().GetCellIndex3D(2, 1, 0));
    // One header row, then 13 rows for each reach: one with its instance number and 12 with
    // values. The second reach therefore starts at row 1 + 13 = 14.
    ASSERT_EQ(rows.size(), 1 + 2 * 13);
    EXPECT_EQ(rows.first().kind, CellPropertyRow::Header);
    EXPECT_EQ(rows.first().cellColumn, 2);
    EXPECT_EQ(rows.at(1).instanceNumber, 1);
    EXPECT_EQ(rows.at(3).value, "5") << "reach 1 carries the inflow";
    EXPECT_EQ(rows.at(3).valueName, -1);
    EXPECT_EQ(rows.at(14 + 2).valueName, 0) << "reach 2 does not: the interface says so";
    // The row holds a pattern instead of a number, and valueName tells the interface which text to
    // fill in. A row with a plain value has -1 there.
    EXPECT_EQ(rows.at(14 + 2).value, "%1");
    EXPECT_STREQ(rows.at(9).fieldKey, "width");
    EXPECT_TRUE(rows.at(9).greyed) << "no channel while ICALC is 0";
    str->ICALC = 1;
    EXPECT_FALSE(str->CellInfoRows(model.grid().GetCellIndex3D(2, 1, 0)).at(9).greyed);
    rows = str->CellInfoRows(model.grid().GetCellIndex3D(0, 0, 0));
    // A cell without reaches gives the header and a single row of kind None, not an empty list.
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows.at(1).kind, CellPropertyRow::None);
}

// Each reach value the data tools address is the member its property row shows and its variable
// names: one table row per field.
TEST_F(STRPackage, EachDataToolValueIsTheFieldItsPropertyRowShows)
{
    ZModflowSTRCell reach = strReach(0, 1, 2, 1, 1);
    const ZObjectData::KeyLabelList variables = str->getVariables(0, 0, 0);
    ASSERT_EQ(variables.size(), ZModflowSTRCell::kFieldCount);
    // For each field this is the place of its row after the header and the instance row, so field
    // 0 is at row 2 + 1 = 3. Places 0 and 2 show values that the data tools do not address.
    const int rowOf[ZModflowSTRCell::kFieldCount] = {1, 3, 4, 5, 6, 7, 8, 9, 10};
    for (int field = 0; field < ZModflowSTRCell::kFieldCount; ++field) {
        SCOPED_TRACE(field);
        // Every field gets a value of its own, so a value written to a neighbouring member would
        // show. The parameter number is a whole number: field 8 is given 48.75, which is cut to 48
        // and not rounded to 49.
        reach.setFieldValue(field, 40.75 + field);
        const double expected = field == ZModflowSTRCell::ParameterNumber ? 48.0 : 40.75 + field;
        EXPECT_EQ(reach.fieldValue(field), expected);
        str->m_PeriodData.Reaches = {reach};
        const QList<CellPropertyRow> rows = str->CellInfoRows(model.grid().GetCellIndex3D(2, 1, 0));
        ASSERT_EQ(rows.size(), 2 + 12);
        EXPECT_EQ(rows.at(2 + rowOf[field]).value, QString::number(expected, 'G', 8));
    }
    EXPECT_EQ(reach.fieldValue(ZModflowSTRCell::kFieldCount), 0.0) << "no field beyond the last";
    EXPECT_EQ(variables.at(ZModflowSTRCell::Conductance), qMakePair(QString(), QString("cond"))) << "the interface names it";
    EXPECT_STREQ(str->variableField("cond"), "Cond");
    EXPECT_STREQ(str->variableField("inflow"), "inflow");
    EXPECT_EQ(str->variableField("Streams"), nullptr) << "the whole-record entry holds no field";
}

// Each highlight parameter the setting table offers is the reach's property row of that place:
// the row shows the parameter's field, and the highlight takes the value the row shows.
TEST_F(STRPackage, EachHighlightParameterIsThePropertyRowOfItsPlace)
{
    ZModflowSTRCell reach = strReach(0, 1, 2, 3, 1);
    reach.parameterNumber = 12;
    str->m_PeriodData.Reaches = {reach};
    const QList<CellPropertyRow> rows = str->CellInfoRows(model.grid().GetCellIndex3D(2, 1, 0));
    QList<const RecordField<ZModflowSTRCell>*> parameters;
    // The parameters are taken from the same field table that the property rows follow, so a field
    // added or moved there must keep its place in both.
    for (const RecordField<ZModflowSTRCell>* field : ZModflowSTRCell::fields().rowFields())
        if (field->isSetting())
            parameters << field;
    ASSERT_EQ(parameters.size(), 11);
    for (int parameter = 0; parameter < parameters.size(); ++parameter) {
        SCOPED_TRACE(parameter);
        // Two rows, the header and the instance number, come before the values, so parameter 0 is
        // at row 2.
        const CellPropertyRow& row = rows.at(2 + parameter);
        EXPECT_STREQ(row.fieldKey, parameters.at(parameter)->key());
        str->setFloodFillParameter(parameter);
        EXPECT_EQ(QString::number(str->highlightValue(reach), 'G', 8), row.value);
    }
    // The 11 parameters have the numbers 0 to 10. An index past them falls back to the segment
    // number, which is 3 here.
    str->setFloodFillParameter(11);
    EXPECT_EQ(str->highlightValue(reach), 3.0) << "beyond the parameters: the segment";
}

// ---- Input file ----

TEST_F(STRPackage, InputFileItemsAndPeriodsWithoutData)
{
    EXPECT_EQ(str->GetNameFileEntry(), "STR" + QString(12, ' ') + "  122 modflow.str\r\n");
    oc().STROutputOption = 0;
    ZModflowSTRCell second = strReach(0, 0, 1, 1, 2);
    second.inflow = 99;  // only reach 1 passes its inflow
    // Reach 2 is stored before reach 1, yet the file lists them by reach number. Only the middle
    // period has data, which leaves one empty period before it and one after it.
    storePeriod(1, {second, strReach(0, 0, 0, 1, 1)}, {strSegment(1, "main")});
    QStringList lines = written();
    EXPECT_TRUE(lines.at(0).startsWith("#Modflow Stream (STR) Package Input File; Built by "));
    EXPECT_EQ(lines.at(1), "         2          1         10          0          0                1        508        508"
                           " -- 2. MXACTS NSS NTRIB NDIV ICALC CONST ISTCB1 ISTCB2");
    // Nothing is in effect before the first stored period, so ITMP is 0. After it a period without
    // data gets -1, which reuses the previous one.
    EXPECT_EQ(lines.at(2), "         0         1         0 -- 5. ITMP IRDFLG IPTFLG for Period 1");
    EXPECT_EQ(lines.at(3), "         2         1         0 -- 5. ITMP IRDFLG IPTFLG for Period 2");
    EXPECT_EQ(lines.at(4), "1 1 1 1 1 5 10 1 8 9  main -- 6. Layer Row Col Seg Reach Flow Stage Cond Sbot Stop");
    // The stored flow of 99 is written as 0 because this is reach 2.
    EXPECT_EQ(lines.at(5), "1 1 2 1 2 0 10 1 8 9  main");
    EXPECT_EQ(lines.at(6), "    0    0    0    0    0    0    0    0    0    0 main") << "no item 8 with ICALC 0";
    EXPECT_EQ(lines.at(7), "        -1         1         0 -- 5. ITMP IRDFLG IPTFLG for Period 3") << "no item 10";
    EXPECT_EQ(lines.size(), 9);

    // The stored period is written again with other settings. The output option changes ISTCB2
    // from 508 to -1, ICALC 1 adds a channel line for each reach, and NDIV 1 adds a line for each
    // segment after the tributaries.
    oc().STROutputOption = 1;
    oc().PrintInputValues = true;
    str->ICALC = 1;
    str->NDIV = 1;
    str->CONST = 1.486;
    lines = written();
    EXPECT_TRUE(lines.at(1).endsWith("1          1            1.486        508         -1"
                                     " -- 2. MXACTS NSS NTRIB NDIV ICALC CONST ISTCB1 ISTCB2"))
        << lines.at(1).toStdString();
    EXPECT_TRUE(lines.at(3).startsWith("         2         0         0")) << "IRDFLG 0 while input is printed";
    EXPECT_EQ(lines.at(6), "2 0.001 0.03 -- 8. Width Slope Rough of Segment 1");
    EXPECT_EQ(lines.at(7), "2 0.001 0.03 ");
    // The item 10 line of segment 1: its Iupseg was left at 0, so nothing is diverted into it.
    EXPECT_EQ(lines.at(9), "         0");
}

TEST_F(STRPackage, SegmentNumbersWithAGapAndRepeatedReachNumbers)
{
    str->NDIV = 1;
    ZModflowSTRSegment fourth = strSegment(4);
    fourth.tribs[0] = 1;
    fourth.tribs[1] = 2;
    fourth.Iupseg = 2;
    // Segment 3 has no record: a reach of segment 3 gives it one when the file is built.
    storePeriod(0,
                {strReach(0, 0, 0, 1, 1), strReach(0, 0, 1, 2, 1), strReach(0, 0, 2, 4, 1), strReach(0, 1, 0, 4, 2),
                 strReach(0, 1, 1, 4, 2, 7.0)},
                {strSegment(2), fourth, strSegment(1)});
    // Five reaches are stored but four are written, because segment 4 has two reaches numbered 2
    // and the later one, with conductance 7, is taken. MXACTS and ITMP have to agree with the
    // lines that follow, so both are 4.
    const QStringList lines = written();
    EXPECT_TRUE(lines.at(1).startsWith("         4          4 ")) << "MXACTS 4 written reaches, NSS the largest number";
    EXPECT_TRUE(lines.at(2).startsWith("         4 ")) << "ITMP counts what is written";
    EXPECT_TRUE(lines.at(6).startsWith("1 2 2 4 2 0 10 7 ")) << "the later reach 2 of segment 4";
    // Tributary lines run from segment 1 to NSS whatever the stored order, here 2, 4, 1. The
    // engine finds a segment by the place of its line, so the gap at 3 needs a line of zeros to
    // keep segment 4 fourth.
    EXPECT_EQ(lines.at(7), "    0    0    0    0    0    0    0    0    0    0 ");
    EXPECT_EQ(lines.at(9), "         0         0         0         0         0         0         0         0         0         0")
        << "segment 3 has no record";
    EXPECT_EQ(lines.at(10), "    1    2    0    0    0    0    0    0    0    0 ");
    // One Iupseg line for each segment number, with the gap as 0. Only segment 4 names a segment,
    // 2.
    EXPECT_EQ(lines.mid(11, 4), (QStringList{"         0", "         0", "         0", "         2"}));
    // The count is the largest segment number, not the number of records given.
    EXPECT_EQ(str->CountSegments(), 4);

    bool passed = true;
    const QString report = checked(&passed);
    EXPECT_FALSE(passed);
    EXPECT_TRUE(report.contains("    [Error] The following segment numbers have no reaches:\r\n    3"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("    [Error] The following segments have two reaches of the same number:\r\n    4"));
}

TEST_F(STRPackage, SinkSourceCellsOfTheEffectivePeriod)
{
    ZModflowSTRCell reach = strReach(0, 1, 2, 2, 1);
    reach.conc[0] = 4.0;
    storePeriod(0, {reach, strReach(0, 0, 0, 1, 1)}, {strSegment(2), strSegment(1)});
    str->Active = false;
    EXPECT_TRUE(str->GetSinkSourceCells(nullptr, 1).isEmpty()) << "inactive package";
    str->Active = true;
    // Period 1 has no data of its own, so the sources are those of period 0, which is still in
    // effect.
    const QList<ss> sources = str->GetSinkSourceCells(nullptr, 1);
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources.first().ITYPE, 21);
    // Index 5 is row 1, column 2, the reach of segment 2. Its segment record is stored before that
    // of segment 1, so its source comes first.
    EXPECT_EQ(sources.first().cellindex3D, 5) << "stored segment order";
    EXPECT_EQ(sources.first().conc.first(), 4.0);
    EXPECT_EQ(str->GetSinkSourceCount(), 2);
}

// ---- PEST ----

TEST_F(STRPackage, ParameterSearchAndTemplate)
{
    // Nothing is stored yet, so there is no parameter to write and the result is -1.
    EXPECT_EQ(str->WritePestTemplateFile(nullptr, folder()), -1);
    ZModflowSTRCell first = strReach(0, 0, 0, 1, 1, 10.0), second = strReach(0, 0, 0, 1, 1, 30.0);
    first.parameterNumber = second.parameterNumber = 7;
    ZModflowSTRCell numbered = strReach(0, 0, 1, 1, 2, 2.0);
    numbered.parameterNumber = 10000;  // beyond the parameter numbers
    storePeriod(0, {first, numbered}, {strSegment(1)});
    storePeriod(2, {second}, {strSegment(1)});
    // The value after "@" is the mean conductance over all reaches with that parameter in all
    // stored periods, (10 + 30) / 2 = 20. Parameter number 10000 is not listed.
    EXPECT_EQ(str->SearchPestParameters(false), QStringList{"STR_7@20"});
    EXPECT_TRUE(str->SearchPestParameters(true).isEmpty());
    EXPECT_EQ(str->WritePestTemplateFile(nullptr, folder()), -1) << "STR_7 is no active parameter";
    EXPECT_FALSE(QFile::exists(folder() + "pest.str"));

    setActivePestParameters(model, {"STR_7"});
    // The template appears only once STR_7 is among the active parameters; the attempt before this
    // left no file behind.
    ASSERT_EQ(str->WritePestTemplateFile(nullptr, folder()), 1);
    EXPECT_EQ(str->templateStatus(), 1);
    const QStringList lines = fileLines(folder() + "pest.str");
    EXPECT_EQ(lines.at(0), "ptf !");
    // The "ptf !" line comes first, so each line is one place later than in the input file: ITMP
    // of period 1 is at index 3 and not 2.
    EXPECT_EQ(lines.at(3), "         2         1         0 -- 5. ITMP IRDFLG IPTFLG");
    EXPECT_EQ(lines.at(4), "    1     1     1        1        1                5               10 ! STR_7       ! "
                           "               8                9   -- 6. Layer Row Col Seg Reach Flow Stage Cond Sbot Stop");
    EXPECT_TRUE(lines.at(5).contains(" 2                8 ")) << "parameter 10000 writes its conductance";

    // An active parameter that no reach uses is not enough for a template.
    setActivePestParameters(model, {"STR_8"});
    EXPECT_EQ(str->WritePestTemplateFile(nullptr, folder()), -1);
}

// A segment's name follows the values of its lines: one that would end its line there, or open a
// PEST marker in the template ("!"), is written with those characters as "_", in the input file
// and the template alike.
TEST_F(STRPackage, ASegmentsNameStaysOnItsLinesAndOpensNoMarker)
{
    ZModflowSTRCell reach = strReach(0, 0, 0, 1, 1, 10.0);
    reach.parameterNumber = 7;
    // The name holds a carriage return, a line feed, two "!" and a form feed. Each becomes one
    // "_", so the two line characters give "__" after "upper", and the second "!" with the form
    // feed gives "__" at the end.
    ZModflowSTRSegment segment = strSegment(1, "upper\r\n1 1 1 1 1 ! STR_7 !\x0c");
    segment.tribs[0] = 0;
    storePeriod(0, {reach}, {segment});
    setActivePestParameters(model, {"STR_7"});
    ASSERT_EQ(str->WritePestTemplateFile(nullptr, folder()), 1);
    ASSERT_EQ(str->WriteInputFile(nullptr, folder()), 1);
    for (const char* file : {"pest.str", "modflow.str"}) {
        SCOPED_TRACE(file);
        const QString text = QString::fromLatin1(testsupport::readWholeFile(folder() + file));
        EXPECT_EQ(text.count("upper__1 1 1 1 1 _ STR_7 __"), 2) << text.toStdString() << " a reach's line and the tributaries'";
        EXPECT_FALSE(text.contains('\x0c'));
        const QStringList lines = text.split("\r\n");
        // The text was split at whole line ends, so a carriage return or line feed still inside a
        // line could only come from the name.
        for (const QString& line : lines)
            EXPECT_FALSE(line.contains('\r') || line.contains('\n')) << line.toStdString();
    }
    const QString templateText = QString::fromLatin1(testsupport::readWholeFile(folder() + "pest.str"));
    // The "!" in "ptf !" and the pair around the parameter of the one reach make three. One more
    // would open a marker that PEST takes for a parameter.
    EXPECT_EQ(templateText.count('!'), 1 + 2) << "the header's delimiter and one marker";
}

// ---- Data check ----

TEST_F(STRPackage, CheckReportsPerPeriod)
{
    // Segment 4 has reaches 1 and 3, the gap this case is about.
    storePeriod(1, {strReach(0, 0, 0, 1, 1), strReach(0, 0, 1, 1, 2), strReach(0, 0, 2, 4, 1), strReach(0, 1, 0, 4, 3)},
                {strSegment(1), strSegment(4), strSegment(2), strSegment(3)});
    // Segments 2 and 3 without reaches are reported too; put reaches there.
    ZSTRPeriodData data = str->LoadPeriodDataXML(1, nullptr);
    // With a reach each, segments 2 and 3 drop out of the report. A segment without reaches fails
    // the check, which would hide that a gap in the reach numbers does not.
    data.Reaches << strReach(0, 1, 1, 2, 1) << strReach(0, 1, 2, 3, 1);
    ASSERT_TRUE(str->SavePeriodDataXML(1, data, true));
    bool passed = false;
    QString report = checked(&passed);
    // The line is marked [Error] in the report, yet the result stays true, so the marker alone
    // does not tell whether a run is blocked.
    EXPECT_TRUE(passed) << "nonconsecutive reach numbers do not block the run";
    EXPECT_TRUE(report.startsWith("Modflow Stream (STR) Package\r\n- Stress Period 1 \r\n"
                                  "  Data of the previous period will be used for simulation.\r\n"
                                  "- Stress Period 2 \r\n"
                                  "    [Error] The following segments have nonconsecutive reach numbers:\r\n    4"))
        << report.toStdString();

    storePeriod(1, {strReach(0, 0, 0, 1, 1), strReach(0, 0, 1, 1, 2)}, {strSegment(1)});
    report = checked(&passed);
    EXPECT_TRUE(passed);
    EXPECT_TRUE(report.contains("- Stress Period 2   [Pass]\r\n")) << report.toStdString();

    // Conductance -1 in an inactive cell: only the no-flow list.
    setIbound({1, 0, 1, 1, 1, 1});
    // The second IBOUND value is 0, so the reach in row 0, column 1 is in a no-flow cell. Reports
    // count from 1 and name it [1, 1, 2].
    storePeriod(1, {strReach(0, 0, 0, 1, 1), strReach(0, 0, 1, 1, 2, -1.0)}, {strSegment(1)});
    report = checked(&passed);
    EXPECT_FALSE(passed);
    EXPECT_FALSE(report.contains("conductance < 0"));
    EXPECT_TRUE(report.contains("\r\n  [Error] The following stream cells are no-flow cells:\r\n  [1, 1, 2]\r\n"));

    // Another with -2 in an active cell: both under the conductance heading.
    storePeriod(1, {strReach(0, 0, 0, 1, 1, -2.0), strReach(0, 0, 1, 1, 2, -1.0)}, {strSegment(1)});
    report = checked(&passed);
    EXPECT_TRUE(report.contains("  [Error] Streambed conductance < 0 in the following cells:\r\n  [1, 1, 1]\r\n  [1, 1, 2]\r\n"))
        << report.toStdString();

    // Constant head and a low stage.
    setIbound({-1, 1, 1, 1, 1, 1});
    ZModflowSTRCell low = strReach(0, 0, 1, 1, 2);
    // Stage 7 is below the streambed bottom of 8 that strReach sets, which brings the warning for
    // this reach only.
    low.stage = 7;
    storePeriod(1, {strReach(0, 0, 0, 1, 1), low}, {strSegment(1)});
    report = checked(&passed);
    EXPECT_FALSE(passed);
    EXPECT_TRUE(report.contains("The following stream cells are constant head cells:\r\n  [1, 1, 1]\r\n"));
    EXPECT_TRUE(report.contains("  [Warning] Stream stage is lower than the elevation of the bottom of streambed in the "
                                "following cells:\r\n  [1, 1, 2]\r\n"));
    // Without a log to write to, the check returns false.
    EXPECT_FALSE(str->CheckModelData(nullptr));
}

// ---- Import ----

class STRImport : public STRPackage
{
protected:
    // Every call overwrites the same input.str. Version 0 reads the file as MODFLOW-96 writes it
    // and 1 as the later versions do. EXPECT_TRUE is used inside because a fatal assertion cannot
    // stand in a function that returns a value.
    bool import(const QString& text, int version = 1, QString* logText = nullptr)
    {
        const QString path = folder() + "input.str";
        EXPECT_TRUE(testsupport::writeWholeFile(path, text.toLatin1()));
        QString log;
        QTextStream stream(&log);
        const bool imported = str->ImportModflowFile(stream, path, version, false);
        stream.flush();
        if (logText)
            *logText = log;
        return imported;
    }
    ZSTRPeriodData period(int p, bool* found = nullptr) { return str->LoadPeriodDataXML(p, found); }
    // The fixed reach line of the given columns, 80 characters.
    static QString fixedReach(int layer, int row, int column, int segment, int reach, const QString& flow,
                              const QString& stage, const QString& cond, const QString& bottom, const QString& top)
    {
        // The widths are the engine's fixed columns: five integers of 5, the flow of 15 and four
        // reals of 10, 25 + 15 + 40 = 80. A positive width in arg pads on the left, so the values
        // are right aligned.
        return QStringLiteral("%1%2%3%4%5%6%7%8%9%10\n")
            .arg(layer, 5)
            .arg(row, 5)
            .arg(column, 5)
            .arg(segment, 5)
            .arg(reach, 5)
            .arg(flow, 15)
            .arg(stage, 10)
            .arg(cond, 10)
            .arg(bottom, 10)
            .arg(top, 10);
    }
};

// A file that cannot be opened is not imported, and the log says which.
TEST_F(STRImport, AFileThatCannotBeOpenedIsNotImported)
{
    // The helper import would create its file first, so this test calls ImportModflowFile itself
    // with a path where nothing exists.
    const QString path = folder() + "absent.str";
    QString log;
    QTextStream stream(&log);
    EXPECT_FALSE(str->ImportModflowFile(stream, path, 1, false));
    stream.flush();
    EXPECT_TRUE(log.contains("Could not open the file " + path)) << log.toStdString();
    EXPECT_FALSE(log.contains("imported successfully")) << log.toStdString();
}

TEST_F(STRImport, Modflow96FixedColumns)
{
    // MXACTS NSS NTRIB NDIV ICALC CONST ISTCB1 ISTCB2
    const QString text = QString("# a comment\n") + "         2         2         2         1         1     1.486         0         0\n"
                         + "         2\n" + fixedReach(1, 1, 1, 1, 1, "100.0", "10.5", "2.0", "8.0", "9.0")
                         + fixedReach(1, 2, 3, 2, 1, "0", "9.5", "1.5D0", "7.0", "8.0")
                         + "       5.0     0.001      0.03\n" + "       4.0     0.002      0.04\n"
                         + "    0    0\n" + "    1   -1    4\n" + "         0\n" + "         1\n" + "        -1\n"
                         + "         0\n";
    QString log;
    ASSERT_TRUE(import(text, 0, &log)) << log.toStdString();
    // The file gives CONST 1.486, but CONST is not stored with the project. The import divides
    // each roughness by it and leaves CONST at 1, which keeps the ratio of CONST to roughness that
    // the stage is computed from: 1 / (0.03 / 1.486) = 1.486 / 0.03.
    EXPECT_EQ(str->CONST, 1.0);
    EXPECT_EQ(str->NSS, 2);
    EXPECT_EQ(str->NDIV, 1);
    EXPECT_EQ(str->ICALC, 1);
    bool found = false;
    const ZSTRPeriodData first = period(0, &found);
    ASSERT_TRUE(found);
    ASSERT_EQ(first.Reaches.size(), 2);
    EXPECT_EQ(first.Reaches.at(1).Row, 1);
    EXPECT_EQ(first.Reaches.at(1).Column, 2);
    // The file says 1.5D0, Fortran's double precision exponent, which C and C++ number parsing
    // does not accept as it stands.
    EXPECT_EQ(first.Reaches.at(1).Cond, 1.5) << "D exponents of every real";
    EXPECT_DOUBLE_EQ(first.Reaches.at(0).rough, 0.03 / 1.486);
    ASSERT_EQ(first.Segments.size(), 2);
    EXPECT_EQ(first.Segments.at(1).tribs[0], 1);
    EXPECT_EQ(first.Segments.at(1).tribs[1], -1) << "no tributary to the engine, read as written";
    // The line holds three numbers, and with NTRIB 2 the third belongs to no tributary, so the
    // slot stays 0.
    EXPECT_EQ(first.Segments.at(1).tribs[2], 0) << "NTRIB 2 reads two tributaries";
    EXPECT_EQ(first.Segments.at(1).Iupseg, 1);
    // ITMP -1 stores nothing, and period 0 stays in effect. ITMP 0 has to be stored as an empty
    // period, or period 0's reaches would go on.
    EXPECT_FALSE(str->HasPeriodData(1)) << "ITMP -1";
    EXPECT_TRUE(str->HasPeriodData(2)) << "ITMP 0 holds data of its own";
    // The test does not call SaveData, so settings found in a fresh package were stored by the
    // import.
    reopened();
    EXPECT_EQ(str->ICALC, 1) << "the settings are stored";
}

// Three periods in free format: two reaches, reuse, none. NTRIB is 10, so each tributary line has
// ten numbers, and the word after the tenth value of the second reach is left unread.
const char* kFree2005 = "# free format\n"
                        "2 2 10 0 1 1.486 0 0\n"
                        "2\n"
                        "1 1 1 1 1 100 10.5 2.0 8 9\n"
                        "1 2 3 2 1 0 9.5 1.5 7 8 extra\n"
                        "5 0.001 0.03\n"
                        "4 0.002 0.04\n"
                        "0 0 0 0 0 0 0 0 0 0\n"
                        "1 0 0 0 0 0 0 0 0 0\n"
                        "-1\n"
                        "0\n";

TEST_F(STRImport, Modflow2005FreeFormatWritesAndReadsBackTheSame)
{
    // This setting decides whether a line is split into words or cut at fixed columns, so it must
    // be set before the import.
    model.runSettings().freeFormatInput = true;
    QString log;
    ASSERT_TRUE(import(kFree2005, 1, &log)) << log.toStdString();
    EXPECT_TRUE(log.endsWith("....imported successfully.\r\n")) << log.toStdString();
    EXPECT_EQ(str->CONST, 1.0);
    bool found = false;
    const ZSTRPeriodData first = period(0, &found);
    ASSERT_EQ(first.Reaches.size(), 2);
    EXPECT_DOUBLE_EQ(first.Reaches.at(0).rough, 0.03 / 1.486);
    EXPECT_EQ(first.Segments.at(1).tribs[0], 1);
    EXPECT_FALSE(str->HasPeriodData(1));
    EXPECT_TRUE(str->HasPeriodData(2));
    // HasPeriodData and the found flag both tell an empty stored period from one without data,
    // although neither has reaches.
    period(2, &found);
    EXPECT_TRUE(found) << "an empty period is stored";

    // The path ends with a slash because the file name is appended to it directly.
    const QString built = folder() + "built/";
    QDir().mkpath(built);
    str->setRebuildWanted(true);
    ASSERT_EQ(str->WriteInputFile(nullptr, built), 1);
    const QByteArray text = testsupport::readWholeFile(built + "modflow.str");
    ASSERT_TRUE(import(QString::fromLatin1(text), 1, &log)) << log.toStdString();
    const ZSTRPeriodData again = period(0, &found);
    ASSERT_EQ(again.Reaches.size(), 2);
    for (int i = 0; i < 2; ++i) {
        ZModflowSTRCell expected = first.Reaches.at(i);
        // 0.03 / 1.486 has no short decimal form and the file carries 15 digits, so it comes back
        // almost equal. The expected reach then takes the value that was read, and the other
        // fields are compared exactly.
        EXPECT_NEAR(again.Reaches.at(i).rough, expected.rough, 1e-16) << "15 digits written";
        expected.rough = again.Reaches.at(i).rough;
        EXPECT_EQ(again.Reaches.at(i), expected) << i;
    }
    EXPECT_EQ(again.Segments, first.Segments);
    EXPECT_FALSE(str->HasPeriodData(1));
    EXPECT_TRUE(str->HasPeriodData(2));
}

// A short fixed line reads as if padded with blanks, as the engine reads it: a last field the
// line ends inside is its characters, a field past the end is 0.
TEST_F(STRImport, ConstantZeroReadsAsOneAndAShortFixedLineReadsAsPaddedWithBlanks)
{
    const QString reach80 = fixedReach(1, 1, 1, 1, 1, "1", "2", "3", "4", "5");
    ASSERT_EQ(reach80.size(), 81);
    // The second reach's top, "    6", in columns 71 to 76.
    const QString shortReach = fixedReach(1, 1, 2, 1, 2, "1", "2", "3", "4", "5").left(75) + "6\n";
    // The first line also stops early, after CONST, so ISTCB1 and ISTCB2 are read from past its
    // end. The second channel line has width and slope only.
    const QString text = QString("         2         1         0         0         1         0\n") + "         2\n"
                         + reach80 + shortReach + "         1       0.5      0.03\n" + "         1       0.5\n"
                         + "         0\n" + "         0\n";
    QString log;
    ASSERT_TRUE(import(text, 1, &log)) << log.toStdString();
    EXPECT_FALSE(log.contains("incorrect")) << log.toStdString();
    const ZSTRPeriodData first = period(0);
    ASSERT_EQ(first.Reaches.size(), 2);
    EXPECT_EQ(first.Reaches.first().rough, 0.03) << "CONST 0 reads as 1";
    EXPECT_EQ(first.Reaches.first().sTop, 5.0);
    EXPECT_EQ(first.Reaches.at(1).sTop, 6.0);
    EXPECT_EQ(first.Reaches.at(1).rough, 0.0) << "a roughness past the end of the line";
}

TEST_F(STRImport, RefusedLinesAndFiles)
{
    // The word reader is wanted here; the one fixed-column line further down is read as
    // MODFLOW-96.
    model.runSettings().freeFormatInput = true;
    QString log;
    // Nine items: the engine's word reader reads the tenth, the streambed top, as 0.
    ASSERT_TRUE(import("1 1 0 0 0 1 0 0\n1\n1 1 1 1 1 1 2 3 4\n0\n0\n", 1, &log));
    ASSERT_EQ(period(0).Reaches.size(), 1);
    EXPECT_EQ(period(0).Reaches.first().sBottom, 4.0);
    // The nine numbers fill layer, row, column, segment, reach, flow 1, stage 2, conductance 3 and
    // bottom 4, which leaves nothing for the top.
    EXPECT_EQ(period(0).Reaches.first().sTop, 0.0);

    EXPECT_FALSE(import("1 1 11 0 0 1 0 0\n1\n", 1, &log));
    EXPECT_TRUE(log.contains("NTRIB is 11; the program holds at most 10 tributaries of a segment")) << log.toStdString();
    // The import before this one had stored period 0. It is gone now, so an import that is refused
    // at its first line has already dropped the earlier periods.
    EXPECT_FALSE(str->HasPeriodData(0));
    EXPECT_FALSE(import("         1         1        11         0         0         1         0         0\n", 0, &log));

    // A file that ends early: the periods read stay, the import fails and says where.
    EXPECT_FALSE(import("1 1 0 0 0 1 0 0\n1\n1 1 1 1 1 1 2 3 4 5\n", 1, &log));
    EXPECT_TRUE(log.contains("ended after line 3 while item 5 of stress period 2 was read")) << log.toStdString();
    EXPECT_FALSE(log.contains("imported successfully"));
    EXPECT_EQ(period(0).Reaches.size(), 1);
}

// A value that is no finite number, in fixed or free columns, and a segment count the file cannot
// hold are refused, naming the file, the line and what was expected; blank fixed columns read 0.
TEST_F(STRImport, NumbersThatAreNoneAndEndlessSegmentsAreRefusedWithTheirLine)
{
    // The text ends after CONST. Its first number allows two reaches, and ICALC 0 means that no
    // channel lines follow.
    const QString header = "         2         1         0         0         0         0\n";
    struct Case {
        const char* name;
        bool freeFormat;
        QString text;
        QString refusal;
    };
    // The memory message is plain arithmetic: 2147483647 segments x 12 bytes are about 25.8
    // thousand million bytes, given as 25.8 GB. The 12 bytes are the three arrays of 4 bytes each,
    // as NTRIB is 0 and ITRBAR adds none.
    const Case cases[] = {
        {"NaN conductance", false,
         header + "         2\n" + fixedReach(1, 1, 1, 1, 1, "1", "2", "nan", "4", "5") +
             fixedReach(1, 1, 2, 1, 2, "1", "2", "3", "4", "5"),
         "line 3: \"nan\" is not a finite number (expected Cond)"},
        {"junk stage, free format", true, "1 1 0 0 0 1 0 0\n1\n1 1 1 1 1 1 abc 3 4 5\n",
         "line 3: \"abc\" is not a finite number (expected Stage)"},
        {"infinite flow", true, "1 1 0 0 0 1 0 0\n1\n1 1 1 1 1 inf 2 3 4 5\n",
         "line 3: \"inf\" is not a finite number (expected Flow)"},
        {"endless segments", true, "1 99999999 0 0 0 1 0 0\n1\n1 1 1 1 1 1 2 3 4 5\n",
         "line 1: NSS is 99999999, not a number of segments the file can hold"},
        {"segments beyond memory", true, "1 2147483647 0 0 0 1 0 0\n1\n1 1 1 1 1 1 2 3 4 5\n",
         "line 1: NSS is 2147483647; the engine allocates room for that many stream segments at once (12 bytes each: "
         "ITRBAR's 0 tributaries, ARTRIB's, IDIVAR's and NDFGAR's values, 4 bytes each), 25.8 GB in all, and stops "
         "without the memory (the machine has 6.4 GB)"},
        {"junk ITMP", true, "1 1 0 0 0 1 0 0\nx\n", "line 2: \"x\" is not a whole number (expected ITMP)"},
        {"junk channel slope", true, "1 1 0 0 1 1 0 0\n1\n1 1 1 1 1 1 2 3 4 5\n5 x 0.03\n",
         "line 4: \"x\" is not a finite number (expected Slope)"},
    };
    for (const Case& c : cases) {
        model.runSettings().freeFormatInput = c.freeFormat;
        // The failure text stays with the model, so it is cleared before each case; otherwise a
        // case could pass on the text of the one before.
        model.setImportFailure(QString());
        QString log;
        EXPECT_FALSE(import(c.text, 1, &log)) << c.name;
        EXPECT_EQ(model.importFailure(), folder() + "input.str, " + c.refusal) << c.name;
        EXPECT_FALSE(log.contains("imported successfully")) << c.name;
    }
    model.runSettings().freeFormatInput = false;
    // Position 60 is where the streambed bottom starts: 25 for the integers, 15 for the flow, 10
    // each for stage and conductance.
    const QString blanks = fixedReach(1, 1, 1, 1, 1, "1", "2", "3", "4", "5").replace(60, 10, QString(10, ' '));
    ASSERT_TRUE(import(header + "         1\n" + blanks + "         0\n         0\n", 1)) << model.importFailure().toStdString();
    EXPECT_EQ(period(0).Reaches.value(0).sBottom, 0.0) << "a blank fixed field reads 0, as the engine reads it";
}

TEST_F(STRImport, ParametersWithInstances)
{
    model.runSettings().freeFormatInput = true;
    // The model holds its own value for "s2", while the file writes the name as "S2" with 1.0. The
    // names have to match whatever their case.
    model.setPvalValue("s2", 4.0);
    const char* text = "PARAMETER 2 4\n"
                       "2 1 10 0 0 1 0 0\n"
                       "s1 STR 2.5D0 1 INSTANCES 2\n"
                       "wet\n"
                       "1 1 1 1 1 10 5 2 3 4\n"
                       "dry\n"
                       "1 1 1 1 1 10 5 3 3 4\n"
                       "S2 STR 1.0 1\n"
                       "1 1 2 1 2 0 5 1 3 4\n"
                       "0\n"              // period 1: no parameter reaches so far: no data of its own
                       "2\n"              // period 2
                       "s1 none\n"        // no such instance: the first
                       "s2\n"
                       "0 0 0 0 0 0 0 0 0 0\n"
                       "0\n";             // period 3: empty after parameter reaches
    QString log;
    ASSERT_TRUE(import(text, 1, &log)) << log.toStdString();
    EXPECT_FALSE(str->HasPeriodData(0));
    const ZSTRPeriodData second = period(1);
    ASSERT_EQ(second.Reaches.size(), 2);
    EXPECT_EQ(second.Reaches.at(0).condfact, 2.0);
    // The conductance is the reach's factor times the parameter's value, and the factor itself is
    // kept in condfact. Instance "dry" has factor 3 and would give 7.5.
    EXPECT_EQ(second.Reaches.at(0).Cond, 5.0) << "wet: 2 x 2.5";
    // The factor 1 times the model's 4.0, not times the 1.0 of the file.
    EXPECT_EQ(second.Reaches.at(1).Cond, 4.0) << "the model's parameter value wins";
    // Parameter reaches hold only for the period that names them. The third names none, so an
    // empty period is stored; without it the second period's reaches would stay in effect.
    EXPECT_TRUE(str->HasPeriodData(2));
    EXPECT_TRUE(period(2).Reaches.isEmpty());
}

// ---- Reach file, array values and shapefile ----

TEST_F(STRPackage, ReachFileRoundTripAndItsRecords)
{
    // The values 1e-5 and 1e15 show that numbers far from 1 are written so that they read back the
    // same.
    ZModflowSTRCell a = strReach(0, 1, 2, 3, 4, 12.5), b = strReach(0, 0, 0, 1, 1, 1e-5);
    a.parameterNumber = 7;
    a.condfact = 9;  // not carried by the file
    b.rough = 1e15;
    str->m_PeriodData.Reaches = {a, b};
    const QString path = folder() + "reaches.STRCells";
    ASSERT_TRUE(str->exportToFile(path, 100, 0, {}));
    const QStringList lines = fileLines(path);
    EXPECT_EQ(lines.at(0), "#STR.Reaches -- Exported from Gravale");
    EXPECT_EQ(lines.at(2), "2 -- number of stream cell instances");
    // Layer, row and column count from 1 in the file, so the reach at 0, 1, 2 is written as 1 2 3.
    EXPECT_TRUE(lines.at(3).startsWith("1 2 3 3 4 5 10 12.5 8 9 2 0.001 0.03 7 -- Layer Row Column Segment"));
    EXPECT_EQ(lines.at(4), "1 1 1 1 1 5 10 1E-05 8 9 2 0.001 1E+15 0 ");

    str->m_PeriodData.Reaches.clear();
    ASSERT_TRUE(str->ImportReaches(path));
    ASSERT_EQ(str->m_PeriodData.Reaches.size(), 2);
    // The file has no column for condfact, so it comes back as 0, and the cell indices are
    // computed from the place on reading.
    a.condfact = 0;
    a.cellindex2D = a.cellindex3D = 1 * 3 + 2;
    EXPECT_EQ(str->m_PeriodData.Reaches.at(0), a);
    EXPECT_TRUE(str->isModified());

    // The older marker, a comment line that uses up a record, a record outside the grid; a
    // layer written "1.0" is layer 1.
    testsupport::writeWholeFile(path, "# header\n#periodData.reaches\n1.0\n4\n"
                                      "# a comment\n"
                                      "2 1 1 1 1 0 0 0 0 0 0 0 0 0\n"
                                      "1.0 1 1 1 1 0 0 0 0 0 0 0 0 0\n"
                                      "1 2 3 1 1 0 0 0 0 0 0 0 0 0\n"
                                      "1 1 1 1 1 0 0 0 0 0 0 0 0 0\n");
    // The file announces 4 records and five lines follow. The comment uses up the first, layer 2
    // is outside the one-layer grid, the next two are kept, and the fifth line is not read. Two
    // reaches remain, and they replace the earlier ones.
    ASSERT_TRUE(str->ImportReaches(path));
    ASSERT_EQ(str->m_PeriodData.Reaches.size(), 2);
    EXPECT_EQ(str->m_PeriodData.Reaches.first().Layer, 0);
    EXPECT_EQ(str->m_PeriodData.Reaches.last().Column, 2);
}

// A file that cannot be read whole changes no reach: the message names what failed, the
// package's reaches and its loaded layer stay as they were.
TEST_F(STRPackage, AFileReadInPartChangesNoReach)
{
    testsupport::RecordingInteraction interaction;
    QList<ZModflowSTRCell> reaches = {strReach(0, 0, 0, 1, 1), strReach(0, 1, 2, 1, 2)};
    for (ZModflowSTRCell& reach : reaches)
        str->updateCellIndices(reach);
    // The unreadable "x" is in the second record, after a good one, so applying records while
    // still reading would leave a changed list.
    const QString reachFile = folder() + "junk.STRCells";
    testsupport::writeWholeFile(reachFile, "#STR.Reaches\n1.0\n2\n"
                                           "1 1 2 1 1 0 0 0 0 0 0 0 0 0\n"
                                           "1 1 x 1 1 0 0 0 0 0 0 0 0 0\n");
    // Here too the first row is readable and only the second fails.
    const QString arrayFile = folder() + "junk.2DModflowArray";
    testsupport::writeWholeFile(arrayFile, "#2DMODFLOWARRAY\n3 2\nINTERNAL 1.0 (FREE) 0\n1 2 3\n4 x 6\n");
    struct Case {
        const char* what;
        // Holding the call as a function lets both imports go through the same checks.
        std::function<bool()> import;
        const char* message;
    };
    const Case cases[] = {
        {"reach file", [&] { return str->ImportReaches(reachFile); }, "junk.STRCells, line 5: \"x\""},
        {"array file", [&] { return str->ImportReachValues(arrayFile, 1, 2, 0, 1, 1, 2, 3, "ALL"); }, "could not be read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the same reaches, a cleared flag and no messages, so nothing left
        // by the first can decide the second.
        str->m_PeriodData.Reaches = reaches;
        str->setModified(false);
        interaction.messages.clear();
        EXPECT_FALSE(c.import());
        EXPECT_EQ(str->m_PeriodData.Reaches, reaches);
        EXPECT_FALSE(str->isModified());
        EXPECT_TRUE(str->currentValues().isEmpty());
        ASSERT_EQ(interaction.messages.size(), 1);
        EXPECT_TRUE(interaction.messages.at(0).contains(c.message)) << interaction.messages.at(0).toStdString();
    }
}

// The import dialog's start and end rows and columns place a smaller matrix on the grid and
// bound it; the package's earlier sub-grid plays no part.
TEST_F(STRPackage, AnArrayImportTakesTheSubgridOfTheDialog)
{
    struct Case {
        const char* matrix;
        int firstRow, firstColumn, lastRow, lastColumn;
        QList<double> stages;  // of the reaches at (0, 0), (1, 1) and (1, 2)
    };
    // A matrix header gives columns, then rows. In the first case 7 and 8 land on row 2, columns 2
    // and 3. In the second the end row 1 keeps the sixes out, and in the third the end column 2
    // keeps the 8 out. A reach that gets no value keeps its stage of 10.
    const Case cases[] = {
        {"#2DMATRIX\n2 1\n7 8\n", 2, 2, 2, 3, {10, 7, 8}},
        {"#2DMATRIX\n3 2\n5 5 5\n6 6 6\n", 1, 1, 1, 3, {5, 10, 10}},
        {"#2DMATRIX\n2 1\n7 8\n", 2, 2, 2, 2, {10, 7, 10}},
    };
    const QString path = folder() + "offset.2DMatrix";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.matrix);
        str->m_PeriodData.Reaches = {strReach(0, 0, 0, 1, 1), strReach(0, 1, 1, 1, 2), strReach(0, 1, 2, 1, 3)};
        // The package's own sub-grid is set to the whole grid, which differs from every case, so
        // using it in place of the dialog's numbers would change the stages.
        str->startRow = str->startColumn = 1;
        str->endRow = 2;
        str->endColumn = 3;
        testsupport::writeWholeFile(path, c.matrix);
        ASSERT_TRUE(str->dataExchange()->ImportData({path, 0, 2, 0, c.firstRow, c.firstColumn, c.lastRow,
                                                     c.lastColumn, 0, 0, false, 0,
                                    "ALL", {}}));
        QList<double> stages;
        for (const ZModflowSTRCell& reach : str->m_PeriodData.Reaches)
            stages << reach.stage;
        EXPECT_EQ(stages, c.stages);
    }
}

TEST_F(STRPackage, ReachValuesFromAnArrayFile)
{
    str->m_PeriodData.Reaches = {strReach(0, 0, 0, 1, 1), strReach(0, 1, 2, 1, 2), strReach(0, 0, 1, 1, 3)};
    const QString path = folder() + "values.2DMatrix";
    testsupport::writeWholeFile(path, "#2DMATRIX\n3 2\n3.7 0 0\n0 0 5\n");
    str->setModified(false);
    // The arguments after the path are the kind of file, the field, the operation and the
    // sub-grid. Field 9 is the parameter number, and operation 0 sets it.
    ASSERT_TRUE(str->ImportReachValues(path, 0, 9, 0, 1, 1, 2, 3, "ALL"));
    EXPECT_EQ(str->m_PeriodData.Reaches.at(0).parameterNumber, 3) << "3.7 truncated";
    EXPECT_EQ(str->m_PeriodData.Reaches.at(1).parameterNumber, 5);
    EXPECT_TRUE(str->isModified()) << "the package is to be saved";
    // Operation 4 divides the stage by the array value, 10 / 3.7 for the first reach. A cell with
    // 0 is passed over, so no infinite stage arises.
    ASSERT_TRUE(str->ImportReachValues(path, 0, 2, 4, 1, 1, 2, 3, "ALL"));
    EXPECT_DOUBLE_EQ(str->m_PeriodData.Reaches.at(0).stage, 10 / 3.7);
    EXPECT_EQ(str->m_PeriodData.Reaches.at(2).stage, 10.0) << "divided by 0: unchanged";

    str->m_PeriodData.Reaches[1].Layer = 1;  // another layer
    model.grid().currentLayer = 0;
    // Operation 1 adds, 1 + 3.7 = 4.7, and only to reaches in the current layer.
    ASSERT_TRUE(str->ImportReachValues(path, 0, 3, 1, 1, 1, 2, 3, "ALL"));
    EXPECT_DOUBLE_EQ(str->m_PeriodData.Reaches.at(0).Cond, 4.7);
    EXPECT_EQ(str->m_PeriodData.Reaches.at(1).Cond, 1.0) << "other layers untouched";
    // Field 0 stands for whole reaches, which an array of single values cannot fill, so the import
    // is refused.
    EXPECT_FALSE(str->ImportReachValues(path, 0, 0, 1, 1, 1, 2, 3, "ALL"));

    // GetCellValue counts the values one lower than the import does: the parameter number is 8
    // here and 9 there, the stage 1 here and 2 there.
    EXPECT_EQ(str->GetCellValue(model.grid().GetCellIndex3D(0, 0, 0), 8), 3.0);
    EXPECT_EQ(str->GetCellValue(model.grid().GetCellIndex3D(1, 0, 0), 1), 10.0);
    EXPECT_EQ(str->GetCellValue(model.grid().GetCellIndex3D(1, 1, 0), 1), 0.0) << "no reach";
    EXPECT_EQ(str->GetCellValue(model.grid().GetCellIndex3D(0, 0, 0), 9), 0.0);
    const QMap<int, QList<int>> fields = str->GetImportFields();
    ASSERT_EQ(fields.size(), 10);
    // The map gives the kinds of file a field can be read from: whole reaches only from kind 100,
    // the reach file, and a single value from the array kinds 0 and 1.
    EXPECT_EQ(fields.value(0), QList<int>{100});
    EXPECT_EQ(fields.value(9), (QList<int>{0, 1}));
}

TEST_F(STRPackage, ShapefileCarriesEveryReachValue)
{
    // Reach number 2 of segment 1 is given twice and counts once, and segment 9 has no record
    // among the segments. That leaves the two features expected below.
    storePeriod(0, {strReach(0, 0, 0, 1, 1), strReach(0, 0, 1, 1, 2), strReach(0, 0, 2, 1, 2), strReach(0, 1, 0, 9, 1)},
                {strSegment(1)});
    const QString path = folder() + "a.b.shp";
    project.session.coordinateSystemId = 0;
    ASSERT_TRUE(str->ExportReachesToShapefile(path));
    EXPECT_TRUE(QFile::exists(folder() + "a.b.prj")) << "named after the complete base name";
    EXPECT_FALSE(QFile::exists(folder() + "a.prj"));
    const QString ogrinfo = QStandardPaths::findExecutable("ogrinfo");
    // The contents are read with an outside program. Where it is missing the rest is skipped, but
    // the export and the file names have been checked by then.
    if (ogrinfo.isEmpty())
        GTEST_SKIP() << "ogrinfo is not installed";
    QProcess process;
    process.start(ogrinfo, {"-al", "-so", path});
    ASSERT_TRUE(process.waitForFinished());
    const QString info = QString::fromLocal8Bit(process.readAllStandardOutput());
    EXPECT_TRUE(info.contains("Layer name: a.b")) << info.toStdString();
    EXPECT_TRUE(info.contains("Feature Count: 2")) << "one per segment and reach number";
    for (const char* field : {"ID: Integer", "Condfact: Real", "pn: Integer", "sBottom: Real"})
        EXPECT_TRUE(info.contains(field)) << field;
}

}  // namespace
