/*
 * Checks the spreadsheet layer from both ends. Books built through Workbook are saved into a
 * temporary folder, then either loaded again and compared cell by cell, or unzipped and compared
 * as raw XML. A stored workbook from the test data is read as well, and damaged input must be
 * refused with an error text. Cells are read through readExcelCell and dates through
 * excelNumberToDateTime, so these free functions are tested together with the classes. The tests
 * share no books or folders and can run in any order.
 */
#include "core/files/WorkbookFunctions.h"
#include "platform/Workbook.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// What a cell must read as. Type 1 is a number, 2 a text, 3 a truth value and 0 a cell that was
// never written. A number also has a text form ("3.5"), a truth value reads as "1" or "0" with the
// same number, and a text has the number 0.
struct CellValue {
    int type;
    const char* text;
    double number;
};

void expectCell(const WorkbookSheet* sheet, int row, int column, const CellValue& expected)
{
    // The outputs start at -1, which no expectation here uses for the type or the number, so a
    // reader that leaves them untouched fails even on an empty cell, where both must be 0.
    int type = -1;
    QString text;
    double number = -1;
    const bool readable = readExcelCell(sheet, row, column, type, text, number);
    // The return value must agree with the type: true for 1 to 3, false for an empty cell.
    EXPECT_EQ(readable, expected.type >= 1 && expected.type <= 3) << row << "," << column;
    EXPECT_EQ(type, expected.type) << row << "," << column;
    EXPECT_EQ(text, QString(expected.text)) << row << "," << column;
    EXPECT_DOUBLE_EQ(number, expected.number) << row << "," << column;
}

QDateTime dateOf(const Workbook& book, double serial)
{
    QDateTime result;
    // An EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(excelNumberToDateTime(&book, serial, result)) << serial;
    return result;
}

}  // namespace

// Serial 1 is 1 January 1900, and the system counts a 29 February 1900 as 60. That is why 1 March
// 1900 is 61 although it was the 60th day of that year.
TEST(Workbook, SerialDatesOfThe1900System)
{
    struct Case { int day, month, year, serial; };
    const Case cases[] = {{1, 1, 1900, 1}, {28, 2, 1900, 59}, {29, 2, 1900, 60}, {1, 3, 1900, 61},
                          {1, 1, 2000, 36526}, {15, 6, 2021, 44362}};
    Workbook book;
    for (const Case& c : cases) {
        EXPECT_EQ(toExcelSerialDate(c.day, c.month, c.year), c.serial) << c.day << "/" << c.month << "/" << c.year;
        // Serial 60 can be made from day, month and year but has no real date to turn back into,
        // so it is left out here and tested for refusal below.
        if (c.serial != 60) {
            EXPECT_EQ(dateOf(book, c.serial), QDateTime(QDate(c.year, c.month, c.day), QTime(0, 0)));
            EXPECT_DOUBLE_EQ(book.datePack(c.year, c.month, c.day), c.serial);
        }
    }
    QDateTime leap;
    EXPECT_FALSE(excelNumberToDateTime(&book, 60, leap)) << "29 February 1900 never was";
    // A time that rounds up to midnight moves to the next day.
    EXPECT_EQ(dateOf(book, 36526.9999999999), QDateTime(QDate(2000, 1, 2), QTime(0, 0)));
    // Half a day plus one second. The sum is not exact in binary, so the time has to be rounded to
    // come out at exactly 12:00:01.
    EXPECT_EQ(dateOf(book, 44362.5 + 1.0 / 86400), QDateTime(QDate(2021, 6, 15), QTime(12, 0, 1)));
}

TEST(Workbook, CreateBookBySuffix)
{
    // The suffix is matched regardless of case, and a name with another suffix or none gives no
    // book.
    EXPECT_NE(createExcelBook("out.XLSX"), nullptr);
    EXPECT_EQ(createExcelBook("out.csv"), nullptr);
    EXPECT_EQ(createExcelBook("out"), nullptr);
}

