/*
 * Shows the settings of the NWT solver package as a two-column table and writes them back on OK.
 * One list, optionRows, describes each row: its label, its editor and a member pointer to the
 * package field. fillTable builds the editors from it and storeToPackage reads them back through
 * the same pointers, so the two stay in step. Between them, applyEnabling greys out settings the
 * chosen options do not use, and showGroup folds rows under their headers. An import changes the
 * package itself, after which the table is filled anew.
 */
#include "gui/packages/nwt/ModflowNWTDialog.h"

#include "core/files/FileFunctions.h"
#include "core/formats/ModflowInputReader.h"
#include "gui/widgets/ImportLogSection.h"
#include "gui/widgets/MessageFunctions.h"
#include "gui/widgets/PeriodicEvents.h"
#include "gui/widgets/SciXDoubleSpinbox.h"
#include "core/interaction/UserInteraction.h"
#include "gui/widgets/XCheckBox.h"
#include "gui/widgets/XComboBox.h"
#include "gui/widgets/XPropertyTableWidget.h"
#include "gui/widgets/XSpinBox.h"
#include "core/model/ModelPackageSet.h"
#include "core/model/ModelParts.h"
#include "core/model/ProgressTickScope.h"
#include "core/packages/nwt/ZModflowNWTPackage.h"
#include "core/model/ZModflowData.h"

#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextStream>

