// The horizontal flow barrier package: its one stored list, the HFB6 file and PEST template, the
// imports of HFB6 and MODFLOW-96 barrier files and their refusals, cell files, the line
// shapefile and the edits of the list packages on barriers.
#include "core/packages/hfb/ZModflowHFBPackage.h"
#include "core/model/DataImportRequest.h"
#include "core/model/PackageDataExchange.h"

#include "core/values/RecordXml.h"
#include "core/values/XDataStream.h"
#include "support/EarlierBarrierDocument.h"
#include "core/packages/list/ListPackageTestProject.h"
#include "core/packages/oc/ZModflowOCPackage.h"
#include "support/PestParameters.h"
#include "support/TestSupport.h"
#include "support/OpenedShapefile.h"

#include <gtest/gtest.h>

#include <QFile>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <cmath>

using namespace testsupport;

namespace {

using Face = ZModflowHFBCell::Face;

// Takes zero-based layer, row and column, as the package holds them; the files count from one.
// Everything not passed keeps the cell type's defaults, so Factor is 1 and the name is empty, and
// the two cell indices are not worked out here. A test that needs Factor, name or m_id sets them
// on the result.
ZModflowHFBCell barrier(int layer, int row, int column, int direction, double hydchr, int parameter = 0)
{
    ZModflowHFBCell cell;
    cell.Layer = layer;
    cell.Row = row;
    cell.Column = column;
    cell.direction = direction;
    cell.Hydchr = hydchr;
    cell.parameterNumber = parameter;
    return cell;
}

// Puts a barrier into one comparable text in the order layer, row, column, face, Hydchr, Factor,
// parameter number. "0 4 6 2 0.001 1 0" is the barrier on the right face of row 4, column 6 in the
// first layer. The face codes are 0 none, 1 left, 2 right, 3 back and 4 front. Names, ids and cell
// indices are not in the text, so tests that care about them compare them separately.
QString place(const ZModflowHFBCell& c)
{
    return QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
        .arg(c.Layer)
        .arg(c.Row)
        .arg(c.Column)
        .arg(c.direction)
        .arg(c.Hydchr)
        .arg(c.Factor)
        .arg(c.parameterNumber);
}

// Keeps the order of the list, so comparing two results checks the order of the barriers as well
// as their values.
QStringList places(const QVector<ZModflowHFBCell>& cells)
{
    QStringList list;
    for (const ZModflowHFBCell& cell : cells)
        list << place(cell);
    return list;
}

// Two layers of 10 x 10 cells of 10 m, one stress period.
class HFBPackage : public ListPackageTestProject<ZModflowHFBPackage>
{
protected:
    // The grid's size fixes the indices used throughout: a cell's 2D index is row * 10 + column,
    // and its 3D index adds 100 for the second layer.
    HFBPackage() : ListPackageTestProject(2, 10, 10, 1, 10.0, 10.0) { model.runSettings().freeFormatInput = true; }

    // Initialised after the base class has been constructed, so the fixture's package already
    // exists when this pointer copies it.
    ZModflowHFBPackage* hfb = package;

