#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

class QuaZip;
class Workbook;
class WorkbookFormat;
class WorkbookSheet;

// Writes a Workbook as an .xlsx package that spreadsheet programs open.
class WorkbookWriter
{
public:
    explicit WorkbookWriter(Workbook& book) : m_book(book) {}
    bool write(const QString& path);
    QString errorMessage() const { return m_error; }

private:
    QByteArray contentTypes() const;
    QByteArray packageRelationships() const;
    QByteArray workbookPart() const;
    QByteArray workbookRelationships() const;
    QByteArray stylesPart();
    QByteArray sheetPart(const WorkbookSheet& sheet);
    QByteArray sharedStringsPart() const;
    bool addPart(QuaZip& zip, const QString& name, const QByteArray& bytes);

    Workbook& m_book;
    QHash<const WorkbookFormat*, int> m_styleIndex;
    QHash<QString, int> m_stringIndex;
    QStringList m_strings;
    QString m_error;
};
