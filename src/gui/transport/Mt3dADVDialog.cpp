/*
 * Builds the form for the MT3D advection settings, fills it from the package and writes it back.
 * One row index ties the parts together: kAdvectionRows, the Row enumeration, the values listed in
 * LoadSettings and the cells read in storeSettings must keep the same order. The constructor
 * builds the widgets, loads the settings, connects the signals and then shows the rows of the
 * current scheme. OK goes through accept to storeSettings, while Import changes the package
 * directly and then reloads the form. Without an advection package, loading and storing do
 * nothing.
 */
#include "gui/transport/Mt3dADVDialog.h"

#include "gui/widgets/PeriodicEvents.h"
#include "gui/widgets/FileOfferPrompt.h"
#include "gui/widgets/FileChoices.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/TableCellHelpers.h"
#include "gui/widgets/XTableWidget.h"
#include "core/model/ZMt3dData.h"
#include "core/transport/Mt3dADVPackage.h"
#include "core/transport/Mt3dBTNPackage.h"
#include "gui/transport/TransportTables.h"

#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

namespace {

// One parameter: its name, description and editor (whole numbers when decimals is 0).
struct AdvectionRow {
    const char* name;
    const char* description;
    // Both limits are doubles for either kind of editor. LoadSettings casts them to int when
    // decimals is 0, so the limits of a whole-number row must fit an int, as 999999999 does.
    double minimum;
    double maximum;
    int decimals;
};

// RowCount fixes the size: a surplus entry does not compile, but a missing one would leave a null
// name and zero limits. DCEPS and DCHMOC need their 10 and 7 decimals because a double spin box
// rounds to its decimals and would turn 1e-10 or 1e-7 into 0.
const AdvectionRow kAdvectionRows[Mt3dADVDialog::RowCount] = {
    {"MXPART", "Maximum number of moving particles", 100, 999999999, 0},
    {"PERCEL", "Courant number", 0.001, 1000, 2},
    {"WD", "Concentration weighting factor", 0.01, 1.0, 2},
    {"DCEPS", "Relative cell concentration gradient below which advective transport is considered\nnegligible", 1e-10,
     1000, 10},
    {"NPLANE",
     "NPLANE = 0, the random pattern is used for initial placement of particles. NPLANE > 0, the fixed pattern is "
     "selected for initial placement. The value of NPLANE serves as the number of \u201Dplanes\u201D on which "
     "initial particles are placed.",
     1, 100, 0},
    {"NPL",
     "Number of particles per cell in case of DCCELL <= DCEPS, where DCCELL = Relative Cell Concentration "
     "Gradient ",
     0, 10000, 0},
    {"NPH",
     "Number of particles per cell in case of DCCELL > DCEPS, where DCCELL = Relative Cell Concentration "
     "Gradient ",
     1, 10000, 0},
    {"NPMIN", "Minimum number of particles allowed per cell", 0, 10000, 0},
    {"NPMAX", "Maximum number of particles allowed per cell", 1, 10000, 0},
    {"NLSINK", "Pattern for initial placement of particles to approximate sink cells. ", 0, 10000, 0},
    {"NPSINK", "Number of particles used to approximate sink cells.", 1, 10000, 0},
    {"DCHMOC", "Critical relative concentration gradient", 1e-7, 1000, 7},
};

// The rows each scheme uses, by index of cbMIXELM.
QList<int> rowsOfScheme(int scheme)
{
    using R = Mt3dADVDialog;
    // The combo index is compared directly with the package's scheme constants, so the entries of
    // cbMIXELM must stand in the order of those constants.
    switch (scheme) {
    case Mt3dADVPackage::FiniteDifference:
    case Mt3dADVPackage::TVD:
        return {R::PERCEL};
    case Mt3dADVPackage::MOC:
        return {R::MXPART, R::PERCEL, R::WD, R::DCEPS, R::NPLANE, R::NPL, R::NPH, R::NPMIN, R::NPMAX};
    case Mt3dADVPackage::MMOC:
        return {R::PERCEL, R::WD, R::NLSINK, R::NPSINK};
    case Mt3dADVPackage::HMOC: {
        QList<int> all;
        // The hybrid scheme takes the whole table, so a row added to the enumeration appears here
        // without a change.
        for (int row = 0; row < R::RowCount; ++row)
            all << row;
        return all;
    }
    // An index of -1 (nothing selected) or an unknown scheme gives an empty list, which leaves the
    // whole table hidden.
    default:
        return {};
    }
}

// True for MOC, MMOC and HMOC, but also for any value that is not a known scheme, -1 included.
// MIXELM_Changed_Slot therefore returns on a negative index before it asks.
bool usesParticles(int scheme)
{
    return scheme != Mt3dADVPackage::FiniteDifference && scheme != Mt3dADVPackage::TVD;
}

}  // namespace

