/*
 * Writes stress periods, time steps and layers as XML elements with encoded attributes and reads
 * them back. `written` wraps one record in a root element, and `readBack` reads it again and
 * checks where the reader is left, which matters because records follow one another in one
 * document. Beside the round trips, one test compares the bytes with a document built by hand,
 * since a round trip alone would miss a changed name or order of attributes. The others cover
 * absent attributes, a wrong step count and copies.
 */
#include "core/model/Layer.h"
#include "core/model/ModelTime.h"
#include "core/model/StressPeriod.h"
#include "core/values/Base64ValueCodec.h"
#include "core/values/RecordXml.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Takes the record by non-const reference because writing may change it: a layer gets its data
// version set on the way.
template <typename Record>
QByteArray written(Record& record)
{
    QByteArray bytes;
    QXmlStreamWriter writer(&bytes);
    writer.writeStartDocument();
    writer.writeStartElement("ObjectData");
    record.writeXML(writer);
    writer.writeEndElement();
    writer.writeEndDocument();
    return bytes;
}

// Reads the first record of the document into `record`, then checks that the reader stands on
// its end tag and the rest of the document still reads.
template <typename Record>
void readBack(const QByteArray& bytes, Record& record, const char* element)
{
    QXmlStreamReader reader(bytes);
    ASSERT_TRUE(reader.readNextStartElement());  // ObjectData
    ASSERT_TRUE(reader.readNextStartElement());
    ASSERT_EQ(reader.name().toString(), QString(element));
    // With false the record is read from the element the reader already stands on; with true, as
    // in the step count test, readXML moves to the next element itself.
    EXPECT_TRUE(record.readXML(reader, false));
    EXPECT_TRUE(reader.isEndElement());
    EXPECT_EQ(reader.name().toString(), QString(element));
    // Errors show only as the reader gets to them, so the document is read to its end before
    // asking for one.
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

}  // namespace

TEST(StressPeriodXml, RoundTripKeepsSettingsStepsAndTransportSteadyFlag)
{
    StressPeriod period;
    period.isSteady = false;
    period.Length = 7.0;
    period.nTimeSteps = 3;
    period.TimeStepMultiplier = 2.0;
    period.TransportStepSize = 0.25;
    period.TransportMultipiler = 1.2;
    period.MaxNumberOfTransportSteps = 1234;
    period.MaxTransportStepSize = 9.5;
    period.SSFlag = true;
    period.startDt = QDateTime(QDate(2020, 5, 1), QTime(6, 0), Qt::LocalTime);
    period.startElapsedTime = 3.0;
    period.startElapsedTimeInSeconds = 3.0 * 86400.0;
    // Comes after the settings because the steps are built from the length, the count, the
    // multiplier and the start set above.
    period.BuildTimeSteps(ModelTime::Days);

    const QByteArray bytes = written(period);
    StressPeriod copy;
    readBack(bytes, copy, "StressPeriod");

    EXPECT_EQ(copy.m_id, period.m_id);
    EXPECT_FALSE(copy.isSteady);
    EXPECT_EQ(copy.Length, 7.0);
    EXPECT_EQ(copy.nTimeSteps, 3);
    EXPECT_EQ(copy.TimeStepMultiplier, 2.0);
    EXPECT_EQ(copy.TransportStepSize, 0.25);
    EXPECT_EQ(copy.TransportMultipiler, 1.2);
    EXPECT_EQ(copy.MaxNumberOfTransportSteps, 1234);
    EXPECT_EQ(copy.MaxTransportStepSize, 9.5);
    EXPECT_TRUE(copy.SSFlag);
    EXPECT_EQ(copy.startDt, period.startDt);
    // The count has to be right before the loop indexes both lists.
    ASSERT_EQ(copy.timeSteps.size(), 3);
    for (int i = 0; i < 3; ++i) {
        // Compared without a tolerance: the stored text must give back exactly the same double.
        EXPECT_EQ(copy.timeSteps[i].Length, period.timeSteps[i].Length);
        EXPECT_EQ(copy.timeSteps[i].endDt, period.timeSteps[i].endDt);
        // Checked on its own because two QDateTime values are equal when they mean the same
        // instant, even if one is in UTC.
        EXPECT_EQ(copy.timeSteps[i].endDt.timeSpec(), Qt::LocalTime);
        EXPECT_EQ(copy.timeSteps[i].endElapsedTimeInSeconds, period.timeSteps[i].endElapsedTimeInSeconds);
    }
}

