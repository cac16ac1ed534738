/*
 * Exercises the MNW1 package end to end on small in-memory models: storing nodes and wells,
 * writing the input file, importing text, and editing the loaded period. Nodes are saved per
 * stress period under a zero-based index and point to their well by its GUID, while the wells live
 * in one list shared by all periods. A period without a stored row reuses the one before it,
 * whereas a stored empty row means no nodes, and several tests rest on that difference. Import
 * tests go from text through a temporary file into the package, and round-trip tests write the
 * package out and import the result again.
 */
#include "core/packages/mnw1/ZModflowMNW1Package.h"

#include "core/values/RecordXml.h"
#include "core/packages/list/ListPackageTestProject.h"
#include "support/OpenedShapefile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

namespace {

using Node = ZModflowMNW1Cell;

// Takes its arguments in the file's order (layer, row, column), zero-based, while the cell's
// constructor wants layer, column, row. Swapping the two in either place would still compile, as
// all three are ints, and would move every test node to its mirrored cell.
Node node(int layer, int row, int column, double rate, const QString& wellKey)
{
    Node n(layer, column, row);
    n.Q = rate;
    n.WellGUID = wellKey;
    return n;
}

// `output` is the inverse of the stored `exclude` flag: true lets the writer put the well's SITE
// label in the file, false leaves the label out but still writes the nodes.
ZModflowMNW1Well wellNamed(const QString& name, bool multiNode, bool output)
{
    ZModflowMNW1Well well;
    well.WellName = name;
    well.isMultiNode = multiNode;
    well.exclude = !output;
    return well;
}

// A 12-column, 10-row grid of three layers and three stress periods with its MNW1 package.
class MNW1Package : public ListPackageTestProject<ZModflowMNW1Package>
{
protected:
    // The arguments are layers, columns, rows and periods, then the two spacings. With 12 columns
    // and 10 rows a cell's 3D index is column + row * 12 + layer * 120, which the tests below
    // compute by hand.
    MNW1Package() : ListPackageTestProject(3, 12, 10, 3, 10.0, 10.0) {}

    // Each call makes a new file, in1.mnw, in2.mnw and so on, so a test that imports several texts
    // never reads an earlier one. The file is opened without text mode, so line ends reach the
    // importer as given, and it is flushed and closed when `out` goes out of scope on return.
    QString file(const QString& text)
    {
        const QString path = project.folder.filePath(QStringLiteral("in%1.mnw").arg(++m_files));
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text.toLatin1());
        return path;
    }
    // Gives the importer's own verdict; its messages go to the log, which the tests read through
    // `logText`.
    bool import(const QString& text) { return package->ImportModflowFile(log, file(text), 1, false); }
    // Takes a zero-based period and drops the `found` flag, so a period with no row and one stored
    // empty both come back as an empty list. Tests that must tell them apart use PeriodInUse or
    // call LoadCells themselves.
    QVector<Node> period(int p)
    {
        bool found = false;
        return package->LoadCells(p, found);
    }
    const ZModflowMNW1Well* wellOf(const Node& n) { return package->GetWellByGUID(n.WellGUID); }

    // The base class is constructed before this initialiser runs, so `package` already has its
    // value here.
    ZModflowMNW1Package* mnw = package;
    int m_files = 0;
};

// Fixes the strings and numbers that the name file and the stored project depend on, then what
// loading gives a package with nothing stored: one default well with a generated key, and no
// nodes.
TEST_F(MNW1Package, IdentityNameFileLineAndANewPackage)
{
    EXPECT_EQ(model.packageSet().typedPackage(PackageKind::MNW1), mnw);
    EXPECT_EQ(mnw->key(), QStringLiteral("MDT_MNW1"));
    EXPECT_EQ(mnw->m_qsDisplayName, QStringLiteral("Multi-Node Well (MNW1)"));
    // The package name is padded with 13 spaces, which puts the unit number after 17 characters.
    EXPECT_EQ(mnw->GetNameFileEntry(), QStringLiteral("MNW1") + QString(13, ' ') + QStringLiteral("116 modflow.mnw1\r\n"));
    EXPECT_EQ(mnw->color0(), QColor(200, 0, 0));
    EXPECT_EQ(mnw->color2(), QColor(0, 0, 200));
    mnw->LoadData(0, 0, -1, true, false);
    ASSERT_EQ(mnw->wells.size(), 1);
    EXPECT_EQ(mnw->wells.at(0).WellName, QStringLiteral("Well"));
    EXPECT_EQ(mnw->wells.at(0).GUID.size(), 22);
    EXPECT_TRUE(mnw->m_Cells.isEmpty());
    EXPECT_EQ(mnw->GetSinkSourceCount(), 0);
}

