/*
 * Asks which result data a contour map is to show and, for concentration, which species and phase.
 * The constructor builds the form and fills the species, while the data types are added afterwards
 * by the caller through the public combo box. DataTypeChangedSlot keeps the species and phase
 * fields in step with the chosen type, and the three getters read the widgets directly, so the
 * dialog must still exist when they are called.
 */
#include "gui/model/SelectResultContourItemDialog.h"

#include "gui/widgets/MessageFunctions.h"
#include "core/model/species.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// Must equal the item data the caller gives its concentration entry; with another number, species
// and phase would stay grey for it.
const int kConcentrationId = 3;

}  // namespace

SelectResultContourItemDialog::SelectResultContourItemDialog(QWidget* parent, const QString& settingsFile,
                                                             const QList<species>& activeSpecies)
    : XDialog(parent, settingsFile)
{
    bool cursorSet = setWaitCursor();
    m_SettingsGroup = QStringLiteral("Dialogs/SelectResultContourItemDialog");
    m_bInitialized = false;
    buildForm();
    setWindowTitle(QStringLiteral("Select Data"));
    restoreState();
    for (const species& active : activeSpecies)
        cbSpecies->addItem(active.displayName, active.id);
    if (cbSpecies->count() > 0)
        cbSpecies->setCurrentIndex(0);
    // No data type has been added yet, so dataTypeId gives 0 and this call greys species and
    // phase. Once the connection below exists, the first type the caller adds becomes current and
    // runs the slot again.
    DataTypeChangedSlot(cbDataType->currentIndex());
    m_bInitialized = true;
    restoreWaitCursor(cursorSet);
    connect(pbOK, &QPushButton::clicked, this, &SelectResultContourItemDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &SelectResultContourItemDialog::reject);
    connect(cbDataType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SelectResultContourItemDialog::DataTypeChangedSlot);
}

SelectResultContourItemDialog::~SelectResultContourItemDialog() = default;

void SelectResultContourItemDialog::buildForm()
{
    setObjectName(QStringLiteral("SelectResultContourItemDialog"));
    setWindowModality(Qt::WindowModal);
    resize(417, 168);
    const QFont font(QApplication::font().family(), 9);
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));

    // Returns the widget with its own type, so creating, naming and assigning fit in one
    // statement.
    auto named = [this](auto* widget, const char* name) {
        widget->setObjectName(QString::fromLatin1(name));
        return widget;
    };
    label = named(new QLabel(QStringLiteral("Data Type:"), this), "label");
    cbDataType = named(new QComboBox(this), "cbDataType");
    cbDataType->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    cbDataType->setMaxVisibleItems(40);
    labelSpecies = named(new QLabel(QStringLiteral("Species"), this), "labelSpecies");
    cbSpecies = named(new QComboBox(this), "cbSpecies");
    cbSpecies->setMaxVisibleItems(40);
    labelPhase = named(new QLabel(QStringLiteral("Phase"), this), "labelPhase");
    cbPhase = named(new QComboBox(this), "cbPhase");
    // The order is part of the result: phase() returns the index, 0 for Dissolved and 1 for
    // Sorbed.
    cbPhase->addItems({QStringLiteral("Dissolved"), QStringLiteral("Sorbed")});
    grid->addWidget(label, 0, 0);
    grid->addWidget(cbDataType, 0, 1);
    grid->addWidget(labelSpecies, 1, 0);
    grid->addWidget(cbSpecies, 1, 1);
    grid->addWidget(labelPhase, 2, 0);
    grid->addWidget(cbPhase, 2, 1);
    grid->addItem(new QSpacerItem(20, 39, QSizePolicy::Minimum, QSizePolicy::Expanding), 4, 0, 1, 2);

    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout_2"));
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    pbOK = named(new QPushButton(QStringLiteral("&OK"), this), "pbOK");
    pbCancel = named(new QPushButton(QStringLiteral("&Cancel"), this), "pbCancel");
    row->addWidget(pbOK);
    row->addWidget(pbCancel);
    grid->addLayout(row, 5, 0, 1, 2);
    // Has to come after the last widget is created, since findChildren reaches only those that
    // already exist.
    for (QWidget* widget : findChildren<QWidget*>())
        widget->setFont(font);
}

int SelectResultContourItemDialog::dataTypeId() const
{
    // An empty list gives 0, which is not the concentration id.
    return cbDataType->count() > 0 ? cbDataType->currentData().toInt() : 0;
}

int SelectResultContourItemDialog::phase() const
{
    return cbPhase->currentIndex();
}

// Empty when there are no active species. Greying the field does not clear it, so the caller
// should check dataTypeId before using this or the phase.
QString SelectResultContourItemDialog::speciesId() const
{
    return cbSpecies->currentData().toString();
}

// Ignores the index and reads the combo box again, so the direct call in the constructor and the
// signal give the same result.
void SelectResultContourItemDialog::DataTypeChangedSlot(int)
{
    const bool concentration = dataTypeId() == kConcentrationId;
    // The casts are needed because the braced list must have one element type, and combo boxes and
    // labels differ.
    for (QWidget* widget : {static_cast<QWidget*>(cbSpecies), static_cast<QWidget*>(labelSpecies),
                            static_cast<QWidget*>(cbPhase), static_cast<QWidget*>(labelPhase)})
        widget->setEnabled(concentration);
}
