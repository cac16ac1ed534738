#pragma once

#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Pieces the river and drain shape dialogs build alike.
class ShapeDialogParts
{
public:
    // An Apply button: icon only, at most 24 x 24, not an auto-default button.
    static QPushButton* applyButton(const char* name);
    // A value in a line edit: 'G' with 12 significant digits.
    static QString shownValue(double value);
    // Tool tip and What's This of a widget: the help is the tip without its line breaks.
    static void setTip(QWidget* widget, const QString& tip);
    // A label whose tool tip and What's This are the given tip.
    static QLabel* label(const QString& text, const QString& tip = QString());
    // The concentrations after the concentration editor: an entry that had no value and still
    // reads 0 (how the editor shows a missing value) keeps having none.
    static QList<double> editedConcentrations(const QList<double>& before, const QList<double>& edited);
};
