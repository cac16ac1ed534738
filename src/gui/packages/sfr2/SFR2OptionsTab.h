#pragma once

#include "gui/forms/RecordFormRows.h"
#include "core/packages/sfr2/SFR2Options.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class ZModflowSFR2Package;

// The "Options" tab of the streamflow-routing dialogs: the package's options (SFR2Options) as
// their forms show them (SFR2FieldForms::options), ISFROPT and the concentration box in the
// simulation settings, NUMTIM, WEIGHT and FLWTOL in the TRANSROUTE group, NSTRAIL, ISUZN and
// NSFRSETS in the unsaturated-flow group. The dialogs show the package's options in it and store
// them back on OK.
class SFR2OptionsTab : public QWidget
{
    Q_OBJECT

public:
    // The package-wide options as shown; WEIGHT and FLWTOL texts that are no number read as 0.
    using Options = SFR2Options;

    explicit SFR2OptionsTab(QWidget* parent);

    static Options packageOptions(const ZModflowSFR2Package& package) { return SFR2Options::of(package); }
    void showOptions(const ZModflowSFR2Package& package);
    Options shownOptions() const;
    void storeOptions(ZModflowSFR2Package& package) const;

    QComboBox* cbISFROPT = nullptr;
    QCheckBox* cbConc = nullptr;
    QGroupBox* cbTransroute = nullptr;
    QSpinBox* sbNumtim = nullptr;
    QLineEdit* leWeight = nullptr;
    QLineEdit* leFlwtol = nullptr;
    QGroupBox* gbUnsatOpt = nullptr;
    QSpinBox* sbNstrail = nullptr;
    QSpinBox* sbIsuzn = nullptr;
    QSpinBox* sbNsfrsets = nullptr;

private:
    using Rows = RecordFormRows<SFR2Options>;

    QGroupBox* simulationGroup();
    QGroupBox* transrouteGroup();
    QGroupBox* unsaturatedGroup();
    // The rows from `first` to `last` (positions) into the form, each label the buddy of its
    // widget, a row without a label across it.
    void addRows(QFormLayout* form, int first, int last) const;

    Rows m_rows;
};
