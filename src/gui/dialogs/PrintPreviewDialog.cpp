/*
 * Shows one image as a printed page and sends it to a printer, with paper, margin, caption, font
 * and logo chosen beside the preview. The preview and the Print button share one path: Print picks
 * the mode, printPage applies the boxes to the printer and computes the layout, and paintPage
 * draws it. A refreshed preview asks for its page through paintRequested, which leads back to
 * Print. The drawing code reads the choices straight from the controls; restoreState fills them
 * from the settings file and saveState writes them back when the dialog is closed.
 */
#include "gui/dialogs/PrintPreviewDialog.h"

#include "gui/app/LastFolder.h"
#include "gui/app/InterfaceSettings.h"
#include "core/app/SettingsFile.h"
#include "core/app/AppGlobals.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/StoredWindowGeometry.h"
#include "core/values/BoundedPicture.h"
#include "core/values/XDataStream.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

const double kMarginInches[] = {0.5, 1.0, 1.5};

struct PaperEntry
{
    int id;
    const char* label;
};

// The ids are QPageSize::PageSizeId values as plain numbers: PrinterChanged compares them with
// QPageSize::id and setPrinterOptions casts them back, so they must agree with the enum of the Qt
// in use. Rows are found by id, so their order is free.
const PaperEntry kPapers[] = {
    {0, "A4 (210 x 297 mm)"}, {1, "B5 (176 x 250 mm)"}, {2, "Letter (8.5 x 11 inches)"},
    {3, "Legal (8.5 x 14 inches)"}, {4, "Executive (7.5 x 10 inches)"}, {5, "A0 (841 x 1189 mm)"},
    {6, "A1 (594 x 841 mm)"}, {7, "A2 (420 x 594 mm)"}, {8, "A3 (297 x 420 mm)"}, {9, "A5 (148 x 210 mm)"},
    {10, "A6 (105 x 148 mm)"}, {11, "A7 (74 x 105 mm)"}, {12, "A8 (52 x 74 mm)"}, {13, "A9 (37 x 52 mm)"},
    {14, "B0 (1000 x 1414 mm)"}, {15, "B1 (707 x 1000 mm)"}, {16, "B10 (31 x 44 mm)"},
    {17, "B2 (500 x 707 mm)"}, {18, "B3 (353 x 500 mm)"}, {19, "B4 (250 x 353 mm)"},
    {20, "B6 (125 x 176 mm)"}, {21, "B7 (88 x 125 mm)"}, {22, "B8 (62 x 88 mm)"}, {23, "B9 (33 x 62 mm)"},
    {24, "C5E (163 x 229 mm)"}, {25, "U.S. Common 10 Envelope (105 x 241 mm)"}, {26, "DLE (110 x 220 mm)"},
    {27, "Folio (210 x 330 mm)"}, {28, "Ledger (431.8 x 279.4 mm)"}, {29, "Tabloid (11 x 17 inches)"},
};

// The paper sizes offered when a printer reports none.
const int kFallbackPapers[] = {8, 0, 2, 29};

QLabel* sectionLabel(const QString& text, QWidget* parent, QVBoxLayout* layout)
{
    auto* label = new QLabel(text, parent);
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(label);
    layout->addWidget(line);
    return label;
}

}  // namespace

// The order of the steps matters: the form must exist before its boxes are filled, and the boxes
// need their items before restoreState can select among them.
PrintPreviewDialog::PrintPreviewDialog(const QImage& image, QString settingsFile, QWidget* parent,
                                       Qt::WindowFlags flags)
    : QDialog(parent, flags), m_Image(image), m_settingsFile(std::move(settingsFile))
{
    setupForm();
    // Set before applyLocaleUnits, which reads it through isImperial to choose between inches and
    // millimetres.
    m_Locale = defaultLocaleCopy;
    fillPrinters();
    fillOrientations();
    m_Font = QFont(QStringLiteral("Arial"), 12);
    m_TimerId = 0;
    applyLocaleUnits();
    restoreState();
    // Connected after restoreState, so the values it puts into the controls, and the preview
    // update inside PrinterChanged, do not paint half-restored pages. The update below then draws
    // the first one.
    connectControls();
    PrintPreview->updatePreview();
}

PrintPreviewDialog::~PrintPreviewDialog() = default;

