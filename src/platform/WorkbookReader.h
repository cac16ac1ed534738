#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

class QuaZip;
class Workbook;
class WorkbookFormat;
class WorkbookSheet;

// Reads an .xlsx package into a Workbook. Everything in the file is treated as untrusted:
// the unpacked size of all parts together, cell references and string indexes are checked
// before use.
class WorkbookReader
{
public:
    explicit WorkbookReader(Workbook& book) : m_book(book) {}
    bool read(const QString& path);
    QString errorMessage() const { return m_error; }

private:
    bool readPart(QuaZip& zip, const QString& name, QByteArray& bytes);
    QMap<QString, QString> readRelationships(QuaZip& zip, const QString& relsName, const QString& baseFolder);
    bool readWorkbookPart(const QByteArray& xml, QStringList& names, QStringList& relationIds);
    void readSharedStrings(const QByteArray& xml);
    void readStyles(const QByteArray& xml);
    bool readSheet(const QByteArray& xml, WorkbookSheet& sheet);
    bool fail(const QString& message);

    Workbook& m_book;
    QStringList m_sharedStrings;
    QVector<WorkbookFormat*> m_cellFormats;  // by the style index of the cells
    QString m_error;
    QString m_path;
    qint64 m_unpacked = 0;  // bytes of all parts read so far, unpacked
};