namespace {

using P = ZModflowNWTPackage;
// The editor kind decides which widget fillTable creates, which cast storeToPackage uses and which
// member pointer is read. Header is the zero value, so a value-initialised OptionRow looks like a
// header; CellClicked has to allow for that.
enum class Editor { Header, List, Check, Spin, Scientific };

// One row of the option table and the package field it shows.
struct OptionRow {
    const char* label;
    Editor editor;
    QStringList choices;  // list items, or the check box text
    // The range and step serve the Spin and Scientific rows; Spin rows cast them to int. Other
    // rows leave them at 0.
    double minimum;
    double maximum;
    double step;
    const char* description;
    // Each row sets exactly one of the three pointers, and it must fit the editor: integer for
    // List and Spin, real for Scientific, flag for Check and Header. The code follows the pointer
    // without a null test, so a wrong pairing would go through a null member pointer.
    int P::*integer;
    double P::*real;
    bool P::*flag;  // check boxes, and the expanded flag of a header's group
};

const QList<OptionRow>& optionRows()
{
    // The position in this list is the row number in the table, and the constants below refer to
    // rows by that number. A row inserted after CONTINUE, for example, would shift every later row
    // by one, so kGroups and the constants from kFirstOptionalRow on would have to move too.
    static const QList<OptionRow> rows = {
        {"Options", Editor::Header, {}, 0, 0, 0, "", nullptr, nullptr, &P::OptionsExpanded},
        {"LINMETH", Editor::List, {"1. GMRES", "2. \u03c7MD"}, 0, 0, 0, "Matrix solver to be used for the solution.", &P::LINMETH, nullptr, nullptr},
        {"OPTIONS", Editor::List,
         {"SIMPLE (use predefined parameters for nearly linear model)",
          "MODERATE (use predefined parameters for moderately nonlinear model)",
          "COMPLEX (use predefined parameters for highly nonlinear model)",
          "SPECIFIED (use optional parameters specified below)"},
         0, 0, 0, "This determines whether predefined parameters or user-specified parameters will be used for the solver.",
         &P::OPTIONS, nullptr, nullptr},
        {"IBOTAV", Editor::Check, {"Prevent head in the lowest layer from falling below the cell bottom."}, 0, 0, 0,
         "Check this box to prevent head in the lowest layer from falling below the cell bottom.", nullptr, nullptr, &P::IBOTAV},
        {"IPHDRY", Editor::Check, {"Set heads of dewatered cells to HDRY."}, 0, 0, 0,
         "Check this box to set heads of dewatered cells to HDRY.", nullptr, nullptr, &P::IPHDRY},
        {"IPRNWT", Editor::Check, {"Print additional information about solver convergence."}, 0, 0, 0,
         "Check this box to print additional information about solver convergence to the run listing file.", nullptr,
         nullptr, &P::IPRNWT},
        {"CONTINUE", Editor::Check, {"Continue to the next time step even if the model fails to converge."}, 0, 0, 0,
         "Check this box to allow the model to continue to the next time step even if it fails to converge.", nullptr,
         nullptr, &P::CONTINUE},
        {"Iteration Parameters", Editor::Header, {}, 0, 0, 0, "", nullptr, nullptr, &P::IterationExpanded},
        {"MAXITEROUT", Editor::Spin, {}, 10, 2000, 10, "Maximum number of outer iterations", &P::MAXITEROUT, nullptr, nullptr},
        {"THICKFACT", Editor::Scientific, {}, 0, 1, 0.1,
         "Portion of the cell thickness used for smoothly adjusting \nstorage and conductance coefficients to zero",
         nullptr, &P::THICKFACT, nullptr},
        {"Convergence Criteria", Editor::Header, {}, 0, 0, 0, "Convergence Criteria for outer (non-linear) iterations.",
         nullptr, nullptr, &P::CriteriaExpanded},
        {"HEADTOL [L]", Editor::Scientific, {}, 1e-20, 1e10, 0.1, "Maximum head change between outer iterations.", nullptr,
         &P::HEADTOL, nullptr},
        {"FLUXTOL [L^3/T]", Editor::Scientific, {}, 1e-20, 1e10, 0.1,
         "Maximum root-mean-squared flux difference between outer iterations.", nullptr, &P::FLUXTOL, nullptr},
        {"Optional Parameters", Editor::Header, {}, 0, 0, 0, "", nullptr, nullptr, &P::OptionalParameterExpanded},
        {"DBDTHETA", Editor::Scientific, {}, 0, 1, 0.1,
         "DBDTHETA (symbol ? in equation 21) is used to control oscillations in head by reducing the weight applied to the head change between nonlinear iterations. Larger values increase the weight applied to the head change.",
         nullptr, &P::DBDTHETA, nullptr},
        {"DBDKAPPA", Editor::Scientific, {}, 0, 1, 0.1,
         "DBDKAPPA (symbol ? in equation 22) is used to control oscillations in head by increasing the weight applied to the head change between nonlinear iterations. Larger values increase the weight applied to the head change.",
         nullptr, &P::DBDKAPPA, nullptr},
        {"DBDGAMMA", Editor::Scientific, {}, 0, 1, 0.1,
         "DBDGAMMA (symbol ? in equation 19) is a factor used to weight the head change for iterations n-1 and n. Greater values apply more weight to the head change calculated during iteration n.",
         nullptr, &P::DBDGAMMA, nullptr},
        {"MOMFACT", Editor::Scientific, {}, 0, 1, 0.1,
         "MOMFACT is the momentum coefficient m of equation 20. Greater values apply more weight to the head change for iteration n.",
         nullptr, &P::MOMFACT, nullptr},
        {"BACKFLAG", Editor::Check, {"Activate residual control (equation 23)."}, 0, 0, 0,
         "Check this box to activate residual control (equation 23).", nullptr, nullptr, &P::BACKFLAG},
        {"MAXBACKITER", Editor::Spin, {}, 1, 100, 10,
         "Maximum number of of reductions (backtracks) in the \nhead change between nonlinear iterations.", &P::MAXBACKITER,
         nullptr, nullptr},
        {"BACKTOL", Editor::Scientific, {}, 1, 2, 0.1,
         "BACKTOL is the proportional decrease in the root-mean-squared error of the groundwater-flow equation used to determine if residual control is required at the end of a nonlinear iteration, as applied in equation 23.",
         nullptr, &P::BACKTOL, nullptr},
        {"BACKREDUCE", Editor::Scientific, {}, 0, 1, 0.1,
         "BACKREDUCE is a reduction factor (symbol Br in equation 23) used for residual control that reduces the head change between nonlinear iterations. Smaller values result in smaller head-change values.",
         nullptr, &P::BACKREDUCE, nullptr},
        {"MAXITINNER", Editor::Spin, {}, 1, 2000, 200, "Maximum number of inner (linear) iterations.", &P::MAXITINNER, nullptr, nullptr},
        {"ILUMETHOD", Editor::List,
         {"1. ILU with drop tolerance and fill limit", "2. ILU(k), Order k incomplete LU factorization"}, 0, 0, 0,
         "Method for incomplete factorization(ILU) used as a preconditioner..", &P::ILUMETHOD, nullptr, nullptr},
        {"LEVFILL", Editor::Spin, {}, 0, 20, 2,
         "LEVFILL is the fill limit for ILUMETHOD = 1 and is the level of fill for ILUMETHOD = 2. Recommended values: 5-10 for method 1, 0-2 for method 2.",
         &P::LEVFILL, nullptr, nullptr},
        {"STOPTOL", Editor::Scientific, {}, 1e-20, 1e10, 0.1,
         "Convergence criterion of the inner iteration. This is the residual of the linear equations scaled by the norm of the root mean squared error. Usually 1E-8 to 1E-12 works well.",
         nullptr, &P::STOPTOL, nullptr},
        {"MSDR", Editor::Spin, {}, 0, 200, 20, "Number of iterations between restarts of the GMRES Solver", &P::MSDR, nullptr, nullptr},
        {"IACL", Editor::List, {"Conjugate gradient", "ORTHOMIN", "Bi-CGSTAB"}, 0, 0, 0, "Acceleration method", &P::IACL, nullptr, nullptr},
        {"NORDER", Editor::List, {"Original ordering", "RCM ordering", "Minimum Degree ordering"}, 0, 0, 0,
         "Scheme of ordering the unknowns.", &P::NORDER, nullptr, nullptr},
        {"LEVEL", Editor::Spin, {}, 1, 20, 2, "Level of fill for incomplete LU factorization.", &P::LEVEL, nullptr, nullptr},
        {"NORTH", Editor::Spin, {}, 1, 20, 2, "Number of orthogonalization for the ORTHOMIN acceleration scheme.", &P::NORTH, nullptr, nullptr},
        {"IREDSYS", Editor::List, {"do not apply reduced system preconditioning", "apply reduced system preconditioning"}, 0, 0, 0,
         "Reduced system preconditioning.", &P::IREDSYS, nullptr, nullptr},
        {"RRCTOLS", Editor::Scientific, {}, 0, 0.01, 0.001, "Residual reduction-convergence criteria.", nullptr, &P::RRCTOLS, nullptr},
        {"IDROPTOL", Editor::List, {"do not use drop tolerance", "use drop tolerance"}, 0, 0, 0,
         "Use drop tolerance in the preconditioning.", &P::IDROPTOL, nullptr, nullptr},
        {"EPSRN", Editor::Scientific, {}, 0.000001, 0.1, 0.001, "Drop tolerance for preconditioning.", nullptr, &P::EPSRN, nullptr},
        {"HCLOSEXMD [L]", Editor::Scientific, {}, 1e-10, 1000, 1, "Head closure criteria for inner (linear) iterations.",
         nullptr, &P::HCLOSEXMD, nullptr},
        {"MXITERXMD", Editor::Spin, {}, 1, 2000, 200, "Maximum number of (inner) linear iterations.", &P::MXITERXMD, nullptr, nullptr},
    };
    return rows;
}

// The header rows and the last row of each group.
struct Group {
    int header;
    int last;
};
// The groups cover rows 0 to 36 without a gap. {10, 12} means that the header in row 10 folds rows
// 11 and 12, HEADTOL and FLUXTOL.
constexpr Group kGroups[] = {{0, 6}, {7, 9}, {10, 12}, {13, 36}};
// These numbers must match the list above: LINMETH is row 1, OPTIONS row 2, DBDTHETA row 14 and
// BACKFLAG row 18. Rows 19 to 21 depend on BACKFLAG, rows 22 to 26 belong to GMRES, and rows 27 to
// 36 to the other linear solver.
constexpr int kLinearMethodRow = 1;
constexpr int kOptionsRow = 2;
constexpr int kBackflagRow = 18;
constexpr int kFirstOptionalRow = 14;
constexpr int kLastBacktrackRow = 21;
constexpr int kFirstGmresRow = 22;
constexpr int kLastGmresRow = 26;
constexpr int kLastRow = 36;

QString iconOf(bool expanded)
{
    return expanded ? QStringLiteral(":/images/indicatoropen.png") : QStringLiteral(":/images/indicatorclose.png");
}

}  // namespace