// An empty result means the table has no such id; PrinterChanged uses that to leave the size out
// of the paper box.
QString PrintPreviewDialog::paperLabel(int id)
{
    for (const PaperEntry& paper : kPapers)
        if (paper.id == id)
            return QString::fromLatin1(paper.label);
    return QString();
}

void PrintPreviewDialog::setupForm()
{
    setObjectName(QStringLiteral("PrintPreviewDialog"));
    setWindowTitle(tr("Print"));
    resize(947, 622);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));

    splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("splitter"));
    gpControl = new QGroupBox(splitter);
    gpControl->setObjectName(QStringLiteral("gpControl"));
    // The control column stops growing here, so further width of the dialog goes to the preview.
    gpControl->setMaximumWidth(300);
    PrintPreview = new QPrintPreviewWidget(splitter);
    PrintPreview->setObjectName(QStringLiteral("PrintPreview"));
    PrintPreview->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    splitter->addWidget(gpControl);
    splitter->addWidget(PrintPreview);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    auto* controls = new QVBoxLayout(gpControl);
    pbPrint = new QPushButton(gpControl);
    pbPrint->setObjectName(QStringLiteral("pbPrint"));
    const QIcon printIcon(QStringLiteral(":/images/print.png"));
    // A QIcon made from a file that does not exist is still not null, so the available sizes tell
    // whether the picture was found. Without it the button falls back to text.
    if (printIcon.availableSizes().isEmpty())
        pbPrint->setText(tr("Print"));
    else
        pbPrint->setIcon(printIcon);
    pbPrint->setIconSize(QSize(32, 32));
    pbPrint->setMinimumSize(64, 64);
    auto* printRow = new QHBoxLayout;
    printRow->addWidget(pbPrint);
    printRow->addWidget(new QLabel(tr("  Print"), gpControl));
    printRow->addStretch();
    controls->addLayout(printRow);
    copies = new QSpinBox(gpControl);
    copies->setObjectName(QStringLiteral("copies"));
    copies->setRange(1, 999);
    auto* copiesRow = new QHBoxLayout;
    copiesRow->addWidget(new QLabel(tr("  Copies:"), gpControl));
    copiesRow->addWidget(copies);
    controls->addLayout(copiesRow);

    sectionLabel(tr("Printer"), gpControl, controls);
    cbPrinter = new QComboBox(gpControl);
    cbPrinter->setObjectName(QStringLiteral("cbPrinter"));
    cbPrinter->setMaxVisibleItems(20);
    controls->addWidget(cbPrinter);

    sectionLabel(tr("Settings"), gpControl, controls);
    cbOrientation = new QComboBox(gpControl);
    cbOrientation->setObjectName(QStringLiteral("cbOrientation"));
    cbMargin = new QComboBox(gpControl);
    cbMargin->setObjectName(QStringLiteral("cbMargin"));
    cbPaper = new QComboBox(gpControl);
    cbPaper->setObjectName(QStringLiteral("cbPaper"));
    cbPrintMode = new QComboBox(gpControl);
    cbPrintMode->setObjectName(QStringLiteral("cbPrintMode"));
    fillPrintModes();
    for (QWidget* combo : std::initializer_list<QWidget*>{cbOrientation, cbMargin, cbPaper, cbPrintMode})
        controls->addWidget(combo);

    sectionLabel(tr("Caption"), gpControl, controls);
    sbCaptionHeight = new QDoubleSpinBox(gpControl);
    sbCaptionHeight->setObjectName(QStringLiteral("sbCaptionHeight"));
    sbCaptionHeight->setDecimals(1);
    pbFont = new QPushButton(tr("Select Font..."), gpControl);
    pbFont->setObjectName(QStringLiteral("pbFont"));
    auto* captionRow = new QHBoxLayout;
    captionRow->addWidget(new QLabel(tr("Height:"), gpControl));
    captionRow->addWidget(sbCaptionHeight);
    captionRow->addWidget(pbFont);
    controls->addLayout(captionRow);
    captionEdit = new QPlainTextEdit(gpControl);
    captionEdit->setObjectName(QStringLiteral("captionEdit"));
    captionEdit->setMinimumHeight(50);
    controls->addWidget(captionEdit);

    sectionLabel(tr("Logo"), gpControl, controls);
    cbLogo = new QCheckBox(tr("On"), gpControl);
    cbLogo->setObjectName(QStringLiteral("cbLogo"));
    pbOpenLogo = new QPushButton(tr("Select Logo..."), gpControl);
    pbOpenLogo->setObjectName(QStringLiteral("pbOpenLogo"));
    auto* logoRow = new QHBoxLayout;
    logoRow->addWidget(cbLogo);
    logoRow->addWidget(pbOpenLogo);
    controls->addLayout(logoRow);
    controls->addStretch();
    pbClose = new QPushButton(tr("Close"), gpControl);
    pbClose->setObjectName(QStringLiteral("pbClose"));
    controls->addWidget(pbClose);

    // The pairs form one chain, each starting with the widget that ended the one before. A new
    // control has to be linked in between its neighbours, and after both have been created.
    setTabOrder(pbPrint, copies);
    setTabOrder(copies, cbPrinter);
    setTabOrder(cbPrinter, cbOrientation);
    setTabOrder(cbOrientation, cbMargin);
    setTabOrder(cbMargin, cbPaper);
    setTabOrder(cbPaper, cbPrintMode);
    setTabOrder(cbPrintMode, sbCaptionHeight);
    setTabOrder(sbCaptionHeight, pbFont);
    setTabOrder(pbFont, captionEdit);
    setTabOrder(captionEdit, cbLogo);
    setTabOrder(cbLogo, pbOpenLogo);
    setTabOrder(pbOpenLogo, pbClose);
}

