/*
 * Builds and runs the form in which a polygon's or a polyline vertex's list-package values are
 * edited. A derived dialog calls startForm, adds groups, rows and bodies, then calls finishForm,
 * which lays out what was gathered in m_parts and m_tabOrder. The apply buttons write through
 * applyValue or applyConcentrations to the shape set by prepareForShape, without waiting for OK.
 * Edited concentrations stay in m_conc until the caller takes them back after the dialog closes.
 */
#include "gui/packages/list/ModflowListShapeDialog.h"

#include "core/values/ModflowCell.h"
#include "gui/dialogs/ConcentrationDialog.h"
#include "core/model/ZModflowPackage.h"
#include "gui/forms/ListFieldCheck.h"
#include "gui/forms/RecordDialogFrame.h"
#include "core/packages/list/ListPackagePest.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSpacerItem>
#include <QSpinBox>
#include <QVBoxLayout>

// Stores its arguments and makes no widgets: inputValid is pure virtual and the rows differ by
// package, so the derived constructor builds the form.
ModflowListShapeDialog::ModflowListShapeDialog(ZModflowPackage* package, Shape shape, ValueSlots valueSlots,
                                               const QList<double>& conc, QWidget* parent, const QString& settingsFile)
    : XDialog(parent, settingsFile),
      m_package(package),
      m_conc(conc),
      m_shape(shape),
      m_slots(valueSlots)
{
}

const ModflowListShapeDialog::ShapeTexts& ModflowListShapeDialog::textsOf(PackageKind kind)
{
    const ShapeTexts& texts = ListShapeTexts::of(kind, m_shape == Shape::Polygon);
    m_SettingsGroup = texts.settingsGroup;
    return texts;
}

// On false nothing has been set up and the derived constructor must stop there. pbOK then stays
// null, which is how dialogFor recognises a dialog without a form and returns null.
bool ModflowListShapeDialog::startForm(const QString& windowTitle, QSize size)
{
    if (!m_package)
        return false;
    setWindowTitle(windowTitle);
    // A default QSize is -1 by -1 and so not valid. The flag is kept because finishForm picks its
    // filler below the groups by it.
    m_fixedSize = size.isValid();
    if (m_fixedSize) {
        setFont(QFont(QStringLiteral("Segoe UI"), 9));
        resize(size);
    }
    return true;
}

// Makes the new group the target of the rows that follow and restarts the row count at 0. A row
// added before the first call would have no grid to go to.
QGroupBox* ModflowListShapeDialog::startValues(const QString& title, const QString& objectName)
{
    auto* group = new QGroupBox(title);
    if (!objectName.isEmpty())
        group->setObjectName(objectName);
    m_grid = new QGridLayout(group);
    m_gridRows = 0;
    // The 0 is the group's stretch in finishForm: it gets no share of spare height as a body does.
    m_parts << qMakePair(static_cast<QWidget*>(group), 0);
    return group;
}

// Leaves m_grid alone, so rows added afterwards still go to the group started last. The stretch of
// 1 also makes finishForm leave out its filler above the buttons.
void ModflowListShapeDialog::addBody(QWidget* widget)
{
    m_parts << qMakePair(widget, 1);
}

// The group is not recorded in m_parts, and its boxes are not in m_tabOrder. The caller hands the
// group to finishForm, and the boxes as trailing tabs if they are to be chained.
QGroupBox* ModflowListShapeDialog::settingsGroup(const QString& title, const QString& objectName, const QString& tip,
                                                 const QList<QWidget*>& boxes, Qt::Orientation orientation)
{
    auto* group = new QGroupBox(title);
    if (!objectName.isEmpty())
        group->setObjectName(objectName);
    if (!tip.isEmpty())
        setTip(group, tip);
    auto* layout =
        new QBoxLayout(orientation == Qt::Horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, group);
    for (QWidget* box : boxes)
        layout->addWidget(box);
    return group;
}

