/*
 * Lets the user pick an array, a format, a file and raster parameters, and has the data object
 * write the file. The values live in m_settings between the model and the widgets: restoreState
 * loads them from the model, showSettings puts them into the widgets, xyChanged and readWidgets
 * take them back, and saveState stores them in the model. accept checks the extent, reads the
 * widgets and passes options() to the object. The dialog closes with success only when the object
 * reports that the export worked.
 */
#include "gui/dialogs/ExportDataDialog.h"

#include "gui/forms/DataToolVariables.h"
#include "gui/dialogs/ExchangeFormatTexts.h"
#include "core/tree/ZObjectData.h"
#include "core/interaction/UserInteraction.h"
#include "gui/dialogs/DataToolDialogs.h"
#include "core/exchange/ArrayExchangeWriting.h"
#include "core/model/ZModflowData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleValidator>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <utility>

namespace {

// Marks an extent that was never set. Comparing with == works because a whole number of this size
// is exact in a double.
const double kExtentNotSet = -999999999;

// The extension a file takes for a format, found in the format's filter text.
QString extensionOfFilter(const QString& filter)
{
    // The first extension contained in the text wins, and the spelling of this list is returned:
    // "2D Matrix (*.2DMatrix)" gives ".2DMatrix". The result thus depends on the patterns being
    // part of the filter text.
    for (const char* extension : {".2DMatrix", ".2DArray", ".3DArray", ".grd", ".asc", ".csv"})
        if (filter.contains(QLatin1String(extension), Qt::CaseInsensitive))
            return QString::fromLatin1(extension);
    return QString();
}

QSpinBox* exportSpinBox(int minimum, int maximum, int step)
{
    auto* box = new QSpinBox;
    box->setRange(minimum, maximum);
    box->setSingleStep(step);
    return box;
}

void setExportTip(QWidget* widget, const QString& text, const QString& whatsThis = QString())
{
    widget->setToolTip(text);
    // Without a separate help text the tool tip serves for both.
    widget->setWhatsThis(whatsThis.isEmpty() ? text : whatsThis);
}

}  // namespace

// Compares the extents exactly, without a tolerance. saveState uses the result to decide whether
// the project has changed, so a new setting has to be added here as well as in modelSettings,
// saveState, showSettings and readWidgets.
bool ExportDataDialog::Settings::operator==(const Settings& o) const
{
    return format == o.format && columns == o.columns && rows == o.rows && points == o.points && area == o.area
           && xmin == o.xmin && xmax == o.xmax && ymin == o.ymin && ymax == o.ymax
           && excludeInactive == o.excludeInactive;
}

// Fills the form before connecting any signal, so the slots do not run on half-filled widgets; the
// two that are needed for the first display are called by hand. An object passed in takes
// precedence over the one the model is editing, and with neither the parameter and format boxes
// stay empty.
ExportDataDialog::ExportDataDialog(QWidget* parent, ZModflowData* model, QString settingsFile, ZObjectData* object)
    : XDialog(parent, std::move(settingsFile)), m_model(model),
      m_object(object ? object : model ? model->packageSet().editingData : nullptr)
{
    WaitScope wait;
    m_SettingsGroup = QStringLiteral("Dialogs/ExportDataDialog");
    buildForm();
    restoreState();
    QStringList filters;
    if (m_object) {
        for (const auto& variable : DataToolVariables::exportedBy(m_object))
            cbParameter->addItem(variable.first, variable.second);
        for (const ExchangeFormat& format : m_object->getExportFormats()) {
            // The format code travels as item data, so the position in the box may differ from
            // object to object.
            cbFileType->addItem(ExchangeFormatTexts::filter(format), format.code);
            filters << ExchangeFormatTexts::filter(format);
        }
    }
    const int stored = cbFileType->findData(m_settings.format);
    // findData returns -1 when this object does not offer the stored format, as with the initial
    // format -1; the first entry is taken then.
    cbFileType->setCurrentIndex(stored >= 0 ? stored : 0);
    showSettings();
    for (QLineEdit* edit : {leXmin, leXmax, leYmin, leYmax})
        edit->setValidator(m_validator);
    // Two semicolons separate the filters in Qt's file dialogs.
    m_filter = filters.join(QStringLiteral(";;"));
    FileTypeChanged();
    xyChanged();
    connect(pbFile, &QPushButton::clicked, this, &ExportDataDialog::FileClicked);
    connect(pbOK, &QPushButton::clicked, this, &ExportDataDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ExportDataDialog::reject);
    connect(pbReset, &QPushButton::clicked, this, &ExportDataDialog::resetDefault);
    connect(cbFileType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ExportDataDialog::FileTypeChanged);
    connect(sbNcols, QOverload<int>::of(&QSpinBox::valueChanged), this, &ExportDataDialog::xyChanged);
    connect(sbNrows, QOverload<int>::of(&QSpinBox::valueChanged), this, &ExportDataDialog::xyChanged);
    for (QLineEdit* edit : {leXmin, leXmax, leYmin, leYmax})
        connect(edit, &QLineEdit::editingFinished, this, &ExportDataDialog::xyChanged);
}