    // An ASSERT in a helper returns from the helper alone. When the store fails the test is marked
    // failed but goes on running, so later expectations may fail as a consequence.
    void store(const QVector<ZModflowHFBCell>& cells) { ASSERT_TRUE(hfb->WriteStoredCells(cells)); }
    QVector<ZModflowHFBCell> stored() const { return hfb->ReadStoredCells(); }
    // Writes into the project's folder and returns the full path. A second call with the same name
    // overwrites the file, which the default name relies on; files meant to exist side by side,
    // such as those an OPEN/CLOSE line names, need names of their own.
    QString fileWith(const QByteArray& text, const char* name = "import.hfb6")
    {
        const QString path = project.folder.filePath(name);
        EXPECT_TRUE(writeWholeFile(path, text));
        return path;
    }
    // Version 1 reads the text as HFB6, version 0 as MODFLOW-96. With keep set, the imported
    // barriers are appended to the stored ones; without it they replace them.
    bool import(const QByteArray& text, int version = 1, bool keep = false)
    {
        return hfb->ImportModflowFile(log, fileWith(text), version, keep);
    }
};

TEST_F(HFBPackage, IdentityAndTheStoredRows)
{
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::HFB), hfb);
    EXPECT_EQ(hfb->key(), QStringLiteral("MDT_HFB"));
    EXPECT_EQ(hfb->m_qsDisplayName, QStringLiteral("Horizontal Flow Barrier (HFB6)"));
    EXPECT_EQ(hfb->m_qsOutputFileName, QStringLiteral("modflow.hfb6"));
    EXPECT_EQ(hfb->templateFilename(), QStringLiteral("pest.hfb6"));
    EXPECT_EQ(hfb->color0(), QColor(155, 155, 30));
    EXPECT_EQ(hfb->LineWidth, 3);
    EXPECT_FALSE(hfb->isPeriodDependent());
    EXPECT_TRUE(hfb->isPrintFlagDependent());
    // An emptied output file name does not reach the name file: the entry falls back to
    // modflow.hfb6.
    hfb->m_qsOutputFileName.clear();
    EXPECT_EQ(hfb->GetNameFileEntry(), QStringLiteral("HFB6             112 modflow.hfb6\r\n"));

    // No document: nothing found, nothing loaded.
    bool found = true;
    // The flag starts as true, so the false checked next must have been set by the read.
    EXPECT_TRUE(hfb->ReadStoredCells(found).isEmpty());
    EXPECT_FALSE(found);
    EXPECT_FALSE(hfb->LoadData(-1, -1, -1, true, true));
    EXPECT_EQ(hfb->GetSinkSourceCount(), 0);

    // Set apart from the first barrier in every stored value, so a value lost or swapped between
    // the two on the way to the rows and back would show.
    ZModflowHFBCell named = barrier(1, 4, 6, Face::Front, 2.5, 3);
    named.Factor = 4.0;
    named.name = QStringLiteral("wall");
    const QVector<ZModflowHFBCell> barriers = {barrier(0, 4, 6, Face::Right, 0.001), named};
    store(barriers);
    const QVector<ZModflowHFBCell> read = hfb->ReadStoredCells(found);
    EXPECT_TRUE(found);
    EXPECT_EQ(places(read), QStringList({"0 4 6 2 0.001 1 0", "1 4 6 4 2.5 4 3"}));
    EXPECT_EQ(read.at(1).name, QStringLiteral("wall"));
    // The indices were not set before storing; they come back worked out from the position: 4 * 10
    // + 6 = 46, and 1 * 100 + 46 = 146 with the layer.
    EXPECT_EQ(read.at(1).cellindex2D, 46);
    EXPECT_EQ(read.at(1).cellindex3D, 146);
    EXPECT_EQ(hfb->GetSinkSourceCount(), 2);

    // The list packages' rows at period -1: a header naming the version and the count, holding
    // no barrier, and one chunk of the barriers' stream records.
    QByteArray header, chunk;
    // The three -1 arguments address the one row that belongs to no stress period, in line with
    // isPeriodDependent() being false.
    ASSERT_TRUE(ModelDataStore::readByteArray(model.m_id, "ModelData", "MDT_HFB_cellsXML", -1, -1, -1, header));
    QXmlStreamReader xml(header);
    ASSERT_TRUE(xml.readNextStartElement());
    int count = -1;
    double version = 0.0;
    RecordXml::read(xml.attributes(), "numberofElements", count);
    RecordXml::read(xml.attributes(), "CellDataVersion", version);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(version, 2.1);
    EXPECT_FALSE(xml.readNextStartElement()) << header.toStdString();
    ASSERT_TRUE(ModelDataStore::readByteArray(model.m_id, "ModelData", "MDT_HFB_cellsBin_0", -1, -1, -1, chunk));
    QByteArray records;
    XDataStream stream(&records, QIODevice::WriteOnly);
    // The chunk is the number of its records as a 32-bit value and then the records, compared byte
    // for byte. A change to the cell's stream operator or to the count's width therefore fails
    // here, where reading back with the same changed code would not.
    stream << quint32(2) << barriers.at(0) << barriers.at(1);
    EXPECT_EQ(chunk, records);

    // A display refresh marks the list loaded: an unforced load then reads nothing.
    ASSERT_TRUE(hfb->LoadData(-1, -1, -1, true, true));
    // Emptying the list in memory leaves the loaded mark alone. The list staying empty after the
    // next call shows that nothing was read, while the call still returns true; the forced load
    // further down brings both barriers back.
    hfb->m_Cells.clear();
    EXPECT_TRUE(hfb->LoadData(-1, -1, -1, false, true));
    EXPECT_TRUE(hfb->m_Cells.isEmpty());
    EXPECT_TRUE(hfb->LoadData(-1, -1, -1, true, true));
    EXPECT_EQ(hfb->m_Cells.size(), 2);
    EXPECT_EQ(hfb->displayCells().size(), 2);
    EXPECT_EQ(hfb->displayCells().at(1).auxInt, int(Face::Front));
    // Index 0 of a cell's values is Hydchr and index 1 the parameter number. A cell without a
    // barrier answers 0.
    EXPECT_EQ(hfb->GetCellValue(146, 0), 2.5);
    EXPECT_EQ(hfb->GetCellValue(146, 1), 3.0);
    EXPECT_EQ(hfb->GetCellValue(0, 0), 0.0);

    // The property table: a header, then per barrier its instance and its three rows, each by
    // its field's key (the interface names them).
    QStringList rows;
    // Cell 146 is layer 1, row 4, column 6 counted from zero; adding 1 to each gives the "at 2 5
    // 7" expected below. Factor and the name have no row in this table.
    for (const CellPropertyRow& row : hfb->CellInfoRows(146)) {
        if (row.kind == CellPropertyRow::Header)
            rows << QString("at %1 %2 %3").arg(row.cellLayer + 1).arg(row.cellRow + 1).arg(row.cellColumn + 1);
        else if (row.kind == CellPropertyRow::Instance)
            rows << QString("instance %1").arg(row.instanceNumber);
        else
            rows << QString(row.fieldKey) + "=" + row.value;
    }
    EXPECT_EQ(rows, QStringList({"at 2 5 7", "instance 1", "direction=4", "Hydchr=2.5", "parameterNumber=3"}));
    // value(1) gives a default row when the list is shorter, so this holds for a cell whose table
    // has nothing after its header.
    EXPECT_EQ(hfb->CellInfoRows(0).value(1).kind, CellPropertyRow::None);

    // Removing the package's data leaves nothing stored, loaded or drawn.
    hfb->clearData();
    EXPECT_TRUE(hfb->displayCells().isEmpty());
    EXPECT_FALSE(hfb->cellsLoaded());
    EXPECT_FALSE(hfb->LoadData(-1, -1, -1, false, true));
    EXPECT_EQ(ModelDataStore::countModelData(model.m_id, "MDT_HFB_CELLS", -1, -1, -1, ModelDataStore::NameMatch::Prefix), 0);
}

