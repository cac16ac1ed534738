#pragma once

#include "gui/widgets/XDialog.h"
#include "core/model/PackageKind.h"
#include "gui/forms/ListFieldCheck.h"
#include "gui/packages/list/ListShapeTexts.h"
#include "gui/packages/base/PackageDialogParts.h"

#include <QList>
#include <QPair>
#include <QPushButton>
#include <QSize>
#include <QString>

#include <memory>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class ZModflowPackage;

// Base of the list packages' polygon and polyline-vertex dialogs: rows of a label, a field and a
// button that applies the field to the shape's cells at once; the parameter number and the
// concentrations where a package has them; OK, Cancel and the checks made on OK; and the
// bookkeeping of the packages' shape editors (ZModflowListPackage::ShapeEditRequest).
class ModflowListShapeDialog : public XDialog
{
    Q_OBJECT

public:
    QList<double> concentrations() const { return m_conc; }
    bool concentrationsEdited() const { return m_concEdited; }

    QCheckBox* cbAutoLayerNumber = nullptr;
    QCheckBox* cbConc = nullptr;
    QSpinBox* sbParameterNumber = nullptr;
    QPushButton* pbApplyPN = nullptr;
    QPushButton* pbConc = nullptr;
    QPushButton* pbApplyConc = nullptr;
    QPushButton* pbOK = nullptr;
    QPushButton* pbCancel = nullptr;

public slots:
    // OK checks the fields first; both save the window geometry and close without announcing
    // closed().
    void accept() override;
    void reject() override;
    virtual void ApplyPNClicked();
    virtual void ApplyConcClicked();
    virtual void ConcClicked();

protected:
    enum class Shape { Polygon, Polyline };
    // Where a package keeps the parameter number and the concentrations among its shape values.
    struct ValueSlots
    {
        int parameterNumber = -1;
        int concentrations = -1;
    };

    // The texts and the size that tell a package's polygon form from its polyline form.
    using ShapeTexts = ListShapeTexts;

    // Without the package (null) the dialog builds no widgets. The dialog keeps its place in
    // the settings file handed in.
    ModflowListShapeDialog(ZModflowPackage* package, Shape shape, ValueSlots valueSlots, const QList<double>& conc,
                           QWidget* parent, const QString& settingsFile);

    // The kind's texts of this dialog's shape (ListShapeTexts); its settings group becomes the
    // dialog's. Called by the package's dialog before it builds the form.
    const ShapeTexts& textsOf(PackageKind kind);

    // Whether the fields hold acceptable values; a refused field has shown its message.
    virtual bool inputValid() = 0;

    // ---- The form, built in this order by the package's dialog ----
    // A size makes a fixed-size form in the 9-point Segoe UI font; without one the form takes
    // the size of its contents.
    bool startForm(const QString& windowTitle, QSize size = QSize());
    // A group of value rows; a form may have several, laid out in the order they were started.
    QGroupBox* startValues(const QString& title, const QString& objectName = QString());
    // A widget of the dialog's own (a tab widget, say) after the value groups begun so far; it
    // takes the room the form has to spare.
    void addBody(QWidget* widget);
    // A group of check boxes above the values.
    QGroupBox* settingsGroup(const QString& title, const QString& objectName, const QString& tip,
                             const QList<QWidget*>& boxes, Qt::Orientation orientation);
    QCheckBox* createAutoLayerBox(const ShapeTexts& texts);
    QCheckBox* createConcBox();
    // `box` as sbParameterNumber, from 0 to the parameters' limit - 1.
    QSpinBox* takeParameterBox(QSpinBox* box, const QString& tip = QString());
    // A row of the value grid; the apply button calls onApply. The field and the button join the
    // tab order.
    template <class Dialog>
    QPushButton* addRow(QWidget* label, QWidget* field, const char* applyName, void (Dialog::*onApply)())
    {
        QPushButton* apply = applyButton(applyName);
        connect(apply, &QPushButton::clicked, static_cast<Dialog*>(this), onApply);
        placeRow(label, field, apply);
        return apply;
    }
    // A row of the value grid without an apply button.
    void addPlainRow(QWidget* label, QWidget* field);
    void addParameterRow(QLabel* label);
    bool polygonForm() const { return m_shape == Shape::Polygon; }
    // The concentration editor's row; the button is made here unless given.
    void addConcRow(QLabel* label, QPushButton* button = nullptr);
    // A widget over the whole first row of the grid, before the value rows.
    void addGridHeader(QWidget* widget);
    // OK and Cancel (the frame's own unless the dialog gave its own), after the leading buttons
    // of the dialog's own, under the settings (if any) and the value groups; tabs go through the rows, the leading buttons, OK, Cancel and then
    // the trailing widgets. Restores the saved geometry.
    void finishForm(QGroupBox* settings, const QList<QWidget*>& trailingTabs,
                    const QList<QPushButton*>& leadingButtons = {});