// Print and saveState use the row of an item rather than its data, so the order of the items must
// agree with the values of PrintMode. Runs again on a change of language, when the row chosen
// before is kept.
void PrintPreviewDialog::fillPrintModes()
{
    const int current = cbPrintMode->currentIndex();
    cbPrintMode->clear();
    cbPrintMode->addItem(tr("Resize Image to Fit Page"), int(ResizeImage));
    cbPrintMode->addItem(tr("Crop Image "), int(CropImage));
    // On the first call the box was empty and its index -1, which becomes row 0.
    cbPrintMode->setCurrentIndex(std::max(0, current));
}

// Row i of cbPrinter is entry i of m_Printers; PrinterChanged and PrintClicked rely on this, so
// the box must not be sorted or given extra rows.
void PrintPreviewDialog::fillPrinters()
{
    m_Printers = QPrinterInfo::availablePrinters();
    int selected = 0;
    for (int i = 0; i < m_Printers.size(); ++i) {
        cbPrinter->addItem(m_Printers.at(i).printerName());
        if (m_Printers.at(i).isDefault())
            selected = i;
    }
    if (!m_Printers.isEmpty())
        cbPrinter->setCurrentIndex(selected);
    // Without a printer, printing is switched off but the paper, margin and caption controls still
    // work on the preview.
    const bool canPrint = !m_Printers.isEmpty();
    pbPrint->setEnabled(canPrint);
    copies->setEnabled(canPrint);
    cbPrinter->setEnabled(canPrint);
}

void PrintPreviewDialog::fillOrientations()
{
    // The numbers are what the settings file stores and what setPrinterOptions tests: 1 is
    // landscape, and other values give portrait.
    cbOrientation->addItem(tr("Portrait Orientation"), 0);
    cbOrientation->addItem(tr("Landscape Orientation"), 1);
}

bool PrintPreviewDialog::isImperial() const
{
    // Just the US system counts as imperial; a locale with the UK system gets millimetres.
    return m_Locale.measurementSystem() == QLocale::ImperialUSSystem;
}

void PrintPreviewDialog::applyLocaleUnits()
{
    // Clearing and refilling puts the margin back on its first row, the narrow one.
    cbMargin->clear();
    if (isImperial()) {
        cbMargin->addItems({tr("Narrow Margin (0.5\")"), tr("Regular Margin (1\")"), tr("Wide Margin (1.5\")")});
        sbCaptionHeight->setSuffix(QStringLiteral("\""));
        // The range comes before the value, since a spin box clamps a value to the range it has at
        // that moment.
        sbCaptionHeight->setRange(0.1, 3);
        sbCaptionHeight->setSingleStep(0.1);
        sbCaptionHeight->setValue(0.5);
    } else {
        cbMargin->addItems({tr("Narrow Margin (12.5 mm)"), tr("Regular Margin (25 mm)"), tr("Wide Margin (38 mm)")});
        sbCaptionHeight->setSuffix(QStringLiteral("mm"));
        sbCaptionHeight->setRange(3, 75);
        sbCaptionHeight->setSingleStep(1);
        sbCaptionHeight->setValue(12);
    }
}

