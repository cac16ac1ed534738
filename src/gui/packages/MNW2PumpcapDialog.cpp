#include "packages/MNW2PumpcapDialog.h"

#include "common/MessageFunctions.h"
#include "common/TableDialogSteps.h"
#include "common/XBaseTableProxyModel.h"
#include "common/XMenu.h"
#include "common/XTableView.h"
#include "packages/MNW2PumpcapModel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTextStream>

#include <limits>

namespace {

const QString kPumpcapMarker = QStringLiteral("#MN2PUMPCAP");

QString curveText(double value)
{
    return QString::number(value, 'G', 15);
}

double curveNumber(const QString& text)
{
    return text.toDouble();
}

// The words after the marker: version, Pumpcap and the four values, then the pair lines.
struct PumpcapText
{
    QStringList header;
    QStringList pairLines;
    QList<int> pairLineNumbers;  // 1-based
};

bool splitPumpcapText(const QString& text, PumpcapText& out)
{
    const QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r")));
    const QRegularExpression blanks(QStringLiteral("\\s+"));
    for (int i = 0; i < lines.size(); ++i) {
        QString rest = lines[i].trimmed();
        if (i == 0) {
            const QString marker = rest.section(blanks, 0, 0);
            if (!marker.contains(kPumpcapMarker, Qt::CaseInsensitive))
                return false;
            rest = rest.section(blanks, 1);
        }
        while (out.header.size() < 6 && !rest.isEmpty()) {
            out.header << rest.section(blanks, 0, 0);
            rest = rest.section(blanks, 1).trimmed();
        }
        if (out.header.size() == 6 && !rest.isEmpty()) {
            out.pairLines << rest;
            out.pairLineNumbers << i + 1;
        }
    }
    return true;
}

}  // namespace

MNW2PumpcapDialog::MNW2PumpcapDialog(QWidget* parent, ZModflowData* model, MNW2Well well)
    : XDialog(parent), m_well(std::move(well)), m_modelData(model)
{
    bool waiting = setWaitCursor();
    m_SettingsGroup = QStringLiteral("Dialogs/MNW2PumpcapDialog");
    buildWindow();
    restoreState();
    addMenu();
    labelWellID->setText(tr("WellID = %1").arg(m_well.WellID));
    m_proxy = new XBaseTableProxyModel(this);
    m_proxy->setDynamicSortFilter(true);
    showValues();
    connect(pbOK, &QPushButton::clicked, this, &MNW2PumpcapDialog::OKClicked);
    connect(pbCancel, &QPushButton::clicked, this, &MNW2PumpcapDialog::CancelClicked);
    connect(pbAdd, &QPushButton::clicked, this, &MNW2PumpcapDialog::AddClicked);
    connect(pbDelete, &QPushButton::clicked, this, &MNW2PumpcapDialog::DeleteClicked);
    connect(tableView, &XTableView::keyPressedSignal, this, &MNW2PumpcapDialog::keyPressed);
    connect(cbUsePumpCap, &QCheckBox::stateChanged, this, &MNW2PumpcapDialog::UsePumpCapChanged);
    restoreWaitCursor(waiting);
}

MNW2PumpcapDialog::~MNW2PumpcapDialog()
{
    if (tableView)
        tableView->setModel(nullptr);
    delete m_model;
}

