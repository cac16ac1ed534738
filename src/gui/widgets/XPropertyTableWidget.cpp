/*
 * Shows an object's settings as a two-column table and edits its notes. The rows are prepared by
 * setUpSettingRows and filled with read-only cells by SetLabelItem. DisplayNotes takes the notes
 * from the item's data through the dialog in editNotes and back, while the table shows only the
 * short form made by notesSummary.
 */
#include "gui/widgets/XPropertyTableWidget.h"

#include "core/tree/ZObjectData.h"
#include "gui/widgets/XLabelPushButton.h"
#include "gui/widgets/SettingsFileHolder.h"
#include "gui/widgets/XNoteDialog.h"
#include "core/tree/ZItemLink.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QHeaderView>
#include <QScrollBar>

namespace {

const int kNotesSummaryLength = 80;

}  // namespace

// The parent argument is not used; the table has no parent until it is placed somewhere.
XPropertyTableWidget::XPropertyTableWidget(QWidget*, ZItemLink* item) : QTableWidget(nullptr), m_pItem(item)
{
    setWordWrap(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            &XPropertyTableWidget::HorizontalHeaderClicked);
}

XPropertyTableWidget::~XPropertyTableWidget() = default;

void XPropertyTableWidget::SetLabelItem(int row, int column, QString text, bool visible, QPixmap* icon,
                                        QString toolTip, bool greyed)
{
    auto* item = new QTableWidgetItem(text);
    // The table takes ownership of the item and deletes the one that was in the cell.
    setItem(row, column, item);
    item->setData(Qt::UserRole, text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Enabled alone: the cell can be neither selected nor edited.
    item->setFlags(Qt::ItemIsEnabled);
    if (greyed) {
        item->setBackground(QColor(235, 235, 235));
        item->setForeground(QColor(150, 150, 150));
    }
    item->setToolTip(toolTip.isEmpty() ? text : toolTip);
    if (icon)
        item->setData(Qt::DecorationRole, *icon);
    resizeRowToContents(row);
    // Acts on the whole row, so the last call for a row decides whether it is seen.
    setRowHidden(row, !visible);
}

QString XPropertyTableWidget::notesSummary(const QString& notes)
{
    // Empty lines are skipped: "\n\nWell field\nmore" gives "Well field". A first line of 100
    // characters is cut to 80.
    const QStringList lines = notes.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines.isEmpty() ? QString() : lines.first().left(kNotesSummaryLength);
}

void XPropertyTableWidget::SectionResized()
{
    if (!verticalScrollBar()->isVisible()) {
        resizeRowsToContents();
        // Starts the count again, so the next call with a visible scroll bar refits once more.
        m_nResizeCount = 0;
        return;
    }
    // While the table scrolls, refit once rather than on every step of a column drag.
    if (m_nResizeCount < 1)
        resizeRowsToContents();
    ++m_nResizeCount;
}

void XPropertyTableWidget::DisplayNotes()
{
    if (!m_pItem || !m_pItem->getData() || !m_pNotesWidget)
        return;
    ZObjectData* data = m_pItem->getData();
    // Edited as a copy, so cancelling leaves the object's notes as they were.
    QString notes = data->UserNotes;
    if (!editNotes(notes))
        return;
    data->UserNotes = notes;
    m_pNotesWidget->setText(notesSummary(notes));
}

bool XPropertyTableWidget::editNotes(QString& notes)
{
    // Without an item, or with one that holds no settings file, the path is empty and the dialog
    // does not store its place.
    const auto* holder = dynamic_cast<const SettingsFileHolder*>(m_pItem);
    XNoteDialog dialog(this, holder ? holder->settingsFilePath() : QString());
    dialog.setWindowTitle(tr("Notes"));
    dialog.text->setReadOnly(false);
    dialog.pbCancel->show();
    dialog.text->setPlainText(notes);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    notes = dialog.text->toPlainText();
    return true;
}

void XPropertyTableWidget::keyPressEvent(QKeyEvent* event)
{
    QAbstractItemView::keyPressEvent(event);
    // Lets pending events finish first, so receivers of the signal see the table after the key has
    // taken effect. The event lives only during this call, so they must be connected directly.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    emit keyPressedSignal(event);
}

void XPropertyTableWidget::resizeEvent(QResizeEvent* event)
{
    resizeRowsToContents();
    QTableWidget::resizeEvent(event);
}

void XPropertyTableWidget::setUpSettingRows(int rowCount)
{
    // The table is not shown again here; that is left to the caller.
    hide();
    setRowCount(rowCount);
    setColumnCount(2);
    // Creates the header items that the loop below aligns; without it they would be null.
    setHorizontalHeaderLabels({tr("Setting"), tr("Value")});
    for (int column = 0; column < 2; ++column)
        horizontalHeaderItem(column)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setColumnWidth(0, 130);
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    setSelectionMode(QAbstractItemView::NoSelection);
    // Affects only cells whose item is editable, so not those from SetLabelItem.
    setEditTriggers(QAbstractItemView::DoubleClicked);
    for (int row = 0; row < rowCount; ++row)
        setRowHeight(row, 26);
}