// The member stays null in dialogs that don't call this, and showBoxes and storeBoxes then pass
// over it.
QCheckBox* ModflowListShapeDialog::createAutoLayerBox(const ShapeTexts& texts)
{
    cbAutoLayerNumber = new QCheckBox(QStringLiteral("Auto Layer Number"));
    cbAutoLayerNumber->setObjectName(QStringLiteral("cbAutoLayerNumber"));
    if (!texts.autoLayerTip.isEmpty())
        setTip(cbAutoLayerNumber, texts.autoLayerTip);
    if (!texts.autoLayerWhatsThis.isEmpty())
        cbAutoLayerNumber->setWhatsThis(texts.autoLayerWhatsThis);
    return cbAutoLayerNumber;
}

QCheckBox* ModflowListShapeDialog::createConcBox()
{
    cbConc = new QCheckBox(QStringLiteral("Include Concentration Data in the SSM Package of MT3D/SEAWAT"));
    cbConc->setObjectName(QStringLiteral("cbConc"));
    setTip(cbConc, QStringLiteral("Check this box, if the concentration values should be used in the SSM package. "));
    return cbConc;
}

// Must run before addParameterRow, which places sbParameterNumber in the grid and would otherwise
// place null.
QSpinBox* ModflowListShapeDialog::takeParameterBox(QSpinBox* box, const QString& tip)
{
    sbParameterNumber = box;
    sbParameterNumber->setObjectName(QStringLiteral("sbParameterNumber"));
    sbParameterNumber->setMinimumWidth(60);
    // The spin box clamps what it is given: the limit itself, which shownParameterNumber can
    // return, is shown as the limit - 1.
    sbParameterNumber->setMaximum(ListPackagePest::kParameterLimit - 1);
    if (!tip.isEmpty())
        setTip(sbParameterNumber, tip);
    return sbParameterNumber;
}

void ModflowListShapeDialog::addPlainRow(QWidget* label, QWidget* field)
{
    placeRow(label, field, nullptr);
}

void ModflowListShapeDialog::addParameterRow(QLabel* label)
{
    // The slot is virtual, so a derived dialog that overrides ApplyPNClicked gets the click
    // without connecting again.
    pbApplyPN = addRow(label, sbParameterNumber, "pbApplyPN", &ModflowListShapeDialog::ApplyPNClicked);
}

void ModflowListShapeDialog::addConcRow(QLabel* label, QPushButton* button)
{
    pbConc = button ? button : new QPushButton(QStringLiteral("Edit..."));
    pbConc->setObjectName(QStringLiteral("pbConc"));
    pbConc->setAutoDefault(false);
    connect(pbConc, &QPushButton::clicked, this, &ModflowListShapeDialog::ConcClicked);
    pbApplyConc = addRow(label, pbConc, "pbApplyConc", &ModflowListShapeDialog::ApplyConcClicked);
}

// Spans the label and field columns but not the third, where the apply buttons stand. It uses up a
// grid row and does not join the tab order.
void ModflowListShapeDialog::addGridHeader(QWidget* widget)
{
    m_grid->addWidget(widget, m_gridRows++, 0, 1, 2);
}

// The row count advances once, after the last cell, so label, field and button share a row. Tabs
// reach the field before its own apply button.
void ModflowListShapeDialog::placeRow(QWidget* label, QWidget* field, QPushButton* apply)
{
    m_grid->addWidget(label, m_gridRows, 0);
    m_grid->addWidget(field, m_gridRows, 1);
    m_tabOrder << field;
    if (apply) {
        m_grid->addWidget(apply, m_gridRows, 2);
        m_tabOrder << apply;
    }
    ++m_gridRows;
}

