#include "gui/widgets/XColorPushButton2.h"

#include "core/display/ColorRamps.h"
#include "gui/widgets/ColorSwatch.h"

#include <QFrame>
#include <QPushButton>

XColorPushButton2::XColorPushButton2(QWidget* parent) : QWidget(parent)
{
    QPushButton* button = nullptr;
    m_pSwatch = buildColorSwatchRow(this, &button);
    connect(button, &QPushButton::released, this, &XColorPushButton2::ButtonReleased0);
}

void XColorPushButton2::ButtonReleased0() { emit changeColorClicked(); }

void XColorPushButton2::ShowSymbology(const SymbologyColors& symbology)
{
    QList<QColor> stripes;
    if (symbology.showType == 1) {
        stripes = symbology.uniqueValueColors.mid(0, std::max(symbology.numberOfUniqueValues, 0));
    } else if (symbology.showType == 2) {
        stripes = symbology.classColors.mid(0, std::max(symbology.numberOfClasses - 1, 0));
    } else {
        QPalette palette = m_pSwatch->palette();
        palette.setBrush(QPalette::Window, symbology.layerColor);
        m_pSwatch->setPalette(palette);
        m_pSwatch->update();
        return;
    }
    const QImage picture = createColorStripeImage(stripes, m_pSwatch->height());
    if (!picture.isNull())
        paintSwatchPicture(m_pSwatch, picture, Qt::FastTransformation);
}
