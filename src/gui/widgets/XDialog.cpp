#include "gui/widgets/XDialog.h"

#include "gui/widgets/StoredWindowGeometry.h"
#include "gui/widgets/WindowOnScreen.h"

#include <QCloseEvent>

#include <utility>

XDialog::XDialog(QWidget* parent, QString settingsFile) : QDialog(parent), m_settingsFile(std::move(settingsFile)) {}

XDialog::~XDialog()
{
    // The derived dialog and its members are gone by now, yet QDialog has still to hide the
    // window: a field that loses the focus then (editingFinished) would call one of the
    // dialog's slots on what is left of it.
    for (QObject* part : findChildren<QObject*>())
        disconnect(part, nullptr, this, nullptr);
}

void XDialog::accept()
{
    saveState();
    QDialog::accept();
    if (!m_bSilentClose)
        emit closed(this);
}

void XDialog::reject()
{
    saveState();
    QDialog::reject();
    if (!m_bSilentClose)
        emit closed(this);
}

void XDialog::closeEvent(QCloseEvent* event)
{
    saveState();
    QDialog::closeEvent(event);
    if (!m_bSilentClose)
        emit closed(this);
}

void XDialog::saveState()
{
    StoredWindowGeometry(m_settingsFile, m_SettingsGroup).store(this);
}

void XDialog::restoreState()
{
    if (!StoredWindowGeometry(m_settingsFile, m_SettingsGroup).restore(this))
        WindowOnScreen::centreOnPrimary(this);
}