void ExportDataDialog::buildForm()
{
    setObjectName(QStringLiteral("ExportDataDialog"));
    setWindowTitle(QStringLiteral("Export Data"));
    resize(696, 447);
    m_validator = new QDoubleValidator(-1e30, 1e30, 100, this);
    leFile = new QLineEdit;
    setExportTip(leFile, QStringLiteral("File to be exported"));
    leFile->setPlaceholderText(QStringLiteral("Enter the full path or click [...] to select a file"));
    pbFile = new QPushButton(QStringLiteral("..."));
    // Makes the button square, as wide as its preferred height.
    pbFile->setFixedWidth(pbFile->sizeHint().height());
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(QStringLiteral("File:")));
    fileRow->addWidget(leFile);
    fileRow->addWidget(pbFile);

    cbParameter = new QComboBox;
    cbFileType = new QComboBox;
    setExportTip(cbFileType, QStringLiteral("SURFER GRD ﬁles may only be used with regularly spaced model grids."));
    auto* options = new QGroupBox(QStringLiteral("Options"));
    auto* optionsGrid = new QGridLayout(options);
    optionsGrid->addWidget(new QLabel(QStringLiteral("Parameter:")), 0, 0);
    optionsGrid->addWidget(cbParameter, 0, 1);
    optionsGrid->addWidget(new QLabel(QStringLiteral("Save As:")), 1, 0);
    optionsGrid->addWidget(cbFileType, 1, 1);
    optionsGrid->setColumnStretch(1, 1);

    gpInterpolation = new QGroupBox(QStringLiteral("Interpolation Parameters"));
    sbNcols = exportSpinBox(1, 9999, 1);
    setExportTip(sbNcols, QStringLiteral("number of columns of the raster"));
    sbNrows = exportSpinBox(1, 9999, 1);
    leXmin = new QLineEdit;
    leXmax = new QLineEdit;
    leYmin = new QLineEdit;
    leYmax = new QLineEdit;
    leXmin->setToolTip(QStringLiteral("Minimum Mercator X coordinate of the raster "));
    leXmax->setToolTip(QStringLiteral("Maximum Mercator X coordinate of the raster"));
    leYmin->setToolTip(QStringLiteral("Minimum Mercator Y coordinate of the raster"));
    leYmax->setToolTip(QStringLiteral("Maximum Mercator Y coordinate of the raster"));
    labelCellsizeX = new QLabel;
    labelCellsizeY = new QLabel;
    sbNpoints = exportSpinBox(3, 100, 10);
    sbNpoints->setToolTip(QStringLiteral("number of neighboring points that are used in the interpolation"));
    cbArea = new QComboBox;
    // The position in this list is the value stored as area and sent in options(): 0, 1 or 2.
    // Reordering the entries would change the meaning of stored settings.
    cbArea->addItems({QStringLiteral("All"), QStringLiteral("Model Bounding Box "),
                      QStringLiteral("Active (Variable Head) Cells")});
    setExportTip(cbArea,
        QStringLiteral("Cell values are interpolated to the raster points within the selected area.\nNodata_Value "
                       "(-1E20) is assgined to all other raster points."),
        QStringLiteral("Cell values are interpolated to the raster points within the selected area. Nodata_Value "
                       "(-1E20) is assgined to all other raster points."));
    cbExcludeInactiveCells = new QCheckBox(QStringLiteral("Exclude Inactive (no-flow) Cells"));
    setExportTip(cbExcludeInactiveCells,
        QStringLiteral("If this box is checked, values of inactive cells \nare not used for the interpolation."),
        QStringLiteral("If this box is checked, values of inactive cells are not used for the interpolation."));
    pbReset = new QPushButton(QStringLiteral("&Reset Default"));
    setExportTip(pbReset, QStringLiteral("Reset default values"));
    auto* grid = new QGridLayout(gpInterpolation);
    // Places one line of the grid: label and widget in columns 0 and 1, a second pair in columns 2
    // and 3.
    const auto row = [grid](int r, const QString& a, QWidget* first, const QString& b, QWidget* second) {
        grid->addWidget(new QLabel(a), r, 0);
        grid->addWidget(first, r, 1);
        grid->addWidget(new QLabel(b), r, 2);
        grid->addWidget(second, r, 3);
    };
    row(0, QStringLiteral("Number of Columns: "), sbNcols, QStringLiteral("   Number of Rows: "), sbNrows);
    row(1, QStringLiteral("X Min:"), leXmin, QStringLiteral("   X Max: "), leXmax);
    row(2, QStringLiteral("Y Min:"), leYmin, QStringLiteral("   Y Max: "), leYmax);
    row(3, QStringLiteral("Cellsize X:"), labelCellsizeX, QStringLiteral("   Celllsize Y:"), labelCellsizeY);
    row(4, QStringLiteral("Number of Neighboring Points: "), sbNpoints, QStringLiteral("   Area of Interest:"), cbArea);
    grid->addWidget(cbExcludeInactiveCells, 5, 0, 1, 2);
    grid->addWidget(pbReset, 5, 3);

    // No progress bar is asked for, so the progress pointers of the row are null and are not used
    // here.
    const DataToolDialogs::ButtonRow buttonRow = DataToolDialogs::buttonRow(false);
    pbOK = buttonRow.ok;
    pbCancel = buttonRow.cancel;
    QHBoxLayout* buttons = buttonRow.layout;
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addWidget(options);
    layout->addWidget(gpInterpolation);
    layout->addStretch();
    layout->addLayout(buttons);
}

