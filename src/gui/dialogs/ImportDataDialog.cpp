/*
 * Lets the user choose a file, a target parameter, an operation and an area, and passes them to
 * the edited package as a DataImportRequest. The first line of a text file selects the format;
 * shapefiles go by their suffix and need companion files. File type and parameter depend on each
 * other: fileTypeChanged and parameterChanged each adjust the other box, with signals blocked so
 * that they do not call each other in turn. The package holds the options between uses:
 * fillFromPackage reads them and accept writes them back before the import runs.
 */
#include "gui/dialogs/ImportDataDialog.h"

#include "core/project/ProjectSession.h"

#include "gui/app/LastFolder.h"
#include "gui/forms/DataToolVariables.h"
#include "gui/dialogs/ExchangeFormatTexts.h"
#include "core/exchange/ArrayExchangeWriting.h"
#include "core/tree/ZItemLink.h"
#include "core/tree/ZObjectData.h"
#include "core/interaction/UserInteraction.h"
#include "core/values/ValueFunctions.h"
#include "gui/dialogs/DataToolDialogs.h"
#include "core/model/DataImportRequest.h"
#include "core/model/PackageDataExchange.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"
#include "core/model/ZModflowPackage.h"
#include "core/shapes/ProjectionFile.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextStream>
#include <QVBoxLayout>

#include <cmath>
#include <exception>
#include <stdexcept>

#include <utility>

namespace {

// Marks a search radius that was not chosen yet; fillFromPackage replaces it with a value derived
// from the grid.
const double kRadiusNotSet = -999999999;
// This code and the next one stand for files that list cells or reaches rather than arrays.
// takeTextFile treats both alike when it picks the parameter.
const int kCellFileAll = 100;
const int kCellFileLayer = 101;

// Pairs a text to look for in the first line of a file with the format code it stands for.
struct FirstLineMarker
{
    const char* text;
    int code;
};

// Markers of the exchange and cell files, in the order they are tested.
const FirstLineMarker kFirstLineMarkers[] = {
    {"#2DMATRIX", 0},          {"#2DMODFLOWARRAY", 1}, {"#3DMODFLOWARRAY", 2},
    {"DSAA", 3},               {"#CSV", 5},            {"ncols", 4},
    {"#CHDCELLS", 101},        {"#DRAINCELLS", 101},   {"#DRTCELLS", 101},
    {"#GHBCELLS", 101},        {"#HFBCells", 101},     {"#ReservoirCells", 100},
    {"#RiverCells", 101},      {"#PeriodData.Reaches", 100}, {"#STR.Reaches", 100},
    {"#Reaches of SFR2 Package", 100}, {"#WELLS", 101},
};

// toInt reports failure through ok, which keeps unreadable text apart from a real 0. "12" passes
// with minimum 1; "0", "12.5" and a number too large for int do not.
bool positiveInteger(const QString& text, int minimum)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= minimum;
}

// The document and body elements are left open on purpose: both users append the closing tags
// themselves, so the manipulation box can put kOperationsTipMore in between.
const char* const kOperationsTip =
    "<html><head/><body><p>The final matrix is obtained by cell-by-cell calculation according to the selected "
    "option:</p><p><span style=\" font-weight:600;\">Replace</span>: [Imported Matrix]</p><p><span style=\" "
    "font-weight:600;\">Add</span>: [Current Matrix] + [Imported Matrix] </p><p><span style=\" "
    "font-weight:600;\">Subtract</span>: [Current Matrix] - [Imported Matrix]</p><p><span style=\" "
    "font-weight:600;\">Multiply</span>: [Current Matrix] * [Imported Matrix]</p><p><span style=\" "
    "font-weight:600;\">Divide</span>: [Current Matrix] / [Imported Matrix] for non-zero cell values of the "
    "imported matrix. </p><p><span style=\" font-weight:600;\">Minimum</span>: min([Current Matrix], [Imported "
    "Matrix]). </p><p><span style=\" font-weight:600;\">Maximum</span>: max([Current Matrix], [Imported Matrix]). "
    "</p>";
