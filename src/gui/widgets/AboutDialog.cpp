/*
 * Builds a modal about box in code, stacked in one outer grid: logo, version lines, a stretching
 * gap, a separator line, and the notice beside the OK button. The constructor creates the widgets
 * first, then languageChange fills in their texts, and last the version label gets its final text.
 */
#include "gui/widgets/AboutDialog.h"

#include "core/app/ApplicationInfo.h"
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

AboutDialog::AboutDialog(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    setObjectName("AboutDialog");
    resize(730, 372);
    setSizeGripEnabled(false);
    setModal(true);

    auto* outer = new QGridLayout(this);
    outer->setObjectName("gridLayout_2");
    outer->setSpacing(6);
    // No outer margin, so the logo reaches the dialog's edges; the nested grids bring their own
    // margins.
    outer->setContentsMargins(0, 0, 0, 0);
    auto* logo = new QLabel(this);
    logo->setObjectName("pixmapLabel2");
    logo->setPixmap(QPixmap(":/images/logo.png"));
    // The picture is stretched to the label's size, whatever its own proportions.
    logo->setScaledContents(true);
    outer->addWidget(logo, 0, 0);

    auto* versions = new QGridLayout();
    versions->setObjectName("gridLayout");
    versions->setSpacing(6);
    // The -1 values leave the top and bottom margins at the layout's default.
    versions->setContentsMargins(12, -1, 6, -1);
    labelVersion = new QLabel(this);
    labelVersion->setObjectName("labelVersion");
    labelVersion_2 = new QLabel(this);
    labelVersion_2->setObjectName("labelVersion_2");
    for (QLabel* label : {labelVersion, labelVersion_2}) {
        label->setFont(QFont("Segoe UI", 10));
        label->setWordWrap(false);
    }
    versions->addWidget(labelVersion, 0, 0);
    versions->addWidget(labelVersion_2, 1, 0);
    versions->addItem(new QSpacerItem(207, 16, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);
    outer->addLayout(versions, 1, 0);
    // Takes up spare height, so the line and the notice stay at the bottom when the dialog is
    // taller than its contents.
    outer->addItem(new QSpacerItem(16, 50, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    auto* line = new QFrame(this);
    line->setObjectName("line1");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    outer->addWidget(line, 3, 0);

    auto* notice = new QGridLayout();
    notice->setObjectName("gridLayout1");
    notice->setSpacing(11);
    notice->setContentsMargins(6, 6, 6, 6);
    textLabel2 = new QLabel(this);
    textLabel2->setObjectName("textLabel2");
    textLabel2->setFont(QFont("Segoe UI", 8));
    textLabel2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    textLabel2->setWordWrap(true);
    textLabel2->setMargin(2);
    buttonOk = new QPushButton(this);
    buttonOk->setObjectName("buttonOk");
    buttonOk->setAutoDefault(true);
    // The default button, so Enter closes the box.
    buttonOk->setDefault(true);
    buttonOk->setMaximumWidth(120);
    // The notice spans rows 0 and 1 while the button sits in row 1 only, which puts it at the
    // lower right of the text.
    notice->addWidget(textLabel2, 0, 0, 2, 1);
    notice->addWidget(buttonOk, 1, 1);
    outer->addLayout(notice, 4, 0);

    languageChange();
    connect(buttonOk, &QPushButton::clicked, this, &QDialog::accept);
    // Must follow languageChange, which also writes this label. The "Version %1" text is looked up
    // in the GAppData translation context, not in this class's. The compiler fills in date and
    // time when it compiles this source file.
    labelVersion->setText(QCoreApplication::translate("GAppData", "Version %1").arg(ApplicationInfo::versionText())
                          + "; Build Timestamp: " + QStringLiteral(__DATE__) + " " + QStringLiteral(__TIME__));
}

// Texts set through tr() are gathered here, apart from the widget creation, so they can be set
// again without rebuilding the form.
void AboutDialog::languageChange()
{
    setWindowTitle(tr("About Gravale"));
    labelVersion->setText(tr("Version 10.0.0"));
    labelVersion_2->setText(tr("Copyright Vantrel Software. All rights reserved."));
    textLabel2->setText(
        tr("This program is provided as is, without warranty of any kind. Model results depend on the data and "
           "judgement put into the model; check them against field observations before relying on them. The "
           "simulation engines it starts are separate programs under their own terms of use."));
    buttonOk->setText(tr("&OK"));
}
