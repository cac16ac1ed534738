/*
 * Reads workbook cells and converts between numbers, text and dates, keeping no state between
 * calls. readExcelCell() builds on readExcelCellValue() and adds the text of numbers and booleans.
 * Serial numbers become dates through the workbook, while the way back is plain arithmetic that
 * needs none.
 */
#include "core/files/WorkbookFunctions.h"

#include "platform/Workbook.h"

#include <QFileInfo>

#include <cmath>
#include <limits>

std::unique_ptr<Workbook> createExcelBook(const QString& fileName)
{
    if (QFileInfo(fileName).suffix().toLower() != QLatin1String("xlsx"))
        return nullptr;
    return std::make_unique<Workbook>();
}

QString excelNumberText(double number)
{
    // The range is tested before the cast because converting a double that does not fit an int is
    // undefined. 3.0 gives "3"; 3e9 is whole but too large and takes the 17-digit form, as does
    // NaN, which never equals itself.
    const bool wholeInt = std::floor(number) == number && number >= std::numeric_limits<int>::min()
                          && number <= std::numeric_limits<int>::max();
    return wholeInt ? QString::number(static_cast<int>(number)) : QString::number(number, 'g', 17);
}

bool readExcelCellValue(const WorkbookSheet* sheet, int row, int column, int& cellType, QString& text, double& number)
{
    text.clear();
    number = 0.0;
    cellType = sheet ? sheet->cellType(row, column) : WorkbookSheet::CellEmpty;
    switch (cellType) {
    case WorkbookSheet::CellNumber:
        number = sheet->readNum(row, column);
        return true;
    case WorkbookSheet::CellString:
        text = sheet->readStr(row, column).simplified();
        return true;
    case WorkbookSheet::CellBoolean:
        number = sheet->readBool(row, column) ? 1.0 : 0.0;
        return true;
    default:
        return false;
    }
}

bool readExcelCell(const WorkbookSheet* sheet, int row, int column, int& cellType, QString& text, double& number)
{
    if (!readExcelCellValue(sheet, row, column, cellType, text, number))
        return false;
    if (cellType != WorkbookSheet::CellString)
        text = excelNumberText(number);
    return true;
}

bool excelNumberToDateTime(const Workbook* book, double serial, QDateTime& result)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, msec = 0;
    if (!book || !book->dateUnpack(serial, &year, &month, &day, &hour, &minute, &second, &msec))
        return false;
    // QTime is invalid with any part out of range, so overflow is carried from the smallest unit
    // up, and the order matters: 23:59:59 with 1000 ms becomes 0:00:00 on the next day.
    if (msec > 999) {
        msec -= 1000;
        ++second;
    }
    if (second > 59) {
        second -= 60;
        ++minute;
    }
    if (minute > 59) {
        minute -= 60;
        ++hour;
    }
    int carryDays = 0;
    if (hour > 23) {
        hour -= 24;
        carryDays = 1;
    }
    result = QDateTime(QDate(year, month, day).addDays(carryDays), QTime(hour, minute, second, msec));
    return result.isValid();
}

int toExcelSerialDate(int day, int month, int year)
{
    // This day is not in the Gregorian calendar; the formula below would give it the number of 1
    // March.
    if (day == 29 && month == 2 && year == 1900)
        return 60;
    // Julian day number, integer formula of Fliegel and Van Flandern.
    const int a = (month - 14) / 12;
    // The term a is -1 for January and February and 0 for the other months, which counts those two
    // as the end of the year before and puts the leap day last.
    const int julianDay = (1461 * (year + 4800 + a)) / 4 + (367 * (month - 2 - 12 * a)) / 12
                          - (3 * ((year + 4900 + a) / 100)) / 4 + day - 32075;
    // 1 January 1900 is Julian day 2415021, which gives 2 and then 1. 28 February gives 60 and
    // then 59, while 1 March gives 61 and keeps it, leaving 60 for the extra day.
    const int serial = julianDay - 2415019;
    return serial > 60 ? serial : serial - 1;
}