const char* const kOperationsTipMore =
    "<p><span style=\" font-weight:600;\">Average: </span>([Current Matrix] + [Imported Matrix]) / 2.</p><p><span "
    "style=\" font-weight:600;\">Create: </span>Create an instance of a package feature, such as a drain or river "
    "cell, if the imported value is not zero.</p><p><br/></p>";
const char* const kRadiusTip =
    "<html><head/><body><p><span style=\" font-size:9pt;\">The preferred search radius. The neighboring data "
    "points within the radius of a grid cell should be used to estimate the value at that cell.  "
    "</span></p></body></html>";
const char* const kPointsTip =
    "<html><head/><body><p><span style=\" font-size:9pt;\">The preferred number of neighboring data points of a "
    "grid cell that should be used to estimate the value at that cell.</span></p></body></html>";

void setImportTip(QWidget* widget, const QString& tip, const QString& whatsThis = QString())
{
    widget->setToolTip(tip);
    widget->setWhatsThis(whatsThis.isEmpty() ? tip : whatsThis);
}

}  // namespace

// Fills the form before the signals are connected, so filling does not start the slots;
// fillFromPackage calls the ones it needs itself. Without a model, or without an edited package,
// the boxes stay empty and accept ends before importing.
ImportDataDialog::ImportDataDialog(QWidget* parent, ZModflowData* model, QString settingsFile)
    : XDialog(parent, std::move(settingsFile)), m_model(model)
{
    WaitScope wait;
    m_SettingsGroup = QStringLiteral("Dialogs/ImportDataDialog");
    buildForm();
    restoreState();
    pbFile->setFixedWidth(pbFile->sizeHint().height());
    // The bar is shown by showProgress only while an import is running.
    progressLabel->hide();
    progressBar->hide();
    m_package = model ? model->packageSet().editedPackage() : nullptr;
    fillFromPackage();
    connect(pbFile, &QPushButton::clicked, this, &ImportDataDialog::FileClicked);
    connect(pbOK, &QPushButton::clicked, this, &ImportDataDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ImportDataDialog::reject);
    connect(pbReset, &QPushButton::clicked, this, &ImportDataDialog::reset);
    connect(cbFileType, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ImportDataDialog::fileTypeChanged);
    connect(cbParameter, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ImportDataDialog::parameterChanged);
    connect(cbLogTransform, &QCheckBox::stateChanged, this, &ImportDataDialog::logTransformChanged);
}

