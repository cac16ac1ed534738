// The form of the transport settings dialog: its widgets, object names, fixed texts and the
// fixed rows of its parameter tables. The model's values are filled in by TransportDialog.cpp.
#include "gui/transport/TransportDialog.h"

#include "gui/widgets/XTableWidget.h"
#include "gui/transport/TransportTables.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>

namespace {

using TableRow = TransportTables::Row;

// Paragraphs as plain help text.
QString paragraphs(std::initializer_list<const char*> texts)
{
    // An empty list gives an empty string and a single text comes back unchanged, so the helper
    // also suits help that has one paragraph.
    QStringList lines;
    // The texts are decoded as UTF-8, so a literal passed in here may hold characters outside
    // ASCII, provided that the compiler stores narrow strings as UTF-8.
    for (const char* text : texts)
        lines << QString::fromUtf8(text);
    // The separator stands between paragraphs and not after the last one: two texts "a" and "b"
    // become "a", a blank line, "b". Qt shows the result as plain text, so line breaks are the
    // means of structuring it.
    return lines.join(QStringLiteral("\n\n"));
}

// Sets both kinds of help in one call. Without a third argument the What's This text is the
// tooltip itself. Callers pass two versions when the tooltip has line breaks put in by hand: Qt
// does not wrap a plain-text tooltip, so a long sentence would become one very wide line, while
// What's This wraps its text by itself.
void setFormHelp(QWidget* widget, const QString& toolTip, const QString& whatsThis = QString())
{
    widget->setToolTip(toolTip);
    widget->setWhatsThis(whatsThis.isEmpty() ? toolTip : whatsThis);
}

// Help shared by the three source-density rows GHBDENS, RIVDEN and WELDENS. This version has its
// line breaks in the text and serves as the third entry of those rows; the wording must stay equal
// to kUncoupledWhatsThis below, which is the same help without breaks.
const char* const kUncoupledTip =
    "When all Density boxes in the Species tab are cleared (i.e., SEAWAT runs \nin the uncoupled mode), the user has "
    "the option to determine the density \nof the source \uFB02uid. The setting is ignored if the Density box of any "
    "of "
    "\nthe species is checked.";
// The unbroken twin of kUncoupledTip, used as the fourth entry of the same three rows. A change of
// wording has to be made in both constants.
const char* const kUncoupledWhatsThis =
    "When all Density boxes in the Species tab are cleared (i.e., SEAWAT runs in the uncoupled mode), the user has the "
    "option to determine the density of the source \uFB02uid. The setting is ignored if the Density box of any of the "
    "species is checked.";
const char* const kDensityReference = "For details, see Guo and Langevin (2002), equation 82.";

// The entries stand in the order of the PackageRow enum, because the dialog addresses table rows
// by that enum: SSMRow is 3 and the fourth entry here is SSM. A new package needs its entry and
// its enum value at the same position. Entries hold two to four texts; where there are four, the
// third has line breaks and the fourth repeats it unbroken.
const QList<TableRow> kPackageRows = {
    {"Advection (ADV)",
     "The ADV package simulates the transport of miscible contaminants at the same velocity as the groundwater. "},
    {"Dispersion (DSP)",
     "The DSP package simulates dispersion caused by mechanical dispersion and by molecular diffusion driven by "
     "concentration gradients."},
    {"Reaction (RCT)",
     "The RCT package simulates equilibrium-controlled linear, nonlinear sorption, nonequilibrium (rate-limited) "
     "sorption, and kinetic reactions."},
    {"Sink & Source Mixing (SSM)",
     "The SSM package simulates solute mass entering the model domain through sources or leaving the model domain "
     "through sinks."},
    {"Variable-Density Flow (VDF)",
     "The VDF Process of SEAWAT solves the variable-density ground-water flow equation. "},
    {"Viscosity (VSC)", "The VSC package of SEAWAT simulates effects of viscosity variations.",
     "The Viscosity (VSC) Package requires the use of \nthe Variable-Density Flow (VDF) Process and \nthe "
     "Layer-Property Flow (LPF) Package.",
     "The Viscosity (VSC) Package requires the use of the Variable-Density Flow (VDF) Process and the Layer-Property "
     "Flow (LPF) Package. "},
    {"Streamflow Transport (SFT)",
     "The SFT package of MT3D-USGS simulates one dimensional solute transport along streams defined by the SFR2 "
     "package.",
     "The SFT package of MT3D-USGS simulates one dimensional solute \ntransport along streams defined by the SFR2 "
     "package.",
     "The SFT package of MT3D-USGS simulates one dimensional solute transport along streams defined by the SFR2 "
     "package."},
    {"Lake Transport (LKT)",
     "The LKT package of MT3D-USGS simulates solute exchange between the aquifer and lakes by the LAK3 package. "
     "Solute entering the lake is instantaneously mixed throughout the entire volume of the lake while the "
     "constituent concentration in lake seepage is equal to the concentration in the lake. ",
     "The LKT package of MT3D-USGS simulates solute exchange between \nthe aquifer and lakes by the LAK3 package. "
     "Solute entering the lake \nis instantaneously mixed throughout the entire volume of the lake \nwhile the "
     "constituent concentration in lake seepage is equal to the \nconcentration in the lake. ",
     "The LKT package of MT3D-USGS simulates solute exchange between the aquifer and lakes by the LAK3 package. "
     "Solute entering the lake is instantaneously mixed throughout the entire volume of the lake while the "
     "constituent concentration in lake seepage is equal to the concentration in the lake. "},
};

// Same order as the VdfRow enum, 17 entries for VdfRowCount = 17. NSWTCPL and DNSCRIT carry just a
// name and a description here, as their longer tooltips are put together in setupForm, which finds
// them by NSWTCPLRow = 2 and DNSCRITRow = 3. Moving an entry without its enum value would attach
// that help to another variable.
const QList<TableRow> kVdfRows = {
    {"IWTABLE", "Activate the variable-density water-table correction", kDensityReference, kDensityReference},
    {"MFNADVFD", "Method for calculating Internodal density values.",
     "Method for calculating Internodal density values."},
    {"NSWTCPL", "NSWTCPL is used to determine the flow and transport coupling procedure. "},
    {"DNSCRIT",
     "Depending on the value of NSWTCPL, DENSCRIT is used as convergence criterion or maximum density threshold."},
    {"DENSEREF", "Fluid density at reference concentration, temperature, and pressure.",
     "Fluid density at reference concentration, temperature, and pressure."},
    {"DENSEMIN",
     "DENSEMIN is the minimum fluid density. If the calculated density is \nless than DENSEMIN, it is set to DENSEMIN. "
     "To remove this limitation, set DENSEMIN to zero.",
     "DENSEMIN is the minimum fluid density. If the calculated density is \nless than DENSEMIN, it is set to DENSEMIN. "
     "To remove this limitation, \nset DENSEMIN to zero."},
    {"DENSEMAX",
     "DENSEMAX is the maximum fluid density. If the calculated density is greater than DENSEMAX, it is set to "
     "DENSEMAX. To remove the limitation, set DENSEMAX to zero.",
     "DENSEMAX is the maximum fluid density. If the calculated density is \ngreater than DENSEMAX, it is set to "
     "DENSEMAX. To remove the limitation, \nset DENSEMAX to zero."},
    {"DRHODPRHD", "The slope of linear equation that relates fluid density to the height of pressure head,",
     "The slope of linear equation that relates fluid density to the height of pressure head,"},
    {"PRHDREF", "Reference pressure head", "Reference pressure head"},
    {"FIRSTDT", "Length of the \uFB01rst transport time step.", "Length of the \uFB01rst transport time step."},
    {"DRNBELEV", "Elevation of the drain bottom", "Elevation of the drain bottom", "Elevation of the drain bottom"},
    {"DRTBELEV", "Elevation of drain bottom", "Elevation of drain bottom", "Elevation of drain bottom"},
    {"GHBDENS", "Density of the source \uFB02uid at general-head boundaries.", kUncoupledTip, kUncoupledWhatsThis},
    {"GHBELEV", "Elevation of general-head boundary", "Elevation of general-head boundary",
     "Elevation of general-head boundary"},
    {"RIVDEN", "Density of the source \uFB02uid at rivers.", kUncoupledTip, kUncoupledWhatsThis},
    {"RBDTHK", "Thickness of riverbed sediments", "Thickness of riverbed sediments", "Thickness of riverbed sediments"},
    {"WELDENS", "Density of the source \uFB02uid at wells. ", kUncoupledTip, kUncoupledWhatsThis},
};

// One text for the description and the help of the five coefficient rows A1 to A5, which differ in
// name alone.
const char* const kCoefficientText = "Variable used in equations that relate dynamic viscosity to temperature";
// Same order as the VscRow enum. The enum names just the first coefficient row: A1Row is 5, A2 to
// A5 follow at A1Row + 1 to A1Row + 4, and VscRowCount = A1Row + 5 gives the 10 entries listed
// here. The five coefficients therefore have to stay together at the end of the list.
const QList<TableRow> kVscRows = {
    {"VISCMIN",
     "VISCMIN is the minimum fluid viscosity. If the calculated viscosity is \nless than VISCMIN, it is set to "
     "VISCMIN. "
     "To remove this limitation, set VISCMIN to zero.",
     "VISCMIN is the minimum fluid viscosity. If the calculated viscosity \nis less than VISCMIN, it is set to "
     "VISCMIN. To remove this \nlimitation, set VISCMIN to zero.",
     "VISCMIN is the minimum fluid viscosity. If the calculated viscosity is \nless than VISCMIN, it is set to "
     "VISCMIN. "
     "To remove this limitation, set VISCMIN to zero."},
    {"VISCMAX",
     "VISCMAX is the maximum fluid viscosity. If the calculated viscosity is greater than VISCMAX, it is set to "
     "VISCMAX. To remove the limitation, set VISCMAX to zero.",
     "VISCMAX is the maximum fluid viscosity. If the calculated viscosity \nis greater than VISCMAX, it is set to "
     "VISCMAX. To remove the \nlimitation, set VISCMAX to zero.",
     "VISCMAX is the maximum fluid viscosity. If the calculated viscosity is greater than VISCMAX, it is set to "
     "VISCMAX. To remove the limitation, set VISCMAX to zero."},
    {"VISCREF",
     "VISCREF is the fluid viscosity at the reference concentration and reference temperature. For most simulations, "
     "VISCREF is specified as the viscosity of freshwater.",
     "VISCREF is the fluid viscosity at the reference concentration and reference temperature. For most simulations, "
     "VISCREF is specified as the viscosity of freshwater.",
     "VISCREF is the fluid viscosity at the reference concentration and reference temperature. For most simulations, "
     "VISCREF is specified as the viscosity of freshwater."},
    {"MUTEMPOPT", "MUTEMPOPT is the option for including the effect of temperature on fluid viscosity."},
    {"MTMUTEMPSPEC",
     "MTMUTEMPSPEC is the species that corresponds to temperature. The Viscosity box of this species should NOT be "
     "checked.",
     "MTMUTEMPSPEC is the species that corresponds to temperature. The Viscosity box of this species should not be "
     "checked to avoid double counting of the temperture effects on viscosity.",
     "MTMUTEMPSPEC is the species that corresponds to temperature. The Viscosity box of this species should not be "
     "checked to avoid double counting of the temperture effects on viscosity."},
    {"A1", kCoefficientText, kCoefficientText, kCoefficientText},
    {"A2", kCoefficientText, kCoefficientText, kCoefficientText},
    {"A3", kCoefficientText, kCoefficientText, kCoefficientText},
    {"A4", kCoefficientText, kCoefficientText, kCoefficientText},
    {"A5", kCoefficientText, kCoefficientText, kCoefficientText},
};

// Used for the three texts after the name in the MODFLOWSTYLEARRAY row, so that the description
// and its help cannot drift apart; kNoWetDryText does the same for NOWETDRYPRINT.
const char* const kModflowStyleText =
    "Check this box to write arrays in the MODFLOW-format. Uncheck this box to create MT3DMS-compatible input files.  ";
const char* const kNoWetDryText =
    "Check this box to disable the printing of messages indicating the \"re-wetting\" and \"drying\" of model cells "
    "to the model run listing file.";
// The longer help of the NOCROSS row. It explains when the option is of use, while the description
// in the table keeps to what the check box does.
const char* const kNoCrossHelp =
    "For most simulations users should retain the cross-dispersion terms because they typically improve accuracy. "
    "For complex problems resulting in negative concentrations, the NOCROSS option provides a way to determine the "
    "cause of the negative concentrations.";
// Same order as the ControlRow enum, eight entries. The order matters twice: setupForm picks table
// cells by enum value, and it also reads the THKMIN description straight out of this list with
// THKMINRow = 6 as the index.
const QList<TableRow> kControlRows = {
    {"MODFLOWSTYLEARRAY", kModflowStyleText, kModflowStyleText, kModflowStyleText},
    {"DRYCELL", "Check this box to enable mass transfer through dry cells with MODFLOW-NWT."},
    {"NOWETDRYPRINT", kNoWetDryText, kNoWetDryText, kNoWetDryText},
    {"OMITDRYCELLBUDGET",
     "Check this box to exclude from the global mass balance, the mass flowing through dry model cells."},
    {"ALTWTSORB",
     "Check this box to use an alternative formulation to simulate sorbed mass for cells converting between wet and "
     "dry."},
    {"CINACT", "The value for indicating an inactive concentration cell. "},
    {"THKMIN",
     "THKMIN is used to define the minimum saturated thickness of a cell. A cell is considered inactive when its "
     "saturated thickness is less than the minimum saturated thickness. "},
    {"NOCROSS", "Check this box to disable cross dispersion terms in the Dispersion package", kNoCrossHelp,
     kNoCrossHelp},
};

// One column header of the species table. A null text means that the column shows an icon instead
// of a caption. The help is a QString and not a literal because several entries are joined at run
// time from their own text and a shared closing sentence.
struct SpeciesHeader {
    const char* text;
    QString help;
};

}  // namespace

