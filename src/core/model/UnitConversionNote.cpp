/*
 * Collects the fields that a unit change converted and words them as a short line or a full list.
 * Target units and field changes are gathered separately and meet only when the text is built.
 * Each field has at most one entry, which add() keeps up and remove() relies on.
 */
#include "core/model/UnitConversionNote.h"

namespace {

QString withUnit(const QString& text, const QString& unit)
{
    return unit.isEmpty() ? text : text + QLatin1Char(' ') + unit;
}

QString said(const UnitConversionNote::Change& change)
{
    return change.field + QLatin1Char(' ') + withUnit(change.oldText, change.oldUnit) + QString::fromUtf8(" → ")
        + withUnit(change.newText, change.newUnit);
}

}  // namespace

void UnitConversionNote::clear()
{
    m_targets.clear();
    m_changes.clear();
}

void UnitConversionNote::addTarget(const QString& unit)
{
    if (!m_targets.contains(unit))
        m_targets << unit;
}

void UnitConversionNote::add(const Change& change)
{
    for (Change& noted : m_changes) {
        // Only the new side is replaced: 60 Second to 1 Minute, then to 1/60 Hour, reads as 60
        // Second to 1/60 Hour, in the entry's first place.
        if (noted.field == change.field) {
            noted.newText = change.newText;
            noted.newUnit = change.newUnit;
            return;
        }
    }
    m_changes << change;
}

void UnitConversionNote::remove(const QString& field)
{
    for (int i = 0; i < m_changes.size(); ++i)
        if (m_changes[i].field == field) {
            // Removing shifts the later entries, so the loop stops here; no second entry of the
            // field can follow.
            m_changes.removeAt(i);
            break;
        }
    // Without this, the next conversion's heading would still name the old units.
    if (m_changes.isEmpty())
        m_targets.clear();
}

QString UnitConversionNote::heading() const
{
    QString units = m_targets.join(QStringLiteral(", "));
    // Only the last separator becomes "and": Day, Foot, Gram gives "Day, Foot and Gram". A single
    // unit has no separator, and the index is -1.
    const int last = units.lastIndexOf(QStringLiteral(", "));
    if (last >= 0)
        units.replace(last, 2, QStringLiteral(" and "));
    return QStringLiteral("Converted to %1:").arg(units);
}

QString UnitConversionNote::text(int named) const
{
    if (m_changes.isEmpty())
        return QString();
    QStringList parts;
    for (int i = 0; i < m_changes.size() && i < named; ++i)
        parts << said(m_changes[i]);
    QString line = heading() + QLatin1Char(' ') + parts.join(QStringLiteral("; "));
    // With five changes and named at 3, the line ends in "; and 2 more."
    if (m_changes.size() > named)
        line += QStringLiteral("; and %1 more").arg(m_changes.size() - named);
    return line + QLatin1Char('.');
}

QString UnitConversionNote::fullText() const
{
    if (m_changes.isEmpty())
        return QString();
    QStringList lines{heading()};
    for (const Change& change : m_changes)
        lines << said(change);
    return lines.join(QLatin1Char('\n'));
}
