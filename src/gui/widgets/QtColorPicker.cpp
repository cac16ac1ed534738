/*
 * Runs a colour button and its popup as one control. Checking the button places and shows the
 * popup; a colour selected there comes back through setCurrentColor(), which stores it, hides the
 * popup and emits the change. The popup's closing signal then unchecks the button, ready for the
 * next press. The swatch icon is rebuilt lazily, in the paint event after a change has marked it
 * dirty.
 */
#include "gui/widgets/QtColorPicker.h"

#include "gui/widgets/ColorPickerItem.h"
#include "gui/widgets/ColorPickerPopup.h"

#include <QPainter>
#include <QScreen>
#include <QStyle>

QtColorPicker::QtColorPicker(QWidget* parent, int columns, bool withColorDialog)
    : QPushButton(parent), m_bWithColorDialog(withColorDialog)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    setAutoDefault(false);
    setAutoFillBackground(true);
    setCheckable(true);
    setText(tr(" "));
    m_pPopup = new ColorPickerPopup(columns, withColorDialog, this);
    connect(m_pPopup, &ColorPickerPopup::selected, this, &QtColorPicker::setCurrentColor);
    connect(m_pPopup, &ColorPickerPopup::hid, this, &QtColorPicker::popupClosed);
    connect(this, &QPushButton::toggled, this, &QtColorPicker::buttonPressed);
}

QtColorPicker::~QtColorPicker() = default;

void QtColorPicker::insertStandardColors()
{
    // On a picker without colours, this first insertion also makes black the current colour.
    insertColor(Qt::black, tr("Black"));
    insertColor(Qt::white, tr("White"));
    insertColor(Qt::red, tr("Red"));
    insertColor(Qt::darkRed, tr("Dark red"));
    insertColor(Qt::green, tr("Green"));
    insertColor(Qt::darkGreen, tr("Dark green"));
    insertColor(Qt::blue, tr("Blue"));
    insertColor(Qt::darkBlue, tr("Dark blue"));
    insertColor(Qt::cyan, tr("Cyan"));
    insertColor(Qt::darkCyan, tr("Dark cyan"));
    insertColor(Qt::magenta, tr("Magenta"));
    insertColor(Qt::darkMagenta, tr("Dark magenta"));
    insertColor(Qt::yellow, tr("Yellow"));
    insertColor(Qt::darkYellow, tr("Dark yellow"));
    insertColor(Qt::gray, tr("Gray"));
    insertColor(Qt::darkGray, tr("Dark gray"));
    insertColor(Qt::lightGray, tr("Light gray"));
}

// The first colour ever inserted becomes the current one, without a colorChanged signal; later
// insertions leave the current colour alone.
void QtColorPicker::insertColor(const QColor& color, const QString& text, int index)
{
    m_pPopup->insertColor(color, text, index);
    if (!m_bFirstInserted) {
        m_CurrentColor = color;
        setText(tr(" "));
        m_bFirstInserted = true;
    }
}

QColor QtColorPicker::color(int index) const { return m_pPopup->color(index); }

void QtColorPicker::setCurrentColor(const QColor& color)
{
    // An unchanged or invalid colour ends here, with no signal.
    if (color == m_CurrentColor || !color.isValid())
        return;
    // A colour the popup lacks is added as a custom entry, then looked up again because
    // insertColor() returns no item.
    ColorPickerItem* item = m_pPopup->find(color);
    if (!item) {
        insertColor(color, tr("Custom"));
        item = m_pPopup->find(color);
    }
    m_CurrentColor = color;
    setText(tr(" "));
    // Must be set before repaint(), which paints immediately and rebuilds the swatch only when it
    // is dirty.
    m_bDirty = true;
    m_pPopup->hide();
    repaint();
    if (item) {
        item->setSelected(true);
        item->repaint();
    }
    // Emitted last, so receivers already get the new colour from currentColor().
    emit colorChanged(color);
}

void QtColorPicker::buttonPressed(bool toggled)
{
    // Unchecking in popupClosed() also arrives here and must not open the popup again.
    if (!toggled)
        return;
    const QRect desktop = screen() ? screen()->virtualGeometry() : QRect();
    QPoint position = mapToGlobal(rect().bottomLeft());
    // Polish and lay out first: the style's frame and the grid decide the size that will be shown.
    m_pPopup->ensurePolished();
    m_pPopup->adjustSize();
    const QSize popupSize = m_pPopup->size();
    if (!desktop.isNull()) {
        // Keeps the popup inside the whole virtual desktop. On one from 0 to 1920, a popup 200
        // wide under a button at 1800 would end at 2000, so it moves to 1720.
        position.setX(std::max(position.x(), desktop.left()));
        position.setY(std::max(position.y(), desktop.top()));
        if (position.x() + popupSize.width() > desktop.x() + desktop.width())
            position.setX(desktop.x() + desktop.width() - popupSize.width());
        if (position.y() + popupSize.height() > desktop.y() + desktop.height())
            position.setY(desktop.y() + desktop.height() - popupSize.height());
    }
    m_pPopup->move(position);
    if (ColorPickerItem* item = m_pPopup->find(m_CurrentColor)) {
        item->setSelected(true);
        item->update();
    }
    clearFocus();
    update();
    m_pPopup->setFocus();
    m_pPopup->show();
}

void QtColorPicker::popupClosed()
{
    setChecked(false);
    setFocus();
}

void QtColorPicker::paintEvent(QPaintEvent* event)
{
    if (m_bDirty) {
        // For an icon size of 16, the frame covers pixels 2 to 13 and leaves a margin of two on
        // every side in the button's colour.
        const int side = style()->pixelMetric(QStyle::PM_SmallIconSize);
        QPixmap swatch(side, side);
        swatch.fill(palette().button().color());
        QPainter painter(&swatch);
        painter.setPen(QPen(Qt::gray));
        painter.setBrush(m_CurrentColor);
        painter.drawRect(2, 2, swatch.width() - 5, swatch.height() - 5);
        painter.end();
        // setIcon() schedules another paint, which finds the flag cleared and so does not rebuild
        // again.
        setIcon(QIcon(swatch));
        m_bDirty = false;
    }
    QPushButton::paintEvent(event);
}
