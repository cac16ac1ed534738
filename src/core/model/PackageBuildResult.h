#pragma once

#include <QByteArray>
#include <QDateTime>

class ZModflowPackage;

// A package's build result: the time and status of its input file and of its PEST template.
// A build that leaves the rest of the package's settings document as it is stored keeps the
// result in a small row of its own ("<key>_BuildStatusXML") instead of writing, compressing and
// storing the whole document again. The row names the document it completes (its length and
// CRC-32): a document written after it, by a later edit or by a version that does not know the
// row, outranks it. Saves, edits and imports still write the document whole, the result in it,
// so that earlier versions read the result they always read.
class PackageBuildResult
{
public:
    QDateTime built;
    qint32 status = 0;
    QDateTime templateBuilt;
    qint32 templateStatus = 0;

    static PackageBuildResult of(const ZModflowPackage& package);
    void applyTo(ZModflowPackage& package) const;

    // The row's bytes for the stored document this result completes.
    QByteArray rowFor(const QByteArray& document) const;
    // The result the row holds when it completes this document; false for a damaged row, or one
    // written for another document.
    static bool fromRow(const QByteArray& row, const QByteArray& document, PackageBuildResult& result);
};
