#pragma once

#include "gui/widgets/XTableStateDialog.h"

#include <QColor>
#include <QThread>

class GAppData;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class XTableWidget;

// The program-wide preferences held by the application data: engine and editor paths, the map
// viewer's and the model display's look, the network proxy, and run, PEST, chart, backup and
// data-editor options. Nothing reaches the application data before OK, except the default
// view, which is stored at once.
class PreferencesDialog : public XTableStateDialog
{
    Q_OBJECT

public:
    // Edits data's preferences (none: the fields keep their defaults and OK stores nothing);
    // over the main window (parent when it is one), the default view stores its state too. The
    // dialog keeps its own place in data's settings file.
    // logicalProcessors: what the machine offers; with one, BeoPEST's parallel agents are off.
    PreferencesDialog(GAppData* data, QWidget* parent, int logicalProcessors = QThread::idealThreadCount());

    static const int kEngineCount = 12;
    static QString engineLabel(int row);

    QTabWidget* tabWidget = nullptr;
    XTableWidget* table = nullptr;
    QComboBox* cbCoordinateSystem = nullptr;
    QPushButton* pbUseCurrentView = nullptr;
    QFrame* frameFillColor = nullptr;
    QPushButton* buttonFillColor = nullptr;
    QSpinBox* sbFontSize = nullptr;
    QFrame* frameBackgroundColor = nullptr;
    QPushButton* buttonBackgroundColor = nullptr;
    QComboBox* cbUnit = nullptr;
    QSpinBox* sbImageSize = nullptr;
    QCheckBox* cbScale = nullptr;
    QFrame* frameScaleColor = nullptr;
    QPushButton* buttonScaleColor = nullptr;
    QSpinBox* sbPolylineOpacity = nullptr;
    QFrame* PolylineColor = nullptr;
    QPushButton* pbPolylineColor = nullptr;
    QSpinBox* sbPolylineLineWidth = nullptr;
    QSpinBox* sbPolygonOpacity = nullptr;
    QFrame* PolygonColor = nullptr;
    QPushButton* pbPolygonColor = nullptr;
    QSpinBox* sbPolygonLineWidth = nullptr;
    QSpinBox* sbGridCursorOpacity = nullptr;
    QFrame* GridCursorColor = nullptr;
    QPushButton* pbGridCursorColor = nullptr;
    QSpinBox* sbGridCursorLineWidth = nullptr;
    QSpinBox* sbMaskOpacity = nullptr;
    QCheckBox* cbAutoClearHighlight = nullptr;
    QSpinBox* sbPrecision = nullptr;
    QCheckBox* cbAutoAdjustLayerElevation = nullptr;
    QComboBox* cbProxy = nullptr;
    QGroupBox* groupProxySettings = nullptr;
    QLineEdit* leProxyHost = nullptr;
    QSpinBox* sbProxyPort = nullptr;
    QLineEdit* leUsername = nullptr;
    QLineEdit* lePassword = nullptr;
    QComboBox* cbSaveProject = nullptr;
    QComboBox* cbDeleteModelFiles = nullptr;
    QComboBox* cbPestVersion = nullptr;
    QLabel* labelNumberOfAgents = nullptr;
    QSpinBox* sbNumberOfAgents = nullptr;
    QLabel* labelPort = nullptr;
    QSpinBox* sbPort = nullptr;
    QLabel* labelMasterHost = nullptr;
    // The host the agents reach their master at (PestRunSettings::isMasterHost).
    QLineEdit* leMasterHost = nullptr;
    // What the port takes while a run lasts.
    QLabel* labelPortNote = nullptr;
    QSpinBox* sbChartOutputWidth = nullptr;
    QComboBox* cbFontsizeModifier = nullptr;
    QSpinBox* sbNumberofBackups = nullptr;
    QCheckBox* cbStartInFirstPeriod = nullptr;
    QCheckBox* cbDisplayPackageOption = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void accept() override;
    void ModifyClicked(int row, int column);
    void FillColorButtonReleased();
    void BackgroundColorButtonReleased();
    void ScaleColorButtonReleased();
    void PolylineColorReleased();
    void PolygonColorReleased();
    void GridCursorColorReleased();
    void PestVersionChanged();
    void useCurrentView();
    void ProxyChanged();

protected:
    // The choices the dialog asks of the user; an empty path or an invalid colour means the
    // user cancelled.
    virtual QString chooseExecutable();
    virtual QColor chooseColor(const QColor& initial);

private:
    void buildForm();
    QWidget* buildPathTab();
    QWidget* buildVisualTab();
    QWidget* buildProxyTab();
    QWidget* buildMiscTab();
    void fill();
    // Puts a path in the Path table, in red with the reason as its tool tip when it names no
    // program that can run.
    void setEnginePath(int row, const QString& path);
    void applyProcessorRule();
    void pickColor(QFrame* frame);
    bool multiCore() const { return m_logicalProcessors > 1; }

    GAppData* m_data;
    int m_logicalProcessors;
};

// The colour a preferences frame shows.
QColor frameColor(const QFrame* frame);
