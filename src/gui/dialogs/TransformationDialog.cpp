#include "gui/dialogs/TransformationDialog.h"

#include "core/tree/ZItemLink.h"
#include "core/tree/ZObjectData.h"
#include "core/tree/ZTransformationData.h"
#include "gui/widgets/MessageFunctions.h"
#include "core/interaction/UserInteraction.h"
#include "gui/maps/XShapeItem.h"
#include "core/shapes/ZShapeData.h"

#include <QComboBox>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

namespace {

QString formatted(double value)
{
    return QString::number(value, 'G', 12);
}

QGroupBox* makeGroup(QWidget* parent, const QString& title, const QString& toolTip)
{
    auto* group = new QGroupBox(title, parent);
    group->setToolTip(toolTip);
    QString oneLine = toolTip;
    group->setWhatsThis(oneLine.replace(QLatin1String(" \n"), QLatin1String(" ")).replace('\n', ' '));
    return group;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, const QString& help, bool toolTip)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    if (toolTip)
        edit->setToolTip(help);
    edit->setWhatsThis(help);
    return edit;
}

// One row of a group: "X:" edit, "   Y:" edit and, for scaling and rotation, a third pair.
void addRow(QGridLayout* grid, const QList<QPair<QString, QLineEdit*>>& pairs)
{
    int column = 0;
    for (const auto& [label, edit] : pairs) {
        grid->addWidget(new QLabel(label), 0, column++);
        grid->addWidget(edit, 0, column++);
    }
}

}  // namespace

TransformationDialog::TransformationDialog(QWidget* parent, ZObjectData* data, QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), m_data(data)
{
    bool waitSet = setWaitCursor();
    m_SettingsGroup = QStringLiteral("Dialogs/TransformationDialog");
    buildForm();
    XDialog::restoreState();
    loadParameters();
    connect(pbApply, &QPushButton::clicked, this, &TransformationDialog::applyClicked);
    connect(pbOK, &QPushButton::clicked, this, &TransformationDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &TransformationDialog::reject);
    connect(pbReset, &QPushButton::clicked, this, &TransformationDialog::resetClicked);
    restoreWaitCursor(waitSet);
}