// Creates the widgets and leaves the model's values out. The order of the steps counts: the three
// parameter tables must exist before the page list hands two of them to tablePage as pointers, the
// page builders set the member pointers, and the tab order comes last because it needs the widgets
// of the pages and of the button row to exist and to belong to this window.
void TransportDialog::setupForm()
{
    setObjectName(QStringLiteral("TransportDialog"));
    setWindowModality(Qt::WindowModal);
    resize(784, 532);
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    setWindowTitle(QStringLiteral("Transport Settings"));

    // The three captions fix the column numbers used below: 0 is the variable's name, 1 its value
    // and 2 its description.
    const QStringList parameterHeaders = {QStringLiteral("Variable"), QStringLiteral("Value"),
                                          QStringLiteral("Description")};
    // The tables are made before their pages. They come under the ownership of the dialog later,
    // when tablePage puts them into a page layout and the page becomes a tab.
    VDFTable = TransportTables::parameterTable(QStringLiteral("VDFTable"), parameterHeaders, kVdfRows);
    VSCTable = TransportTables::parameterTable(QStringLiteral("VSCTable"), parameterHeaders, kVscRows);
    ControlDataTable =
        TransportTables::parameterTable(QStringLiteral("ControlDataTable"), parameterHeaders, kControlRows);
    // The help goes on the Description cell, column 2. QTableWidget::item returns null for a cell
    // without an item, and the result is used here without a test, so parameterTable has to have
    // created the description items of these rows. Just the tooltip is replaced; the What's This
    // text of the cell is left as it is.
    VDFTable->item(NSWTCPLRow, 2)
        ->setToolTip(paragraphs(
            {"If NSWTCPL is 0 or 1, flow and transport are explicitly coupled with a one-timestep lag. The explicit "
             "coupling "
             "option is normally much faster than the iterative option and is recommended for most applications.",
             "If NSWTCPL is greater than 1, NSWTCPL is the maximum number of non-linear coupling iterations for the "
             "flow "
             "and transport solutions. SEAWAT-2000 will stop execution after NSWTCPL iterations if convergence between "
             "flow and transport has not occurred.",
             "If NSWTCPL is -1, the flow solution will be recalculated only for: the first transport step of the "
             "simulation, or the last transport step of the MODFLOW timestep, or the maximum density change at a cell "
             "is "
             "greater than DNSCRIT."}));
    // The meaning of DNSCRIT depends on the row above it, hence the two paragraphs. With NSWTCPL =
    // 10 it is the convergence limit for up to 10 coupling iterations; with NSWTCPL = -1 it is the
    // density change above which the flow field is solved again.
    VDFTable->item(DNSCRITRow, 2)
        ->setToolTip(paragraphs(
            {"If NSWTCPL is greater than 1, DNSCRIT is the convergence crieria, in units of fluid density, for "
             "convergence between flow and transport. If the maximum fluid density difference between two consecutive "
             "implicit coupling iterations is not less than DNSCRIT, the program will continue to iterate on the flow "
             "and transport equations, or will terminate if NSWTCPL is reached.",
             "If NSWTCPL is -1, DNSCRIT is the maximum density threshold, in units of fluid density. If the fluid "
             "density "
             "change (between the present transport timestep and the last flow solution) at one or more cells is "
             "greater "
             "than DNSCRIT, then SEAWAT-2000 will update the flow field (by solving the flow equation with the updated "
             "density field)."}));
    // This version, written in terms of the input file's records, goes to the Variable cell. The
    // Description cell gets a variant of it in which option 0 is explained through the columns of
    // the species table.
    const QString muTempVariable = paragraphs(
        {"MUTEMPOPT is a flag that specifies the option for including the effect of temperature on fluid viscosity.",
         "MUTEMPOPT = 0, the effect of temperature on fluid viscosity is not included or is a simple linear relation "
         "that is specified in record 3c.",
         "MUTEMPOPT = 1, fluid viscosity is calculated using equation 18. The size of the AMUCOEFF array in record 3e "
         "is 4 (MUNCOEFF = 4).",
         "MUTEMPOPT = 2, fluid viscosity is calculated using equation 19. The size of the AMUCOEFF array in record 3e "
         "is 5 (MUNCOEFF = 5).",
         "MUTEMPOPT = 3, fluid viscosity is calculated using equation 20. The size of the AMUCOEFF array in record 3e "
         "is 2 (MUNCOEFF = 2)."});
    QString muTempDescription = muTempVariable;
    // QString::replace does nothing when the searched text is not found, so this phrase must match
    // the MUTEMPOPT = 0 paragraph above letter by letter; after a change in one place alone, the
    // description would silently keep the record wording. With the match, the paragraph reads
    // "MUTEMPOPT = 0, the effect of temperature on fluid viscosity is defined by DMUDC and CMUREF
    // of the species with the Viscosity box checked."
    muTempDescription.replace(
        QStringLiteral("is not included or is a simple linear relation that is specified in record 3c."),
        QStringLiteral("is defined by DMUDC and CMUREF of the species with the Viscosity box checked."));
    // Column 0 gets the record wording and column 2 the species wording; the value cell in column
    // 1 is passed over. The first pair is spelled out because the element type of the list is
    // deduced from it, which lets the second one be written as plain braces.
    for (auto [column, help] : {std::pair{0, muTempVariable}, {2, muTempDescription}}) {
        VSCTable->item(MUTEMPOPTRow, column)->setToolTip(help);
        VSCTable->item(MUTEMPOPTRow, column)->setWhatsThis(help);
    }
    // The first paragraph is the row's own description, taken from the list so that the sentence
    // is kept in one place. By the two rules added to it, THKMIN = 0.1 in a layer 20 thick gives a
    // minimum saturated thickness of 2, whereas THKMIN = -0.5 gives 0.5 whatever the layer
    // thickness is.
    const QString thkmin =
        paragraphs({kControlRows.at(THKMINRow).description,
                    "If THKMIN > 0, the minimum saturated thickness is THKMIN times the layer thickness.",
                    "If THKMIN < 0, the minimum saturated thickness is the absolute value of THKMIN."});
    ControlDataTable->item(THKMINRow, 2)->setToolTip(thkmin);
    ControlDataTable->item(THKMINRow, 2)->setWhatsThis(thkmin);
    // Rows of these two tables cannot become lower than 26 pixels. buildModelPage sets the same
    // minimum for the package table; the MT3D options table is not given one here.
    for (QTableWidget* table : {VDFTable, VSCTable})
        table->verticalHeader()->setMinimumSectionSize(26);
    // With these three settings off, resizing one row does not take height from the rows after it,
    // no sort arrow is drawn in the row header, and the last row is not stretched to fill the rest
    // of the view.
    ControlDataTable->verticalHeader()->setCascadingSectionResizes(false);
    ControlDataTable->verticalHeader()->setSortIndicatorShown(false);
    ControlDataTable->verticalHeader()->setStretchLastSection(false);

    TabWidget = new QTabWidget;
    TabWidget->setObjectName(QStringLiteral("TabWidget"));
    TabWidget->setToolTip(QString());
    // The entries stand in the order of the Page enum, because addTab numbers the tabs as they
    // come and the dialog selects pages by that enum: VDFPage is 3 and the VDF entry is the
    // fourth. The initializers also do the work of building the pages, in the order written. A
    // null What's This text stands for "same as the tooltip"; the SFT page has its own because its
    // tooltip contains a line break.
    const struct {
        QWidget* page;
        const char* text;
        const char* toolTip;
        const char* whatsThis;
    } pages[] = {
        {buildModelPage(), "Model", "Transport model and packages", nullptr},
        {buildSpeciesPage(), "Species", "Simulated species and their parameters", nullptr},
        {buildReactionPage(), "RCT", "Options for the Reaction Package", nullptr},
        {tablePage("tab_3", VDFTable), "VDF", "Options for the Variable-Density Flow Process", nullptr},
        {tablePage("tab_2", VSCTable), "VSC", "Options for the Viscosity Package", nullptr},
        {buildStreamPage(), "SFT",
         "Options for the Streamflow Transport Package, \nto be used in conjunction with the SFR2 Package",
         "Options for the Streamflow Transport Package, to be used in conjunction with the SFR2 Package"},
        {tablePage("OptionTab", ControlDataTable), "MT3D", "MT3D execution and I/O options", nullptr},
    };
    for (const auto& page : pages) {
        // The tab widget takes ownership of the page here, and with it of the widgets in the
        // page's layout. The returned index is used for the help calls, so they follow the tab
        // even if the list above changes.
        const int index = TabWidget->addTab(page.page, QLatin1String(page.text));
        TabWidget->setTabToolTip(index, QLatin1String(page.toolTip));
        // The null test has to come before the conversion, since a null pointer in QLatin1String
        // would just give an empty help text.
        TabWidget->setTabWhatsThis(index, QLatin1String(page.whatsThis ? page.whatsThis : page.toolTip));
    }
    TabWidget->setCurrentIndex(ModelPage);

    // Constructed with the dialog as its parent, the layout becomes the dialog's own, and what is
    // added to it becomes part of this window. The tabs fill row 0 and the buttons stand in row 1
    // below them.
    auto* layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout"));
    layout->addWidget(TabWidget, 0, 0);
    layout->addLayout(buildButtonRow(), 1, 0);

    // The order in which the Tab key visits the widgets, page by page, with the three buttons
    // directly after the package table and the engine selector at the end. Qt links two widgets
    // just when they are in the same window, so this has to stay below the two lines that fill the
    // layout. A new input widget needs a place in this list as well.
    QWidget* order[] = {PackageTable,
                        pbMoreActions,
                        pbOK,
                        pbCancel,
                        SpeciesTable,
                        cbIsothm,
                        cbGetsc,
                        cbIreact,
                        cbIreaction,
                        cbED,
                        cbEA,
                        leF,
                        leRecFilename,
                        pbRecFilename,
                        VDFTable,
                        VSCTable,
                        dsWIMP,
                        dsWUPS,
                        sbMXITERSF,
                        leCCLOSESF,
                        cbPrintoutOptionSFT,
                        ControlDataTable,
                        TabWidget,
                        cbTransportModel};
    // Links neighbours pairwise, starting at 1 so that order[i - 1] exists: the 24 entries give 23
    // links. Running from front to back matters, because each call places its second widget
    // directly after the first.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// Gives a bare table a tab page of its own, for the pages that hold nothing else. The layout makes
// the page the parent of the table; the page itself has no parent until the caller passes it to
// addTab, so the result must not be dropped.
QWidget* TransportDialog::tablePage(const char* objectName, QTableWidget* table)
{
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(objectName));
    (new QGridLayout(page))->addWidget(table, 0, 0);
    return page;
}

