#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;
class ProjectSession;
struct Preferences;
class RulerMeasureDisplay;

// Tool window of the measure tool: the length of the measuring line (tab "Line") and of the
// measuring path (tab "Path"), each in a unit of its own. Lengths arrive in metres and are kept
// in metres, so switching units never compounds rounding.
class RulerDialog : public QDialog
{
    Q_OBJECT
public:
    // The session's coordinate system decides whether lengths have units to choose; the
    // preferences keep the chosen units; the window's place is kept in the settings file (none:
    // not kept).
    RulerDialog(const ProjectSession& session, Preferences& preferences, QString settingsFile,
                QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    // The view that draws the measurements; not owned, may be null.
    void setMeasureDisplay(RulerMeasureDisplay* display) { m_pDisplay = display; }

    // Both lengths in the number format of the labels: rounded to two decimals, fixed notation.
    static QString formatLength(double length);

    QTabWidget* tabWidget;
    QLabel* label1;
    QLabel* label2;
    QComboBox* cbUnit1;
    QComboBox* cbUnit2;
    QPushButton* buttonClear;
    QPushButton* pushButton;

signals:
    void closed();

public slots:
    void clearClicked();
    void LineUnitChanged(int index);
    void PathUnitChanged(int index);
    void setPathLength(double length);
    void setLineLength(double length);
    void initialize();
    void tabSelected();
    void accept() override;
    void saveSettings();
    void SetUnit();
    void languageChange();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct Measurement
    {
        QComboBox* unitBox;
        QLabel* valueLabel;
        int* currentUnit;
        double* metres;
    };

    void buildForm();
    bool isGeographicProject() const;
    void showLength(const Measurement& measurement, double metres);
    void changeUnit(const Measurement& measurement, int index);
    Measurement line();
    Measurement path();

    QLabel* m_pLineCaption;
    QLabel* m_pPathCaption;
    QWidget* m_pLineTab;
    QWidget* m_pPathTab;
    const ProjectSession& m_session;
    Preferences& m_preferences;
    QString m_settingsFile;
    RulerMeasureDisplay* m_pDisplay = nullptr;
    int m_nPathUnit = 0;
    int m_nLineUnit = 0;
    double m_dLineMetres = 0.0;
    double m_dPathMetres = 0.0;
};
