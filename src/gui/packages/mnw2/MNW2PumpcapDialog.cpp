/*
 * Shows the pump capacity data of a well in a check box, four number editors and a curve table,
 * and exchanges the same data with a text file. Values go from m_well into the controls through
 * showValues and come back in OKClicked, once editorsValid has passed them. loadFile fills m_well
 * and then runs showValues, while composeFile reads the controls, so a file holds what is on
 * screen even before OK. The table keeps its own copy of the curve, which is why the pairs are
 * fetched through committedPairs.
 */
#include "gui/packages/mnw2/MNW2PumpcapDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/XTableView.h"
#include "gui/packages/mnw2/MNW2PumpcapModel.h"

#include <QCheckBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextStream>
#include <QVBoxLayout>

#include <limits>

namespace {

// Written as the first line by composeFile and handed to readFile by loadFile, so a change here
// also changes which files can be loaded.
const QString kPumpcapMarker = QStringLiteral("#MN2PUMPCAP");

double curveNumber(const QString& text)
{
    return text.toDouble();
}

}  // namespace

MNW2PumpcapDialog::MNW2PumpcapDialog(QWidget* parent, const ModelGrid* grid, MNW2Well well,
                                     const QString& settingsFile)
    : MNW2TableDialog(parent, grid, std::move(well), QStringLiteral("Dialogs/MNW2PumpcapDialog"),
          tr("MNW2 Pumpcap Files (*.txt)"), settingsFile)
{
    bool waiting = setWaitCursor();
    buildWindow();
    showValues();
    finishSetUp();
    // Connected after the first fill, so setChecked in showValues does not reach the slot during
    // construction; showValues calls the slot itself.
    connect(cbUsePumpCap, &QCheckBox::stateChanged, this, &MNW2PumpcapDialog::UsePumpCapChanged);
    restoreWaitCursor(waiting);
}

void MNW2PumpcapDialog::buildWindow()
{
    setWindowTitle(tr("MNW2 Pumpcap"));
    resize(940, 686);
    buildTableControls();
    auto* layout = new QGridLayout(this);
    cbUsePumpCap = new QCheckBox(tr("Adjust the pumping well discharge for changes in the lift (Pumpcap)"), this);
    gbPumpCurve = new QGroupBox(tr("Pump Curve"), this);
    layout->addWidget(labelWellID, 0, 0);
    layout->addWidget(cbUsePumpCap, 1, 0);
    layout->addWidget(gbPumpCurve, 2, 0);

    auto* values = new QGridLayout;
    const double largest = std::numeric_limits<double>::max();
    // Each editor gets its own lower limit and a shared upper one. Allowing 1000 decimals keeps
    // the validator from cutting off small numbers such as 1e-10.
    auto editor = [this, largest](double lowest) {
        auto* edit = new QLineEdit(gbPumpCurve);
        edit->setMaximumWidth(150);
        edit->setValidator(new QDoubleValidator(lowest, largest, 1000, edit));
        return edit;
    };
    leHlift = editor(0.0);
    // The floor of 1e-10 makes a tolerance of 0 unacceptable at OK, whereas 0 passes in the other
    // three editors.
    leHWtol = editor(1e-10);
    leLiftq0 = editor(0.0);
    leLiftqmax = editor(0.0);
    values->addWidget(new QLabel(tr("Hlift [L]:"), gbPumpCurve), 0, 0);
    values->addWidget(leHlift, 0, 1);
    values->addItem(new QSpacerItem(13, 1), 0, 2);
    values->addWidget(new QLabel(tr("HWtol [L]:"), gbPumpCurve), 0, 3);
    values->addWidget(leHWtol, 0, 4);
    values->setColumnStretch(5, 1);
    values->addWidget(new QLabel(tr("LIFTq0 [L]:"), gbPumpCurve), 1, 0);
    values->addWidget(leLiftq0, 1, 1);
    values->addWidget(new QLabel(tr("LIFTqmax [L]:"), gbPumpCurve), 1, 3);
    values->addWidget(leLiftqmax, 1, 4);
    auto* group = new QVBoxLayout(gbPumpCurve);
    group->addLayout(values);
    // Adding the table to this layout makes it a child of the group box, so disabling the group
    // disables the table along with the editors.
    group->addWidget(tableView);
    tableView->horizontalHeader()->setStretchLastSection(false);

    layout->addLayout(buttonRow(), 3, 0);
    pbAdd->setToolTip(tr("Click to add a row to the table"));
    pbDelete->setToolTip(tr("Click to delete the selected rows from the table"));
}

// The working copy's switch, values and curve into the controls.
void MNW2PumpcapDialog::showValues()
{
    cbUsePumpCap->setChecked(m_well.Pumpcap != 0);
    leHlift->setText(fileNumber(m_well.Hlift));
    leLiftq0->setText(fileNumber(m_well.LIFTq0));
    leLiftqmax->setText(fileNumber(m_well.LIFTqmax));
    leHWtol->setText(fileNumber(m_well.HWtol));
    UpdateTableModel();
    // stateChanged is emitted only when the state really changes, so the group is brought in step
    // with the switch by hand.
    UsePumpCapChanged(cbUsePumpCap->checkState());
}

