/*
 * Keeps the item's number in a member and derives its text and check state from that on each read,
 * so the two cannot disagree.
 */
#include "gui/widgets/QInt32Item.h"

QInt32Item::QInt32Item(int value, const QString& checkedText, const QString& uncheckedText)
    : m_CheckedText(checkedText), m_UncheckedText(uncheckedText), m_nValue(value)
{
}

QInt32Item::~QInt32Item() = default;

QVariant QInt32Item::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        // Zero and negative values count as unchecked; a value of 5 shows as checked but still
        // edits as 5.
        return m_nValue >= 1 ? m_CheckedText : m_UncheckedText;
    case Qt::EditRole:
        return m_nValue;
    case Qt::CheckStateRole:
        return m_nValue >= 1 ? Qt::Checked : Qt::Unchecked;
    default:
        return QTableWidgetItem::data(role);
    }
}

void QInt32Item::setData(int role, const QVariant& value)
{
    // The member changes before the base call, so slots run by the change signal read the new
    // value. A partially checked state stores 0.
    if (role == Qt::EditRole)
        m_nValue = value.toInt();
    else if (role == Qt::CheckStateRole)
        m_nValue = value.toInt() == Qt::Checked ? 1 : 0;
    // The base call lets the table announce the change (itemChanged, cellChanged).
    QTableWidgetItem::setData(role, value);
}
