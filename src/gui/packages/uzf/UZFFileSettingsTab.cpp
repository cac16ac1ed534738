/*
 * Builds three stacked groups of widgets and carries a FileSettings value into them and back out.
 * The constructor creates the widgets, showSettings fills them and remembers what it displayed,
 * and settings builds a new value from them. Comparing the display with what was remembered lets
 * settings hand back the stored budget units and smoothing factor where the user left them alone.
 * updateEnabled keeps dependent widgets in step with three of the check boxes. Nothing here writes
 * to the package; the caller takes the result of settings.
 */
#include "gui/packages/uzf/UZFFileSettingsTab.h"

#include "gui/forms/IntegerRecordTable.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The explicit range matters: a spin box otherwise stops at 99 and would clamp larger units. The
// minimum is the caller's because budget units may be negative while the net flux units start at
// 0.
QSpinBox* unitBox(int minimum, const QString& tip, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setRange(minimum, 9999);
    box->setToolTip(tip);
    return box;
}

// The word serves as both the untranslated label and the end of the object name, so ETSQUARE gives
// cbETSQUARE, the same as the member's name.
QCheckBox* optionBox(const char* word, const QString& tip, QWidget* parent)
{
    auto* box = new QCheckBox(QString::fromLatin1(word), parent);
    box->setObjectName(QStringLiteral("cb") + QString::fromLatin1(word));
    box->setToolTip(tip);
    return box;
}

// Reads the positions in GageColumn order, the order in which showSettings fills a record; the two
// must change together.
ZModflowUZFPackage::Gage gageOf(const IntegerRecordTable::Record& record)
{
    return {record.value(0), record.value(1), record.value(2), record.value(3)};
}

}  // namespace

UZFFileSettingsTab::UZFFileSettingsTab(int rows, int columns, QWidget* parent) : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(budgetGroup());
    layout->addWidget(optionsGroup());
    layout->addWidget(gageGroup(rows, columns), 1);
    // These connections need the check boxes that optionsGroup creates, so they come after the
    // groups are built.
    connect(cbSPECIFYSURFK, &QCheckBox::toggled, this, &UZFFileSettingsTab::updateEnabled);
    connect(cbETSQUARE, &QCheckBox::toggled, this, &UZFFileSettingsTab::updateEnabled);
    connect(cbNETFLUX, &QCheckBox::toggled, this, &UZFFileSettingsTab::updateEnabled);
}

QWidget* UZFFileSettingsTab::budgetGroup()
{
    auto* group = new QGroupBox(tr("Budget Output"), this);
    group->setToolTip(tr("The units the file writes; unchanged, a model of the program's own follows the output control."));
    sbIUZFCB1 = unitBox(-9999, tr("Save the unsaturated zone's flows cell by cell (0: not saved); any other unit saves them to the model's budget file, a negative one with more records"), group);
    sbIUZFCB2 = unitBox(-9999, tr("The unit the unsaturated zone's flows are saved to in the compact form (0: not saved); a unit other than IUZFCB1's is a file of its own"), group);
    auto* form = new QFormLayout(group);
    form->addRow(tr("Cell-by-cell budget unit (IUZFCB1):"), sbIUZFCB1);
    form->addRow(tr("Compact budget unit (IUZFCB2):"), sbIUZFCB2);
    return group;
}