// Builds the engine selector above the package table and sets cbTransportModel and PackageTable.
// The check marks or values of the packages are not filled in here.
QWidget* TransportDialog::buildModelPage()
{
    cbTransportModel = new QComboBox;
    cbTransportModel->setObjectName(QStringLiteral("cbTransportModel"));
    // The position in this list is what identifies an engine by index: 0 is MT3D-USGS, 1 is MT3DMS
    // and 2 is SEAWAT. Code that works with the index depends on this order, so a further engine
    // belongs at the end. The first entry becomes the current one as soon as the items are added.
    cbTransportModel->addItems({QStringLiteral("Constant Density Transport (MT3D-USGS)"),
                                QStringLiteral("Constant Density Transport (MT3DMS)"),
                                QStringLiteral("Variable Density Flow and Transport (SEAWAT)")});
    auto* engine = new QGroupBox(QStringLiteral("Transport Model"));
    engine->setObjectName(QStringLiteral("groupBox_2"));
    (new QGridLayout(engine))->addWidget(cbTransportModel, 0, 0);

    // The package table comes from the same helper as the variable tables but with "Package" as
    // its first caption. The column positions are the same, value in 1 and description in 2.
    PackageTable = TransportTables::parameterTable(
        QStringLiteral("PackageTable"),
        {QStringLiteral("Package"), QStringLiteral("Value"), QStringLiteral("Description")}, kPackageRows);
    PackageTable->verticalHeader()->setMinimumSectionSize(26);
    PackageTable->setAlternatingRowColors(true);
    // SSM gets its help here and not in kPackageRows, because this text is to appear on the whole
    // row, the value cell included.
    const QString ssmHelp = QStringLiteral(
        "The SSM package must be activated if any sink or source option is used in the flow model, including the "
        "constant-head, general-head, river, drain, recharge, evapotranspiration, well, multi-node well, stream, lake, "
        "and unsaturated zone packages.");
    for (int column = 0; column < 3; ++column) {
        // A cell without an item has nowhere to keep a tooltip, and item() would return null for
        // it. The missing item is added empty, while an existing one keeps its text and flags. The
        // table owns the new item.
        if (!PackageTable->item(SSMRow, column))
            PackageTable->setItem(SSMRow, column, new QTableWidgetItem);
        PackageTable->item(SSMRow, column)->setToolTip(ssmHelp);
        PackageTable->item(SSMRow, column)->setWhatsThis(ssmHelp);
    }
    auto* packages = new QGroupBox(QStringLiteral("Packages"));
    packages->setObjectName(QStringLiteral("groupBox"));
    (new QGridLayout(packages))->addWidget(PackageTable, 0, 0);

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab"));
    auto* layout = new QGridLayout(page);
    layout->addWidget(engine, 0, 0);
    layout->addWidget(packages, 1, 0);
    return page;
}

