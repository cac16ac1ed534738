#pragma once

#include "core/gsflow/HruModel.h"
#include "gui/widgets/XTableStateDialog.h"

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

class GsflowData;
class GsflowSettings;
class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class ZModflowData;

// What an editor of per-HRU values opened from a module dialog is handed: the dialog it opens
// over, the model whose values it edits (hru) and whose observation points it offers as
// stations (model), the model's stored GSFLOW settings (the editor's defaults follow them; null
// without) and the settings file the editor keeps its place in.
struct PrmsEditorOpener
{
    QWidget* parent = nullptr;
    ZModflowData* model = nullptr;
    HruModel hru;
    const GsflowSettings* settings = nullptr;
    QString settingsFile;
};

// The frame every PRMS module dialog shares, and the GSFLOW settings and output-control dialogs
// with it: tabs of three-column tables ("Parameter", "Value", "Description"), an "Edit..." button
// in the value cell of each per-HRU row whose release reaches the table's cellChanged(row, 1),
// bold names for the parameters with stored data, and the tables' header layouts kept with the
// window geometry. The per-HRU values live in the editors, which store them at their own OK; a
// module dialog's OK and Cancel only close it.
class PrmsModuleDialog : public XTableStateDialog
{
    Q_OBJECT
public:
    // A row of a parameter table: the bare name, the shown text (name and unit), the data type
    // whose stored data the row edits (-1: none), the description with its tool tip and
    // What's This help (empty: the description).
    struct ParameterRow
    {
        QString name;
        QString text;
        int dataType = -1;
        QString description;
        QString toolTip;
        QString whatsThis;
    };

    // Frame line 1, a header that takes no focus with its last section stretched, rows of 26
    // pixels, names and descriptions enabled only.
    static void formatParameterTable(QTableWidget* table);

    QTabWidget* tabWidget = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void reject() override;

protected:
    // The frame of the model's dialog (model null: one that edits no model's data), its place and
    // table layouts kept in the settings file.
    PrmsModuleDialog(QWidget* parent, ZModflowData* model, QString settingsFile, const QString& className,
                     const QString& title, const QSize& size);

    // A new tab holding an empty three-column table of the rows.
    QTableWidget* addTableTab(const QString& tabText, int rowCount, const QStringList& headerLabels);
    // A new tab holding a parameter table with the rows (no cell widgets yet).
    QTableWidget* addParameterTab(const QString& tabText, const QList<ParameterRow>& rows);
    // "Edit..." buttons in the value cells of the rows with a data type; then the formatting.
    void placeEditButtons(QTableWidget* table, const QList<ParameterRow>& rows);
    // The rows whose data type has stored data are shown bold; marks are never taken away.
    void updateRowMarks(QTableWidget* table, const QList<ParameterRow>& rows);
    // The editing step of a value cell: the project is marked changed before the editor opens,
    // whatever the editor's outcome.
    void markProjectModified() const;
    // OK of a dialog that changed the settings: the settings document stored (a refusal is
    // reported), the model and the project marked changed.
    void storeSettings(GsflowSettings& settings);
    // A stored module number outside the list of count modules shows, and keeps at OK, the
    // default of the settings member.
    static int moduleOrDefault(int module, int count, int GsflowSettings::*member);
    // The label an editor shows: the row's text, ": " and its description.
    static QString editorLabel(QTableWidget* table, int row);

    // A row above the tabs with the label and a combo box of the modules.
    struct ModuleChoice
    {
        QHBoxLayout* row = nullptr;
        QLabel* label = nullptr;
        QComboBox* combo = nullptr;
    };
    ModuleChoice addModuleChoice(const QString& labelText, const QStringList& modules);
    // Tab 0 stays open; of the module tabs only the chosen module's (index + 1) opens, and is shown.
    void showModuleTab(int moduleIndex);
    // The model's GSFLOW data (made on first use) and its settings as stored (the editors'
    // defaults follow them); null without a model.
    GsflowData* gsflowData() const;
    const GsflowSettings* storedSettings() const;
    // This dialog as the opener of an editor of the model's values.
    PrmsEditorOpener editorOpener();
    // The model as its HRU values are read and stored.
    HruModel hruModel() const;

    ZModflowData* m_model;

private:
    void buildForm(const QString& title, const QSize& size);
};
