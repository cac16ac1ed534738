/*
 * Lets the user set the pump position of one well on a copy that changes only when OK is pressed.
 * The constructor builds the widgets, restores the window state, fills the controls from the copy
 * and then connects the signals. The chosen location type decides what can be edited: the three
 * cell boxes, the elevation box or neither. Cell indices are 0-based in the well and 1-based on
 * screen, so fill adds one and OKClicked takes it away again.
 */
#include "gui/packages/mnw2/MNW2PumplocDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/model/ModelGrid.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Only marked for translation here; tr looks the text up when the window is built, so the context
// has to stay the class name.
const char* const kPumpCellTip = QT_TRANSLATE_NOOP("MNW2PumplocDialog",
    "The layer number of the cell (node) in this multi-node well where the pump intake (or outflow) is located.");
const char* const kPumpElevationTip = QT_TRANSLATE_NOOP("MNW2PumplocDialog",
    "The elevation of the pump intake (or discharge pipe location for an injection well).");

QString pumpLocationHelp(const QString& heading)
{
    return QStringLiteral("<p><b>%1</b>: defines the location along the borehole of the pump intake (if any).</p>"
                          "<p><b>Default</b>: either there is no pump or the intake location (or discharge point for an "
                          "injection well) is assumed to occur above the first active node associated with the "
                          "multi-node well (that is, the node closest to the land surface or to the wellhead).</p>"
                          "<p><b>By Layer</b>: PUMPLAY defines the layer in which the intake (or outflow) is located.</p>"
                          "<p><b>By Elevation</b>: Zpump defines the vertical position of the pump intake (or outflow).</p>")
        .arg(heading);
}

void setPumplocHelp(QWidget* widget, const QString& text)
{
    widget->setToolTip(text);
    widget->setWhatsThis(text);
}

}  // namespace

MNW2PumplocDialog::MNW2PumplocDialog(QWidget* parent, const ModelGrid* grid, MNW2Well well,
                                     const QString& settingsFile)
    : XDialog(parent, settingsFile), m_well(std::move(well))
{
    bool waiting = setWaitCursor();
    m_SettingsGroup = QStringLiteral("Dialogs/MNW2PumplocDialog");
    buildWindow();
    restoreState();
    fill(grid);
    connect(pbOK, &QPushButton::clicked, this, &MNW2PumplocDialog::OKClicked);
    connect(pbCancel, &QPushButton::clicked, this, &MNW2PumplocDialog::CancelClicked);
    connect(cbPumpLoc, QOverload<int>::of(&QComboBox::activated), this, &MNW2PumplocDialog::PumpLocChanged);
    restoreWaitCursor(waiting);
}