// Copies the export part of the model's exchange settings. Without a model the defaults of
// Settings are returned.
ExportDataDialog::Settings ExportDataDialog::modelSettings() const
{
    Settings s;
    if (!m_model)
        return s;
    s.format = m_model->exchangeSettings().exportFormat;
    s.columns = m_model->exchangeSettings().rncols;
    s.rows = m_model->exchangeSettings().rnrows;
    s.points = m_model->exchangeSettings().rnpoints;
    s.area = m_model->exchangeSettings().rnarea;
    s.xmin = m_model->exchangeSettings().rxmin;
    s.xmax = m_model->exchangeSettings().rxmax;
    s.ymin = m_model->exchangeSettings().rymin;
    s.ymax = m_model->exchangeSettings().rymax;
    s.excludeInactive = m_model->exchangeSettings().rExcludeInactiveCells;
    return s;
}

// Loads the settings but does not touch the widgets; the constructor calls showSettings once the
// boxes are filled. Each side of the extent is replaced on its own, so an extent with only xmin
// unset keeps its other three values.
void ExportDataDialog::restoreState()
{
    XDialog::restoreState();
    m_settings = modelSettings();
    if (!m_model)
        return;
    // An extent never set is the model's own.
    if (m_settings.xmin == kExtentNotSet)
        m_settings.xmin = m_model->m_x1;
    if (m_settings.xmax == kExtentNotSet)
        m_settings.xmax = m_model->m_x2;
    if (m_settings.ymin == kExtentNotSet)
        m_settings.ymin = m_model->m_y1;
    if (m_settings.ymax == kExtentNotSet)
        m_settings.ymax = m_model->m_y2;
}

