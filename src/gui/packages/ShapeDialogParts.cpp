/*
 * Small helpers for shape dialogs that make apply buttons and labels, format numbers and merge
 * edited concentrations.
 */
#include "packages/ShapeDialogParts.h"

#include "common/ModflowCell.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSizePolicy>

QPushButton* ShapeDialogParts::applyButton(const char* name)
{
    auto* button = new QPushButton;
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QStringLiteral(":/images/apply.png")));
    button->setMaximumSize(24, 24);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setTip(button, QStringLiteral("Apply the value to the grid cells."));
    button->setAutoDefault(false);
    return button;
}

// Keeps 12 significant digits, so 1234567.891234 shows as 1234567.89123 and reading the text back
// may not give the stored value.
QString ShapeDialogParts::shownValue(double value)
{
    return QString::number(value, 'G', 12);
}

void ShapeDialogParts::setTip(QWidget* widget, const QString& tip)
{
    widget->setToolTip(tip);
    // Line breaks vanish without a space in their place, so a tip needs its own space beside each
    // one.
    widget->setWhatsThis(QString(tip).remove(QLatin1Char('\n')));
}

QLabel* ShapeDialogParts::label(const QString& text, const QString& tip)
{
    auto* shown = new QLabel(text);
    if (!tip.isEmpty())
        setTip(shown, tip);
    return shown;
}

// A missing value is shown as 0, so an edited 0 leaves it missing: {NoValue, 5} edited to {0, 0}
// gives {NoValue, 0}. The result keeps the length of the first list.
QList<double> ShapeDialogParts::editedConcentrations(const QList<double>& before, const QList<double>& edited)
{
    QList<double> result = before;
    for (int i = 0; i < result.size() && i < edited.size(); ++i)
        if (!(result.at(i) == ModflowCell::NoValue && edited.at(i) == 0.0))
            result[i] = edited.at(i);
    return result;
}