void ImportDataDialog::buildForm()
{
    setObjectName(QStringLiteral("ImportDataDialog"));
    setWindowTitle(QStringLiteral("Import Data"));
    resize(623, 570);
    leFile = new QLineEdit;
    leFile->setPlaceholderText(QStringLiteral("Enter the full path or click [...] to select a file"));
    leFile->setToolTip(QStringLiteral("File to be imported"));
    pbFile = new QPushButton(QStringLiteral("..."));
    pbFile->setToolTip(QStringLiteral("Click this button to select a file to be imported"));
    cbFileType = new QComboBox;
    auto* fileTypeLabel = new QLabel(QStringLiteral("File Type:"));
    const QString surferTip = QStringLiteral("SURFER GRD ﬁles may only be used with regularly spaced model grids.");
    setImportTip(cbFileType, surferTip);
    setImportTip(fileTypeLabel, surferTip);
    auto* source = new QGroupBox(QStringLiteral("Source"));
    auto* sourceGrid = new QGridLayout(source);
    sourceGrid->addWidget(new QLabel(QStringLiteral("File:")), 0, 0);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(leFile);
    fileRow->addWidget(pbFile);
    sourceGrid->addLayout(fileRow, 0, 1);
    sourceGrid->addWidget(fileTypeLabel, 1, 0);
    sourceGrid->addWidget(cbFileType, 1, 1);

    cbParameter = new QComboBox;
    cbParameter->setMaxVisibleItems(20);
    manipulationLabel = new QLabel(QStringLiteral("Manipulation:"));
    manipulationLabel->setObjectName(QStringLiteral("manipulationLabel"));
    setImportTip(manipulationLabel, QString::fromUtf8(kOperationsTip) + QStringLiteral("</body></html>"));
    cbManipulation = new QComboBox;
    // The position in this list is sent as request.manipulation, so the order must stay: Replace
    // is 0 and Power is 8. "Create" is appended later for packages that offer it and becomes 9.
    cbManipulation->addItems({QStringLiteral("Replace"), QStringLiteral("Add"), QStringLiteral("Subtract"),
                              QStringLiteral("Multiply"), QStringLiteral("Divide"), QStringLiteral("Minimum"),
                              QStringLiteral("Maximum"), QStringLiteral("Average"), QStringLiteral("Power")});
    setImportTip(cbManipulation, QString::fromUtf8(kOperationsTip) + QString::fromUtf8(kOperationsTipMore)
                               + QStringLiteral("</body></html>"));
    auto* destination = new QGroupBox(QStringLiteral("Desitination"));
    auto* destinationGrid = new QGridLayout(destination);
    destinationGrid->addWidget(new QLabel(QStringLiteral("Parameter:")), 0, 0);
    destinationGrid->addWidget(cbParameter, 0, 1);
    destinationGrid->addWidget(manipulationLabel, 1, 0);
    destinationGrid->addWidget(cbManipulation, 1, 1);
    destinationGrid->setColumnStretch(1, 1);

    gbStartPosition = new QGroupBox(QStringLiteral("Area of Interest"));
    gbStartPosition->setFlat(true);
    setImportTip(gbStartPosition,
           QStringLiteral("Define the subgrid (by default, the entire grid) \nwhere the data will be imported to."),
           QStringLiteral("Define the subgrid (by default, the entire grid) where the data will be imported to"));
    cbArea = new QComboBox;
    sbStartRow = new QSpinBox;
    sbStartRow->setMinimumWidth(80);
    sbStartColumn = new QSpinBox;
    sbEndRow = new QSpinBox;
    sbEndColumn = new QSpinBox;
    auto* areaGrid = new QGridLayout(gbStartPosition);
    areaGrid->addWidget(new QLabel(QStringLiteral("Target Area:")), 0, 0);
    areaGrid->addWidget(cbArea, 0, 1, 1, 4);
    areaGrid->addWidget(new QLabel(QStringLiteral("Subgrid:")), 1, 0);
    areaGrid->addWidget(new QLabel(QStringLiteral("Start Row (I):")), 1, 1);
    areaGrid->addWidget(sbStartRow, 1, 2);
    areaGrid->addWidget(new QLabel(QStringLiteral("   Start Column (J):")), 1, 3);
    areaGrid->addWidget(sbStartColumn, 1, 4);
    areaGrid->addWidget(new QLabel(QStringLiteral("End Row (I):")), 2, 1);
    areaGrid->addWidget(sbEndRow, 2, 2);
    areaGrid->addWidget(new QLabel(QStringLiteral("   End Column (J):")), 2, 3);
    areaGrid->addWidget(sbEndColumn, 2, 4);

    gbInterpolationParameters = new QGroupBox(QStringLiteral("Interpolation Parameters"));
    gbInterpolationParameters->setFlat(true);
    gbInterpolationParameters->setToolTip(
        QStringLiteral("Defines the parameters for the Modified Inverse Distance interpolation method"));
    leRadius = new QLineEdit;
    auto* radiusLabel = new QLabel(QStringLiteral("Radius:"));
    setImportTip(leRadius, QString::fromUtf8(kRadiusTip));
    setImportTip(radiusLabel, QString::fromUtf8(kRadiusTip));
    sbNumberofPoints = new QSpinBox;
    sbNumberofPoints->setRange(4, 500);
    auto* pointsLabel = new QLabel(QStringLiteral("   Preferred Number of Neighboring Points"));
    setImportTip(sbNumberofPoints, QString::fromUtf8(kPointsTip));
    setImportTip(pointsLabel, QString::fromUtf8(kPointsTip));
    cbLogTransform = new QCheckBox(QStringLiteral("Logarithmic Transform"));
    setImportTip(cbLogTransform, QStringLiteral("Use the log-transformed input values for interpolation. The interpolation\n"
                                          "results are back transformed before assigning to cells."));
    labelReplaceValue = new QLabel(QStringLiteral("   Replace Zero or Negative Values by"));
    labelReplaceValue->setObjectName(QStringLiteral("labelReplaceValue"));
    sbReplaceValue = new QDoubleSpinBox;
    // Set before the range, because a double spin box rounds its limits to its decimals: with the
    // default of two, the lower limit 0.000001 would become 0 and non-positive replacements would
    // be let in.
    sbReplaceValue->setDecimals(6);
    sbReplaceValue->setRange(0.000001, 99.99);
    setImportTip(sbReplaceValue, QStringLiteral("Prior to log-transform the input values, non-positive\ninput values are "
                                          "replaced by the this value."));
    auto* interpolationGrid = new QGridLayout(gbInterpolationParameters);
    interpolationGrid->addWidget(radiusLabel, 0, 0);
    interpolationGrid->addWidget(leRadius, 0, 1);
    interpolationGrid->addWidget(pointsLabel, 0, 2);
    interpolationGrid->addWidget(sbNumberofPoints, 0, 3);
    interpolationGrid->addWidget(cbLogTransform, 1, 0, 1, 2);
    interpolationGrid->addWidget(labelReplaceValue, 1, 2);
    interpolationGrid->addWidget(sbReplaceValue, 1, 3);
    pbReset = new QPushButton(QStringLiteral("Reset Options"));
    setImportTip(pbReset, QStringLiteral("Reset parameters of the Options group"));
    auto* options = new QGroupBox(QStringLiteral("Options"));
    auto* optionsLayout = new QVBoxLayout(options);
    optionsLayout->addWidget(gbStartPosition);
    optionsLayout->addWidget(gbInterpolationParameters);
    auto* resetRow = new QHBoxLayout;
    resetRow->addStretch();
    resetRow->addWidget(pbReset);
    optionsLayout->addLayout(resetRow);

    const DataToolDialogs::ButtonRow row = DataToolDialogs::buttonRow(true);
    progressLabel = row.progressLabel;
    progressBar = row.progressBar;
    pbOK = row.ok;
    pbCancel = row.cancel;
    QHBoxLayout* buttons = row.layout;
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(source);
    layout->addWidget(destination);
    layout->addWidget(options);
    layout->addStretch();
    layout->addLayout(buttons);
    // The tab order follows the form from top to bottom. It is set after the layouts have taken
    // the widgets into the dialog, since setTabOrder needs both widgets in the same window.
    QWidget* order[] = {leFile,         pbFile,          cbFileType,      cbParameter,      cbManipulation,
                        cbArea,         sbStartRow,      sbStartColumn,   sbEndRow,         sbEndColumn,
                        leRadius,       sbNumberofPoints, cbLogTransform, sbReplaceValue,   pbReset,
                        pbOK,           pbCancel};
    // Links each widget to the one before it: the 17 entries give 16 pairs.
    for (std::size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Moves the package's stored options into the widgets. A package can only come from a model, so
// m_model needs no check past the first return. The file type and parameter boxes have to be
// filled before parameterChanged runs, because it compares the two.
void ImportDataDialog::fillFromPackage()
{
    if (!m_package)
        return;
    m_operationFormats = m_package->dataExchange()->GetOperationFormats();
    // The first entry carries the key "all"; polygons and saved views carry their ids. accept
    // sends the key of the chosen entry as the request's area.
    DataToolDialogs::fillAreas(cbArea, m_package, QStringLiteral("Current Layer"), QStringLiteral("all"));
    const int ncol = m_model->GetNumberOfColumns();
    const int nrow = m_model->GetNumberOfRows();
    // Ranges come before values because a spin box clamps what it is given: with its default
    // maximum of 99, an end column of 250 would be cut to 99. The start may lie below 1, outside
    // the grid, whereas the end may not.
    sbStartColumn->setRange(-5000, ncol);
    sbStartRow->setRange(-5000, nrow);
    sbEndColumn->setRange(1, ncol);
    sbEndRow->setRange(1, nrow);
    sbStartColumn->setValue(m_package->startColumn);
    sbStartRow->setValue(m_package->startRow);
    sbEndColumn->setValue(m_package->endColumn);
    sbEndRow->setValue(m_package->endRow);
    if (m_package->radiusOfInfluence == kRadiusNotSet) {
        ZModflowDiscretization* dis = m_model->grid().discretization;
        // The default radius is the diagonal of the grid: total widths of 3000 and 4000 give 5000.
        // It is stored in the package at once, not only on OK. Without a discretization 1000 is
        // used.
        m_package->radiusOfInfluence =
            dis ? roundTo(std::hypot(dis->GetTotalColumnWidth(true), dis->GetTotalRowWidth(true)), 2) : 1000.0;
    }
    leRadius->setText(QString::number(m_package->radiusOfInfluence, 'g', 15));
    gbStartPosition->setEnabled(m_package->importAreaEnabled);
    cbManipulation->setEnabled(m_package->importOperationEnabled);
    manipulationLabel->setEnabled(m_package->importOperationEnabled);
    sbReplaceValue->setValue(m_package->replaceValue);
    cbLogTransform->setChecked(m_package->logTransform);
    sbNumberofPoints->setValue(m_package->numberofNeighbors);
    for (const ExchangeFormat& format : m_package->getImportFormats())
        cbFileType->addItem(ExchangeFormatTexts::filter(format), format.code);
    const int stored = cbFileType->findData(m_model->exchangeSettings().importFormat);
    // If the package does not offer the format of the last import, the first one is selected.
    cbFileType->setCurrentIndex(stored >= 0 ? stored : 0);
    const int code = currentCode();
    gbInterpolationParameters->setEnabled(code == 4 || code == 5 || code == 6);
    for (const auto& variable : DataToolVariables::importedBy(m_package))
        cbParameter->addItem(variable.first, variable.second);
    // Called by hand as no signal is connected yet. Besides matching the format to the first
    // parameter, it builds m_fileFilter, which the file dialog would otherwise get empty.
    parameterChanged(0);
    logTransformChanged(cbLogTransform->checkState());
    if (m_package->createOperation)
        cbManipulation->addItem(QStringLiteral("Create"));
}

// An empty box must give -1: its missing item data would convert to 0, which is a real format
// code.
int ImportDataDialog::currentCode() const
{
    return cbFileType->currentIndex() >= 0 ? cbFileType->currentData().toInt() : -1;
}

bool ImportDataDialog::operationFormat(int code) const
{
    return m_operationFormats.contains(code);
}

// Label and box are switched together, and only formats listed by the package's
// GetOperationFormats permit a manipulation.
void ImportDataDialog::enableOperation(int code)
{
    manipulationLabel->setEnabled(operationFormat(code));
    cbManipulation->setEnabled(operationFormat(code));
}

// Selects a format without running fileTypeChanged, which could move the parameter the caller has
// just settled. Callers therefore update the dependent widgets themselves. Returns false, with the
// box unchanged, when the package does not offer the code.
bool ImportDataDialog::selectFormat(int code)
{
    const int index = cbFileType->findData(code);
    if (index < 0)
        return false;
    const QSignalBlocker blocker(cbFileType);
    cbFileType->setCurrentIndex(index);
    return true;
}

// Looks for a known marker first, anywhere in the line and in any letter case: "ncols 50" gives 4.
// Only then are bare grid dimensions tried. Returns -1 for anything else, including an empty line.
int ImportDataDialog::formatOfFirstLine(const QString& line)
{
    const QString upper = line.toUpper();
    for (const FirstLineMarker& marker : kFirstLineMarkers)
        if (upper.contains(QString::fromLatin1(marker.text), Qt::CaseInsensitive))
            return marker.code;
    // Splits at commas and white space and drops empty parts, so "20, 30" yields two parts, not
    // three.
    const QStringList parts = line.split(QRegularExpression(QStringLiteral("[,\\s]")), Qt::SkipEmptyParts);
    // Two positive whole numbers are taken as the head of a 2D matrix: "20 30" gives 0, while
    // "20.5 30" is not recognised.
    if (parts.size() == 2 && positiveInteger(parts[0], 1) && positiveInteger(parts[1], 1))
        return 0;
    // Three positive whole numbers are taken as the head of a 3D array, so "20 30 3" gives 2. A
    // fourth part is allowed and its content is not looked at.
    if ((parts.size() == 3 || parts.size() == 4) && positiveInteger(parts[0], 1) && positiveInteger(parts[1], 1)
        && positiveInteger(parts[2], 1))
        return 2;
    return -1;
}

// Asks for a file and sets the form to match it; nothing is imported before OK. Failures thrown
// while the file is examined end here as messages.
void ImportDataDialog::FileClicked()
{
    const QString fileName = UserInteraction::current().openFileName(QStringLiteral("Open File"), m_fileFilter);
    if (fileName.simplified().isEmpty())
        return;
    // Done before the file is examined, so the folder is remembered even if the file is then
    // refused.
    LastFolder(settingsFilePath()).remember(QFileInfo(fileName).absolutePath());
    try {
        // The suffix decides because a shapefile is binary and has no first line to test.
        if (QFileInfo(fileName).suffix().toLower() == QLatin1String("shp"))
            takeShapefile(fileName);
        else
            takeTextFile(fileName);
    } catch (const std::runtime_error& error) {
        UserInteraction::warning(QStringLiteral("Runtime error: ") + QString::fromLocal8Bit(error.what()));
    } catch (const std::exception& error) {
        UserInteraction::warning(QStringLiteral("Error: ") + QString::fromLocal8Bit(error.what()));
    } catch (...) {
        UserInteraction::warning(QStringLiteral("Unknown failure occurred. Possible memory corruption or incorrect file."));
    }
}

// Only the first line is read. A file that cannot be opened or recognised leaves the form as it
// was. Otherwise the parameter is set before the format, because changing the parameter runs
// parameterChanged, which may select a format of its own; the detected format has to have the last
// word.
void ImportDataDialog::takeTextFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        UserInteraction::error(QStringLiteral("Could not open the selected file for reading.\n"));
        return;
    }
    QTextStream in(&file);
    const int code = formatOfFirstLine(in.readLine());
    if (code < 0) {
        UserInteraction::warning(QStringLiteral("The format of the selected file is invalid."));
        return;
    }
    leFile->setText(fileName);
    cbParameter->setCurrentIndex(0);
    const bool cellFile = code == kCellFileAll || code == kCellFileLayer;
    // If the package's import list differs in length from its variables, an array file goes to the
    // second parameter, index 1, while a cell file stays at the first.
    if (!cellFile && m_package && m_package->getImportVariables().size() != m_package->getVariables(0, 0, 0).size()
        && cbParameter->count() >= 2)
        cbParameter->setCurrentIndex(1);
    if (selectFormat(code))
        gbInterpolationParameters->setEnabled(code == 4 || code == 5 || code == 6);
    enableOperation(code);
}