void PrintPreviewDialog::connectControls()
{
    // The activated signal comes from a choice by the user and not from setCurrentIndex or clear,
    // so refilling the paper box in PrinterChanged does not redraw the page for its own steps.
    const auto activated = QOverload<int>::of(&QComboBox::activated);
    connect(cbPrinter, activated, this, &PrintPreviewDialog::PrinterChanged);
    for (QComboBox* combo : {cbPaper, cbPrintMode, cbOrientation, cbMargin})
        connect(combo, activated, PrintPreview, &QPrintPreviewWidget::updatePreview);
    connect(sbCaptionHeight, QOverload<double>::of(&QDoubleSpinBox::valueChanged), PrintPreview,
            &QPrintPreviewWidget::updatePreview);
    connect(cbLogo, &QCheckBox::clicked, PrintPreview, &QPrintPreviewWidget::updatePreview);
    // updatePreview emits this signal with the preview's own printer, so Print serves both the
    // screen and the paper.
    connect(PrintPreview, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewDialog::Print);
    // Typing goes through the delay of SettingChanged instead of redrawing the page at each key.
    connect(captionEdit, &QPlainTextEdit::textChanged, this, &PrintPreviewDialog::SettingChanged);
    connect(pbFont, &QPushButton::clicked, this, &PrintPreviewDialog::FontClicked);
    connect(pbOpenLogo, &QPushButton::clicked, this, &PrintPreviewDialog::OpenLogoClicked);
    connect(pbPrint, &QPushButton::clicked, this, &PrintPreviewDialog::PrintClicked);
    connect(pbClose, &QPushButton::clicked, this, &PrintPreviewDialog::reject);
}

QString PrintPreviewDialog::settingsGroup() const
{
    return QStringLiteral("PrintPreviewDialog");
}