// Builds a new model from the working copy. Cell edits not yet stored in m_well.PumpCurve are not
// carried over.
void MNW2PumpcapDialog::UpdateTableModel()
{
    m_model = new MNW2PumpcapModel(m_well.PumpCurve);
    showTableModel(m_model);
}

// Only the group's enabled state changes. The values stay, and OK stores them with the switch off
// as well.
void MNW2PumpcapDialog::UsePumpCapChanged(int state)
{
    gbPumpCurve->setEnabled(state != Qt::Unchecked);
}

// getData returns the list as of the last CommitRows, so the commit has to come first. m_well is
// not touched, which lets composeFile use this without altering the working copy.
QList<MNW2Well::CurvePoint> MNW2PumpcapDialog::committedPairs()
{
    m_model->CommitRows();
    return m_model->getData();
}

// An editor may hold unfinished input its validator lets through (an empty text, a value below
// its lowest); OK takes none of it.
bool MNW2PumpcapDialog::editorsValid()
{
    const QList<QPair<QLineEdit*, QString>> editors = {{leHlift, tr("Hlift")}, {leHWtol, tr("HWtol")},
        {leLiftq0, tr("LIFTq0")}, {leLiftqmax, tr("LIFTqmax")}};
    for (const auto& editor : editors) {
        QString text = editor.first->text();
        int position = 0;
        // validate takes its arguments by non-const reference, hence the local copies. An empty
        // Hlift is Intermediate rather than Acceptable, so the loop stops there, names Hlift and
        // gives it the focus.
        if (editor.first->validator()->validate(text, position) != QValidator::Acceptable) {
            const auto* range = qobject_cast<const QDoubleValidator*>(editor.first->validator());
            showMessageBox(tr("%1 must be a number of at least %2.").arg(editor.second, fileNumber(range->bottom())), this);
            editor.first->setFocus();
            return false;
        }
    }
    return true;
}

void MNW2PumpcapDialog::OKClicked()
{
    // Checked before the first assignment, so a refusal leaves the dialog open and the working
    // copy as it was.
    if (!editorsValid())
        return;
    m_well.PumpCurve = committedPairs();
    m_well.Pumpcap = cbUsePumpCap->isChecked() ? 1 : 0;
    m_well.Hlift = curveNumber(leHlift->text());
    m_well.LIFTq0 = curveNumber(leLiftq0->text());
    m_well.LIFTqmax = curveNumber(leLiftqmax->text());
    m_well.HWtol = curveNumber(leHWtol->text());
    closeAccepted();
}

// Empties only the curve; the switch and the four numbers keep their values.
void MNW2PumpcapDialog::clearClicked()
{
    m_well.PumpCurve.clear();
    UpdateTableModel();
}

QByteArray MNW2PumpcapDialog::composeFile()
{
    QString text;
    QTextStream out(&text);
    out << kPumpcapMarker << "\r\n" << "1.0\r\n" << (cbUsePumpCap->isChecked() ? 1 : 0) << "\r\n";
    // This order is the one loadFile reads back as header[2] to header[5]. It differs from the
    // order on screen, where HWtol stands beside Hlift.
    for (QLineEdit* editor : {leHlift, leLiftq0, leLiftqmax, leHWtol})
        out << fileNumber(curveNumber(editor->text())) << "\r\n";
    out << "#Lift, Discharge\r\n";
    for (const MNW2Well::CurvePoint& pair : committedPairs())
        out << fileNumber(pair.first) << ", " << fileNumber(pair.second) << "\r\n";
    out.flush();
    return text.toLatin1();
}

bool MNW2PumpcapDialog::loadFile(const QString& fileName)
{
    FileText parts;
    if (!readFile(fileName, {kPumpcapMarker, 6, 2, tr("The file does not contain valid data!")}, parts))
        return false;
    // With 26 pairs, recordLines[25] is the line of the 26th, the first one too many. Refusing
    // here leaves m_well unchanged.
    if (parts.records.size() > MNW2PumpcapModel::MaximumRows) {
        showMessageBox(tr("Line %1: the pump curve may not have more than 25 pairs.")
                           .arg(parts.recordLines[MNW2PumpcapModel::MaximumRows]),
            this);
        return false;
    }
    QList<MNW2Well::CurvePoint> pairs;
    for (const QStringList& values : parts.records)
        pairs.append({curveNumber(values[0]), curveNumber(values[1])});
    // The added zeros keep the indexes up to 5 in range when the header is short: with three
    // entries, header[3] to header[5] read "0". Behind a full header they are never read.
    const QStringList header = parts.header + QStringList{"0", "0", "0", "0", "0", "0"};
    // A switch of 2 is stored as 1, and a text that is no integer as 0.
    m_well.Pumpcap = header[1].toInt() != 0 ? 1 : 0;
    m_well.Hlift = curveNumber(header[2]);
    m_well.LIFTq0 = curveNumber(header[3]);
    m_well.LIFTqmax = curveNumber(header[4]);
    m_well.HWtol = curveNumber(header[5]);
    m_well.PumpCurve = pairs;
    showValues();
    return true;
}