// Sets up the columns of the species table and no rows, since the number of species belongs to the
// model. The two closing sentences below are shared: vdfUse ends the help of Density, DRHODC and
// CRHOREF, vscUse that of Viscosity, DMUDC and CMUREF.
QWidget* TransportDialog::buildSpeciesPage()
{
    SpeciesTable = new XTableWidget;
    SpeciesTable->setObjectName(QStringLiteral("SpeciesTable"));
    SpeciesTable->setColumnCount(SpeciesColumnCount);
    const QString vdfUse = QStringLiteral("This is used by the Variable Density Flow (VDF) process of SEAWAT.");
    const QString vscUse = QStringLiteral("This is used by the Viscosity (VSC) package of SEAWAT.");
    // In the order of the SpeciesColumn enum, which also sets the array size. An entry too many
    // does not compile, but a new enum value without an entry here does: its header is then filled
    // with a null text and empty help, and the loop below would show it with the icon of the
    // Active column.
    const SpeciesHeader headers[SpeciesColumnCount] = {
        {nullptr, QStringLiteral("Activate or deactivate a specific species")},
        {"Species Name", QStringLiteral("Name of the species")},
        {"Yield", paragraphs({"The value of the yield coefficient between the current species and the next species.",
                              "This is used only if the first-order chain reaction is simulated."})},
        {"Density", QStringLiteral("If the Density box is checked, the concentration of the simulated species will "
                                   "affect the fluid density.\n\n") +
                        vdfUse},
        {"DRHODC", QString::fromUtf8("DRHODC (i.e., \u2202\u03C1/\u2202C) is the slope that relates fluid density "
                                     "(\u03C1) to solute concentration (C).\n\n") +
                       vdfUse},
        {"CRHOREF", QStringLiteral("CRHOREF (i.e., C0) is the reference concentration for the species. For most "
                                   "simulations, CRHOREF should be specified as zero.\n\n") +
                        vdfUse},
        {"Viscosity", QStringLiteral("If the Viscosity box of a species is checked, the concentration of that species "
                                     "will affect the fluid viscosity.\n\n") +
                          vscUse},
        {"DMUDC", QString::fromUtf8("DMUDC (i.e., \u2202\u03BC/\u2202C) is the slope that relates dynamic viscosity "
                                    "(\u03BC) to solute concentration (C).\n\n") +
                      vscUse},
        {"CMUREF", QStringLiteral("CMUREF is the reference concentration for the species.\n\n") + vscUse},
    };
    for (int column = 0; column < SpeciesColumnCount; ++column) {
        auto* header = new QTableWidgetItem;
        // ActiveColumn is the one entry with a null text, so the icon branch serves that column.
        // The test must precede the conversion to keep the two cases apart.
        if (headers[column].text)
            header->setText(QLatin1String(headers[column].text));
        else
            header->setIcon(QIcon(QStringLiteral(":/images/gv/power32.png")));
        header->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        header->setToolTip(headers[column].help);
        header->setWhatsThis(headers[column].help);
        // The table takes ownership of the header item, so the item needs no parent and must not
        // be deleted here.
        SpeciesTable->setHorizontalHeaderItem(column, header);
    }
    SpeciesTable->setAlternatingRowColors(true);
    // The last column, CMUREF, takes up the width that the other columns leave free.
    SpeciesTable->horizontalHeader()->setStretchLastSection(true);
    SpeciesTable->verticalHeader()->hide();

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("SpeciesTab"));
    (new QGridLayout(page))->addWidget(SpeciesTable, 0, 0);
    return page;
}

