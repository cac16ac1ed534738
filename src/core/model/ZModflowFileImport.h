#pragma once

class QTextStream;

// A package that reads its own entry of the imported name file (rather than a file name handed
// to it). The model import calls it in place of ImportModflowFile.
class ZModflowFileImport
{
public:
    virtual ~ZModflowFileImport() = default;
    // Reads the package's file of the imported name file; the log may be null.
    virtual bool ImportFromModflowFile(QTextStream* log) = 0;
};