// Projects of earlier versions hold the barriers as elements of the header row's document: they
// read as stored, write the same file, and a save stores them in the rows of the list form.
TEST_F(HFBPackage, BarriersOfTheEarlierDocumentReadBackAndASaveStoresTheRows)
{
    ZModflowHFBCell named = barrier(1, 4, 6, Face::Front, 2.5, 3);
    named.Factor = 4.0;
    named.name = QStringLiteral("wall");
    named.m_id = QStringLiteral("wall-1");
    // A version unlike the document's own, so the comparison shows that each barrier keeps the
    // version stored with it.
    named.DataVersion = 1.5;
    const QVector<ZModflowHFBCell> barriers = {barrier(0, 4, 6, Face::Right, 0.001), named,
                                               barrier(0, 9, 0, Face::Back, 1e-7)};
    // Compares more than place(): the name, the id, the version and the two indices as well. The
    // expected indices are computed from the position because barrier() leaves them unset; the
    // third barrier, in row 9 and column 0 of the first layer, must come back with 90 for both.
    const auto identical = [](const QVector<ZModflowHFBCell>& read, const QVector<ZModflowHFBCell>& expected) {
        QStringList texts;
        for (const ZModflowHFBCell& c : read)
            texts << place(c) + QStringLiteral(" %1 %2 %3 %4 %5").arg(c.name, c.m_id).arg(c.DataVersion).arg(c.cellindex2D).arg(c.cellindex3D);
        QStringList wanted;
        for (const ZModflowHFBCell& c : expected)
            wanted << place(c) + QStringLiteral(" %1 %2 %3 %4 %5").arg(c.name, c.m_id).arg(c.DataVersion)
                                      .arg(c.Row * 10 + c.Column).arg(c.Layer * 100 + c.Row * 10 + c.Column);
        return texts == wanted ? ::testing::AssertionSuccess()
                               : ::testing::AssertionFailure() << texts.join('\n').toStdString();
    };
    const QByteArray document = testsupport::earlierBarrierDocument(barriers, 2.1);
    // The document holds its numbers in encoded form, so the attribute to cut out is built with
    // the same encoder. Of the three barriers just the second has a Factor of 4, hence it alone
    // loses the attribute and is expected to read as Factor 1.
    QByteArray withoutFactor = document;
    withoutFactor.replace(QByteArray("Factor=\"") + toBase64Value(4.0).toLatin1() + '"', "");
    QVector<ZModflowHFBCell> defaultFactor = barriers;
    defaultFactor[1].Factor = 1.0;

    // The file from the rows of the list form, to compare with.
    store(barriers);
    // This one file serves all the cases below, including the one whose Factor reads as 1 instead
    // of 4: the input file takes Hydchr as it stands, and Factor does not enter it.
    ASSERT_EQ(write(), 1) << logText.toStdString();
    const QByteArray fromRows = readWholeFile(folder() + "modflow.hfb6");

    const struct
    {
        const char* form;
        QByteArray document;
        QVector<ZModflowHFBCell> read;
    } cases[] = {
        {"the version this program wrote", document, barriers},
        {"version 1.0", testsupport::earlierBarrierDocument(barriers, 1.0), barriers},
        {"an element without Factor", withoutFactor, defaultFactor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        // The store above and each pass's SaveData leave rows of the list form. They are removed
        // first, so that what is read afterwards can come from the document alone.
        ASSERT_TRUE(ModelDataStore::deleteModelDataByPrefix(model.m_id, "ModelData", "MDT_HFB_CELLS"));
        ASSERT_TRUE(ModelDataStore::writeByteArray(model.m_id, "ModelData", "MDT_HFB_cellsXML", -1, -1, -1, c.document));
        // Both flags start at the value that would fail, so the read has to set them.
        bool found = false, intact = false;
        EXPECT_TRUE(identical(hfb->ReadStoredCells(found, intact), c.read));
        EXPECT_TRUE(found);
        EXPECT_TRUE(intact);
        ASSERT_EQ(write(), 1) << logText.toStdString();
        EXPECT_EQ(readWholeFile(folder() + "modflow.hfb6"), fromRows);

        // Loading and then saving is what converts a project: the header row is rewritten without
        // Cell elements and the barriers move to a chunk row. Reading alone, or building the input
        // file, is not what this step tests.
        ASSERT_TRUE(hfb->LoadData(-1, -1, -1, true, true));
        ASSERT_TRUE(hfb->SaveData(-1, -1, -1));
        QByteArray header;
        ASSERT_TRUE(ModelDataStore::readByteArray(model.m_id, "ModelData", "MDT_HFB_cellsXML", -1, -1, -1, header));
        EXPECT_FALSE(header.contains("<Cell ")) << header.toStdString();
        EXPECT_TRUE(ModelDataStore::modelDataExists(model.m_id, "ModelData", "MDT_HFB_cellsBin_0"));
        EXPECT_TRUE(identical(hfb->ReadStoredCells(), c.read));
    }

    // An earlier document of no barriers reads as an empty list that was stored.
    ASSERT_TRUE(ModelDataStore::deleteModelDataByPrefix(model.m_id, "ModelData", "MDT_HFB_CELLS"));
    ASSERT_TRUE(ModelDataStore::writeByteArray(model.m_id, "ModelData", "MDT_HFB_cellsXML", -1, -1, -1,
                                               testsupport::earlierBarrierDocument({}, 2.1)));
    // An empty result has two meanings that the flag tells apart: true here for a stored list of
    // no barriers, false when nothing was ever stored.
    bool found = false;
    EXPECT_TRUE(hfb->ReadStoredCells(found).isEmpty());
    EXPECT_TRUE(found);
}

// A chunk row that does not decode reads as no barriers and fails the build, which keeps the file
// written before: a file of the barriers read up to the damage would leave the others out.
TEST_F(HFBPackage, DamagedRowsFailTheBuildAndKeepTheEarlierFile)
{
    // Two barriers are needed: cutting the end of the chunk damages the second and leaves the
    // first readable, so an empty result proves that the readable part is not handed out on its
    // own.
    store({barrier(0, 4, 6, Face::Right, 0.001), barrier(0, 5, 6, Face::Right, 0.002)});
    ASSERT_EQ(write(), 1) << logText.toStdString();
    const QByteArray before = readWholeFile(folder() + "modflow.hfb6");
    QByteArray chunk;
    ASSERT_TRUE(ModelDataStore::readByteArray(model.m_id, "ModelData", "MDT_HFB_cellsBin_0", -1, -1, -1, chunk));
    ASSERT_TRUE(ModelDataStore::writeByteArray(model.m_id, "ModelData", "MDT_HFB_cellsBin_0", -1, -1, -1,
                                               chunk.left(chunk.size() - 5)));
    // found and intact answer different questions. Damaged rows give found true with intact false,
    // which lets the build stop instead of taking the empty list for a model without barriers.
    bool found = false, intact = true;
    EXPECT_TRUE(hfb->ReadStoredCells(found, intact).isEmpty());
    EXPECT_TRUE(found);
    EXPECT_FALSE(intact);
    logText.clear();
    EXPECT_EQ(write(), int(ZModflowPackage::BuildFailed));
    EXPECT_TRUE(logText.contains("The stored barriers cannot be read.")) << logText.toStdString();
    EXPECT_EQ(readWholeFile(folder() + "modflow.hfb6"), before);
}

TEST_F(HFBPackage, InputFileWritesTheFacesTheEngineAccepts)
{
    // On a right face the second cell is one column further: row 4, column 6 becomes "5 7 5 8"
    // when counted from one. Item 1 states 0 parameters, 0 for MXFB and 2 barriers, and the
    // closing 0 is the number of active parameters.
    store({barrier(0, 4, 6, Face::Right, 0.001), barrier(0, 5, 6, Face::Right, 0.001)});
    ASSERT_EQ(write(), 1) << logText.toStdString();
    QStringList lines = fileLines("modflow.hfb6");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines.at(0).startsWith("#Modflow Horizontal Flow Barrier Package Input File; Built by Gravale "));
    EXPECT_EQ(lines.mid(1), QStringList({"0 0 2 NOPRINT -- 1. NPHFB MXFB NHFBNP Option", "1 5 7 5 8 0.001",
                                         "1 6 7 6 8 0.001", "0"}));
    // A successful build clears the flag, and with it clear a direct call returns -1 without
    // writing. The store() further down has to raise it again for the next write() to return 1.
    EXPECT_FALSE(hfb->rebuildWanted());
    EXPECT_EQ(hfb->WriteInputFile(&log, folder()), -1) << "a clear build flag writes nothing";

    // Every face and value form; no face, the outer face and a cell outside the grid stay out
    // of the file, NHFBNP counts the lines written and the log names each left out.
    auto* oc = new ZModflowOCPackage(model.packageParts());  // owned by the model
    // Asking for the input values to be printed removes NOPRINT from item 1, which leaves the two
    // spaces in the expected line.
    oc->PrintInputValues = true;
    // Three of the seven are written. The four left out are the barrier without a face, the right
    // face of the last column, the back face of the first row and the cell in a third layer that
    // the grid does not have; none of them has a cell on the other side.
    store({barrier(1, 0, 1, Face::Left, 1e-7), barrier(0, 3, 3, Face::Back, 100.0), barrier(0, 3, 3, Face::Front, 0.5),
           barrier(0, 2, 2, Face::NoBarrier, 1.0), barrier(0, 2, 9, Face::Right, 1.0),
           barrier(0, 0, 0, Face::Back, 1.0), barrier(2, 1, 1, Face::Left, 1.0)});
    logText.clear();
    ASSERT_EQ(write(), 1);
    lines = fileLines("modflow.hfb6");
    EXPECT_EQ(lines.mid(1), QStringList({"0 0 3  -- 1. NPHFB MXFB NHFBNP Option", "2 1 2 1 1 1E-07", "1 4 4 3 4 100",
                                         "1 4 4 5 4 0.5", "0"}));
    EXPECT_EQ(logText.count("has no neighbouring cell in the grid and is not written"), 4) << logText.toStdString();
    EXPECT_TRUE(logText.contains("the cell [1, 3, 10] on face 2")) << logText.toStdString();
    EXPECT_EQ(hfb->status(), int(ZModflowPackage::FileBuilt));

    // Our file read back gives the barriers it holds.
    const QByteArray written = readWholeFile(folder() + "modflow.hfb6");
    // Replaces the seven stored barriers with the three in the file. The first cell of each line
    // becomes the barrier's cell again and the face follows from the second, so all three return
    // on the face they were stored with.
    ASSERT_TRUE(import(written)) << logText.toStdString();
    EXPECT_EQ(places(stored()), QStringList({"1 0 1 1 1e-07 1 0", "0 3 3 3 100 1 0", "0 3 3 4 0.5 1 0"}));
}

