#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

// The questions, messages and file choices of the file commands. The program asks the user
// through modal boxes and file dialogs; tests answer in their place.
class FileMenuPrompts
{
public:
    explicit FileMenuPrompts(QWidget* parent = nullptr) : m_parent(parent) {}
    virtual ~FileMenuPrompts() = default;

    virtual QMessageBox::StandardButton question(const QString& text,
                                                 QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton);
    virtual void message(const QString& text);
    virtual void critical(const QString& text);
    virtual QString openFileName(const QString& caption, const QString& folder, const QString& filter);
    virtual QString saveFileName(const QString& caption, const QString& proposed, const QString& filter);

protected:
    QWidget* m_parent;
};
