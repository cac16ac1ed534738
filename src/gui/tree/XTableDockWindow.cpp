/*
 * Swaps item tables in and out of a dock and falls back to an empty table of its own. setWidget
 * hides the table shown so far, takes it out of the dock and shows the next one. The pointer to
 * the shown table is guarded, so it turns null when the item deletes its table.
 */
#include "gui/tree/XTableDockWindow.h"

#include "gui/widgets/XPropertyTableWidget.h"
#include "gui/app/XUpdateTimer.h"

#include <QCoreApplication>
#include <QHeaderView>

XTableDockWindow::XTableDockWindow(const QString& title, QWidget* parent, const QString& firstHeader)
    : QDockWidget(title, parent)
{
    setUpDock(this);
    m_pDefaultTable = new XPropertyTableWidget(this, nullptr);
    m_pDefaultTable->setRowCount(0);
    m_pDefaultTable->setColumnCount(2);
    m_pDefaultTable->setHorizontalHeaderLabels({tr(qPrintable(firstHeader)), tr("Value")});
    m_pDefaultTable->setColumnWidth(0, 130);
    m_pDefaultTable->horizontalHeader()->setStretchLastSection(true);
    m_pDefaultTable->verticalHeader()->hide();
    m_pDefaultTable->setSelectionMode(QAbstractItemView::NoSelection);
    for (int column = 0; column < 2; ++column)
        m_pDefaultTable->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Comes last, because null selects the default table, which has to exist by now.
    setWidget(nullptr);
}

void XTableDockWindow::setUpDock(QDockWidget* dock)
{
    dock->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                      QDockWidget::DockWidgetFloatable);
    dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
}

void XTableDockWindow::setWidget(QWidget* widget)
{
    try {
        setFocus();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Tested only after the events have run, since handling them may delete the old table and
        // null the guarded pointer.
        if (m_pCurrentWidget)
            m_pCurrentWidget->hide();
        QWidget* next = widget ? widget : m_pDefaultTable;
        // Taking the old widget out keeps the dock from deleting a table that its item owns.
        if (QDockWidget::widget() != next) {
            // The default table goes back under the dock and is still deleted with it; an item's
            // table is left without a parent.
            if (QWidget* old = QDockWidget::widget())
                old->setParent(old == m_pDefaultTable ? this : nullptr);
            QDockWidget::setWidget(next);
        }
        // Needed even for a table shown before: changing a widget's parent hides it, and so does
        // an earlier switch.
        next->show();
        m_pCurrentWidget = next;
    } catch (...) {
    }
}

void XTableDockWindow::resizeEvent(QResizeEvent* event)
{
    // Unlike the tree's dock, these restart the view-refresh timer also while the main window
    // is being built.
    if (m_refreshTimer)
        m_refreshTimer->restart(1000, true);
    QDockWidget::resizeEvent(event);
}
