/*
 * Builds the swatch and button pair that colour buttons share, and paints a picture into such a
 * swatch. The picture goes in as the palette's Window brush, which shows because the build turned
 * on autoFillBackground.
 */
#include "gui/widgets/ColorSwatch.h"

#include "gui/widgets/WidgetMetrics.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPixmap>
#include <QPushButton>

// Installs the layout on owner, which must not have one yet. Both widgets are children of owner;
// button must point to a valid pointer, which receives the new button.
QFrame* buildColorSwatchRow(QWidget* owner, QPushButton** button)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setSpacing(3);
    layout->setContentsMargins(1, 1, 1, 1);
    // A text height of 16 gives a 24 pixel square button and a swatch equally high.
    const int side = singleLineTextHeight(owner) + 8;

    auto* swatch = new QFrame(owner);
    swatch->setFrameStyle(QFrame::Box | QFrame::Plain);
    swatch->setLineWidth(1);
    swatch->setMidLineWidth(0);
    swatch->setAutoFillBackground(true);
    swatch->setFixedHeight(side);

    *button = new QPushButton(QStringLiteral("..."), owner);
    (*button)->setFixedSize(side, side);
    layout->addWidget(swatch);
    layout->addWidget(*button);
    return swatch;
}

void paintSwatchPicture(QFrame* swatch, const QImage& picture, Qt::TransformationMode mode)
{
    // Before its first layout a swatch may have an empty size, to which nothing can be scaled.
    const QSize size = swatch->size().isEmpty() ? swatch->sizeHint() : swatch->size();
    const QImage scaled = picture.scaled(size, Qt::IgnoreAspectRatio, mode);
    QPalette palette = swatch->palette();
    palette.setBrush(QPalette::Window, QBrush(QPixmap::fromImage(scaled)));
    swatch->setPalette(palette);
    swatch->update();
}
