/*
 * Turns mouse events on the chart into a read-out with cross-hair, zoom and drag, offers the
 * context menu's extent, legend and scale actions, and writes the chart to a file or a print
 * preview. The handlers share the chart widget, the data range in xMin to yMax, and items that are
 * created on demand. Closing with OK depends on an order of calls: rememberSetUpRanges records the
 * axes as set up, readChartIntoSettings later compares the axes with that record, and acceptChart
 * then decides whether the project has changed.
 */
#include "gui/charts/ChartDialog.h"

#include "core/app/Preferences.h"
#include "gui/charts/XCustomPlot.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/XMenu.h"
#include "gui/dialogs/PrintPreviewDialog.h"
#include "core/model/ZModflowDiscretization.h"

#include <QXmlStreamWriter>

#include <limits>

// Mouse, context menu, extent and scale of the chart, and saving and printing it.

// Zoom and drag follow a selected axis: the bottom one, else the left one, else both.
Qt::Orientations ChartDialog::selectedAxisDirections() const
{
    if (chart->xAxis->selectedParts().testFlag(QCPAxis::spAxis))
        return Qt::Horizontal;
    if (chart->yAxis->selectedParts().testFlag(QCPAxis::spAxis))
        return Qt::Vertical;
    return Qt::Horizontal | Qt::Vertical;
}

// Sets just the permitted directions; QCustomPlot's own range zoom does the scaling.
void ChartDialog::mouseWheel() { chart->axisRect()->setRangeZoom(selectedAxisDirections()); }

void ChartDialog::mousePress(QMouseEvent*) { chart->axisRect()->setRangeDrag(selectedAxisDirections()); }

void ChartDialog::mouseRelease(QMouseEvent*) { chart->setCursor(Qt::CrossCursor); }

void ChartDialog::mouseMove(QMouseEvent* event)
{
    if (!event)
        return;
    if (event->buttons() & Qt::LeftButton) {
        const QCursor& grab = m_grabCursor;
        // Cursors made from a pixmap share one shape value, so the pixmap's cache key is compared
        // as well. The test avoids setting the same cursor again at every move of a drag.
        if (chart->cursor().shape() != grab.shape() || chart->cursor().pixmap().cacheKey() != grab.pixmap().cacheKey())
            chart->setCursor(grab);
    }
    const double x = chart->xAxis->pixelToCoord(event->pos().x());
    const double y = chart->yAxis->pixelToCoord(event->pos().y());
    placeCoordinateText(event, x, y);
    // Both lines are created together, so testing the vertical one covers the horizontal one too.
    // The chart owns them.
    if (!verticalCursorLine) {
        verticalCursorLine = new QCPItemStraightLine(chart);
        horizontalCursorLine = new QCPItemStraightLine(chart);
        for (QCPItemStraightLine* line : {verticalCursorLine, horizontalCursorLine}) {
            line->setSelectable(false);
            line->setPen(QPen(QColor(0, 0, 0, 40)));
        }
    }
    // A straight-line item runs endlessly through its two points: equal x makes this one vertical,
    // equal y makes the other horizontal. The large offset keeps the two points well apart on
    // screen.
    verticalCursorLine->point1->setCoords(x, y - 1e20);
    verticalCursorLine->point2->setCoords(x, y + 1e20);
    horizontalCursorLine->point1->setCoords(x - 1e20, y);
    horizontalCursorLine->point2->setCoords(x + 1e20, y);
    chart->replot();
}

void ChartDialog::placeCoordinateText(QMouseEvent* event, double x, double y)
{
    // Also true again after leaveEvent has removed the text, so it is rebuilt when the mouse
    // returns.
    if (!coordinateText) {
        coordinateText = new QCPItemText(chart);
        coordinateText->setSelectable(false);
        // The position is in widget pixels, not axis coordinates, so the placement below can work
        // with the mouse position directly.
        coordinateText->position->setType(QCPItemPosition::ptAbsolute);
        coordinateText->setPen(Qt::NoPen);
    }
    QFont font = this->font();
    font.setPointSize(10);
    coordinateText->setFont(font);
    coordinateText->setText(pointLabel(x, y));
    const QRect area = chart->axisRect()->rect();
    const QPoint mouse = event->pos();
    // Over the axis labels or margins the text is hidden; the caller's replot makes that visible.
    if (mouse.x() < area.left() || mouse.x() > area.right() || mouse.y() < area.top() || mouse.y() > area.bottom()) {
        coordinateText->setVisible(false);
        return;
    }
    coordinateText->setVisible(true);
    // Measures the label with its line break: the width of the widest line and the height of all
    // lines.
    const QSize textSize = QFontMetrics(font).size(0, coordinateText->text());
    Qt::Alignment alignment;
    double left = mouse.x() + 3, top = mouse.y() - 3;
    // Keeps the text inside the right edge. With the edge at 500, the mouse at 450 and a text 80
    // wide, 530 passes the edge, so the text is right-aligned at 500 and covers 420 to 500. With
    // the mouse at 100 it starts at 103.
    if (mouse.x() + textSize.width() > area.right()) {
        left = area.right();
        alignment |= Qt::AlignRight;
    } else {
        alignment |= Qt::AlignLeft;
    }
    // Normally the text stands above the mouse. With the top at 10, the mouse at 30 and a text 32
    // high, -2 lies above the area, so the text hangs down from 10 instead.
    if (mouse.y() - textSize.height() < area.top()) {
        top = area.top();
        alignment |= Qt::AlignTop;
    } else {
        alignment |= Qt::AlignBottom;
    }
    coordinateText->setPositionAlignment(alignment);
    coordinateText->setTextAlignment(alignment);
    coordinateText->position->setCoords(left, top);
}

