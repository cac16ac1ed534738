#include "app/FileMenuPrompts.h"

#include "app/ApplicationInfo.h"
#include "common/MessageFunctions.h"

#include <QFileDialog>

QMessageBox::StandardButton FileMenuPrompts::question(const QString& text,
                                                      QMessageBox::StandardButtons buttons,
                                                      QMessageBox::StandardButton defaultButton)
{
    return QMessageBox::question(m_parent, ApplicationInfo::applicationName(), text, buttons,
                                 defaultButton);
}

void FileMenuPrompts::message(const QString& text)
{
    showMessageBox(text, m_parent);
}

void FileMenuPrompts::critical(const QString& text)
{
    QMessageBox::critical(m_parent, ApplicationInfo::applicationName(), text, QMessageBox::Ok);
}

QString FileMenuPrompts::openFileName(const QString& caption, const QString& folder,
                                      const QString& filter)
{
    return QFileDialog::getOpenFileName(m_parent, caption, folder, filter);
}

QString FileMenuPrompts::saveFileName(const QString& caption, const QString& proposed,
                                      const QString& filter)
{
    return QFileDialog::getSaveFileName(m_parent, caption, proposed, filter);
}
