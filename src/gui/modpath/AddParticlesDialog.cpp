/*
 * Lets the user enter the counts, color and tag of new particles and moves them to and from an
 * AddParticleSetting. Callers go through editSetting(): the constructor creates the widgets, links
 * their tab order and calls restoreState(), setSetting() then loads the caller's values, and
 * getSetting() reads them back only after OK. In between, the widgets themselves hold the values.
 * The build functions create the member widgets, so they must run before anything else touches
 * those.
 */
#include "gui/modpath/AddParticlesDialog.h"

#include "gui/widgets/MessageFunctions.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace {

// The Face table in buildCellFaceGroup() keeps references to these strings, so they must outlive
// it; at namespace scope they do.
const QString kRowTip = QStringLiteral("Number of particles per model row");
const QString kColumnTip = QStringLiteral("Number of particles per model column");
const QString kLayerTip = QStringLiteral("Number of particles per model layer");

// Without a separate What's This text the tool tip serves for both. Long tips pass their own, so
// that the line breaks of the tool tip do not appear there.
void setTip(QWidget* widget, const QString& tip, const QString& whatsThis = QString())
{
    widget->setToolTip(tip);
    widget->setWhatsThis(whatsThis.isEmpty() ? tip : whatsThis);
}

// The maximum comes before the optional minimum in the arguments. The range also clamps values set
// from code: with a maximum of 15, a stored count of 20 shows as 15 and is read back as 15. The
// box has no parent until a layout takes it in.
QSpinBox* spinBox(const char* name, int maximum, int minimumWidth, const QString& tip, int minimum = 0)
{
    auto* box = new QSpinBox;
    box->setObjectName(QLatin1String(name));
    box->setRange(minimum, maximum);
    box->setMinimumWidth(minimumWidth);
    setTip(box, tip);
    return box;
}

QLabel* label(const QString& text, int minimumWidth = 0)
{
    auto* l = new QLabel(text);
    if (minimumWidth > 0)
        l->setMinimumWidth(minimumWidth);
    return l;
}

// A checkable group box starts out checked, and Qt disables its children while it is unchecked;
// their values remain readable.
QGroupBox* checkableGroup(const char* name, const QString& title)
{
    auto* group = new QGroupBox(title);
    group->setObjectName(QLatin1String(name));
    group->setCheckable(true);
    return group;
}

}  // namespace

