/*
 * Ties a node record to its list columns, its table rows and its stored "Cell" element. One field
 * table describes most members for all three, while a small settings table holds the version,
 * names and place that are stored ahead of them. Some columns pack two members into one number, so
 * pairs of text and read functions translate them. Reading the stored form takes the place
 * settings first, because the version found there decides how the limit switches are understood.
 */
#include "core/packages/mnw1/ZModflowMNW1Cell.h"

#include "core/values/RecordXml.h"
#include "core/values/SettingTable.h"
#include "core/packages/list/CellConcentrations.h"
#include "core/packages/list/CellRecordXml.h"
#include "core/packages/base/RecordFieldTable.h"


#include <cmath>
#include <limits>

namespace {

using NodeRecord = ZModflowMNW1Cell;

QString shownNumber(double value, int precision)
{
    return QString::number(value, 'G', precision);
}

// Picks the member that is in force: with asPercent a percent of 25 shows as "25%", otherwise the
// rate is shown without a sign.
QString rateLimitText(double percent, double rate, bool asPercent, int precision)
{
    return asPercent ? shownNumber(percent, precision) + QLatin1Char('%') : shownNumber(rate, precision);
}

// The Rw and Hlim columns of a node line. A node without head limit carries the engine's
// no-limit value in Hlim, in the direction of its rate (as read; the writer's copy of a node
// sets it so).
QString radiusText(const NodeRecord& c)
{
    return ZModflowUtility::formatReal(c.lineRadius());
}
void readRadius(NodeRecord& c, double value)
{
    c.setLineRadius(value);
}
QString headLimitText(const NodeRecord& c)
{
    if (c.IsHeadLimitOn)
        return ZModflowUtility::formatReal(c.Hlim);
    // Hlim still supplies the sign while the limit is off, so it must not be cleared along with
    // the switch. The text reads back as exactly kNoHeadLimit or its negative.
    return QLatin1String(c.Hlim < 0.0 ? "-1E26" : "1E26");
}
void readHeadLimit(NodeRecord& c, double value)
{
    // Q must already hold the line's rate, since its sign picks the value that means no limit.
    // With Q = -500, -1E26 switches the limit off, while 1E26 counts as a real limit; a rate of 0
    // is treated as positive.
    c.Hlim = value;
    c.IsHeadLimitOn = value != (c.Q < 0.0 ? -NodeRecord::kNoHeadLimit : NodeRecord::kNoHeadLimit);
}

// The attributes of "Cell" before its fields (the table's, in their order), in written order.
const SettingTable<ZModflowMNW1Cell>& placeSettings()
{
    // The quoted names are the stored attribute names. Changing one would make existing documents
    // look as if they lacked that attribute, and the member would keep its earlier value.
    static const SettingTable<ZModflowMNW1Cell> table{
        {"DataVersion", &ZModflowMNW1Cell::DataVersion},
        {"name", &ZModflowMNW1Cell::name},
        {"wellname", &ZModflowMNW1Cell::wellname},
        {"m_id", &ZModflowMNW1Cell::m_id},
        {"Layer", &ZModflowMNW1Cell::Layer},
        {"Column", &ZModflowMNW1Cell::Column},
        {"Row", &ZModflowMNW1Cell::Row},
        {"cellindex2D", &ZModflowMNW1Cell::cellindex2D},
        {"cellindex3D", &ZModflowMNW1Cell::cellindex3D},
    };
    return table;
}

}  // namespace

ZModflowMNW1Cell::ZModflowMNW1Cell() : conc(CellConcentrations::none())
{
    // A new record starts in the current form, so an element without DataVersion read into it is
    // not taken for the old one.
    DataVersion = 1.1;
}

ZModflowMNW1Cell::ZModflowMNW1Cell(int layer, int column, int row) : ZModflowMNW1Cell()
{
    Layer = layer;
    Column = column;
    Row = row;
}

double ZModflowMNW1Cell::lineRadius() const
{
    if (CWCMethod == FromRadius)
        return Rw;
    return CWCMethod == UserSpecified ? -CWC : 0.0;
}

void ZModflowMNW1Cell::setLineRadius(double value)
{
    // The sign selects both the method and the member that takes the magnitude: -12.5 gives
    // UserSpecified with CWC 12.5, 0.15 gives FromRadius with Rw 0.15, and 0 gives NoWellLoss with
    // Rw 0. A negative value leaves Rw as it was, and any other leaves CWC.
    CWCMethod = value < 0.0 ? UserSpecified : value > 0.0 ? FromRadius : NoWellLoss;
    (value < 0.0 ? CWC : Rw) = std::fabs(value);
}