    // ---- Texts ----
    static void setTip(QWidget* widget, const QString& tip);
    static QLabel* label(const QString& text, const QString& tip = QString());
    static QString superscript(const QString& before, const QString& sup, const QString& after);
    // A value as a field shows it: 'G' with 12 significant digits, no value as 0.
    static QString shownText(double value);
    static int shownParameterNumber(double value);

    // ---- Checks ----
    static constexpr double kLargestValue = ListFieldCheck::kLargest;
    bool checkField(QLineEdit* field, double min, const QString& message);
    // Shows the message and puts the focus on the field, selected; false.
    bool refuse(QLineEdit* field, const QString& message);
    // The apply buttons check their field first: a text that is no number would otherwise apply
    // 0, which for the deciding value of a record deletes the shape's records.
    void applyChecked(bool checked, int index, QLineEdit* field);
    // Replaces from then on every concentration without a value by 0.
    void zeroMissingConcentrations();

    // One value (the package's shape index) or the concentration list onto the shape's cells.
    void applyValue(int index, double value);
    void applyConcentrations(const QList<double>& conc);

    // ---- The shape editor's request ----
    // The polygon or the vertex dialog of the request, modal over `parent`, its check boxes set
    // from the request, its place kept in settingsFile; null without the package.
    template <class Dialog, class PolygonDialog, class PolylineDialog, class Request, class... Args>
    static std::unique_ptr<Dialog> dialogFor(const Request& request, QWidget* parent, const QString& settingsFile,
                                             const Args&... args)
    {
        std::unique_ptr<Dialog> dialog;
        if (request.polygon)
            dialog = std::make_unique<PolygonDialog>(args..., parent, settingsFile);
        else
            dialog = std::make_unique<PolylineDialog>(args..., parent, settingsFile);
        if (!dialog->pbOK)
            return nullptr;
        dialog->prepareForShape(request.polygon, request.polyline, request.vertex);
        dialog->showBoxes(request.autoLayer, request.includeConc);
        return dialog;
    }
    // The check boxes and the edited concentrations back into the request.
    template <class Request>
    void storeSettings(Request& request) const
    {
        storeBoxes(request.autoLayer, request.includeConc);
        if (m_concEdited)
            request.conc = m_conc;
    }
    // A stored shape value as the form shows it: no value (or none stored) as 0.
    static double shownValue(const QList<double>& values, int index);
    // The typed value, or the stored one where the text still shows it: unchanged fields keep
    // every digit (the no-value mark reads 0).
    static double editedValue(const QString& text, double stored);
    // The first values replaced by the edited ones; missing entries before them have no value.
    static void storeValues(QList<double>& values, const QList<double>& edited);

    // For the editors whose request differs from the list packages': the shape the apply buttons
    // work on.
    void prepareForShape(ZPolygon2D* polygon, ZBaseline2D* polyline, int vertex);

    // The grid of the package's model; null without the package.
    ModelGrid* modelGrid() const { return packageGridOf(m_package); }

    // The package, handed on to the shape-value and concentration editors.
    ZModflowPackage* m_package = nullptr;
    QList<double> m_conc;

    // An icon-only apply button outside the value rows; the caller connects it.
    static QPushButton* applyButton(const char* name);

private:
    void placeRow(QWidget* label, QWidget* field, QPushButton* apply);
    void showBoxes(bool autoLayer, bool includeConc);
    void storeBoxes(bool& autoLayer, bool& includeConc) const;

    Shape m_shape;
    ValueSlots m_slots;
    bool m_concEdited = false;
    bool m_fixedSize = false;
    // The value groups and the bodies in their order, with their stretch in the form.
    QList<QPair<QWidget*, int>> m_parts;
    QGridLayout* m_grid = nullptr;
    int m_gridRows = 0;
    QList<QWidget*> m_tabOrder;
};