AddParticlesDialog::AddParticlesDialog(QString settingsFile, const QStringList& savedViews, QWidget* parent)
    : XDialog(parent, std::move(settingsFile))
{
    m_SettingsGroup = QStringLiteral("Dialogs/AddParticlesDialog");
    // The returned flag goes back to restoreWaitCursor() at the end, so an early return added in
    // between has to pass it on as well.
    bool waitSet = setWaitCursor();
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AddParticlesDialog"));
    setWindowTitle(QStringLiteral("Add Particles"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(672, 450);

    auto* grid = new QGridLayout(this);
    grid->addWidget(buildTopArea(), 0, 0, 1, 2);
    // This group spans two rows, beside the within-cell and circle groups stacked on the right.
    // The empty row 3 takes up spare height so that the groups are not stretched.
    grid->addWidget(buildCellFaceGroup(), 1, 0, 2, 1);
    grid->addWidget(buildWithinCellGroup(), 1, 1);
    grid->addWidget(buildOnCircleGroup(), 2, 1);
    grid->setRowStretch(3, 1);
    pbOK = new QPushButton(QStringLiteral("&OK"));
    pbOK->setObjectName(QStringLiteral("pbOK"));
    pbCancel = new QPushButton(QStringLiteral("&Cancel"));
    pbCancel->setObjectName(QStringLiteral("pbCancel"));
    // Keeps Enter pressed in a field from triggering OK or Cancel, as QDialog would do with
    // auto-default buttons.
    for (QPushButton* button : {pbOK, pbCancel})
        button->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    grid->addLayout(buttons, 4, 0, 1, 2);

    // Any characters but white space, commas, parentheses and the vertical bar.
    m_tagValidator = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^(\\s|,)]*")), this);
    leTag->setValidator(m_tagValidator);
    // Comes before restoreState(), since a choice can only be restored among entries that exist.
    fillAreasOfInterest(savedViews);

    // The order in which the Tab key visits the widgets. A new input widget has to be inserted
    // here at its place.
    QWidget* order[] = {cbAOI,           sbRowInterval,     sbColumnInterval,  cbOptimizeDistribution, buttonFillColor,
                        leTag,           CellFaceGroup,     sbLeftHorizontal,  sbLeftVertical,         sbRightHorizontal,
                        sbRightVertical, sbFrontHorizontal, sbFrontVertical,   sbBackHorizontal,       sbBackVertical,
                        sbLowerColumn,   sbLowerRow,        sbUpperColumn,     sbUpperRow,             WithinCellGroup,
                        sbLayer,         sbRow,             sbColumn,          OnCircleGroup,          sbCircle,
                        sbCircleLayer,   sbRadius,          pbOK,              pbCancel};
    // Links each entry with its predecessor, hence the start at 1. setTabOrder() needs both
    // widgets in the same window, so this follows the adding of all groups and buttons to the
    // grid.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    restoreState();
    connect(pbOK, &QPushButton::clicked, this, &AddParticlesDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &AddParticlesDialog::reject);
    connect(buttonFillColor, &QPushButton::released, this, &AddParticlesDialog::FillColorButtonReleased);
    restoreWaitCursor(waitSet);
}

// Leaves both output arguments untouched on Cancel. On OK, areaOfInterest is a combo box index,
// not an index into savedViews: 0 is "Window" and savedViews[i] is i + 1, so choosing the second
// of two views gives 2.
bool AddParticlesDialog::editSetting(AddParticleSetting& setting, int& areaOfInterest, const QString& settingsFile,
                                     const QStringList& savedViews, QWidget* parent)
{
    AddParticlesDialog dialog(settingsFile, savedViews, parent);
    // Comes after the constructor's restoreState(), so the caller's setting wins over anything
    // restored into the same widgets. cbAOI is not part of the setting and keeps the state it has
    // from the constructor.
    dialog.setSetting(setting);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    dialog.getSetting(setting);
    areaOfInterest = dialog.cbAOI->currentIndex();
    return true;
}

QWidget* AddParticlesDialog::buildTopArea()
{
    auto* area = new QWidget;
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);

    auto* aoiLabel = label(QStringLiteral("Area of Interest: "));
    setTip(aoiLabel, QStringLiteral("Area of interest"));
    cbAOI = new QComboBox;
    cbAOI->setObjectName(QStringLiteral("cbAOI"));
    cbAOI->setMinimumWidth(300);
    setTip(cbAOI, QStringLiteral("Area of interest"));
    grid->addWidget(aoiLabel, 0, 0);
    grid->addWidget(cbAOI, 0, 1, 1, 5);

    const QString intervalTip = QStringLiteral("Particles are assigned to cells that are spaced \nby given row and column intervals. ");
    const QString intervalWhat = QStringLiteral("Particles are assigned to cells that are spaced by given row and column intervals. ");
    auto* rowLabel = label(QStringLiteral("Row Interval: "));
    auto* columnLabel = label(QStringLiteral("   Column Interval: "));
    // The minimum of 1 keeps a zero interval from being entered or loaded: a stored 0 becomes 1.
    sbRowInterval = spinBox("sbRowInterval", 15, 80, intervalTip, 1);
    sbColumnInterval = spinBox("sbColumnInterval", 15, 80, intervalTip, 1);
    // spinBox() has used the tool tip for What's This too. This pass replaces that with the text
    // without a line break and covers the labels as well.
    for (QWidget* w : std::initializer_list<QWidget*>{rowLabel, columnLabel, sbRowInterval, sbColumnInterval})
        setTip(w, intervalTip, intervalWhat);
    cbOptimizeDistribution = new QCheckBox(QStringLiteral("Optimize distributon"));
    cbOptimizeDistribution->setObjectName(QStringLiteral("cbOptimizeDistribution"));
    setTip(cbOptimizeDistribution, QStringLiteral("Check this box to distibute particles evenly across cells."));
    auto* intervals = new QHBoxLayout;
    intervals->addWidget(sbRowInterval);
    intervals->addWidget(columnLabel);
    intervals->addWidget(sbColumnInterval);
    intervals->addWidget(cbOptimizeDistribution);
    intervals->addStretch();
    grid->addWidget(rowLabel, 1, 0);
    grid->addLayout(intervals, 1, 1, 1, 5);

    auto* colorLabel = label(QStringLiteral("Particle Color:"));
    setTip(colorLabel, QStringLiteral("Color of the new particles"));
    frameParticleColor = new QFrame;
    frameParticleColor->setObjectName(QStringLiteral("frameParticleColor"));
    frameParticleColor->setFrameShape(QFrame::Box);
    frameParticleColor->setFrameShadow(QFrame::Raised);
    // Without this the frame would not paint the background color that setSwatchColor() puts in
    // its palette.
    frameParticleColor->setAutoFillBackground(true);
    frameParticleColor->setMinimumSize(100, 21);
    frameParticleColor->setMaximumHeight(26);
    setTip(frameParticleColor, QStringLiteral("Color of the new particles"));
    buttonFillColor = new QPushButton(QStringLiteral("..."));
    buttonFillColor->setObjectName(QStringLiteral("buttonFillColor"));
    buttonFillColor->setFixedSize(25, 21);
    buttonFillColor->setAutoDefault(false);
    setTip(buttonFillColor, QStringLiteral("Click to select a color for new particles"));
    leTag = new QLineEdit;
    leTag->setObjectName(QStringLiteral("leTag"));
    leTag->setMinimumWidth(150);
    // The limit also cuts text set from code, so a tag of 60 characters loses its last 10 when
    // setSetting() loads it.
    leTag->setMaxLength(50);
    leTag->setInputMask(QString());
    leTag->setPlaceholderText(QStringLiteral("optional identification tag"));
    setTip(leTag,
           QStringLiteral("This is an optional idenification tag that can be used to \nidentify particles and the associated "
                          "pathlines/timemarks.\nTag is limited to 50 characters without comma and space."),
           QStringLiteral("This is an optional idenification tag that can be used to identify particles and the associated "
                          "pathlines/timemarks. Tag is limited to 50 characters without comma and space."));
    grid->addWidget(colorLabel, 2, 0);
    grid->addWidget(frameParticleColor, 2, 1);
    grid->addWidget(buttonFillColor, 2, 2);
    grid->addWidget(label(QStringLiteral("  Tag:")), 2, 3);
    grid->addWidget(leTag, 2, 4, 1, 2);
    return area;
}

