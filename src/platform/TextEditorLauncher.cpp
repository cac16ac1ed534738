/*
 * Checks that the path names an existing file, then starts the chosen program, or xdg-open, on its
 * absolute path as a detached process.
 */
#include "platform/TextEditorLauncher.h"

#include <QFileInfo>
#include <QProcess>

namespace TextEditorLauncher {

bool openInTextEditor(const QString& filePath, const QString& editorProgram)
{
    const QFileInfo file(filePath);
    if (!file.isFile())
        return false;
    const QString program = editorProgram.trimmed().isEmpty() ? QStringLiteral("xdg-open") : editorProgram.trimmed();
    return QProcess::startDetached(program, {file.absoluteFilePath()});
}

}  // namespace TextEditorLauncher
