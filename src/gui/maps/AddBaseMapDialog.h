#pragma once

#include "gui/widgets/XDialog.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

// "Custom Base Map": one new tile service (name, URL pattern, zoom range, layer, opacity,
// comments). OK refuses a blank name, a blank URL and an inverted zoom range.
class AddBaseMapDialog : public XDialog
{
    Q_OBJECT

public:
    AddBaseMapDialog(QWidget* parent, QString settingsFile);

    QLineEdit* leName = nullptr;
    QLineEdit* leServer = nullptr;
    QSpinBox* sbMinZoomLevel = nullptr;
    QSpinBox* sbMaxZoomLevel = nullptr;
    QSpinBox* sbLayer = nullptr;
    QSpinBox* sbOpacity = nullptr;
    QPlainTextEdit* teComments = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
};
