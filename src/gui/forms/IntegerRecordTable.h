#pragma once

#include <QList>
#include <QString>
#include <QTableWidget>
#include <QVector>

#include <utility>

class QGroupBox;
class QPushButton;
class QSpinBox;

// A table of records of whole numbers, one row a record and a spin box a field (a column may
// be shown only). A column's lowest value may stand for "not given" under a text of its own
// (the spin box's special value text). The fields of an imported file's records (gages and
// their units) are shown and edited in one.
class IntegerRecordTable : public QTableWidget
{
    Q_OBJECT

public:
    struct Column {
        Column(QString title, QString tip, int minimum = 0, int maximum = 9999, QString notGiven = QString(),
               bool editable = true)
            : title(std::move(title)), tip(std::move(tip)), minimum(minimum), maximum(maximum),
              notGiven(std::move(notGiven)), editable(editable)
        {
        }
        QString title;
        QString tip;
        int minimum = 0;
        int maximum = 9999;
        QString notGiven;  // shown for the minimum; empty: the minimum is a value like any other
        bool editable = true;
    };
    using Record = QVector<int>;

    explicit IntegerRecordTable(const QList<Column>& columns, QWidget* parent = nullptr);

    void setRecords(const QList<Record>& records);
    QList<Record> records() const;
    void appendRecord(const Record& record);
    void removeCurrentRecord();
    // The largest value of a column among the records (0 without records).
    int largestOf(int column) const;
    // Lays the group out as the table above its Add and Remove buttons; Remove takes the
    // current record (Add is the caller's).
    void placeInGroup(QGroupBox* group, QPushButton* add, QPushButton* remove);
    // The field's spin box (null outside the table).
    QSpinBox* field(int row, int column) const;

protected:
    // A field taking the focus makes its record the current one (the one removed). Return or
    // Enter in a field ends its edit: the typed value is taken and the focus goes back to the
    // table, and the key goes no further (the dialog's default button does not close it).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<Column> m_columns;
};
