/*
 * Writes stream segments as a text file and reads them back, including older layouts. The file has
 * a marker line, a version line and a count, then for each segment one line of fields and, above
 * version 1.0, lines of point pairs. compose writes a single layout, while readSegment picks the
 * fields by version. Fields have no names, so their order must agree in both.
 */
#include "packages/SFR2SegmentFile.h"

#include <QIODevice>
#include <QRegularExpression>
#include <QStringList>

namespace {

const char* const kSegmentMarker = "#StreamSegments";
const char* const kSegmentFileVersion = "1.2";

// Writes up to 15 significant digits: 0.1 stays "0.1", but a third becomes 0.333333333333333 and
// may not read back as the identical double.
QString segmentNumber(double value)
{
    return QString::number(value, 'G', 15);
}

// The fields of the file's lines, one list per line; lines past the end are empty.
class SegmentLines
{
public:
    explicit SegmentLines(QIODevice& device) : m_device(device) {}

    QString nextLine()
    {
        if (m_device.atEnd())
            return QString();
        return QString::fromLocal8Bit(m_device.readLine());
    }
    QStringList nextFields()
    {
        static const QRegularExpression separators(QStringLiteral("[,\\s]"));
        // Empty parts are skipped, so a comma followed by a space separates once. An empty field
        // vanishes too: "5,,7" gives two fields, and later values move up by one.
        return nextLine().split(separators, Qt::SkipEmptyParts);
    }

private:
    QIODevice& m_device;
};

int segmentIntField(const QStringList& fields, int i)
{
    // A field past the line's end is an empty string, which converts to 0, as does text that is no
    // number.
    return fields.value(i).toInt();
}

double segmentDoubleField(const QStringList& fields, int i)
{
    return fields.value(i).toDouble();
}

ZModflowSFR2Segment readSegment(SegmentLines& lines, double version)
{
    ZModflowSFR2Segment s;
    const QStringList f = lines.nextFields();
    s.nseg = segmentIntField(f, 0);
    s.icalc = segmentIntField(f, 1);
    s.outseg = segmentIntField(f, 2);
    s.iupseg = segmentIntField(f, 3);
    s.iprior = segmentIntField(f, 4);
    s.flow = segmentDoubleField(f, 5);
    s.runoff = segmentDoubleField(f, 6);
    s.etsw = segmentDoubleField(f, 7);
    s.pptsw = segmentDoubleField(f, 8);
    s.roughch = segmentDoubleField(f, 9);
    // The oldest layout has no roughbk column, so the fields after roughch stand one place earlier
    // and roughbk takes the value of roughch. It has no point lines either: returning here keeps
    // the next segment from losing its lines.
    if (version <= 1.0) {
        s.roughbk = s.roughch;
        s.width1 = segmentDoubleField(f, 10);
        s.width2 = segmentDoubleField(f, 11);
        s.depth1 = segmentDoubleField(f, 12);
        s.depth2 = segmentDoubleField(f, 13);
        return s;
    }
    s.roughbk = segmentDoubleField(f, 10);
    s.width1 = segmentDoubleField(f, 11);
    s.width2 = segmentDoubleField(f, 12);
    s.depth1 = segmentDoubleField(f, 13);
    s.depth2 = segmentDoubleField(f, 14);
    // Version 1.1 ends its line at depth2, while 1.2 goes on to elevdn.
    if (version > 1.15) {
        s.hcond1 = segmentDoubleField(f, 15);
        s.hcond2 = segmentDoubleField(f, 16);
        s.thickm1 = segmentDoubleField(f, 17);
        s.thickm2 = segmentDoubleField(f, 18);
        s.elevup = segmentDoubleField(f, 19);
        s.elevdn = segmentDoubleField(f, 20);
    }
    // Takes one line per point the new segment holds. That number must equal the eight lines
    // compose writes, or the next segment starts on the wrong line.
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
        QStringList fields{QString::number(s.nseg), QString::number(s.icalc), QString::number(s.outseg),
                           QString::number(s.iupseg), QString::number(s.iprior)};
        // These values become fields 5 to 20, the positions readSegment reads for version 1.2; a
        // new value needs a new version and a branch there.
        for (double value : {s.flow, s.runoff, s.etsw, s.pptsw, s.roughch, s.roughbk, s.width1, s.width2, s.depth1,
                             s.depth2, s.hcond1, s.hcond2, s.thickm1, s.thickm2, s.elevup, s.elevdn})
            fields << segmentNumber(value);
        text += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
        for (int i = 0; i < 8; ++i) {
            // A point missing from the list is written as 0,0, so each segment has eight point
            // lines.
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
    // An empty version line counts as 1.0 and one that is no number as 0; both select the oldest
    // layout.
    const double version = versionFields.isEmpty() ? 1.0 : versionFields.first().toDouble();
    // A missing or unreadable count is 0 and gives no segments.
    const int count = lines.nextFields().value(0).toInt();
    for (int i = 0; i < count; ++i)
        result.segments.append(readSegment(lines, version));
    return result;
}