TEST(Workbook, WrittenBookReadsBackCellForCell)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/export.xlsx";
    {
        // The writing book lives only in this block, so what is checked afterwards comes from the
        // file. The fonts, formats and sheets it hands out are used only while it lives.
        auto book = createExcelBook(path);
        ASSERT_TRUE(book);
        WorkbookFont* bold = book->addFont();
        bold->setBold(true);
        WorkbookFormat* header = book->addFormat();
        header->setFont(bold);
        header->setFillPattern(WorkbookFormat::FillSolid);
        header->setPatternForegroundColor(QColor(200, 220, 255));
        header->setBorder(WorkbookFormat::BorderThin);
        header->setWrap(true);
        WorkbookFormat* dateStyle = book->addFormat();
        // A date is written as a plain number; this format is what lets isDate tell cell (2, 3)
        // from an ordinary number such as 3.5.
        dateStyle->setNumFormat(book->addCustomNumFormat("mm/dd/yyyy hh:mm:ss"));

        WorkbookSheet* sheet = book->addSheet("ObservationPoints");
        ASSERT_TRUE(sheet);
        EXPECT_EQ(book->addSheet("observationpoints"), nullptr) << "sheet names are unique regardless of case";
        // A refused name gives null and leaves no sheet behind: the count after loading is 2.
        EXPECT_EQ(book->addSheet("bad/name"), nullptr);
        // The column range includes its last column, as the width read back for column 5 shows.
        sheet->setCol(0, 5, 20);
        EXPECT_TRUE(sheet->writeStr(0, 0, "Name <&> \"quoted\"", header));
        EXPECT_TRUE(sheet->writeStr(1, 0, "  padded  "));
        EXPECT_TRUE(sheet->writeStr(2, 0, "Name <&> \"quoted\""));
        EXPECT_TRUE(sheet->writeNum(1, 1, 3.0));
        EXPECT_TRUE(sheet->writeNum(1, 2, 3.5));
        EXPECT_TRUE(sheet->writeNum(1, 3, 1e10));
        EXPECT_TRUE(sheet->writeBool(2, 1, true));
        EXPECT_TRUE(sheet->writeBool(2, 2, false));
        EXPECT_TRUE(sheet->writeNum(2, 3, book->datePack(2021, 6, 15, 8, 30, 0), dateStyle));
        // Rows and columns count from 0, so this is cell AB31: a column name of two letters, far
        // from the other cells.
        EXPECT_TRUE(sheet->writeNum(30, 27, -0.125));
        EXPECT_FALSE(sheet->writeNum(-1, 0, 1.0));
        ASSERT_TRUE(book->addSheet("Empty"));
        ASSERT_TRUE(book->save(path)) << book->errorMessage().toStdString();
    }

    Workbook book;
    ASSERT_TRUE(book.load(path)) << book.errorMessage().toStdString();
    ASSERT_EQ(book.sheetCount(), 2);
    EXPECT_EQ(book.getSheet(1)->name(), "Empty");
    // lastRow is one past the last row in use: 0 for an empty sheet, 31 when the lowest cell is in
    // row 30.
    EXPECT_EQ(book.getSheet(1)->lastRow(), 0);
    const WorkbookSheet* sheet = book.getSheet(0);
    EXPECT_EQ(sheet->name(), "ObservationPoints");
    EXPECT_EQ(sheet->lastRow(), 31);
    EXPECT_DOUBLE_EQ(sheet->colWidth(5), 20);
    expectCell(sheet, 0, 0, {2, "Name <&> \"quoted\"", 0});
    // readExcelCell trims the text, while readStr on the next line returns the spaces as they were
    // stored.
    expectCell(sheet, 1, 0, {2, "padded", 0});
    EXPECT_EQ(sheet->readStr(1, 0), "  padded  ");
    expectCell(sheet, 2, 0, {2, "Name <&> \"quoted\"", 0});
    expectCell(sheet, 1, 1, {1, "3", 3.0});
    expectCell(sheet, 1, 2, {1, "3.5", 3.5});
    // The text form of a large whole number has all its digits and no exponent.
    expectCell(sheet, 1, 3, {1, "10000000000", 1e10});
    expectCell(sheet, 2, 1, {3, "1", 1});
    expectCell(sheet, 2, 2, {3, "0", 0});
    expectCell(sheet, 30, 27, {1, "-0.125", -0.125});
    expectCell(sheet, 5, 5, {0, "", 0});
    EXPECT_TRUE(sheet->isDate(2, 3));
    EXPECT_FALSE(sheet->isDate(1, 2));
    EXPECT_EQ(dateOf(book, sheet->readNum(2, 3)), QDateTime(QDate(2021, 6, 15), QTime(8, 30)));
    // Stops the test before the next line would go through a null pointer.
    ASSERT_TRUE(sheet->cellFormat(0, 0) && sheet->cellFormat(0, 0)->font());
    EXPECT_TRUE(sheet->cellFormat(0, 0)->font()->bold());
}

