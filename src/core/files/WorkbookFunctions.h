#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

class Workbook;
class WorkbookSheet;

// The workbook operations shared by the observation import and export and the charts.

// A new, empty workbook for a file named *.xlsx (any case); null for every other suffix.
std::unique_ptr<Workbook> createExcelBook(const QString& fileName);
// Reads one cell: cellType 1 number, 2 text, 3 boolean; false (text empty, number 0) otherwise.
bool readExcelCell(const WorkbookSheet* sheet, int row, int column, int& cellType, QString& text, double& number);
// The same, but the text only of a text cell: a number or boolean gives its number alone.
bool readExcelCellValue(const WorkbookSheet* sheet, int row, int column, int& cellType, QString& text, double& number);
// A number as readExcelCell gives it as text: a whole number without decimals, others with 17 digits.
QString excelNumberText(double number);
bool excelNumberToDateTime(const Workbook* book, double serial, QDateTime& result);
// Day number of the spreadsheet 1900 date system (which counts a 29 February 1900).
int toExcelSerialDate(int day, int month, int year);