void MNW2PumpcapDialog::buildWindow()
{
    setWindowTitle(tr("MNW2 Pumpcap"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(940, 686);
    auto* layout = new QGridLayout(this);
    labelWellID = new QLabel(QStringLiteral("WELLID = XXXXXXXXXXXXX"), this);
    cbUsePumpCap = new QCheckBox(tr("Adjust the pumping well discharge for changes in the lift (Pumpcap)"), this);
    gbPumpCurve = new QGroupBox(tr("Pump Curve"), this);
    layout->addWidget(labelWellID, 0, 0);
    layout->addWidget(cbUsePumpCap, 1, 0);
    layout->addWidget(gbPumpCurve, 2, 0);

    auto* values = new QGridLayout;
    const double largest = std::numeric_limits<double>::max();
    auto editor = [this, largest](double lowest) {
        auto* edit = new QLineEdit(gbPumpCurve);
        edit->setMaximumWidth(150);
        edit->setValidator(new QDoubleValidator(lowest, largest, 1000, edit));
        return edit;
    };
    leHlift = editor(0.0);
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
    tableView = new XTableView(gbPumpCurve);
    group->addWidget(tableView);
    TableDialogSteps::setUpRowEditing(tableView);
    tableView->horizontalHeader()->setStretchLastSection(false);
    tableView->verticalHeader()->setDefaultSectionSize(26);
    tableView->setSortingEnabled(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    pbMoreActions = new QPushButton(tr("&More Actions"), this);
    pbAdd = new QPushButton(tr("&Add"), this);
    pbDelete = new QPushButton(tr("&Delete"), this);
    pbOK = new QPushButton(tr("&OK"), this);
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbOK->setDefault(true);
    for (QPushButton* button : {pbMoreActions, pbAdd, pbDelete, pbOK, pbCancel})
        buttons->addWidget(button);
    pbAdd->setToolTip(tr("Click to add a row to the table"));
    pbDelete->setToolTip(tr("Click to delete the selected rows from the table"));
    layout->addLayout(buttons, 3, 0);
}

void MNW2PumpcapDialog::addMenu()
{
    auto* menu = new XMenu(this);
    QAction* load = menu->addAction(tr("Load..."), this, &MNW2PumpcapDialog::loadClicked);
    load->setToolTip(tr("Import table from a file."));
    QAction* save = menu->addAction(tr("Save..."), this, &MNW2PumpcapDialog::saveClicked);
    save->setToolTip(tr("Save table to a file."));
    menu->addSeparator();
    QAction* clear = menu->addAction(tr("Clear Table"), this, &MNW2PumpcapDialog::clearClicked);
    clear->setToolTip(tr("Delete all rows of the table."));
    pbMoreActions->setMenu(menu);
}

// The working copy's switch, values and curve into the controls.
void MNW2PumpcapDialog::showValues()
{
    cbUsePumpCap->setChecked(m_well.Pumpcap != 0);
    leHlift->setText(curveText(m_well.Hlift));
    leLiftq0->setText(curveText(m_well.LIFTq0));
    leLiftqmax->setText(curveText(m_well.LIFTqmax));
    leHWtol->setText(curveText(m_well.HWtol));
    UpdateTableModel();
    UsePumpCapChanged(cbUsePumpCap->checkState());
}

void MNW2PumpcapDialog::UpdateTableModel()
{
    tableView->setModel(nullptr);
    delete m_model;
    m_model = new MNW2PumpcapModel(m_modelData, m_well.PumpCurve);
    m_proxy->setSourceModel(m_model);
    m_proxy->m_SortTypes = m_model->m_SortTypes;
    tableView->setModel(m_proxy);
    TableDialogSteps::applyColumnWidths(tableView, *m_model);
    tableView->selectRow(0);
}

void MNW2PumpcapDialog::UsePumpCapChanged(int state)
{
    gbPumpCurve->setEnabled(state != Qt::Unchecked);
}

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
        if (editor.first->validator()->validate(text, position) != QValidator::Acceptable) {
            const auto* range = qobject_cast<const QDoubleValidator*>(editor.first->validator());
            showMessageBox(tr("%1 must be a number of at least %2.").arg(editor.second, curveText(range->bottom())), this);
            editor.first->setFocus();
            return false;
        }
    }
    return true;
}

void MNW2PumpcapDialog::OKClicked()
{
    if (!editorsValid())
        return;
    m_well.PumpCurve = committedPairs();
    m_well.Pumpcap = cbUsePumpCap->isChecked() ? 1 : 0;
    m_well.Hlift = curveNumber(leHlift->text());
    m_well.LIFTq0 = curveNumber(leLiftq0->text());
    m_well.LIFTqmax = curveNumber(leLiftqmax->text());
    m_well.HWtol = curveNumber(leHWtol->text());
    saveState();
    done(QDialog::Accepted);
    emit closed(this);
}

void MNW2PumpcapDialog::CancelClicked()
{
    saveState();
    done(QDialog::Rejected);
    emit closed(this);
}

void MNW2PumpcapDialog::AddClicked()
{
    m_model->AppendRow();
}

void MNW2PumpcapDialog::DeleteClicked()
{
    const QList<int> rows = TableDialogSteps::rowsToDelete(tableView, *m_proxy, [this](const QString& question) {
        return QMessageBox::question(this, QCoreApplication::applicationName(), question,
                   QMessageBox::Yes | QMessageBox::No)
            != QMessageBox::No;
    });
    if (rows.size() == 1)
        m_model->RemoveRow(rows.first());
    else if (!rows.isEmpty())
        m_model->RemoveRows(rows);
}

void MNW2PumpcapDialog::keyPressed(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete)
        DeleteClicked();
}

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
    for (QLineEdit* editor : {leHlift, leLiftq0, leLiftqmax, leHWtol})
        out << curveText(curveNumber(editor->text())) << "\r\n";
    out << "#Lift, Discharge\r\n";
    for (const MNW2Well::CurvePoint& pair : committedPairs())
        out << curveText(pair.first) << ", " << curveText(pair.second) << "\r\n";
    out.flush();
    return text.toLatin1();
}