void PrintPreviewDialog::selectItemWithData(QComboBox* combo, const QVariant& data)
{
    // A stored value that the box does not offer, such as a paper size of another printer, leaves
    // the present selection as it is.
    const int index = combo->findData(data);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

void PrintPreviewDialog::restoreState()
{
    using Keys = InterfaceSettings;
    const QString group = settingsGroup();
    StoredWindowGeometry(m_settingsFile, group).restore(this);
    if (m_settingsFile.isEmpty())
        return;
    SettingsFile settings(m_settingsFile);
    // A printer that is no longer installed is not found, and the default chosen by fillPrinters
    // stays selected.
    const int printer = cbPrinter->findText(settings.value(Keys::printer, group), Qt::MatchExactly);
    if (printer >= 0)
        cbPrinter->setCurrentIndex(printer);
    // Has to run before the paper size is restored, because it clears and refills cbPaper. With no
    // printer the index is -1 and the fallback papers are listed.
    PrinterChanged(cbPrinter->currentIndex());
    if (settings.contains(Keys::paperSize, group))
        selectItemWithData(cbPaper, settings.value(Keys::paperSize, group));
    if (settings.contains(Keys::paperOrientation, group))
        selectItemWithData(cbOrientation, settings.value(Keys::paperOrientation, group));
    cbLogo->setChecked(settings.value(Keys::printLogoShown, group));
    captionEdit->setPlainText(settings.value(Keys::printCaption, group));
    cbPrintMode->setCurrentIndex(settings.value(Keys::printMode, group) == CropImage ? 1 : 0);
    // A stored logo comes first; otherwise the picture beside the program is tried. If neither can
    // be read, m_Logo is null, which pageLayout and paintPage check for.
    if (settings.contains(Keys::printLogo, group))
        m_Logo = BoundedPicture::fromBytes(settings.value(Keys::printLogo, group), BoundedPicture::kMostStoredPixels, "PNG");
    else
        m_Logo = QImage(QCoreApplication::applicationDirPath() + QStringLiteral("/Vantrel_Logo.png"));
    if (settings.contains(Keys::printFont, group)) {
        XDataStream stream(settings.value(Keys::printFont, group));
        // Read into a local font first, so damaged bytes leave m_Font at the value set in the
        // constructor.
        QFont font;
        stream >> font;
        if (stream.status() == QDataStream::Ok)
            m_Font = font;
    }
    // The key's default is in millimetres; imperial units start from half an inch.
    const double defaultHeight = isImperial() ? 0.5 : Keys::printCaptionHeight.defaultValue();
    // The number has no unit of its own: it is taken in the unit the box shows, just as saveState
    // wrote it.
    sbCaptionHeight->setValue(settings.valueOr(Keys::printCaptionHeight, defaultHeight, group));
    sbCaptionHeight->setSingleStep(isImperial() ? 0.1 : 1);
}

// Called from reject and closeEvent. Without a settings file the part after the window geometry is
// skipped.
void PrintPreviewDialog::saveState()
{
    using Keys = InterfaceSettings;
    const QString group = settingsGroup();
    StoredWindowGeometry(m_settingsFile, group).store(this);
    if (m_settingsFile.isEmpty())
        return;
    SettingsFile settings(m_settingsFile);
    settings.setValue(Keys::tableStateVersion, 3, group);
    if (cbPrinter->currentIndex() >= 0)
        settings.setValue(Keys::printer, cbPrinter->currentText(), group);
    settings.setValue(Keys::paperSize, cbPaper->currentData().toInt(), group);
    settings.setValue(Keys::paperOrientation, cbOrientation->currentData().toInt(), group);
    settings.setValue(Keys::printLogoShown, cbLogo->isChecked(), group);
    settings.setValue(Keys::printCaptionHeight, sbCaptionHeight->value(), group);
    settings.setValue(Keys::printCaption, captionEdit->toPlainText(), group);
    settings.setValue(Keys::printMode, cbPrintMode->currentIndex(), group);
    // With no logo the entry is not touched, so a picture stored earlier remains.
    if (!m_Logo.isNull()) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        m_Logo.save(&buffer, "PNG");
        settings.setValue(Keys::printLogo, png, group);
    }
    // The inner block ends the stream before the bytes are handed to the settings; restoreState
    // reads them back through the same stream class.
    QByteArray font;
    {
        XDataStream stream(&font, QIODevice::WriteOnly);
        stream << m_Font;
    }
    settings.setValue(Keys::printFont, font, group);
}

// The Close button and the Escape key both arrive here, so leaving the dialog either way keeps the
// settings.
void PrintPreviewDialog::reject()
{
    saveState();
    QDialog::reject();
}

void PrintPreviewDialog::closeEvent(QCloseEvent* event)
{
    // QDialog::closeEvent calls reject while the dialog is visible, which then stores the same
    // state once more.
    saveState();
    QDialog::closeEvent(event);
}

void PrintPreviewDialog::languageChange()
{
    setWindowTitle(tr("Print"));
    fillPrintModes();
}

QList<QPageSize> PrintPreviewDialog::supportedPageSizes(int printerIndex) const
{
    // The index is -1 when cbPrinter is empty; the empty list then makes PrinterChanged offer the
    // fallback papers.
    if (printerIndex < 0 || printerIndex >= m_Printers.size())
        return {};
    return m_Printers.at(printerIndex).supportedPageSizes();
}

int PrintPreviewDialog::defaultPageSizeId(int printerIndex) const
{
    if (printerIndex < 0 || printerIndex >= m_Printers.size())
        return -1;
    // A temporary printer is built just to read the page size it starts with; -1 above stands for
    // no default.
    const QPrinter printer(m_Printers.at(printerIndex));
    return printer.pageLayout().pageSize().id();
}

// Rebuilds the paper box for the printer in that row and selects its default paper, or the first
// row if the default is not listed. A paper chosen before is lost, so restoreState selects the
// stored one afterwards.
void PrintPreviewDialog::PrinterChanged(int index)
{
    cbPaper->clear();
    const QList<QPageSize> sizes = supportedPageSizes(index);
    const int defaultId = sizes.isEmpty() ? -1 : defaultPageSizeId(index);
    int selected = 0;
    for (const QPageSize& size : sizes) {
        const int id = size.id();
        const QString label = paperLabel(id);
        // Skips sizes without a label, and a second size with an id already listed.
        if (label.isEmpty() || cbPaper->findData(id) >= 0)
            continue;
        // The count before addItem is the row the new item gets: with two papers listed, the third
        // goes to row 2.
        if (id == defaultId)
            selected = cbPaper->count();
        cbPaper->addItem(label, id);
    }
    if (sizes.isEmpty())
        for (int id : kFallbackPapers)
            cbPaper->addItem(paperLabel(id), id);
    // If sizes were reported but none has a label, the box stays empty with index -1, which
    // setPrinterOptions allows for.
    cbPaper->setCurrentIndex(selected);
    PrintPreview->updatePreview();
}