TEST_F(MNW1Package, NodesAndWellsKeepEveryStoredMember)
{
    // Most members get a value chosen to be recognisable after the read, so that a field left out
    // of the stored form, or read into its neighbour, shows up below.
    Node stored = node(2, 3, 4, -123.5, QStringLiteral("key"));
    stored.DataVersion = 1.0;
    stored.IsHeadLimitOn = true;
    stored.UseQCutPercentage = false;
    stored.QfrcmxD = -7;
    stored.CWCMethod = Node::UserSpecified;
    stored.CWC = 0.25;
    stored.Iqwgrp = 4;
    stored.wellname = QStringLiteral("W1");
    stored.conc[3] = 1.5;
    ZModflowMNW1Well well = wellNamed(QStringLiteral("W1"), false, true);
    well.comments = QStringLiteral("note");

    ASSERT_TRUE(mnw->SaveCells(1, {stored}, true));
    mnw->wells = {well};
    ASSERT_TRUE(mnw->SaveSettingsAndWells());
    const QVector<Node> read = period(1);
    ASSERT_EQ(read.size(), 1);
    const Node& n = read.at(0);
    EXPECT_DOUBLE_EQ(n.DataVersion, 1.1);  // written as the present version
    EXPECT_EQ(n.Layer, 2);
    // Column 4, row 3, layer 2 give 4 + 36 + 240 = 280; a swap of row and column would give 3 + 48
    // + 240 = 291.
    EXPECT_EQ(n.cellindex3D, 4 + 3 * 12 + 2 * 120);
    EXPECT_EQ(n.Q, -123.5);
    EXPECT_TRUE(n.IsHeadLimitOn);
    EXPECT_FALSE(n.IsQLimitOn);
    EXPECT_FALSE(n.UseQCutPercentage);
    EXPECT_EQ(n.QfrcmxD, -7);
    EXPECT_EQ(n.CWCMethod, Node::UserSpecified);
    EXPECT_EQ(n.CWC, 0.25);
    EXPECT_EQ(n.Iqwgrp, 4);
    EXPECT_EQ(n.WellGUID, QStringLiteral("key"));
    EXPECT_EQ(n.wellname, QStringLiteral("W1"));
    EXPECT_EQ(n.conc, stored.conc);
    EXPECT_TRUE(mnw->PeriodInUse(1));

    // `found` separates a stored list of wells from the default a package falls back on, so it is
    // asserted before the contents are looked at.
    bool found = false;
    const QList<ZModflowMNW1Well> wells = mnw->ReadSettingsAndWells(found);
    ASSERT_TRUE(found);
    ASSERT_EQ(wells.size(), 1);
    EXPECT_EQ(wells.at(0).GUID, well.GUID);
    EXPECT_EQ(wells.at(0).comments, QStringLiteral("note"));
    EXPECT_FALSE(wells.at(0).isMultiNode);
    EXPECT_FALSE(wells.at(0).exclude);
}

// Elements of older and shorter forms: a version 1.0 "IsLimitOn", missing attributes.
TEST_F(MNW1Package, OlderElementsReadWithTheirDefaults)
{
    // The element is built by hand because the present writer would stamp version 1.1 and write
    // the newer attribute names.
    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.writeStartElement("Cell");
    RecordXml::write(writer, "DataVersion", 1.0);
    RecordXml::write(writer, "IsLimitOn", true);
    RecordXml::write(writer, "UseQCutPercentage", false);
    RecordXml::write(writer, "conc", QList<double>{1, 2, 3});
    writer.writeEndElement();
    QXmlStreamReader reader(document);
    Node old;
    // The reader is handed over before its first token, so readXML itself moves on to the element.
    old.readXML(reader);
    // The single old flag turns on both the rate limit and the head limit. UseQCutPercentage was
    // written as false yet must come back true: at version 1.0 the stored value does not count.
    EXPECT_TRUE(old.IsQLimitOn);
    EXPECT_TRUE(old.IsHeadLimitOn);
    EXPECT_TRUE(old.UseQCutPercentage);
    EXPECT_EQ(old.QWval, 1.0);
    // The list was stored with three values and is filled up to 100 with NoValue, so code that
    // indexes a species beyond the stored ones stays within the list.
    ASSERT_EQ(old.conc.size(), 100);
    EXPECT_EQ(old.conc.at(2), 3.0);
    EXPECT_EQ(old.conc.at(3), Node::NoValue);

    QByteArray wellDocument = "<Well/>";
    QXmlStreamReader wellReader(wellDocument);
    ZModflowMNW1Well well;
    // The key made by the constructor is kept aside, as an element without a GUID must leave it
    // alone. Replacing it with an empty one would cut the well off from the nodes that refer to
    // it.
    const QString key = well.GUID;
    well.readXML(wellReader);
    EXPECT_EQ(well.GUID, key);
    EXPECT_TRUE(well.exclude);
}

// A node's element keeps its attribute order, its place before the table's fields: a reordered
// field table would otherwise change every stored node.
TEST_F(MNW1Package, ANodesAttributesKeepTheirStoredOrder)
{
    // A default node is enough, since only the attribute names and their order are compared, not
    // the values.
    Node node(0, 1, 0);
    QByteArray document;
    QXmlStreamWriter writer(&document);
    ASSERT_TRUE(node.writeXML(writer));
    QXmlStreamReader reader(document);
    ASSERT_TRUE(reader.readNextStartElement());
    QStringList names;
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        names << attribute.name().toString();
    EXPECT_EQ(names.join(' '), "DataVersion name wellname m_id Layer Column Row cellindex2D cellindex3D WellGUID Q QWval "
                               "Iqwgrp conc CWCMethod Rw skin B C CWC IsQLimitOn UseQCutPercentage Qfrcmn Qfrcmx "
                               "QfrcmnD QfrcmxD IsHeadLimitOn Hlim Href DD");
}

// The well's element as stored before its fields had a table: the version, then each field.
TEST_F(MNW1Package, AWellIsStoredAsBeforeAndReadsBack)
{
    // The flags are set away from what the reader could fall back on where possible: `exclude` is
    // false here, while an element without that attribute reads as true.
    ZModflowMNW1Well well;
    well.WellName = QStringLiteral("West 1");
    well.comments = QStringLiteral("screened twice");
    well.isMultiNode = false;
    well.exclude = false;
    QByteArray expected;
    {
        // The inner block ends this writer's life and frees its name for the one that writes the
        // real element below.
        QXmlStreamWriter writer(&expected);
        writer.writeStartElement("Well");
        RecordXml::write(writer, "DataVersion", 1.0);
        RecordXml::write(writer, "WellName", well.WellName);
        RecordXml::write(writer, "GUID", well.GUID);
        RecordXml::write(writer, "isMultiNode", false);
        RecordXml::write(writer, "isOn", true);
        RecordXml::write(writer, "comments", well.comments);
        RecordXml::write(writer, "exclude", false);
        writer.writeEndElement();
    }
    QByteArray written;
    QXmlStreamWriter writer(&written);
    ASSERT_TRUE(well.writeXML(writer));
    // Compared byte by byte, so a changed order, a renamed attribute or another way of writing a
    // bool fails here even where the reader would still cope with it.
    EXPECT_EQ(written, expected);

    QXmlStreamReader reader(written);
    ZModflowMNW1Well read;
    // Set to false first, so that the true found afterwards must have come from the element and
    // not from the constructor.
    read.isOn = false;
    read.readXML(reader);
    EXPECT_EQ(read.GUID, well.GUID);
    EXPECT_EQ(read.WellName, well.WellName);
    EXPECT_EQ(read.comments, well.comments);
    EXPECT_FALSE(read.isMultiNode);
    EXPECT_TRUE(read.isOn);
    EXPECT_FALSE(read.exclude);
}

