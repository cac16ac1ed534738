#pragma once

#include <QTableWidgetItem>

// A table item that sorts by the number its text reads as (text that is no number reads as 0).
class NumericTableWidgetItem : public QTableWidgetItem
{
public:
    using QTableWidgetItem::QTableWidgetItem;

    bool operator<(const QTableWidgetItem& other) const override;
};
