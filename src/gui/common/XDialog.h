#pragma once

#include <QDialog>
#include <QString>

class QCloseEvent;

// Base of the program's dialogs: the window geometry survives between runs in the settings
// file, in the group m_SettingsGroup (as a rule "Dialogs/" plus the class name), and accepting,
// rejecting or closing saves it and emits closed(this).
class XDialog : public QDialog
{
    Q_OBJECT

public:
    explicit XDialog(QWidget* parent = nullptr);
    ~XDialog() override;

    virtual void saveState();
    virtual void restoreState();

    bool m_bInitialized = false;
    QString m_SettingsGroup;
    int m_nVertex = 0;

signals:
    void closed(void* dialog);

public slots:
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
};

// Moves a window whose title bar lies on no screen to the centre of the primary screen.
void ensureOnScreen(QWidget* widget);
// Centres a window on the primary screen.
void centreOnPrimaryScreen(QWidget* widget);