// The fields in the stored form's order. A node line after its place: Qdes QWval Rw Skin Hlim
// Href Iqwgrp (the package writes its keywords between them and gives Skin the coefficient its
// loss type uses).
const RecordFieldTable<ZModflowMNW1Cell>& ZModflowMNW1Cell::fields()
{
    using Field = RecordField<NodeRecord>;
    using Refinement = Field::Refinement;
    // The negated largest double serves as the lower bound of entries that may have either sign.
    constexpr double largest = std::numeric_limits<double>::max();
    // List position, column number and row number are independent: Rw is column 2 but row 15. The
    // first entry has no key because wellname is already stored with the place settings. QfrcmnD
    // and QfrcmxD have no rows of their own; rows 8 and 9 show them when the limits are given as
    // rates.
    static const RecordFieldTable<NodeRecord> table(
        "ZModflowMNW1Cell", 'G',
        {Field::shown(nullptr, 0, [](const NodeRecord& c, int) { return c.wellname; }).widget(Field::Widget::Name),
         Field("WellGUID", &NodeRecord::WellGUID),
         Field("Q", &NodeRecord::Q)
             .value(Values::Rate, Refinement::Split).setting()
             .variable("Q").entry(-largest, "Qdes must be a numeric value.")
             .listColumn(0, "Qdes").row(3),
         Field("QWval", &NodeRecord::QWval).entry(-largest, "QWval must be a numeric value.")
             .listColumn(1, "QWval").row(4),
         Field("Iqwgrp", &NodeRecord::Iqwgrp).range(0, 99999).listColumn(6, "Iqwgrp").row(5),
         Field("conc", &NodeRecord::conc)
             .row(6, [](const NodeRecord& c, int precision) { return CellConcentrations::text(c.conc, 'G', precision); })
             .widget(Field::Widget::Concentrations),
         Field("CWCMethod", &NodeRecord::CWCMethod).codeRow(14),
         Field("Rw", &NodeRecord::Rw).entry(0.0, "Rw must be >= 0.")
             .listColumn(2, "Rw").listForm(radiusText, readRadius).row(15),
         Field("skin", &NodeRecord::skin).entry(0.0, "Skin must be >= 0.").listColumn(3, "Skin").row(16),
         Field("B", &NodeRecord::B).entry(0.0, "Coefficient B must be >= 0.").row(17),
         Field("C", &NodeRecord::C).entry(0.0, "Coefficient C must be >= 0.").row(18),
         Field("CWC", &NodeRecord::CWC).entry(0.0, "CWC must be >= 0.").row(19),
         Field("IsQLimitOn", &NodeRecord::IsQLimitOn).codeRow(7),
         Field("UseQCutPercentage", &NodeRecord::UseQCutPercentage),
         // The rate limits in percent of Qdes (whole percentages), and as rates.
         Field("Qfrcmn", &NodeRecord::Qfrcmn).range(0, 100)
             .row(8, [](const NodeRecord& c, int p) { return rateLimitText(c.Qfrcmn, c.QfrcmnD, c.UseQCutPercentage, p); }),
         Field("Qfrcmx", &NodeRecord::Qfrcmx).range(0, 100)
             .row(9, [](const NodeRecord& c, int p) { return rateLimitText(c.Qfrcmx, c.QfrcmxD, c.UseQCutPercentage, p); }),
         Field("QfrcmnD", &NodeRecord::QfrcmnD), Field("QfrcmxD", &NodeRecord::QfrcmxD),
         Field("IsHeadLimitOn", &NodeRecord::IsHeadLimitOn).codeRow(10),
         Field("Hlim", &NodeRecord::Hlim)
             .entry(-largest, "Hlim must be a numeric value.").listColumn(4, "Hlim")
             .listForm(headLimitText, readHeadLimit).row(11),
         Field("Href", &NodeRecord::Href)
             .entry(-largest, "Href must be a numeric value.").listColumn(5, "Href").row(12),
         Field("DD", &NodeRecord::DD).codeRow(13)});
    return table;
}

bool ZModflowMNW1Cell::writeXML(QXmlStreamWriter& writer)
{
    // A record read from version 1.0 still carries that number. Stored unchanged, it would send
    // the next reading through the old-form branch, which overwrites the separate head-limit
    // switch and the percent choice.
    DataVersion = 1.1;
    writer.writeStartElement(QStringLiteral("Cell"));
    placeSettings().write(writer, *this);
    fields().writeKeyedFields(writer, *this);
    writer.writeEndElement();
    return true;
}

bool ZModflowMNW1Cell::readXML(QXmlStreamReader& reader)
{
    // The attributes have to be taken before the reader moves on, as they belong to the start
    // element.
    readXmlAttributes(RecordXml::startReading(reader, true));
    RecordXml::skipToEndOf(reader, QStringLiteral("Cell"));
    return true;
}

void ZModflowMNW1Cell::readXmlAttributes(const QXmlStreamAttributes& attributes)
{
    placeSettings().read(attributes, *this);
    const bool oldForm = qFuzzyCompare(DataVersion, 1.0);
    // Kept from before the field table is read, which can set IsQLimitOn itself. The old form
    // takes its switch from IsLimitOn alone, and falls back to this value when that attribute is
    // missing.
    const bool rateLimit = IsQLimitOn;
    fields().readKeyedFields(attributes, *this);
    CellRecordXml::readConcentrations(attributes, conc);
    if (oldForm) {
        // One switch for both limits, the rate limit always in percent.
        IsQLimitOn = rateLimit;
        // For a version 1.0 element with IsLimitOn true, both limits end up on and Qfrcmn and
        // Qfrcmx count as percentages. This must follow the field table, whose values it replaces.
        RecordXml::read(attributes, "IsLimitOn", IsQLimitOn);
        IsHeadLimitOn = IsQLimitOn;
        UseQCutPercentage = true;
    }
}