// Builds three groups from top to bottom: sorption, kinetic reaction and custom reaction. The
// lists of cbIsothm, cbIreact, cbED and cbEA stay empty here, as their choices depend on the
// engine or on the species; of the combo boxes on this page, just cbIreaction has fixed entries.
QWidget* TransportDialog::buildReactionPage()
{
    auto* sorptionLabel = new QLabel(QStringLiteral("Sorption Type (ISOTHM):"));
    cbIsothm = new QComboBox;
    cbIsothm->setObjectName(QStringLiteral("cbIsothm"));
    cbIsothm->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The casts give the braced list a single element type, since a QLabel pointer and a QComboBox
    // pointer have none in common that the compiler would deduce. Label and box get the same help,
    // so it appears wherever the mouse rests in the row.
    for (QWidget* widget : {static_cast<QWidget*>(sorptionLabel), static_cast<QWidget*>(cbIsothm)}) {
        widget->setToolTip(QStringLiteral("Define the type of sorption or dual-domain transfer"));
        // Copies the tooltip set one line earlier, so the two calls cannot be swapped.
        widget->setStatusTip(widget->toolTip());
    }
    cbGetsc =
        new QCheckBox(QStringLiteral("Read the initial concentration for the non-equilibrium sorbed or immobile "
                                     "phase of all species (IGETSC)"));
    cbGetsc->setObjectName(QStringLiteral("cbGetsc"));
    setFormHelp(cbGetsc,
                paragraphs({"If this box is checked, the initial concentration for the sorbed phase or immobile "
                            "liquid phase of all species is used in the simulation.",
                            "If this box is unchecked, the initial concentration for the sorbed phase or immobile "
                            "liquid phase of all species is not used. The sorbed phase is assumed to be in "
                            "equilibrium with the dissolved phase, and the immobile domain is assumed to have "
                            "zero concentration."}));
    auto* sorption = new QGroupBox(QStringLiteral("Sorption"));
    sorption->setObjectName(QStringLiteral("groupBox_3"));
    auto* sorptionLayout = new QVBoxLayout(sorption);
    auto* typeRow = new QHBoxLayout;
    typeRow->addWidget(sorptionLabel);
    typeRow->addWidget(cbIsothm);
    auto* getscRow = new QHBoxLayout;
    getscRow->addWidget(cbGetsc);
    // The stretch takes the free width of the row, so the check box stays at the left edge at its
    // natural width.
    getscRow->addStretch();
    sorptionLayout->addLayout(typeRow);
    sorptionLayout->addLayout(getscRow);

    auto* reactionLabel = new QLabel(QStringLiteral("Reaction Type (IREACT):"));
    reactionLabel->setToolTip(QStringLiteral("Define the type of kinetic rate reaction"));
    reactionLabel->setStatusTip(reactionLabel->toolTip());
    cbIreact = new QComboBox;
    cbIreact->setObjectName(QStringLiteral("cbIreact"));
    cbIreact->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setFormHelp(cbIreact, QStringLiteral("Define the type of kinetic rate reaction"));
    auto* kinetic = new QGroupBox(QStringLiteral("Kinetic Rate Reaction"));
    kinetic->setObjectName(QStringLiteral("groupBox_4"));
    auto* kineticLayout = new QHBoxLayout(kinetic);
    kineticLayout->addWidget(reactionLabel);
    kineticLayout->addWidget(cbIreact);

    // This group is a member, unlike the sorption and kinetic groups, which are local. That gives
    // the rest of the dialog a handle on the whole block of custom reaction settings.
    gp_CustomReaction = new QGroupBox(QStringLiteral("Custom Reaction "));
    gp_CustomReaction->setObjectName(QStringLiteral("gp_CustomReaction"));
    setFormHelp(gp_CustomReaction,
                QStringLiteral(
                    "Define custom reaction module, at least 2 species \nmust be simulated when this option is used."),
                QStringLiteral(
                    "Define custom reaction module, at least 2 species must be simulated when this option is used."));
    auto* moduleLabel = new QLabel(QStringLiteral("Reaction Module (IREACTION):"));
    moduleLabel->setToolTip(QStringLiteral("Reaction module."));
    moduleLabel->setStatusTip(moduleLabel->toolTip());
    cbIreaction = new QComboBox;
    cbIreaction->setObjectName(QStringLiteral("cbIreaction"));
    // The position in the list tells the modules apart: 0 is no custom reaction, 1 the
    // instantaneous and 2 the kinetic one. Keep the order when adding a module.
    cbIreaction->addItems({QStringLiteral("No custom reaction"), QStringLiteral("Instantaneous EA/ED reaction"),
                           QStringLiteral("Kinetic reaction between multiple EAs and EDs")});
    setFormHelp(cbIreaction, QStringLiteral("Reaction module."));
    // The labels of the ED, EA, F and file rows are members like their inputs, so a row can be
    // changed as a unit, caption and input together. The module label above is local because
    // nothing outside this method can refer to it.
    labelED = new QLabel(QStringLiteral("Electron Donor (ED): "));
    cbED = new QComboBox;
    cbED->setObjectName(QStringLiteral("cbED"));
    for (QWidget* widget : {static_cast<QWidget*>(labelED), static_cast<QWidget*>(cbED)})
        setFormHelp(widget, QStringLiteral("This is the electron donor in the EA/ED reaction."));
    labelEA = new QLabel(QStringLiteral("Electron Acceptor (EA):"));
    cbEA = new QComboBox;
    cbEA->setObjectName(QStringLiteral("cbEA"));
    for (QWidget* widget : {static_cast<QWidget*>(labelEA), static_cast<QWidget*>(cbEA)})
        setFormHelp(widget, QStringLiteral("This is the electron acceptor in the EA/ED reaction."));
    labelF = new QLabel(QStringLiteral("Stoichiometric Ratio (F):"));
    setFormHelp(labelF, QStringLiteral("F is stoiciometric ratio in the simulated equation: \nED + F * EA -> Product."),
                QStringLiteral("F is stoiciometric ratio in the simulated equation: ED + F * EA -> Product."));
    // The field has no validator, so it accepts text that is not a number. Code that reads it has
    // to convert the text and deal with a failed conversion.
    leF = new QLineEdit;
    leF->setObjectName(QStringLiteral("leF"));
    leF->setToolTip(QStringLiteral("F is stoichiometric ratio in the simulated equation: \nED + F * EA -> Product."));
    leF->setStatusTip(QStringLiteral("F is stoichiometric ratio in the simulated equation: ED + F * EA -> Product."));
    labelRecFilename = new QLabel(QStringLiteral("Rec_Filename:"));
    leRecFilename = new QLineEdit;
    leRecFilename->setObjectName(QStringLiteral("leRecFilename"));
    // The path cannot be typed; setText from code still works on a read-only field. The
    // placeholder is visible as long as the field is empty and points to the button beside it.
    leRecFilename->setReadOnly(true);
    leRecFilename->setPlaceholderText(QStringLiteral("Click [...] button to select a file"));
    for (QWidget* widget : {static_cast<QWidget*>(labelRecFilename), static_cast<QWidget*>(leRecFilename)})
        setFormHelp(
            widget,
            QStringLiteral("This is the file that stores parameters required for \nsimulating a user-defined "
                           "kinetic reaction."),
            QStringLiteral("This is the file that stores parameters required for simulating a user-defined kinetic "
                           "reaction."));
    pbRecFilename = new QPushButton(QStringLiteral("..."));
    pbRecFilename->setObjectName(QStringLiteral("pbRecFilename"));
    pbRecFilename->setFixedSize(26, 26);
    setFormHelp(pbRecFilename, QStringLiteral("Click to select a file that stores parameters required for simulating a "
                                              "user-defined kinetic reaction."));
    // Captions go in column 0 and inputs in column 1. F and the file name need a nested row layout
    // because column 1 holds more than a single widget there.
    auto* custom = new QGridLayout(gp_CustomReaction);
    custom->addWidget(moduleLabel, 0, 0);
    custom->addWidget(cbIreaction, 0, 1);
    custom->addWidget(labelED, 1, 0);
    custom->addWidget(cbED, 1, 1);
    custom->addWidget(labelEA, 2, 0);
    custom->addWidget(cbEA, 2, 1);
    custom->addWidget(labelF, 3, 0);
    auto* fRow = new QHBoxLayout;
    fRow->addWidget(leF);
    // Keeps the F field at its normal width. The file row below has no stretch, so the file name
    // gets the width that the small button leaves.
    fRow->addStretch();
    custom->addLayout(fRow, 3, 1);
    custom->addWidget(labelRecFilename, 4, 0);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(leRecFilename);
    fileRow->addWidget(pbRecFilename);
    custom->addLayout(fileRow, 4, 1);

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab_4"));
    auto* layout = new QGridLayout(page);
    layout->addWidget(sorption, 0, 0);
    layout->addWidget(kinetic, 1, 0);
    layout->addWidget(gp_CustomReaction, 2, 0);
    // Row 3 holds no widget. As the one row with a stretch factor it takes the spare height, which
    // keeps the three groups together at the top of the page.
    layout->setRowStretch(3, 1);
    return page;
}