// headerLine takes the largest node count as its argument and puts it first in record 1. Asking
// for by-node output adds two lines after PREFIX, which makes seven; without it the header ends at
// PREFIX, as the next test shows.
TEST_F(MNW1Package, HeaderRecordsFollowTheSettings)
{
    mnw->kspref = 1;
    mnw->lossType = ZModflowMNW1Package::Nonlinear;
    mnw->exponent = 2.0;
    mnw->IsBynodeChecked = true;
    const QStringList lines = mnw->headerLine(12).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 7);
    EXPECT_EQ(lines.at(1), QStringLiteral("12 508 1 9999 REFerence SP: 1"));
    EXPECT_EQ(lines.at(3), QStringLiteral("NONLINEAR 2"));
    EXPECT_EQ(lines.at(4), QStringLiteral("PREFIX:MNW1Output"));
    EXPECT_EQ(lines.at(6), QStringLiteral("FILE:MNW1_BYNODE.txt BYNODE:518 ALLTIME"));
}

// Follows six saved nodes through a whole written file. Nodes of one well stand together, the
// first without MN and the later ones with it, and a SITE label goes on the first node of a well
// that is not excluded.
TEST_F(MNW1Package, InputFileWritesTheNodesInTheirOrderEachWellTogether)
{
    ZModflowMNW1Well single = wellNamed(QStringLiteral("W1"), false, true);
    ZModflowMNW1Well multi = wellNamed(QStringLiteral("W2"), true, false);
    ZModflowMNW1Well limited = wellNamed(QStringLiteral("W3"), true, true);
    mnw->wells = {single, multi, limited};
    ASSERT_TRUE(mnw->SaveSettingsAndWells());

    Node pumping = node(2, 9, 11, -500, single.GUID);
    pumping.Rw = 0.1;
    Node lower = node(1, 4, 4, -200, multi.GUID);  // entered first, written first: the well's limit
    lower.Rw = 0.2;
    lower.IsHeadLimitOn = true;
    lower.Hlim = 15;
    lower.IsQLimitOn = true;
    lower.UseQCutPercentage = false;
    lower.QfrcmnD = 50;
    lower.QfrcmxD = 100;
    Node upper = node(0, 4, 4, -100, multi.GUID);
    upper.Rw = 0.2;
    upper.Iqwgrp = 7;
    // A node with no rate in a well that injects. It is written as 1E-20, with the sign of the
    // well's other node, and its absent head limit as +1E26 to match; for a pumping well both
    // signs turn negative.
    Node idle = node(0, 0, 0, 0, limited.GUID);
    idle.IsQLimitOn = true;
    Node injecting = node(1, 0, 0, 30, limited.GUID);
    // Without well loss the radius and the skin are both written as 0, so the skin of 5 set here
    // must not appear in the file.
    injecting.CWCMethod = Node::NoWellLoss;
    injecting.skin = 5;
    Node orphan = node(0, 1, 1, -1, QStringLiteral("no such well"));
    // Index 1 is stress period 2. Period 1 has no row and nothing before it to reuse, so it is
    // written as 0, while period 3 has no row but follows a stored one and is written as -1. Six
    // nodes go in and five are counted, in ITMP and in MXMNW alike.
    ASSERT_TRUE(mnw->SaveCells(1, {pumping, lower, upper, idle, injecting, orphan}, true));

    EXPECT_EQ(write(), 1) << logText.toStdString();
    const QStringList lines = fileLines("modflow.mnw1");
    const QStringList expected = {
        "#1. MXMNW IWL2CB IWELPT [NOMOITER] REFerence SP: kspref (Required record)",
        "5 508 1 9999 REFerence SP: 1",
        "#2. LOSSTYPE (PLossMNW) (Required record)",
        "SKIN",
        "PREFIX:MNW1Output",
        "#____ Stress Period 1 ____",
        "#4. ITMP ADD",
        "0",
        "#____ Stress Period 2 ____",
        "#4. ITMP ADD",
        "5",
        "#5. Layer Row Column Qdes [MN or MULTI] QWval Rw Skin Hlim Href [DD] Iqwgrp  Cp: C [QCUT or Q-%CUT: Qfrcmn "
        "Qfrcmx] SITE: MNWsite",
        "3 10 12 -500 1 0.1 0 -1E26 0 1 SITE:W1",
        "2 5 5 -200 1 0.2 0 15 0 1 QCUT: 50 100",
        "1 5 5 -100 MN 1 0.2 0 -1E26 0 7",
        "1 1 1 1E-20 1 0 0 1E26 0 1 Q-%CUT: 0 0 SITE:W3",
        "2 1 1 30 MN 1 0 0 1E26 0 2",
        "#____ Stress Period 3 ____",
        "#4. ITMP ADD",
        "-1"};
    // The first line names the program that built the file, so it is left out of the exact
    // comparison and checked by its beginning alone.
    ASSERT_EQ(lines.mid(1), expected);
    EXPECT_TRUE(lines.at(0).startsWith("#Modflow Multi-Node Drawdown-Limited Well Package Input File; Built by "));
    // The node of no well is left out, said in the log and not counted.
    EXPECT_TRUE(logText.contains("the node [1, 2, 2] belongs to no well and is not written.")) << logText.toStdString();

    // A pumping well's idle node takes the negative sign.
    mnw->wells = {limited};
    // periodNodeLines works on the nodes it is given, so changing these copies is enough and
    // nothing has to be saved again.
    idle.Q = 0;
    injecting.Q = -30;
    QStringList again = mnw->periodNodeLines({idle, injecting});
    ASSERT_EQ(again.size(), 2);
    EXPECT_TRUE(again.at(0).startsWith("1 1 1 -1E-20 ")) << again.at(0).toStdString();
}