bool MNW2PumpcapDialog::loadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!TableDialogSteps::openChosenFile(this, file))
        return false;
    PumpcapText parts;
    if (!splitPumpcapText(QString::fromLatin1(file.readAll()), parts)) {
        showMessageBox(tr("The file does not contain valid data!"), this);
        return false;
    }
    QList<MNW2Well::CurvePoint> pairs;
    const QRegularExpression separators(QStringLiteral("[,\\s]"));
    for (int i = 0; i < parts.pairLines.size(); ++i) {
        const QString& line = parts.pairLines[i];
        const QStringList pieces = line.split(separators, Qt::SkipEmptyParts);
        if (line.startsWith(QLatin1Char('#')) || pieces.size() < 2)
            continue;
        if (pairs.size() == MNW2PumpcapModel::MaximumRows) {
            showMessageBox(tr("Line %1: the pump curve may not have more than 25 pairs.").arg(parts.pairLineNumbers[i]), this);
            return false;
        }
        pairs.append({curveNumber(pieces[0]), curveNumber(pieces[1])});
    }
    const QStringList header = parts.header + QStringList{"0", "0", "0", "0", "0", "0"};
    m_well.Pumpcap = header[1].toInt() != 0 ? 1 : 0;
    m_well.Hlift = curveNumber(header[2]);
    m_well.LIFTq0 = curveNumber(header[3]);
    m_well.LIFTqmax = curveNumber(header[4]);
    m_well.HWtol = curveNumber(header[5]);
    m_well.PumpCurve = pairs;
    showValues();
    return true;
}

void MNW2PumpcapDialog::saveFile(const QString& fileName)
{
    if (!TableDialogSteps::chosenFileWritable(this, fileName))
        return;
    TableDialogSteps::writeFileAndReport(this, fileName, composeFile(),
        tr("The file was not written completely."), tr("Data saved successfully."));
}

void MNW2PumpcapDialog::loadClicked()
{
    const QString name = QFileDialog::getOpenFileName(this, tr("Open File"), QString(), tr("MNW2 Pumpcap Files (*.txt)"));
    if (!name.isEmpty())
        loadFile(name);
}

void MNW2PumpcapDialog::saveClicked()
{
    const QString name = QFileDialog::getSaveFileName(this, tr("Save File"), QString(), tr("MNW2 Pumpcap Files (*.txt)"));
    if (!name.isEmpty())
        saveFile(name);
}

void MNW2PumpcapDialog::saveState()
{
    XDialog::saveState();
    QSettings settings;
    settings.beginGroup(m_SettingsGroup);
    settings.setValue(QStringLiteral("TableStateVersion"), 1);
    settings.setValue(QStringLiteral("TableState"), tableView->horizontalHeader()->saveState());
}

void MNW2PumpcapDialog::restoreState()
{
    XDialog::restoreState();
    QSettings settings;
    settings.beginGroup(m_SettingsGroup);
    const QByteArray state = settings.value(QStringLiteral("TableState")).toByteArray();
    if (settings.value(QStringLiteral("TableStateVersion")).toInt() == 1 && !state.isEmpty())
        tableView->horizontalHeader()->restoreState(state);
}