// Builds the solver settings for stream transport as a grid of captions and inputs. The numbers
// set here are the state of a fresh form, not the model's values.
QWidget* TransportDialog::buildStreamPage()
{
    dsWIMP = new QDoubleSpinBox;
    dsWIMP->setObjectName(QStringLiteral("dsWIMP"));
    // A QDoubleSpinBox starts at a minimum of 0.0, so the new maximum alone gives the range 0.0 to
    // 1.0 that the help text states. Larger values set from code are cut to 1.0, and with the
    // default two decimals 0.333 is held as 0.33. dsWUPS below works the same way.
    dsWIMP->setMaximum(1.0);
    setFormHelp(
        dsWIMP,
        QStringLiteral("WIMP is a real number that ranges between 0.0 and 1.0 and is the stream\nsolver time "
                       "weighting factor. Values of 0.0, 0.5, or 1.0 correspond to\nexplicit, Crank-Nicolson, and "
                       "fully implicit schemes, respectively."),
        QStringLiteral("WIMP is a real number that ranges between 0.0 and 1.0 and is the stream solver time "
                       "weighting factor. Values of 0.0, 0.5, or 1.0 correspond to explicit, Crank-Nicolson, and "
                       "fully implicit schemes, respectively."));
    dsWUPS = new QDoubleSpinBox;
    dsWUPS->setObjectName(QStringLiteral("dsWUPS"));
    dsWUPS->setMaximum(1.0);
    setFormHelp(
        dsWUPS,
        QStringLiteral("WUPS is a real number that ranges between 0.0 and 1.0 and is the space\nweighting factor "
                       "employed in the stream network solver. Values of 0.0\nand 1.0 correspond to a "
                       "central-in-space and upstream weighting factors,\nrespectively."),
        QStringLiteral("WUPS is a real number that ranges between 0.0 and 1.0 and is the space weighting factor "
                       "employed in the stream network solver. Values of 0.0 and 1.0 correspond to a "
                       "central-in-space and upstream weighting factors, respectively."));
    sbMXITERSF = new QSpinBox;
    sbMXITERSF->setObjectName(QStringLiteral("sbMXITERSF"));
    // The range comes before the value, because a spin box cuts a value to the range in force and
    // its default maximum is 99. The lower limit of 1 rules out zero iterations; the upper limit
    // still fits a 32-bit int.
    sbMXITERSF->setRange(1, 999999999);
    // One click on an arrow changes the number by 10, from 50 to 60 for instance; other numbers
    // can be typed.
    sbMXITERSF->setSingleStep(10);
    sbMXITERSF->setValue(50);
    setFormHelp(
        sbMXITERSF,
        QStringLiteral("MXITERSF is an integer value limiting the maximum number of\niterations the SFT solver can "
                       "use to find a solution of the \nstream transport problem"),
        QStringLiteral("MXITERSF is an integer value limiting the maximum number of iterations the SFT solver can "
                       "use to find a solution of the stream transport problem."));
    // Being a text field, it can show a criterion such as 1e-6, which a spin box with two decimals
    // would reduce to 0.00. It has no validator, so whoever reads it must check that the text is a
    // number.
    leCCLOSESF = new QLineEdit;
    leCCLOSESF->setObjectName(QStringLiteral("leCCLOSESF"));
    setFormHelp(leCCLOSESF,
                QStringLiteral("CCLOSESF is a real number and is the closure criterion for the SFT solver"));
    cbPrintoutOptionSFT = new QComboBox;
    cbPrintoutOptionSFT->setObjectName(QStringLiteral("cbPrintoutOptionSFT"));
    // The number at the start of an entry equals its index, so the index can stand for the
    // printout option. An entry inserted in the middle would break this.
    cbPrintoutOptionSFT->addItems(
        {QStringLiteral("0: No solution information is printed"),
         QStringLiteral("1: solution summary is printed at the end of each MT3D-USGS outer iteration"),
         QStringLiteral("2: solution details are printed for each SFT outer iteraction")});
    setFormHelp(cbPrintoutOptionSFT,
                QStringLiteral("This controls printing of convergence information from the solver."));

    auto* solver = new QGroupBox(QStringLiteral("Solver"));
    solver->setObjectName(QStringLiteral("groupBox_5"));
    auto* grid = new QGridLayout(solver);
    // Rows whose input fits into one grid column. The printout option is kept out of the list
    // because its box spans two columns.
    const std::pair<const char*, QWidget*> rows[] = {
        {"Time Weighting Factor (WIMP):", dsWIMP},
        {"Space Weighting Factor (WUPS):", dsWUPS},
        {"Maximum Number of Iterations (MXITERSF):", sbMXITERSF},
        {"Closure Criterion (CCLOSESF): ", leCCLOSESF},
    };
    // The limit is written as a number and has to match the length of the list above; the printout
    // row that follows uses row 4 for the same reason.
    for (int row = 0; row < 4; ++row) {
        grid->addWidget(new QLabel(QLatin1String(rows[row].first)), row, 0);
        grid->addWidget(rows[row].second, row, 1);
    }
    grid->addWidget(new QLabel(QStringLiteral("Printout Option (IPRTXMD):")), 4, 0);
    // The long entries get columns 1 and 2 together. Column 2 is otherwise empty and takes the
    // spare width, so this box grows with the window while the number fields in column 1 keep
    // their size.
    grid->addWidget(cbPrintoutOptionSFT, 4, 1, 1, 2);
    grid->setColumnStretch(2, 1);

    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab_5"));
    auto* layout = new QGridLayout(page);
    layout->addWidget(solver, 0, 0);
    // The empty row 1 takes the spare height, so the solver group stays at the top instead of
    // spreading over the page.
    layout->setRowStretch(1, 1);
    return page;
}

