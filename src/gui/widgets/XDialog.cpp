#include "widgets/XDialog.h"

#include "app/GAppData.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStyle>

XDialog::XDialog(QWidget* parent) : QDialog(parent) {}

XDialog::~XDialog() = default;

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
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(m_SettingsGroup);
    settings.setValue("geometry", saveGeometry());
    settings.endGroup();
}

void XDialog::restoreState()
{
    QSettings settings(GAppData::settingsFile(), QSettings::IniFormat);
    settings.beginGroup(m_SettingsGroup);
    if (settings.contains("geometry"))
        restoreGeometry(settings.value("geometry").toByteArray());
    else
        centreOnPrimaryScreen(this);
    settings.endGroup();
    ensureOnScreen(this);
}

void centreOnPrimaryScreen(QWidget* widget)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    widget->move(area.left() + area.width() / 2 - widget->width() / 2,
                 area.top() + area.height() / 2 - widget->height() / 2);
}

void ensureOnScreen(QWidget* widget)
{
    const int titleHeight = widget->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, widget);
    const QRect titleBar(widget->x(), widget->y(), widget->width(), titleHeight);
    for (const QScreen* screen : QGuiApplication::screens())
        if (titleBar.intersects(screen->geometry()))
            return;
    centreOnPrimaryScreen(widget);
}