// Nothing here is written by the test, so a mistake made alike in writing and in reading cannot
// cancel itself out.
TEST(Workbook, ReadsWorkbookSavedBySpreadsheetProgram)
{
    Workbook book;
    ASSERT_TRUE(book.load(QStringLiteral(GV_PLATFORM_TEST_DATA) + "/observations.xlsx"))
        << book.errorMessage().toStdString();
    ASSERT_EQ(book.sheetCount(), 2);
    EXPECT_EQ(book.getSheet(0)->name(), "ObservationPoints.csv");
    const WorkbookSheet* points = book.getSheet(0);
    EXPECT_EQ(points->lastRow(), 4);
    expectCell(points, 0, 0, {2, "Name", 0});
    expectCell(points, 1, 0, {2, "Well A", 0});
    expectCell(points, 1, 1, {1, "1", 1});
    expectCell(points, 1, 2, {1, "12.5", 12.5});
    expectCell(points, 1, 3, {3, "1", 1});
    expectCell(points, 2, 2, {1, "-3", -3});
    expectCell(points, 2, 3, {3, "0", 0});
    expectCell(points, 3, 2, {1, "10000000000", 1e10});
    EXPECT_TRUE(points->isDate(1, 4));
    EXPECT_EQ(dateOf(book, points->readNum(1, 4)), QDateTime(QDate(2021, 6, 15), QTime(8, 30)));
    EXPECT_EQ(dateOf(book, points->readNum(2, 4)), QDateTime(QDate(2000, 1, 1), QTime(0, 0)));
    // Serial 61, the first one after the day that never was.
    EXPECT_EQ(dateOf(book, points->readNum(3, 4)), QDateTime(QDate(1900, 3, 1), QTime(0, 0)));
    const WorkbookSheet* head = book.getSheet(1);
    expectCell(head, 1, 0, {2, "Well B", 0});
    expectCell(head, 1, 2, {1, "101.75", 101.75});
}