// The table is filled before its signals are connected, so building the editors does not run
// ValueChanged. The enabling is then set by direct calls, which need the editors in place.
ModflowNWTDialog::ModflowNWTDialog(QWidget* parent, ZModflowData* model, const QString& settingsFile)
    : XDialog(parent, settingsFile), m_model(model)
{
    bool wait = setWaitCursor();
    setObjectName(QStringLiteral("ModflowNWTDialog"));
    setWindowTitle(tr("NWT Package"));
    setFont(QFont(QStringLiteral("Segoe UI"), 9));
    resize(517, 558);
    m_SettingsGroup = QStringLiteral("Dialogs/ModflowNWTDialog");
    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    table = new XPropertyTableWidget(this, nullptr);
    table->setObjectName(QStringLiteral("table"));
    grid->addWidget(table, 0, 0);
    auto* buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    pbImport = new QPushButton(tr("&Import"), this);
    pbOK = new QPushButton(tr("&OK"), this);
    pbOK->setDefault(true);
    pbCancel = new QPushButton(tr("&Cancel"), this);
    buttons->addWidget(pbImport);
    buttons->addStretch();
    buttons->addWidget(pbOK);
    buttons->addWidget(pbCancel);
    grid->addLayout(buttons, 1, 0);
    restoreState();
    fillTable();
    connect(pbOK, &QPushButton::clicked, this, &ModflowNWTDialog::accept);
    connect(pbCancel, &QPushButton::clicked, this, &ModflowNWTDialog::reject);
    connect(pbImport, &QPushButton::clicked, this, &ModflowNWTDialog::import_slot);
    connect(table, &QTableWidget::cellClicked, this, &ModflowNWTDialog::CellClicked);
    connect(table, &QTableWidget::cellChanged, this, &ModflowNWTDialog::ValueChanged);
    applyEnabling(kLinearMethodRow);
    applyEnabling(kOptionsRow);
    // Passes back the state setWaitCursor returned, so that a wait cursor already shown by the
    // caller can be kept.
    restoreWaitCursor(wait);
}