void MNW2PumplocDialog::buildWindow()
{
    setWindowTitle(tr("MNW2 Pumploc"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(347, 278);
    labelWellID = new QLabel(QStringLiteral("WELLID = XXXXXXXXXXXXX"), this);
    cbPumpLoc = new QComboBox(this);
    // The item index is stored as Pumploc and compared with the MNW2Well constants, so the order
    // of the items is fixed.
    cbPumpLoc->addItems({tr("Default"), tr("By Layer"), tr("By Elevation")});
    sbPumplay = new QSpinBox(this);
    sbPUMPROW = new QSpinBox(this);
    sbPUMPCOL = new QSpinBox(this);
    dsbZpump = new QDoubleSpinBox(this);
    // OKClicked tests against the same 1e9 limit, so the two must change together.
    dsbZpump->setRange(-1e9, 1e9);
    dsbZpump->setDecimals(2);
    dsbZpump->setSingleStep(1.0);

    auto* grid = new QGridLayout;
    const QList<QPair<QString, QWidget*>> rows = {{tr("Pump Location (PUMPLOC):"), cbPumpLoc},
        {tr("Layer (PUMPLAY):"), sbPumplay}, {tr("Row (PUMPROW):"), sbPUMPROW},
        {tr("Column (PUMPCOL):"), sbPUMPCOL}, {tr("Elevation (Zpump [L]):"), dsbZpump}};
    for (int row = 0; row < rows.size(); ++row) {
        auto* label = new QLabel(rows[row].first, this);
        grid->addWidget(label, row, 0);
        grid->addWidget(rows[row].second, row, 1);
        // Rows are told apart by position: 0 is the location type with its longer help, 4 the
        // elevation, and 1 to 3 share the cell text. Reordering the list means changing these
        // numbers.
        const QString help = row == 0 ? QString() : row == 4 ? tr(kPumpElevationTip) : tr(kPumpCellTip);
        setPumplocHelp(label, row == 0 ? pumpLocationHelp(tr("Location Type")) : help);
        setPumplocHelp(rows[row].second, row == 0 ? pumpLocationHelp(tr("Pump Location")) : help);
    }

    pbOK = new QPushButton(tr("&OK"), this);
    pbCancel = new QPushButton(tr("&Cancel"), this);
    // A push button in a dialog otherwise becomes the Enter button as soon as it has the focus.
    pbCancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelWellID);
    layout->addLayout(grid);
    layout->addStretch();
    layout->addLayout(buttons);
    setTabOrder(cbPumpLoc, sbPumplay);
    setTabOrder(sbPumplay, sbPUMPROW);
    setTabOrder(sbPUMPROW, sbPUMPCOL);
    setTabOrder(sbPUMPCOL, dsbZpump);
    setTabOrder(dsbZpump, pbOK);
    setTabOrder(pbOK, pbCancel);
}

void MNW2PumplocDialog::fill(const ModelGrid* grid)
{
    // Ranges come before values because a spin box clamps to its current range: with Qt's default
    // of 0 to 99, row 150 would become 99. Without a grid the only choice is 1.
    sbPumplay->setRange(1, qMax(1, grid ? grid->GetNumberOfLayers() : 1));
    sbPUMPROW->setRange(1, qMax(1, grid ? grid->GetNumberOfRows() : 1));
    sbPUMPCOL->setRange(1, qMax(1, grid ? grid->GetNumberOfColumns() : 1));
    labelWellID->setText(tr("WellID = %1").arg(m_well.WellID));
    cbPumpLoc->setCurrentIndex(m_well.Pumploc >= 0 && m_well.Pumploc <= 2 ? m_well.Pumploc : -1);
    sbPumplay->setValue(m_well.PUMPLAY + 1);
    sbPUMPROW->setValue(m_well.PUMPROW + 1);
    sbPUMPCOL->setValue(m_well.PUMPCOL + 1);
    dsbZpump->setValue(m_well.Zpump);
    // Read back from the box, after its rounding and clamping: a stored 12.3456 gives 12.35 here,
    // so OKClicked can tell a user's edit from mere rounding.
    m_shownZpump = dsbZpump->value();
    // Setting the index in code does not emit activated, so the boxes are enabled or disabled by
    // this direct call.
    PumpLocChanged(m_well.Pumploc);
}

void MNW2PumplocDialog::PumpLocChanged(int mode)
{
    if (mode < MNW2Well::PumpAtTopNode || mode > MNW2Well::PumpByElevation)
        return;
    for (QSpinBox* box : {sbPumplay, sbPUMPROW, sbPUMPCOL})
        box->setEnabled(mode == MNW2Well::PumpByLayer);
    dsbZpump->setEnabled(mode == MNW2Well::PumpByElevation);
}

void MNW2PumplocDialog::OKClicked()
{
    m_well.Pumploc = cbPumpLoc->currentIndex();
    m_well.PUMPLAY = sbPumplay->value() - 1;
    m_well.PUMPROW = sbPUMPROW->value() - 1;
    m_well.PUMPCOL = sbPUMPCOL->value() - 1;
    // The box shows two decimals; an elevation the user left alone keeps its stored digits.
    const bool clamped = std::abs(m_well.Zpump) > 1e9;
    // A stored 2e9 is shown as 1e9 and counts as unedited, so the extra test is what makes OK
    // store the 1e9 on screen.
    if (dsbZpump->value() != m_shownZpump || clamped)
        m_well.Zpump = dsbZpump->value();
    accept();
}

void MNW2PumplocDialog::CancelClicked()
{
    reject();
}
