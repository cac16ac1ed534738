#include "gui/widgets/ValueInputFields.h"

#include "gui/widgets/MessageFunctions.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Selects a refused field's text again when the field has the focus back: until its window is
// active again (a window manager hands the activation back in its own time) the field has none.
class SelectWhenFocused : public QObject
{
public:
    explicit SelectWhenFocused(QLineEdit* edit) : QObject(edit), m_edit(edit) { edit->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_edit && event->type() == QEvent::FocusIn) {
            m_edit->removeEventFilter(this);
            m_edit->selectAll();
            deleteLater();
        }
        return false;
    }

private:
    QLineEdit* m_edit;
};

}  // namespace

QPushButton* createApplyButton(QWidget* parent, const char* objectName)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setMaximumSize(24, 24);
    button->setIcon(QIcon(QStringLiteral(":/images/apply.png")));
    button->setToolTip(QObject::tr("Apply the value to the grid cells."));
    button->setAutoDefault(false);
    button->setFlat(false);
    return button;
}

QComboBox* createApplyScopeBox(QWidget* parent, const QString& toolTip)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(QStringLiteral("comboBox"));
    box->addItems({QObject::tr("Apply to Current Layer"), QObject::tr("Apply to Entire Model")});
    box->setToolTip(toolTip);
    box->setWhatsThis(toolTip);
    return box;
}

bool isAcceptableValue(QLineEdit* edit, const QDoubleValidator* validator)
{
    QString text = edit->text();
    int position = 0;
    return validator->validate(text, position) == QValidator::Acceptable;
}

QString fillRangeMessage(QString message, const QDoubleValidator* validator)
{
    return message.arg(validator->bottom()).arg(validator->top());
}

bool checkValueField(QWidget* dialog, QLineEdit* edit, const QDoubleValidator* validator,
                     const QString& numberMessage, const QString& rangeMessage)
{
    if (isAcceptableValue(edit, validator))
        return true;
    // An empty field gets the range, as a field that took only numbers always did.
    const QString text = edit->text().simplified();
    bool isNumber = false;
    text.toDouble(&isNumber);
    showMessageBox(isNumber || text.isEmpty() ? rangeMessage : numberMessage, dialog);
    // Back to the field to type it again: a window manager may hand the activation to another
    // window when the message box goes, and a field of an inactive window takes no keys.
    if (dialog)
        dialog->window()->activateWindow();
    edit->selectAll();
    if (!edit->hasFocus() || !edit->window()->isActiveWindow())
        new SelectWhenFocused(edit);
    edit->setFocus();
    return false;
}