QWidget* UZFFileSettingsTab::optionsGroup()
{
    auto* group = new QGroupBox(tr("Options"), this);
    cbSPECIFYSURFK = optionBox("SPECIFYSURFK", tr("Read the land surface's vertical conductivity SURFK (kept from an imported file)"), group);
    cbREJECTSURFK = optionBox("REJECTSURFK", tr("Reject infiltration above SURFK"), group);
    cbSEEPSURFK = optionBox("SEEPSURFK", tr("Let ground water seep to land surface at SURFK"), group);
    cbETSQUARE = optionBox("ETSQUARE", tr("Use the square ET function, smoothed by the factor given"), group);
    leSMOOTHFACT = new QLineEdit(group);
    leSMOOTHFACT->setObjectName(QStringLiteral("leSMOOTHFACT"));
    // The 1000 decimals keep the validator from cutting short a long fraction; the lower bound
    // refuses a negative factor.
    leSMOOTHFACT->setValidator(new QDoubleValidator(0.0, 1.0e30, 1000, leSMOOTHFACT));
    leSMOOTHFACT->setToolTip(tr("SMOOTHFACT: the smoothing factor of the square ET function"));
    cbNETFLUX = optionBox("NETFLUX", tr("Save the net recharge and the net discharge, each to a binary file of its unit"), group);
    sbUNITRECH = unitBox(0, tr("UNITRECH: the unit of the net recharge"), group);
    sbUNITDIS = unitBox(0, tr("UNITDIS: the unit of the net discharge"), group);
    cbSAVEFINF = optionBox("SAVEFINF", tr("Save the infiltration rates FINF for GSFLOW"), group);
    auto* surface = new QHBoxLayout;
    for (QWidget* widget : {cbSPECIFYSURFK, cbREJECTSURFK, cbSEEPSURFK})
        surface->addWidget(widget);
    surface->addStretch(1);
    auto* square = new QHBoxLayout;
    square->addWidget(cbETSQUARE);
    square->addWidget(leSMOOTHFACT);
    square->addStretch(1);
    auto* net = new QHBoxLayout;
    net->addWidget(cbNETFLUX);
    net->addWidget(sbUNITRECH);
    net->addWidget(sbUNITDIS);
    net->addStretch(1);
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(surface);
    layout->addLayout(square);
    layout->addLayout(net);
    layout->addWidget(cbSAVEFINF);
    return group;
}

QWidget* UZFFileSettingsTab::gageGroup(int rows, int columns)
{
    auto* group = new QGroupBox(tr("Gages"), this);
    group->setToolTip(tr("Cells whose unsaturated zone the engine prints to a file of its own unit"));
    // The columns must stay in GageColumn order, since the Add button looks up UnitColumn. Row and
    // column start at 0 for IUZOPT 4, and the maximum of at least 1 keeps the range valid for a
    // grid without rows or columns.
    gageTable = new IntegerRecordTable(
        {{tr("Row (IUZROW)"), tr("The gage's row; 0 with IUZOPT 4"), 0, std::max(rows, 1)},
         {tr("Column (IUZCOL)"), tr("The gage's column; 0 with IUZOPT 4"), 0, std::max(columns, 1)},
         {tr("Unit (IFTUNIT)"), tr("The unit of the gage's file; a unit above 100 is written as one of the program's"), 1},
         {tr("IUZOPT"), tr("1 to 3: the cell's unsaturated zone as the engine prints it; 4: the whole model's budget"), 1, 4}},
        group);
    gageTable->setObjectName(QStringLiteral("gageTable"));
    pbAddGage = new QPushButton(tr("Add Gage"), group);
    pbRemoveGage = new QPushButton(tr("Remove Gage"), group);
    connect(pbAddGage, &QPushButton::clicked, this, [this] {
        // Proposes a unit one above the largest in the table, so a new gage doesn't share a file:
        // with 60 and 75 listed it gets 76. Without a positive unit it starts at 60.
        const int unit = gageTable->largestOf(UnitColumn);
        gageTable->appendRecord({1, 1, unit > 0 ? unit + 1 : 60, 1});
        gageTable->setCurrentCell(gageTable->rowCount() - 1, 0);
    });
    gageTable->placeInGroup(group, pbAddGage, pbRemoveGage);
    return group;
}

