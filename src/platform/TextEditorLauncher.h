#pragma once

#include <QString>

// Opens text files (logs, reports) in the person's text editor.
namespace TextEditorLauncher {

// Starts editorProgram with the file as its only argument, detached from this program; an empty
// program means the desktop's own opener ("xdg-open"). No shell takes part, so neither the
// program nor the file name is read as a command line. False when the file does not exist or
// the program could not be started.
bool openInTextEditor(const QString& filePath, const QString& editorProgram);

}  // namespace TextEditorLauncher
