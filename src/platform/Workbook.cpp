/*
 * Holds a workbook in memory and converts between its serial day numbers and calendar dates.
 * Sheets, fonts and formats are owned here and handed out as raw pointers, which the reader and
 * writer classes use to fill or store the book. Loading replaces the whole content, and a failed
 * load leaves the book empty with the reason in m_error.
 */
#include "platform/Workbook.h"

#include "platform/WorkbookReader.h"
#include "platform/WorkbookWriter.h"

#include <QDate>
#include <QRegularExpression>

#include <cmath>

namespace {
// Day 0 of the 1900 system is 31 December 1899; the system counts a 29 February 1900 that never
// was (serial 60), so from 1 March 1900 on the days are counted from 30 December 1899.
const QDate kEpoch1900Late(1899, 12, 30);
// With this origin serial 59 is 28 February 1900; with the later one serial 61 is 1 March 1900.
const QDate kEpoch1900Early(1899, 12, 31);
const QDate kEpoch1904(1904, 1, 1);
}  // namespace

Workbook::Workbook() = default;
Workbook::~Workbook() = default;

void Workbook::clear()
{
    // Destroys the owned objects, so pointers obtained earlier from addSheet, addFont or addFormat
    // dangle afterwards. m_error is left alone, which lets load() clear the book after storing the
    // reader's message.
    m_sheets.clear();
    m_formats.clear();
    m_fonts.clear();
    m_numFormats.clear();
    m_nextNumFormat = WorkbookFormat::FirstCustomNumberFormat;
    m_date1904 = false;
}

bool Workbook::load(const QString& path)
{
    // The reader appends to the book, so old content has to go first.
    clear();
    WorkbookReader reader(*this);
    if (!reader.read(path)) {
        m_error = reader.errorMessage();
        clear();
        return false;
    }
    m_error.clear();
    return true;
}

bool Workbook::save(const QString& path)
{
    WorkbookWriter writer(*this);
    if (!writer.write(path)) {
        m_error = writer.errorMessage();
        return false;
    }
    m_error.clear();
    return true;
}

WorkbookSheet* Workbook::getSheet(int index) const
{
    if (index < 0 || index >= sheetCount())
        return nullptr;
    return m_sheets[size_t(index)].get();
}

WorkbookSheet* Workbook::addSheet(const QString& name)
{
    // Spreadsheet programs refuse a file whose sheet names break these rules.
    static const QRegularExpression forbidden(QStringLiteral("[\\[\\]:*?/\\\\]"));
    if (name.isEmpty() || name.size() > 31 || name.contains(forbidden) || name.startsWith('\'')
        || name.endsWith('\'')) {
        m_error = QStringLiteral("\"%1\" is not a valid sheet name.").arg(name);
        return nullptr;
    }
    // Names that differ only in case, such as "Data" and "data", count as the same name.
    for (const auto& sheet : m_sheets) {
        if (sheet->name().compare(name, Qt::CaseInsensitive) == 0) {
            m_error = QStringLiteral("A sheet named \"%1\" already exists.").arg(name);
            return nullptr;
        }
    }
    // The vector holds pointers, so a sheet's address stays valid when later additions make the
    // vector grow.
    m_sheets.push_back(std::make_unique<WorkbookSheet>(this, name));
    return m_sheets.back().get();
}

WorkbookFont* Workbook::addFont()
{
    m_fonts.push_back(std::make_unique<WorkbookFont>());
    return m_fonts.back().get();
}

WorkbookFormat* Workbook::addFormat()
{
    m_formats.push_back(std::make_unique<WorkbookFormat>());
    return m_formats.back().get();
}

int Workbook::addCustomNumFormat(const QString& formatText)
{
    // A text that is already registered gets its existing id back; in an empty book the first new
    // text gets 164 and the next 165.
    for (auto it = m_numFormats.cbegin(); it != m_numFormats.cend(); ++it)
        if (it.value() == formatText)
            return it.key();
    const int id = m_nextNumFormat++;
    m_numFormats.insert(id, formatText);
    return id;
}

bool Workbook::isDateFormat(int id) const
{
    // Ids in these ranges count as dates without a look at any stored format text.
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47) || (id >= 27 && id <= 36) || (id >= 50 && id <= 58))
        return true;
    const auto it = m_numFormats.constFind(id);
    if (it == m_numFormats.cend())
        return false;
    // Date and time letters outside quoted text, escapes and bracketed colours or locales.
    QString code = it.value();
    // Without this step the "d" of [Red] or the letters of a quoted unit would make a plain number
    // format look like a date: [Red]0.00 is reduced to 0.00, which holds no date letter.
    code.remove(QRegularExpression(QStringLiteral("\"[^\"]*\"|\\\\.|\\[[^\\]]*\\]")));
    return code.contains(QRegularExpression(QStringLiteral("[dDmMyYhHsS]")));
}

bool Workbook::dateUnpack(double serial, int* year, int* month, int* day, int* hour, int* minute,
                          int* second, int* msec) const
{
    // Also keeps NaN and infinity away from the integer conversion below. The outputs are
    // untouched when this returns false.
    if (!std::isfinite(serial) || serial < 0.0 || serial > 2958466.0)
        return false;
    const double whole = std::floor(serial);
    const long long days = static_cast<long long>(whole);
    // The fraction of a day in whole milliseconds: 0.75 gives 64800000, which the divisions below
    // split into 18 hours and no remainder.
    long long ms = std::llround((serial - whole) * 86400000.0);
    QDate date;
    if (m_date1904) {
        date = kEpoch1904.addDays(days);
    } else if (days == 60) {
        *year = 1900;
        *month = 2;
        *day = 29;
    } else {
        date = (days < 60 ? kEpoch1900Early : kEpoch1900Late).addDays(days);
    }
    // For serial 60 date is still the invalid default, because QDate has no 29 February 1900; the
    // values set above must not be overwritten then.
    if (date.isValid()) {
        *year = date.year();
        *month = date.month();
        *day = date.day();
    }
    *hour = int(ms / 3600000);
    ms %= 3600000;
    *minute = int(ms / 60000);
    ms %= 60000;
    *second = int(ms / 1000);
    *msec = int(ms % 1000);
    return true;
}

double Workbook::datePack(int year, int month, int day, int hour, int minute, int second, int msec) const
{
    double serial = 0.0;
    const QDate date(year, month, day);
    if (m_date1904) {
        // Serial 0 is 1 January 1904 itself in this system.
        serial = double(kEpoch1904.daysTo(date));
    } else if (year == 1900 && month == 2 && day == 29) {
        serial = 60.0;
    } else {
        // Counted from the later origin first: 1 March 1900 gives 61 and is kept, while 28
        // February 1900 gives 60 and is counted again from the earlier origin as 59. This mirrors
        // the choice in dateUnpack.
        const qint64 late = kEpoch1900Late.daysTo(date);
        serial = double(late > 60 ? late : kEpoch1900Early.daysTo(date));
    }
    // The time of day becomes a fraction of a day, so 18:00 adds 0.75.
    return serial + (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + msec) / 86400000.0;
}