// Each face gets one row with two counts, for the two directions that lie in that face: rows by
// layers for left and right, columns by layers for front and back, columns by rows for lower and
// upper.
QGroupBox* AddParticlesDialog::buildCellFaceGroup()
{
    CellFaceGroup = checkableGroup("CellFaceGroup", QStringLiteral("Particles on cell faces"));
    auto* grid = new QGridLayout(CellFaceGroup);
    grid->setVerticalSpacing(8);
    // Only the top margin changes; the other three are read back and passed on because
    // setContentsMargins() sets all four.
    grid->setContentsMargins(grid->contentsMargins().left(), 5, grid->contentsMargins().right(),
                             grid->contentsMargins().bottom());
    // The members first and second are addresses of the dialog's own pointers, which lets the loop
    // both create each spin box and store it in its member.
    struct Face {
        const char* label;
        const char* firstLabel;
        QSpinBox** first;
        const char* firstName;
        const QString& firstTip;
        const char* secondLabel;
        QSpinBox** second;
        const char* secondName;
        const QString& secondTip;
    };
    const Face faces[] = {
        {"Left Face:", "     Row:", &sbLeftHorizontal, "sbLeftHorizontal", kRowTip, "  x   Layer:", &sbLeftVertical,
         "sbLeftVertical", kLayerTip},
        {"Right Face:", "     Row:", &sbRightHorizontal, "sbRightHorizontal", kRowTip, "  x   Layer:", &sbRightVertical,
         "sbRightVertical", kLayerTip},
        {"Front Face:", "     Column:", &sbFrontHorizontal, "sbFrontHorizontal", kColumnTip, "  x   Layer:",
         &sbFrontVertical, "sbFrontVertical", kLayerTip},
        {"Back Face:", "     Column:", &sbBackHorizontal, "sbBackHorizontal", kColumnTip, "  x   Layer:", &sbBackVertical,
         "sbBackVertical", kLayerTip},
        {"Lower Face:", "     Column:", &sbLowerColumn, "sbLowerColumn", kColumnTip, "", &sbLowerRow, "sbLowerRow", kRowTip},
        {"Upper Face:", "     Column:", &sbUpperColumn, "sbUpperColumn", kColumnTip, "", &sbUpperRow, "sbUpperRow", kRowTip},
    };
    int row = 0;
    for (const Face& f : faces) {
        *f.first = spinBox(f.firstName, 15, 80, f.firstTip);
        *f.second = spinBox(f.secondName, 15, 80, f.secondTip);
        grid->addWidget(label(QLatin1String(f.label)), row, 0);
        grid->addWidget(label(QLatin1String(f.firstLabel)), row, 1);
        grid->addWidget(*f.first, row, 2);
        grid->addWidget(label(QLatin1String(f.secondLabel)), row, 3);
        grid->addWidget(*f.second, row, 4);
        ++row;
    }
    return CellFaceGroup;
}

