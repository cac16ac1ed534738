#pragma once

#include "core/values/HRUVariableSetting.h"

#include <QMap>
#include <QString>
#include <QStringList>

class ZFDModel;

// The choices for the PRMS per-HRU summary output of a model's GSFLOW run, and the catalogue of
// the variables that may be chosen ("hruvariables.txt" beside the program). Stored as one
// document in the model's row "MDT_GSFLOW_OC_Settings_BasicSettingsXML"; the model's GsflowData
// owns it.
class GsflowOCSettings
{
public:
    // The output choices of the model (its id names the stored row; without a model nothing is
    // stored or read).
    explicit GsflowOCSettings(const ZFDModel* model);
    virtual ~GsflowOCSettings() = default;

    // Fills the catalogue from the file (empty: "hruvariables.txt" in the program's folder); a
    // file that cannot be opened leaves it empty.
    void readHRUVariables(const QString& fileName);
    // Reads the stored choice and merges it with the catalogue; false without a stored row (the
    // fields stay) or on an XML error (after a warning).
    bool readXML();
    // Stores the fields; false when the row could not be written.
    bool writeXML();

    // Takes the HRU output files' base name as entered; why not (the rule the open check holds it
    // to), the name as it was, otherwise.
    QString enterHruOutputBase(const QString& base);

    // The selected variables' names, trimmed, in name order.
    QStringList selectedVariableNames() const;
    QString rowName() const;

    const ZFDModel* model;
    QString typeKey;
    double dataVersion = 1.0;
    QString nhruOutBaseFileName = QStringLiteral("hru");
    bool nhruOutON_OFF = false;
    QMap<QString, HRUVariableSetting> HRUVariables;
    QMap<QString, HRUVariableSetting> availableHRUVariables;
    int nhruOut_freq = 1;
    int prms_warmup = 0;

private:
    void mergeWithCatalogue();
};
