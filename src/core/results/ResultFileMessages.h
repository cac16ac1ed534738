#pragma once

#include <QString>

// The messages of the binary result readers about damaged records. Each names the file and the
// record and says what was left out.
namespace resultfile {

// "record <number> (byte <offset>)", records counted from 1.
QString recordNumbered(int number, qint64 offset);
// "the record at byte <offset>"
QString recordAt(qint64 offset);

// bytesNeeded below 0: a size too large to state.
QString cutShort(const QString& file, const QString& record, qint64 bytesInFile, qint64 bytesNeeded);
QString invalidGrid(const QString& file, const QString& record, qint64 ncol, qint64 nrow);
QString otherGrid(const QString& file, const QString& record, qint64 ncol, qint64 nrow, int modelColumns, int modelRows);
QString otherGrid(const QString& file, const QString& record, qint64 ncol, qint64 nrow, qint64 nlay,
                  int modelColumns, int modelRows, int modelLayers);
// A header field that ends the walk (NLAY 0, an unknown IMETH, a negative NLIST, NVAL below 1).
QString invalidField(const QString& file, const QString& record, const QString& field, qint64 value);

}  // namespace resultfile
