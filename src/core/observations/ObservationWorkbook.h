#pragma once

#include "core/observations/ExcelDateClock.h"
#include "core/observations/TimeValue.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class ModelGrid;
class QTextStream;
class Workbook;
class WorkbookFormat;
class WorkbookSheet;
class ZFDModel;
class ZObservation;

// The observation workbook of a model's observation set: sixteen sheets ("ObservationPoints",
// the value sheets of every observation kind, "Concentration" and "layerProportion"), each with
// one header row and positional columns. The export writes every point and its observed series;
// the verification checks a workbook and writes the import log; the import replaces the set's
// points by the workbook's.
class ObservationWorkbook
{
public:
    struct Styles
    {
        WorkbookFormat* header = nullptr;
        WorkbookFormat* number = nullptr;
        WorkbookFormat* date = nullptr;
    };
    // Point name to point id, as the "ObservationPoints" sheet gave them.
    using NameMap = QMap<QString, QString>;

    explicit ObservationWorkbook(ZObservation& set);

    // Creates the book for the name (".xlsx" only), fills and saves it. False with the reason in
    // error (empty when the name has another suffix: nothing is written then).
    bool exportToFile(const QString& fileName, QString* error);
    // Fills an empty book with the sixteen sheets.
    void write(Workbook& book);
    void exportObservedValues(WorkbookSheet* sheet, int kind, const Styles& styles);
    void exportConcentrationValues(WorkbookSheet* sheet, const Styles& styles);
    void exportLayerProportions(WorkbookSheet* sheet, const Styles& styles);

    // A new import log path in the model folder (given with its trailing "/"; a model that was
    // never built has no folder yet, so the caller makes it): "<folder>/ObservationImportLog_<key>.txt".
    static QString newImportLogPath(const QString& modelFolderPath);
    // Checks the workbook and writes what it finds into the log. True when it passed; false
    // with logOpened false when the log could not be written.
    bool verify(const QString& fileName, const QString& logPath, bool* logOpened);

    // Replaces the set's points by those of the workbook (verified before), storing the series and
    // points in one transaction. False, with nothing changed, when the workbook cannot be loaded;
    // false also when the project could not keep what was stored.
    bool importFile(const QString& fileName);
    void importObservedValues(const Workbook& book, const WorkbookSheet* sheet, const NameMap& names, int kind);
    void importConcentrationValues(const Workbook& book, const WorkbookSheet* sheet, const NameMap& names);
    void importLayerProportions(const WorkbookSheet* sheet, const NameMap& names);

    // The first sheet whose name equals the wanted one, ASCII letters compared without case.
    static WorkbookSheet* findSheet(const Workbook& book, const QString& name);
    // The sheet names of the value kinds 0 to 13 ("Concentration" for kind 2).
    static QString sheetNameOfKind(int kind);

private:
    bool cartesian() const;
    int layerCount() const;
    std::optional<ExcelDateClock> dateClock(const QList<TimeValue>& values) const;
    static double excelDateTime(const std::optional<ExcelDateClock>& clock, double elapsedTime);
    bool elapsedTimeOfCell(const Workbook& book, const WorkbookSheet* sheet, int row, int column, double* time) const;
    NameMap importPoints(const WorkbookSheet* sheet);
    int verifyPoints(const WorkbookSheet* sheet, QTextStream& log, QStringList* names);
    int verifyValues(const WorkbookSheet* sheet, const QString& title, const QStringList& names,
                     const QStringList* speciesNames, QTextStream& log);

    ZObservation& m_set;
    // The set's model and its grid; null without a model.
    ZFDModel* m_modelObject;
    ModelGrid* m_grid;
};
