#pragma once

#include "common/RecordFormPlace.h"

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
    // The words of a whole-number field's values 0, 1, ... where the property table shows the
    // value ("Off", "On").
    RecordFieldForm& valueWords(std::vector<const char*> texts)
    {
        m_valueWords = std::move(texts);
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
    const std::vector<const char*>& valueWords() const { return m_valueWords; }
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
    std::vector<const char*> m_valueWords;
    RecordFormPlace m_cell;
    RecordFormPlace m_polygon;
    RecordFormPlace m_polyline;
    RecordFormPlace m_column;
};
