#pragma once

#include <QDialog>

class QPlainTextEdit;

// A text file shown read-only in a window of the program's own: the stand-in where no text
// editor can be started. The window deletes itself when closed.
class TextFileWindow : public QDialog
{
    Q_OBJECT

public:
    // Null when the file cannot be read.
    static TextFileWindow* open(const QString& path, QWidget* parent);
    // The file in `editor` (the preferences' text editor), else in a window of the program's
    // own; false when neither can show it.
    static bool showFile(const QString& path, const QString& editor, QWidget* parent);

    QPlainTextEdit* text() const { return m_text; }
    const QString& path() const { return m_path; }

private:
    TextFileWindow(const QString& path, const QString& contents, QWidget* parent);

    QString m_path;
    QPlainTextEdit* m_text = nullptr;
};