void ImportDataDialog::takeShapefile(const QString& fileName)
{
    if (!shapefileCompanionsUsable(fileName) || cbFileType->findData(6) < 0) {
        UserInteraction::warning(QStringLiteral("The format of the selected file is invalid."));
        return;
    }
    leFile->setText(fileName);
    // Signals are left on here: fileTypeChanged then enables the interpolation group and moves to
    // a parameter that accepts a shapefile.
    cbFileType->setCurrentIndex(cbFileType->findData(6));
}

// Checks the files that must lie next to the shapefile under the same base name: "wells.v2.shp"
// needs "wells.v2.dbf". The attribute table is always required, the projection file only when
// coordinates must be transformed to the map. Each failed check shows its own message.
bool ImportDataDialog::shapefileCompanionsUsable(const QString& fileName) const
{
    const QFileInfo info(fileName);
    const QString dir = info.absolutePath();
    const QString base = info.completeBaseName();
    LastFolder(settingsFilePath()).remember(dir);
    // Reports the absent file and returns false, so a check can report and leave in one statement.
    const auto missing = [&](const QString& suffix) {
        UserInteraction::error(QStringLiteral("Could not find the required file '") + base + suffix
                               + QStringLiteral("' in '") + dir + QStringLiteral("'"));
        return false;
    };
    if (!QFileInfo::exists(QDir(dir).filePath(base + QStringLiteral(".dbf"))))
        return missing(QStringLiteral(".dbf"));
    const ProjectSession* session = m_model ? m_model->sessionLink().session() : nullptr;
    // Any coordinate system id other than 0 counts as cartesian and needs no projection. Without a
    // session the id is unknown and the projection file is demanded.
    const bool cartesian = session && session->coordinateSystemId != 0;
    if (cartesian)
        return true;
    const QString projection = QDir(dir).filePath(base + QStringLiteral(".prj"));
    if (!QFileInfo::exists(projection))
        return missing(QStringLiteral(".prj"));
    // The projection file must also yield a transformation; its mere presence is not enough.
    if (!ProjectionFile::transformationToMap(projection)) {
        UserInteraction::error(QStringLiteral("The file '") + base
                               + QStringLiteral(".prj' does not contain valid projection information."));
        return false;
    }
    return true;
}

