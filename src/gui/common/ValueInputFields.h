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
// The bounds of a validator in the general number format, for "%1" and "%2" of a message.
QString fillRangeMessage(QString message, const QDoubleValidator* validator);