// One text covers three periods: six nodes, a reuse, and two nodes added. File numbers start at 1
// and stored indices at 0, so the line "1 2 3 -100" becomes layer 0, row 1, column 2.
TEST_F(MNW1Package, ImportReadsNodesIntoWells)
{
    const bool imported = import(
        "10 508 1 REFERENCE SP = 2\n"
        "Nonlinear 2.5 ! the loss\n"
        "PREFIX:OUT\n"
        "# a comment\n"
        "6\n"
        "1 2 3 -100 0.5 0.2 0 -1E26 0 1 SITE:WELLA\n"
        "1 5 7 -50 1 0.1 2 dd 20 5\n"
        "2 5 7 -50 MN 1 0.1 2 20 5 Cp: 0.3\n"
        "3 1 1 -200 1 -5 0 QCUT: 50 100 DEFAULT\n"
        "3 1 2 -10 1 0\n"
        "2 2 2 -5 1 0.1 0 SITE:MNDD\n"
        "-1\n"
        "2 ADD\n"
        "1 1 1 -1 1 0.1 0 q-%cut: 10 90 default\n"
        "1 1 2 -2 1 0.1 0\n");
    ASSERT_TRUE(imported) << logText.toStdString();
    EXPECT_EQ(mnw->kspref, 2);
    EXPECT_EQ(mnw->lossType, ZModflowMNW1Package::Nonlinear);
    EXPECT_EQ(mnw->exponent, 2.5);
    EXPECT_TRUE(logText.contains("....imported successfully.\r\n"));

    // The nodes keep the order of their lines, which is why they can be picked by position below.
    const QVector<Node> first = period(0);
    ASSERT_EQ(first.size(), 6);
    const Node& a = first.at(0);
    EXPECT_EQ(a.Layer, 0);
    EXPECT_EQ(a.Row, 1);
    EXPECT_EQ(a.Column, 2);
    EXPECT_EQ(a.Q, -100);
    EXPECT_EQ(a.QWval, 0.5);
    EXPECT_EQ(a.CWCMethod, Node::FromRadius);
    EXPECT_EQ(a.Rw, 0.2);
    EXPECT_FALSE(a.IsHeadLimitOn) << "-1E26 for a pumping node is the engine's own \"no limit\"";
    EXPECT_EQ(a.Iqwgrp, 1);
    ASSERT_TRUE(wellOf(a));
    EXPECT_EQ(wellOf(a)->WellName, QStringLiteral("WELLA"));
    EXPECT_FALSE(wellOf(a)->isMultiNode);

    // An unlabelled MN pair is one well named from its nodes; DD and Cp take no positional place.
    const Node& top = first.at(1);
    // The name joins the layers 1 and 2 of the pair, then their common row 5 and column 7.
    const Node& bottom = first.at(2);
    EXPECT_EQ(top.WellGUID, bottom.WellGUID);
    EXPECT_EQ(wellOf(top)->WellName, QStringLiteral("W_12_5_7"));
    EXPECT_TRUE(wellOf(top)->isMultiNode);
    EXPECT_TRUE(top.DD);
    EXPECT_EQ(top.Hlim, 20);
    EXPECT_EQ(top.Href, 5);
    EXPECT_EQ(top.B, 2);  // the skin field holds B under a nonlinear loss
    EXPECT_EQ(bottom.C, 0.3);
    EXPECT_EQ(bottom.Href, 5);

    // Rw -5: a given conductance; QCUT rates; a DEFAULT limit that is not positive sets none.
    const Node& given = first.at(3);
    EXPECT_EQ(given.CWCMethod, Node::UserSpecified);
    EXPECT_EQ(given.CWC, 5);
    EXPECT_TRUE(given.IsQLimitOn);
    EXPECT_FALSE(given.UseQCutPercentage);
    EXPECT_EQ(given.QfrcmxD, 100);
    EXPECT_EQ(first.at(4).CWCMethod, Node::NoWellLoss);
    EXPECT_FALSE(first.at(4).IsQLimitOn);
    // A lone node without a label has no changing place to be named after, so it gets this fixed
    // name.
    EXPECT_EQ(wellOf(first.at(4))->WellName, QStringLiteral("SingleNodeWell"));
    // Keyword letters inside a site label stay in it.
    EXPECT_EQ(wellOf(first.at(5))->WellName, QStringLiteral("MNDD"));
    EXPECT_FALSE(first.at(5).DD);

    // ITMP -1 reuses, ADD after it adds to the reused nodes (as the engine keeps its count); a
    // percent DEFAULT limit goes to later lines.
    EXPECT_FALSE(mnw->PeriodInUse(1));
    // The six reused nodes and the two added ones are stored together as this period's own row,
    // reused ones first, so the period no longer depends on the first one.
    const QVector<Node> third = period(2);
    ASSERT_EQ(third.size(), 8);
    EXPECT_EQ(third.at(0).cellindex3D, a.cellindex3D);
    // The line of this node carries no limit; 10 and 90 come from the DEFAULT on the line before
    // it.
    EXPECT_TRUE(third.at(7).IsQLimitOn);
    EXPECT_TRUE(third.at(7).UseQCutPercentage);
    EXPECT_EQ(third.at(7).Qfrcmn, 10);
    EXPECT_EQ(third.at(7).Qfrcmx, 90);
}

