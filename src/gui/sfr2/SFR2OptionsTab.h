#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;
class ZModflowSFR2Package;

// The "Options" tab of the streamflow-routing dialogs: ISFROPT, the concentration box of the
// transport model's SSM package, TRANSROUTE with NUMTIM, WEIGHT and FLWTOL, and the unsaturated
// flow options NSTRAIL, ISUZN and NSFRSETS. The dialogs show the package's options in it and
// store them back on OK.
class SFR2OptionsTab : public QWidget
{
    Q_OBJECT

public:
    // The package-wide options as shown; WEIGHT and FLWTOL texts that are no number read as 0.
    struct Options {
        int isfropt = 0;
        bool includeConcentrations = true;
        bool transientRoute = false;
        int numtim = 0;
        double weight = 0.0;
        double flwtol = 0.0;
        int nstrail = 0;
        int isuzn = 0;
        int nsfrsets = 0;
        bool operator==(const Options& other) const;
        bool operator!=(const Options& other) const { return !(*this == other); }
    };

    explicit SFR2OptionsTab(QWidget* parent);

    static Options packageOptions(const ZModflowSFR2Package& package);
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
    QGroupBox* simulationGroup();
    QGroupBox* transrouteGroup();
    QGroupBox* unsaturatedGroup();
};
