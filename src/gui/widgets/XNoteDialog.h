#pragma once

#include "gui/widgets/XDialog.h"

class QPlainTextEdit;
class QPushButton;

// Edits a free text (an object's notes, a model's notes or statistics); the caller fills the
// editor "text", runs the dialog and reads the text back when it was accepted.
class XNoteDialog : public XDialog
{
    Q_OBJECT

public:
    // settingsFile: where the dialog keeps its place (see XDialog).
    XNoteDialog(QWidget* parent, QString settingsFile);

    QPlainTextEdit* text;
    QPushButton* pbOK;
    QPushButton* pbCancel;
};