TEST(Workbook, DamagedFilesAreRefused)
{
    QTemporaryDir dir;
    const QString notZip = dir.path() + "/text.xlsx";
    ASSERT_TRUE(testsupport::writeWholeFile(notZip, "plain text"));
    Workbook book;
    EXPECT_FALSE(book.load(notZip));
    EXPECT_FALSE(book.errorMessage().isEmpty());
    EXPECT_FALSE(book.load(dir.path() + "/missing.xlsx"));

    // A sheet whose text cell names a string that does not exist.
    const QString broken = dir.path() + "/broken.xlsx";
    {
        // Builds the smallest workbook by hand: one sheet whose cell A1 points to shared string 7,
        // in an archive that has no shared strings.
        QuaZip zip(broken);
        ASSERT_TRUE(zip.open(QuaZip::mdCreate));
        // An ASSERT in here leaves only the lambda, not the test. Each part is closed before the
        // next is added, because an archive is written one part at a time.
        const auto add = [&](const char* name, const QByteArray& bytes) {
            QuaZipFile part(&zip);
            ASSERT_TRUE(part.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
            part.write(bytes);
            part.close();
        };
        add("xl/workbook.xml", "<workbook><sheets><sheet name=\"S\" r:id=\"rId1\" xmlns:r=\"x\"/></sheets></workbook>");
        add("xl/_rels/workbook.xml.rels",
            "<Relationships><Relationship Id=\"rId1\" Type=\"t\" Target=\"worksheets/sheet1.xml\"/></Relationships>");
        add("xl/worksheets/sheet1.xml", "<worksheet><sheetData><row r=\"1\"><c r=\"A1\" t=\"s\"><v>7</v></c></row></sheetData></worksheet>");
        // Closing writes the archive's directory, without which it could not be opened again.
        zip.close();
    }
    EXPECT_FALSE(book.load(broken));
    // A load that fails midway must not leave the sheets it had already found.
    EXPECT_EQ(book.sheetCount(), 0);
}

// The sheet part as written, byte for byte: rows and cells in grid order whatever the order they
// were written in, numbers with 17 significant digits, texts as shared-string indices, errors for
// values that are not finite, column widths and styles.
TEST(Workbook, SheetPartHoldsItsCellsInGridOrder)
{
    QTemporaryDir dir;
    const QString path = dir.path() + "/order.xlsx";
    {
        Workbook book;
        // The first added format becomes style 1; cells written without one have no style
        // attribute.
        WorkbookFormat* style = book.addFormat();
        WorkbookSheet* sheet = book.addSheet("Values");
        sheet->setCol(1, 2, 12.5);
        sheet->writeNum(4, 2, 0.1, style);
        // Written first, yet it gets string index 1: the indices follow the grid, where "first" in
        // A1 comes earlier. The two cells holding "first" share index 0.
        sheet->writeStr(4, 0, "second");
        sheet->writeNum(0, 27, 1e20);
        sheet->writeNum(0, 1, -1.25e-7);
        sheet->writeStr(0, 0, "first");
        sheet->writeStr(1, 0, "first");
        // Not a number becomes the error #NUM!, while writeError below gives #N/A when no code is
        // passed.
        sheet->writeNum(1, 1, std::nan(""));
        sheet->writeNum(1, 2, 36526.25);
        sheet->writeNum(1, 3, 3);
        sheet->writeBool(2, 0, true);
        sheet->writeBlank(2, 1, style);
        sheet->writeError(2, 2);
        // Column 701 is ZZ, the last name of two letters: 26 single letters and 676 pairs make 702
        // columns, counted from 0. The sign of the negative zero is not written.
        sheet->writeNum(2, 701, -0.0);
        ASSERT_TRUE(book.save(path)) << book.errorMessage().toStdString();
    }
    QuaZip zip(path);
    ASSERT_TRUE(zip.open(QuaZip::mdUnzip));
    // The part has to be chosen before it is opened, since QuaZipFile opens the archive's current
    // file.
    ASSERT_TRUE(zip.setCurrentFile("xl/worksheets/sheet1.xml"));
    QuaZipFile part(&zip);
    ASSERT_TRUE(part.open(QIODevice::ReadOnly));
    // Row 4 is missing from the text because no cell was written in it.
    EXPECT_EQ(part.readAll().toStdString(),
              std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                          "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
                          "<cols><col min=\"2\" max=\"2\" width=\"12.5\" customWidth=\"1\"/>"
                          "<col min=\"3\" max=\"3\" width=\"12.5\" customWidth=\"1\"/></cols><sheetData>"
                          "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\"><v>-1.2499999999999999e-07</v></c>"
                          "<c r=\"AB1\"><v>1e+20</v></c></row>"
                          "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>0</v></c><c r=\"B2\" t=\"e\"><v>#NUM!</v></c>"
                          "<c r=\"C2\"><v>36526.25</v></c><c r=\"D2\"><v>3</v></c></row>"
                          "<row r=\"3\"><c r=\"A3\" t=\"b\"><v>1</v></c><c r=\"B3\" s=\"1\"/>"
                          "<c r=\"C3\" t=\"e\"><v>#N/A</v></c><c r=\"ZZ3\"><v>0</v></c></row>"
                          "<row r=\"5\"><c r=\"A5\" t=\"s\"><v>1</v></c><c r=\"C5\" s=\"1\"><v>0.10000000000000001</v></c>"
                          "</row></sheetData></worksheet>\n"));
}
