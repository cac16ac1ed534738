#pragma once

#include <QMap>
#include <QString>

#include <memory>
#include <vector>

#include "platform/WorkbookFormat.h"
#include "platform/WorkbookSheet.h"

class QIODevice;

// An Office Open XML spreadsheet (.xlsx): a zip of XML parts. Reads what spreadsheet programs
// write (shared and inline strings, booleans, errors, number formats, the 1904 date system) and
// writes files that they open (styles, column widths, shared strings).
class Workbook
{
public:
    Workbook();
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    bool load(const QString& path);
    bool save(const QString& path);
    QString errorMessage() const { return m_error; }

    int sheetCount() const { return int(m_sheets.size()); }
    WorkbookSheet* getSheet(int index) const;
    WorkbookSheet* addSheet(const QString& name);

    WorkbookFont* addFont();
    WorkbookFormat* addFormat();
    // Identifier of a custom number format, to give to WorkbookFormat::setNumFormat.
    int addCustomNumFormat(const QString& formatText);
    QString numFormatText(int id) const { return m_numFormats.value(id); }
    bool isDateFormat(int id) const;

    bool isDate1904() const { return m_date1904; }
    // Serial day number of the book's date system to calendar date and time of day.
    bool dateUnpack(double serial, int* year, int* month, int* day, int* hour, int* minute,
                    int* second, int* msec) const;
    double datePack(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                    int msec = 0) const;

private:
    friend class WorkbookReader;
    friend class WorkbookWriter;

    void clear();

    std::vector<std::unique_ptr<WorkbookSheet>> m_sheets;
    std::vector<std::unique_ptr<WorkbookFont>> m_fonts;
    std::vector<std::unique_ptr<WorkbookFormat>> m_formats;
    QMap<int, QString> m_numFormats;  // custom number formats by id
    int m_nextNumFormat = WorkbookFormat::FirstCustomNumberFormat;
    bool m_date1904 = false;
    QString m_error;
};