Mt3dADVDialog::Mt3dADVDialog(QWidget* parent, ZMt3dData* transport, ZModelTreeLink* modelItem,
                             const QString& settingsFile)
    : XTableStateDialog(parent, 1, settingsFile), m_transport(transport), m_modelItem(modelItem)
{
    m_SettingsGroup = QStringLiteral("Dialogs/Mt3dADVDialog");
    bool waitSet = setWaitCursor();
    m_adv = m_transport ? m_transport->adv : nullptr;
    buildForm();
    // The table is created in buildForm, so this cannot move above that call.
    keepTableStateUnder(table, QStringLiteral("MT3DAdvectionTable"));
    restoreState();
    // Loaded before the connections below, so that filling the combo boxes does not run the scheme
    // slot on a half-filled form.
    LoadSettings();
    connect(pbCancel, &QPushButton::clicked, this, &Mt3dADVDialog::reject);
    connect(pbOK, &QPushButton::clicked, this, &Mt3dADVDialog::accept);
    connect(cbMIXELM, qOverload<int>(&QComboBox::currentIndexChanged), this, &Mt3dADVDialog::MIXELM_Changed_Slot);
    connect(pbImport, &QPushButton::clicked, this, &Mt3dADVDialog::import_slot);
    // Needed even when loading changed nothing: a new combo box already stands at index 0, and
    // setting index 0 again sends no signal. Without this call the rows of unused parameters would
    // stay visible.
    MIXELM_Changed_Slot();
    restoreWaitCursor(waitSet);
}

