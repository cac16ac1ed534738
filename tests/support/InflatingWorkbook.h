#pragma once

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <QByteArray>
#include <QList>
#include <QString>

namespace testsupport {

// Writes at `path` a workbook of one sheet per entry of `sheetMiB`, each sheet holding that many
// MiB of blanks between its tags: a file of a few hundred kilobytes that unpacks to the sum.
inline bool writeInflatingWorkbook(const QString& path, const QList<int>& sheetMiB)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdCreate))
        return false;
    bool written = true;
    const auto add = [&](const QString& name, const QList<QByteArray>& pieces, int blankMiB) {
        QuaZipFile part(&zip);
        written = written && part.open(QIODevice::WriteOnly, QuaZipNewInfo(name));
        const QByteArray blanks(1024 * 1024, ' ');
        written = written && part.write(pieces.value(0)) == pieces.value(0).size();
        for (int i = 0; i < blankMiB && written; ++i)
            written = part.write(blanks) == blanks.size();
        written = written && part.write(pieces.value(1)) == pieces.value(1).size();
        part.close();
    };
    QByteArray sheets, relations;
    for (int i = 1; i <= sheetMiB.size(); ++i) {
        const QByteArray n = QByteArray::number(i);
        sheets += "<sheet name=\"S" + n + "\" r:id=\"rId" + n + "\"/>";
        relations += "<Relationship Id=\"rId" + n + "\" Type=\"t\" Target=\"worksheets/sheet" + n + ".xml\"/>";
    }
    add("xl/workbook.xml",
        {"<workbook xmlns:r=\"r\"><sheets>" + sheets + "</sheets></workbook>", QByteArray()}, 0);
    add("xl/_rels/workbook.xml.rels", {"<Relationships>" + relations + "</Relationships>", QByteArray()}, 0);
    for (int i = 0; i < sheetMiB.size(); ++i)
        add(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i + 1),
            {"<worksheet><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>", "</sheetData></worksheet>"},
            sheetMiB[i]);
    zip.close();
    return written && zip.getZipError() == UNZ_OK;
}

}  // namespace testsupport
