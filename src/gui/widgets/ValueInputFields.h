#pragma once

#include <QString>

class QComboBox;
class QDoubleValidator;
class QLineEdit;
class QPushButton;
class QWidget;

// Shared pieces of the value input dialogs: the apply button beside a value field, the layer
// choice, and the check of a typed value against its validator.

QPushButton* createApplyButton(QWidget* parent, const char* objectName);
QComboBox* createApplyScopeBox(QWidget* parent, const QString& toolTip);
// Only a complete number inside the validator's range counts; an empty or partial text does not.
bool isAcceptableValue(QLineEdit* edit, const QDoubleValidator* validator);
// Checks a typed value as the cell dialogs do: a text that is no number shows numberMessage, an
// empty one or a number outside the validator's range rangeMessage; either way focus goes back to the field
// with its text selected, and false is returned.
bool checkValueField(QWidget* dialog, QLineEdit* edit, const QDoubleValidator* validator,
                     const QString& numberMessage, const QString& rangeMessage);
// The bounds of a validator in the general number format, for "%1" and "%2" of a message.
QString fillRangeMessage(QString message, const QDoubleValidator* validator);
