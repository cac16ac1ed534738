#pragma once

#include "core/geometry/ZPoint2D.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <functional>

class QFile;
class ZModflowDiscretization;
class ZModflowPackage;

// The steps of the cell packages' data tools that do not depend on the record type: opening a
// chosen file, the fields of a cell-file line, the text of a caught failure, one layer's values
// from an array file and the "cells" shapefile of a layer.
class ListDataTools
{
public:
    // The chosen file opened for reading as text (for writing, truncated); false after "Could not
    // open the selected file for reading." ("... for writing.") when it cannot be.
    static bool openForReading(QFile& file);
    static bool openForWriting(QFile& file);
    // Fields separated by commas, blanks or tabs; empty fields are dropped.
    static QStringList cellFileFields(const QString& line);
    // A header line of a cell file: empty, or "#" after leading white space.
    static bool isCellFileHeaderLine(const QString& line);
    // "Runtime error: ", "Error occurred: " with the exception's text, or the text of an
    // unknown failure.
    static QString failureText(const std::exception_ptr& failure);

    // How a file of one layer's values was read.
    enum class LayerValues { NotOpened, Read, Unreadable };
    // The package's loaded layer (currentValues) set to `cells` no-value markers, then the file
    // opened (NotOpened after the message) and its 2-D matrix (format 0) or 2-D MODFLOW array
    // (format 1) placed within the area; another format reads nothing and counts as read. What
    // the readers throw is left to the caller.
    static LayerValues readLayerValues(ZModflowPackage& package, const QString& fileName, int format,
                                       const QString& area, int cells);

    // One attribute column of the "cells" shapefile after "ID", "Layer", "Row" and "Column".
    struct ShapefileColumn
    {
        QByteArray name;
        bool real = true;  // a real column, else an integer one
        int textWidth = 0;  // a text column of that width (the cell's texts), whatever `real` says
    };
    // One feature: the record's position in its list (1-based), its cell (0-based) and one
    // value per column.
    struct ShapefileCell
    {
        int id = 0;
        int layer = 0;
        int row = 0;
        int column = 0;
        QList<double> values;
        QStringList texts = {};  // by column, for the text columns
    };
    // The shapefile columns of a record's field table (RecordFieldTable), and one record's values
    // in them.
    template <class Table>
    static QList<ShapefileColumn> shapefileColumns(const Table& table)
    {
        QList<ShapefileColumn> columns;
        for (const auto* field : table.shapefileFields())
            columns.append({QByteArray(field->shapefileName()), field->realMember() != nullptr});
        return columns;
    }
    template <class Table, class Record>
    static QList<double> shapefileValues(const Table& table, const Record& record)
    {
        QList<double> values;
        for (const auto* field : table.shapefileFields())
            values << field->get(record);
        return values;
    }
    // Writes the cells as closed cell polygons into a new shapefile of the layer "cells"; a
    // projection file of the map's World Mercator system beside it when the grid's project is
    // geographic, unless one exists. False, after the message, when a feature cannot be written, and
    // when a field cannot be created (the files made are removed).
    static bool writeCellsShapefile(const QString& fileName, ZModflowDiscretization& grid,
                                    const QList<ShapefileColumn>& columns, const QList<ShapefileCell>& cells);
    // The same with one line feature per cell (lines[i], two points or more, for cells[i]) in the
    // layer `layerName`, the projection file beside it when `geographic`.
    static bool writeLinesShapefile(const QString& fileName, const QString& layerName, bool geographic,
                                    const QList<ShapefileColumn>& columns, const QList<ShapefileCell>& cells,
                                    const QList<QList<ZPoint2D>>& lines);
    // The same of the package's data in the model's current period (loaded for the export unless
    // the package is being edited), turned into features by `cellsOfPeriod`; false without a grid.
    static bool writePeriodCellsShapefile(ZModflowPackage& package, const QString& fileName,
                                          const QList<ShapefileColumn>& columns,
                                          const std::function<QList<ShapefileCell>()>& cellsOfPeriod);
};
