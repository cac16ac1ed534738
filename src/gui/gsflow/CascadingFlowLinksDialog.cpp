/*
 * Edits the cascading flow links in a table and stores them in the model's database on OK. The
 * links are read into m_links, from which makeTableModel builds the table model; edits then live
 * in that model until takeTableRows copies them back. Adding, deleting and clearing work on the
 * model directly, while loading a file replaces m_links. The Down key is handled in two steps that
 * share m_rowBeforeKey: eventFilter notes the row before the view moves, and tableKeyPressed then
 * decides whether to append.
 */
#include "gui/gsflow/CascadingFlowLinksDialog.h"

#include "core/app/XEnum.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/TableDialogSteps.h"
#include "gui/widgets/XTableView.h"
#include "gui/gsflow/CascadingFlowLinksModel.h"
#include "gui/gsflow/CascadingFlowLinksProxyModel.h"
#include "core/gsflow/PrmsTableText.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace {

HruTableDialog::Form linksForm()
{
    HruTableDialog::Form form;
    form.settingsGroup = QStringLiteral("Dialogs/CascadingFlowLinksDialog");
    form.title = HruTableDialog::tr("Cascading Flow Links");
    form.size = QSize(607, 478);
    form.fileFilter = HruTableDialog::tr("Cascading Flow Links (*.txt)");
    form.widthLabel = HruTableDialog::tr("  Column Width:");
    form.actionsFirst = true;
    form.hideKeyColumn = true;
    return form;
}

QString linksName()
{
    return modelDataTypeName(XEnum::MDT_GSFLOW_CascadeFlowLink);
}

// The values of one file record: upslope HRU, fraction, downslope HRU and stream segment. The link
// number is not among them; readRows derives it from the record's position.
constexpr int kLinkValues = 4;

}  // namespace

CascadingFlowLinksDialog::CascadingFlowLinksDialog(QWidget* parent, const HruModel& hru, QString settingsFile)
    : HruTableDialog(parent, hru, std::move(settingsFile), linksForm())
{
    setObjectName(QStringLiteral("CascadingFlowLinksDialog"));
    label->hide();
    pbMoreActions->setText(tr("&More Actions"));
    pbMoreActions->setMinimumWidth(0);
    pbAddValue = new QPushButton(tr("&Add"), this);
    pbAddValue->setObjectName(QStringLiteral("pbAddValue"));
    pbDeleteValue = new QPushButton(tr("&Delete"), this);
    pbDeleteValue->setObjectName(QStringLiteral("pbDeleteValue"));
    for (QPushButton* button : {pbAddValue, pbDeleteValue}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    m_buttonRow->insertWidget(0, pbAddValue);
    m_buttonRow->insertWidget(1, pbDeleteValue);
    m_actionsMenu->addSeparator();
    connect(m_actionsMenu->addAction(tr("Clear...")), &QAction::triggered, this,
            &CascadingFlowLinksDialog::ClearValueClicked);

    // Columns 1, 3 and 4 hold HRU and stream segment numbers and share the range 0 to 10000;
    // column 2 holds the fraction, from 0.0 to 1.0.
    const QPair<QVariant, QVariant> ids{0, 10000};
    setValueEditors(1, 1, 2, ids, 0);
    setValueEditors(3, 4, 2, ids, 0);
    setValueEditors(2, 2, 6, {0.0, 1.0}, editorDecimals(2, {0.0, 1.0}), 0.01);

    // The links are read before the model is made, because makeTableModel passes m_links to it.
    GsflowData::getHRUTableFromDB(hru, m_links, linksName());
    table->horizontalHeader()->setSortIndicatorShown(false);
    m_proxy = new CascadingFlowLinksProxyModel(this);
    // Without dynamic sorting an edited row keeps its place in the view instead of jumping as soon
    // as its value changes.
    m_proxy->setDynamicSortFilter(false);
    finishConstruction();

    connect(pbAddValue, &QPushButton::clicked, this, &CascadingFlowLinksDialog::AddValueClicked);
    connect(pbDeleteValue, &QPushButton::clicked, this, &CascadingFlowLinksDialog::DeleteValueClicked);
    connect(table, &XTableView::keyPressedSignal, this, &CascadingFlowLinksDialog::tableKeyPressed);
    table->installEventFilter(this);
}

CascadingFlowLinksModel* CascadingFlowLinksDialog::linksModel() const
{
    // The cast holds because makeTableModel creates a CascadingFlowLinksModel; an override
    // returning another type would break it.
    return static_cast<CascadingFlowLinksModel*>(m_tableModel);
}

HruRowsModel* CascadingFlowLinksDialog::makeTableModel()
{
    return new CascadingFlowLinksModel(m_links);
}

void CascadingFlowLinksDialog::takeTableRows()
{
    m_links = linksModel()->getData();
}

void CascadingFlowLinksDialog::accept()
{
    // The store below writes m_links, so the edits have to be copied out of the model first.
    takeTableRows();
    // A refused store keeps the dialog open, so the edited links are not lost.
    if (!GsflowData::saveHRUTableToDB(m_hru, m_links, linksName())) {
        warnNotStored(this);
        return;
    }
    XDialog::accept();
}

void CascadingFlowLinksDialog::AddValueClicked()
{
    linksModel()->appendLinks(1);
}

void CascadingFlowLinksDialog::DeleteValueClicked()
{
    const QList<int> rows = TableDialogSteps::rowsToDelete(table, *m_proxy, [this](const QString& q) { return askYesNo(q); });
    if (rows.isEmpty())
        return;
    // Rows go from the back, because each removal shifts the rows behind it: with rows 1 and 3,
    // removing 1 first would leave the old row 3 at 2. This relies on the list being in ascending
    // order.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row)
        linksModel()->RemoveRow(*row);
    // Removing link 2 of 4 leaves the numbers 1, 3, 4, which become 1, 2, 3 again.
    linksModel()->renumberLinks();
}

void CascadingFlowLinksDialog::ClearValueClicked()
{
    if (linksModel()->rowCount() > 0 && askYesNo(tr("Delete all data?")))
        linksModel()->ClearData();
}

bool CascadingFlowLinksDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The Down key appends a link only from the last row, so the row is taken before the view
    // moves the current cell.
    if (watched == table && event->type() == QEvent::KeyPress)
        m_rowBeforeKey = table->currentIndex().row();
    return HruTableDialog::eventFilter(watched, event);
}

