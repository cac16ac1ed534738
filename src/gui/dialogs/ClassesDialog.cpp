/*
 * Edits a map from class values to colours through a table whose row i stands for the i-th
 * smallest value in the map. The handlers change `parameters` and, where rows may differ
 * afterwards, rebuild the table from it, so the map and not the table is the master copy.
 * setParameters has to run before the dialog is shown: it fills the ramp box and sets the flag
 * that lets resizeEvent redraw the ramp pictures. When the code itself changes the ramp box or the
 * table, their handlers are either disconnected or return early, so that such changes are not
 * taken for user input.
 */
#include "gui/dialogs/ClassesDialog.h"

#include "core/display/ColorRamps.h"
#include "gui/widgets/QInt32Item.h"
#include "gui/widgets/StoredWindowGeometry.h"
#include "core/interaction/UserInteraction.h"
#include "gui/dialogs/BackgroundDelegate.h"
#include "gui/dialogs/ClassificationDialog.h"
#include "core/display/ClassificationParametersFile.h"

#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleValidator>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>

#include <utility>

namespace {

const QString kFileFilter = QStringLiteral("XML files (*.xml)");
// A relative path, so it is resolved against the working directory of the process; buildForm
// checks that the file exists and otherwise leaves the header without an icon.
const QString kHeaderIconFile = QStringLiteral("../../IMAGES/GV/power32.png");
// Used when a value is added to an empty map, where there is no neighbour to take a colour from.
const QColor kFirstClassColor(200, 200, 0);

// Fifteen significant digits keep binary noise out of the cell: 0.1 shows as 0.1, not
// 0.1000000000000000055. An edited cell is parsed back from this text.
QString valueText(double value)
{
    return QString::number(value, 'G', 15);
}

// Averages each channel with integer division, so red 200 and red 101 give 150; the result is
// opaque whatever the alpha of the inputs.
QColor meanColor(const QColor& a, const QColor& b)
{
    return QColor((a.red() + b.red()) / 2, (a.green() + b.green()) / 2, (a.blue() + b.blue()) / 2, 255);
}

// Takes the text by value because validate() needs a modifiable string. Unfinished input such as
// an empty text or a lone minus sign is only Intermediate and therefore refused.
bool isAcceptableNumber(QString text)
{
    const QDoubleValidator validator(-1e30, 1e30, 100);
    int position = 0;
    return validator.validate(text, position) == QValidator::Acceptable;
}

}  // namespace

// The order matters: buildForm creates the widgets and header items that languageChange writes to,
// and both must be done before the signals are connected.
ClassesDialog::ClassesDialog(QWidget* parent, QString settingsFile) : XDialog(parent, std::move(settingsFile))
{
    m_SettingsGroup = QStringLiteral("Dialogs/ClassesDialog");
    buildForm();
    languageChange();
    table->setItemDelegate(new BackgroundDelegate(table));
    // The selection colour is translucent so that the class colour painted by the delegate stays
    // visible in a selected cell.
    table->setStyleSheet(QStringLiteral("selection-background-color: rgba(128, 128, 128, 40); selection-color: black"));
    connectRampBox(true);
    connect(pbOK, &QPushButton::clicked, this, &ClassesDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ClassesDialog::reject);
    connect(pbCancel_2, &QPushButton::clicked, this, &ClassesDialog::ClassifyClicked);
    connect(pushButton, &QPushButton::clicked, this, &ClassesDialog::AddClicked);
    connect(pushButton_2, &QPushButton::clicked, this, &ClassesDialog::DeleteClicked);
    connect(pbSave, &QPushButton::clicked, this, &ClassesDialog::SaveParameter);
    connect(pbImport, &QPushButton::clicked, this, &ClassesDialog::ReadParameter);
    connect(table, &QTableWidget::cellDoubleClicked, this, &ClassesDialog::CellDoubleClicked);
    connectCellChanges(true);
}

