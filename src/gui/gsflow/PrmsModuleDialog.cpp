/*
 * Builds the window that PRMS module dialogs derive from: a tab widget above an OK and Cancel row,
 * with tabs of three-column tables. A subclass adds its tabs, puts value widgets in column 1, and
 * connects the two buttons, which stay unconnected here. Edit buttons, bold marks and editor
 * labels work by row number, so a table's rows must stay in the order of the row list they were
 * made from. The model's data is reached through gsflowData(), storedSettings() and hruModel(),
 * which give a null or empty result when there is no model.
 */
#include "gui/gsflow/PrmsModuleDialog.h"

#include "core/app/XEnum.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/XPushButton.h"
#include "core/gsflow/GsflowData.h"
#include "core/gsflow/GsflowSettings.h"
#include "core/model/ZModflowData.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QTableWidget>

#include <utility>

PrmsModuleDialog::PrmsModuleDialog(QWidget* parent, ZModflowData* model, QString settingsFile,
                                   const QString& className, const QString& title, const QSize& size)
    : XTableStateDialog(parent, 1, std::move(settingsFile)), m_model(model)
{
    // The class name serves both as the object name and as the settings group, so two dialogs
    // sharing one name would share one group.
    setObjectName(className);
    m_SettingsGroup = QStringLiteral("Dialogs/") + className;
    buildForm(title, size);
}