TEST_F(HFBPackage, TheBuildStoresTheEditsOfThePackageBeingEdited)
{
    store({barrier(0, 4, 6, Face::Right, 0.001)});
    ASSERT_TRUE(hfb->LoadData(-1, -1, -1, true, true));
    hfb->m_Cells.append(barrier(0, 1, 1, Face::Front, 0.2));
    // The appended barrier exists in m_Cells alone. Naming this package as the one being edited
    // makes the build save m_Cells before it reads the stored list, so the file states 2 barriers
    // and both are stored afterwards.
    model.packageSet().editingData = hfb;
    ASSERT_EQ(write(), 1);
    model.packageSet().editingData = nullptr;
    EXPECT_EQ(fileLines("modflow.hfb6").at(1), QStringLiteral("0 0 2 NOPRINT -- 1. NPHFB MXFB NHFBNP Option"));
    EXPECT_EQ(stored().size(), 2);
}

TEST_F(HFBPackage, PestParametersAndTemplate)
{
    // Parameter numbers 0 and 10000 stand for no PEST parameter: neither is listed, and the
    // template keeps the plain values 1 and 8 for them. The two barriers that share number 4 give
    // one entry.
    store({barrier(0, 0, 0, Face::Right, 1.0), barrier(0, 1, 0, Face::Right, 2.0, 4), barrier(0, 2, 0, Face::Right, 4.0, 4),
           barrier(0, 3, 0, Face::Right, 8.0, 10000), barrier(0, 4, 0, Face::Right, 5.0, 12)});
    EXPECT_EQ(hfb->SearchPestParameters(false), QStringList({"HFB_4@3", "HFB_12@5"}));

    // With true the search keeps to active parameters. HFB_5 is active but no barrier uses it, so
    // nothing is found, the template call returns -1 and no file is created.
    setActivePestParameters(model, {"HFB_5"});
    EXPECT_TRUE(hfb->SearchPestParameters(true).isEmpty());
    EXPECT_EQ(hfb->WritePestTemplateFile(&log, folder()), -1);
    EXPECT_FALSE(QFile::exists(folder() + "pest.hfb6"));

    setActivePestParameters(model, {"HFB_4", "HFB_12"});
    ASSERT_EQ(hfb->WritePestTemplateFile(&log, folder()), 1) << logText.toStdString();
    const QStringList lines = fileLines("pest.hfb6");
    ASSERT_EQ(lines.size(), 9);
    EXPECT_EQ(lines.at(0), QStringLiteral("ptf !"));
    EXPECT_TRUE(lines.at(1).startsWith("#Modflow Horizontal Flow Barrier Package Template File; Built by Gravale "));
    // A barrier with an active parameter has its Hydchr replaced by a field between the "!" marks
    // that the first line declares; the rest of its line is the same as in the input file. The 9
    // lines are the two heading lines, item 1, five barriers and the closing 0.
    EXPECT_EQ(lines.mid(2), QStringList({"0 0 5 NOPRINT -- 1. NPHFB MXFB NHFBNP Option", "1 1 1 1 2 1",
                                         "1 2 1 2 2 ! HFB_4       !", "1 3 1 3 2 ! HFB_4       !", "1 4 1 4 2 8",
                                         "1 5 1 5 2 ! HFB_12       !", "0"}));
    EXPECT_EQ(hfb->templateStatus(), int(ZModflowPackage::FileBuilt));

    // Esc stops the template with its own status; the input file's is the framework's.
    model.runSettings().stopRequested = true;
    EXPECT_EQ(hfb->WritePestTemplateFile(&log, folder()), int(ZModflowPackage::BuildCancelled));
    EXPECT_EQ(hfb->templateStatus(), int(ZModflowPackage::BuildCancelled));
    EXPECT_EQ(write(), int(ZModflowPackage::BuildCancelled));
    model.runSettings().stopRequested = false;
}

