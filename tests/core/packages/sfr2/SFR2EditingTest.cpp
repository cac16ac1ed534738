// The streamflow-routing package's reach editing: the reach dialog's cell and reset requests,
// paste, row, column and layer copies, the reach file, arrays and shapefile, the property rows,
// the highlight, the layers by elevation and the data tools.
#include "core/packages/sfr2/ZModflowSFR2Package.h"
#include "core/model/DataImportRequest.h"
#include "core/model/PackageDataExchange.h"

#include "core/model/SmallGridProject.h"
#include "core/packages/sfr2/SFR2TestReaches.h"
#include "core/model/ModelDataStore.h"
#include "core/packages/base/RecordFieldTable.h"
#include "support/RequestEdits.h"
#include "support/RecordingInteraction.h"
#include "support/OpenedShapefile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <QSet>
#include <QVector>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <functional>
#include <memory>

namespace {

using testsupport::RecordingInteraction;

// The other values come from streamReach: length 10, slope 0.001, top 5, thickness 1, and the
// conductivity 0.5 passed here. Many expected numbers below start from these, so changing one
// default alters results across the tests.
ZModflowSFR2Cell reachAt(int layer, int row, int column, int segment = 1, int number = 1)
{
    return streamReach(layer, row, column, segment, number, 0.5);
}

QList<double> sameValues(double value, int count)
{
    return QVector<double>(count, value).toList();
}

// A grid of NLAY layers, 2 rows and 3 columns (10 m cells) with one stress period; the fake
// editors answer the package's dialog requests.
class SFR2Editing : public ::testing::Test
{
protected:
    explicit SFR2Editing(int layers = 2) : project(layers)
    {
        // The member initializers have run by now, so the package already exists when the number
        // of periods is set.
        project.dis->NPER = 1;
    }

    // The edits with the fake dialogs in the dialogs' places.
    void edit(CellEditPlace place, int layer = 0, int row = 0, int column = 0)
    {
        testsupport::editCell(
            *sfr, place,
            [this](ZModflowSFR2Package&, ZModflowSFR2Package::ReachEditRequest& request) {
                // Recorded before the answer changes it, so that a test sees what the dialog was
                // offered and not what it returned. Cancelled requests are recorded as well.
                asked.append(request);
                if (!accept)
                    return false;
                // A test may leave the answer unset and accept the request as offered. Calling an
                // empty std::function would throw.
                if (answer)
                    answer(request);
                return true;
            },
            layer, row, column);
    }
    void editVertex()
    {
        testsupport::editShape(*sfr, false, [this](ZModflowSFR2Package&, ZModflowSFR2Package::VertexEditRequest& request) {
            vertexAsked.append(request);
            if (!accept)
                return false;
            // The change is made in the request's polyline. The modified flag and the true result
            // then tell the package to take it over.
            request.polyline.vertices[request.vertex].values[0] = 0.25;
            request.modified = true;
            return true;
        });
    }

    QString path(const QString& name) const { return project.folder.filePath(name); }
    void write(const QString& name, const QString& text) const
    {
        QFile file(path(name));
        // The file is opened in binary form so that the line ends of the text arrive unchanged. A
        // failed assertion leaves this helper, not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text.toLatin1());
    }
    QStringList lines(const QString& name) const
    {
        QFile file(path(name));
        // A fatal assertion can be used only in a function returning void, so a failed open is
        // recorded here and the test goes on with an empty text.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // A text that ends with a line break gives an empty last entry, which the expected lists
        // contain.
        return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    }
    void place(const QList<ZModflowSFR2Cell>& reaches)
    {
        // The reaches have to be in the package before LoadData is called. It keeps them, and the
        // tests then work on the list given here.
        sfr->Reaches = reaches;
        sfr->LoadData(0, 0, -1, true, false);
    }

