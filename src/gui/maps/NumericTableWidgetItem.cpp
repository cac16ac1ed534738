#include "gui/maps/NumericTableWidgetItem.h"

bool NumericTableWidgetItem::operator<(const QTableWidgetItem& other) const
{
    return text().toDouble() < other.text().toDouble();
}