void ChartDialog::leaveEvent(QEvent* event)
{
    if (coordinateText) {
        chart->removeItem(coordinateText);
        // removeItem deletes the item, so the pointer must be cleared or the next mouse move would
        // use a dead object.
        coordinateText = nullptr;
        chart->replot();
    }
    emit MouseLeft();
    XTableStateDialog::leaveEvent(event);
}

QString ChartDialog::pointLabel(double x, double y)
{
    const ZModflowDiscretization* dis = discretization();
    double modelTime = x;
    // Stays invalid when x is a model time and there is no discretization; the label's second line
    // is then empty.
    QDateTime when;
    // Only a kind whose time axis can show date-times reads x as seconds since 1970.
    if (settings.LegendType == 1 && kind().dateTimeAxis) {
        // Seconds become milliseconds: x = 86400.5 gives 86400500, shown as 1970-01-02T00:00:00.
        when = QDateTime::fromMSecsSinceEpoch(qint64(x * 1000.0), Qt::UTC);
        if (dis)
            modelTime = dis->GetSimulationTime(QDateTime(when.date(), when.time()));
    } else if (dis) {
        when = dis->GetDateTime(x);
    }
    return QStringLiteral("%1, %2\n%3")
        .arg(modelTime, 0, 'g')
        .arg(y, 0, 'g')
        .arg(when.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")));
}

XMenu* ChartDialog::extentAndLegendMenu()
{
    auto* menu = new XMenu(QString(), this);
    menu->addAction(QIcon(QStringLiteral(":/images/gv/ZoomoutCharts.png")), tr("Full Extent"), this,
                    &ChartDialog::FullExtent);
    const QIcon legend(QStringLiteral(":/images/gv/legend.png"));
    if (chart->legend->visible())
        menu->addAction(legend, tr("Hide Legend"), this, &ChartDialog::HideLegend);
    else
        menu->addAction(legend, tr("Show Legend"), this, &ChartDialog::ShowLegend);
    return menu;
}

XMenu* ChartDialog::buildContextMenu()
{
    XMenu* menu = extentAndLegendMenu();
    // A logarithmic axis cannot show zero or negative values, so that scale is offered only for a
    // lower limit above 0.
    if (chart->yAxis->scaleType() == QCPAxis::stLogarithmic) {
        menu->addSeparator();
        menu->addAction(tr("Use Linear Scale"), this, &ChartDialog::LinearScale);
    } else if (settings.ymin > 0.0) {
        menu->addSeparator();
        menu->addAction(tr("Use Logarithmic Scale"), this, &ChartDialog::LogScale);
    }
    return menu;
}

void ChartDialog::contextMenuRequest(QPoint)
{
    XMenu* menu = buildContextMenu();
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(QCursor::pos());
}

void ChartDialog::FullExtent()
{
    // Data from 0 to 200 gets a margin of 2 and shows -2 to 202; a single value of 50 gets 5 and
    // shows 45 to 55.
    const double dx = extentMargin(xMin, xMax);
    const double dy = extentMargin(yMin, yMax);
    chart->xAxis->setRange(xMin - dx, xMax + dx);
    chart->yAxis->setRange(yMin - dy, yMax + dy);
    chart->replot();
    adjustTicks();
}

void ChartDialog::HideLegend()
{
    chart->legend->setVisible(false);
    chart->replot();
}

void ChartDialog::ShowLegend()
{
    chart->legend->setVisible(true);
    chart->replot();
}

void ChartDialog::LinearScale()
{
    chart->yAxis->setScaleType(QCPAxis::stLinear);
    // The ticker does not follow the scale type, so each scale change installs its own.
    chart->yAxis->setTicker(QSharedPointer<QCPAxisTicker>(new QCPAxisTicker));
    chart->xAxis->setRange(xMin, xMax);
    chart->yAxis->setRange(yMin, yMax);
    chart->replot();
}

void ChartDialog::LogScale()
{
    chart->yAxis->setScaleType(QCPAxis::stLogarithmic);
    QSharedPointer<QCPAxisTickerLog> ticker(new QCPAxisTickerLog);
    ticker->setLogBase(10);
    chart->yAxis->setTicker(ticker);
    // The bare data range is used, without FullExtent's margins: for y from 0.01 to 100 a margin
    // of about 1 would push the lower end below zero, which this scale cannot show.
    chart->xAxis->setRange(xMin, xMax);
    chart->yAxis->setRange(yMin, yMax);
    chart->replot();
}

void ChartDialog::saveChart_slot()
{
    QString filter;
    const QString fileName = chooseSaveFile(
        tr("Save Chart"),
        QStringLiteral("PNG Files (*.png);;JPEG Files (*.jpg);;BMP Files (*.bmp);;PDF Files (*.pdf)"), &filter);
    if (fileName.isEmpty())
        return;
    const int width = chart->width(), height = chart->height();
    const int scale = rasterScale(width);
    bool saved = false;
    // The chosen filter decides the format, not the file name's extension. These texts must match
    // the filter list above exactly; whatever matches none of them is written as PDF.
    if (filter == QLatin1String("PNG Files (*.png)")) {
        saved = chart->savePng(fileName, width, height, scale);
    } else if (filter == QLatin1String("JPEG Files (*.jpg)")) {
        saved = chart->saveJpg(fileName, width, height, scale);
    } else if (filter == QLatin1String("BMP Files (*.bmp)")) {
        saved = chart->saveBmp(fileName, width, height, scale);
    } else {
        const int outputWidth = Preferences::orDefaults(preferences()).chartOutputWidth;
        // Keeps the chart's proportions: 800 by 600 at an output width of 1000 gives a height of
        // 750. The test on width prevents a division by zero.
        const int outputHeight = width > 0 ? int(double(height) * outputWidth / width) : height;
        saved = chart->savePdf(fileName, outputWidth, outputHeight, QCP::epAllowCosmetic, QString(), QString());
    }
    if (saved)
        showInformation(tr("Image saved successfully."), this);
    else
        showMessageBox(tr("Failed to save the image."), this);
}

void ChartDialog::Print_Clicked()
{
    const int width = chart->width(), height = chart->height();
    const QImage image = chart->toPixmap(width, height, rasterScale(width)).toImage();
    PrintPreviewDialog preview(image, settingsFilePath(), this);
    preview.exec();
}

void ChartDialog::rememberSetUpRanges()
{
    m_setUpRanges[0] = chart->xAxis->range().lower;
    m_setUpRanges[1] = chart->xAxis->range().upper;
    m_setUpRanges[2] = chart->yAxis->range().lower;
    m_setUpRanges[3] = chart->yAxis->range().upper;
}

void ChartDialog::readChartIntoSettings()
{
    // Exact comparison works because an untouched axis still holds the very same doubles. A
    // changed range counts as moved whatever changed it, a menu action included.
    const bool xMoved = chart->xAxis->range().lower != m_setUpRanges[0] || chart->xAxis->range().upper != m_setUpRanges[1];
    const bool yMoved = chart->yAxis->range().lower != m_setUpRanges[2] || chart->yAxis->range().upper != m_setUpRanges[3];
    // The flags are only ever raised here, so a range chosen earlier stays chosen.
    settings.xinitialized = settings.xinitialized || xMoved;
    settings.yinitialized = settings.yinitialized || yMoved;
    settings.xmin = chart->xAxis->range().lower;
    settings.xmax = chart->xAxis->range().upper;
    settings.ymin = chart->yAxis->range().lower;
    settings.ymax = chart->yAxis->range().upper;
    settings.horizontalScaleType = int(chart->xAxis->scaleType());
    settings.verticalScaleType = int(chart->yAxis->scaleType());
    settings.LegendIsOn = chart->legend->visible();
}

namespace {

// The stored form of a chart's settings, its ranges left out where the person chose none (the
// chart fits those to its data at every opening).
QByteArray chosenSettings(ChartSettings settings)
{
    // Works on a copy. A fitted range of 0 to 10 stored before and 0 to 12 now both become 0 to 0,
    // so new data alone does not count as a change of settings.
    if (!settings.xinitialized)
        settings.xmin = settings.xmax = 0.0;
    if (!settings.yinitialized)
        settings.ymin = settings.ymax = 0.0;
    QByteArray text;
    QXmlStreamWriter writer(&text);
    settings.writeXML(writer);
    return text;
}

}  // namespace

void ChartDialog::acceptChart()
{
    // Must come first: the comparison below needs the chart's current state in the settings.
    readChartIntoSettings();
    // OK is the chart's only way out: it changes the project only where the settings changed.
    if (observation && chosenSettings(storedSettings()) != chosenSettings(settings)) {
        storedSettings() = settings;
        markProjectChanged();
    }
    XTableStateDialog::accept();
}