// Looks the package up on each call instead of keeping a pointer. The result is null without a
// model, and callers must be ready for that.
ZModflowNWTPackage* ModflowNWTDialog::nwt() const
{
    return m_model ? packagesOf(m_model)->packageAs<ZModflowNWTPackage>(PackageKind::NWT) : nullptr;
}

void ModflowNWTDialog::fillTable()
{
    // An import calls this again when the signals are connected. Blocking them keeps ValueChanged
    // from running applyEnabling while some of the rows have no new editor yet.
    const QSignalBlocker block(table);
    // Without a package the table shows the values of a freshly made one. It is declared before
    // the reference p so that it lives as long as p is used.
    ZModflowNWTPackage defaults(PackageParts{});
    const ZModflowNWTPackage& p = nwt() ? *nwt() : defaults;
    table->clear();
    // kRowCount has to cover all the entries of optionRows; the loop below takes items back from
    // the table by row and expects them to exist.
    table->setRowCount(kRowCount);
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({tr("Setting"), tr("Value")});
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::DoubleClicked);
    table->setColumnWidth(0, 130);
    const QList<OptionRow>& rows = optionRows();
    for (int row = 0; row < rows.size(); ++row) {
        const OptionRow& r = rows[row];
        const QString description = tr(r.description);
        if (r.editor == Editor::Header) {
            table->SetLabelItem(row, 0, tr(r.label), true, nullptr, description);
            // The header spans both columns, so a click anywhere on it is reported for column 0,
            // the only column CellClicked reacts to.
            table->setSpan(row, 0, 1, 2);
            table->item(row, 0)->setBackground(QColor(240, 240, 240));
            table->item(row, 0)->setIcon(QIcon(iconOf(p.*r.flag)));
            continue;
        }
        // Parameter names are shown as they are, while header labels and descriptions go through
        // tr. fromUtf8 keeps characters outside ASCII intact.
        table->SetLabelItem(row, 0, QString::fromUtf8(r.label), true, nullptr,
                            row == kLinearMethodRow ? QString::fromUtf8(r.label) : description);
        QWidget* editor = nullptr;
        switch (r.editor) {
        case Editor::List: {
            auto* box = new XComboBox(table, row, 1);
            // The choices are translated except for the names of the linear solvers, which are
            // shown as written in the list.
            for (const QString& choice : r.choices)
                box->addItem(row == kLinearMethodRow ? choice : tr(choice.toUtf8().constData()));
            box->setCurrentIndex(p.*r.integer);
            editor = box;
            break;
        }
        case Editor::Check: {
            auto* box = new XCheckBox(table, row, 1, tr(r.choices.value(0).toUtf8().constData()));
            box->m_pCheckBox->setChecked(p.*r.flag);
            editor = box;
            break;
        }
        case Editor::Spin: {
            auto* box = new XSpinBox(table, row, 1);
            // The range is set before the value, or the value could be cut to the range the box
            // had before. A value outside the range is clipped: a MAXITEROUT of 5 would show as
            // 10, and OK would then store 10.
            box->setRange(int(r.minimum), int(r.maximum));
            box->setSingleStep(int(r.step));
            box->setValue(p.*r.integer);
            editor = box;
            break;
        }
        // Only Scientific gets here, since headers have left the loop body above.
        default: {
            auto* box = new SciXDoubleSpinbox(table, row, 1, 100);
            box->setRange(r.minimum, r.maximum);
            box->setSingleStep(r.step);
            box->setValue(p.*r.real);
            editor = box;
            break;
        }
        }
        editor->setToolTip(description);
        table->setCellWidget(row, 1, editor);
    }
    // The folding starts from the flags kept in the package, so groups open as they were last
    // left.
    for (const Group& group : kGroups)
        showGroup(group.header, p.*rows[group.header].flag);
    // Sets rows 19 to 21 by BACKFLAG alone. The OPTIONS and LINMETH choices are not looked at
    // here, so a caller runs applyEnabling after this function.
    const bool backtracking = p.BACKFLAG;
    for (int row = kBackflagRow + 1; row <= kLastBacktrackRow; ++row)
        table->cellWidget(row, 1)->setEnabled(backtracking);
}