void TransformationDialog::buildForm()
{
    setObjectName(QStringLiteral("TransformationDialog"));
    setWindowTitle(QStringLiteral("Transformation"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    auto* layout = new QVBoxLayout(this);

    auto* orderRow = new QHBoxLayout;
    orderRow->addWidget(new QLabel(QStringLiteral("Transformation Sequence:"), this));
    cbOrder = new QComboBox(this);
    cbOrder->setObjectName(QStringLiteral("cbOrder"));
    cbOrder->addItems(ZTransformationData::orderTexts());
    cbOrder->setToolTip(QStringLiteral("Sequence of the geometric transformation. "));
    cbOrder->setWhatsThis(cbOrder->toolTip());
    orderRow->addWidget(cbOrder, 1);
    layout->addLayout(orderRow);

    auto* translation = makeGroup(this, QStringLiteral("Translation"),
        QStringLiteral("Translation moves every point of an object by the \nsame distance in a given direction."));
    leTX = makeEdit(translation, "leTX", QStringLiteral("Translation distance in the X direction"), true);
    leTY = makeEdit(translation, "leTY", QStringLiteral("Translation distance in the Y direction"), true);
    addRow(new QGridLayout(translation), {{QStringLiteral("X:"), leTX}, {QStringLiteral("   Y:"), leTY}});
    layout->addWidget(translation);

    auto* scaling = makeGroup(this, QStringLiteral("Scaling"),
        QStringLiteral("Scaling multiplies the distance between the scaling center \nand every point of an object by a scale factor. "));
    leSX = makeEdit(scaling, "leSX", QStringLiteral("X coordinate of the scaling center"), true);
    leSY = makeEdit(scaling, "leSY", QStringLiteral("Y coordinate of the scaling center"), true);
    leSF = makeEdit(scaling, "leSF", QStringLiteral("Scale factor"), true);
    addRow(new QGridLayout(scaling),
           {{QStringLiteral("X:"), leSX}, {QStringLiteral("   Y:"), leSY}, {QStringLiteral("   Factor:"), leSF}});
    layout->addWidget(scaling);

    auto* rotation = makeGroup(this, QStringLiteral("Rotation"),
        QStringLiteral("Rotation moves evey point of an object around \nthe center of rotation by an angle."));
    leRX = makeEdit(rotation, "leRX", QStringLiteral("X coordinate of the center of rotation"), false);
    leRY = makeEdit(rotation, "leRY", QStringLiteral("Y coordinate of the center of rotation"), false);
    leRA = makeEdit(rotation, "leRA", QStringLiteral("Rotation angle in degrees; positive counterclockwise"), false);
    addRow(new QGridLayout(rotation),
           {{QStringLiteral("X:"), leRX}, {QStringLiteral("   Y:"), leRY}, {QStringLiteral("   Angle:"), leRA}});
    layout->addWidget(rotation);

    auto* buttons = new QHBoxLayout;
    pbReset = new QPushButton(QStringLiteral("&Reset"), this);
    pbReset->setToolTip(QStringLiteral("Reset all transformation parameters to their default values."));
    pbApply = new QPushButton(QStringLiteral("&Apply"), this);
    pbApply->setToolTip(QStringLiteral("Apply transformation"));
    pbOK = new QPushButton(QStringLiteral("&OK"), this);
    pbOK->setToolTip(QStringLiteral("Apply transformation and close"));
    pbCancel = new QPushButton(QStringLiteral("&Cancel"), this);
    for (QPushButton* button : {pbReset, pbApply, pbOK, pbCancel})
        button->setAutoDefault(false);
    buttons->addWidget(pbReset);
    buttons->addStretch();
    buttons->addWidget(pbApply);
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    layout->addLayout(buttons);
}

QList<TransformationDialog::Field> TransformationDialog::fields() const
{
    return {{leTX, "Translation X"},      {leTY, "Translation Y"},      {leSX, "Scaling Center X"},
            {leSY, "Scaling Center Y"},   {leSF, "Scale Factor"},       {leRX, "Rotation Center X"},
            {leRY, "Rotation Center Y"},  {leRA, "Rotation Angle"}};
}

void TransformationDialog::loadParameters()
{
    m_lengthValidator = new QDoubleValidator(-1e30, 1e30, 100, this);
    m_angleValidator = new QDoubleValidator(-360, 360, 10, this);
    for (const Field& field : fields())
        field.edit->setValidator(field.edit == leRA ? m_angleValidator : m_lengthValidator);
    if (!m_data)
        return;
    const ZTransformationData& t = *m_data->m_pTransformation;
    cbOrder->setCurrentIndex(t.m_transformationOrder);
    const double values[] = {t.translate.value(0), t.translate.value(1), t.m_ScalingCenter.value(0),
                             t.m_ScalingCenter.value(1), t.m_scale, t.m_RotationCenter.value(0),
                             t.m_RotationCenter.value(1), t.m_Angle};
    const QList<Field> edits = fields();
    for (int i = 0; i < edits.size(); ++i)
        edits[i].edit->setText(formatted(values[i]));
}

bool TransformationDialog::applyParameters()
{
    // An empty or half-typed field would otherwise read as 0: an empty scale factor would
    // collapse the whole layer onto the scaling centre.
    QList<double> values;
    for (const Field& field : fields()) {
        bool ok = false;
        values << QLocale::c().toDouble(field.edit->text().trimmed(), &ok);
        if (!ok) {
            UserInteraction::warning(QStringLiteral("%1 must be a number.").arg(QLatin1String(field.name)));
            field.edit->setFocus();
            field.edit->selectAll();
            return false;
        }
    }
    if (!m_data)
        return true;
    ZTransformationData& t = *m_data->m_pTransformation;
    t.m_transformationOrder = cbOrder->currentIndex();
    t.translate = {values[0], values[1], t.translate.value(2)};
    t.m_ScalingCenter = {values[2], values[3], t.m_ScalingCenter.value(2)};
    t.m_scale = values[4];
    t.m_RotationCenter = {values[5], values[6], t.m_RotationCenter.value(2)};
    t.m_Angle = values[7];
    m_data->prepareData();
    m_data->updateBounds();
    if (m_data->m_pItem)
        m_data->m_pItem->updateObject(false);
    return true;
}

void TransformationDialog::applyClicked()
{
    applyParameters();
}

void TransformationDialog::accept()
{
    if (applyParameters())
        XDialog::accept();
}

void TransformationDialog::resetClicked()
{
    cbOrder->setCurrentIndex(ZTransformationData::TranslateScaleRotate);
    for (const Field& field : fields())
        field.edit->setText(field.edit == leSF ? QStringLiteral("1") : QStringLiteral("0"));
}

void TransformationDialog::installLayerEditor()
{
    XShapeItem::transformationEditor() = [](ZShapeData* data, QWidget* window, const QString& settingsFile) {
        TransformationDialog dialog(window, data, settingsFile);
        dialog.exec();
    };
}
