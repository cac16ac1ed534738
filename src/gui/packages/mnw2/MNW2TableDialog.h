#pragma once

#include "gui/widgets/XTableStateDialog.h"
#include "core/packages/mnw2/MNW2Well.h"

#include <QList>
#include <QStringList>

class MNW2TableModel;
class ModelGrid;
class QHBoxLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class XBaseTableProxyModel;
class XTableView;

// Base of the per-well MNW2 dialogs that edit a table of rows: the WellID label, the table over
// "&More Actions", "&Add", "&Delete", "&OK" and "&Cancel", the Load/Save/Clear menu, row deletion
// after a question, the header state, and the dialog's own text file. Each dialog edits a copy
// of the well; the caller takes it back with getWell after OK.
class MNW2TableDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    ~MNW2TableDialog() override;

    MNW2Well getWell() const { return m_well; }

    virtual void UpdateTableModel() = 0;
    // The dialog's file of what the controls and the table show.
    virtual QByteArray composeFile() = 0;
    // False, the controls and the table unchanged, after a message.
    virtual bool loadFile(const QString& fileName) = 0;
    void saveFile(const QString& fileName);

    QLabel* labelWellID = nullptr;
    XTableView* tableView = nullptr;
    QPushButton* pbMoreActions = nullptr;
    QPushButton* pbAdd = nullptr;
    QPushButton* pbDelete = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    virtual void OKClicked() = 0;
    virtual void CancelClicked();
    virtual void AddClicked();
    virtual void DeleteClicked();
    virtual void loadClicked();
    virtual void saveClicked();
    virtual void clearClicked() = 0;
    void keyPressed(QKeyEvent* event);

protected:
    // `grid` bounds the well's cells and periods (none: no bounds); the dialog keeps its place
    // and table state in settingsFile.
    MNW2TableDialog(QWidget* parent, const ModelGrid* grid, MNW2Well well, const QString& settingsGroup,
                    const QString& fileFilter, const QString& settingsFile);

    // The label, table and button row; the caller places them. The table edits whole rows.
    void buildTableControls();
    QHBoxLayout* buttonRow();
    // The menu, the buttons' and the table's connections, then the stored header state.
    void finishSetUp();
    // The new model (owned from here on) behind the proxy and the table, first row selected.
    void showTableModel(MNW2TableModel* model);
    void closeAccepted();

    // A dialog file split after its marker word: the next words (with their 1-based lines) and
    // then the record lines cut at commas and blanks, comments ("#") and lines of fewer than
    // `minimumValues` values left out.
    struct FileText
    {
        QStringList header;
        QList<int> headerLines;
        QList<QStringList> records;
        QList<int> recordLines;
    };
    // What a dialog's file starts with and what makes a record line.
    struct FileLayout
    {
        QString marker;
        int headerWords;
        int minimumValues;
        QString invalidMessage;  // shown when the first word lacks the marker
    };
    // False when the first word lacks the marker (in any letter case).
    static bool splitFile(const QString& text, const FileLayout& layout, FileText& out);
    // The chosen file split; false after a message when it exists unreadable or lacks the
    // marker, silently when it does not open.
    bool readFile(const QString& fileName, const FileLayout& layout, FileText& out);
    // 15 significant digits, upper-case exponent.
    static QString fileNumber(double value);

    MNW2Well m_well;
    const ModelGrid* m_grid = nullptr;
    XBaseTableProxyModel* m_proxy = nullptr;

private:
    MNW2TableModel* m_tableModel = nullptr;
    QString m_fileFilter;
};