void ClassesDialog::buildForm()
{
    setObjectName(QStringLiteral("ClassesDialog"));
    resize(396, 369);
    const QFont font(QStringLiteral("Segoe UI"), 9);
    auto* layout = new QVBoxLayout(this);

    auto* rampRow = new QHBoxLayout;
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    ColorRampComboBox = new QComboBox(this);
    ColorRampComboBox->setObjectName(QStringLiteral("ColorRampComboBox"));
    ColorRampComboBox->setMaxVisibleItems(20);
    ColorRampComboBox->setFixedHeight(19);
    rampRow->addWidget(label);
    rampRow->addWidget(ColorRampComboBox, 1);
    layout->addLayout(rampRow);

    auto* body = new QHBoxLayout;
    table = new QTableWidget(0, 3, this);
    table->setObjectName(QStringLiteral("table"));
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->verticalHeader()->setDefaultSectionSize(20);
    table->setColumnWidth(0, 32);
    auto* flagHeader = new QTableWidgetItem;
    if (QFile::exists(kHeaderIconFile))
        flagHeader->setIcon(QIcon(kHeaderIconFile));
    table->setHorizontalHeaderItem(0, flagHeader);
    // languageChange sets the text of header items 1 and 2 through their pointers, so the items
    // must exist before it runs.
    table->setHorizontalHeaderItem(1, new QTableWidgetItem);
    table->setHorizontalHeaderItem(2, new QTableWidgetItem);
    body->addWidget(table, 1);

    auto* buttons = new QVBoxLayout;
    auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QLatin1String(name));
        // Without this, Enter pressed in the dialog could trigger one of the buttons, for instance
        // while a value is being typed into the table.
        b->setAutoDefault(false);
        return b;
    };
    pbOK = button("pbOK");
    pbCancel = button("pbCancel");
    pbCancel_2 = button("pbCancel_2");
    pushButton = button("pushButton");
    pushButton_2 = button("pushButton_2");
    pbSave = button("pbSave");
    pbImport = button("pbImport");
    for (QPushButton* b : {pbOK, pbCancel, pbCancel_2, pushButton, pushButton_2})
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(pbSave);
    buttons->addWidget(pbImport);
    body->addLayout(buttons);
    layout->addLayout(body);

    for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(ColorRampComboBox),
                       static_cast<QWidget*>(table), static_cast<QWidget*>(pbOK), static_cast<QWidget*>(pbCancel),
                       static_cast<QWidget*>(pbCancel_2), static_cast<QWidget*>(pushButton),
                       static_cast<QWidget*>(pushButton_2)})
        w->setFont(font);
    QWidget::setTabOrder(ColorRampComboBox, table);
    QWidget::setTabOrder(table, pbOK);
    QWidget::setTabOrder(pbOK, pbCancel);
    QWidget::setTabOrder(pbCancel, pbCancel_2);
    QWidget::setTabOrder(pbCancel_2, pushButton);
    QWidget::setTabOrder(pushButton, pushButton_2);
    QWidget::setTabOrder(pushButton_2, pbSave);
    QWidget::setTabOrder(pbSave, pbImport);
}

void ClassesDialog::languageChange()
{
    setWindowTitle(QStringLiteral("Classes"));
    label->setText(QStringLiteral("Color Ramp:"));
    table->horizontalHeaderItem(1)->setText(QStringLiteral("Color"));
    table->horizontalHeaderItem(2)->setText(QStringLiteral("Value"));
    pbOK->setText(QStringLiteral("&OK"));
    pbCancel->setText(QStringLiteral("&Cancel"));
    pbCancel_2->setText(QStringLiteral("Classify"));
    pushButton->setText(QStringLiteral("&Add"));
    pushButton_2->setText(QStringLiteral("&Delete"));
    pbSave->setText(QStringLiteral("Save"));
    pbSave->setToolTip(QStringLiteral("Save color-mapping table to a file"));
    pbSave->setWhatsThis(pbSave->toolTip());
    pbImport->setText(QStringLiteral("Import"));
    pbImport->setToolTip(QStringLiteral("Import color-mapping table "));
    pbImport->setWhatsThis(pbImport->toolTip());
}