// Returns the row without attaching it to a widget. The caller has to add it to the dialog's
// layout, which then owns it and places the buttons in the window; setupForm does so before it
// sets the tab order.
QLayout* TransportDialog::buildButtonRow()
{
    pbMoreActions = TransportTables::namedButton("pbMoreActions", QStringLiteral("More Actions"));
    setFormHelp(pbMoreActions, QStringLiteral("Import an exsiting model from its name file."));
    pbMoreActions->setMinimumWidth(120);
    pbMoreActions->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The ampersand makes the next letter the shortcut, Alt+O for OK and Alt+C for Cancel. A
    // literal ampersand would have to be doubled.
    pbOK = TransportTables::namedButton("pbOK", QStringLiteral("&OK"));
    pbCancel = TransportTables::namedButton("pbCancel", QStringLiteral("&Cancel"));
    // In a QDialog a push button is an auto-default button unless told otherwise, and Enter
    // pressed in a field can then click it. With both flags off, finishing a table cell or a line
    // edit with Enter does not trigger OK, Cancel or More Actions.
    for (QPushButton* button : {pbMoreActions, pbOK, pbCancel}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    QHBoxLayout* row = TransportTables::buttonRow(pbMoreActions, pbOK, pbCancel);
    row->setObjectName(QStringLiteral("hboxLayout"));
    row->setSpacing(6);
    // The margins are zero because the row lies inside the dialog's grid layout, which already
    // keeps its own distance from the window edge; further margins would indent the buttons
    // against the tabs.
    row->setContentsMargins(0, 0, 0, 0);
    return row;
}
