#pragma once

#include <QList>
#include <QString>

// One file format the data tools offer to import from or export to: the code the object's reader
// or writer takes, the kind of file and the patterns of its file filter. The interface names the
// kinds; a cell file's name also carries the records it holds (its subject, "Drain Cells"). The
// array formats come from ArrayExchangeFormats.
struct ExchangeFormat
{
    enum Kind {
        Matrix2D,
        WeightedMatrix2D,
        ModflowArray2D,
        ModflowArray3D,
        SurferGrid,
        PointCsv,
        AsciiRaster,
        Shapefile,
        AllCells,    // a cell file with every record
        LayerCells,  // a cell file with the current layer's records
    };

    Kind kind = Matrix2D;
    int code = 0;
    QString patterns;
    QString subject;

    // A package's cell file (AllCells or LayerCells) under a code of its own.
    static ExchangeFormat cellFile(Kind kind, int code, const QString& subject, const QString& patterns)
    {
        return ExchangeFormat{kind, code, patterns, subject};
    }
};

using ExchangeFormatList = QList<ExchangeFormat>;