// Makes the parameter follow the file type. If the current parameter accepts the format it is
// kept; otherwise the first one that does is selected. Say parameter 0 accepts formats 0 and 1,
// and parameter 1 accepts 5: choosing 5 moves from parameter 0 to 1. If none accepts it, the
// parameter stays.
void ImportDataDialog::fileTypeChanged(int index)
{
    const int code = cbFileType->itemData(index).toInt();
    gbInterpolationParameters->setEnabled(code == 4 || code == 5 || code == 6);
    enableOperation(code);
    if (!m_package)
        return;
    const QMap<int, QList<int>> fields = m_package->dataExchange()->GetImportFields();
    if (fields.value(cbParameter->currentIndex()).contains(code))
        return;
    for (int parameter = 0; parameter < cbParameter->count(); ++parameter) {
        if (fields.value(parameter).contains(code)) {
            // Keeps parameterChanged from answering a change that was made to suit the format.
            const QSignalBlocker blocker(cbParameter);
            cbParameter->setCurrentIndex(parameter);
            return;
        }
    }
}

// The counterpart of fileTypeChanged: the current format is kept if the new parameter accepts it,
// otherwise the first accepted one in the box is selected. A parameter without an entry in the map
// has an empty list, and then the format stays.
void ImportDataDialog::parameterChanged(int index)
{
    if (!m_package)
        return;
    const QList<int> accepted = m_package->dataExchange()->GetImportFields().value(index);
    m_fileFilter = ExchangeFormatTexts::filters(m_package->getImportFormats()).join(QStringLiteral(";;"));
    if (accepted.contains(currentCode()))
        return;
    for (int item = 0; item < cbFileType->count(); ++item) {
        const int code = cbFileType->itemData(item).toInt();
        if (accepted.contains(code)) {
            selectFormat(code);
            enableOperation(code);
            return;
        }
    }
}