void Mt3dADVDialog::buildForm()
{
    setObjectName(QStringLiteral("Mt3dADVDialog"));
    setWindowTitle(QStringLiteral("Advection Package"));
    resize(566, 592);
    setSizeGripEnabled(true);
    const QFont font(QStringLiteral("Segoe UI"), 9);
    setFont(font);

    cbMIXELM = new QComboBox;
    cbMIXELM->setObjectName(QStringLiteral("cbMIXELM"));
    // The position of an entry is the number stored in the package, here and in the two combo
    // boxes below, so entries must not be reordered or inserted in between.
    cbMIXELM->addItems({QStringLiteral("Finite Difference Method"),
                        QStringLiteral("Forward-Tracking Method of Characteristics (MOC)"),
                        QStringLiteral("Backward-Tracking Method of Characteristics (MMOC)"),
                        QStringLiteral("Hybrid Method of Characteristics (HMOC)"),
                        QStringLiteral("Third-order TVD Scheme (ULTIMATE)")});
    cbNADVFD = new QComboBox;
    cbNADVFD->setObjectName(QStringLiteral("cbNADVFD"));
    cbNADVFD->addItems({QStringLiteral("Upstream Weighting"), QStringLiteral("Central-in-space Weighting")});
    cbITRACK = new QComboBox;
    cbITRACK->setObjectName(QStringLiteral("cbITRACK"));
    cbITRACK->addItems({QStringLiteral("First-order Euler "), QStringLiteral("Fourth-order Runge-Kutta"),
                        QStringLiteral("Hybrid First-order Euler and Fourth-order Runge-Kutta")});
    auto* settings = new QGroupBox(QStringLiteral("Settings"));
    settings->setObjectName(QStringLiteral("groupBox"));
    auto* settingsLayout = new QGridLayout(settings);
    const std::pair<const char*, QComboBox*> combos[] = {{"Advection Solution Option (MIXELM):", cbMIXELM},
                                                         {"Weighting Scheme (NADVFD):", cbNADVFD},
                                                         {"Particle-tracking Algorithm (ITRACK):", cbITRACK}};
    for (int row = 0; row < 3; ++row) {
        settingsLayout->addWidget(new QLabel(QLatin1String(combos[row].first)), row, 0);
        settingsLayout->addWidget(combos[row].second, row, 1);
    }
    settingsLayout->setColumnStretch(2, 1);

    table = new XTableWidget;
    table->setObjectName(QStringLiteral("table"));
    table->setColumnCount(2);
    table->setRowCount(RowCount);
    table->setHorizontalHeaderLabels({QStringLiteral("Value"), QStringLiteral("Description")});
    QStringList names;
    for (int row = 0; row < RowCount; ++row) {
        names << QLatin1String(kAdvectionRows[row].name);
        table->setItem(row, 0, new QTableWidgetItem);
        // The NPLANE text holds quotation marks outside Latin-1, so descriptions are decoded as
        // UTF-8, while the plain ASCII names can use QLatin1String.
        table->setItem(row, 1, new QTableWidgetItem(QString::fromUtf8(kAdvectionRows[row].description)));
    }
    table->setVerticalHeaderLabels(names);
    table->setShowGrid(true);
    table->setWordWrap(true);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setDefaultSectionSize(28);
    auto* parameters = new QGroupBox(QStringLiteral("Simulation Parameters"));
    parameters->setObjectName(QStringLiteral("groupBox_2"));
    (new QGridLayout(parameters))->addWidget(table, 0, 0);

    pbImport = TransportTables::importButton();
    pbOK = TransportTables::namedButton("pbOK", QStringLiteral("&OK"));
    pbCancel = TransportTables::namedButton("pbCancel", QStringLiteral("&Cancel"));
    pbCancel->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(settings, 0, 0);
    layout->addWidget(parameters, 1, 0);
    layout->addLayout(TransportTables::buttonRow(pbImport, pbOK, pbCancel), 2, 0);
    setTabOrder(pbOK, pbCancel);
}

void Mt3dADVDialog::LoadSettings()
{
    if (!m_adv)
        return;
    // Refreshes the package from its stored settings first, so values that were changed in memory
    // but not stored do not survive a load.
    m_adv->GetBasicSettingsXML();
    const Mt3dADVPackage& p = *m_adv;
    cbMIXELM->setCurrentIndex(p.MIXELM);
    cbNADVFD->setCurrentIndex(p.NADVFD);
    cbITRACK->setCurrentIndex(p.ITRACK);
    // Whole numbers travel as doubles so that one loop can serve both kinds of editor. An int of
    // 32 bits fits a double exactly, so the cast back loses nothing.
    const double values[RowCount] = {double(p.MXPART), p.PERCEL,         p.WD,
                                     p.DCEPS,          double(p.NPLANE), double(p.NPL),
                                     double(p.NPH),    double(p.NPMIN),  double(p.NPMAX),
                                     double(p.NLSINK), double(p.NPSINK), p.DCHMOC};
    for (int row = 0; row < RowCount; ++row) {
        const AdvectionRow& r = kAdvectionRows[row];
        if (r.decimals == 0)
            setCellSpinBox(table, row, 0, int(values[row]), int(r.minimum), int(r.maximum));
        else
            setCellDoubleSpinBox(table, row, 0, values[row], r.minimum, r.maximum, r.decimals);
    }
    for (int row = 0; row < RowCount; ++row) {
        // Setting the height of a hidden row only changes the size it will have when shown, so a
        // reload after an import does not bring hidden rows back.
        table->setRowHeight(row, 26);
        // Enabled alone, without the editable or selectable flags, makes the description
        // read-only.
        table->item(row, 1)->setFlags(Qt::ItemIsEnabled);
    }
}