// The file gives two cells and no face. "5 7 5 8" lies to the right of its first cell and gives
// face 2, the same pair reversed gives face 1 on the other cell, and "2 2 1 2" gives face 3. Two
// lines naming the same face from either side stay two barriers.
TEST_F(HFBPackage, ImportsTakeTheFaceFromTheSecondCell)
{
    struct Case
    {
        const char* what;
        int version;
        bool keep;
        QByteArray text;
        QStringList barriers;
    };
    // PVAL values left over would override the parameter values in the files below, and with them
    // the expected Hydchr.
    model.clearPvalValues();
    // The order of the cases matters where keep is set: "kept data come first" expects the barrier
    // left by the MODFLOW-96 case before it. For BAR1 the value 0.5 multiplies each factor, so 2.0
    // and 4.0 give Hydchr 1 and 2, while Factor keeps 2 and 4 and the parameter number becomes 1.
    // A MODFLOW-96 barrier line has five fields and no layer.
    const Case cases[] = {
        {"right and left faces, D exponents, comment lines before item 1", 1, false,
         "# barriers\n\n0 0 3 NOPRINT\n1 5 7 5 8 1.0D-3\n1 5 8 5 7 1.0D-3\n2 2 2 1 2 0.5\n0\n",
         {"0 4 6 2 0.001 1 0", "0 4 7 1 0.001 1 0", "1 1 1 3 0.5 1 0"}},
        {"a named parameter's barriers follow the others", 1, false,
         "1 2 1\nBAR1 HFB6 0.5 2\n1 1 1 1 2 2.0\n1 2 1 2 2 4.0\n1 3 3 4 3 0.1\n1\nBAR1\n",
         {"0 2 2 4 0.1 1 0", "0 0 0 2 1 2 1", "0 1 0 2 2 4 1"}},
        {"a parameter no item 6 names adds nothing", 1, false, "1 2 0\nBAR1 HFB6 0.5 2\n1 1 1 1 2 2.0\n1 2 1 2 2 4.0\n0\n",
         {}},
        {"MODFLOW-96, free format", 0, false, "0\n1\n3 4 3 5 0.01\n0\n", {"0 2 3 2 0.01 1 0"}},
        {"kept data come first", 1, true, "0 0 1\n2 1 1 1 2 5\n0\n", {"0 2 3 2 0.01 1 0", "1 0 0 2 5 1 0"}},
        // As the engine reads the file: item 5 only when item 1 defines parameters, a count item 1
        // leaves out as 0.
        {"no item 5 without parameters", 1, false, "0 0 1\n2 1 1 1 2 5\n", {"1 0 0 2 5 1 0"}},
        {"lines after the barriers are not read without parameters", 1, false, "0 0 0\n1\nBAR9\n", {}},
        {"NHFBNP left out reads 0", 1, false, "0 0\n1 1 1 1 2 0.5\n", {}},
        // The engine's barrier lists take OPEN/CLOSE files and SFAC, which scales each factor.
        {"barriers by OPEN/CLOSE with SFAC", 1, false, "0 0 2\nOPEN/CLOSE hfb_barriers.dat\n",
         {"0 4 6 2 0.001 1 0", "1 1 1 3 0.5 1 0"}},
        {"a parameter's barriers by OPEN/CLOSE with SFAC", 1, false,
         "1 2 0\nBAR1 HFB6 0.5 2\nOPEN/CLOSE hfb_bar1.dat\n1\nBAR1\n", {"0 0 0 2 1 2 1", "0 1 0 2 2 4 1"}},
    };
    // 0.5 times 2.0E-3 and 1.0 gives the Hydchr values 0.001 and 0.5. Without a parameter the
    // scale goes into Hydchr, and Factor stays 1.
    fileWith("SFAC 0.5\n1 5 7 5 8 2.0E-3\n2 2 2 1 2 1.0\n", "hfb_barriers.dat");
    // For a parameter the scale goes into the factors: 2 times 1.0 and 2.0 gives Factor 2 and 4,
    // and the parameter's value 0.5 then gives Hydchr 1 and 2. These are the same barriers as in
    // the case with the factors written in the file.
    fileWith("SFAC 2\n1 1 1 1 2 1.0\n1 2 1 2 2 2.0\n", "hfb_bar1.dat");
    for (const Case& c : cases) {
        logText.clear();
        ASSERT_TRUE(import(c.text, c.version, c.keep)) << c.what << "\n" << logText.toStdString();
        EXPECT_EQ(places(stored()), c.barriers) << c.what;
    }
    // Holds the count of the last file read, whose item 1 states 0 barriers outside parameters;
    // the parameter's two are not counted in it.
    EXPECT_EQ(hfb->m_importNHFBNP, 0);

    // PVAL values replace Parval.
    model.setPvalValue("bar1", 0.25);
    // With 0.25 in place of the file's 0.5, factors 2 and 4 give Hydchr 0.5 and 1, and Factor is
    // unchanged. The names agree without regard to case: the file defines BAR1, while item 6 and
    // the PVAL entry say bar1.
    ASSERT_TRUE(import("1 2 0\nBAR1 HFB6 0.5 2\n1 1 1 1 2 2.0\n1 2 1 2 2 4.0\n1\nbar1\n")) << logText.toStdString();
    EXPECT_EQ(places(stored()), QStringList({"0 0 0 2 0.5 2 1", "0 1 0 2 1 4 1"}));
}

TEST_F(HFBPackage, RefusedFilesKeepNothing)
{
    // The barrier that has to survive each refusal unchanged.
    store({barrier(0, 0, 0, Face::Right, 1.0)});
    struct Case
    {
        QByteArray text;
        const char* refusal;
    };
    // The reported line counts from 1 and includes item 1. Several texts hold a good barrier
    // before the failure, such as the file that promises two and ends after one, so a partial
    // import would show up as an extra barrier.
    const Case cases[] = {
        {"0 0 1\n1 11 1 11 2 0.1\n0\n", ", line 2: the barrier between [1, 11, 1] and [1, 11, 2] lies outside the grid"},
        {"0 0 1\n3 1 1 1 2 0.1\n0\n", ", line 2: the barrier between [3, 1, 1] and [3, 1, 2] lies outside the grid"},
        {"0 0 1\n1 1 1 1 2 abc\n0\n", ", line 2: \"abc\" is not a finite number"},
        {"0 0 2\n1 1 1 1 2 0.1\n", "ends"},
        {"0 0 1\n1 5 7 6 8 0.1\n0\n", ", line 2: the cells [1, 5, 7] and [1, 6, 8] of a barrier are not side by side"},
        {"0 0 1\n1 5 7 5 9 0.1\n0\n", ", line 2: the cells [1, 5, 7] and [1, 5, 9] of a barrier are not side by side"},
        {"0 0 1\n1 5 7 5 8\n0\n", ", line 2: a barrier line needs 6 fields; it holds 5"},
        {"1 1 0\nBAR1 HFB6 0.5 1\n1 1 1 1 2 2.0\n1\nBAR9\n", ", line 5: the parameter BAR9 is not defined"},
    };
    for (const Case& c : cases) {
        logText.clear();
        // Keep is set, so a wrongly accepted file would leave the old barrier with new ones after
        // it; the single barrier checked below excludes both replacing and adding.
        EXPECT_FALSE(import(c.text, 1, true)) << c.text.toStdString();
        EXPECT_TRUE(logText.contains(QLatin1String(c.refusal))) << logText.toStdString();
        EXPECT_FALSE(logText.contains("imported successfully")) << c.text.toStdString();
        EXPECT_EQ(places(stored()), QStringList({"0 0 0 2 1 1 0"})) << c.text.toStdString();
    }
}

