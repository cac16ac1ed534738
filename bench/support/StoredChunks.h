#pragma once

#include "core/values/XDataStream.h"
#include "core/packages/base/ZModflowFlowPackage.h"

#include <QByteArray>
#include <QList>
#include <QVector>

// Cells in the form a flow package stores them: streamed chunk by chunk, before compression.
template <class Cell>
QList<QByteArray> storedChunks(const QList<Cell>& cells)
{
    QList<QByteArray> chunks;
    for (int first = 0; first < cells.size(); first += ZModflowFlowPackage::kCellsPerChunk) {
        QByteArray bytes;
        XDataStream stream(&bytes, QIODevice::WriteOnly);
        stream << cells.mid(first, ZModflowFlowPackage::kCellsPerChunk);
        chunks << bytes;
    }
    return chunks;
}

// Records kept in place are stored in the list form.
template <class Cell>
QList<QByteArray> storedChunks(const QVector<Cell>& cells)
{
    return storedChunks(cells.toList());
}
