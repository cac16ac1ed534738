#include "maps/ZCaptionData.h"

#include "tree/ZItemLink.h"
#include "values/Base64ValueCodec.h"
#include "model/ModelGrid.h"
#include "model/ModelParts.h"
#include "model/ZModflowDiscretization.h"
#include "tree/TreeObjectDocument.h"

#include <QLocale>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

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
        layer = QString::number(grid->currentLayer + 1);
        int p = 0;
        int s = 0;
        if (grid->discretization) {
            grid->discretization->FindTimeStep(when, p, s);
            // Before the start or after the end of the simulation there is no period to show.
            if (p >= 0) {
                period = QString::number(p + 1);
                step = QString::number(s + 1);
            }
        }
    }
    return {QString::number(date.year()), twoDigits(date.month()), twoDigits(date.day()),
            locale.monthName(date.month(), QLocale::ShortFormat), locale.monthName(date.month(), QLocale::LongFormat),
            period, step, layer, twoDigits(time.hour()), twoDigits(time.minute()), twoDigits(time.second())};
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
    if (when.isValid()) {
        for (const QString& placeholder : placeholders())
            placeholdersFound = placeholdersFound || text.contains(placeholder, Qt::CaseInsensitive);
    }
    if (placeholdersFound) {
        const QStringList values = placeholderValues(when, activeModel);
        for (int i = 0; i < placeholders().size(); ++i) {
            if (!values[i].simplified().isEmpty())
                text.replace(placeholders()[i], values[i], Qt::CaseInsensitive);
        }
    }
    text.replace(QLatin1String("\\n"), QLatin1String("\n"));
    return text;
}

QByteArray ZCaptionData::composeXML()
{
    m_DataVersion = "1.00";
    return composeDocument(false, [this](QXmlStreamWriter& writer) {
        writer.writeStartElement("Details");
        writer.writeAttribute("p1", toBase64Value(p1));
        writer.writeAttribute("p2", toBase64Value(p2));
        writer.writeAttribute("color", toBase64Value(color));
        writer.writeAttribute("FontFamily", toBase64Value(int(FontFamily)));
        writer.writeAttribute("FontWeight", toBase64Value(int(FontWeight)));
        writer.writeAttribute("FontStyle", toBase64Value(int(FontStyle)));
        writer.writeAttribute("TextAlignment", toBase64Value(int(TextAlignment)));
        writer.writeAttribute("TextShadow", toBase64Value(TextShadow));
        writer.writeAttribute("initialized", toBase64Value(initialized));
        writer.writeAttribute("isEnabled", toBase64Value(isEnabled));
        writer.writeAttribute("m_bVisible", toBase64Value(m_bVisible));
        writer.writeAttribute("General_Expanded", toBase64Value(General_Expanded));
        if (m_pItem) {
            writer.writeAttribute("XItemExpanded", toBase64Value(m_pItem->isExpanded()));
            writer.writeAttribute("XItemOn", toBase64Value(m_pItem->isOn()));
        }
        writer.writeEndElement();
    });
}

bool ZCaptionData::writeXML()
{
    return storeDocument(composeXML());
}

bool ZCaptionData::readDocument(const QByteArray& document, QString* error)
{
    m_bXItemExpanded = true;
    m_bXItemOn = true;
    auto details = [this](QXmlStreamReader& reader) {
        if (reader.name() != QLatin1String("Details"))
            return false;
        const QXmlStreamAttributes a = reader.attributes();
        auto text = [&a](const char* name) { return a.value(QLatin1String(name)).toString(); };
        p1 = fromBase64Value(text("p1"), ZPoint2D(0, 0));
        p2 = fromBase64Value(text("p2"), ZPoint2D(0, 0));
        color = fromBase64Value(text("color"), QColor(Qt::white));
        FontFamily = fromBase64Value(text("FontFamily"), 0);
        FontWeight = fromBase64Value(text("FontWeight"), 0);
        FontStyle = fromBase64Value(text("FontStyle"), 0);
        TextAlignment = fromBase64Value(text("TextAlignment"), 0);
        TextShadow = fromBase64Value(text("TextShadow"), false);
        initialized = fromBase64Value(text("initialized"), false);
        isEnabled = fromBase64Value(text("isEnabled"), true);
        m_bVisible = fromBase64Value(text("m_bVisible"), false);
        General_Expanded = fromBase64Value(text("General_Expanded"), false);
        m_bXItemExpanded = fromBase64Value(text("XItemExpanded"), true);
        m_bXItemOn = fromBase64Value(text("XItemOn"), true);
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