// Call this while the dialog is hidden: filling the ramp box moves its current index, and
// ColorRampChanged ignores that only because the dialog is not visible. The box must have its
// entries before the index can be selected.
void ClassesDialog::setParameters(const ClassificationParameters& value)
{
    parameters = value;
    SetupColorRampComboBox();
    ColorRampComboBox->setCurrentIndex(parameters.colorRampNumber);
    FillClassTable();
    initialize();
    // Set last, so that a resize event arriving earlier does not rebuild a ramp box that is not
    // set up yet.
    m_bReady = true;
}

// Calls must alternate between on and off, because a second connect would run ColorRampChanged
// twice for one change. QOverload picks the int version of the signal where Qt declares several.
void ClassesDialog::connectRampBox(bool on)
{
    const auto signal = QOverload<int>::of(&QComboBox::currentIndexChanged);
    if (on)
        connect(ColorRampComboBox, signal, this, &ClassesDialog::ColorRampChanged);
    else
        disconnect(ColorRampComboBox, signal, this, &ClassesDialog::ColorRampChanged);
}

void ClassesDialog::connectCellChanges(bool on)
{
    if (on)
        connect(table, &QTableWidget::cellChanged, this, &ClassesDialog::CellChanged);
    else
        disconnect(table, &QTableWidget::cellChanged, this, &ClassesDialog::CellChanged);
}

// The ramp pictures are as wide as the box, so a new size means drawing them again. Until
// setParameters has run, there is nothing to redraw.
void ClassesDialog::resizeEvent(QResizeEvent* event)
{
    if (!m_bReady) {
        XDialog::resizeEvent(event);
        return;
    }
    connectRampBox(false);
    // Remembered here because the rebuild clears the box and with it the selection. The signal is
    // off meanwhile, or the rebuild would look like a choice of another ramp and overwrite the
    // class colours.
    int index = ColorRampComboBox->currentIndex();
    SetupColorRampComboBox();
    if (index < 0 && ColorRampComboBox->count() > 0)
        index = 0;
    ColorRampComboBox->setCurrentIndex(index);
    XDialog::resizeEvent(event);
    connectRampBox(true);
}

// Entries are added in ramp order without text, so an entry's index is the ramp number stored in
// `parameters`.
void ClassesDialog::SetupColorRampComboBox()
{
    ColorRampComboBox->clear();
    ColorRampComboBox->setFixedHeight(19);
    // Leaves 20 pixels of the box free and never goes below one pixel: a box 220 wide gives
    // pictures of 200 by 15, one 15 wide gives 1 by 15.
    const QSize iconSize(qMax(1, ColorRampComboBox->width() - 20), 15);
    ColorRampComboBox->setIconSize(iconSize);
    for (int ramp = 0; ramp < colorRampCount(); ++ramp) {
        const QImage picture = createColorRampImage(iconSize.width(), iconSize.height(), getColorRamp(ramp));
        ColorRampComboBox->addItem(QIcon(QPixmap::fromImage(picture)), QString());
    }
}

// Choosing another ramp recolours the existing classes, including colours picked by hand, but
// leaves their values and plot flags alone. Index changes made while the dialog is hidden, or that
// match the stored ramp, do nothing.
void ClassesDialog::ColorRampChanged(int index)
{
    if (!isVisible() || index == parameters.colorRampNumber)
        return;
    parameters.colorRampNumber = index;
    RecolorClasses();
    FillClassTable();
}