// Folds or unfolds the group that starts at the given row; a row that starts no group changes
// nothing. The header itself is never hidden, so there is always something to click to open the
// group again.
void ModflowNWTDialog::showGroup(int header, bool expanded)
{
    for (const Group& group : kGroups) {
        if (group.header != header)
            continue;
        table->item(header, 0)->setIcon(QIcon(iconOf(expanded)));
        // Only visibility changes. The editors of hidden rows keep their values and are still read
        // by storeToPackage.
        for (int row = header + 1; row <= group.last; ++row)
            table->setRowHidden(row, !expanded);
    }
}

// Decides which editors can be used after a change in the given row. Only LINMETH, OPTIONS and
// BACKFLAG matter; for any other row nothing changes. The casts are static, so these three rows
// must keep the editor types optionRows gives them.
void ModflowNWTDialog::applyEnabling(int changedRow)
{
    const QSignalBlocker block(table);
    const auto setRows = [this](int first, int last, bool on) {
        for (int row = first; row <= last; ++row)
            table->cellWidget(row, 1)->setEnabled(on);
    };
    const bool backtracking = static_cast<XCheckBox*>(table->cellWidget(kBackflagRow, 1))->m_pCheckBox->isChecked();
    if (changedRow == kLinearMethodRow || changedRow == kOptionsRow) {
        const int options = static_cast<XComboBox*>(table->cellWidget(kOptionsRow, 1))->currentIndex();
        const int method = static_cast<XComboBox*>(table->cellWidget(kLinearMethodRow, 1))->currentIndex();
        // The predefined sets leave no optional parameter open, so rows 14 to 36 are all disabled,
        // BACKFLAG and both solvers' rows included.
        if (options >= ZModflowNWTPackage::Simple && options <= ZModflowNWTPackage::Complex) {
            setRows(kFirstOptionalRow, kLastRow, false);
        } else if (options == ZModflowNWTPackage::Specified) {
            setRows(kFirstOptionalRow, kBackflagRow, true);
            // With SPECIFIED, GMRES and BACKFLAG unticked, rows 14 to 18 are enabled, 19 to 21
            // disabled, 22 to 26 enabled and 27 to 36 disabled. Picking the other linear solver
            // swaps the last two ranges.
            setRows(kBackflagRow + 1, kLastBacktrackRow, backtracking);
            setRows(kFirstGmresRow, kLastGmresRow, method == ZModflowNWTPackage::GMRES);
            setRows(kLastGmresRow + 1, kLastRow, method != ZModflowNWTPackage::GMRES);
        }
    } else if (changedRow == kBackflagRow) {
        // OPTIONS need not be tested again: the user can tick BACKFLAG only while its row is
        // enabled, which means SPECIFIED is chosen.
        setRows(kBackflagRow + 1, kLastBacktrackRow, backtracking);
    }
}

void ModflowNWTDialog::ValueChanged(int row, int column)
{
    // OK stores the settings and marks the project changed; an edit Cancel drops changes nothing.
    if (column == 1)
        applyEnabling(row);
}

