#pragma once

#include "gui/widgets/XDialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// Asks for the file into which the view is saved as a picture, and its magnification (1 to
// 10). The callers preset it with the last file, filter and magnification, and after
// acceptance read the three values and save the picture themselves.
class SaveImageDialog : public XDialog
{
    Q_OBJECT

public:
    SaveImageDialog(QWidget* parent, QString settingsFile);

    static QStringList filters();  // PNG, JPEG, TIFF

    void setMagnification(int magnification);
    int magnification() const;
    void setFileName(const QString& fileName);
    QString fileName() const;
    void setSelectedFilter(const QString& filter);
    QString selectedFilter() const { return m_SelectedFilter; }

    QLineEdit* leImageFile = nullptr;
    QPushButton* pbImageFile = nullptr;
    QComboBox* cbMagnification = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    virtual void getFilename();
    void accept() override;

protected:
    // The save-file chooser; `filter` comes back as the filter chosen there.
    virtual QString chooseFile(QString* filter);

private:
    void setupForm();

    QString m_SelectedFilter;
};
