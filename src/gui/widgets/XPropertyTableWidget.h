#pragma once

#include <QTableWidget>

class QPixmap;
class XLabelPushButton;
class ZItemLink;

// Base of the two-column setting and property tables that tree items show in the "Settings" and
// "Properties" docks: read-only label cells in one style, rows refitted to their text as columns
// are resized, key presses forwarded, and the shown object's notes edited in a note dialog.
class XPropertyTableWidget : public QTableWidget
{
    Q_OBJECT
public:
    // The table of the tree item's entry (`item`, none for a table of its own); it has no parent
    // widget: the tree item that owns it deletes it.
    XPropertyTableWidget(QWidget* parent, ZItemLink* item);
    ~XPropertyTableWidget() override;

    virtual void UpdateTable() {}
    virtual void ShowRecord(int) {}
    virtual void UpdateTimeRows() {}
    virtual void UpdateToolTips() {}
    virtual void SetInfoText(const QString&) {}

    void SetLabelItem(int row, int column, QString text, bool visible = true, QPixmap* icon = nullptr,
                      QString toolTip = QString(), bool greyed = false);

    // What the notes row shows of a note: the first non-empty line, cut to 80 characters.
    static QString notesSummary(const QString& notes);

    int m_nResizeCount = 0;
    bool m_bInitialized = false;
    ZItemLink* m_pItem;
    XLabelPushButton* m_pNotesWidget = nullptr;

signals:
    void keyPressedSignal(QKeyEvent* event);

public slots:
    virtual void CellClicked(int, int) {}
    virtual void HorizontalHeaderClicked(int) {}
    void SectionResized();
    void DisplayNotes();

protected:
    // The frame of a hidden "Setting" / "Value" table of rowCount rows of 26 pixels, edited by a
    // double click.
    void setUpSettingRows(int rowCount);
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Lets the user edit the notes in a modal note dialog; true when accepted.
    virtual bool editNotes(QString& notes);
};
