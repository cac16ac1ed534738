#include "gui/maps/ShapeSymbolDialog.h"

#include "core/display/ColorRamps.h"
#include "core/interaction/UserInteraction.h"
#include "gui/widgets/XRangeDialog.h"
#include "gui/maps/NumericTableWidgetItem.h"
#include "gui/maps/ShapeLayerKinds.h"
#include "core/shapes/ZShapeData.h"
#include "core/shapes/ZSymbolData.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

const int kUniqueValueLimit = 10000;
const int kRampCount = 62;

QTableWidgetItem* labelItem(const QString& text, const QColor& background)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setBackground(background);
    return item;
}

QTableWidget* newSymbolTable(QWidget* parent)
{
    auto* table = new QTableWidget(0, 2, parent);
    table->setHorizontalHeaderLabels({QObject::tr("Symbol"), QObject::tr("Value")});
    for (int c = 0; c < 2; ++c)
        table->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->setColumnWidth(0, 80);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table->setWordWrap(false);
    return table;
}

double simplifiedNumber(const QString& text) { return text.simplified().toDouble(); }

}  // namespace

ShapeSymbolDialog::ShapeSymbolDialog(ZShapeData* layer, QWidget* parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_layer(layer), m_work(std::make_unique<ZSymbolData>(*layer->m_symbolData))
{
    buildForm();
    const ZSymbolData& s = *m_work;
    Show->setCurrentIndex(layer->m_symbolData->showType);
    widgetStack->setCurrentIndex(layer->m_symbolData->showType);
    buttonRange->setEnabled(layer->m_symbolData->showType == 2);
    singleSymbolLabel->setText(layer->m_symbolData->singleSymbolLabel);
    fillFieldBoxes();
    valueFieldComboBox->setCurrentIndex(s.ValueFieldComboBoxIndex);
    ColorSchemeComboBox->setCurrentIndex(s.ColorSchemeComboBoxIndex);
    FillUniqueTable();
    GraduateValueComboBox->setCurrentIndex(s.ValueComboBoxIndex);
    NormalizationComboBox->setCurrentIndex(s.NormalizationComboBoxIndex);
    ClassesComboBox->setCurrentIndex(int(s.numberOfClasses));
    ColorRampComboBox->setCurrentIndex(s.ColorRampComboBoxIndex);
    FillGraduatedTable();
    connectSignals();
}

ShapeSymbolDialog::~ShapeSymbolDialog() = default;

void ShapeSymbolDialog::buildForm()
{
    setWindowTitle(tr("Symbology"));
    resize(556, 411);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    auto* layout = new QVBoxLayout(this);
    auto* styleRow = new QHBoxLayout;
    styleRow->addWidget(new QLabel(tr("Style:"), this));
    Show = new QComboBox(this);
    Show->setObjectName("Show");
    Show->addItems({tr("Single Symbol"), tr("Unique Values"), tr("Graduated Colors")});
    styleRow->addWidget(Show, 1);
    layout->addLayout(styleRow);
    widgetStack = new QStackedWidget(this);
    widgetStack->setObjectName("widgetStack");
    widgetStack->addWidget(singleSymbolPage());
    widgetStack->addWidget(uniqueValuesPage());
    widgetStack->addWidget(graduatedPage());
    layout->addWidget(widgetStack, 1);
    auto* buttons = new QHBoxLayout;
    buttonRange = new QPushButton(tr("&Range"), this);
    buttonRange->setShortcut(QKeySequence(tr("Alt+R")));
    buttonOk = new QPushButton(tr("&OK"), this);
    buttonCancel = new QPushButton(tr("&Cancel"), this);
    buttonOk->setAutoDefault(true);
    buttonCancel->setAutoDefault(true);
    buttons->addWidget(buttonRange);
    buttons->addStretch(1);
    buttons->addWidget(buttonOk);
    buttons->addWidget(buttonCancel);
    layout->addLayout(buttons);
}

QWidget* ShapeSymbolDialog::singleSymbolPage()
{
    auto* page = new QWidget(this);
    page->setObjectName("page");
    auto* layout = new QVBoxLayout(page);
    auto* symbol = new QGroupBox(tr("Symbol"), page);
    auto* symbolRow = new QHBoxLayout(symbol);
    symbolRow->addWidget(new QLabel(tr("Color:"), symbol));
    frameFillColor = new QFrame(symbol);
    frameFillColor->setFrameShape(QFrame::Box);
    frameFillColor->setMinimumSize(40, 20);
    frameFillColor->setAutoFillBackground(true);
    symbolRow->addWidget(frameFillColor);
    buttonFillColor = new QPushButton("...", symbol);
    symbolRow->addWidget(buttonFillColor);
    symbolRow->addStretch(1);
    auto* legend = new QGroupBox(tr("Legend"), page);
    auto* legendRow = new QHBoxLayout(legend);
    legendRow->addWidget(new QLabel(tr("Label:"), legend));
    singleSymbolLabel = new QLineEdit(legend);
    legendRow->addWidget(singleSymbolLabel, 1);
    layout->addWidget(symbol);
    layout->addWidget(legend);
    layout->addStretch(1);
    return page;
}

QWidget* ShapeSymbolDialog::uniqueValuesPage()
{
    auto* page = new QWidget(this);
    page->setObjectName("page_2");
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    auto* fields = new QGroupBox(tr("Fields"), page);
    auto* fieldsRow = new QHBoxLayout(fields);
    valueFieldComboBox = new QComboBox(fields);
    fieldsRow->addWidget(valueFieldComboBox);
    auto* scheme = new QGroupBox(tr("Color Scheme"), page);
    auto* schemeRow = new QHBoxLayout(scheme);
    ColorSchemeComboBox = new QComboBox(scheme);
    ColorSchemeComboBox->addItems(ZSymbolData::schemeNames());
    schemeRow->addWidget(ColorSchemeComboBox);
    top->addWidget(fields);
    top->addWidget(scheme);
    layout->addLayout(top);
    pTableWidget1 = newSymbolTable(page);
    layout->addWidget(pTableWidget1, 1);
    return page;
}

QWidget* ShapeSymbolDialog::graduatedPage()
{
    auto* page = new QWidget(this);
    page->setObjectName("page_3");
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    auto* fields = new QGroupBox(tr("Fields"), page);
    auto* fieldGrid = new QGridLayout(fields);
    fieldGrid->addWidget(new QLabel(tr("Value:"), fields), 0, 0);
    GraduateValueComboBox = new QComboBox(fields);
    fieldGrid->addWidget(GraduateValueComboBox, 0, 1);
    fieldGrid->addWidget(new QLabel(tr("Normalization:"), fields), 1, 0);
    NormalizationComboBox = new QComboBox(fields);
    fieldGrid->addWidget(NormalizationComboBox, 1, 1);
    auto* classification = new QGroupBox(tr("Classification"), page);
    auto* classGrid = new QGridLayout(classification);
    classGrid->addWidget(new QLabel(tr("Classes:"), classification), 0, 0);
    ClassesComboBox = new QComboBox(classification);
    for (int i = 0; i <= 50; ++i)
        ClassesComboBox->addItem(QString::number(i));
    classGrid->addWidget(ClassesComboBox, 0, 1);
    classGrid->addWidget(new QLabel(tr("Color Ramp:"), classification), 1, 0);
    ColorRampComboBox = new QComboBox(classification);
    for (int i = 0; i < kRampCount; ++i)
        ColorRampComboBox->addItem(QString());
    classGrid->addWidget(ColorRampComboBox, 1, 1);
    top->addWidget(fields);
    top->addWidget(classification);
    layout->addLayout(top);
    pTableWidget2 = newSymbolTable(page);
    layout->addWidget(pTableWidget2, 1);
    return page;
}

void ShapeSymbolDialog::fillFieldBoxes()
{
    valueFieldComboBox->addItem(tr("None"));
    GraduateValueComboBox->addItem(tr("None"));
    NormalizationComboBox->addItem(tr("None"));
    for (int f = 0; f < m_layer->m_fieldDescriptors.size(); ++f) {
        const QString name = shapeFieldName(m_layer->m_fieldDescriptors[f]);
        valueFieldComboBox->addItem(name);
        if (numericField(f)) {
            GraduateValueComboBox->addItem(name);
            NormalizationComboBox->addItem(name);
        }
    }
}

void ShapeSymbolDialog::connectSignals()
{
    connect(buttonRange, &QPushButton::released, this, &ShapeSymbolDialog::RangeClicked);
    connect(buttonFillColor, &QPushButton::released, this, &ShapeSymbolDialog::FillColorButtonReleased);
    connect(valueFieldComboBox, QOverload<int>::of(&QComboBox::activated), this, &ShapeSymbolDialog::valueFieldChanged);
    connect(ColorSchemeComboBox, QOverload<int>::of(&QComboBox::activated), this,
            &ShapeSymbolDialog::colorSchemeChanged);
    connect(pTableWidget1, &QTableWidget::cellDoubleClicked, this, &ShapeSymbolDialog::Table1dblClicked);
    connect(pTableWidget1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            &ShapeSymbolDialog::Table1HeaderClicked);
    connect(GraduateValueComboBox, QOverload<int>::of(&QComboBox::activated), this,
            &ShapeSymbolDialog::GraduateValueChanged);
    connect(NormalizationComboBox, QOverload<int>::of(&QComboBox::activated), this,
            &ShapeSymbolDialog::normalizationChanged);
    connect(ClassesComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ShapeSymbolDialog::classesChanged);
    connect(ColorRampComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ShapeSymbolDialog::ColorRampChanged);
    connect(pTableWidget2, &QTableWidget::cellDoubleClicked, this, &ShapeSymbolDialog::Table2dblClicked);
    connect(pTableWidget2, &QTableWidget::cellChanged, this, &ShapeSymbolDialog::Table2ValueChanged);
    connect(Show, QOverload<int>::of(&QComboBox::activated), widgetStack, &QStackedWidget::setCurrentIndex);
    connect(widgetStack, &QStackedWidget::currentChanged, this, &ShapeSymbolDialog::showTypeChanged);
    connect(buttonOk, &QPushButton::clicked, this, &ShapeSymbolDialog::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &ShapeSymbolDialog::reject);
}

bool ShapeSymbolDialog::runModal()
{
    setModal(true);
    show();
    FillColorRampComboBox();
    ShowFillColor();
    m_ready = true;
    return exec() == QDialog::Accepted;
}

bool ShapeSymbolDialog::numericField(int field) const
{
    if (field < 0 || field >= m_layer->m_fieldDescriptors.size())
        return false;
    const char type = m_layer->m_fieldDescriptors[field].type;
    return type == 'N' || type == 'F';
}

int ShapeSymbolDialog::fieldNamed(const QString& name) const { return shapeFieldIndex(*m_layer, name); }

void ShapeSymbolDialog::FillColorRampComboBox()
{
    disconnect(ColorRampComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
               &ShapeSymbolDialog::ColorRampChanged);
    ColorRampComboBox->clear();
    const QSize iconSize(std::max(1, ColorRampComboBox->width() - 18), 15);
    ColorRampComboBox->setIconSize(iconSize);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    for (int i = 0; i < kRampCount; ++i)
        ColorRampComboBox->addItem(
            QIcon(QPixmap::fromImage(createColorRampImage(iconSize.width(), iconSize.height(), getColorRamp(i)))),
            QString());
    const int stored = m_work->ColorRampComboBoxIndex;
    if (stored >= 0 && stored < kRampCount)
        ColorRampComboBox->setCurrentIndex(stored);
    connect(ColorRampComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ShapeSymbolDialog::ColorRampChanged);
}

void ShapeSymbolDialog::ShowFillColor()
{
    QPalette palette = frameFillColor->palette();
    palette.setColor(QPalette::Window, m_layer->ColorFill);
    frameFillColor->setPalette(palette);
}

void ShapeSymbolDialog::addUniqueRow(int row, const QString& value, const QColor& colour, bool numeric)
{
    pTableWidget1->setItem(row, 0, labelItem(QString(), colour));
    if (numeric) {
        auto* item = new NumericTableWidgetItem(value);
        item->setFlags(Qt::ItemIsEnabled);
        pTableWidget1->setItem(row, 1, item);
    } else {
        pTableWidget1->setItem(row, 1, labelItem(value, Qt::white));
    }
}

void ShapeSymbolDialog::FillUniqueTable()
{
    const bool numeric = numericField(m_work->ValueFieldComboBoxIndex - 1);
    const int count = std::min(m_work->uniqueValues.size(), m_work->uniqueColors.size());
    pTableWidget1->setRowCount(count);
    for (int u = 0; u < count; ++u)
        addUniqueRow(u, m_work->uniqueValues[u], m_work->uniqueColors[u], numeric);
    pTableWidget1->sortItems(1, m_uniqueOrder);
}

void ShapeSymbolDialog::valueFieldChanged(int index)
{
    if (!m_ready)
        return;
    pTableWidget1->clearContents();
    if (index <= 0) {
        m_work->setUniqueValues({});
        pTableWidget1->setRowCount(0);
        return;
    }
    QStringList values;
    QSet<QString> seen;
    const int fields = m_layer->NumberOfFields;
    for (int r = 0; r < int(m_layer->numberofShapes); ++r) {
        const int at = r * fields + index - 1;
        const QString text = at < m_layer->m_attributeValues.size() ? m_layer->m_attributeValues[at] : QString();
        if (seen.contains(text))
            continue;
        if (values.size() == kUniqueValueLimit) {
            UserInteraction::warning(QStringLiteral("The number of unique values exceeds the limitation of 10000.\n\n"));
            pTableWidget1->setRowCount(0);
            return;
        }
        seen.insert(text);
        values << text;
    }
    values.sort(Qt::CaseSensitive);
    m_work->setUniqueValues(values);
    const bool numeric = numericField(index - 1);
    pTableWidget1->setRowCount(values.size());
    for (int u = 0; u < values.size(); ++u)
        addUniqueRow(u, values[u], m_work->uniqueColors.value(u), numeric);
    pTableWidget1->sortItems(1, m_uniqueOrder);
}

void ShapeSymbolDialog::colorSchemeChanged(int index)
{
    if (!m_ready)
        return;
    m_work->ColorSchemeComboBoxIndex = index;
    valueFieldChanged(valueFieldComboBox->currentIndex());
}

void ShapeSymbolDialog::ComputeGraduatedRange()
{
    const int valueField = fieldNamed(GraduateValueComboBox->currentText());
    if (GraduateValueComboBox->currentIndex() <= 0 || valueField < 0)
        return;
    const int divisorField =
        NormalizationComboBox->currentIndex() > 0 ? fieldNamed(NormalizationComboBox->currentText()) : -1;
    double low = 0, high = 0;
    for (int r = 0; r < int(m_layer->numberofShapes); ++r) {
        double v = simplifiedNumber(m_layer->GetAttributeText(valueField, r));
        if (divisorField >= 0) {
            const double divisor = simplifiedNumber(m_layer->GetAttributeText(divisorField, r));
            if (divisor != 0)
                v /= divisor;
        }
        if (r == 0 || v < low)
            low = v;
        if (r == 0 || v > high)
            high = v;
    }
    if (m_work->m_min == 0 && m_work->m_max == 0) {
        m_work->m_min = low;
        m_work->m_max = high;
    }
    if (m_work->defaultMin == 0 && m_work->defaultMax == 0) {
        m_work->defaultMin = low;
        m_work->defaultMax = high;
    }
}

void ShapeSymbolDialog::GraduateValueChanged(int index)
{
    if (!m_ready)
        return;
    if (index <= 0) {
        pTableWidget2->clearContents();
        pTableWidget2->setRowCount(0);
        return;
    }
    m_work->ValueComboBoxIndex = index;
    m_work->ValueComboBoxString = GraduateValueComboBox->itemText(index);
    normalizationChanged(NormalizationComboBox->currentIndex());
}

void ShapeSymbolDialog::normalizationChanged(int)
{
    if (!m_ready)
        return;
    m_work->m_min = m_work->m_max = m_work->defaultMin = m_work->defaultMax = 0;
    ComputeGraduatedRange();
    PopulateGraduatedValues();
    PopulateGraduatedColors();
    FillGraduatedTable();
}

void ShapeSymbolDialog::PopulateGraduatedValues()
{
    if (GraduateValueComboBox->currentIndex() <= 0)
        return;
    m_work->classValues.clear();
    m_work->classPlotFlags.clear();
    const int n = ClassesComboBox->currentIndex();
    const double lo = m_work->m_min, hi = m_work->m_max;
    const bool logarithmic = m_work->useLog && lo > 0 && hi > 0;
    for (int i = 0; i < n; ++i) {
        double value = 0;
        if (logarithmic)
            value = i < n - 1 ? std::pow(10.0, std::log10(lo) + i * (std::log10(hi) - std::log10(lo)) / (n - 1)) : hi;
        else
            value = lo + i * (n < 2 ? 0.0 : (hi - lo) / (n - 1));
        m_work->classValues << QString::number(value, 'g', 6);
        m_work->classPlotFlags << 1;
    }
    m_work->numberOfClasses = unsigned(n);
}

void ShapeSymbolDialog::PopulateGraduatedColors()
{
    const QList<QColor> stops = getColorRamp(ColorRampComboBox->currentIndex());
    const int n = ClassesComboBox->currentIndex();
    m_work->classColors.clear();
    const int s = stops.size();
    for (int i = 0; i < n && s >= 2; ++i) {
        const double b = double(i) / n;
        const double f = 1.0 / (s - 1);
        double l = 0, h = f;
        int j = 0;
        for (; j <= s - 2; ++j) {
            if (l <= b && b <= h)
                break;
            l = h;
            h += f;
        }
        if (j > s - 2)
            j = 0;
        const double t = (b - l) / (h - l);
        const QColor& c0 = stops[j];
        const QColor& c1 = stops[j + 1];
        m_work->classColors << QColor(int(c0.red() + (c1.red() - c0.red()) * t),
                                      int(c0.green() + (c1.green() - c0.green()) * t),
                                      int(c0.blue() + (c1.blue() - c0.blue()) * t), 255);
    }
}

void ShapeSymbolDialog::FillGraduatedTable()
{
    if (GraduateValueComboBox->currentIndex() <= 0)
        return;
    const bool blocked = pTableWidget2->blockSignals(true);
    const int n = ClassesComboBox->currentIndex();
    pTableWidget2->setRowCount(n);
    for (int i = 0; i < n; ++i) {
        pTableWidget2->setItem(i, 0, labelItem(QString(), m_work->classColors.value(i)));
        auto* value = new NumericTableWidgetItem(m_work->classValues.value(i));
        value->setFlags(Qt::ItemIsEnabled | Qt::ItemIsEditable);
        pTableWidget2->setItem(i, 1, value);
    }
    pTableWidget2->blockSignals(blocked);
}

void ShapeSymbolDialog::classesChanged(int)
{
    if (!m_ready)
        return;
    PopulateGraduatedValues();
    PopulateGraduatedColors();
    FillGraduatedTable();
}

void ShapeSymbolDialog::ColorRampChanged(int index)
{
    if (!m_ready)
        return;
    // The picked ramp is kept, so that refilling the list after a resize shows it again.
    m_work->ColorRampComboBoxIndex = index;
    PopulateGraduatedColors();
    FillGraduatedTable();
}

void ShapeSymbolDialog::RangeClicked()
{
    XRangeDialog range(this);
    range.m_Min = m_work->m_min;
    range.m_Max = m_work->m_max;
    range.m_DefaultMin = m_work->defaultMin;
    range.m_DefaultMax = m_work->defaultMax;
    range.setup();
    range.useLogScale->setChecked(m_work->useLog);
    if (range.exec() != QDialog::Accepted)
        return;
    m_work->m_min = range.m_Min;
    m_work->m_max = range.m_Max;
    m_work->useLog = range.useLogScale->isChecked() ? 1 : 0;
    if (!m_ready)
        return;
    PopulateGraduatedValues();
    PopulateGraduatedColors();
    FillGraduatedTable();
}

QColor ShapeSymbolDialog::chooseColor(const QColor& initial) { return QColorDialog::getColor(initial, this, QString()); }

void ShapeSymbolDialog::FillColorButtonReleased()
{
    const QColor chosen = chooseColor(frameFillColor->palette().color(QPalette::Window));
    if (!chosen.isValid())
        return;
    QPalette palette = frameFillColor->palette();
    palette.setColor(QPalette::Window, chosen);
    frameFillColor->setPalette(palette);
}

void ShapeSymbolDialog::recolourCell(QTableWidget* table, int row, int column)
{
    QTableWidgetItem* cell = table->item(row, column);
    if (column != 0 || !cell)
        return;
    const QColor chosen = chooseColor(cell->background().color());
    if (chosen.isValid())
        cell->setBackground(chosen);
}

void ShapeSymbolDialog::Table1dblClicked(int row, int column) { recolourCell(pTableWidget1, row, column); }
void ShapeSymbolDialog::Table2dblClicked(int row, int column) { recolourCell(pTableWidget2, row, column); }

void ShapeSymbolDialog::Table1HeaderClicked(int section)
{
    if (section != 1)
        return;
    m_uniqueOrder = m_uniqueOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    pTableWidget1->sortItems(1, m_uniqueOrder);
}

void ShapeSymbolDialog::Table2ValueChanged(int, int column)
{
    const bool blocked = pTableWidget2->blockSignals(true);
    pTableWidget2->sortItems(column, Qt::AscendingOrder);
    pTableWidget2->blockSignals(blocked);
}

void ShapeSymbolDialog::showTypeChanged(int type)
{
    buttonRange->setEnabled(type == 2);
    FillColorRampComboBox();
}

void ShapeSymbolDialog::resizeEvent(QResizeEvent* event)
{
    FillColorRampComboBox();
    QDialog::resizeEvent(event);
}

void ShapeSymbolDialog::languageChange() { setWindowTitle(tr("Symbology")); }

void ShapeSymbolDialog::accept()
{
    const int style = Show->currentIndex();
    if (style == 1 && pTableWidget1->rowCount() == 0) {
        UserInteraction::warning(QStringLiteral("The table of unique values may not be empty.\n"));
        return;
    }
    if (style == 2 && pTableWidget2->rowCount() == 0) {
        UserInteraction::warning(QStringLiteral("The table of graduated colors may not be empty.\n"));
        return;
    }
    ZSymbolData& s = *m_layer->m_symbolData;
    s.showType = style;
    s.singleSymbolLabel = singleSymbolLabel->text();
    m_layer->ColorFill = frameFillColor->palette().color(QPalette::Window);
    s.ColorSchemeComboBoxIndex = ColorSchemeComboBox->currentIndex();
    s.ValueFieldComboBoxIndex = valueFieldComboBox->currentIndex();
    s.uniqueValues.clear();
    s.uniqueColors.clear();
    s.uniquePlotFlags.clear();
    for (int r = 0; r < pTableWidget1->rowCount(); ++r) {
        s.uniqueValues << (pTableWidget1->item(r, 1) ? pTableWidget1->item(r, 1)->text() : QString());
        s.uniqueColors << (pTableWidget1->item(r, 0) ? pTableWidget1->item(r, 0)->background().color() : QColor());
        s.uniquePlotFlags << 1;
    }
    s.numberOfUniqueValues = unsigned(pTableWidget1->rowCount());
    s.ValueComboBoxIndex = GraduateValueComboBox->currentIndex();
    s.ValueComboBoxString = GraduateValueComboBox->currentText();
    s.NormalizationComboBoxIndex = NormalizationComboBox->currentIndex();
    s.NormalizationComboBoxString = NormalizationComboBox->currentText();
    s.numberOfClasses = unsigned(ClassesComboBox->currentIndex());
    s.ColorRampComboBoxIndex = ColorRampComboBox->currentIndex();
    s.m_min = m_work->m_min;
    s.m_max = m_work->m_max;
    if (pTableWidget2->rowCount() > 0) {
        s.classValues.clear();
        s.classColors.clear();
        s.classPlotFlags.clear();
        for (int r = 0; r < pTableWidget2->rowCount(); ++r) {
            s.classValues << (pTableWidget2->item(r, 1) ? pTableWidget2->item(r, 1)->text() : QString());
            s.classColors << (pTableWidget2->item(r, 0) ? pTableWidget2->item(r, 0)->background().color() : QColor());
            s.classPlotFlags << 1;
        }
    } else {
        s.numberOfClasses = 0;
    }
    QDialog::accept();
}
