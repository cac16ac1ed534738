/*
 * Builds result records in memory, one after the other in the order of the calls, and hands out
 * the bytes collected so far. The record methods write a header and then their values through one
 * shared stream; method1 to method5 go through compactHeader, which marks the record and adds the
 * method number. Counts are not checked against the grid size, so a test can also write records
 * that do not fit together.
 */
#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QString>
#include <QVector>

#include <limits>

// Writes budget and layer records byte for byte as the flow engine does (little-endian, no
// record markers), for tests that need records of every kind or damaged ones.
class BudgetFileWriter
{
public:
    // method2's NLIST: the number of cells given, unless another count is asked for.
    static constexpr int kListedCount = std::numeric_limits<int>::min();

    BudgetFileWriter() : m_out(&m_bytes, QIODevice::WriteOnly)
    {
        m_out.setByteOrder(QDataStream::LittleEndian);
        // By default QDataStream writes a float as 8 bytes; these records need 4.
        m_out.setFloatingPointPrecision(QDataStream::SinglePrecision);
    }

    const QByteArray& bytes() const { return m_bytes; }

    void full(int step, int period, const char* text, int ncol, int nrow, int nlay, const QVector<float>& values)
    {
        header(step, period, text, ncol, nrow, nlay);
        floats(values);
    }
    void method1(int step, int period, const char* text, int ncol, int nrow, int nlay, const QVector<float>& values)
    {
        compactHeader(step, period, text, ncol, nrow, nlay, 1);
        floats(values);
    }
    void method2(int step, int period, const char* text, int ncol, int nrow, int nlay,
                 const QList<QPair<int, float>>& cells, int listed = kListedCount)
    {
        compactHeader(step, period, text, ncol, nrow, nlay, 2);
        // With two cells and `listed` 5 the record says 5 but holds two pairs. The default is the
        // lowest int, so 0 and other negative counts can be asked for too.
        m_out << qint32(listed != kListedCount ? listed : cells.size());
        for (const auto& cell : cells)
            m_out << qint32(cell.first) << cell.second;
    }
    void method3(int step, int period, const char* text, int ncol, int nrow, int nlay, const QVector<qint32>& layers,
                 const QVector<float>& values)
    {
        compactHeader(step, period, text, ncol, nrow, nlay, 3);
        for (qint32 layer : layers)
            m_out << layer;
        floats(values);
    }
    void method4(int step, int period, const char* text, int ncol, int nrow, int nlay, const QVector<float>& layer1)
    {
        // The header still gives the full layer count, though values for one layer follow.
        compactHeader(step, period, text, ncol, nrow, nlay, 4);
        floats(layer1);
    }
    // NVAL 1 + auxiliary names; each entry ICELL, the value and one 0.5 per auxiliary name.
    void method5(int step, int period, const char* text, int ncol, int nrow, int nlay, const QStringList& auxiliary,
                 const QList<QPair<int, float>>& cells)
    {
        compactHeader(step, period, text, ncol, nrow, nlay, 5);
        // Two names give NVAL 3 and entries of 16 bytes: 4 for the cell, 4 for the value and 2 x 4
        // for the auxiliaries.
        m_out << qint32(1 + auxiliary.size());
        for (const QString& name : auxiliary)
            raw(name.leftJustified(16).left(16).toLatin1());
        m_out << qint32(cells.size());
        for (const auto& cell : cells) {
            m_out << qint32(cell.first) << cell.second;
            for (int i = 0; i < auxiliary.size(); ++i)
                m_out << 0.5f;
        }
    }
    void compactHeader(int step, int period, const char* text, int ncol, int nrow, int nlay, int method)
    {
        // The negated layer count tells a compact record from a full one: 3 layers are written as
        // -3.
        header(step, period, text, ncol, nrow, -nlay);
        m_out << qint32(method) << 1.0f << 1.0f << 1.0f;
    }
    void header(int step, int period, const char* text, int ncol, int nrow, int nlay)
    {
        m_out << qint32(step) << qint32(period);
        // Padded with spaces or cut to 16 bytes, so the header takes 36 bytes whatever the label.
        raw(QByteArray(text).leftJustified(16).left(16));
        m_out << qint32(ncol) << qint32(nrow) << qint32(nlay);
    }
    // A record of the head-file layout.
    void layerRecord(int step, int period, float time, const char* text, int ncol, int nrow, int layer,
                     const QVector<float>& values)
    {
        m_out << qint32(step) << qint32(period) << time << time;
        // Here the label stands at the right end of its 16 bytes, and a longer one loses its
        // start.
        raw(QByteArray(text).rightJustified(16).right(16));
        m_out << qint32(ncol) << qint32(nrow) << qint32(layer);
        floats(values);
    }
    // A record of a transport engine's concentration file: NTRANS, KSTP, KPER, TIME before the label.
    void concentrationRecord(int transportStep, int step, int period, float time, const char* text, int ncol,
                             int nrow, int layer, const QVector<float>& values)
    {
        m_out << qint32(transportStep) << qint32(step) << qint32(period) << time;
        raw(QByteArray(text).rightJustified(16).right(16));
        m_out << qint32(ncol) << qint32(nrow) << qint32(layer);
        floats(values);
    }
    void floats(const QVector<float>& values)
    {
        for (float v : values)
            m_out << v;
    }
    // Writes the bytes alone; streaming a QByteArray with << would put its length in front.
    void raw(const QByteArray& bytes) { m_out.writeRawData(bytes.constData(), bytes.size()); }

private:
    // Must stay declared before m_out, which is constructed on it.
    QByteArray m_bytes;
    QDataStream m_out;
};
