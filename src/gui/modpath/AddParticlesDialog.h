#pragma once

#include "gui/widgets/XDialog.h"
#include "core/modpath/AddParticleSetting.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFrame;
class QGridLayout;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRegularExpressionValidator;
class QSpinBox;

// How new particles are laid into the cells of a window dragged on the map: the counts on the
// cell faces, inside the cells and on circles, the grid intervals, colour and tag, and the area
// of interest ("Window" or a saved view). It edits one placement setting and places nothing.
class AddParticlesDialog : public XDialog
{
    Q_OBJECT

public:
    // The areas of interest offered are the window and the saved views of those names. The
    // dialog keeps its place in the settings file its opener hands in.
    explicit AddParticlesDialog(QString settingsFile, const QStringList& savedViews = {}, QWidget* parent = nullptr);

    // The placement tool's use: the dialog over a copy of the stored setting; on OK the setting
    // takes the edits and areaOfInterest the chosen index (0 "Window", k the k-th saved view).
    // False, the setting unchanged, when the person cancels.
    static bool editSetting(AddParticleSetting& setting, int& areaOfInterest, const QString& settingsFile,
                            const QStringList& savedViews = {}, QWidget* parent = nullptr);

    void setSetting(AddParticleSetting setting);
    // Every field but m_DataVersion from the widgets.
    void getSetting(AddParticleSetting& setting) const;

    QComboBox* cbAOI = nullptr;
    QSpinBox* sbRowInterval = nullptr;
    QSpinBox* sbColumnInterval = nullptr;
    QCheckBox* cbOptimizeDistribution = nullptr;
    QFrame* frameParticleColor = nullptr;
    QPushButton* buttonFillColor = nullptr;
    QLineEdit* leTag = nullptr;
    QGroupBox* CellFaceGroup = nullptr;
    QSpinBox* sbLeftHorizontal = nullptr;
    QSpinBox* sbLeftVertical = nullptr;
    QSpinBox* sbRightHorizontal = nullptr;
    QSpinBox* sbRightVertical = nullptr;
    QSpinBox* sbFrontHorizontal = nullptr;
    QSpinBox* sbFrontVertical = nullptr;
    QSpinBox* sbBackHorizontal = nullptr;
    QSpinBox* sbBackVertical = nullptr;
    QSpinBox* sbLowerColumn = nullptr;
    QSpinBox* sbLowerRow = nullptr;
    QSpinBox* sbUpperColumn = nullptr;
    QSpinBox* sbUpperRow = nullptr;
    QGroupBox* WithinCellGroup = nullptr;
    QSpinBox* sbLayer = nullptr;
    QSpinBox* sbRow = nullptr;
    QSpinBox* sbColumn = nullptr;
    QGroupBox* OnCircleGroup = nullptr;
    QSpinBox* sbCircle = nullptr;
    QSpinBox* sbCircleLayer = nullptr;
    QDoubleSpinBox* sbRadius = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    void FillColorButtonReleased();

private:
    QWidget* buildTopArea();
    QGroupBox* buildCellFaceGroup();
    QGroupBox* buildWithinCellGroup();
    QGroupBox* buildOnCircleGroup();
    void fillAreasOfInterest(const QStringList& savedViews);
    void setSwatchColor(const QColor& color);

    QRegularExpressionValidator* m_tagValidator = nullptr;
};