void PrintPreviewDialog::PrintClicked()
{
    const int index = cbPrinter->currentIndex();
    if (index < 0 || index >= m_Printers.size())
        return;
    // At screen resolution a page has fewer device pixels than at the printer's own; the layout
    // follows the dpi and page rectangles of this printer.
    QPrinter printer(m_Printers.at(index), QPrinter::ScreenResolution);
    Print(&printer);
}

void PrintPreviewDialog::Print(QPrinter* printer)
{
    if (cbPrintMode->currentIndex() == CropImage)
        PrintModeCropImage(printer);
    else
        PrintModeResizeImage(printer);
}

void PrintPreviewDialog::PrintModeResizeImage(QPrinter* printer)
{
    printPage(printer, ResizeImage);
}

void PrintPreviewDialog::PrintModeCropImage(QPrinter* printer)
{
    printPage(printer, CropImage);
}

// Restarts a wait of 500 ms, so a burst of changes gives one redraw: keys at 0, 200 and 400 ms
// update the preview at about 900 ms.
void PrintPreviewDialog::SettingChanged()
{
    if (m_TimerId != 0)
        killTimer(m_TimerId);
    m_TimerId = startTimer(500, Qt::CoarseTimer);
}

void PrintPreviewDialog::timerEvent(QTimerEvent* event)
{
    // Timers started elsewhere, by the base class for example, are passed on; 0 means none of ours
    // is running.
    if (event->timerId() != m_TimerId || m_TimerId == 0) {
        QDialog::timerEvent(event);
        return;
    }
    // Qt timers repeat, so this one is stopped after its first event. The id goes back to 0 so
    // that SettingChanged does not kill a timer that is already gone.
    killTimer(m_TimerId);
    m_TimerId = 0;
    PrintPreview->updatePreview();
}

void PrintPreviewDialog::FontClicked()
{
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, m_Font, this);
    if (!ok)
        return;
    m_Font = font;
    PrintPreview->updatePreview();
}

QString PrintPreviewDialog::openLogoFileName()
{
    return QFileDialog::getOpenFileName(this, tr("Open File"),
                                        LastFolder(m_settingsFile).path(), tr("Images (*.png *.xpm *.jpg)"));
}

void PrintPreviewDialog::OpenLogoClicked()
{
    const QString name = openLogoFileName();
    if (name.isEmpty())
        return;  // the logo shown so far stays
    // Kept in the settings, and read back only within the size of a stored picture.
    QSize declared;
    // Read under the same pixel limit as in restoreState. m_Logo is replaced after the checks
    // below, so a failed read keeps the present logo.
    const QImage logo = BoundedPicture::fromFile(name, BoundedPicture::kMostStoredPixels, &declared);
    if (logo.isNull()) {
        const QString refusal = BoundedPicture::refusal(name, declared, BoundedPicture::kMostStoredPixels);
        showMessageBox(refusal.isEmpty() ? tr("The selected file cannot be read as a picture.") : refusal, this);
        return;
    }
    m_Logo = logo;
    PrintPreview->updatePreview();
}

double PrintPreviewDialog::captionInches() const
{
    // The layout works in inches: 12 mm gives 12 / 25.4, about 0.47 inch.
    return isImperial() ? sbCaptionHeight->value() : sbCaptionHeight->value() / 25.4;
}

double PrintPreviewDialog::marginInches() const
{
    const int index = cbMargin->currentIndex();
    // An index outside the table, such as -1 for an empty box, falls back to the narrow margin.
    return index >= 0 && index < 3 ? kMarginInches[index] : kMarginInches[0];
}