QGroupBox* AddParticlesDialog::buildWithinCellGroup()
{
    WithinCellGroup = checkableGroup("WithinCellGroup", QStringLiteral("Particles within cells"));
    auto* grid = new QGridLayout(WithinCellGroup);
    sbLayer = spinBox("sbLayer", 15, 80, kLayerTip);
    sbRow = spinBox("sbRow", 15, 80, kRowTip);
    sbColumn = spinBox("sbColumn", 15, 100, kColumnTip);
    grid->addWidget(label(QStringLiteral("Layer:"), 60), 0, 0);
    grid->addWidget(sbLayer, 0, 1);
    grid->addWidget(label(QStringLiteral("Row:"), 60), 1, 0);
    grid->addWidget(sbRow, 1, 1);
    // The empty third column absorbs spare width, which keeps the spin boxes next to their labels.
    grid->setColumnStretch(2, 1);
    grid->addWidget(label(QStringLiteral("Column:"), 60), 2, 0);
    grid->addWidget(sbColumn, 2, 1);
    return WithinCellGroup;
}

QGroupBox* AddParticlesDialog::buildOnCircleGroup()
{
    OnCircleGroup = checkableGroup("OnCircleGroup", QStringLiteral("Particles on circles"));
    auto* grid = new QGridLayout(OnCircleGroup);
    sbCircle = spinBox("sbCircle", 999, 100, QStringLiteral("Number of particles on a circle"));
    sbCircleLayer = spinBox("sbCircleLayer", 99, 80, QStringLiteral("Number of circles in the vertical direction"));
    sbRadius = new QDoubleSpinBox;
    sbRadius->setObjectName(QStringLiteral("sbRadius"));
    sbRadius->setRange(0.0, 1e9);
    sbRadius->setSingleStep(10.0);
    // The box rounds to two decimals, so a radius of 12.346 loaded by setSetting() is read back as
    // 12.35.
    sbRadius->setDecimals(2);
    sbRadius->setValue(10.0);
    sbRadius->setMinimumWidth(80);
    setTip(sbRadius, QStringLiteral("Circle radius in meters"));
    QLabel* n = label(QStringLiteral("N:"), 60);
    setTip(n, QStringLiteral("Number of particles on the circle"));
    QLabel* layers = label(QStringLiteral("Layer:"), 60);
    setTip(layers, QStringLiteral("Number of circles in the vertical direction"));
    QLabel* radius = label(QStringLiteral("Radius:"), 60);
    setTip(radius, QStringLiteral("Circle radius in meters"));
    grid->addWidget(n, 0, 0);
    grid->addWidget(sbCircle, 0, 1);
    grid->addWidget(layers, 1, 0);
    grid->addWidget(sbCircleLayer, 1, 1);
    grid->addWidget(radius, 2, 0);
    grid->addWidget(sbRadius, 2, 1);
    return OnCircleGroup;
}

// The entry order gives the index returned by editSetting() its meaning, so "Window" must stay
// first and the views must follow in the order given.
void AddParticlesDialog::fillAreasOfInterest(const QStringList& savedViews)
{
    cbAOI->clear();
    cbAOI->addItem(QStringLiteral("Window"), QString());
    for (const QString& view : savedViews)
        cbAOI->addItem(view);
}

