#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a change of unit re-expressed in a dialog, said in one short line: each converted field
// with its text and unit before and after. Passes that belong together (units set one after the
// other by the program) are merged: a field converted twice keeps its first text and unit.
class UnitConversionNote
{
public:
    struct Change {
        QString field;
        QString oldText;
        QString oldUnit;
        QString newText;
        QString newUnit;
    };

    void clear();
    bool isEmpty() const { return m_changes.isEmpty(); }
    const QList<Change>& changes() const { return m_changes; }

    // The unit the values were converted to ("Day", "Foot"), named once in the heading.
    void addTarget(const QString& unit);
    void add(const Change& change);
    // The field seen or typed again by the person: the note no longer speaks of it (and holds
    // nothing once every field it spoke of is gone).
    void remove(const QString& field);

    // "Converted to Day: Length of Simulation 10 Second → 0.000115741 Day; HK ...; and 3 more."
    // with at most `named` fields; empty when nothing was converted.
    QString text(int named = 3) const;
    // Every change on a line of its own, under the same heading.
    QString fullText() const;

private:
    QString heading() const;

    QStringList m_targets;
    QList<Change> m_changes;
};