// The engine's reading of the loss type, of a node's values after Cp and QCUT, of MN without a
// radius and of a single QCUT value.
TEST_F(MNW1Package, ImportReadsLinesAsTheEngineReadsThem)
{
    // A loss record, with the type and exponent it must be read as.
    struct Loss {
        const char* line;
        int type;
        double exponent;
    };
    // The number decides as much as the word: LINEAR with 2.5 is nonlinear, NONLINEAR without a
    // number is linear, and a value of 0.5 falls back to skin with the exponent at 0.
    for (const Loss& l : {Loss{"LINEAR 2.5", ZModflowMNW1Package::Nonlinear, 2.5},
                          Loss{"NONLINEAR", ZModflowMNW1Package::Linear, 0},
                          Loss{"NonLinear: 0.5", ZModflowMNW1Package::Skin, 0},
                          Loss{"use SKIN ! or LINEAR", ZModflowMNW1Package::Skin, 0}}) {
        SCOPED_TRACE(l.line);
        // Each case starts from 0, so the 2.5 read in the first one cannot linger and decide the
        // check of the next.
        mnw->exponent = 0;
        ASSERT_TRUE(import(QStringLiteral("5 508 1\n%1\n0\n-1\n-1\n").arg(l.line))) << logText.toStdString();
        EXPECT_EQ(mnw->lossType, l.type);
        EXPECT_EQ(mnw->exponent, l.exponent);
    }
    // Four nodes in the first period, then two reuses, since the importer expects an entry for
    // each of the model's three periods.
    ASSERT_TRUE(import("5 508 1\nSKIN\n4\n"
                       "1 1 1 -100 1 0.1 0 QCUT: 50 100 SITE:Low\n"
                       "2 1 1 -100 MN 1 0 0\n"
                       "1 2 2 -10 1 0.1 0 q-%cut: 20\n"
                       "2 2 2 -10 7 SKINFACTOR 0.3 /\n"
                       "-1\n-1\n"))
        << logText.toStdString();
    const QVector<Node> nodes = period(0);
    ASSERT_EQ(nodes.size(), 4);
    // Three positional values: QCUT's numbers are Hlim and Href too, as the engine takes them.
    EXPECT_TRUE(nodes.at(0).IsHeadLimitOn);
    EXPECT_EQ(nodes.at(0).Hlim, 50);
    EXPECT_EQ(nodes.at(0).Href, 100);
    EXPECT_EQ(nodes.at(0).QfrcmxD, 100);
    EXPECT_EQ(wellOf(nodes.at(0))->WellName, QStringLiteral("Low"));
    EXPECT_FALSE(wellOf(nodes.at(0))->exclude) << "a labelled well is written with its label";
    // MN on a node without a radius starts a well of its own.
    EXPECT_NE(nodes.at(1).WellGUID, nodes.at(0).WellGUID);
    EXPECT_EQ(nodes.at(1).QWval, 1);
    EXPECT_EQ(nodes.at(2).Qfrcmn, 20);
    EXPECT_EQ(nodes.at(2).Qfrcmx, 20) << "one value is both limits";
    // The engine's reader passes over words that are no numbers, a slash among them: 7 and 0.3
    // are QWval and Rw, and the values not given take their defaults.
    EXPECT_EQ(nodes.at(3).QWval, 7);
    EXPECT_EQ(nodes.at(3).Rw, 0.3);
    EXPECT_EQ(nodes.at(3).skin, 0);
    EXPECT_EQ(nodes.at(3).Href, ZModflowMNW1Cell::kNoHref);
}

