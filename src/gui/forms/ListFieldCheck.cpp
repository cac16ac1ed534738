#include "gui/forms/ListFieldCheck.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/values/ValueFunctions.h"

#include <QLineEdit>

bool ListFieldCheck::inRange(QWidget* dialog, QLineEdit* field, double min, const QString& message)
{
    return isValidDouble(field->text().simplified(), min, kLargest) || refuse(dialog, field, message);
}

bool ListFieldCheck::refuse(QWidget* dialog, QLineEdit* field, const QString& message)
{
    showMessageBox(message, dialog);
    field->selectAll();
    field->setFocus();
    return false;
}
