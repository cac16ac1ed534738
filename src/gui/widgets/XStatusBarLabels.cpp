/*
 * Shows five labels that start hidden and appear once they are given a text. Name and kind go
 * through setHidingWhenEmpty and vanish again on an empty text; elevation, coordinates and cell go
 * through setShowing and stay once shown.
 */
#include "gui/widgets/XStatusBarLabels.h"

#include <QCoreApplication>
#include <QHBoxLayout>

namespace {
// Lets the layout settle while leaving clicks and keys queued, so no user action runs in the
// middle of a setter.
void flushEvents() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
}  // namespace

XStatusBarLabels::XStatusBarLabels(QWidget* parent)
    : QWidget(parent), m_pDataNameLabel(new QLabel(this)), m_pDataTypeLabel(new QLabel(this)),
      m_pCellLabel(new QLabel(this)), m_pCoordinateLabel(new QLabel(this))
{
    for (QLabel* label : {m_pCellLabel, m_pCoordinateLabel, &m_ElevationLabel})
        label->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(3);
    const QList<QLabel*> order = {m_pDataNameLabel, m_pDataTypeLabel, &m_ElevationLabel, m_pCoordinateLabel, m_pCellLabel};
    for (int i = 0; i < order.size(); ++i) {
        if (i > 0)
            layout->addSpacing(6);
        // Takes m_ElevationLabel as a child too; being a member it is destroyed before QWidget
        // deletes its children, so it is not deleted twice.
        layout->addWidget(order[i]);
        order[i]->hide();
    }
}

void XStatusBarLabels::setHidingWhenEmpty(QLabel* label, const QString& text)
{
    if (text.isEmpty()) {
        label->hide();
        flushEvents();
        return;
    }
    // isHidden tells of an explicit hide, so it is false for a shown label whose window is not
    // visible.
    if (label->isHidden()) {
        label->show();
        flushEvents();
    }
    label->setText(text);
    label->repaint();
}

void XStatusBarLabels::setShowing(QLabel* label, const QString& text, bool flush)
{
    if (label->isHidden()) {
        label->show();
        if (flush)
            flushEvents();
    }
    label->setText(text);
    label->repaint();
}

void XStatusBarLabels::SetDataName(QString text) { setHidingWhenEmpty(m_pDataNameLabel, text.simplified()); }

void XStatusBarLabels::SetDataType(QString text) { setHidingWhenEmpty(m_pDataTypeLabel, text.simplified()); }

void XStatusBarLabels::SetElevation(QString text) { setShowing(&m_ElevationLabel, text.simplified(), false); }

void XStatusBarLabels::SetCoordinates(QString text) { setShowing(m_pCoordinateLabel, text.simplified(), true); }

void XStatusBarLabels::SetCellPosition(QString text) { setShowing(m_pCellLabel, text.simplified(), true); }
