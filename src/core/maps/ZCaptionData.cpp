/*
 * Turns a caption's description into the text to draw and keeps the caption as an XML document.
 * The text is made by walking two parallel lists, the placeholders and their values, matched by
 * index. Writing and reading go through one settings table, so attribute names and fallbacks agree
 * in both directions.
 */
#include "core/maps/ZCaptionData.h"

#include "core/tree/ItemStateSettings.h"
#include "core/model/ModelGrid.h"
#include "core/model/ModelParts.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/tree/TreeObjectDocument.h"

#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Pads with a zero, 7 to "07"; longer numbers are not cut.
QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// Values of the placeholders, in the order of ZCaptionData::placeholders(); blank where the
// date/time or the model gives none.
QStringList placeholderValues(const QDateTime& when, const ZModflowData* model)
{
    const ModelGrid* grid = gridOf(model);
    const QDate date = when.date();
    const QTime time = when.time();
    const QLocale locale = QLocale::system();
    QString period;
    QString step;
    QString layer;
    if (model) {
        // Layers, periods and steps count from 0 in the model and are shown from 1, so layer 0
        // reads "1".
        layer = QString::number(grid->currentLayer + 1);
        int p = 0;
        int s = 0;
        if (grid->discretization) {
            // Without a discretization, or with a negative period, both texts stay blank and
            // processedText leaves "{p}" and "{t}" standing.
            grid->discretization->FindTimeStep(when, p, s);
            // Before the start or after the end of the simulation there is no period to show.
            if (p >= 0) {
                period = QString::number(p + 1);
                step = QString::number(s + 1);
            }
        }
    }
    // The position in this list is the only link to placeholders(): a new placeholder must be
    // inserted at the same index in both. The month stands at "{m}" and the minute at "{mm}".
    return {QString::number(date.year()), twoDigits(date.month()), twoDigits(date.day()),
            locale.monthName(date.month(), QLocale::ShortFormat), locale.monthName(date.month(), QLocale::LongFormat),
            period, step, layer, twoDigits(time.hour()), twoDigits(time.minute()), twoDigits(time.second())};
}

// The caption's "Details", in written order; absent ones read as these fallbacks.
const SettingTable<ZCaptionData>& captionSettings()
{
    using C = ZCaptionData;
    // These fallbacks are not the values of a new caption. The constructor makes one visible with
    // p1 at (0.02, 0.88), while a Details element lacking those attributes gives a hidden caption
    // at (0, 0).
    static const SettingTable<C> table{
        {"p1", &C::p1, ZPoint2D(0, 0)},
        {"p2", &C::p2, ZPoint2D(0, 0)},
        {"color", &C::color, QColor(Qt::white)},
        {"FontFamily", &C::FontFamily, 0},
        {"FontWeight", &C::FontWeight, 0},
        {"FontStyle", &C::FontStyle, 0},
        {"TextAlignment", &C::TextAlignment, 0},
        {"TextShadow", &C::TextShadow, false},
        {"initialized", &C::initialized, false},
        {"isEnabled", &C::isEnabled, true},
        {"m_bVisible", &C::m_bVisible, false},
        {"General_Expanded", &C::General_Expanded, false},
        ItemStateSettings::expanded<C>(),
        ItemStateSettings::on<C>(),
    };
    return table;
}

}  // namespace

ZCaptionData::ZCaptionData(ZItemLink* owner) : ZObjectData(owner)
{
    m_qsObjectType = "Caption";
    m_qsDisplayName = "Caption";
    m_qsDescription = "Caption";
    m_bVisible = true;
}

const QStringList& ZCaptionData::placeholders()
{
    static const QStringList list{"{yyyy}", "{m}", "{d}", "{sm}", "{lm}", "{p}",
                                  "{t}",    "{l}", "{hh}", "{mm}", "{ss}"};
    return list;
}

QString ZCaptionData::processedText(const QDateTime& when, const ZModflowData* activeModel,
                                    bool& placeholdersFound) const
{
    QString text = m_qsDescription;
    placeholdersFound = false;
    // An invalid date/time skips the search, so the placeholders stay in the text as typed.
    if (when.isValid()) {
        for (const QString& placeholder : placeholders())
            placeholdersFound = placeholdersFound || text.contains(placeholder, Qt::CaseInsensitive);
    }
    if (placeholdersFound) {
        const QStringList values = placeholderValues(when, activeModel);
        // The braces belong to the search text, so replacing "{m}" cannot damage "{mm}", and
        // "{YYYY}" is found as well as "{yyyy}".
        for (int i = 0; i < placeholders().size(); ++i) {
            if (!values[i].simplified().isEmpty())
                text.replace(placeholders()[i], values[i], Qt::CaseInsensitive);
        }
    }
    // Done whether or not placeholders were found, so line breaks also work without a valid
    // date/time.
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return text;
}

QByteArray ZCaptionData::composeXML()
{
    m_DataVersion = "1.00";
    return composeDocument(false, [this](QXmlStreamWriter& writer) {
        writer.writeStartElement("Details");
        captionSettings().write(writer, *this);
        writer.writeEndElement();
    });
}

bool ZCaptionData::writeXML()
{
    return storeDocument(composeXML());
}

bool ZCaptionData::readDocument(const QByteArray& document, QString* error)
{
    // Set before parsing, because the settings table is applied only once a Details element is
    // met.
    m_bXItemExpanded = true;
    m_bXItemOn = true;
    auto details = [this](QXmlStreamReader& reader) {
        if (reader.name() != QLatin1String("Details"))
            return false;
        // The attributes have to be taken before skipCurrentElement, which moves the reader on to
        // the end of Details.
        captionSettings().read(reader.attributes(), *this);
        reader.skipCurrentElement();
        return true;
    };
    return TreeObjectDocument::read(*this, document, "ZCaptionData::readXML", details, true, error);
}

bool ZCaptionData::readXML()
{
    return TreeObjectDocument::readStored(
        *this, [this](const QByteArray& document, QString* error) { return readDocument(document, error); });
}