// Each text breaks one thing and must make the import return false with a message that tells the
// user what it was.
TEST_F(MNW1Package, ImportRefusals)
{
    struct Case {
        const char* text;
        // A part of the expected message. Where a case gives just the general "....Failed: ", the
        // refusal is checked but not its wording.
        const char* logged;
    };
    // The limits come from the model and from the text itself: layer 4 lies outside a grid of
    // three layers, and two nodes are announced where one line follows.
    const Case cases[] = {
        {"5 508 1\nSKIN\n1\n1 1 1 -5 MULTI 1 0.1 0\n", "....Failed: Encountered the unsupported MULTI flag in line #4"},
        {"5 508 1\nSKIN\n1\n4 1 1 -5 1 0.1 0\n", "outside the model grid"},
        {"5 508 1\nSKIN\n2\n1 1 1 -5 1 0.1 0\n", "....Failed: "},
        {"5 508 1\nSKIN\n1\n0\n", "....Failed: "},  // the file ends in period 2
        // What the engine stops on, or reads as something else than it shows.
        {"1 508 1\nSKIN\n2\n1 1 1 -5 1 0.1 0\n1 1 2 -5 1 0.1 0\n-1\n-1\n",
         ", line 3: stress period 1 holds 2 well nodes, more than MXMNW (1)"},
        {"5 508 1\nNONLINEAR 3.7\n0\n-1\n-1\n", ", line 2: the well-loss exponent 3.7 exceeds the engine's maximum of 3.6"},
        {"5 508 1\nSKIN\n2\n1 1 1 -5 1 0.1 0\n\n-1\n-1\n",
         ", line 5: a blank line stands where node 2 of 2 of stress period 1 is expected"},
        {"5 508 1\nSKIN\n1\n1 1 1 -5 1 0.1 nan\n-1\n-1\n", "\"NAN\" is not a finite number (expected a value of the node"},
        {"5 508 1\nSKIN\n1\n1 1 1 -5 1 0.1 0 1E26 0 1e10\n-1\n-1\n", "Iqwgrp is 1e+10, beyond the range"},
        {"5 508 1\nSKIN\n1\n1 1 1 -5 1 0.1 0 QCUT:\n-1\n-1\n", "QCUT or Q-%CUT is not followed by Qfrcmn"},
        {"5 508 1\nSKIN\nabc\n-1\n-1\n", "\"ABC\" is not a whole number (expected ITMP)"},
        {"5 508 1 REF SP\nSKIN\n0\n-1\n-1\n", "REFerence SP is not followed by the stress period"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared for each case, as a message left by an earlier refusal could otherwise satisfy
        // the search.
        logText.clear();
        EXPECT_FALSE(import(c.text));
        EXPECT_TRUE(logText.contains(c.logged)) << logText.toStdString();
    }
    // A node whose numbers cannot be read is refused (the engine, finding a word among them, reads
    // the columns of its fixed form instead and stops on them), and nothing kept.
    logText.clear();
    // The second node line is valid, yet it must not be stored either: an import is kept whole or
    // not at all, which the empty first period confirms.
    EXPECT_FALSE(import("5 508 1\nSKIN\n2\n1 x 1 -5 1 0.1 0\n1 1 1 -5 1 0.1 0\n-1\n-1\n"));
    EXPECT_TRUE(logText.contains(", line 4: the node's first words are not its layer, row, column and Qdes (\"X\" stands "
                                 "among them), so the engine reads them from columns 1 to 40 as (3I10,F10.0), where "
                                 "\"1 x 1 -5 1\" in columns 1 to 10 is no number to it, and it stops"))
        << logText.toStdString();
    EXPECT_TRUE(period(0).isEmpty());
}

// A node line that stops before Href leaves it to the engine, which refers a drawdown limit to
// the starting head: written back, the node carries an Href the engine reads the same way (one
// beyond every head), not 0, and it reads back unchanged.
TEST_F(MNW1Package, ANodeWithoutHrefIsWrittenWithoutOne)
{
    // The first node gives a drawdown limit of 3 and stops there; the second gives 4 and an Href
    // of 12, to show that a given value is left as it is.
    ASSERT_TRUE(import("5 508 1\nSKIN\n2\n1 1 1 -5 1 0.1 0 3 DD\n1 1 2 -5 1 0.1 0 4 12 DD\n-1\n-1\n"))
        << logText.toStdString();
    QVector<Node> nodes = period(0);
    ASSERT_EQ(nodes.size(), 2);
    EXPECT_EQ(nodes.at(0).Href, ZModflowMNW1Cell::kNoHref);
    EXPECT_TRUE(nodes.at(0).DD);
    EXPECT_EQ(nodes.at(1).Href, 12);
    ASSERT_TRUE(mnw->SaveSettingsAndWells());
    ASSERT_EQ(write(), 1) << logText.toStdString();
    const QStringList written = fileLines("modflow.mnw1");
    // The pattern is anchored to the start and ends with a space, so it matches layer 1, row 1,
    // column 1 and not column 10 or 11.
    const QStringList first = written.filter(QRegularExpression("^1 1 1 "));
    ASSERT_EQ(first.size(), 1) << written.join('\n').toStdString();
    // Layer Row Column Qdes QWval Rw Skin Hlim Href DD Iqwgrp
    const QStringList fields = first.at(0).split(' ');
    // Href is the ninth word, index 8, counted on a line without MN; a node that continued a well
    // would have it one place later.
    ASSERT_GE(fields.size(), 10) << first.at(0).toStdString();
    bool number = false;
    // 3.5e38 lies just above the largest single-precision number, about 3.4e38. The parse is
    // checked on its own as well, so a word in this place is reported as such.
    EXPECT_GT(std::fabs(fields.at(8).toDouble(&number)), 3.5e38) << first.at(0).toStdString();
    EXPECT_TRUE(number);
    EXPECT_EQ(written.filter(QRegularExpression("^1 1 2 -5 1 0.1 0 4 12 DD ")).size(), 1) << written.join('\n').toStdString();

    // The written lines go through the importer again, and the placeholder must turn back into
    // kNoHref rather than stay as a very large given level.
    ASSERT_TRUE(import(written.join("\n") + "\n")) << logText.toStdString();
    nodes = period(0);
    ASSERT_EQ(nodes.size(), 2);
    EXPECT_EQ(nodes.at(0).Href, ZModflowMNW1Cell::kNoHref);
    EXPECT_EQ(nodes.at(0).Hlim, 3);
    EXPECT_TRUE(nodes.at(0).DD);
}

// Three nodes cover the forms that could be lost on the way: a radius with a linear loss and DD, a
// percent limit on an MN node, and a given conductance with rate limits on an injecting node.
TEST_F(MNW1Package, ImportedFileWritesBackTheSameNodes)
{
    const QString text = "10 508 1 REF SP: 1\nLINEAR\n3\n1 2 3 -100 0.5 0.2 0.7 DD 5 9 SITE:A\n"
                         "2 2 3 -50 MN 1 0.3 0.1 -1E26 0 2 Q-%CUT: 20 60\n3 4 5 40 1 -2 0 QCUT: 1 2\n-1\n0\n";
    ASSERT_TRUE(import(text)) << logText.toStdString();
    // Sorts a copy by cell so that nodes can be compared pairwise whatever order they were written
    // in. The three cells differ (14, 134 and 280), so no tie can pair the wrong nodes.
    const auto byCell = [](QVector<Node> nodes) {
        std::sort(nodes.begin(), nodes.end(), [](const Node& a, const Node& b) { return a.cellindex3D < b.cellindex3D; });
        return nodes;
    };
    const QVector<Node> before = byCell(period(0));
    mnw->wells[2].exclude = false;  // site labels written back
    ASSERT_TRUE(mnw->SaveSettingsAndWells());
    ASSERT_EQ(write(), 1);
    QFile written(project.folder.filePath("modflow.mnw1"));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const int wellCount = mnw->wells.size();
    ASSERT_TRUE(import(QString::fromLatin1(written.readAll())));
    EXPECT_EQ(mnw->wells.size(), wellCount) << "a new import starts from a package without the old wells";
    const QVector<Node> after = byCell(period(0));  // written well by well
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        SCOPED_TRACE(i);
        const Node& b = before.at(i);
        const Node& a = after.at(i);
        EXPECT_EQ(a.cellindex3D, b.cellindex3D);
        EXPECT_EQ(a.Q, b.Q);
        EXPECT_EQ(a.QWval, b.QWval);
        EXPECT_EQ(a.CWCMethod, b.CWCMethod);
        EXPECT_EQ(a.Rw, b.Rw);
        EXPECT_EQ(a.CWC, b.CWC);
        EXPECT_EQ(a.B, b.B);
        EXPECT_EQ(a.IsHeadLimitOn, b.IsHeadLimitOn);  // no limit is written as +-1E26 and read so
        // With the limit off, Hlim has no meaning and may differ between the two imports, so it is
        // compared just where it applies.
        if (b.IsHeadLimitOn) {
            EXPECT_EQ(a.Hlim, b.Hlim);
        }
        EXPECT_EQ(a.Href, b.Href);
        EXPECT_EQ(a.DD, b.DD);
        EXPECT_EQ(a.IsQLimitOn, b.IsQLimitOn);
        EXPECT_EQ(a.UseQCutPercentage, b.UseQCutPercentage);
        // Percent limits and rate limits sit in separate fields, and the sum covers both with one
        // check: 20 for the percent node, 1 for the rate node. UseQCutPercentage, compared above,
        // tells which kind it is.
        EXPECT_EQ(a.Qfrcmn + a.QfrcmnD, b.Qfrcmn + b.QfrcmnD);
        EXPECT_EQ(a.Qfrcmx + a.QfrcmxD, b.Qfrcmx + b.QfrcmxD);
        EXPECT_EQ(a.wellname, b.wellname);
    }
    EXPECT_FALSE(mnw->PeriodInUse(1));
    // ITMP 0 must survive as a stored empty row. Dropped, the third period would reuse the first
    // one's nodes and pump where the file says nothing does.
    EXPECT_TRUE(mnw->PeriodInUse(2));
    EXPECT_TRUE(period(2).isEmpty());
}