void UZFFileSettingsTab::showSettings(const ZModflowUZFPackage::FileSettings& s, QPair<int, int> written,
                                      bool surfaceConductivityKept)
{
    m_surfaceConductivityKept = surfaceConductivityKept;
    // Two pairs are kept because the units displayed can differ from the settings' own; settings
    // compares with the second and returns the first.
    m_keptUnits = qMakePair(s.IUZFCB1, s.IUZFCB2);
    m_shownUnits = written;
    sbIUZFCB1->setValue(written.first);
    sbIUZFCB2->setValue(written.second);
    cbSPECIFYSURFK->setChecked(s.SPECIFYSURFK);
    cbREJECTSURFK->setChecked(s.REJECTSURFK);
    cbSEEPSURFK->setChecked(s.SEEPSURFK);
    cbETSQUARE->setChecked(s.ETSQUARE);
    m_shownSmoothing = s.SMOOTHFACT;
    // Twelve significant digits can lose part of the value: 0.1234567890123456 is shown as
    // 0.123456789012. The exact number and its text are therefore both remembered.
    m_shownSmoothingText = QString::number(s.SMOOTHFACT, 'G', 12);
    leSMOOTHFACT->setText(m_shownSmoothingText);
    cbNETFLUX->setChecked(s.NETFLUX);
    sbUNITRECH->setValue(s.UNITRECH);
    sbUNITDIS->setValue(s.UNITDIS);
    cbSAVEFINF->setChecked(s.SAVEFINF);
    QList<IntegerRecordTable::Record> gages;
    for (const ZModflowUZFPackage::Gage& gage : s.gages)
        gages << IntegerRecordTable::Record{gage.IUZROW, gage.IUZCOL, gage.IFTUNIT, gage.IUZOPT};
    gageTable->setRecords(gages);
    // Needed even though the check boxes are connected: toggled is emitted only when a state
    // changes, and a new m_surfaceConductivityKept emits nothing.
    updateEnabled();
}

ZModflowUZFPackage::FileSettings UZFFileSettingsTab::settings() const
{
    ZModflowUZFPackage::FileSettings s;
    const QPair<int, int> shown(sbIUZFCB1->value(), sbIUZFCB2->value());
    // The units are compared as a pair. With 0 and 0 kept but 50 and 0 shown, an untouched tab
    // returns 0 and 0; changing only the second to 61 returns 50 and 61, so the first no longer
    // follows the output control either.
    const QPair<int, int> units = shown == m_shownUnits ? m_keptUnits : shown;
    s.IUZFCB1 = units.first;
    s.IUZFCB2 = units.second;
    s.SPECIFYSURFK = cbSPECIFYSURFK->isChecked();
    // Both options depend on SURFK being read. Their boxes can stay checked while disabled, so the
    // state of SPECIFYSURFK has to be applied here too.
    s.REJECTSURFK = s.SPECIFYSURFK && cbREJECTSURFK->isChecked();
    s.SEEPSURFK = s.SPECIFYSURFK && cbSEEPSURFK->isChecked();
    s.ETSQUARE = cbETSQUARE->isChecked();
    // Unchanged text returns the remembered double; edited text is parsed, and an empty field
    // gives 0. The factor is returned even with ETSQUARE off, as the two net flux units are with
    // NETFLUX off.
    s.SMOOTHFACT = leSMOOTHFACT->text() == m_shownSmoothingText ? m_shownSmoothing : leSMOOTHFACT->text().toDouble();
    s.NETFLUX = cbNETFLUX->isChecked();
    s.UNITRECH = sbUNITRECH->value();
    s.UNITDIS = sbUNITDIS->value();
    s.SAVEFINF = cbSAVEFINF->isChecked();
    for (const IntegerRecordTable::Record& record : gageTable->records())
        s.gages << gageOf(record);
    return s;
}

void UZFFileSettingsTab::updateEnabled()
{
    // Without a SURFK array the box stays enabled only while checked. Unchecking it runs this
    // method through toggled and disables it, which makes the change one-way until showSettings is
    // called again.
    cbSPECIFYSURFK->setEnabled(m_surfaceConductivityKept || cbSPECIFYSURFK->isChecked());
    cbREJECTSURFK->setEnabled(cbSPECIFYSURFK->isChecked());
    cbSEEPSURFK->setEnabled(cbSPECIFYSURFK->isChecked());
    leSMOOTHFACT->setEnabled(cbETSQUARE->isChecked());
    sbUNITRECH->setEnabled(cbNETFLUX->isChecked());
    sbUNITDIS->setEnabled(cbNETFLUX->isChecked());
}
