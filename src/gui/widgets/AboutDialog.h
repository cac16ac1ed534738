#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The Help menu's about box: logo, version with the build's time stamp, notices.
class AboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    QLabel* labelVersion;
    QLabel* labelVersion_2;
    QLabel* textLabel2;
    QPushButton* buttonOk;

public slots:
    void languageChange();
};
