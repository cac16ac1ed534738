/*
 * Fits the general record cell dialog to barriers. The base class builds the widgets from
 * HFBFieldForms, the constructor then fetches the ones it needs by name, puts a picture of the
 * face codes beside them and lets the base finish the form. The form has to be built before a
 * widget is fetched.
 */
#include "gui/packages/hfb/ModflowHFBDialog.h"

#include "gui/packages/hfb/HFBFieldForms.h"
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

ModflowHFBDialog::ModflowHFBDialog(ZModflowPackage* package, const QList<ZModflowHFBCell>& instances, int layer,
                                   int row, int column, QWidget* parent, const QString& settingsFile)
    : ModflowRecordCellDialog(package, instances, layer, row, column, parent, settingsFile)
{
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowHFBDialog");
    m_closesQuietly = true;
    label->setText(tr("HFB Cell 1/1"));
    label->setToolTip(tr("The location is given in [layer, row, column]."));
    buildRecordForm(HFBFieldForms::forms(), WhatsThisRule::AsTip);
    // The names must be those given in HFBFieldForms::forms(); a widget renamed there has to be
    // renamed here too.
    leHydchr = formWidget<QLineEdit>("leHydchr");
    cbDirection = formWidget<QComboBox>("cbDirection");
    sbParameterNumber->setMinimumWidth(60);
    // The picture takes column 2 and spans the rows the form has by now, which is why rowCount()
    // is read after buildRecordForm.
    propertiesGrid->addWidget(faceCodesPicture(), 0, 2, propertiesGrid->rowCount(), 1);
    finishRecordForm(tr("Horizontal Flow Barrier Package"), 510, 261);
    // Barriers carry no concentrations: the transport settings stay hidden.
    cbConc->parentWidget()->hide();
}

// A square for the cell with a short line and the code on each side: 3 above, 1 left, 2 right,
// 4 below.
QGroupBox* ModflowHFBDialog::faceCodesPicture()
{
    auto* box = new QGroupBox(tr("Barrier Directions"));
    box->setObjectName(QStringLiteral("groupBox_3"));
    box->setMinimumSize(140, 140);
    box->setMaximumSize(160, 160);
    auto* grid = new QGridLayout(box);
    auto* cell = new QFrame;
    cell->setObjectName(QStringLiteral("frame"));
    cell->setFrameShape(QFrame::Box);
    cell->setLineWidth(2);
    cell->setFixedSize(41, 41);
    grid->addWidget(cell, 1, 1, Qt::AlignCenter);
    // Places around the cell frame, which stands at (1, 1): code 3 goes to (0, 1), straight above
    // it.
    const struct
    {
        const char* name;
        const char* text;
        int row;
        int column;
    } codes[] = {{"label_5", "3", 0, 1}, {"label_2", "1", 1, 0}, {"label_3", "2", 1, 2}, {"label_4", "4", 2, 1}};
    for (const auto& code : codes) {
        auto* number = new QLabel(QLatin1String(code.text));
        number->setObjectName(QLatin1String(code.name));
        number->setAlignment(Qt::AlignCenter);
        grid->addWidget(number, code.row, code.column, Qt::AlignCenter);
    }
    return box;
}