// Deleting a well has to reach both the stored periods and the one held in m_Cells.
TEST_F(MNW1Package, RemovingWellsRewritesOnlyThePeriodsThatHeldThem)
{
    ASSERT_TRUE(mnw->SaveCells(0, {node(0, 0, 0, -1, "A"), node(0, 1, 1, -1, "B")}, true));
    ASSERT_TRUE(mnw->SaveCells(2, {node(0, 0, 0, -1, "A")}, true));
    mnw->m_Cells = {node(0, 2, 2, -1, "A"), node(0, 3, 3, -1, "B")};
    mnw->RemoveCellsOfWells({"A"});
    ASSERT_EQ(mnw->m_Cells.size(), 1) << "the loaded period would bring them back when stored";
    EXPECT_EQ(mnw->m_Cells.at(0).WellGUID, QStringLiteral("B"));
    ASSERT_EQ(period(0).size(), 1);
    EXPECT_EQ(period(0).at(0).WellGUID, QStringLiteral("B"));
    bool found = false;
    // The last node of this period is gone but its row stays, now empty. Removing the row would
    // make the period fall back on the first one and bring well B into it.
    EXPECT_TRUE(mnw->LoadCells(2, found).isEmpty());
    EXPECT_TRUE(found);
    mnw->LoadCells(1, found);
    EXPECT_FALSE(found);  // a period without a row gets none
}

TEST_F(MNW1Package, SinkSourcesAreTheNodesWithARate)
{
    // A rate this small still counts as a source; the node at exactly zero is the one left out.
    Node tiny = node(0, 0, 0, -0.0001, "A");
    tiny.conc[0] = 3;
    ASSERT_TRUE(mnw->SaveCells(0, {node(0, 1, 1, 0, "A"), tiny}, true));
    mnw->setIncludeConcInTransportModel(true);
    QList<ss> sources = mnw->GetSinkSourceCells(nullptr, 1);  // period 2 uses period 1's nodes
    ASSERT_EQ(sources.size(), 1);
    EXPECT_EQ(sources.at(0).ITYPE, 27);
    EXPECT_EQ(sources.at(0).conc.at(0), 3);
    // Counts both nodes, the idle one included, so it can exceed the number of cells returned for
    // a period.
    EXPECT_EQ(mnw->GetSinkSourceCount(), 2);
    // With the flag off the nodes are still stored, but no sources are handed to the transport
    // model.
    mnw->setIncludeConcInTransportModel(false);
    EXPECT_TRUE(mnw->GetSinkSourceCells(nullptr, 0).isEmpty());
}

// Numbers in the name start at 1. A place that changes contributes the number of each node in
// order, repeats included, so layers 0, 1, 0 give 121; a constant place is written once, and a
// single node gives no name.
TEST(MNW1WellName, NamesFromTheChangingPlaces)
{
    const auto at = [](int layer, int row, int column) { return node(layer, row, column, -1, {}); };
    EXPECT_EQ(ZModflowMNW1Package::MakeWellName({at(0, 4, 6), at(1, 4, 6), at(2, 4, 6)}), QStringLiteral("W_123_5_7"));
    EXPECT_EQ(ZModflowMNW1Package::MakeWellName({at(0, 0, 0), at(1, 0, 0), at(0, 0, 0)}), QStringLiteral("W_121_1_1"));
    EXPECT_TRUE(ZModflowMNW1Package::MakeWellName({at(0, 0, 0)}).isEmpty());
}

// A 10 x 10 grid of three layers: the edits of the loaded period.
class MNW1Edits : public ListPackageTestProject<ZModflowMNW1Package>
{
protected:
    // Both members below have their initial values before this body runs, so `mnw` can be used
    // here. Loading creates the default well, whose key the tests then give to their nodes.
    MNW1Edits() : ListPackageTestProject(3, 10, 10, 1, 10.0, 10.0)
    {
        mnw->LoadData(0, 0, -1, true, false);
        key = mnw->wells.at(0).GUID;
    }

    ZModflowMNW1Package* mnw = package;
    QString key;
};

// Two nodes share one cell: the display adds their rates, -100 - 300 = -400, and the highlight
// averages them to -200. The second node's key matches no well in the list, and its rate counts
// all the same.
TEST_F(MNW1Edits, CellsOfSeveralWellsShowTheirSumAndHighlightTheirMean)
{
    mnw->m_Cells = {node(0, 2, 3, -100, key), node(0, 2, 3, -300, "other")};
    mnw->RefreshDisplayCells(0);
    ASSERT_EQ(mnw->displayCells().size(), 1);
    EXPECT_EQ(mnw->displayCells().at(0).values[0], -400);
    EXPECT_EQ(mnw->LayerHighlightValues(0).at(3 + 2 * 10), -200);

    // This call takes column, row, layer, the reverse of the helper's order.
    const int index = model.grid().GetCellIndex3D(3, 2, 0);
    const QList<CellPropertyRow> rows = mnw->CellInfoRows(index);
    ASSERT_EQ(rows.size(), 43);
    // The interface names the rows by kind and field.
    EXPECT_EQ((QList<int>{rows.at(0).cellLayer, rows.at(0).cellRow, rows.at(0).cellColumn}), (QList<int>{0, 2, 3}));
    EXPECT_EQ(rows.at(1).instanceNumber, 1);
    EXPECT_STREQ(rows.at(3).fieldKey, "lossType");
    // The loss type belongs to the package, not to the node, yet it is listed among the node's
    // rows.
    EXPECT_EQ(rows.at(3).valueName, ZModflowMNW1Package::Skin);
    EXPECT_STREQ(rows.at(5).fieldKey, "Q");
    EXPECT_EQ(rows.at(5).value, QStringLiteral("-100"));
    // A cell without nodes still gives two rows.
    EXPECT_EQ(mnw->CellInfoRows(model.grid().GetCellIndex3D(0, 0, 0)).size(), 2);
}