void PrmsModuleDialog::buildForm(const QString& title, const QSize& size)
{
    setWindowTitle(title);
    resize(size);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    tabWidget = new QTabWidget(this);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    grid->addWidget(tabWidget, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(6);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbCancel = new QPushButton(tr("&Cancel"), this);
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    // With auto-default and default both off, pressing Enter in the dialog does not trigger OK or
    // Cancel.
    for (QPushButton* button : {pbOK, pbCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
        buttons->addWidget(button);
    }
    grid->addLayout(buttons, 1, 0);
}

QTableWidget* PrmsModuleDialog::addTableTab(const QString& tabText, int rowCount, const QStringList& headerLabels)
{
    auto* tab = new QWidget(tabWidget);
    auto* layout = new QGridLayout(tab);
    auto* table = new QTableWidget(rowCount, 3, tab);
    table->setObjectName(QStringLiteral("table"));
    table->setHorizontalHeaderLabels(headerLabels);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->verticalHeader()->hide();
    table->setAlternatingRowColors(true);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    layout->addWidget(table, 0, 0);
    tabWidget->addTab(tab, tabText);
    return table;
}

QTableWidget* PrmsModuleDialog::addParameterTab(const QString& tabText, const QList<ParameterRow>& rows)
{
    QTableWidget* table = addTableTab(tabText, rows.size(), {tr("Parameter"), tr("Value"), tr("Description")});
    // Column 1 gets no item here; the caller places a widget in it. The bare name goes into the
    // vertical header, which addTableTab() hides, so the user sees the text with its unit in
    // column 0.
    for (int row = 0; row < rows.size(); ++row) {
        const ParameterRow& parameter = rows.at(row);
        table->setVerticalHeaderItem(row, new QTableWidgetItem(parameter.name));
        table->setItem(row, 0, new QTableWidgetItem(parameter.text));
        auto* description = new QTableWidgetItem(parameter.description);
        description->setToolTip(parameter.toolTip.isEmpty() ? parameter.description : parameter.toolTip);
        description->setWhatsThis(parameter.whatsThis.isEmpty() ? parameter.description : parameter.whatsThis);
        table->setItem(row, 2, description);
    }
    return table;
}

void PrmsModuleDialog::placeEditButtons(QTableWidget* table, const QList<ParameterRow>& rows)
{
    for (int row = 0; row < rows.size(); ++row) {
        // Rows without a data type are skipped, so a spin box already placed in such a value cell
        // survives.
        if (rows.at(row).dataType < 0)
            continue;
        table->setCellWidget(row, 1, new XPushButton(table, row, 1, tr("Edit...")));
        table->resizeRowToContents(row);
    }
    // Runs last because it sets each row to its fixed height, replacing the height just fitted to
    // the button.
    formatParameterTable(table);
}

void PrmsModuleDialog::formatParameterTable(QTableWidget* table)
{
    table->setLineWidth(1);
    table->horizontalHeader()->setFocusPolicy(Qt::NoFocus);
    table->horizontalHeader()->setStretchLastSection(true);
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setRowHeight(row, 26);
        // Enabled as the sole flag makes these cells neither editable nor selectable. Column 1 is
        // left as it is.
        for (int column : {0, 2})
            if (QTableWidgetItem* item = table->item(row, column))
                item->setFlags(Qt::ItemIsEnabled);
    }
}

void PrmsModuleDialog::updateRowMarks(QTableWidget* table, const QList<ParameterRow>& rows)
{
    // Setting a new font on an item makes the table emit cellChanged for column 0, so a connected
    // slot has to ignore that column.
    QFont bold = table->font();
    bold.setBold(true);
    for (int row = 0; row < rows.size() && row < table->rowCount(); ++row) {
        QTableWidgetItem* item = table->item(row, 0);
        // Only the parameter's own blocks count: a key that begins another key's name is not
        // marked by the other's data.
        if (item && rows.at(row).dataType >= 0
            && GsflowData::hasHRUData(hruModel(), modelDataTypeName(rows.at(row).dataType)))
            item->setFont(bold);
    }
}

GsflowData* PrmsModuleDialog::gsflowData() const
{
    return m_model ? m_model->GetGsflowData() : nullptr;
}

const GsflowSettings* PrmsModuleDialog::storedSettings() const
{
    const GsflowData* gsflow = gsflowData();
    return gsflow ? gsflow->GetSettings() : nullptr;
}

PrmsEditorOpener PrmsModuleDialog::editorOpener()
{
    return {this, m_model, hruModel(), storedSettings(), settingsFilePath()};
}

HruModel PrmsModuleDialog::hruModel() const
{
    return m_model ? HruModel{m_model, &m_model->grid()} : HruModel{};
}

void PrmsModuleDialog::markProjectModified() const
{
    if (m_model)
        m_model->sessionLink().markProjectChanged();
}

void PrmsModuleDialog::storeSettings(GsflowSettings& settings)
{
    // A failed write shows a message but does not end the function: the project is marked changed
    // either way.
    if (!settings.writeXML())
        showMessageBox(tr("The GSFLOW settings could not be stored in the project."), this);
    markProjectModified();
}

int PrmsModuleDialog::moduleOrDefault(int module, int count, int GsflowSettings::*member)
{
    // With a count of 3, a stored 2 is returned as 2, while 3 or -1 gives the value that a freshly
    // constructed settings object holds in the member.
    return module >= 0 && module < count ? module : GsflowSettings(nullptr, nullptr).*member;
}

QString PrmsModuleDialog::editorLabel(QTableWidget* table, int row)
{
    const QTableWidgetItem* text = table->item(row, 0);
    const QTableWidgetItem* description = table->item(row, 2);
    return (text ? text->text() : QString()) + QStringLiteral(": ") + (description ? description->text() : QString());
}

void PrmsModuleDialog::accept()
{
    // The state is saved on OK and on Cancel alike, so a changed layout is kept even when the
    // edits are dropped.
    saveState();
    QDialog::accept();
}

void PrmsModuleDialog::reject()
{
    saveState();
    QDialog::reject();
}

PrmsModuleDialog::ModuleChoice PrmsModuleDialog::addModuleChoice(const QString& labelText, const QStringList& modules)
{
    // Relies on buildForm() having installed a grid layout and added the button row directly after
    // the tab widget. The button row must be taken out first, because its index is found from the
    // tab widget's. The grid then holds the choice in row 0, the tabs in row 1 and the buttons in
    // row 2.
    auto* grid = static_cast<QGridLayout*>(layout());
    QLayoutItem* buttons = grid->takeAt(grid->indexOf(tabWidget) + 1);
    grid->removeWidget(tabWidget);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(labelText, this);
    label->setObjectName(QStringLiteral("label"));
    auto* combo = new QComboBox(this);
    combo->setObjectName(QStringLiteral("cbModule"));
    combo->addItems(modules);
    row->addWidget(label);
    row->addWidget(combo);
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(row, 0, 0);
    grid->addWidget(tabWidget, 1, 0);
    grid->addItem(buttons, 2, 0);
    return {row, label, combo};
}

void PrmsModuleDialog::showModuleTab(int moduleIndex)
{
    // Module tabs must be added in the order of the combo box entries. Index 2 enables tab 3 and
    // disables the other tabs from 1 up; index -1 disables all of them and shows tab 0.
    for (int tab = 1; tab < tabWidget->count(); ++tab)
        tabWidget->setTabEnabled(tab, tab == moduleIndex + 1);
    tabWidget->setCurrentIndex(moduleIndex + 1);
}