// Opens or closes a group on a click on its header. Unlike the settings, the flag is changed in
// the package at once, so Cancel does not bring the old folding back. Without a package a click
// does nothing.
void ModflowNWTDialog::CellClicked(int row, int column)
{
    ZModflowNWTPackage* p = nwt();
    if (column != 0 || !p)
        return;
    // value() returns a default OptionRow for a row outside the list, whose editor reads as Header
    // and whose flag pointer is null. The size test below therefore has to stay, or such a row
    // would be followed through that null pointer.
    const OptionRow& r = optionRows().value(row);
    if (row >= optionRows().size() || r.editor != Editor::Header)
        return;
    p->*r.flag = !(p->*r.flag);
    showGroup(row, p->*r.flag);
}

// Reads each editor back into the field its row points to, the reverse of fillTable. Disabled and
// folded rows are stored as well, so values entered under SPECIFIED survive a switch to a
// predefined set.
void ModflowNWTDialog::storeToPackage(ZModflowNWTPackage& p)
{
    const QList<OptionRow>& rows = optionRows();
    for (int row = 0; row < rows.size(); ++row) {
        const OptionRow& r = rows[row];
        QWidget* editor = table->cellWidget(row, 1);
        switch (r.editor) {
        // A header has no editor in column 1, and CellClicked has already stored its flag.
        case Editor::Header: break;
        case Editor::List: p.*r.integer = static_cast<XComboBox*>(editor)->currentIndex(); break;
        case Editor::Check: p.*r.flag = static_cast<XCheckBox*>(editor)->m_pCheckBox->isChecked(); break;
        case Editor::Spin: p.*r.integer = static_cast<XSpinBox*>(editor)->value(); break;
        case Editor::Scientific: p.*r.real = static_cast<SciXDoubleSpinbox*>(editor)->value(); break;
        }
    }
}

// The fields are written first, because AcceptSettings works on the package as it then stands.
// Without a package the dialog simply closes.
void ModflowNWTDialog::accept()
{
    if (ZModflowNWTPackage* p = nwt()) {
        storeToPackage(*p);
        p->AcceptSettings();
    }
    XDialog::accept();
}

// Reads an NWT file into the package and shows the result. Nothing is touched unless there is a
// package, the model folder may be written and a file is chosen; apart from creating the folder,
// each early return leaves things as they were.
void ModflowNWTDialog::import_slot()
{
    ZModflowNWTPackage* p = nwt();
    if (!p || !modelFolderMayBeWritten(m_model))
        return;
    const QString folder = modelFolderOf(m_model, true);
    // The folder may not exist yet, and the import log is written into it.
    QDir().mkpath(folder);
    const QString fileName = UserInteraction::current().openFileName(tr("Open File"), tr("NWT Package File (*.nwt *)"));
    if (fileName.isEmpty())
        return;
    // Clears the reason left by an earlier import, so the message below cannot report an old
    // failure for this file.
    m_model->setImportFailure(QString());
    ImportLogSection section(folder + QStringLiteral("/modflow_import_log.txt"));
    QString discarded;
    // The section may have no log stream. The import needs one to write to all the same, so its
    // lines then go into a string that is dropped at the end.
    QTextStream noLog(&discarded);
    // A failed import keeps the settings held before it, in memory and stored.
    QTextStream& out = section.log() ? *section.log() : noLog;
    // Declared before the tick scope that holds its address, so it is destroyed after it.
    PeriodicEvents events;
    const ProgressTickScope ticked(m_model, &events);
    // The import runs as a callback inside readSayingLinesLeft, which gets the same stream and
    // file name, so remarks about the file and the import's own lines end up in one log.
    const bool imported =
        ModflowInputReader::readSayingLinesLeft(&out, fileName, [&] { return p->ImportModflowFile(out, fileName, 0, false); });
    UserInteraction::current().message(section.outcome(imported, m_model->importFailure()),
                                       UserInteraction::Kind::Information, tr("Import Pacakage"));
    // The editors are rebuilt from the package whether or not the import worked, so the table
    // shows what the package holds now, and edits not yet stored with OK are replaced. The
    // enabling has to be worked out again because the new editors start out enabled.
    fillTable();
    applyEnabling(kLinearMethodRow);
    applyEnabling(kOptionsRow);
    p->setModified(true);
}