// The frame's palette is the only place where the dialog keeps the chosen color, so this method,
// the color picker and getSetting() must all use the same backgroundRole().
void AddParticlesDialog::setSwatchColor(const QColor& color)
{
    QPalette palette;
    palette.setColor(frameParticleColor->backgroundRole(), color);
    frameParticleColor->setPalette(palette);
}

void AddParticlesDialog::FillColorButtonReleased()
{
    const QColor chosen = QColorDialog::getColor(frameParticleColor->palette().color(frameParticleColor->backgroundRole()),
                                                 this, QString());
    // An invalid color means that the user cancelled, and the swatch then keeps the color it had.
    if (chosen.isValid())
        setSwatchColor(chosen);
}

// Loads the same fields that getSetting() reads; a field added to one has to be added to the
// other. Spin boxes clamp what lies outside their range, so a load followed by a read can return
// other numbers than were passed in.
void AddParticlesDialog::setSetting(AddParticleSetting s)
{
    setSwatchColor(s.color);
    sbRowInterval->setValue(s.rowInterval);
    sbColumnInterval->setValue(s.columnInterval);
    cbOptimizeDistribution->setChecked(s.OptimizeDistribution);
    leTag->setText(s.tag);
    CellFaceGroup->setChecked(s.onCellFace);
    // The meaning of Horizontal depends on the face: a row count on the left and right faces, a
    // column count on front and back. Vertical is the layer count on all four.
    sbLeftHorizontal->setValue(s.leftRow);
    sbLeftVertical->setValue(s.leftLayer);
    sbRightHorizontal->setValue(s.rightRow);
    sbRightVertical->setValue(s.rightLayer);
    sbFrontHorizontal->setValue(s.frontColumn);
    sbFrontVertical->setValue(s.frontLayer);
    sbBackHorizontal->setValue(s.backColumn);
    sbBackVertical->setValue(s.backLayer);
    sbLowerColumn->setValue(s.lowerColumn);
    sbLowerRow->setValue(s.lowerRow);
    sbUpperColumn->setValue(s.upperColumn);
    sbUpperRow->setValue(s.upperRow);
    WithinCellGroup->setChecked(s.withinCells);
    sbLayer->setValue(s.layer);
    sbRow->setValue(s.Row);
    sbColumn->setValue(s.column);
    OnCircleGroup->setChecked(s.onCircles);
    sbCircle->setValue(s.circleN);
    sbCircleLayer->setValue(s.circleLayer);
    sbRadius->setValue(s.circleRadius);
}

// Counts of unchecked groups are read too: with CellFaceGroup off, onCellFace is false while
// leftRow and the rest keep their numbers. The three group flags, not zero counts, therefore tell
// which groups are on.
void AddParticlesDialog::getSetting(AddParticleSetting& s) const
{
    s.color = frameParticleColor->palette().color(frameParticleColor->backgroundRole());
    s.rowInterval = sbRowInterval->value();
    s.columnInterval = sbColumnInterval->value();
    s.OptimizeDistribution = cbOptimizeDistribution->isChecked();
    s.tag = leTag->text();
    s.onCellFace = CellFaceGroup->isChecked();
    s.leftRow = sbLeftHorizontal->value();
    s.leftLayer = sbLeftVertical->value();
    s.rightRow = sbRightHorizontal->value();
    s.rightLayer = sbRightVertical->value();
    s.frontColumn = sbFrontHorizontal->value();
    s.frontLayer = sbFrontVertical->value();
    s.backColumn = sbBackHorizontal->value();
    s.backLayer = sbBackVertical->value();
    s.lowerColumn = sbLowerColumn->value();
    s.lowerRow = sbLowerRow->value();
    s.upperColumn = sbUpperColumn->value();
    s.upperRow = sbUpperRow->value();
    s.withinCells = WithinCellGroup->isChecked();
    s.layer = sbLayer->value();
    s.Row = sbRow->value();
    s.column = sbColumn->value();
    s.onCircles = OnCircleGroup->isChecked();
    s.circleN = sbCircle->value();
    s.circleLayer = sbCircleLayer->value();
    s.circleRadius = sbRadius->value();
}