// Must come last and once: it installs the dialog's layout and chains the tabs from the rows
// gathered so far, so a part started later would not be shown.
void ModflowListShapeDialog::finishForm(QGroupBox* settings, const QList<QWidget*>& trailingTabs,
                                        const QList<QPushButton*>& leadingButtons)
{
    // The test looks at pbOK alone, so a dialog that brings its own OK must bring its own Cancel
    // too.
    if (!pbOK) {
        const RecordDialogFrame frame(nullptr, true);
        pbOK = frame.pbOK;
        pbCancel = frame.pbCancel;
    }
    auto* layout = new QVBoxLayout(this);
    if (settings)
        layout->addWidget(settings);
    bool bodyStretches = false;
    for (const QPair<QWidget*, int>& part : qAsConst(m_parts)) {
        layout->addWidget(part.first, part.second);
        bodyStretches = bodyStretches || part.second > 0;
    }
    // A body takes the room to spare; otherwise the buttons keep to the bottom.
    if (!bodyStretches && m_fixedSize)
        layout->addItem(new QSpacerItem(20, 26, QSizePolicy::Minimum, QSizePolicy::Expanding));
    else if (!bodyStretches)
        layout->addStretch();
    QHBoxLayout* buttons = RecordDialogFrame::buttonRow(leadingButtons + QList<QPushButton*>{pbOK, pbCancel});
    buttons->setObjectName(QStringLiteral("buttonRow"));
    layout->addLayout(buttons);
    connect(pbOK, &QPushButton::clicked, this, &ModflowListShapeDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowListShapeDialog::reject);

    QList<QWidget*> order = m_tabOrder;
    for (QPushButton* button : leadingButtons)
        order << button;
    order << pbOK << pbCancel << trailingTabs;
    // Qt chains tabs between widgets of one window, so this follows the layout, which has made the
    // parts children of the dialog. With one applied row the chain is field, apply, OK, Cancel,
    // then the trailing widgets.
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order.at(i - 1), order.at(i));
    restoreState();
}

QPushButton* ModflowListShapeDialog::applyButton(const char* name)
{
    auto* button = new QPushButton;
    button->setObjectName(QLatin1String(name));
    button->setIcon(QIcon(QStringLiteral(":/images/apply.png")));
    button->setMaximumSize(24, 24);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setTip(button, QStringLiteral("Apply the value to the grid cells."));
    // Push buttons in a dialog are auto-default unless told otherwise; Enter in a field could then
    // press this one and change cells.
    button->setAutoDefault(false);
    return button;
}

// What's This shows the tip as one paragraph: each line break, with the spaces around it, is
// one space.
void ModflowListShapeDialog::setTip(QWidget* widget, const QString& tip)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\s*\\n\\s*"));
    widget->setToolTip(tip);
    widget->setWhatsThis(QString(tip).replace(lineBreak, QStringLiteral(" ")));
}

QLabel* ModflowListShapeDialog::label(const QString& text, const QString& tip)
{
    auto* shown = new QLabel(text);
    if (!tip.isEmpty())
        setTip(shown, tip);
    return shown;
}

// The three texts go in as rich text, so a literal < or & must be given as an entity. They are
// filled in together, so a %2 within one of them is left as it is.
QString ModflowListShapeDialog::superscript(const QString& before, const QString& sup, const QString& after)
{
    return QStringLiteral("<html><head/><body><p>%1<span style=\" vertical-align:super;\">%2</span>%3</p></body></html>")
        .arg(before, sup, after);
}

QString ModflowListShapeDialog::shownText(double value)
{
    return QString::number(value == ModflowCell::NoValue ? 0.0 : value, 'G', 12);
}

// Clamped first: the conversion to int stays defined for any stored value, no value included
// (the spin box shows -1 as 0).
int ModflowListShapeDialog::shownParameterNumber(double value)
{
    // Between the bounds the conversion drops the fraction: 3.9 becomes 3 and -0.5 becomes 0.
    if (value <= -1.0)
        return -1;
    return value >= ListPackagePest::kParameterLimit ? ListPackagePest::kParameterLimit : int(value);
}

bool ModflowListShapeDialog::checkField(QLineEdit* field, double min, const QString& message)
{
    return ListFieldCheck::inRange(this, field, min, message);
}

bool ModflowListShapeDialog::refuse(QLineEdit* field, const QString& message)
{
    return ListFieldCheck::refuse(this, field, message);
}

// `checked` is the outcome of the caller's field check; on false the cells stay as they are. The
// conversion expects a decimal point whatever the system's locale.
void ModflowListShapeDialog::applyChecked(bool checked, int index, QLineEdit* field)
{
    if (checked)
        applyValue(index, field->text().simplified().toDouble());
}

// Does not set m_concEdited, so storeSettings hands the zeros back only once the concentration
// editor has been accepted. After this call ConcClicked finds no missing entries to preserve.
void ModflowListShapeDialog::zeroMissingConcentrations()
{
    for (double& c : m_conc)
        if (c == ModflowCell::NoValue)
            c = 0.0;
}

