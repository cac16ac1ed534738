/*
 * Collects the name, server URL, zoom range, layer, opacity and comments of a custom base map. The
 * constructor builds the form in code and restores the saved state last, once the widgets exist.
 * OK runs the checks in accept, and the dialog closes as accepted only when they pass; the entries
 * stay in the public or inherited widgets.
 */
#include "gui/maps/AddBaseMapDialog.h"


#include <QCoreApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace {

QSpinBox* addDialogSpinBox(QWidget* parent, int minimum, int maximum, int step, int value)
{
    auto* box = new QSpinBox(parent);
    // The range has to come before the value: a new spin box covers 0 to 99, so a value of 1000
    // set first would be cut to 99.
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    box->setValue(value);
    return box;
}

}  // namespace

AddBaseMapDialog::AddBaseMapDialog(QWidget* parent, QString settingsFile) : XDialog(parent, std::move(settingsFile))
{
    m_SettingsGroup = "Dialogs/AddBaseMapDialog";
    setWindowTitle("Custom Base Map");
    resize(434, 326);
    setFont(QFont("Segoe UI", 9));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    leName = new QLineEdit(this);
    leName->setMaxLength(512);
    leServer = new QLineEdit(this);
    sbMinZoomLevel = addDialogSpinBox(this, 0, 24, 1, 0);
    sbMaxZoomLevel = addDialogSpinBox(this, 0, 25, 1, 18);
    // Starts at the largest number, which puts a new map beneath layers with smaller ones.
    sbLayer = addDialogSpinBox(this, 1, 1000, 10, 1000);
    sbOpacity = addDialogSpinBox(this, 0, 100, 10, 100);
    teComments = new QPlainTextEdit(this);
    form->addRow("Map Name:", leName);
    form->addRow("Server URL:", leServer);
    form->addRow("Min. Zoom Level:", sbMinZoomLevel);
    form->addRow("Max. Zoom Level:", sbMaxZoomLevel);
    auto* layerLabel = new QLabel("Layer:", this);
    layerLabel->setToolTip("Shapefiles with smaller layer numbers are displayed on top.");
    form->addRow(layerLabel, sbLayer);
    form->addRow("Opacity:", sbOpacity);
    auto* commentsLabel = new QLabel("Comments:", this);
    commentsLabel->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    form->addRow(commentsLabel, teComments);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pbOK = new QPushButton("&OK", this);
    pbCancel = new QPushButton("&Cancel", this);
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    layout->addLayout(buttons);
    connect(pbOK, &QPushButton::clicked, this, &AddBaseMapDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &AddBaseMapDialog::reject);
    restoreState();
}

// Reports only the first failed check and returns before XDialog::accept, so the dialog stays open
// with the input intact.
void AddBaseMapDialog::accept()
{
    QString refusal;
    // The zoom boxes have independent ranges, so their order is checked here: 5 and 5 passes, a
    // minimum of 10 with a maximum of 9 is refused.
    if (leName->text().isEmpty())
        refusal = "Name is not specified.";
    else if (leServer->text().isEmpty())
        refusal = "URL is not specified.";
    else if (sbMaxZoomLevel->value() < sbMinZoomLevel->value())
        refusal = "Max. Zoom Level must be greater or equal to the Min. Zoom Level.";
    if (!refusal.isEmpty()) {
        QMessageBox::critical(this, QCoreApplication::applicationName(), refusal, QMessageBox::Ok);
        return;
    }
    XDialog::accept();
}