// With 5 rows, Down pressed on row 3 just moves to row 4, while Down pressed on row 4 appends a
// link. The test for a row of at least 0 matters in an empty table, where the missing current row
// (-1) would equal the row count less one.
void CascadingFlowLinksDialog::tableKeyPressed(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Delete)
        DeleteValueClicked();
    else if (event->key() == Qt::Key_Down && m_rowBeforeKey >= 0 && m_rowBeforeKey == m_proxy->rowCount() - 1)
        AddValueClicked();
}

bool CascadingFlowLinksDialog::askYesNo(const QString& question)
{
    return QMessageBox::question(this, QCoreApplication::applicationName(), question,
                                 QMessageBox::Yes | QMessageBox::No)
           != QMessageBox::No;
}

bool CascadingFlowLinksDialog::readRows(QIODevice& file)
{
    const PrmsTableText::TokenFile read = PrmsTableText::readTokenFile(file, QStringLiteral("#CascadeFlowLink"));
    // A file with the mark but no records passes this test, as all_of is true for an empty list.
    const bool wholeLinks = std::all_of(read.records.cbegin(), read.records.cend(),
                                        [](const QStringList& record) { return record.size() == kLinkValues; });
    if (!read.marked || !wholeLinks) {
        showMessageBox(tr("The selected file does not contain valid data!"), this);
        return false;
    }
    if (!read.refusal.isEmpty()) {
        showMessageBox(read.refusal, this);
        return false;
    }
    TableRows links;
    for (const QStringList& record : read.records) {
        QList<QVariant> values;
        for (const QString& token : record)
            values << token.toDouble();
        links << qMakePair(QString::number(links.size() + 1), values);
    }
    // m_links is replaced as a whole and after all the checks, so a refused file leaves the
    // present links as they were.
    m_links = links;
    return true;
}

QByteArray CascadingFlowLinksDialog::fileText() const
{
    // The rows come from the model and not from m_links, so edits not yet confirmed with OK are
    // written too. The heading carries the number of links, "3" for three rows.
    const TableRows links = linksModel()->getData();
    QList<QStringList> records;
    for (const auto& link : links) {
        QStringList record;
        for (const QVariant& value : link.second)
            record << PrmsTableText::number(value.toDouble());
        records << record;
    }
    return PrmsTableText::compose({QStringLiteral("#CascadeFlowLink"), QStringLiteral("1.0"),
                                   QString::number(links.size())},
                                  records);
}