TEST_F(HFBPackage, CellFilesExportAndImportBarriers)
{
    // Set in memory without storing: the export writes m_Cells.
    hfb->m_Cells = {barrier(0, 4, 6, Face::Right, 0.001), barrier(1, 0, 0, Face::Front, 2.5, 3)};
    const QString all = project.folder.filePath("all.HFBCells");
    ASSERT_TRUE(hfb->exportToFile(all, ZModflowHFBPackage::kAllCellsFormat, 0, {}));
    // Positions count from one, lines end in CRLF and the legend follows the first barrier alone.
    // Factor has no column, so a barrier read back from such a file has Factor 1.
    EXPECT_EQ(readWholeFile(all), QByteArray("#HFBCells -- Exported from Gravale\r\n1.0 -- file version\r\n"
                                             "2 -- number of HFB cell instances\r\n"
                                             "1 5 7 2 0.001 0 -- Layer row column direction Hydchr parameterNumber\r\n"
                                             "2 1 1 4 2.5 3 \r\n"));
    // The layer format writes the barriers of the grid's current layer and states their number,
    // here 1 of the 2.
    model.grid().currentLayer = 1;
    const QString layer = project.folder.filePath("layer.HFBCells");
    ASSERT_TRUE(hfb->exportToFile(layer, ZModflowHFBPackage::kLayerCellsFormat, 0, {}));
    EXPECT_TRUE(readWholeFile(layer).contains("\r\n1 -- number of HFB cell instances\r\n2 1 1 4 2.5 3 -- "));

    // All barriers back; the current layer's only, the other layer's kept.
    hfb->m_Cells.clear();
    ASSERT_TRUE(hfb->ImportCellFile(all, ZModflowHFBPackage::kAllCellsFormat));
    EXPECT_EQ(places(hfb->m_Cells), QStringList({"0 4 6 2 0.001 1 0", "1 0 0 4 2.5 1 3"}));
    hfb->m_Cells.append(barrier(1, 3, 3, Face::Left, 9.0));
    // Importing into the first layer removes that layer's barriers before it adds the file's,
    // which is why "0 4 6" moves from the front of the list to its end instead of appearing twice.
    // The file's barrier in the second layer is passed over, and the two already there stay.
    model.grid().currentLayer = 0;
    ASSERT_TRUE(hfb->ImportCellFile(all, ZModflowHFBPackage::kLayerCellsFormat));
    EXPECT_EQ(places(hfb->m_Cells), QStringList({"1 0 0 4 2.5 1 3", "1 3 3 1 9 1 0", "0 4 6 2 0.001 1 0"}));

    // A lower-case marker is taken; a file without one is refused; no face is named and left out.
    const QString lower = project.folder.filePath("lower.HFBCells");
    // Direction 7 is reported and direction 0 dropped without a message, so the recorder holds
    // exactly one message and the third line is the one barrier kept.
    writeWholeFile(lower, "#hfbcells\n1.0\n3\n1 1 1 7 1.0 0\n1 1 1 0 1.0 0\n1 2 2 3 1.5 0\n");
    ASSERT_TRUE(hfb->ImportCellFile(lower, ZModflowHFBPackage::kAllCellsFormat));
    EXPECT_EQ(places(hfb->m_Cells), QStringList({"0 1 1 3 1.5 1 0"}));
    ASSERT_EQ(recorder.messages.size(), 1);
    EXPECT_TRUE(recorder.messages.at(0).contains("[1, 1, 1]: direction 7 is no cell face"))
        << recorder.messages.at(0).toStdString();
    const QString none = project.folder.filePath("none.HFBCells");
    writeWholeFile(none, "#DrainCells\n1.0\n1\n1 1 1 2 1.0 0\n");
    EXPECT_FALSE(hfb->ImportCellFile(none, ZModflowHFBPackage::kAllCellsFormat));
    EXPECT_EQ(recorder.messages.last(), QStringLiteral("The file does not contain HFB data."));
    // The refusal comes before the list in memory is touched: the barrier of the previous import
    // is still there.
    EXPECT_EQ(hfb->m_Cells.size(), 1);
}

TEST_F(HFBPackage, ShapefileLinesLieOnTheFaces)
{
    // The parameter number 2 differs from the defaults, so the "pn" field checked below shows that
    // it carries parameterNumber.
    store({barrier(0, 0, 0, Face::Right, 0.5, 2), barrier(0, 1, 1, Face::Back, 1.5)});
    const QString path = project.folder.filePath("hfb.shp");
    ASSERT_TRUE(hfb->ExportBarriersToShapefile(path));
    const OpenedShapefile shapefile(path);
    OGRLayer* layer = shapefile.layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_STREQ(layer->GetName(), "hfb");
    EXPECT_EQ(shapefileFieldNames(layer), QStringList({"ID", "Layer", "Row", "Column", "direction", "Hydchr", "Factor", "pn"}));
    EXPECT_EQ(layer->GetFeatureCount(), 2);
    OGRFeature* feature = layer->GetNextFeature();
    ASSERT_NE(feature, nullptr);
    const auto* line = feature->GetGeometryRef()->toLineString();
    // Of the cell's corners, index 1 is the back-right and index 2 the front-right, so a right
    // face runs between these two.
    const QList<ZPoint2D> corners = model.grid().discretization->GetCellCorners(0, 0);
    ASSERT_EQ(line->getNumPoints(), 2);
    EXPECT_DOUBLE_EQ(line->getX(0), corners.at(2).x) << "from the front-right corner";
    EXPECT_DOUBLE_EQ(line->getY(0), corners.at(2).y);
    EXPECT_DOUBLE_EQ(line->getX(1), corners.at(1).x) << "to the back-right corner";
    EXPECT_DOUBLE_EQ(line->getY(1), corners.at(1).y);
    EXPECT_EQ(feature->GetFieldAsInteger("direction"), 2);
    EXPECT_EQ(feature->GetFieldAsInteger("pn"), 2);
    EXPECT_DOUBLE_EQ(feature->GetFieldAsDouble("Hydchr"), 0.5);
    // GetNextFeature hands the feature over to its caller, which has to destroy it; the line and
    // its geometry belong to the feature and must not be used after this.
    OGRFeature::DestroyFeature(feature);
}

TEST_F(HFBPackage, RefinementFollowsTheFaces)
{
    // The refinement counts below have one entry per column, so the grid is given six columns to
    // match them.
    project.dis->NCOL = 6;
    // The layer types matter for RefineLayers at the end of the test: splitting a layer of type 0
    // divides Hydchr among the parts, while a layer of type 1 keeps it.
    project.dis->layers[0].LAYTYP = 0;
    project.dis->layers[1].LAYTYP = 1;
    hfb->m_Cells = {barrier(0, 0, 4, Face::Right, 1.0), barrier(0, 0, 4, Face::Left, 1.0), barrier(0, 0, 4, Face::Back, 1.0),
                    barrier(0, 0, 5, Face::Right, 1.0), barrier(0, 0, 1, Face::NoBarrier, 1.0)};
    // Column 4 becomes columns 4, 5 and 6. Its right face now belongs to column 6 and its left
    // face to column 4, while the back face spans all three and is repeated in each. The barrier
    // of column 5 moves to column 7, and the one without a face is dropped, so five barriers
    // become six. The return value is the new number of columns.
    EXPECT_EQ(hfb->RefineColumns({1, 1, 1, 1, 3, 1}), 8);
    QStringList columns;
    for (const ZModflowHFBCell& cell : hfb->m_Cells)
        columns << QStringLiteral("%1:%2").arg(cell.direction).arg(cell.Column);
    EXPECT_EQ(columns, QStringList({"2:6", "1:4", "3:4", "3:5", "3:6", "2:7"}));
    EXPECT_EQ(hfb->RefineColumns({1, 1, 1, 1, 1, 1}), 6) << "counts of 1 change nothing";
    EXPECT_EQ(hfb->m_Cells.size(), 6);

    // The model's refinement reaches the stored list, whatever period it names.
    project.dis->NCOL = 10;
    // The stored list is refined through RefineGridPeriod, again with one count per column. Column
    // 4 is cut in three, so its right face moves to column 4 + 3 - 1 = 6.
    store({barrier(0, 3, 4, Face::Right, 1.0)});
    QList<int> columnCounts = QVector<int>(10, 1).toList();
    columnCounts[4] = 3;
    hfb->RefineGridPeriod(columnCounts, QVector<int>(10, 1).toList(), {1, 1}, 5, nullptr);
    EXPECT_EQ(places(stored()), QStringList({"0 3 6 2 1 1 0"}));

    hfb->m_Cells = {barrier(0, 2, 2, Face::Front, 1.0), barrier(1, 2, 2, Face::Front, 1.0)};
    // Each layer is cut in two and its barrier repeated in both parts. In the first layer 1.0
    // becomes 0.5 in each part; in the second, of layer type 1, both parts keep 1.0.
    EXPECT_EQ(hfb->RefineLayers({2, 2}), 4);
    EXPECT_EQ(places(hfb->m_Cells), QStringList({"0 2 2 4 0.5 1 0", "1 2 2 4 0.5 1 0", "2 2 2 4 1 1 0", "3 2 2 4 1 1 0"}));
}

