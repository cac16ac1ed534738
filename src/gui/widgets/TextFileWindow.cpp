/*
 * Shows the beginning of a text file in a read-only dialog. showFile hands the path to an external
 * editor first and turns to open only when that fails; open reads the file before it builds the
 * window, so a null result means no window was created.
 */
#include "gui/widgets/TextFileWindow.h"

#include "platform/TextEditorLauncher.h"

#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Listings of long runs reach hundreds of megabytes; the window shows their beginning.
constexpr qint64 kLargestShownBytes = 32 * 1024 * 1024;

}  // namespace

TextFileWindow* TextFileWindow::open(const QString& path, QWidget* parent)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    QString contents = QString::fromLocal8Bit(file.read(kLargestShownBytes));
    // Bytes left after the read mean the text was cut: a 40 MB file shows its first 32 MB followed
    // by this note.
    if (!file.atEnd())
        contents += tr("\n[Only the first %1 MB of the file are shown.]").arg(kLargestShownBytes / (1024 * 1024));
    auto* window = new TextFileWindow(path, contents, parent);
    window->show();
    return window;
}

bool TextFileWindow::showFile(const QString& path, const QString& editor, QWidget* parent)
{
    if (TextEditorLauncher::openInTextEditor(path, editor))
        return true;
    TextFileWindow* window = open(path, parent);
    if (window) {
        window->raise();
        window->activateWindow();
    }
    return window != nullptr;
}

TextFileWindow::TextFileWindow(const QString& path, const QString& contents, QWidget* parent)
    : QDialog(parent, Qt::Window), m_path(path)
{
    // Pointers returned by open dangle once the user closes the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("TextFileWindow"));
    setWindowTitle(QFileInfo(path).fileName());
    resize(900, 650);
    auto* layout = new QVBoxLayout(this);
    m_text = new QPlainTextEdit(this);
    m_text->setReadOnly(true);
    // Unwrapped lines in a fixed-width font keep the columns of a listing aligned.
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_text->setPlainText(contents);
    layout->addWidget(m_text);
}
