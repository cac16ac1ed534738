/*
 * Helpers that build, arrange and unfocus the widgets of a cell editor.
 */
#include "gui/widgets/CheckFieldLayout.h"

#include "gui/widgets/WidgetMetrics.h"

#include <QCheckBox>
#include <QHBoxLayout>

QCheckBox* createFieldCheckBox(QWidget* owner, bool checked, bool readOnly)
{
    auto* checkBox = new QCheckBox(owner);
    checkBox->setChecked(checked);
    checkBox->setEnabled(!readOnly);
    checkBox->setLayoutDirection(Qt::RightToLeft);
    return checkBox;
}

void layOutCheckAndField(QWidget* owner, QCheckBox* checkBox, QWidget* field)
{
    auto* layout = new QHBoxLayout(owner);
    layout->setSpacing(3);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setAlignment(Qt::AlignVCenter);
    // The height follows the owner's font: a 16 pixel text line gives a 24 pixel field.
    field->setFixedHeight(singleLineTextHeight(owner) + 8);
    field->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A null check box is allowed; the field then fills the row alone.
    if (checkBox)
        layout->addWidget(checkBox);
    layout->addWidget(field);
}

void dropFocus(std::initializer_list<QWidget*> widgets)
{
    // Null entries are skipped, so callers may pass optional widgets.
    for (QWidget* widget : widgets)
        if (widget && widget->hasFocus())
            widget->clearFocus();
}