TEST_F(HFBPackage, EditsHighlightsAndModifications)
{
    // The dialog's barriers go to the edited cell, whatever cell they came from; no face drops them.
    QStringList shown;
    // Plays the dialog: it notes the barriers offered for the cell, then answers with three that
    // name a cell elsewhere in the grid, one of them without a face. What gets stored shows that
    // the request's place decides the position, not the barriers returned.
    auto edit = [this, &shown](CellEditPlace place, int layer, int row, int column) {
        ZModflowHFBPackage::CellEditRequest request = hfb->cellEditRequest(place, layer, row, column);
        shown = places(request.instances);
        request.instances = {barrier(1, 9, 9, Face::Right, 0.1), barrier(1, 9, 9, Face::Back, 0.3),
                             barrier(1, 9, 9, Face::NoBarrier, 0.3)};
        request.scope = 1;
        hfb->applyCellEdit(request);
    };
    edit(CellEditPlace::RowSection, 0, 2, 3);
    EXPECT_EQ(shown, QStringList({"0 2 3 0 0 1 0"})) << "a cell without barriers shows one without a face";
    EXPECT_EQ(places(hfb->m_Cells), QStringList({"0 2 3 2 0.1 1 0", "0 2 3 3 0.3 1 0"}));
    EXPECT_EQ(places(hfb->m_RowSectionCells), places(hfb->m_Cells));
    // Cell 23 is row 2, column 3. Its two barriers show their mean, (0.1 + 0.3) / 2 = 0.2.
    EXPECT_DOUBLE_EQ(hfb->LayerHighlightValues(0).at(23), 0.2);

    // Divide by 0 keeps the values; multiply by 0 gives the least hydraulic characteristic.
    hfb->ModifyData({}, 0, 4, "all", 0.0, -1e300, 1e300, 0, 0, -1, false, false);
    EXPECT_EQ(places(stored()), QStringList({"0 2 3 2 0.1 1 0", "0 2 3 3 0.3 1 0"}));
    EXPECT_EQ(hfb->lastModifiedMarks().value(23), 1);
    hfb->ModifyData({}, 0, 3, "all", 0.0, -1e300, 1e300, 0, 0, -1, false, false);
    for (const ZModflowHFBCell& cell : stored())
        EXPECT_EQ(cell.Hydchr, 1e-20);

    // Reset of the whole model: each barrier with a face in every cell.
    model.grid().currentLayer = 0;
    model.grid().currentRow = 2;
    model.grid().currentColumn = 3;
    edit(CellEditPlace::Reset, 0, 0, 0);
    // 2 layers of 100 cells with 2 barriers each give 400; the third, which has no face, is stored
    // nowhere.
    EXPECT_EQ(stored().size(), 2 * 10 * 10 * 2);
    const QVector<ZModflowHFBCell> reset = stored();
    EXPECT_EQ(reset.last().cellindex3D, 199);
    EXPECT_EQ(reset.last().Layer, 1);

    // A stored array onto every layer's parameter numbers, truncated; a short array changes nothing.
    store({barrier(0, 0, 1, Face::Right, 1.0), barrier(1, 0, 1, Face::Back, 1.0)});
    // store() writes the rows and leaves the list in memory from the step before, so it is loaded
    // again before the source data is applied.
    ASSERT_TRUE(hfb->LoadData(-1, -1, -1, true, true));
    QList<double> source = QVector<double>(100, 2.7).toList();
    storeLayer("SOURCE", 0, source);
    ASSERT_TRUE(hfb->ApplySourceData("SOURCE", 0, -1, -1, 0, 1, 1, "all", 0));
    EXPECT_EQ(places(stored()), QStringList({"0 0 1 2 1 1 2", "1 0 1 3 1 1 2"}));
    // One value for a layer of 100 cells. The call returns false, reports the failed read and
    // leaves the stored barriers as the previous step made them.
    storeLayer("SHORT", 0, {1.0});
    EXPECT_FALSE(hfb->ApplySourceData("SHORT", 0, -1, -1, 0, 1, 1, "all", 0));
    EXPECT_EQ(recorder.messages.last(), QStringLiteral("Failed to read the source data of layer 0 from the database"));
    EXPECT_EQ(places(stored()), QStringList({"0 0 1 2 1 1 2", "1 0 1 3 1 1 2"}));

    // An array file's values reach the barriers of every layer at their cells.
    QByteArray matrix = "#2DMATRIX\n10 10\n";
    // Each cell's value is its index plus 1, so the barriers at row 0, column 1 must receive
    // Hydchr 2 in both layers. A shift by one cell would give 1 or 3.
    for (int row = 0; row < 10; ++row) {
        for (int column = 0; column < 10; ++column)
            matrix += QByteArray::number(row * 10 + column + 1) + ' ';
        matrix += '\n';
    }
    ASSERT_TRUE(hfb->dataExchange()->ImportData({fileWith(matrix, "values.2DMatrix"), 0, 1, 0, 1, 1, 10, 10, 0, 0,
                                                 false, 0, "ALL", {}}));
    EXPECT_EQ(places(hfb->m_Cells), QStringList({"0 0 1 2 2 1 2", "1 0 1 3 2 1 2"}));

    // A layer copied from the stored barriers: an empty layer empties the target.
    store({barrier(1, 0, 0, Face::Left, 1.0)});
    // Layer 0 holds no barrier and is copied onto layer 1, whose barrier goes; with nothing left
    // in either layer the stored list is empty.
    EXPECT_TRUE(hfb->CopyLayerData(-1, -1, 0, 1));
    EXPECT_TRUE(stored().isEmpty());
}


// ---- Barriers drawn as polylines ----

