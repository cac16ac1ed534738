#include "sfr2/SFR2OptionsTab.h"

#include "common/ValueFunctions.h"
#include "packages/ZModflowSFR2Package.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QString optionNumber(double value)
{
    return QStringLiteral("%1").arg(value, 0, 'g', 15);
}

QSpinBox* optionSpinBox(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setRange(minimum, maximum);
    box->setMinimumWidth(60);
    return box;
}

QLineEdit* optionLineEdit(QWidget* parent, const char* name)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(100);
    return edit;
}

}  // namespace

bool SFR2OptionsTab::Options::operator==(const Options& o) const
{
    return isfropt == o.isfropt && includeConcentrations == o.includeConcentrations
           && transientRoute == o.transientRoute && numtim == o.numtim && weight == o.weight && flwtol == o.flwtol
           && nstrail == o.nstrail && isuzn == o.isuzn && nsfrsets == o.nsfrsets;
}

SFR2OptionsTab::SFR2OptionsTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tab_options"));
    setToolTip(tr("additional options"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(simulationGroup());
    layout->addWidget(transrouteGroup());
    layout->addWidget(unsaturatedGroup());
    layout->addStretch();
}

QGroupBox* SFR2OptionsTab::simulationGroup()
{
    auto* group = new QGroupBox(tr("Simulation Settings"), this);
    group->setToolTip(tr("Simulation Settings apply to the entire simulation."));
    cbISFROPT = new QComboBox(group);
    cbISFROPT->setObjectName(QStringLiteral("cbISFROPT"));
    cbISFROPT->addItems({tr("0: No vertical unsaturated flow beneath streams. "),
                         tr("1: No vertical unsaturated flow beneath streams. "),
                         tr("2: Simulate vertical unsaturated flow beneath streams. Set UHC to VK."),
                         tr("3: Simulate vertical unsaturated flow beneath streams. Use specified UHC.")});
    cbISFROPT->setToolTip(
        tr("<html><head/><body><p>0: No vertical unsaturated flow beneath streams. Streamed characteristics are "
           "specified for each stress period using the SFR2 Segments dialog box.</p><p>1: No vertical unsaturated "
           "flow beneath streams. Streambed characteristics are specified in the Time-Independent Reach Properties "
           "group.</p><p>2: Simulate vertical unsaturated flow beneath streams. Streambed characteristics are "
           "specified in the Time-Independent Reach Properties group. The values of the vertical hydraulic "
           "conductivity (VK) are used as the vertical saturated hydraulic conductivity of the unsaturated zone "
           "(UHC) of the corresponding layer. </p><p>3: Simulate vertical unsaturated flow beneath streams. "
           "Streambed characteristics are specified in the Time-Independent Reach Properties group. The values of "
           "the vertical saturated hydraulic conductivity (UHC) are specified for the unsaturated zone. "
           "</p></body></html>"));
    cbConc = new QCheckBox(tr("Include Concentration Data in the SSM Package of MT3D/SEAWAT"), group);
    cbConc->setObjectName(QStringLiteral("cbConc"));
    cbConc->setToolTip(tr("If this box is checked and the SFT package is not activated, \nthe data entered to "
                          "\"Concentration (MT3D/SEAWAT)\" \nwill be in the SSM package."));
    auto* form = new QFormLayout(group);
    form->addRow(tr("ISFROPT:"), cbISFROPT);
    form->labelForField(cbISFROPT)->setToolTip(tr("Unsaturated flow option"));
    form->addRow(cbConc);
    return group;
}

QGroupBox* SFR2OptionsTab::transrouteGroup()
{
    cbTransroute = new QGroupBox(tr("Transient Streamflow Routing (TRANSROUTE)"), this);
    cbTransroute->setObjectName(QStringLiteral("cbTransroute"));
    cbTransroute->setCheckable(true);
    sbNumtim = optionSpinBox(cbTransroute, "sbNumtim", 0, 99);
    leWeight = optionLineEdit(cbTransroute, "leWeight");
    leFlwtol = optionLineEdit(cbTransroute, "leFlwtol");
    auto* form = new QFormLayout(cbTransroute);
    form->addRow(tr("Number of Sub Time Steps (NUMTIM):"), sbNumtim);
    form->addRow(tr("Time Weighting factor (WEIGHT):"), leWeight);
    form->addRow(tr("Streamflow Tolerance (FLWTOL):"), leFlwtol);
    return cbTransroute;
}

QGroupBox* SFR2OptionsTab::unsaturatedGroup()
{
    gbUnsatOpt = new QGroupBox(tr("Unsaturated Flow Options"), this);
    gbUnsatOpt->setObjectName(QStringLiteral("gbUnsatOpt"));
    sbNstrail = optionSpinBox(gbUnsatOpt, "sbNstrail", 1, 99);
    sbIsuzn = optionSpinBox(gbUnsatOpt, "sbIsuzn", 1, 999);
    sbNsfrsets = optionSpinBox(gbUnsatOpt, "sbNsfrsets", 1, 999);
    auto* form = new QFormLayout(gbUnsatOpt);
    form->addRow(tr("Number of trailing wave increments (NSTRAIL):"), sbNstrail);
    form->addRow(tr("Maximum number of vertical cells for the unsaturated zone (ISUZN):"), sbIsuzn);
    form->addRow(tr("Maximum number of different sets of trailing waves (NSFRSETS):"), sbNsfrsets);
    return gbUnsatOpt;
}

SFR2OptionsTab::Options SFR2OptionsTab::packageOptions(const ZModflowSFR2Package& p)
{
    Options o;
    o.isfropt = p.isfropt >= 0 && p.isfropt <= 3 ? p.isfropt : -1;  // as the choice list shows it
    o.includeConcentrations = p.includeConcInTransportModel;
    o.transientRoute = p.transientRoute;
    o.numtim = p.numtim;
    o.weight = p.weight;
    o.flwtol = p.flwtol;
    o.nstrail = p.Nstrail;
    o.isuzn = p.Isuzn;
    o.nsfrsets = p.Nsfrsets;
    return o;
}

void SFR2OptionsTab::showOptions(const ZModflowSFR2Package& p)
{
    cbISFROPT->setCurrentIndex(p.isfropt);
    cbConc->setChecked(p.includeConcInTransportModel);
    cbTransroute->setChecked(p.transientRoute);
    sbNumtim->setValue(p.numtim);
    leWeight->setText(optionNumber(p.weight));
    leFlwtol->setText(optionNumber(p.flwtol));
    sbNstrail->setValue(p.Nstrail);
    sbIsuzn->setValue(p.Isuzn);
    sbNsfrsets->setValue(p.Nsfrsets);
}

SFR2OptionsTab::Options SFR2OptionsTab::shownOptions() const
{
    Options o;
    o.isfropt = cbISFROPT->currentIndex();
    o.includeConcentrations = cbConc->isChecked();
    o.transientRoute = cbTransroute->isChecked();
    o.numtim = sbNumtim->value();
    o.weight = toDoubleOrZero(leWeight->text());
    o.flwtol = toDoubleOrZero(leFlwtol->text());
    o.nstrail = sbNstrail->value();
    o.isuzn = sbIsuzn->value();
    o.nsfrsets = sbNsfrsets->value();
    return o;
}

void SFR2OptionsTab::storeOptions(ZModflowSFR2Package& p) const
{
    const Options o = shownOptions();
    if (o.isfropt >= 0)  // a stored ISFROPT the list does not offer stays
        p.isfropt = o.isfropt;
    p.includeConcInTransportModel = o.includeConcentrations;
    p.transientRoute = o.transientRoute;
    p.numtim = o.numtim;
    p.weight = o.weight;
    p.flwtol = o.flwtol;
    p.Nstrail = o.nstrail;
    p.Isuzn = o.isuzn;
    p.Nsfrsets = o.nsfrsets;
}