// Spreads the classes evenly over the ramp by their rank, not by their value: five classes sit at
// 0, 0.25, 0.5, 0.75 and 1, even if their values are 1, 2, 3, 4 and 1000.
void ClassesDialog::RecolorClasses()
{
    if (ColorRampComboBox->count() == 0)
        return;
    const QList<QColor> stops = getColorRamp(ColorRampComboBox->currentIndex());
    const int n = parameters.ValueColorMap.size();
    int i = 0;
    // A single class takes the first stop directly, since n - 1 would be zero in the division. An
    // empty map skips the loop.
    for (auto it = parameters.ValueColorMap.begin(); it != parameters.ValueColorMap.end(); ++it, ++i)
        it.value() = n == 1 ? stops.first()
                            : ClassificationParameters::rampColorAt(stops, static_cast<float>(i) / static_cast<float>(n - 1));
}

// Rebuilds the table from the map in ascending order of value. Cell changes are disconnected
// first, because setItem also emits cellChanged, and CellChanged would then edit the map while it
// is being read here.
void ClassesDialog::FillClassTable()
{
    connectCellChanges(false);
    table->clearContents();
    table->setRowCount(parameters.ValueColorMap.size());
    int row = 0;
    for (auto it = parameters.ValueColorMap.cbegin(); it != parameters.ValueColorMap.cend(); ++it, ++row) {
        // A row beyond the end of PlotFlags counts as plotted.
        auto* flag = new QInt32Item(parameters.PlotFlags.value(row, true) ? 1 : 0);
        flag->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        table->setItem(row, 0, flag);
        auto* swatch = new QTableWidgetItem;
        swatch->setBackground(QBrush(it.value(), Qt::SolidPattern));
        // Not editable as text; a double click opens the colour dialog instead. The value cell
        // below keeps the default flags and so can be edited in place.
        swatch->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table->setItem(row, 1, swatch);
        table->setItem(row, 2, new QTableWidgetItem(valueText(it.key())));
    }
    connectCellChanges(true);
}

void ClassesDialog::ClassifyClicked()
{
    if (!isVisible())
        return;
    ClassificationDialog dialog(parameters, this, settingsFilePath());
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog worked on its own copy, so cancelling it leaves the classes as they were. On
    // acceptance the copy brings back the new range and class count, and classify() is then run on
    // it before the table is refilled.
    parameters = dialog.parameters;
    parameters.classify();
    FillClassTable();
}

// Reads the number as the table shows it, rounded to 15 digits; a missing cell counts as 0.
double ClassesDialog::shownValue(int row) const
{
    const QTableWidgetItem* item = table->item(row, 2);
    return item ? item->text().toDouble() : 0;
}

// Needs at least one class, which AddClicked checks. A value at or beyond either end takes the
// colour of that end. In between it gets the plain mean of its two neighbours, however close it is
// to one: with classes at 10 and 20, both 12 and 18 get the same colour.
QColor ClassesDialog::colorForNewValue(double value) const
{
    const auto& map = parameters.ValueColorMap;
    if (value <= shownValue(0))
        return map.first();
    if (value >= shownValue(table->rowCount() - 1))
        return map.last();
    for (auto a = map.cbegin(), b = std::next(a); b != map.cend(); ++a, ++b)
        if (a.key() <= value && value <= b.key())
            return meanColor(a.value(), b.value());
    return map.first();
}

void ClassesDialog::AddClicked()
{
    bool ok = false;
    const QString text = QInputDialog::getText(this, QStringLiteral("Add Value"), QStringLiteral("Enter Value:"),
                                               QLineEdit::Normal, QStringLiteral("0"), &ok);
    // Cancelled or unacceptable input ends here without a message and without touching the
    // classes.
    if (!ok || !isAcceptableNumber(text))
        return;
    const double value = text.toDouble();
    const QColor color = parameters.ValueColorMap.isEmpty() ? kFirstClassColor : colorForNewValue(value);
    parameters.insertClass(value, color, true);
    FillClassTable();
}