// A polyline through grid offsets (metres along the rows and down the columns from the grid's
// upper-left corner), placed on the map where the grid lies; vertex i carries values[i], the
// others no values.
ZBaseline2D drawnLine(ZModflowDiscretization& dis, const QList<ZPoint2D>& offsets, const QList<QList<double>>& values)
{
    // Corner 0 is the upper-left one, corner 1 the far end of the rows and corner 3 the far end of
    // the columns. Each offset becomes a fraction of the grid's width and height, 53 m of 100 m
    // being 0.53, and is laid along these two edges, so the same offsets meet the same cells
    // however the grid is turned. Fractions below 0 or above 1 lie outside the grid.
    const QList<ZPoint2D> c = dis.GetModelCorners(true);
    const double width = dis.GetTotalColumnWidth(true), height = dis.GetTotalRowWidth(true);
    ZBaseline2D line(ZModflowHFBPackage::kShapeValues);
    line.m_id = QStringLiteral("wall");
    for (int i = 0; i < offsets.size(); ++i) {
        const double u = offsets.at(i).x / width, v = offsets.at(i).y / height;
        ZVertex2D vertex(c[0].x + u * (c[1].x - c[0].x) + v * (c[3].x - c[0].x),
                         c[0].y + u * (c[1].y - c[0].y) + v * (c[3].y - c[0].y), ModflowCell::NoValue,
                         ZModflowHFBPackage::kShapeValues);
        // A vertex's values are, in this order, Hydchr, the first layer and the last layer, with
        // layers counted from one. A vertex without an entry in the list keeps the unset values it
        // was made with.
        vertex.values = values.value(i, vertex.values);
        line.vertices.append(vertex);
    }
    return line;
}

// Near row 0's lower edge to the middle, then down column 4's right edge: the first vertex's barriers in
// both layers, the second's in layer 2 only, on every turn of the grid the same faces.
TEST_F(HFBPackage, APolylineBecomesBarriersOnTheFacesItCrossesInItsLayers)
{
    // In row 0 each of the columns 0 to 4 gives a front face in both layers, the layer changing
    // fastest, which makes 10 barriers. Rows 1 to 9 give the right face of column 4 in the second
    // layer, 9 more. Row 0 has no right face, since the line turns down near that row's lower
    // edge.
    QStringList expected;
    for (int column = 0; column <= 4; ++column)
        for (int layer = 0; layer < 2; ++layer)
            expected << QStringLiteral("%1 0 %2 4 0.001 1 0").arg(layer).arg(column);
    for (int row = 1; row <= 9; ++row)
        expected << QStringLiteral("1 %1 4 2 0.0005 1 0").arg(row);
    for (const double azimuth : {90.0, 30.0, 135.0, 250.0}) {
        model.GridLongitude = 500.0;
        model.GridLatitude = -200.0;
        model.GridAzimuth = azimuth;
        // The corners that drawnLine() reads follow the grid's position, so the geometry has to be
        // updated before the line is placed.
        project.dis->UpdateGridGeometry();
        // At 13 m the nearest row edge is the one at 10 m, and at 53 m the nearest column edge is
        // the one at 50 m. The line starts 5 m before the grid and ends 5 m past it; those ends
        // give no barriers.
        const ZBaseline2D line =
            drawnLine(*project.dis, {{-5, 13}, {53, 13}, {53, 105}}, {{0.001, 1, 2}, {0.0005, 2, 2}});
        const QVector<ZModflowHFBCell> drawn = hfb->barriersAlong(line);
        EXPECT_EQ(places(drawn).join(" | ").toStdString(), expected.join(" | ").toStdString()) << "azimuth " << azimuth;
        // The barriers carry the polyline's id, and their indices are filled in: the second is
        // cell 0 of the second layer, so 100.
        EXPECT_EQ(drawn.value(0).m_id, QStringLiteral("wall"));
        EXPECT_EQ(drawn.value(1).cellindex3D, 100);
    }
}

TEST_F(HFBPackage, APolylineWithoutAHydraulicCharacteristicDrawsNothingAndUnsetLayersAreTheCurrentOne)
{
    project.dis->UpdateGridGeometry();
    // Runs along the front faces of row 0 and ends nearest the edge at 20 m, so it covers columns
    // 0 and 1. That is two barriers per layer, and the 4 expected further down means both layers.
    const QList<ZPoint2D> across{{-5, 13}, {22, 13}};
    EXPECT_TRUE(hfb->barriersAlong(drawnLine(*project.dis, across, {})).isEmpty());
    // Moved off the first layer, so that the unset layers below can be seen to follow the current
    // layer and not to fall back to layer 0.
    model.grid().currentLayer = 1;
    const double unset = ModflowCell::NoValue;
    EXPECT_EQ(places(hfb->barriersAlong(drawnLine(*project.dis, across, {{0.002, unset, unset}}))),
              QStringList({"1 0 0 4 0.002 1 0", "1 0 1 4 0.002 1 0"}));
    // Layers beyond the grid's are its last; a range given backwards is the same range.
    EXPECT_EQ(places(hfb->barriersAlong(drawnLine(*project.dis, across, {{0.002, 7, 1}}))).size(), 4);
    ZBaseline2D off = drawnLine(*project.dis, across, {{0.002, 1, 1}});
    // The line would give two barriers if it were on, so the empty result comes from the switch.
    off.isOn = false;
    EXPECT_TRUE(hfb->barriersAlong(off).isEmpty());
}

// "Apply all Polylines": a drawn barrier replaces the one on its face and layer, whichever of
// the face's two cells that one names; the others stay, and the list is stored.
TEST_F(HFBPackage, AppliedPolylinesReplaceTheBarriersOnTheirFacesAndAreStored)
{
    project.dis->UpdateGridGeometry();
    // The line covers the front faces of cells (0, 0) and (0, 1) in the first layer. The second
    // barrier here names the latter face from its other side, as the back of row 1, and is
    // replaced all the same. The third lies on that face in the second layer and stays, as does
    // the fourth, which is elsewhere.
    store({barrier(0, 0, 0, Face::Front, 0.1, 3), barrier(0, 1, 1, Face::Back, 0.2), barrier(1, 0, 1, Face::Front, 0.3),
           barrier(0, 5, 5, Face::Right, 0.4)});
    ASSERT_TRUE(hfb->LoadData(-1, -1, -1, true, true));
    // Loading may leave the flag either way; clearing it makes the later isModified() the work of
    // applying the polylines.
    hfb->setModified(false);
    hfb->polylines = {drawnLine(*project.dis, {{-5, 13}, {22, 13}}, {{0.002, 1, 1}})};
    hfb->ApplyAllPolylineData(true);
    EXPECT_TRUE(hfb->isModified());
    // The barriers that stay come first in their old order, then the drawn ones. A drawn barrier
    // takes nothing from the one it replaces: parameter number 3 is gone from the face of cell (0,
    // 0).
    EXPECT_EQ(places(stored()), QStringList({"1 0 1 4 0.3 1 0", "0 5 5 2 0.4 1 0", "0 0 0 4 0.002 1 0",
                                             "0 0 1 4 0.002 1 0"}));
    EXPECT_EQ(places(hfb->m_Cells), places(stored()));
}

}  // namespace