// prepareForShape must have run, since it supplies the shape. The vertex number matters for a
// polyline alone.
void ModflowListShapeDialog::applyValue(int index, double value)
{
    if (m_shape == Shape::Polygon)
        XDialog::ApplyPolygonValue(m_package, m_pPolygon, index, value);
    else
        XDialog::ApplyPolylineValue(m_package, m_pPolyline, m_nVertex, index, value);
}

void ModflowListShapeDialog::applyConcentrations(const QList<double>& conc)
{
    if (m_shape == Shape::Polygon)
        XDialog::ApplyPolygonValues(m_package, m_pPolygon, conc, m_slots.concentrations);
    else
        XDialog::ApplyPolylineValues(m_package, m_pPolyline, m_nVertex, conc, m_slots.concentrations);
}

void ModflowListShapeDialog::accept()
{
    // A refused field keeps the dialog open, with neither the geometry saved nor a result set.
    if (!inputValid())
        return;
    saveState();
    QDialog::accept();
}

// Checks nothing, so Cancel works with unacceptable text in the fields. It does not take back
// values that the apply buttons have already written.
void ModflowListShapeDialog::reject()
{
    saveState();
    QDialog::reject();
}

void ModflowListShapeDialog::ApplyPNClicked()
{
    applyValue(m_slots.parameterNumber, double(sbParameterNumber->value()));
}

void ModflowListShapeDialog::ApplyConcClicked()
{
    applyConcentrations(m_conc);
}

// The concentration editor shows an entry without a value as 0: one that still reads 0 keeps
// having none.
void ModflowListShapeDialog::ConcClicked()
{
    // The editor works on a copy, so cancelling it leaves m_conc and m_concEdited as they were.
    QList<double> edited = m_conc;
    if (!ConcentrationDialog::editConcentrations(this, m_package, edited, settingsFilePath()))
        return;
    // The length of m_conc never changes here. With no value and 5 stored, and 0 and 0 coming
    // back, the first entry keeps having no value and the second becomes 0.
    for (int i = 0; i < m_conc.size() && i < edited.size(); ++i)
        if (!(m_conc.at(i) == ModflowCell::NoValue && edited.at(i) == 0.0))
            m_conc[i] = edited.at(i);
    m_concEdited = true;
}

// An index outside the list, negative ones included, reads as no value and so gives 0.
double ModflowListShapeDialog::shownValue(const QList<double>& values, int index)
{
    const double value = values.value(index, ModflowCell::NoValue);
    return value == ModflowCell::NoValue ? 0.0 : value;
}

// A stored 1234.5678901234 is shown as 1234.56789012; if that text is untouched, the stored number
// is returned with its last digits. Text that is no number gives 0, so the field must be checked
// beforehand.
double ModflowListShapeDialog::editedValue(const QString& text, double stored)
{
    if (text == shownText(stored))
        return stored == ModflowCell::NoValue ? 0.0 : stored;
    return text.toDouble();
}

// The padding just makes the indexes valid, as the loop then overwrites it. Values past the edited
// ones stay: 7, 8, 9 with 1, 2 edited becomes 1, 2, 9.
void ModflowListShapeDialog::storeValues(QList<double>& values, const QList<double>& edited)
{
    while (values.size() < edited.size())
        values << ModflowCell::NoValue;
    for (int i = 0; i < edited.size(); ++i)
        values[i] = edited.at(i);
}

// Call before the dialog is shown, because changing window flags hides a visible widget. The shape
// is kept by pointer, so it must outlive the use of the apply buttons.
void ModflowListShapeDialog::prepareForShape(ZPolygon2D* polygon, ZBaseline2D* polyline, int vertex)
{
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowContextHelpButtonHint);
    setModal(true);
    m_pPolygon = polygon;
    m_pPolyline = polyline;
    m_nVertex = vertex;
}

void ModflowListShapeDialog::showBoxes(bool autoLayer, bool includeConc)
{
    if (cbAutoLayerNumber)
        cbAutoLayerNumber->setChecked(autoLayer);
    if (cbConc)
        cbConc->setChecked(includeConc);
}

// Where the dialog lacks a box, the caller's setting is left unchanged rather than set to false.
void ModflowListShapeDialog::storeBoxes(bool& autoLayer, bool& includeConc) const
{
    if (cbAutoLayerNumber)
        autoLayer = cbAutoLayerNumber->isChecked();
    if (cbConc)
        includeConc = cbConc->isChecked();
}