bool PrintPreviewDialog::hasCaptionStrip() const
{
    // A caption of blanks and line breaks simplifies to nothing and does not count. A ticked logo
    // box counts even while no picture is loaded.
    return !captionEdit->toPlainText().simplified().isEmpty() || cbLogo->isChecked();
}

// Collects the choices of the controls for PrintPageLayout. The rectangles must be in device
// pixels at the given dpi, since margin and caption are passed in inches.
PrintPageLayout PrintPreviewDialog::pageLayout(double dpiX, double dpiY, const QRectF& paper, const QRectF& page) const
{
    PrintPageLayout::Input input;
    input.dpiX = dpiX;
    input.dpiY = dpiY;
    input.paper = paper;
    input.page = page;
    input.marginInches = marginInches();
    input.captionInches = captionInches();
    input.hasStrip = hasCaptionStrip();
    // The logo size stays unset unless the logo is switched on and a picture is loaded.
    if (cbLogo->isChecked() && !m_Logo.isNull())
        input.logo = m_Logo.size();
    return PrintPageLayout::compute(input);
}

void PrintPreviewDialog::setPrinterOptions(QPrinter* printer) const
{
    printer->setPageOrientation(cbOrientation->currentData().toInt() == 1 ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
    printer->setCopyCount(copies->value());
    // With no paper selected, the printer keeps the page size it has.
    if (cbPaper->currentIndex() >= 0)
        printer->setPageSize(QPageSize(QPageSize::PageSizeId(cbPaper->currentData().toInt())));
}

void PrintPreviewDialog::printPage(QPrinter* printer, PrintMode mode)
{
    bool cursorSet = setWaitCursor();
    // Must come before the layout, because the paper and page rectangles change with orientation
    // and paper size, and before the painter begins, because QPrinter does not accept these
    // settings while it is printing.
    setPrinterOptions(printer);
    m_LastLayout = pageLayout(printer->logicalDpiX(), printer->logicalDpiY(), printer->paperRect(QPrinter::DevicePixel),
                              printer->pageRect(QPrinter::DevicePixel));
    QPainter painter;
    // begin fails when the printer cannot be started; nothing is drawn then, and the cursor is
    // still restored below.
    if (painter.begin(printer)) {
        paintPage(painter, m_LastLayout, mode);
        painter.end();
    }
    restoreWaitCursor(cursorSet);
}

void PrintPreviewDialog::drawCaption(QPainter& painter, const QRectF& area) const
{
    painter.drawText(area, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, captionEdit->toPlainText());
}

void PrintPreviewDialog::paintPage(QPainter& painter, const PrintPageLayout& layout, PrintMode mode) const
{
    // Keeps the font, viewport and window changes below apart from the border, which needs plain
    // device coordinates again.
    painter.save();
    painter.setFont(m_Font);
    // Drawn before a viewport is set, so the caption area and the font are not scaled.
    drawCaption(painter, layout.caption);
    if (!layout.logo.isNull() && !m_Logo.isNull()) {
        painter.save();
        // Viewport and window together do the scaling: the window is the logo in its own pixels,
        // the viewport its place on the page. A 200 x 100 logo in a 100 x 50 viewport is drawn at
        // half size.
        painter.setViewport(layout.logo);
        painter.setWindow(m_Logo.rect());
        painter.drawImage(0, 0, m_Logo);
        painter.restore();
    }
    if (!m_Image.isNull() && !layout.frame.isEmpty()) {
        painter.setViewport(layout.frame);
        if (mode == CropImage) {
            const QRect source = PrintPageLayout::cropSource(m_Image.size(), layout.frame.size());
            // The window has exactly the size of the part cut out, so that part fills the frame.
            painter.setWindow(QRect(QPoint(0, 0), source.size()));
            painter.drawImage(QPoint(0, 0), m_Image, source);
        } else {
            // Here the whole image is drawn and the window sets its scale; a window larger than
            // the image leaves part of the frame blank.
            painter.setWindow(PrintPageLayout::resizeWindow(m_Image.size(), layout.frame.size()));
            painter.drawImage(0, 0, m_Image);
        }
    }
    // Without this the pen width and corner radius of the border would be scaled by the window of
    // the image. Drawn last, the border lies over the edge of the picture.
    painter.restore();
    painter.setPen(QPen(QBrush(Qt::black), 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRoundedRect(layout.frame, 2, 2, Qt::AbsoluteSize);
}
