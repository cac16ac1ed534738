#pragma once

#include "gui/widgets/XPropertyTableWidget.h"

#include <QIcon>

#include <functional>

class QAction;
class QTableWidget;
class XLabelPushButton;
class XModflowItem;
class ZObjectData;

// The model item's page in the Properties dock: facts about the model ("Model Information") and
// about one grid cell ("Aquifer Parameters", the rows of the edited object and the values of the
// shown contour and vector maps), in groups that open and close with a click on their header.
class XModflowPropertyTable : public XPropertyTableWidget
{
    Q_OBJECT

public:
    // The rows an edited object adds for a cell: it appends from *row on and leaves *row at the
    // first row after its own; the rows after its header show when open (the table's group of
    // them is expanded). Registered by the subsystems whose objects add rows.
    using ObjectRows = std::function<void(ZObjectData* object, int anyLayer, int cellIndex, QTableWidget* table,
                                          int* row, bool open)>;
    static void setObjectRows(const ObjectRows& rows);
    // The rows registered so far (to pass on the objects a newer registration does not handle).
    static ObjectRows objectRows();
    // The menu entry that starts the edit of the array of a data type: the menus name one for
    // each array they edit, and an array row's [...] button edits its value at the cell through it.
    static void setArrayEditAction(int dataType, QAction* action);

    // Its column width is kept in the settings file.
    XModflowPropertyTable(QWidget* parent, XModflowItem* modelItem, QString settingsFile);
    ~XModflowPropertyTable() override;

    void UpdateTable() override;
    // Fills the table for a 3-D cell index; anyLayer is non-zero when the cell need not lie in
    // the current layer.
    virtual void UpdateCellValues(int anyLayer, int cellIndex);
    virtual void saveState();
    virtual void restoreState();

    void setModelItem(XModflowItem* item) { m_modelItem = item; }
    // How the shown cell's value is edited once its array is in edit: the model's current cell by
    // default; a section window edits the cell of its cursor.
    void setShownCellEditor(const std::function<void()>& editor) { m_shownCellEditor = editor; }
    // The text of "Model Statistics".
    QString modelStatistics() const;

    int aquiferEndRow() const { return m_aquiferEnd; }
    int objectFirstRow() const { return m_objectFirst; }
    int objectEndRow() const { return m_objectEnd; }
    int parameterContourRow() const { return m_parameterContourRow; }
    int resultContourRow() const { return m_resultContourRow; }
    int flowVectorRow() const { return m_flowVectorRow; }
    int lastGroupEndRow() const { return m_lastGroupEnd; }

    static const char* const settingsGroupName;

public slots:
    void CellClicked(int row, int column) override;
    void HorizontalHeaderClicked(int column) override;
    void DisplayModelInfo();
    void DisplayNotes(int type);
    // The [...] button of an array row: the array's edit starts (unless it is on) and the value
    // editor opens for the shown cell. An array without an edit of its own opens its notes.
    void EditValue(int type);

private:
    QString m_settingsFile;
    struct Group {
        int header;
        int firstMember;
        int end;
        const char* key;
    };
    QList<Group> groups() const;
    bool expanded(const char* key) const;
    void setExpanded(const char* key, bool on);
    void showGroup(const Group& group, bool open);
    void writeHeaderRow(int row, const QString& text, bool open, const QString& toolTip = QString());
    void writeTimeRow(int row, const QString& caption, const QDateTime& when, double modelTime);
    int appendFolderGroup(const QString& folderKey, const char* flag, int anyLayer, int cellIndex);
    // The notes of an array row stay a right click away.
    void offerNotes(XLabelPushButton* editor, int type, const QString& caption);
    bool editsArray(int type) const;

    XModflowItem* m_modelItem = nullptr;
    QIcon m_openIcon;
    QIcon m_closedIcon;
    QIcon m_memberIcon;
    QPixmap m_memberPixmap;
    XLabelPushButton* m_sizeEditor = nullptr;
    std::function<void()> m_shownCellEditor;
    int m_aquiferEnd = 10;
    int m_objectFirst = -1;
    int m_objectEnd = -1;
    int m_parameterContourRow = -1;
    int m_resultContourRow = -1;
    int m_flowVectorRow = -1;
    int m_lastGroupEnd = 32;
};
