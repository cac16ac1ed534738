/*
 * Builds the widgets and texts that the transport dialogs share. A parameter table is filled first
 * and locked last, because locking only reaches cells that already hold an item. The number and
 * help functions keep no state. Buttons and rows are created without a parent, so they belong to
 * the caller until their layout is installed on a widget.
 */
#include "gui/transport/TransportTables.h"

#include "core/values/ValueFunctions.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include <limits>

namespace TransportTables {

QTableWidget* parameterTable(const QString& objectName, const QStringList& headers, const QList<Row>& rows,
                             QWidget* parent)
{
    auto* table = new QTableWidget(rows.size(), headers.size(), parent);
    table->setObjectName(objectName);
    table->setHorizontalHeaderLabels(headers);
    // setHorizontalHeaderLabels has just created these header items; before that call
    // horizontalHeaderItem would return null.
    for (int column = 0; column < headers.size(); ++column)
        table->horizontalHeaderItem(column)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // With sorting on, setItem could move a row while the loop below is still filling it.
    table->setSortingEnabled(false);
    for (int row = 0; row < rows.size(); ++row) {
        const Row& text = rows.at(row);
        table->setItem(row, 0, new QTableWidgetItem(QString::fromUtf8(text.name)));
        auto* description = new QTableWidgetItem(QString::fromUtf8(text.description));
        if (text.toolTip)
            description->setToolTip(QString::fromUtf8(text.toolTip));
        if (text.whatsThis)
            description->setWhatsThis(QString::fromUtf8(text.whatsThis));
        table->setItem(row, 2, description);
    }
    lockNameAndDescription(table, 26);
    return table;
}

void lockNameAndDescription(QTableWidget* table, int rowHeight)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        table->setRowHeight(row, rowHeight);
        // setFlags replaces the whole default set, so selecting and editing go. Column 1 is left
        // out and stays editable.
        for (int column : {0, 2})
            if (QTableWidgetItem* item = table->item(row, column))
                item->setFlags(Qt::ItemIsEnabled);
    }
}

QString numberText(double value, int digits)
{
    // At 15 digits rounding noise disappears: 0.1 + 0.2 gives "0.3", not "0.30000000000000004".
    return QStringLiteral("%1").arg(value, 0, 'G', digits);
}

bool isNumber(const QString& text)
{
    // The lower bound is lowest(), since min() is the smallest positive normal double and would
    // shut out zero and negatives.
    return isValidDouble(text, std::numeric_limits<double>::lowest(), std::numeric_limits<double>::max());
}

QString ninePointHelp(const char* sentence)
{
    // The sentence is inserted unescaped, so markup characters in it act as rich text.
    return QStringLiteral("<html><head/><body><p><span style=\" font-size:9pt;\">%1</span></p></body></html>")
        .arg(QString::fromUtf8(sentence));
}

QPushButton* namedButton(const char* objectName, const QString& text)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QLatin1String(objectName));
    return button;
}

QPushButton* importButton()
{
    QPushButton* button = namedButton("pbImport", QStringLiteral("Import"));
    button->setMinimumWidth(120);
    // Inside a QDialog a push button is auto-default, so Enter could start an import.
    button->setAutoDefault(false);
    button->setToolTip(QStringLiteral("Import data from the package's input file"));
    button->setWhatsThis(button->toolTip());
    return button;
}

QHBoxLayout* buttonRow(QWidget* left, QPushButton* ok, QPushButton* cancel)
{
    auto* row = new QHBoxLayout;
    if (left)
        row->addWidget(left);
    row->addStretch();
    row->addWidget(ok);
    row->addWidget(cancel);
    return row;
}

}  // namespace TransportTables
