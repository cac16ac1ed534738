#include "gui/widgets/XCheckLineEdit.h"

#include <QDoubleValidator>
#include <QLineEdit>
#include <QLocale>

XCheckLineEdit::XCheckLineEdit(QTableWidget* table, int row, int column, bool checked, double value,
                               bool readOnly)
    : XCheckFieldWidget(table, row, column, checked, readOnly), m_pLineEdit(new QLineEdit(this)),
      m_pValidator(new QDoubleValidator(-1e30, 1e30, 100, this))
{
    SetValue(value);
    m_pLineEdit->setValidator(m_pValidator);
    m_pLineEdit->setReadOnly(readOnly);
    addField(m_pLineEdit);
    connect(m_pLineEdit, &QLineEdit::editingFinished, this, &XCheckLineEdit::ValueChanged);
}

void XCheckLineEdit::SetValue(double value) { m_pLineEdit->setText(QString::number(value, 'G', 15)); }

double XCheckLineEdit::value() const
{
    bool ok = false;
    const double number = QLocale().toDouble(m_pLineEdit->text().simplified(), &ok);
    return ok ? number : 0.0;
}