// State 0 is an unchecked box. The replacement value matters only when logarithms are taken.
void ImportDataDialog::logTransformChanged(int state)
{
    labelReplaceValue->setEnabled(state != 0);
    sbReplaceValue->setEnabled(state != 0);
}

// Selects the whole grid, since the end boxes have the grid's row and column counts as their
// maximum. The radius goes back to the value held by the package, which is the one from the last
// accepted input and not necessarily the grid diagonal.
void ImportDataDialog::reset()
{
    sbStartRow->setValue(1);
    sbStartColumn->setValue(1);
    sbEndRow->setValue(sbEndRow->maximum());
    sbEndColumn->setValue(sbEndColumn->maximum());
    cbLogTransform->setChecked(false);
    sbReplaceValue->setValue(0.01);
    sbNumberofPoints->setValue(30);
    if (m_package)
        leRadius->setText(QString::number(m_package->radiusOfInfluence, 'g', 15));
}

// Called from within the import. The bar is visible while value is below maximum: 40 of 100 shows
// it, 100 of 100 hides it.
void ImportDataDialog::showProgress(int value, int maximum)
{
    progressLabel->setVisible(value < maximum);
    progressBar->setVisible(value < maximum);
    progressBar->setRange(0, maximum);
    progressBar->setValue(value);
    // Lets the bar repaint while the import keeps the thread busy. User input is held back, so OK
    // or Cancel cannot be pressed in the middle of an import.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Asks for the attribute only when there is a choice: a single column is taken without a question,
// and no columns give an empty name. Needs m_package, which accept has checked before. When the
// question is cancelled, the package keeps its previous column and the import does not start.
bool ImportDataDialog::chooseShapefileColumn(const QString& fileName)
{
    const QStringList columns = ZModflowPackage::shapefileColumns(fileName);
    bool ok = true;
    const QString chosen = columns.size() <= 1
                               ? columns.value(0)
                               : QInputDialog::getItem(this, QStringLiteral("Import Shapefile"),
                                                       QStringLiteral("Attribute:"), columns, 0, false, &ok);
    if (ok)
        m_package->setShapefileColumn(chosen);
    return ok;
}

// Runs in three stages: check the input, store the options in the package, then import. All input
// checks come before the first write, so refused input changes nothing. Equal start and end are
// accepted and mean a single row or column.
void ImportDataDialog::accept()
{
    if (sbEndRow->value() < sbStartRow->value()) {
        UserInteraction::warning(QStringLiteral("End Row must be >= Start Row"));
        return;
    }
    if (sbEndColumn->value() < sbStartColumn->value()) {
        UserInteraction::warning(QStringLiteral("End Column must be >= Start Column"));
        return;
    }
    // An empty field converts to 0 and passes the check below.
    const double radius = leRadius->text().toDouble();
    if (radius < 0) {
        UserInteraction::warning(QStringLiteral("Radius must be >= 0"));
        return;
    }
    if (!QFileInfo::exists(leFile->text())) {
        UserInteraction::warning(QStringLiteral("The file '%1' does not exist.").arg(leFile->text()));
        return;
    }
    if (!m_package)
        return;
    // From here on the options are kept in the package, even if the column question is cancelled
    // or the import fails, and the next dialog starts with them.
    m_package->importAreaEnabled = gbStartPosition->isEnabled();
    m_package->importOperationEnabled = cbManipulation->isEnabled();
    m_package->replaceValue = sbReplaceValue->value();
    m_package->logTransform = cbLogTransform->isChecked();
    m_package->numberofNeighbors = sbNumberofPoints->value();
    m_package->startColumn = sbStartColumn->value();
    m_package->startRow = sbStartRow->value();
    m_package->endColumn = sbEndColumn->value();
    m_package->endRow = sbEndRow->value();
    m_package->radiusOfInfluence = radius;

    const int code = currentCode();
    // The box can remain checked while its group is disabled for a format that is not
    // interpolated; the logarithm is then not used.
    const bool logValues = cbLogTransform->isChecked() && gbInterpolationParameters->isEnabled();
    const QString area = cbArea->currentData().toString();
    if (code == ArrayExchange::Shapefile && !chooseShapefileColumn(leFile->text()))
        return;
    DataImportRequest request;
    request.fileName = leFile->text();
    request.format = code;
    // Parameter and manipulation are sent as positions in their boxes, not as texts.
    request.variable = cbParameter->currentIndex();
    request.manipulation = cbManipulation->currentIndex();
    request.firstRow = sbStartRow->value();
    request.firstColumn = sbStartColumn->value();
    request.lastRow = sbEndRow->value();
    request.lastColumn = sbEndColumn->value();
    request.neighbours = sbNumberofPoints->value();
    request.radius = radius;
    request.logValues = logValues;
    request.replacement = sbReplaceValue->value();
    request.area = area;
    // Refers to this dialog, so the callback may be used only while the dialog exists.
    request.progress = [this](int value, int maximum) { showProgress(value, maximum); };
    const bool imported = m_package->dataExchange()->ImportData(request);
    // Hides the bar also when the import stopped before reaching its maximum.
    progressLabel->hide();
    progressBar->hide();
    // After a failed import the dialog stays open with its entries, and neither the format is
    // remembered nor a change announced.
    if (!imported)
        return;
    if (m_model->modelItem() && m_package->notifiesCellDataChanged()) {
        m_model->modelItem()->EmitCellDataChanged(m_package->m_qsObjectType);
        m_package->setCellDataChangedMark(true);
    }
    // Changes only the import format in a copy, so the export settings held in the same structure
    // are kept. The next import dialog preselects this format.
    ZModflowData::ExchangeSettings exchange = m_model->exchangeSettings();
    exchange.importFormat = code;
    m_model->setExchangeSettings(exchange);
    XDialog::accept();
}
