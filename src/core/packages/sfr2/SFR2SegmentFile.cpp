/*
 * Converts stream segments to and from the text of the segment editor's file. compose() writes the
 * newest layout; read() checks the marker, takes the version and the count, and lets readSegment
 * fetch the lines of one segment after another from a shared SegmentLines. Both directions take
 * their column order from the package's segment field table, so a change to that table changes the
 * file format.
 */
#include "core/packages/sfr2/SFR2SegmentFile.h"

#include "core/packages/base/RecordFieldTable.h"
#include "core/packages/sfr2/ZModflowSFR2Package.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringList>

namespace {

const char* const kSegmentMarker = "#StreamSegments";
// Must stay above 1.15, or read() would stop at DEPTH2 in the files compose() writes.
const char* const kSegmentFileVersion = "1.2";

QString segmentNumber(double value)
{
    // Fifteen significant digits keep decimal input such as 0.1 as typed, though not each double
    // bit for bit.
    return QString::number(value, 'G', 15);
}

// The fields of the file's lines, one list per line; lines past the end are empty.
class SegmentLines
{
public:
    explicit SegmentLines(QIODevice& device) : m_device(device) {}

    QString nextLine()
    {
        // Past the end the line is empty, so its field list is empty too and each number asked of
        // it becomes 0.
        if (m_device.atEnd())
            return QString();
        return QString::fromLocal8Bit(m_device.readLine());
    }
    QStringList nextFields()
    {
        static const QRegularExpression separators(QStringLiteral("[,\\s]"));
        // Empty parts are dropped, which lets a comma and a blank stand together as one separator.
        // It also means that "1,,3" gives two fields, so a column is kept by writing 0 and not by
        // leaving it blank.
        return nextLine().split(separators, Qt::SkipEmptyParts);
    }

private:
    QIODevice& m_device;
};

int segmentIntField(const QStringList& fields, int i)
{
    // A field beyond the list is an empty string, which converts to 0.
    return fields.value(i).toInt();
}

double segmentDoubleField(const QStringList& fields, int i)
{
    return fields.value(i).toDouble();
}

// Files up to version 1.0 lack ROUGHBK (it is ROUGHCH) and the cross section; up to 1.15 the
// values after DEPTH2.
ZModflowSFR2Segment readSegment(SegmentLines& lines, double version)
{
    const RecordFieldTable<ZModflowSFR2Segment>& table = ZModflowSFR2Package::segmentFields();
    const bool withoutRoughbk = version <= 1.0;
    // Newer files run to the table's last column; the others stop at the column of DEPTH2.
    const int lastColumn = version > 1.15 ? table.cellFileColumnCount() - 1 : table.find("depth2")->cellFileColumn();
    ZModflowSFR2Segment s;
    const QStringList f = lines.nextFields();
    int column = 0;
    for (const RecordField<ZModflowSFR2Segment>* field : table.cellFileFields()) {
        if (field->cellFileColumn() > lastColumn)
            break;
        // Skips the member without advancing the file column, because the old line has no value
        // for it. ROUGHCH is then column 9 and WIDTH1 column 10, where later versions have
        // ROUGHBK.
        if (withoutRoughbk && field->realMember() == &ZModflowSFR2Segment::roughbk)
            continue;
        field->set(s, field->isWhole() ? double(segmentIntField(f, column)) : segmentDoubleField(f, column));
        ++column;
    }
    // Returns before the cross section is read; reading on would take the next segments' lines for
    // points.
    if (withoutRoughbk) {
        s.roughbk = s.roughch;
        return s;
    }
    // Reads one line per point a new segment holds. That number has to be the eight that compose()
    // writes, or the following segments would start at the wrong line.
    for (auto& point : s.eightpoint) {
        const QStringList xz = lines.nextFields();
        point = {segmentDoubleField(xz, 0), segmentDoubleField(xz, 1)};
    }
    return s;
}

}  // namespace

QByteArray SFR2SegmentFile::compose(const QList<ZModflowSFR2Segment>& segments)
{
    QString text = QString::fromLatin1(kSegmentMarker) + QStringLiteral("\r\n");
    text += QString::fromLatin1(kSegmentFileVersion) + QStringLiteral("\r\n");
    text += QString::number(segments.size()) + QStringLiteral("\r\n");
    for (const ZModflowSFR2Segment& s : segments) {
        text += ZModflowSFR2Package::segmentFields().cellFileValues(s, &segmentNumber).join(QLatin1Char(','))
                + QStringLiteral("\r\n");
        for (int i = 0; i < 8; ++i) {
            // A list with fewer than eight points is filled up with 0,0, so the number of lines
            // per segment stays fixed.
            const QPair<double, double> point = s.eightpoint.value(i);
            text += segmentNumber(point.first) + QLatin1Char(',') + segmentNumber(point.second) + QStringLiteral("\r\n");
        }
    }
    return text.toLocal8Bit();
}

SFR2SegmentFile::ReadResult SFR2SegmentFile::read(QIODevice& device)
{
    ReadResult result;
    SegmentLines lines(device);
    if (!lines.nextLine().contains(QString::fromLatin1(kSegmentMarker), Qt::CaseInsensitive)) {
        result.status = NoMarker;
        return result;
    }
    const QStringList versionFields = lines.nextFields();
    // An empty version line counts as 1.0, and one that is no number converts to 0; both select
    // the oldest layout.
    const double version = versionFields.isEmpty() ? 1.0 : versionFields.first().toDouble();
    // The count alone decides how many segments are read. A missing or unreadable one gives 0, and
    // the result is then an empty list with status Ok.
    const int count = lines.nextFields().value(0).toInt();
    for (int i = 0; i < count; ++i)
        result.segments.append(readSegment(lines, version));
    return result;
}
