#pragma once

#include "gui/forms/RecordFormPlace.h"

#include <vector>

// How the interface shows one field of a record table, found by the field's key: the field's
// words (its one label, its unit and its tip, which every place shows where it names the field
// no otherwise), its row in the cell dialog, its rows in the polygon and polyline-vertex dialogs
// (the polyline form says only what it shows otherwise) and its column in a dialog that lists
// records as table rows. The record's concentrations go by the key "conc", its name by "name".
class RecordFieldForm
{
public:
    explicit RecordFieldForm(const char* key) : m_key(key) {}

    // The field's label, its unit as dimensions ("L^3/T", "-"; null: no unit shown) and its tip.
    RecordFieldForm& words(const char* label, const char* unit, const char* tip = nullptr)
    {
        m_label = label;
        m_unit = unit;
        m_tip = tip;
        return *this;
    }
    // A field the package holds once per system or surface: what names one of them, %1 its
    // number from 1 ("Surface %1"), shown in brackets after the label ("ZETA (Surface 2) [m]").
    RecordFieldForm& numbered(const char* which)
    {
        m_numbered = which;
        return *this;
    }
    // The names of the field's values where the property table shows a name (a code's or a
    // switched-off state's), by the index the model gives the value.
    RecordFieldForm& valueNames(std::vector<const char*> names)
    {
        m_valueNames = std::move(names);
        return *this;
    }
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
    const char* label() const { return m_label; }
    const char* unit() const { return m_unit; }
    const char* tip() const { return m_tip; }
    const char* numbered() const { return m_numbered; }
    const std::vector<const char*>& valueNames() const { return m_valueNames; }
    const RecordFormPlace& cellPlace() const { return m_cell; }
    const RecordFormPlace& shapePlace(bool polygon) const { return polygon ? m_polygon : m_polyline; }
    int cellPosition() const { return m_cell.position(); }
    int shapePosition() const { return m_polygon.position(); }
    const RecordFormPlace& columnPlace() const { return m_column; }
    int columnPosition() const { return m_column.position(); }

private:
    const char* m_key;
    const char* m_label = nullptr;
    const char* m_unit = nullptr;
    const char* m_tip = nullptr;
    const char* m_numbered = nullptr;
    std::vector<const char*> m_valueNames;
    RecordFormPlace m_cell;
    RecordFormPlace m_polygon;
    RecordFormPlace m_polyline;
    RecordFormPlace m_column;
};