    // The order of these three members matters: they are initialized as declared, the model is a
    // reference into the project, and the package is built from the model.
    SmallGridProject project;
    ZModflowData& model = *project.model;
    ZModflowSFR2Package* sfr = new ZModflowSFR2Package(model.packageParts(), nullptr);  // owned by the model
    bool accept = true;
    std::function<void(ZModflowSFR2Package::ReachEditRequest&)> answer;
    QList<ZModflowSFR2Package::ReachEditRequest> asked;
    QList<ZModflowSFR2Package::VertexEditRequest> vertexAsked;
};

// ---- The reach file ----

TEST_F(SFR2Editing, ReachFileRoundTripKeepsEveryValue)
{
    RecordingInteraction interaction;
    ASSERT_TRUE(sfr->exportToFile(path("empty.SFR2Cells"), 100, 0, {}));
    // A package without reaches still gives a valid file with the count 0, which the end of this
    // test reads back.
    EXPECT_EQ(lines("empty.SFR2Cells"),
              QStringList({"#Reaches of SFR2 Package -- Exported from Gravale", "1.0 -- file version",
                           "0 -- number of stream cell instances", ""}));

    ZModflowSFR2Cell first = reachAt(1, 1, 2, 3, 4);
    first.thts = 0.3;
    first.thti = 0.2;
    first.eps = 3.5;
    first.uhc = 1e-7;
    first.parameterNumber = 7;
    // Quarters are exact in binary but most of the thousandths are not. The equal comparison after
    // the import therefore holds only if the file carries enough digits to restore each number
    // exactly.
    for (int i = 0; i < 100; ++i) {
        first.dispsf[i] = i / 4.0;
        first.cinitsf[i] = 1e-3 * i + 1;
    }
    const ZModflowSFR2Cell second = reachAt(0, 0, 0, 1, 1);
    sfr->Reaches = {first, second};
    ASSERT_TRUE(sfr->exportToFile(path("two.SFR2Cells"), 100, 0, {}));
    const QStringList written = lines("two.SFR2Cells");
    EXPECT_EQ(written.at(2), "2 -- number of stream cell instances");
    // Layer, row and column are raised by one, from 1, 1, 2 to 2, 2, 3, whereas segment 3 and
    // reach 4 are numbers already and stay as they are.
    EXPECT_EQ(written.at(3), "2,2,3,3,4,10,0.001,5,1,0.5,0.3,0.2,3.5,1E-07,7,-- Layer,Row,Column,iseg,ireach,rchlen,slope,"
                             "strtop,strthick,strhc1,thts,thti,eps,uhc,ParameterNumber");
    // A reach takes three lines, its record and two value lists, so the second record follows at 3
    // + 3 = 6. The column legend is written after the first record alone.
    EXPECT_EQ(written.at(6), "1,1,1,1,1,10,0.001,5,1,0.5,0,0,0,0,0,");
    // One comma after each value, the last included, so the commas equal the values.
    EXPECT_EQ(written.at(4).count(','), 100);

    // Emptied so that the reaches compared below can come from the file alone.
    sfr->Reaches.clear();
    ASSERT_TRUE(sfr->dataExchange()->ImportData({path("two.SFR2Cells"), 100, 0, 0, 0, 0, 0, 0, 0, 0, false, 0, "ALL",
                                                 {}}));
    ASSERT_EQ(sfr->Reaches.size(), 2);
    const ZModflowSFR2Cell& read = sfr->Reaches.at(0);
    EXPECT_EQ(read.Layer, 1);
    EXPECT_EQ(read.Row, 1);
    EXPECT_EQ(read.Column, 2);
    EXPECT_EQ(read.iseg, 3);
    EXPECT_EQ(read.ireach, 4);
    for (int k = 0; k < ZModflowSFR2Package::kAttributeCount; ++k)
        EXPECT_EQ(ZModflowSFR2Package::attribute(read, k), ZModflowSFR2Package::attribute(first, k)) << k;
    EXPECT_EQ(read.dispsf, first.dispsf);
    EXPECT_EQ(read.cinitsf, first.cinitsf);
    // The file holds no reach ids, so the import makes new ones. Entries kept under an old id do
    // not belong to the imported reach.
    EXPECT_NE(read.reach_id, first.reach_id);
    // Column 2, plus row 1 times 3 columns, plus layer 1 times 6 cells is 11. The index is not in
    // the file and is worked out from the grid.
    EXPECT_EQ(read.cellindex3D, 2 + 1 * 3 + 1 * 6);
    EXPECT_TRUE(interaction.messages.isEmpty());

    // The empty file empties the package.
    ASSERT_TRUE(sfr->ImportReachFile(path("empty.SFR2Cells")));
    EXPECT_TRUE(sfr->Reaches.isEmpty());
}

TEST_F(SFR2Editing, ReachFileReadingRules)
{
    RecordingInteraction interaction;
    const QString values = QStringLiteral("1,2,\r\n3,\r\n");
    // Capital marker; a count of 3 of which a comment takes one; a reach in layer 0 is dropped
    // (its value lines are read past); one reach outside the rows.
    write("mixed.SFR2Cells", "#REACHES OF SFR2 PACKAGE -- EXPORTED\r\n1.0 -- file version\r\n5\r\n"
                             "# a remark\r\n"
                             "1,2,3,4,5,1,2,3,4,5,6,7,8,9,10,\r\n" + values +
                             "0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,\r\n" + values +
                             "2,3,1,1,1,1,1,1,1,1,1,1,1,1,1,\r\n" + values +
                             "2,1,1,6,2,1,1,1,1,1,1,1,1,1,0,\r\n" + values);
    sfr->Reaches = {reachAt(0, 0, 0)};
    ASSERT_TRUE(sfr->ImportReachFile(path("mixed.SFR2Cells")));
    // The count of 5 covers the remark and all four records. The second record lies in layer 0 and
    // the third in row 3 of a two-row grid, which leaves the first and the fourth. The reach
    // placed beforehand is replaced, not added to.
    ASSERT_EQ(sfr->Reaches.size(), 2);
    EXPECT_EQ(sfr->Reaches.at(0).iseg, 4);
    EXPECT_EQ(sfr->Reaches.at(0).uhc, 9);
    EXPECT_EQ(sfr->Reaches.at(0).parameterNumber, 10);
    // A value line may be short: the given numbers fill the first places and zeros complete the
    // list to 100.
    EXPECT_EQ(sfr->Reaches.at(0).dispsf.mid(0, 3), QList<double>({1, 2, 0}));
    EXPECT_EQ(sfr->Reaches.at(0).dispsf.size(), 100);
    EXPECT_EQ(sfr->Reaches.at(0).cinitsf.at(0), 3);
    EXPECT_EQ(sfr->Reaches.at(1).iseg, 6);
    EXPECT_EQ(sfr->Reaches.at(1).parameterNumber, 0);

    // A field that is no number refuses the file, naming its line; the reaches stay.
    write("junk.SFR2Cells", "#Reaches of SFR2 Package\r\n1.0\r\n1\r\n1,1,1,1,1,1,1,1,1,1,1,1,1,1,x,\r\n" + values);
    EXPECT_FALSE(sfr->ImportReachFile(path("junk.SFR2Cells")));
    // The file is read in full before the package's list is touched, so a bad field in it costs no
    // existing reach.
    EXPECT_EQ(sfr->Reaches.size(), 2);
    ASSERT_EQ(interaction.messages.size(), 1);
    // The message counts all lines of the file from 1, the title lines included, so that the user
    // can find the field in an editor.
    EXPECT_TRUE(interaction.messages.at(0).contains("junk.SFR2Cells, line 4: \"x\" is not a finite number"))
        << interaction.messages.at(0).toStdString();
    interaction.messages.clear();

    write("counted.SFR2Cells", "#Reaches of SFR2 Package\r\n1.0\r\n3\r\n# comment\r\n"
                               "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,\r\n" + values +
                               "1,1,2,1,2,1,1,1,1,1,1,1,1,1,1,\r\n" + values +
                               "1,1,3,1,3,1,1,1,1,1,1,1,1,1,1,\r\n" + values);
    ASSERT_TRUE(sfr->ImportReachFile(path("counted.SFR2Cells")));
    // Three records follow, but the remark has used one of the count of 3. The third record is
    // left unread, and this is not reported.
    EXPECT_EQ(sfr->Reaches.size(), 2);
    EXPECT_TRUE(interaction.messages.isEmpty());

    // A header line may be indented; a record line too.
    write("indented.SFR2Cells", "  # a title\r\n#Reaches of SFR2 Package\r\n1.0\r\n2\r\n"
                                "  # a remark\r\n"
                                " 1,1,2,1,2,1,1,1,1,1,1,1,1,1,1,\r\n" + values);
    ASSERT_TRUE(sfr->ImportReachFile(path("indented.SFR2Cells")));
    // The count of 2 is used up by the indented remark and the one record. The title above the
    // marker line does not count.
    ASSERT_EQ(sfr->Reaches.size(), 1);
    EXPECT_EQ(sfr->Reaches.at(0).Column, 1);
    EXPECT_EQ(sfr->Reaches.at(0).ireach, 2);
    EXPECT_TRUE(interaction.messages.isEmpty());

    // Without the marker nothing changes.
    write("other.txt", "#StreamSegments\r\n1.0\r\n1\r\n1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,\r\n");
    EXPECT_FALSE(sfr->ImportReachFile(path("other.txt")));
    EXPECT_EQ(sfr->Reaches.size(), 1);
    // A missing marker and a file that cannot be opened are told apart by their messages. In both
    // cases the import returns false.
    EXPECT_EQ(interaction.messages, QStringList{"The file does not contain stream data."});
    EXPECT_FALSE(sfr->ImportReachFile(path("missing.SFR2Cells")));
    EXPECT_EQ(interaction.messages.last(), "Could not open the selected file for reading.\n");
}

// The reaches a data tool changed are the project's to save; a tool that changed none leaves the
// project as it was.
TEST_F(SFR2Editing, ReachImportsMarkTheProjectChangedWhenTheyChangeReaches)
{
    RecordingInteraction interaction;
    model.grid().currentLayer = 0;
    write("one.SFR2Cells", "#Reaches of SFR2 Package\r\n1.0\r\n1\r\n1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,\r\n1,\r\n1,\r\n");
    // Three columns and two rows with a 4 in the first cell, which is where each case places its
    // reach.
    write("values.2DMatrix", "3 2\n4 0 0\n0 0 0\n");
    struct Case {
        const char* what;
        int reachLayer;
        std::function<bool()> import;
        bool changed;
    };
    const Case cases[] = {
        {"a reach file", 1, [&] { return sfr->ImportReachFile(path("one.SFR2Cells")); }, true},
        {"an array", 0, [&] { return sfr->ImportReachArray(path("values.2DMatrix"), 0, 3, 1, "ALL"); }, true},
        {"an array of another layer", 1, [&] { return sfr->ImportReachArray(path("values.2DMatrix"), 0, 3, 1, "ALL"); },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place({reachAt(c.reachLayer, 0, 0)});
        // Cleared after the reaches are placed, so that a mark found later was set by the import.
        project.session.setChanged(false);
        // Success and change are separate: an array that meets no reach in the current layer is
        // still imported successfully and returns true.
        ASSERT_TRUE(c.import());
        EXPECT_EQ(project.session.isChanged(), c.changed);
    }
    EXPECT_TRUE(interaction.messages.isEmpty());
}

TEST_F(SFR2Editing, DataDialogListsAndCellValues)
{
    const QMap<int, QList<int>> fields = sfr->GetImportFields();
    // One entry for the reach file and eleven for the attributes an array can set. The reach file
    // has its own format number, while the attributes share two array formats.
    ASSERT_EQ(fields.size(), 12);
    EXPECT_EQ(fields.value(0), QList<int>{100});
    EXPECT_EQ(fields.value(1), QList<int>({0, 1}));
    EXPECT_EQ(fields.value(2), QList<int>({0, 1}));
    EXPECT_EQ(fields.value(11), QList<int>({0, 1}));
    EXPECT_EQ(sfr->GetExportFields(), QList<int>({0, 1}));
    EXPECT_EQ(sfr->getImportVariables().value(0).first, "Streams");
    EXPECT_EQ(sfr->getVariables().value(9), qMakePair(QString(), QString("GAGE"))) << "the interface names it";
    EXPECT_STREQ(sfr->variableField("GAGE"), "isObservationPoint");
    EXPECT_EQ(sfr->getExportFormats().size(), 1);

    ZModflowSFR2Cell gaged = reachAt(1, 0, 2);
    gaged.isObservationPoint = true;
    gaged.parameterNumber = 4;
    place({gaged, reachAt(1, 0, 2)});
    // Layer 2 starts at index 6 in a grid of 2 * 3 cells, and column 3 of its first row is two
    // further.
    const int index = 2 + 6;
    EXPECT_EQ(sfr->GetCellValue(index, 2), 5);
    // Two reaches share the cell and the gage is on one of them. The result is 1 and not 0.5, so
    // the cell's value is not a mean; the same holds for parameter number 4.
    EXPECT_EQ(sfr->GetCellValue(index, 9), 1);
    EXPECT_EQ(sfr->GetCellValue(index, 10), 4);
    // An index beyond the eleven attributes gives 0, as does a cell without reaches.
    EXPECT_EQ(sfr->GetCellValue(index, 11), 0);
    EXPECT_EQ(sfr->GetCellValue(0, 2), 0);
}

TEST_F(SFR2Editing, ArrayImportSetsOneAttributeOfTheCurrentLayer)
{
    RecordingInteraction interaction;
    model.grid().currentLayer = 0;
    place({reachAt(0, 0, 0), reachAt(0, 0, 1), reachAt(1, 0, 1), reachAt(0, 1, 2)});
    write("values.2DMatrix", "3 2\n0 2.5 0\n0 0 3.9\n");
    struct Case {
        int variable, operation;
        QList<double> expected;  // the attribute of the four reaches afterwards
    };
    const QList<Case> cases{
        {10, 0, {0, 1, 0, 1}},           // "Gage [0/1]": 0 off, 2.5 on; layer 2 untouched
        {11, 0, {0, 2, 0, 3}},           // "Parameter Number (PEST) [-]": truncated
        {3, 1, {5, 7.5, 5, 8.9}},        // add to STRTOP
        {3, 4, {5, 3, 5, 8.9 / 3.9}},    // divide: a 0 leaves the value
    };
    // The cases build on one another. The third adds 2.5 to the top of the second reach, 5 + 2.5 =
    // 7.5, and the fourth divides that by the same 2.5 to give 3.
    for (const Case& c : cases) {
        // The variable number counts from 1 here because 0 stands for the whole reach file,
        // whereas attribute() counts from 0. This is why the comparison below subtracts one.
        ASSERT_TRUE(sfr->dataExchange()->ImportData({path("values.2DMatrix"), 0, c.variable, c.operation, 1, 1, 2, 3,
                                                     0, 0, false, 0,
                                    "ALL", {}}));
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(ZModflowSFR2Package::attribute(sfr->Reaches.at(i), c.variable - 1), c.expected.at(i), 1e-9)
                << c.variable << " " << c.operation << " reach " << i;
    }
    // The imported array does not remain behind as the package's current values.
    EXPECT_TRUE(sfr->currentValues().isEmpty());
    // Variable 0 names no attribute, so the call is refused without a message.
    EXPECT_FALSE(sfr->ImportReachArray(path("values.2DMatrix"), 0, 0, 0, "ALL"));
    EXPECT_TRUE(interaction.messages.isEmpty());
}

// ---- The shapefile ----

TEST_F(SFR2Editing, ShapefileListsTheReachesOfTheLoadedSegments)
{
    ZModflowSFR2Segment one, two;
    // The segments are listed as 2 and then 1, so that an export in list order differs from one
    // sorted by number.
    one.nseg = 2;
    two.nseg = 1;
    ZSFR2PeriodData record;
    record.segment_data = {one, two};
    ASSERT_TRUE(sfr->SavePeriodData(0, record, true));
    ZModflowSFR2Cell upper = reachAt(0, 1, 2, 2, 2);
    upper.parameterNumber = 3;
    // Segment 2's reaches are stored in reverse, reach 2 before reach 1, and the last reach
    // belongs to a segment the period does not have.
    sfr->Reaches = {upper, reachAt(0, 0, 0, 1, 1), reachAt(1, 0, 1, 2, 1), reachAt(0, 0, 2, 9, 1)};
    sfr->WriteSettingsXML();

    // A geographic project writes the projection file named after the whole base name.
    project.session.coordinateSystemId = 0;
    // The second dot matters: cutting the name at the first one would give a.prj for the
    // projection file.
    const QString shp = path("a.b.shp");
    const bool written = sfr->ExportReachesToShapefile(shp);
    // Set back before the assertion, so that it is restored even if the export failed.
    project.session.coordinateSystemId = 1;
    ASSERT_TRUE(written);
    EXPECT_TRUE(QFileInfo::exists(path("a.b.prj")));
    EXPECT_FALSE(QFileInfo::exists(path("a.prj")));

    const OpenedShapefile shapefile(shp);
    // The layer belongs to the opened data set and is valid only as long as that object lives.
    OGRLayer* layer = shapefile.layer();
    ASSERT_TRUE(layer);
    EXPECT_STREQ(layer->GetName(), "a.b");
    EXPECT_EQ(shapefileFieldNames(layer), QStringList({"ID", "Layer", "Row", "Column", "segment", "reach", "rchlen", "slope", "strtop",
                                  "strthick", "strhc1", "thts", "thti", "eps", "uhc", "pn"}));
    // Segment 2 (reaches 1 and 2), then segment 1; segment 9 is not in the period's list.
    QList<QList<int>> features;
    layer->ResetReading();
    while (OGRFeature* feature = layer->GetNextFeature()) {
        features.append({feature->GetFieldAsInteger("ID"), feature->GetFieldAsInteger("Layer"),
                         feature->GetFieldAsInteger("segment"), feature->GetFieldAsInteger("reach"),
                         feature->GetFieldAsInteger("pn")});
        // GDAL hands each feature over to the caller, who has to destroy it.
        OGRFeature::DestroyFeature(feature);
    }
    // The ID runs over the written features and not over the list of reaches. Reach 2 of segment
    // 2, stored first, comes second because reaches are sorted within their segment.
    EXPECT_EQ(features, QList<QList<int>>({{1, 2, 2, 1, 0}, {2, 1, 2, 2, 3}, {3, 1, 1, 1, 0}}));
}

// ---- Property rows ----

TEST_F(SFR2Editing, PropertyRowsPerReachFollowIsfropt)
{
    ZModflowSFR2Cell second = reachAt(1, 1, 2, 5, 6);
    // Incomplete on purpose: no concentrations and a single dispersion value, as the rows must
    // also cope with lists shorter than 100.
    second.conc.clear();
    second.dispsf = {1.5};
    place({reachAt(1, 1, 2), second});
    // Removed after the reaches are loaded, so that loading cannot have put the entry back.
    sfr->m_PeriodData.reach_conc.remove(second.reach_id);
    const int index = 2 + 3 + 6;
    for (int option : {0, 1, 2, 3}) {
        sfr->isfropt = option;
        const QList<CellPropertyRow> rows = sfr->CellInfoRows(index);
        // The rows of one reach, its instance row included, grow with the option because further
        // fields are shown. For option 3 the cell has 1 + 2 * 17 = 35 rows: a header for the cell,
        // then one block for each of the two reaches.
        const int block = option == 0 ? 9 : option == 1 ? 13 : option == 2 ? 16 : 17;
        ASSERT_EQ(rows.size(), 1 + 2 * block) << option;
        EXPECT_EQ(rows.at(0).kind, CellPropertyRow::Header);
        EXPECT_EQ((QList<int>{rows.at(0).cellLayer, rows.at(0).cellRow, rows.at(0).cellColumn}), (QList<int>{1, 1, 2}));
        // The second block begins after the header and the first block, and its next row is the
        // segment number.
        EXPECT_EQ(rows.at(1 + block).instanceNumber, 2);
        EXPECT_EQ(rows.at(2 + block).value, "5");
    }
    // The option is still 3 from the last pass of the loop, so the solute rows stand at the end.
    const QList<CellPropertyRow> rows = sfr->CellInfoRows(index);
    const CellPropertyRow& dispersion = rows.at(rows.size() - 3);
    EXPECT_STREQ(dispersion.fieldKey, "dispsf");
    EXPECT_TRUE(dispersion.value.startsWith("1.5, 0, 0"));
    EXPECT_STREQ(rows.at(4).fieldKey, "rchlen");
    EXPECT_TRUE(rows.at(4).tipOverBoth);
    // The missing concentrations are completed as no value, shown as 0.
    EXPECT_EQ(sfr->m_PeriodData.reach_conc.value(second.reach_id), sameValues(ModflowCell::NoValue, 100));
    // Each of the hundred missing concentrations shows as a single 0. The stored value remains the
    // no-value mark, so showing a cell does not turn unknown into zero.
    EXPECT_EQ(rows.last().value.count("0"), 100);
    // Asking for the rows also lengthens the reach's own list, so this call is not a pure read.
    EXPECT_EQ(sfr->Reaches.at(1).dispsf.size(), 100);

    const QList<CellPropertyRow> empty = sfr->CellInfoRows(0);
    // A cell without reaches still gets its header, followed by one row without a field.
    ASSERT_EQ(empty.size(), 2);
    EXPECT_EQ(empty.at(1).kind, CellPropertyRow::None);
}

// Each attribute the data tools address is the member its property row shows and its reach-file
// column holds, and it comes back from the file.
TEST_F(SFR2Editing, EachAttributeIsTheFieldItsRowAndFileColumnShow)
{
    // With this option each attribute that has a row at all is shown, so the table of row numbers
    // below holds for one fixed layout. Under another option the numbers would differ.
    sfr->isfropt = 3;
    // The property row of each attribute, counted from the instance row; the gage has none.
    const int rowOf[ZModflowSFR2Package::kAttributeCount] = {3, 4, 5, 6, 7, 8, 9, 10, 11, -1, 12};
    const int index = 2 + 3 + 6;
    for (int k = 0; k < ZModflowSFR2Package::kAttributeCount; ++k) {
        SCOPED_TRACE(k);
        ZModflowSFR2Cell reach = reachAt(1, 1, 2);
        // A different number for each attribute, so that two mixed-up members cannot pass. The
        // gage is a switch and takes just 0 or 1.
        const double value = k == ZModflowSFR2Package::kGageAttribute ? 1.0 : 40.75 + k;
        ZModflowSFR2Package::setAttribute(reach, k, value);
        // The parameter number is an integer: 40.75 + 10 = 50.75 is cut to 50.
        const double expected = k == ZModflowSFR2Package::kParameterAttribute ? 50.0 : value;
        EXPECT_EQ(ZModflowSFR2Package::attribute(reach, k), expected);
        place({reach});
        if (rowOf[k] >= 0) {
            // One is added because the cell's header stands before the instance row from which the
            // table counts.
            EXPECT_EQ(sfr->CellInfoRows(index).at(1 + rowOf[k]).value, QString::number(expected, 'g', 8));
        }
        ASSERT_TRUE(sfr->exportToFile(path("one.SFR2Cells"), 100, 0, {}));
        sfr->Reaches.clear();
        ASSERT_TRUE(sfr->ImportReachFile(path("one.SFR2Cells")));
        ASSERT_EQ(sfr->Reaches.size(), 1);
        // The reach file has no column for the gage, so after the round trip it is off again, the
        // value of a new reach.
        const bool inFile = k != ZModflowSFR2Package::kGageAttribute;
        EXPECT_EQ(ZModflowSFR2Package::attribute(sfr->Reaches.first(), k), inFile ? expected : 0.0);
    }
    const QList<CellPropertyRow> rows = sfr->CellInfoRows(index);
    EXPECT_STREQ(rows.at(2).fieldKey, "iseg");
    EXPECT_STREQ(rows.at(12).fieldKey, "uhc");
    EXPECT_STREQ(rows.at(13).fieldKey, "parameterNumber");
}

// Each highlight parameter but the boundary type is the reach's property row of that place: it
// shows the parameter's field, and the highlight takes the value the row shows.
TEST_F(SFR2Editing, EachHighlightParameterIsThePropertyRowOfItsPlace)
{
    sfr->isfropt = 3;
    ZModflowSFR2Cell reach = reachAt(1, 1, 2, 4, 5);
    for (int k = 0; k < ZModflowSFR2Package::kAttributeCount; ++k)
        ZModflowSFR2Package::setAttribute(reach, k, k == ZModflowSFR2Package::kGageAttribute ? 1 : 1.5 + k);
    reach.boundaryType = 2;
    place({reach});
    const QList<CellPropertyRow> rows = sfr->CellInfoRows(2 + 3 + 6);
    // The names are collected from the field table itself, in row order, so a field added there
    // without its highlight parameter is noticed here.
    QList<const char*> parameters;
    for (const auto* field : ZModflowSFR2Package::reachFields().rowFields())
        if (field->isSetting())
            parameters << field->key();
    // The boundary type follows directly after the row fields, which is why its number equals
    // their count.
    ASSERT_EQ(parameters.size(), ZModflowSFR2Package::kBoundaryTypeHighlight);
    for (int parameter = 0; parameter < parameters.size(); ++parameter) {
        SCOPED_TRACE(parameter);
        // Two rows come first, the cell's header and the instance row.
        const CellPropertyRow& row = rows.at(2 + parameter);
        EXPECT_STREQ(row.fieldKey, parameters.at(parameter));
        sfr->setFloodFillParameter(parameter);
        // The comparison is made on text in the row's own format of eight digits, because the row
        // holds no number.
        EXPECT_EQ(QString::number(sfr->highlightValue(reach), 'g', 8), row.value);
    }
    sfr->setFloodFillParameter(ZModflowSFR2Package::kBoundaryTypeHighlight);
    EXPECT_EQ(sfr->highlightValue(reach), 2.0);
    sfr->setFloodFillParameter(13);
    EXPECT_EQ(sfr->highlightValue(reach), 4.0) << "beyond the parameters: the segment";
}

// ---- Editing ----

TEST_F(SFR2Editing, PasteGivesNewIdsAndCarriesTheEntries)
{
    ZModflowSFR2Cell source = reachAt(0, 0, 0);
    ZModflowSFR2Cell plain = reachAt(0, 0, 0, 2, 1);
    const ZModflowSFR2Cell replaced = reachAt(1, 1, 2);
    place({source, plain, replaced});
    // Boundary types and concentrations are not looked up in the reach but in the period's data
    // under the reach id. A copy under a new id would lose them unless they were carried over.
    sfr->m_PeriodData.boundary_type.insert(source.reach_id, 3);
    sfr->m_PeriodData.reach_conc.insert(source.reach_id, {7.0});
    // The reach to be overwritten gets an entry as well, so that one left behind after the paste
    // would show.
    sfr->m_PeriodData.boundary_type.insert(replaced.reach_id, 0);
    model.grid().currentLayer = model.grid().currentRow = model.grid().currentColumn = 0;
    sfr->GetCurrentCellValue();
    model.grid().currentLayer = 1, model.grid().currentRow = 1, model.grid().currentColumn = 2;
    ASSERT_TRUE(sfr->SetCurrentCellValue());
    // One of three reaches is replaced by the two copied ones: 3 - 1 + 2 = 4.
    ASSERT_EQ(sfr->Reaches.size(), 4);
    EXPECT_FALSE(sfr->m_PeriodData.boundary_type.contains(replaced.reach_id));
    const ZModflowSFR2Cell& pasted = sfr->Reaches.at(2);
    EXPECT_EQ(pasted.Layer, 1);
    EXPECT_EQ(pasted.cellindex3D, 11);
    EXPECT_NE(pasted.reach_id, source.reach_id);
    EXPECT_EQ(sfr->m_PeriodData.boundary_type.value(pasted.reach_id), 3);
    EXPECT_EQ(sfr->m_PeriodData.reach_conc.value(pasted.reach_id), QList<double>{7.0});
    // The second source reach had no entry, and the paste does not invent one for its copy.
    EXPECT_FALSE(sfr->m_PeriodData.boundary_type.contains(sfr->Reaches.at(3).reach_id));
    EXPECT_EQ(sfr->m_PeriodData.boundary_type.value(source.reach_id), 3);

    // A section paste into its own cell: the copies replace the originals under new ids.
    sfr->GetRowSectionCellValue(0);
    // The cell is source and target at once. The two originals go and their copies come, which is
    // why the total stays at 4 and the ids differ.
    ASSERT_TRUE(sfr->SetRowSectionCellValue(0, 0, 0));
    EXPECT_EQ(sfr->Reaches.size(), 4);
    EXPECT_EQ(sfr->Reaches.at(2).Layer, 0);
    EXPECT_NE(sfr->Reaches.at(2).reach_id, source.reach_id);
}

TEST_F(SFR2Editing, RowColumnAndLayerCopiesGetIdsOfTheirOwn)
{
    ZModflowSFR2Cell source = reachAt(0, 0, 1);
    place({source, reachAt(0, 1, 0), reachAt(1, 0, 2)});
    sfr->m_PeriodData.boundary_type.insert(source.reach_id, 2);
    // A row copy runs through both layers. It removes the reach that stood in row 2 and adds
    // copies of the two in row 1: 3 - 1 + 2 = 4.
    sfr->CopyRowData(0, 0, 0, 1);
    ASSERT_EQ(sfr->Reaches.size(), 4);
    const ZModflowSFR2Cell& copy = sfr->Reaches.at(2);
    EXPECT_EQ(copy.Row, 1);
    EXPECT_NE(copy.reach_id, source.reach_id);
    EXPECT_EQ(sfr->m_PeriodData.boundary_type.value(copy.reach_id), 2);
    bool found = false;
    // Read from the store and not from memory: the copy saves the period's entries together with
    // the reaches.
    EXPECT_EQ(sfr->ReadPeriodData(0, found).boundary_type.value(copy.reach_id), 2);
    EXPECT_TRUE(found);

    // Column 2 holds two reaches now, column 0 none.
    sfr->CopyColumnData(0, 0, 2, 0);
    EXPECT_EQ(sfr->Reaches.size(), 6);
    // Copies are appended, so the two new ones follow the four reaches that were there.
    EXPECT_EQ(sfr->Reaches.at(4).Column, 0);
    sfr->CopyRowData(0, 0, 1, 1);
    // Copying a row onto itself leaves the number of reaches unchanged.
    EXPECT_EQ(sfr->Reaches.size(), 6);

    // A layer onto itself changes nothing; onto another gives copies with ids of their own.
    const QList<ZModflowSFR2Cell> before = sfr->Reaches;
    EXPECT_FALSE(sfr->CopyLayerData(0, 0, 0, 0));
    EXPECT_EQ(sfr->Reaches, before);
    ASSERT_TRUE(sfr->CopyLayerData(0, 0, 0, 1));
    int inSecond = 0;
    for (const ZModflowSFR2Cell& reach : sfr->Reaches)
        if (reach.Layer == 1) {
            ++inSecond;
            // Compared with all earlier reaches, so an id taken over from a replaced reach would
            // be found as well.
            for (const ZModflowSFR2Cell& original : before)
                EXPECT_NE(reach.reach_id, original.reach_id);
        }
    // Layer 2 held four reaches after the copies above. The two of layer 1 take their place and
    // are not added to them.
    EXPECT_EQ(inSecond, 2);
}

TEST_F(SFR2Editing, ReachDialogOnTheCurrentCell)
{
    place({reachAt(0, 0, 0), reachAt(0, 1, 1)});
    model.grid().currentLayer = 1, model.grid().currentRow = 1, model.grid().currentColumn = 2;
    answer = [](ZModflowSFR2Package::ReachEditRequest& request) {
        request.reaches[0].iseg = 4;
        request.reaches[0].boundaryType = 1;
        // A copy with segment 0 is added, to show that such a reach is discarded when the dialog
        // is accepted.
        ZModflowSFR2Cell dropped = request.reaches[0];
        dropped.iseg = 0;
        request.reaches.append(dropped);
    };
    edit(CellEditPlace::CurrentCell);
    ASSERT_EQ(asked.size(), 1);
    // Still one reach, although the answer appended a second, because the request was recorded
    // before the answer ran.
    ASSERT_EQ(asked.at(0).reaches.size(), 1);  // a new reach at the empty cell
    EXPECT_EQ(asked.at(0).reaches.at(0).Layer, 1);
    ASSERT_EQ(sfr->Reaches.size(), 3);
    EXPECT_EQ(sfr->Reaches.at(2).iseg, 4);
    // The boundary type entered in the dialog is filed in the period's data under the id of the
    // new reach.
    EXPECT_EQ(sfr->m_PeriodData.boundary_type.value(sfr->Reaches.at(2).reach_id), 1);
    EXPECT_EQ(sfr->m_CurrentCellReaches.size(), 1);
    // Stored at once.
    delete sfr;
    sfr = new ZModflowSFR2Package(model.packageParts(), nullptr);
    // The reaches are there before LoadData is called, so the constructor reads them.
    EXPECT_EQ(sfr->Reaches.size(), 3);
    sfr->LoadData(0, 0, -1, true, false);

    // Every reach at segment 0 empties the cell; Cancel changes nothing.
    model.grid().currentLayer = 0, model.grid().currentRow = 0, model.grid().currentColumn = 0;
    answer = [](ZModflowSFR2Package::ReachEditRequest& request) { request.reaches[0].iseg = 0; };
    edit(CellEditPlace::CurrentCell);
    EXPECT_EQ(sfr->Reaches.size(), 2);
    accept = false;
    // The request is for another cell, through a section. A refused dialog leaves the list as it
    // was, whichever view it came from.
    edit(CellEditPlace::RowSection, 1, 1, 2);
    EXPECT_EQ(sfr->Reaches.size(), 2);

    // A section cell: its own reaches are offered.
    accept = true;
    answer = [](ZModflowSFR2Package::ReachEditRequest& request) { request.reaches[0].rchlen = 77; };
    edit(CellEditPlace::ColumnSection, 0, 1, 1);
    // The section view keeps a list of its own, and both it and the package's list must have the
    // new length.
    EXPECT_EQ(sfr->m_ColumnSectionReaches.value(0).rchlen, 77);
    // The edited reach stood first in the list and is now last: an accepted edit takes the cell's
    // reaches out and appends the returned ones.
    EXPECT_EQ(sfr->Reaches.last().rchlen, 77);

    // DeletePeriodData leaves the reaches.
    sfr->DeletePeriodData(0);
    EXPECT_EQ(sfr->Reaches.size(), 2);
}

class SFR2Reset : public SFR2Editing
{
protected:
    SFR2Reset() : SFR2Editing(2)
    {
        // Two layers, three rows and four columns: three different sizes, so that an exchange of
        // two of them cannot go unnoticed. The spacing lists must have as many entries as there
        // are columns and rows before the edges and grid points are worked out from them.
        project.dis->NCOL = 4;
        project.dis->NROW = 3;
        project.dis->DELR = {10, 10, 10, 10};
        project.dis->DELC = {10, 10, 10};
        project.dis->UpdateEdgeCoordinates();
        project.dis->UpdateGridPoints();
    }
};

TEST_F(SFR2Reset, FillsTheGridInLayerRowColumnOrder)
{
    place({reachAt(1, 0, 0)});
    // The last cell of the grid is current, yet the fill has to start at the first.
    model.grid().currentLayer = 1, model.grid().currentRow = 2, model.grid().currentColumn = 3;
    answer = [](ZModflowSFR2Package::ReachEditRequest& request) {
        request.reaches[0].iseg = 3;
        request.reaches[0].boundaryType = 0;
        // Scope 1 covers all layers, and scope 0 further down covers the current one.
        request.scope = 1;
        ZModflowSFR2Segment segment;
        segment.nseg = 3;
        request.segments = {segment};
    };
    edit(CellEditPlace::Reset);
    ASSERT_TRUE(asked.value(0).reset);
    // 2 * 3 * 4 = 24 cells with one reach each. The reach placed before the reset is gone and
    // leaves no second one in its cell.
    ASSERT_EQ(sfr->Reaches.size(), 24);
    QSet<QString> ids;
    for (int i = 0; i < 24; ++i) {
        const ZModflowSFR2Cell& reach = sfr->Reaches.at(i);
        // With twelve cells in a layer and four in a row, reach 17 is in layer 17 / 12 = 1, row 17
        // / 4 % 3 = 1 and column 17 % 4 = 1.
        EXPECT_EQ(reach.Layer, i / 12);
        EXPECT_EQ(reach.Row, i / 4 % 3);
        EXPECT_EQ(reach.Column, i % 4);
        // The boundary type asked for is 0, so -1 is the fallback here: a missing entry would
        // otherwise look like a correct one.
        EXPECT_EQ(sfr->m_PeriodData.boundary_type.value(reach.reach_id, -1), 0);
        ids.insert(reach.reach_id);
    }
    // A set drops duplicates, so 24 entries mean that the template's id was not repeated.
    EXPECT_EQ(ids.size(), 24);
    EXPECT_EQ(sfr->m_PeriodData.segment_data.size(), 1);

    // The current layer only, with a template at segment 0: the layer is emptied.
    answer = [](ZModflowSFR2Package::ReachEditRequest& request) {
        request.reaches[0].iseg = 0;
        request.scope = 0;
    };
    edit(CellEditPlace::Reset);
    // The second layer is still the current one. Its twelve reaches are removed and the twelve of
    // the first remain.
    EXPECT_EQ(sfr->Reaches.size(), 12);
    accept = false;
    edit(CellEditPlace::Reset);
    EXPECT_EQ(sfr->Reaches.size(), 12);
}

TEST_F(SFR2Editing, VertexDialogWritesItsCopyOnlyOnOk)
{
    ZBaseline2D line(16);
    line.AppendVertex(0, 0);
    line.AppendVertex(10, 0);
    // Eight missing values stand for an incomplete vertex. The dialog has to be given all sixteen,
    // with zeros in place of missing ones.
    line.vertices[0].values = sameValues(ModflowCell::NoValue, 8);
    sfr->polylines = {line};
    sfr->setPickedVertex(0);
    accept = false;
    editVertex();
    ASSERT_EQ(vertexAsked.size(), 1);
    // This reference points into the list of recorded requests and is used before the next edit
    // appends to it.
    const QList<double>& offered = vertexAsked.at(0).polyline.vertices.at(0).values;
    EXPECT_EQ(offered, sameValues(0.0, 16));
    EXPECT_EQ(vertexAsked.at(0).polyline.properties, QList<double>{0});
    // The list is still eight long after Cancel: even the completion with zeros was done on the
    // copy alone.
    EXPECT_EQ(sfr->polylines.at(0).vertices.at(0).values, sameValues(ModflowCell::NoValue, 8));
    EXPECT_TRUE(sfr->polylines.at(0).properties.isEmpty());

    accept = true;
    // Cleared first, so that the mark checked below comes from the accepted edit.
    sfr->setModified(false);
    editVertex();
    QList<double> expected = sameValues(0.0, 16);
    expected[0] = 0.25;
    // OK stores the completed list with the one change in it, sixteen values where there were
    // eight.
    EXPECT_EQ(sfr->polylines.at(0).vertices.at(0).values, expected);
    EXPECT_TRUE(sfr->isModified());
}

// ---- Values ----

TEST_F(SFR2Editing, HighlightMeansOfTheCellsReaches)
{
    ZModflowSFR2Cell high = reachAt(0, 0, 1, 2);
    high.strtop = 20;
    ZModflowSFR2Cell low = reachAt(0, 0, 1, 4);
    low.strtop = 10;
    place({high, low, reachAt(1, 1, 2, 7)});
    // Number 4 is the streambed top, counted from the segment as 0. The two reaches of the cell
    // give (20 + 10) / 2 = 15.
    sfr->setFloodFillParameter(4);
    EXPECT_EQ(sfr->LayerHighlightValues(0), QList<double>({0, 15, 0, 0, 0, 0}));
    sfr->setFloodFillParameter(13);
    // Segments 2 and 4 average to 3, a number no reach has. The reach in layer 2 does not enter
    // the values of layer 1.
    EXPECT_EQ(sfr->LayerHighlightValues(0), QList<double>({0, 3, 0, 0, 0, 0}));
    // A row section lists three columns for each of the two layers, so the reach in layer 2,
    // column 3 is at 1 * 3 + 2 = 5.
    EXPECT_EQ(sfr->RowSectionHighlightValues(1), QList<double>({0, 0, 0, 0, 0, 7}));
    EXPECT_EQ(sfr->ColumnSectionHighlightValues(1), QList<double>({3, 0, 0, 0}));
    QList<double> shown;
    sfr->ShowRowSection(0, [&shown](const QList<double>& values) { shown = values; });
    EXPECT_EQ(shown, QList<double>({0, 3, 0, 0, 0, 0}));
}

class SFR2Layers : public SFR2Editing
{
protected:
    // Bottoms 10, 0 and -10. Column 0 is active everywhere, column 1 only in layer 2 (the
    // middle), column 2 nowhere.
    SFR2Layers() : SFR2Editing(3)
    {
        const QList<double> bottoms{10, 0, -10};
        for (int layer = 0; layer < 3; ++layer) {
            // Six values make two equal rows of three columns: active, active in the middle layer
            // alone, and inactive.
            QList<double> ibound{1, layer == 1 ? 1.0 : 0.0, 0, 1, layer == 1 ? 1.0 : 0.0, 0};
            ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_IBOUND", layer, -1, -1, ibound);
            ModelDataStore::writeDoubleList(model.m_id, "ModelData", "MDT_CellBottom", layer, -1, -1,
                                             sameValues(bottoms.at(layer), 6));
        }
    }
};

TEST_F(SFR2Layers, StreambedBottomChoosesTheLayer)
{
    struct Case {
        int column, startLayer;
        double strtop, strthick;
        int layer;
    };
    const QList<Case> cases{
        {0, 2, 30, 1, 0},    // above every bottom: the top layer
        {0, 0, 5, 1, 1},     // bottom 4 lies in layer 2
        {0, 2, 11, 1, 0},    // equal to layer 1's bottom
        {0, 0, -30, 1, 2},   // below every bottom: the lowest active layer
        {1, 0, 30, 1, 1},    // the only active layer
        {1, 2, -30, 1, 1},
        {2, 2, 5, 1, 2},     // no active layer: unchanged
    };
    QList<ZModflowSFR2Cell> reaches;
    for (const Case& c : cases) {
        ZModflowSFR2Cell reach = reachAt(c.startLayer, 0, c.column);
        // The layer is chosen by the streambed bottom, top minus thickness. For 5 and 1 this is 4,
        // between the bottoms 10 and 0, hence the middle layer.
        reach.strtop = c.strtop;
        reach.strthick = c.strthick;
        reaches << reach;
    }
    sfr->Reaches = reaches;
    // The reaches were set without LoadData, so AutoLayer works on the list as it stands.
    sfr->AutoLayer(false);
    for (int i = 0; i < cases.size(); ++i)
        EXPECT_EQ(sfr->Reaches.at(i).Layer, cases.at(i).layer) << i;
    delete sfr;
    sfr = new ZModflowSFR2Package(model.packageParts(), nullptr);
    // The chosen layer has been stored: a package built afresh finds the fourth reach in the
    // lowest layer.
    EXPECT_EQ(sfr->Reaches.value(3).Layer, 2);
}

TEST_F(SFR2Editing, ModifyDataWithinRangeLayerAndArea)
{
    RecordingInteraction interaction;
    ZModflowSFR2Cell numbered = reachAt(0, 0, 0);
    // Two below 10000, so that adding 5 runs over the upper limit.
    numbered.parameterNumber = 9998;
    ZModflowSFR2Cell two = reachAt(0, 1, 2);
    two.rchlen = 2;
    two.isObservationPoint = true;
    place({numbered, two, reachAt(1, 0, 0)});
    struct Case {
        int k, code;
        double x, a, b;
        QList<double> expected;  // attribute k of the three reaches afterwards
    };
    const double big = 1e30;
    const QList<Case> cases{
        {0, 0, 0, -big, big, {1e-20, 1e-20, 10}},
        {10, 1, 5, -big, big, {10000, 5, 0}},
        {10, 0, -3, -big, big, {0, 0, 0}},
        {9, 3, 0, -big, big, {0, 0, 0}},
        {9, 0, 0.5, -big, big, {1, 1, 0}},
        {2, 0, 8, 2, 2, {5, 5, 5}},  // no STRTOP equals 2
    };
    // The cases run one after another on the same reaches, and the third reach stays as it was
    // because it lies in another layer. A length of 0 is raised to 1e-20, so lengths remain
    // positive. Parameter numbers are held between 0 and 10000: 9998 + 5 gives 10000, and -3 gives
    // 0. A gage value of 0.5 counts as on.
    for (const Case& c : cases) {
        sfr->ModifyData({}, c.k, c.code, "ALL", c.x, c.a, c.b, 0, 0, -1, false, false);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ZModflowSFR2Package::attribute(sfr->Reaches.at(i), c.k), c.expected.at(i)) << c.k << " " << i;
    }
    sfr->Reaches[0].rchlen = 2;
    sfr->Reaches[1].rchlen = 2.0000001;
    // Both limits are 2, and 2.0000001 is already outside: the range is compared without
    // tolerance. The word for the whole area may be written in small letters.
    sfr->ModifyData({}, 0, 0, "all", 3, 2, 2, 0, 0, -1, false, false);
    EXPECT_EQ(sfr->Reaches.at(0).rchlen, 3);
    EXPECT_EQ(sfr->Reaches.at(1).rchlen, 2.0000001);
    // The marks are per cell of the layer and show where a value was changed, here the first cell
    // alone.
    EXPECT_EQ(sfr->lastModifiedMarks(), QList<int>({1, 0, 0, 0, 0, 0}));

    // A polygon over the first column narrows the reaches; an unknown area changes nothing.
    sfr->polygons = {rectangle(0, 0, 10, 20, 0, 1)};
    sfr->polygons[0].m_id = "left";
    // Now all layers are included, so the third reach, in the same column of layer 2, is changed
    // too. The second lies outside the polygon and keeps its slope.
    sfr->ModifyData({}, 1, 0, "left", 0.5, -big, big, 0, 0, -1, true, false);
    EXPECT_EQ(sfr->Reaches.at(0).slope, 0.5);
    EXPECT_EQ(sfr->Reaches.at(1).slope, 0.001);
    EXPECT_EQ(sfr->Reaches.at(2).slope, 0.5);
    sfr->ModifyData({}, 1, 0, "nowhere", 0.7, -big, big, 0, 0, -1, true, false);
    EXPECT_EQ(sfr->Reaches.at(1).slope, 0.001);
    // One message in all: the unknown area is reported, and the calls before it were silent.
    EXPECT_EQ(interaction.messages.size(), 1);
}

TEST_F(SFR2Editing, SourceDataSetsAnAttributeFromAStoredArray)
{
    RecordingInteraction interaction;
    ZModflowSFR2Cell first = reachAt(0, 0, 0);
    first.strthick = 4;
    place({first, reachAt(0, 1, 2), reachAt(1, 0, 0)});
    model.grid().currentLayer = 0;
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", "SOURCE", 0, -1, -1,
                                                 {0.5, 0, 0, 0, 0, ModflowCell::NoValue}));
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", "SOURCE", 1, -1, -1,
                                                 {2.7, 0, 0, 0, 0, -2.7}));
    ASSERT_TRUE(sfr->ApplySourceData("SOURCE", 0, -1, -1, 8, 0, 3, "ALL", 0));
    // The target layer is 0, so the source value of the reach's own cell applies: the square root
    // of 4 is 2.
    EXPECT_EQ(sfr->Reaches.at(0).strthick, 2);  // 4 to the power 0.5
    EXPECT_EQ(sfr->Reaches.at(1).strthick, 1);  // no value in the source cell
    EXPECT_EQ(sfr->Reaches.at(2).strthick, 1);  // another layer

    // Per layer, each from its own source layer: parameter numbers truncated.
    sfr->Reaches[1].Layer = 1;
    ASSERT_TRUE(sfr->ApplySourceData("SOURCE", -1, -1, -1, 0, 1, 10, "ALL", 0));
    EXPECT_EQ(sfr->Reaches.at(0).parameterNumber, 0);
    // The fraction is cut towards zero: -2.7 becomes -2, where rounding down would give -3. The
    // first reach's 0.5 becomes 0 in the same way.
    EXPECT_EQ(sfr->Reaches.at(1).parameterNumber, -2);
    EXPECT_EQ(sfr->Reaches.at(2).parameterNumber, 2);
    EXPECT_TRUE(interaction.messages.isEmpty());

    // A layer that cannot be read restores every reach.
    ASSERT_TRUE(ModelDataStore::writeDoubleList(model.m_id, "ModelData", "PARTIAL", 0, -1, -1, sameValues(3, 6)));
    // Layer 1's source exists and would set the first reach to 3 before layer 2's is found
    // missing, so the earlier state has to be brought back.
    const QList<ZModflowSFR2Cell> before = sfr->Reaches;
    EXPECT_FALSE(sfr->ApplySourceData("PARTIAL", -1, -1, -1, 0, 1, 0, "ALL", 0));
    EXPECT_EQ(interaction.messages, QStringList{"Failed to read the source data of layer 1 from the database"});
    // The operation is all or nothing over the layers, and the comparison covers whole reaches,
    // not just the attribute that was to be set.
    EXPECT_EQ(sfr->Reaches, before);
    EXPECT_FALSE(sfr->ApplySourceData("SOURCE", 0, -1, -1, 0, 0, 0, "nowhere", 0));
    // The unknown area adds a message of its own, and the reaches are again as before.
    EXPECT_EQ(interaction.messages.size(), 2);
    EXPECT_EQ(sfr->Reaches, before);
}

}  // namespace
