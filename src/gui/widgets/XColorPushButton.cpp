#include "gui/widgets/XColorPushButton.h"

#include "core/display/ColorRamps.h"
#include "gui/widgets/ColorSwatch.h"

#include <QFrame>
#include <QPushButton>

XColorPushButton::XColorPushButton(QWidget* parent) : QWidget(parent)
{
    QPushButton* button = nullptr;
    m_pSwatch = buildColorSwatchRow(this, &button);
    connect(button, &QPushButton::clicked, this, &XColorPushButton::changeColorClicked);
}

void XColorPushButton::SetColorRamp(const QMap<double, QColor>& ramp)
{
    if (ramp.size() < 1)
        return;
    QList<QColor> stripes = ramp.values();  // ascending key order
    stripes.removeLast();
    const QImage picture = createColorStripeImage(stripes, m_pSwatch->height());
    if (!picture.isNull())
        paintSwatchPicture(m_pSwatch, picture, Qt::SmoothTransformation);
}
