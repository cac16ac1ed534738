#pragma once

#include <QList>

class QHBoxLayout;
class QPushButton;
class QWidget;

// The bottom of a record dialog: OK (the default button) and Cancel, and the row that ends the
// dialog with them. A dialog that steps through instances puts the navigator's buttons before
// them (RecordInstanceNavigator::buttonRow); one that edits a single shape puts its own.
class RecordDialogFrame
{
public:
    // cancelTakesEnter: Cancel clicked by Enter while it has the focus (auto-default), as some
    // dialogs have always done; otherwise Enter always means OK.
    explicit RecordDialogFrame(QWidget* parent = nullptr, bool cancelTakesEnter = false);

    // A stretch, then `buttons` (null entries skipped): the row a dialog ends with.
    static QHBoxLayout* buttonRow(const QList<QPushButton*>& buttons);
    // `buttons` (null entries skipped) at the end of `row`.
    static void addButtons(QHBoxLayout* row, const QList<QPushButton*>& buttons);

    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;
};
