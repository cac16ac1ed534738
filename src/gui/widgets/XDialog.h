#pragma once

#include <QDialog>
#include <QString>

class QCloseEvent;
class ZBaseline2D;
class ZModflowPackage;
class ZPolygon2D;

// Base of the program's dialogs: the window's place survives between runs in the settings file
// (StoredWindowGeometry), in the group m_SettingsGroup (as a rule "Dialogs/" plus the class
// name); a dialog with no place stored opens centred on the primary screen. Accepting, rejecting
// or closing stores the place and emits closed(this).
//
// The settings file is the one the opener hands in; a dialog handed an empty path stores nothing
// and opens as on a first run.
class XDialog : public QDialog
{
    Q_OBJECT

public:
    XDialog(QWidget* parent, QString settingsFile);
    ~XDialog() override;

    // Where the dialog keeps its place and its other states.
    const QString& settingsFilePath() const { return m_settingsFile; }

    virtual void saveState();
    virtual void restoreState();

    bool m_bInitialized = false;
    // Set by the dialogs whose callers read them after exec(): closing announces nothing.
    bool m_bSilentClose = false;
    QString m_SettingsGroup;
    int m_nVertex = 0;
    // The shape whose single values the dialog's apply buttons push onto the cells (none: the
    // buttons change nothing); the caller sets it after construction.
    ZPolygon2D* m_pPolygon = nullptr;
    ZBaseline2D* m_pPolyline = nullptr;

    // One value (index into the package's shape values) of the polygon, applied at once to the
    // cells it covers (replace); the package stores the loaded period. Nothing without a polygon,
    // or for a package without a grid (one made without a model).
    static void ApplyPolygonValue(ZModflowPackage* package, const ZPolygon2D* polygon, int index, double value);
    // The same for one vertex of a polyline: the vertex takes the value and the polyline's cells
    // the means of its pieces.
    static void ApplyPolylineValue(ZModflowPackage* package, const ZBaseline2D* polyline, int vertexIndex, int index,
                                   double value);
    // The value applied both ways, to the dialog's polygon and to its polyline vertex (each
    // only when set).
    void ApplyShapeValue(ZModflowPackage* package, int index, double value) const;
    // A list value (the concentrations per species) of a polygon or polyline vertex, applied the
    // same way under the package's value index of the list.
    static void ApplyPolygonValues(ZModflowPackage* package, const ZPolygon2D* polygon, const QList<double>& values,
                                   int index);
    static void ApplyPolylineValues(ZModflowPackage* package, const ZBaseline2D* polyline, int vertexIndex,
                                    const QList<double>& values, int index);

signals:
    void closed(void* dialog);

public slots:
    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QString m_settingsFile;
};