void ExportDataDialog::saveState()
{
    if (m_model) {
        // The comparison has to come before the settings are written below, as afterwards both
        // sides would be equal and a change would go unnoticed.
        if (!(m_settings == modelSettings())) {
            m_model->m_bChanged = true;
            m_model->sessionLink().markProjectChanged();
        }
        // Starts from a copy of the current settings so that the fields this dialog does not
        // handle, such as the import format, survive the write.
        ZModflowData::ExchangeSettings exchange = m_model->exchangeSettings();
        exchange.exportFormat = m_settings.format;
        exchange.rncols = m_settings.columns;
        exchange.rnrows = m_settings.rows;
        exchange.rnpoints = m_settings.points;
        exchange.rnarea = m_settings.area;
        exchange.rxmin = m_settings.xmin;
        exchange.rxmax = m_settings.xmax;
        exchange.rymin = m_settings.ymin;
        exchange.rymax = m_settings.ymax;
        exchange.rExcludeInactiveCells = m_settings.excludeInactive;
        m_model->setExchangeSettings(exchange);
    }
    XDialog::saveState();
}

void ExportDataDialog::showSettings()
{
    // Without the blockers, setValue would trigger xyChanged while the extent fields still show
    // their old text, and that text would overwrite the extent in m_settings. After a reset, for
    // instance, going from 50 to 100 columns would bring back the old xmin before it is shown
    // below.
    const QSignalBlocker columns(sbNcols);
    const QSignalBlocker rows(sbNrows);
    sbNcols->setValue(m_settings.columns);
    sbNrows->setValue(m_settings.rows);
    sbNpoints->setValue(m_settings.points);
    cbArea->setCurrentIndex(m_settings.area);
    cbExcludeInactiveCells->setChecked(m_settings.excludeInactive);
    leXmin->setText(ArrayExchange::formatLowerG15(m_settings.xmin));
    leXmax->setText(ArrayExchange::formatLowerG15(m_settings.xmax));
    leYmin->setText(ArrayExchange::formatLowerG15(m_settings.ymin));
    leYmax->setText(ArrayExchange::formatLowerG15(m_settings.ymax));
}

// Divides the extent by the number of cells: 0 to 1000 with 100 columns shows 10. The spin boxes
// start at 1, so counts taken from them cannot be zero.
void ExportDataDialog::showCellSizes()
{
    labelCellsizeX->setText(ArrayExchange::formatLowerG15((m_settings.xmax - m_settings.xmin) / m_settings.columns));
    labelCellsizeY->setText(ArrayExchange::formatLowerG15((m_settings.ymax - m_settings.ymin) / m_settings.rows));
}

void ExportDataDialog::FileClicked()
{
    const QString name = UserInteraction::current().saveFileName(QStringLiteral("Export Data"), m_filter);
    // A blank name means the file dialog was cancelled; the present file name stays.
    if (name.trimmed().isEmpty())
        return;
    leFile->setText(name);
    // Gives the chosen name the extension of the selected format, whatever was typed in the file
    // dialog.
    FileTypeChanged();
}

// Enables the raster parameters for format code 4 alone and adapts the file name to the format.
// Disabling the group does not clear it: options() still reads its widgets.
void ExportDataDialog::FileTypeChanged()
{
    gpInterpolation->setEnabled(cbFileType->currentData().toInt() == 4);
    const QString name = leFile->text();
    if (name.trimmed().isEmpty())
        return;
    const QFileInfo info(name);
    // Only the last suffix is replaced, and a relative path becomes absolute. With the 2D Matrix
    // filter, "/data/run.1.csv" becomes "/data/run.1.2DMatrix".
    leFile->setText(info.absolutePath() + QLatin1Char('/') + info.completeBaseName()
                    + extensionOfFilter(cbFileType->currentText()));
}