void ClassesDialog::DeleteClicked()
{
    const QList<QTableWidgetItem*> selected = table->selectedItems();
    // The table allows a single selection, so the first item gives the row, and the row number is
    // also the position of the class.
    if (!selected.isEmpty())
        parameters.removeClassAt(selected.first()->row());
    FillClassTable();
}

// Stores a user's edit in `parameters`. Changes in the colour column are ignored here, as
// CellDoubleClicked writes that colour itself.
void ClassesDialog::CellChanged(int row, int column)
{
    if (row < 0 || row >= parameters.ValueColorMap.size())
        return;
    if (column == 0) {
        if (row < parameters.PlotFlags.size())
            parameters.PlotFlags[row] = table->item(row, 0)->checkState() == Qt::Checked;
    } else if (column == 2) {
        // A map key cannot be changed in place, so the entry is removed and inserted again under
        // the new value. Its colour is copied first because erase() invalidates the iterator.
        auto entry = std::next(parameters.ValueColorMap.begin(), row);
        const QColor color = entry.value();
        parameters.ValueColorMap.erase(entry);
        parameters.ValueColorMap.insert(table->item(row, 2)->text().toDouble(), color);
        // The new value may belong in another row: changing 10 to 25 in 10, 20, 30 gives 20, 25,
        // 30.
        FillClassTable();
    }
}

void ClassesDialog::CellDoubleClicked(int row, int column)
{
    if (column != 1 || row < 0 || row >= parameters.ValueColorMap.size())
        return;
    auto entry = std::next(parameters.ValueColorMap.begin(), row);
    const QColor color = QColorDialog::getColor(entry.value(), this, QString());
    // Cancelling the colour dialog returns an invalid colour.
    if (!color.isValid())
        return;
    // Writes through the iterator into the map. The order of the classes does not depend on
    // colour, so repainting this one cell is enough.
    entry.value() = color;
    table->item(row, 1)->setBackground(QBrush(color, Qt::SolidPattern));
}

void ClassesDialog::initialize()
{
    StoredWindowGeometry::ofDialog(settingsFilePath(), "ClassesDialog").restore(this);
}

// The window geometry is stored on OK only, under the same key that initialize() reads. The signal
// follows QDialog::accept(), so listeners find the result already set.
void ClassesDialog::accept()
{
    StoredWindowGeometry::ofDialog(settingsFilePath(), "ClassesDialog").store(this);
    QDialog::accept();
    emit closed(this);
}

// Saves the current state of the edit, whether or not it has been confirmed with OK. Opening
// truncates an existing file before anything is written.
void ClassesDialog::SaveParameter()
{
    const QString fileName = UserInteraction::current().saveFileName(QStringLiteral("Save File"), kFileFilter);
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        UserInteraction::warning(QStringLiteral("Could not open the selected file for writing.\n"));
        return;
    }
    writeClassificationParametersFile(file, parameters);
}

void ClassesDialog::ReadParameter()
{
    const QString fileName = UserInteraction::current().openFileName(QStringLiteral("Open File"), kFileFilter);
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        UserInteraction::warning(QStringLiteral("Could not open the selected file for reading.\n"
                                                "Please check whether the file is being used \n"
                                                "by other applications.\n\n"));
        return;
    }
    // The file is parsed into a separate object, and `parameters` is replaced only after both
    // status checks, so a file refused by either leaves the current classes intact.
    const ClassificationParametersFileContent content = readClassificationParametersFile(file);
    file.close();
    using Status = ClassificationParametersFileContent::Status;
    if (content.status == Status::NotXml) {
        UserInteraction::warning(QStringLiteral("Could not open the selected file for reading.\n%1").arg(content.xmlError));
        return;
    }
    if (content.status == Status::WrongIdentifier) {
        UserInteraction::warning(QStringLiteral("The format of the selected file is invalid."));
        return;
    }
    parameters = content.parameters;
    FillClassTable();
}
