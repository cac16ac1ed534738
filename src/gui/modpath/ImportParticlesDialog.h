#pragma once

#include "gui/widgets/XDialog.h"

#include <QColor>
#include <QDateTime>

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimeEdit;
class XModflowPathlineItem;

// Asked before starting points are imported from a particle file: the file, whether release
// times come from the file or from one date and time given here, and whether colours come from
// the file or from one colour chosen here. The two options, the date, the time and the colour
// are remembered between uses; the file is not, and the dialog reads no file itself.
class ImportParticlesDialog : public XDialog
{
    Q_OBJECT

public:
    // Its choices are kept in the settings file.
    ImportParticlesDialog(QWidget* parent, XModflowPathlineItem* item, QString settingsFile);

    void saveState() override;
    void restoreState() override;

    QColor getColor() const;
    // The release date and time as one local date-time.
    QDateTime releaseDateTime() const;

    QLineEdit* leFile = nullptr;
    QPushButton* pbFile = nullptr;
    QComboBox* cbReleaseTimeOption = nullptr;
    QLabel* LabelReleaseTime = nullptr;
    QDateEdit* dateEdit = nullptr;
    QTimeEdit* timeEdit = nullptr;
    QComboBox* cbColorOption = nullptr;
    QLabel* labelColor = nullptr;
    QFrame* ParticleColor = nullptr;
    QPushButton* pbParticleColor = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void getFilename();
    void ReleaseTimeOptionChanged(int index);
    void ColorOptionChanged(int index);
    void PartileColorReleased();

private:
    void buildForm();
    void setSwatchColor(const QColor& color);
    // The model's start for forward tracking, its end for backward tracking.
    QDateTime defaultReleaseDateTime() const;

    XModflowPathlineItem* m_item;
};