// Keeps extent and raster size in step with the widgets while the user edits, so that the cell
// sizes shown are current. The other settings do not affect the cell size and wait for
// readWidgets.
void ExportDataDialog::xyChanged()
{
    m_settings.xmin = leXmin->text().toDouble();
    m_settings.xmax = leXmax->text().toDouble();
    m_settings.ymin = leYmin->text().toDouble();
    m_settings.ymax = leYmax->text().toDouble();
    m_settings.columns = sbNcols->value();
    m_settings.rows = sbNrows->value();
    showCellSizes();
}

// Sets the same values as the defaults of Settings and the extent of the model's grid. Without a
// model the extent stays as it is. The chosen format is not touched.
void ExportDataDialog::resetDefault()
{
    m_settings.columns = 100;
    m_settings.rows = 100;
    m_settings.points = 30;
    m_settings.area = 2;
    m_settings.excludeInactive = true;
    if (m_model) {
        m_settings.xmin = m_model->m_x1;
        m_settings.xmax = m_model->m_x2;
        m_settings.ymin = m_model->m_y1;
        m_settings.ymax = m_model->m_y2;
    }
    showSettings();
    // Needed because showSettings blocks the spin box signals that would otherwise refresh the
    // cell sizes.
    showCellSizes();
}

// Collects all widgets again at OK: the format, points, area and check box have no slot that
// stores them earlier.
void ExportDataDialog::readWidgets()
{
    m_settings.format = cbFileType->currentData().toInt();
    m_settings.columns = sbNcols->value();
    m_settings.rows = sbNrows->value();
    m_settings.points = sbNpoints->value();
    m_settings.area = cbArea->currentIndex();
    m_settings.xmin = leXmin->text().toDouble();
    m_settings.xmax = leXmax->text().toDouble();
    m_settings.ymin = leYmin->text().toDouble();
    m_settings.ymax = leYmax->text().toDouble();
    m_settings.excludeInactive = cbExcludeInactiveCells->isChecked();
}

QList<double> ExportDataDialog::options() const
{
    return {double(sbNcols->value()),       double(sbNrows->value()),   double(sbNpoints->value()),
            leXmin->text().toDouble(),       leXmax->text().toDouble(),  leYmin->text().toDouble(),
            leYmax->text().toDouble(),       double(cbArea->currentIndex()),
            cbExcludeInactiveCells->isChecked() ? 1.0 : 0.0};
}

void ExportDataDialog::accept()
{
    // Written as a negated "less than" so that equal bounds are refused too. An empty field counts
    // as 0: 5 with an empty maximum fails, since 5 < 0 is false.
    if (!(leXmin->text().toDouble() < leXmax->text().toDouble())) {
        UserInteraction::warning(QStringLiteral("XMax must be greater than XMin"));
        leXmin->setFocus();
        return;
    }
    if (!(leYmin->text().toDouble() < leYmax->text().toDouble())) {
        UserInteraction::warning(QStringLiteral("YMax must be greater than YMin"));
        leYmin->setFocus();
        return;
    }
    readWidgets();
    bool exported = false;
    if (m_object) {
        // The wait scope ends with this block, before a message is shown.
        WaitScope wait;
        // An empty parameter box has index -1, which is sent as 0.
        exported = m_object->exportToFile(leFile->text(), m_settings.format, std::max(0, cbParameter->currentIndex()),
                                          options());
    }
    if (!exported) {
        UserInteraction::information(QStringLiteral("Failed to export the data to the selected file."));
        // The dialog stays open after a failure, so another file or format can be tried.
        return;
    }
    UserInteraction::information(QStringLiteral("The data has been exported to the selected file."));
    XDialog::accept();
}
