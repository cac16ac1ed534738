#pragma once

#include "common/RecordFormPlace.h"

// How the dialogs show one field of a record table, found by the field's key: its row in the
// cell dialog, its rows in the polygon and polyline-vertex dialogs (the polyline form says only
// what it shows otherwise) and its column in a dialog that lists records as table rows. The
// record's concentrations go by the key "conc", its name by "name".
class RecordFieldForm
{
public:
    explicit RecordFieldForm(const char* key) : m_key(key) {}

    RecordFieldForm& cell(RecordFormPlace place)
    {
        m_cell = std::move(place);
        return *this;
    }
    RecordFieldForm& shape(RecordFormPlace polygon, const RecordFormPlace& polyline = {})
    {
        m_polyline = polyline.over(polygon);
        m_polygon = std::move(polygon);
        return *this;
    }

    RecordFieldForm& column(RecordFormPlace place)
    {
        m_column = std::move(place);
        return *this;
    }

    const char* key() const { return m_key; }
    const RecordFormPlace& cellPlace() const { return m_cell; }
    const RecordFormPlace& shapePlace(bool polygon) const { return polygon ? m_polygon : m_polyline; }
    int cellPosition() const { return m_cell.position(); }
    int shapePosition() const { return m_polygon.position(); }
    const RecordFormPlace& columnPlace() const { return m_column; }
    int columnPosition() const { return m_column.position(); }

private:
    const char* m_key;
    RecordFormPlace m_cell;
    RecordFormPlace m_polygon;
    RecordFormPlace m_polyline;
    RecordFormPlace m_column;
};