// A period's element keeps the attributes of earlier versions in their order: its settings, the
// transport length only when set, its place on the time axis, the step count, then the steps.
TEST(StressPeriodXml, TheElementKeepsItsAttributesInTheirOrder)
{
    // Periods and steps share these six attributes in the same order, so one generic lambda writes
    // them for both.
    const auto span = [](QXmlStreamWriter& w, const auto& r) {
        RecordXml::write(w, "startDt", r.startDt);
        RecordXml::write(w, "endDt", r.endDt);
        RecordXml::write(w, "startElapsedTime", r.startElapsedTime);
        RecordXml::write(w, "endElapsedTime", r.endElapsedTime);
        RecordXml::write(w, "startElapsedTimeInSeconds", r.startElapsedTimeInSeconds);
        RecordXml::write(w, "endElapsedTimeInSeconds", r.endElapsedTimeInSeconds);
    };
    // With 0.0 the transport length must be left out of the element, with 12.5 it must stand
    // between SSFlag and startDt.
    for (const double transportLength : {0.0, 12.5}) {
        StressPeriod period;
        period.Length = 2.0;
        period.nTimeSteps = 1;
        period.TransportLength = transportLength;
        period.startDt = QDateTime(QDate(2020, 5, 1), QTime(6, 0), Qt::LocalTime);
        period.startElapsedTime = 3.0;
        // Fills in the end times and the single step, which the expected document below reads from
        // the period.
        period.BuildTimeSteps(ModelTime::Days);
        QByteArray expected;
        {
            QXmlStreamWriter w(&expected);
            w.writeStartDocument();
            w.writeStartElement("ObjectData");
            w.writeStartElement("StressPeriod");
            RecordXml::write(w, "dataVersion", period.dataVersion);
            // The key is made anew for each period, so the expected text has to take it from this
            // one.
            RecordXml::write(w, "m_id", period.m_id);
            RecordXml::write(w, "isSteady", period.isSteady);
            RecordXml::write(w, "Length", period.Length);
            RecordXml::write(w, "nTimeSteps", period.nTimeSteps);
            RecordXml::write(w, "TimeStepMultiplier", period.TimeStepMultiplier);
            RecordXml::write(w, "TransportStepSize", period.TransportStepSize);
            RecordXml::write(w, "MaxNumberOfTransportSteps", period.MaxNumberOfTransportSteps);
            RecordXml::write(w, "TransportMultipiler", period.TransportMultipiler);
            RecordXml::write(w, "MaxTransportStepSize", period.MaxTransportStepSize);
            RecordXml::write(w, "SSFlag", period.SSFlag);
            if (transportLength > 0.0)
                RecordXml::write(w, "TransportLength", transportLength);
            span(w, period);
            RecordXml::write(w, "timeStepsCount", qint32(1));
            const TimeStep& step = period.timeSteps.first();
            w.writeStartElement("TimeStep");
            RecordXml::write(w, "dataVersion", step.dataVersion);
            RecordXml::write(w, "Length", step.Length);
            RecordXml::write(w, "LengthInSeconds", step.LengthInSeconds);
            span(w, step);
            // The three ends close the step, the period and the root in turn, which puts the step
            // inside its period.
            w.writeEndElement();
            w.writeEndElement();
            w.writeEndElement();
            w.writeEndDocument();
        }
        // A comparison of whole byte arrays, so spelling, order and encoding of each attribute
        // count.
        EXPECT_EQ(written(period), expected) << transportLength;
    }
}

TEST(StressPeriodXml, MissingAttributesKeepDefaults)
{
    struct Case { QString extra; bool keepsFreshId; };
    // Without a stored key the period keeps the one it was made with; a stored key replaces it.
    // The extra text starts with a blank to part it from the attribute before.
    const Case cases[] = {
        {QString(), true},
        {QStringLiteral(" m_id=\"%1\"").arg(toBase64Value(QStringLiteral("storedPeriodKey"))), false},
    };
    for (const Case& c : cases) {
        // The element closes itself and has no steps; QXmlStreamReader still reports an end tag
        // for it, which `readBack` relies on.
        const QByteArray bytes = QStringLiteral("<ObjectData><StressPeriod Length=\"%1\" nTimeSteps=\"%2\"%3/></ObjectData>")
                                     .arg(toBase64Value(12.5), toBase64Value(4), c.extra)
                                     .toUtf8();
        StressPeriod period;
        const QString freshId = period.m_id;
        // Set by hand before reading: an absent attribute must leave the field as it stands.
        period.SSFlag = false;
        readBack(bytes, period, "StressPeriod");
        EXPECT_EQ(period.Length, 12.5);
        EXPECT_EQ(period.nTimeSteps, 4);
        EXPECT_TRUE(period.isSteady);
        EXPECT_EQ(period.TimeStepMultiplier, 1.0);
        EXPECT_EQ(period.MaxNumberOfTransportSteps, 50000);
        EXPECT_FALSE(period.SSFlag);
        EXPECT_TRUE(period.timeSteps.isEmpty());
        EXPECT_EQ(period.m_id, c.keepsFreshId ? freshId : QStringLiteral("storedPeriodKey"));
    }
}

