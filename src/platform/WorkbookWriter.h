/*
 * Declares the writer that turns one Workbook into an .xlsx file, with the lookup tables its
 * part-building steps share.
 */
#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

#include "platform/WorkbookSheet.h"

class QuaZip;
class Workbook;
class WorkbookFormat;

// Writes a Workbook as an .xlsx package that spreadsheet programs open.
class WorkbookWriter
{
public:
    // The workbook is held by reference and must outlive the writer.
    explicit WorkbookWriter(Workbook& book) : m_book(book) {}
    bool write(const QString& path);
    QString errorMessage() const { return m_error; }

private:
    QByteArray contentTypes() const;
    QByteArray packageRelationships() const;
    QByteArray workbookPart() const;
    QByteArray workbookRelationships() const;
    QByteArray stylesPart();
    class SheetXml;
    QByteArray sheetPart(const WorkbookSheet& sheet);
    void writeCell(SheetXml& xml, int row, int column, const WorkbookSheet::Cell& cell);
    int sharedStringIndex(const QString& text);
    QByteArray sharedStringsPart() const;
    bool addPart(QuaZip& zip, const QString& name, const QByteArray& bytes);

    Workbook& m_book;
    // Entry number of each format in the style table; filled by stylesPart, read by writeCell.
    QHash<const WorkbookFormat*, int> m_styleIndex;
    QHash<QString, int> m_stringIndex;
    // The distinct texts, each at the position m_stringIndex gives for it.
    QStringList m_strings;
    QString m_error;
};
