#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;

// The image export's choices: magnification (1 to 10), file and picture format. It is accepted
// only for a file that can be written.
class SaveImageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SaveImageDialog(QWidget* parent = nullptr);

    static QStringList filters();  // PNG, JPEG, TIFF

    void setMagnification(int magnification);
    int magnification() const;
    void setFileName(const QString& fileName);
    QString fileName() const;
    void setSelectedFilter(const QString& filter);
    QString selectedFilter() const;

public slots:
    void accept() override;

private slots:
    void browseClicked();

private:
    QComboBox* m_magnification;
    QLineEdit* m_file;
    QComboBox* m_filter;
};