// Reset replaces the nodes of the current layer; column refinement must keep the total rate.
TEST_F(MNW1Edits, ResetFillsTheLayerAndRefinementSplitsTheRate)
{
    mnw->m_Cells = {node(1, 0, 0, -7, key)};
    model.grid().currentLayer = 0;
    ZModflowMNW1Package::CellEditRequest r = mnw->cellEditRequest(CellEditPlace::Reset, 0, 0, 0);
    // Three instances are offered for each of the layer's 100 cells, but the one with a zero rate
    // is not kept: 2 * 100 = 200 nodes, and the node of layer 1 makes 201.
    r.instances = {node(0, 0, 0, -1, key), node(0, 0, 0, -2, "other"), node(0, 0, 0, 0, key)};
    r.scope = 0;
    mnw->applyCellEdit(r);
    int inLayer = 0;
    for (const Node& n : mnw->m_Cells)
        inLayer += n.Layer == 0 ? 1 : 0;
    EXPECT_EQ(inLayer, 200);
    EXPECT_EQ(mnw->m_Cells.size(), 201);  // the other layer keeps its node

    mnw->m_Cells = {node(0, 0, 1, -100, key), node(0, 0, 2, -9, key)};
    // Column 1 is split in two, so its -100 becomes -50 in columns 1 and 2, and the node of old
    // column 2 moves to column 3 with its -9 unchanged. The result is the new column count, 1 + 2
    // + 1 = 4.
    EXPECT_EQ(mnw->RefineColumns({1, 2, 1}), 4);
    ASSERT_EQ(mnw->m_Cells.size(), 3);
    EXPECT_EQ(mnw->m_Cells.at(0).Column, 1);
    EXPECT_EQ(mnw->m_Cells.at(0).Q, -50);
    EXPECT_EQ(mnw->m_Cells.at(1).Column, 2);
    EXPECT_EQ(mnw->m_Cells.at(1).WellGUID, key);
    EXPECT_EQ(mnw->m_Cells.at(2).Column, 3);
    EXPECT_EQ(mnw->m_Cells.at(2).Q, -9);
}

TEST_F(MNW1Edits, ANewNodeOfAPackageWithoutWellsGoesToANewWell)
{
    mnw->wells.clear();
    model.grid().currentLayer = 2;
    model.grid().currentRow = 4;
    model.grid().currentColumn = 6;
    ZModflowMNW1Package::CellEditRequest r = mnw->cellEditRequest(CellEditPlace::CurrentCell, 2, 4, 6);
    ASSERT_EQ(mnw->wells.size(), 1) << "the current cell's edit makes the first well";
    // Read before the edit is applied, to show that the offered node already carries the new
    // well's key and that applying it does not make a second well.
    const QString offered = r.instances.value(0).WellGUID;
    r.instances[0].Q = -5;
    mnw->applyCellEdit(r);
    ASSERT_EQ(mnw->wells.size(), 1);
    EXPECT_EQ(mnw->wells.at(0).WellName, QStringLiteral("Well"));
    EXPECT_EQ(offered, mnw->wells.at(0).GUID);
    ASSERT_EQ(mnw->m_Cells.size(), 1);
    // Column 6, row 4, layer 2 on the 10 x 10 grid: 6 + 40 + 200 = 246.
    EXPECT_EQ(mnw->m_Cells.at(0).cellindex3D, 6 + 4 * 10 + 2 * 100);
    EXPECT_EQ(mnw->m_CurrentCellInstances.size(), 1);
}

TEST_F(MNW1Edits, ShapefileNamesEachNodesWell)
{
    project.dis->UpdateEdgeCoordinates();
    project.dis->UpdateGridPoints();
    model.grid().currentLayer = 1;
    model.packageSet().editingData = mnw;
    Node named = node(1, 2, 3, -5, key);
    // Longer than the 80 characters the shapefile column holds, so the check below sees the name
    // cut. The exported text is the node's own `wellname`, not the name of the well its key points
    // to.
    named.wellname = QString(90, 'w');
    // The first node lies on layer 0 and the second on the current layer 1, so one feature is
    // exported and its ID is 2.
    mnw->m_Cells = {node(0, 0, 0, -1, key), named};
    const QString file = project.folder.filePath("mnw1.shp");
    ASSERT_TRUE(mnw->ExportRecordsToShapefile(file));
    const OpenedShapefile shapefile(file);
    OGRLayer* layer = shapefile.layer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(shapefileFieldNames(layer), QStringList({"ID", "Layer", "Row", "Column", "WellName"}));
    ASSERT_EQ(layer->GetFeatureCount(), 1);
    OGRFeature* feature = layer->GetNextFeature();
    EXPECT_EQ(feature->GetFieldAsInteger("ID"), 2);  // counted over every layer's nodes
    EXPECT_EQ(QString::fromUtf8(feature->GetFieldAsString("WellName")), QString(80, 'w'));
    // GetNextFeature hands the feature over to the caller, who must free it. The strings read
    // above belong to the feature, so they are copied out before this.
    OGRFeature::DestroyFeature(feature);
    model.packageSet().editingData = nullptr;
}

}  // namespace
