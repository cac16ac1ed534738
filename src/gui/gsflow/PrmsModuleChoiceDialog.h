#pragma once

#include "gui/gsflow/PrmsModuleDialog.h"

#include <QMap>
#include <QVector>

class QComboBox;
class QHBoxLayout;
class QLabel;
class GsflowSettings;

// A module dialog whose process the modeller computes with one of several PRMS modules: the
// process label and the module choice above the tabs, a tab per module enabled only while its
// module is chosen, and parameter rows that each open a per-HRU editor with its own range.
class PrmsModuleChoiceDialog : public PrmsModuleDialog
{
    Q_OBJECT
public:
    enum class Editor { Real, Integer, Choice };

    // A parameter row with the editor it opens: the default is the engine's (the shared default
    // table); the range bounds the real and integer editors, the choices (key to text) the
    // choice editor.
    struct EditedRow
    {
        ParameterRow parameter;
        Editor editor = Editor::Real;
        double minimum = 0.0;
        double maximum = 0.0;
        QMap<QString, QString> choices;
    };
    using EditedRows = QList<EditedRow>;

    QLabel* label = nullptr;
    QComboBox* cbModule = nullptr;

public slots:
    virtual void ModuleChanged();

protected:
    PrmsModuleChoiceDialog(QWidget* parent, ZModflowData* model, QString settingsFile, const QString& className,
                           const QString& process, const QSize& size, const QStringList& modules);

    // A new tab of the rows; a module's tab is given the module's index.
    QTableWidget* addRowsTab(const QString& tabText, const EditedRows& rows, int module = -1);
    // The module choice shown: the stored number, or the first module for one outside the list.
    void showModule(int module);
    // The edit protocol of a value cell: only the value column opens the row's editor.
    void editRow(QTableWidget* table, const EditedRows& rows, int row, int column);
    void updateMarks(QTableWidget* table, const EditedRows& rows);
    // "Edit..." buttons in the value cells of the rows with a data type; then the formatting.
    void placeRowButtons(QTableWidget* table, const EditedRows& rows);
    // The label text an editor shows (the row's text and description unless overridden).
    virtual QString editorLabelText(QTableWidget* table, int row) const;
    // OK: the module choice into its settings member, the settings written, the dialog closed.
    void acceptModule(int& moduleSetting);

    QHBoxLayout* topRow = nullptr;
    GsflowSettings* m_settings = nullptr;

private:
    void addTopRow(const QString& process, const QStringList& modules);
    void openEditor(const EditedRow& row, const QString& labelText);

    QMap<int, int> m_moduleTabs;  // module number to tab index
};