TEST(StressPeriodXml, StepCountBeyondTheStoredStepsReadsWhatIsThere)
{
    const QString step = QStringLiteral("<TimeStep Length=\"%1\"/>").arg(toBase64Value(2.0));
    // The count says 5 but one step is there. A reader that trusted the count would run past the
    // period's end tag into the second period.
    const QByteArray bytes = QStringLiteral("<ObjectData><StressPeriod timeStepsCount=\"%1\">%2</StressPeriod>"
                                            "<StressPeriod Length=\"%3\"/></ObjectData>")
                                 .arg(toBase64Value(5), step, toBase64Value(8.0))
                                 .toUtf8();
    QXmlStreamReader reader(bytes);
    // Moves onto the root element, so that the first readXML finds the first period next.
    reader.readNextStartElement();
    StressPeriod first;
    first.readXML(reader, true);
    StressPeriod second;
    second.readXML(reader, true);
    ASSERT_EQ(first.timeSteps.size(), 1);
    EXPECT_EQ(first.timeSteps[0].Length, 2.0);
    // Shows that the first read stopped at its own end tag and left the second period whole.
    EXPECT_EQ(second.Length, 8.0);
    EXPECT_FALSE(reader.hasError());
}

TEST(LayerXml, RoundTripStampsVersionOne)
{
    Layer layer;
    // A new layer starts with 1.01, and writing sets 1.0 in the layer itself as well as in the
    // file, as the check after writing shows.
    EXPECT_EQ(layer.dataVersion, 1.01);
    layer.LAYCBD = 1;
    layer.LAYTYP = 0;
    layer.LAYAVG = 2;
    layer.LAYVKA = 1;
    layer.CHANI = 0.5;
    layer.LAY_T = 0;
    layer.LAY_VCONT = 0;
    layer.LAY_S = 0;
    layer.LAY_IBS1 = 1;
    layer.TRPT = 0.3;
    layer.TRPV = 0.03;
    layer.Color = QColor(10, 20, 30);

    // The values are set before this call; the copy is then compared with the same literals, so a
    // layer changed by writing could not hide a loss.
    const QByteArray bytes = written(layer);
    EXPECT_EQ(layer.dataVersion, 1.0);
    Layer copy;
    readBack(bytes, copy, "Layer");
    EXPECT_EQ(copy.dataVersion, 1.0);
    EXPECT_EQ(copy.m_id, layer.m_id);
    EXPECT_EQ(copy.LAYCBD, 1);
    EXPECT_EQ(copy.LAYTYP, 0);
    EXPECT_EQ(copy.LAYAVG, 2);
    EXPECT_EQ(copy.LAYVKA, 1);
    EXPECT_EQ(copy.CHANI, 0.5);
    EXPECT_EQ(copy.LAY_T, 0);
    EXPECT_EQ(copy.LAY_VCONT, 0);
    EXPECT_EQ(copy.LAY_S, 0);
    EXPECT_EQ(copy.LAY_IBS1, 1);
    EXPECT_EQ(copy.TRPT, 0.3);
    EXPECT_EQ(copy.TRPV, 0.03);
    EXPECT_EQ(copy.Color, QColor(10, 20, 30));
}

TEST(LayerXml, CopiesAreIndependentAndKeepTheirKey)
{
    StressPeriod period;
    period.nTimeSteps = 2;
    period.Length = 4.0;
    period.BuildTimeSteps(ModelTime::Days);
    StressPeriod copy = period;
    // Changes a step of the copy only. The original must keep 4.0 / 2 = 2.0, so the copy has a
    // step list of its own.
    copy.timeSteps[0].Length = 99.0;
    EXPECT_EQ(copy.m_id, period.m_id);
    EXPECT_EQ(period.timeSteps[0].Length, 2.0);
    // Copying keeps the key, while a newly made period gets a different one.
    EXPECT_NE(StressPeriod().m_id, period.m_id);
    EXPECT_EQ(Layer().m_id.size(), 22);
}
