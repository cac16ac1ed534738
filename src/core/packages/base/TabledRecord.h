#pragma once

#include "core/packages/base/RecordFieldTable.h"

#include <QList>

class QXmlStreamAttributes;

// The operations of a list record that its field table implements: a record derives from it
// beside ModflowCell (`class ZModflowDRNCell : public ModflowCell, public
// TabledRecord<ZModflowDRNCell>`) and declares `static const RecordFieldTable<Record>& fields();`.
template <class Record>
class TabledRecord
{
public:
    // Values of the auxiliary variables the package keeps beyond its own fields, in the order of
    // its `otherAuxiliaryNames` (ZModflowListPackageBase); empty for a record made here.
    QList<double> otherAuxiliary;

    // The values the list packages edit, and how each follows a refined grid.
    static int valueCount() { return Record::fields().valueCount(); }
    double value(int index) const { return Record::fields().value(self(), index); }
    void setValue(int index, double v) { Record::fields().setValue(self(), index, v); }
    static ZModflowListPackageBase::ValueRefinement refinement(int index) { return Record::fields().refinement(index); }
    // The version 1.0 stored form: one element whose attributes hold the fields.
    void readXmlAttributes(const QXmlStreamAttributes& attributes) { Record::fields().readXml(attributes, self()); }
    // Its rows in the property table.
    QList<ZModflowListPackageBase::PropertyRow> propertyRows(int precision) const
    {
        return Record::fields().propertyRows(self(), precision);
    }

private:
    const Record& self() const { return static_cast<const Record&>(*this); }
    Record& self() { return static_cast<Record&>(*this); }
};