void Mt3dADVDialog::MIXELM_Changed_Slot()
{
    const int scheme = cbMIXELM->currentIndex();
    cbNADVFD->setEnabled(scheme == Mt3dADVPackage::FiniteDifference);
    // Hides the whole table first and then shows the rows of the scheme, so nothing depends on
    // which scheme was chosen before. From MOC to MMOC, for example, MXPART disappears and NLSINK
    // appears.
    for (int row = 0; row < RowCount; ++row)
        table->hideRow(row);
    if (scheme < 0)
        return;
    for (int row : rowsOfScheme(scheme))
        table->showRow(row);
    cbITRACK->setEnabled(usesParticles(scheme));
}

void Mt3dADVDialog::accept()
{
    // The values are stored before the base class closes the dialog.
    storeSettings();
    XTableStateDialog::accept();
}

void Mt3dADVDialog::storeSettings()
{
    if (!m_adv)
        return;
    Mt3dADVPackage& p = *m_adv;
    // OK switches the package on and marks it changed even if no value was edited.
    p.Active = true;
    p.setStatus(ZModflowPackage::DataChanged);
    p.setModifiedFlags();
    p.setModifiedDateTime(QDateTime::currentDateTimeUtc());
    // The basic transport file carries DRYCELL only for the schemes without particles.
    const int scheme = cbMIXELM->currentIndex();
    // Compares the old scheme, still in p.MIXELM, with the new one, so it must run before the
    // assignment below. Going from TVD to MOC in an MT3D-USGS model with DryCell on marks the
    // basic transport package as changed.
    if (m_transport && m_transport->TransportModel == ZMt3dData::MT3DUSGS && m_transport->DryCell &&
        !usesParticles(p.MIXELM) && usesParticles(scheme) && m_transport->btn)
        m_transport->btn->setStatus(ZModflowPackage::DataChanged);
    p.MIXELM = scheme;
    p.NADVFD = cbNADVFD->currentIndex();
    p.ITRACK = cbITRACK->currentIndex();
    // Inside the dialog the bare names, such as MXPART, are Row values and give the table row,
    // while p.MXPART is the package's field. Hidden rows are read too, so parameters of other
    // schemes keep their values.
    auto whole = [this](Row row) { return getCellSpinBoxValue(table, row, 0); };
    auto real = [this](Row row) { return getCellDoubleSpinBoxValue(table, row, 0); };
    p.MXPART = whole(MXPART);
    p.PERCEL = real(PERCEL);
    p.WD = real(WD);
    p.DCEPS = real(DCEPS);
    p.NPLANE = whole(NPLANE);
    p.NPL = whole(NPL);
    p.NPH = whole(NPH);
    p.NPMIN = whole(NPMIN);
    p.NPMAX = whole(NPMAX);
    p.NLSINK = whole(NLSINK);
    p.NPSINK = whole(NPSINK);
    p.DCHMOC = real(DCHMOC);
    // Comes last so that the stored settings hold the new values. LoadSettings reads them back
    // from there and would otherwise show the old ones.
    p.SetBasicSettingsXML();
}

void Mt3dADVDialog::import_slot()
{
    if (m_transport && m_transport->model) {
        // Lives until the end of the block, so it covers the choice of the file as well as the
        // import it is passed to.
        PeriodicEvents events;
        const QString fileName = FileChoices::openTransportPackageFile(QStringLiteral("ADV"));
        FileOfferPrompt::offerModelLog(m_modelItem, m_transport->importADVFile(fileName, &events).log);
    }
    // Runs whether or not anything was imported. Edits in the form that were not yet confirmed
    // with OK are replaced by the stored settings.
    LoadSettings();
}

