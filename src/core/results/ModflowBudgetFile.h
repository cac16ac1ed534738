#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <functional>

// The flow engine's cell-by-cell budget file: records without framing bytes, little-endian, each
// a 36-byte header (KSTP, KPER, 16 bytes of text, NCOL, NROW, NLAY) followed by a full 3-D array
// (NLAY > 0) or a compact record (NLAY < 0: IMETH, DELT, PERTIM, TOTIM and a payload of
// method 1 to 5).
//
// The file is read against the model's grid. A record of another grid size is left out; a record
// cut short, NLAY 0, a method code outside 1 to 5 or a negative list length ends the walk. Each
// case leaves a message naming the file and the record. Sizes read from the file are checked
// against what the file holds before anything is read or allocated.
class ModflowBudgetFile
{
public:
    static constexpr double kNoValue = -1e20;

    struct Record
    {
        qint64 offset = 0;
        qint32 step = 0;
        qint32 period = 0;
        QByteArray text;
        qint32 ncol = 0;
        qint32 nrow = 0;
        qint32 nlay = 0;
        qint32 method = 0;   // 0 for a full record
        qint32 count = 0;    // NLIST of methods 2 and 5
        qint32 values = 1;   // NVAL of method 5: the value and its auxiliary values
        qint64 payload = 0;  // offset of the array or of the first list entry
        qint64 size = 0;
    };

    // How the walk stands after a header: a whole record of the model's grid, a whole record of
    // another grid (to step over), the end of the file, or a damaged record that ends the walk;
    // invalid also means the walk's result is a failure (NLAY 0, unknown method, bad count).
    enum class Status { Record, OtherGrid, End, CutShort, Invalid };

    ModflowBudgetFile(const QString& path, int ncol, int nrow, int nlay);

    bool open();
    Status readRecord(qint64 offset, int number, Record& record);
    // Every record of the model's grid in file order; false when the file cannot be opened or a
    // record is invalid (the records before it have been visited).
    bool scan(const std::function<void(const Record&)>& visit);
    // The record's values as a 3-D array of the model's NCOL·NROW·NLAY cells: compact records
    // are spread over a zero-filled array, values of one cell adding up. False when the values
    // cannot be read.
    bool readArray(const Record& record, float* values);
    // The NCOL·NROW values of one 0-based layer of the record, as readArray would give them.
    // Full and method 1 records are read for that layer only.
    bool readLayer(const Record& record, int layer, float* values);
    // One cell's value (a 0-based 3-D index); kNoValue when the record holds none for it.
    double readCellValue(const Record& record, int cell);

    int cellsPerLayer() const { return m_ncol * m_nrow; }
    int cells() const { return m_ncol * m_nrow * m_nlay; }
    const QStringList& messages() const { return m_messages; }
    void clearMessages() { m_messages.clear(); }

private:
    Status readCompactHeader(qint64 remaining, const QString& recordName, Record& record);
    bool readFloats(qint64 offset, qint64 count, float* values);
    bool readInts(qint64 offset, qint64 count, qint32* values);
    // Calls add(ICELL, value) for every entry of a method 2 or 5 list, reading it in blocks.
    bool readList(const Record& record, const std::function<void(qint32 cell, float value)>& add);
    void note(const QString& text) { m_messages.append(text); }

    QFile m_file;
    int m_ncol;
    int m_nrow;
    int m_nlay;
    QStringList m_messages;
};
