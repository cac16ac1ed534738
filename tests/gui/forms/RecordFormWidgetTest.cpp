/*
 * Builds single form widgets from a record's field and the place a form gives it, and checks which
 * kind of widget comes out and how it is set up. A table pairs each field and place with a check
 * of its own, and one loop creates the widget, puts it into a dialog, compares its object name
 * with the place's name and runs the check. The second test creates no widget: it checks which
 * flags one place takes over from another laid beneath it.
 */
#include "gui/forms/RecordFormWidget.h"

#include <gtest/gtest.h>

#include <QDialog>

#include <functional>
#include <memory>

namespace {

struct FormRecord
{
    double rate = 0.0;
    int count = 0;
    bool on = false;
    QList<double> series;
    // A real like `rate`; only the widget kind set on its field below sets it apart and gives it a
    // button.
    double conc = 0.0;
};

using Field = RecordField<FormRecord>;
using Place = RecordFormPlace;

const RecordFieldForms& noForms()
{
    // Built once and kept until the program ends, so the reference handed out stays valid for
    // whoever holds it.
    static const RecordFieldForms forms("FormRecord", {});
    return forms;
}

// These fields outlive the tests, whose cases hold references to them. The range belongs to the
// field, but whether a widget uses it depends on the place.
const Field kRate = Field("rate", &FormRecord::rate).range(0, 100);
const Field kCount = Field("count", &FormRecord::count).range(1, 9);
const Field kOn = Field("on", &FormRecord::on);
const Field kSeries = Field("series", &FormRecord::series);
const Field kConc = Field("conc", &FormRecord::conc).widget(Field::Widget::Concentrations);

// The widget of `field` at `place`, in a dialog as the forms' widgets are (a button's
// auto-default state depends on it).
QWidget* created(QDialog& dialog, const Field& field, const Place& place)
{
    QWidget* widget = RecordFormWidget<FormRecord>(noForms()).create(field, place);
    // The dialog now owns the widget and deletes it. A push button without a setting of its own
    // counts as auto-default once it is inside a dialog, so a false reading there shows that it
    // was switched off on purpose.
    widget->setParent(&dialog);
    return widget;
}

}  // namespace

TEST(RecordFormWidget, ThePlaceOrElseTheFieldsKindGivesTheWidget)
{
    struct Case {
        const char* what;
        const Field& field;
        Place place;
        // An ASSERT in a check leaves only that check, so a wrong widget type is never
        // dereferenced and the loop goes on with the next case.
        std::function<void(QWidget*)> check;
    };
    const Case cases[] = {
        {"a real", kRate, Place(0, "leRate", "Rate:"),
         [](QWidget* w) { EXPECT_TRUE(qobject_cast<QLineEdit*>(w)); }},
        {"a real in whole steps, over the field's range", kRate, Place(0, "sbRate", "Rate:").wholeSteps(10, "%"),
         [](QWidget* w) {
             auto* box = qobject_cast<QSpinBox*>(w);
             ASSERT_TRUE(box);
             // The limits 0 and 100 come from the field, the step of 10 and the suffix from the
             // place.
             EXPECT_EQ(box->minimum(), 0);
             EXPECT_EQ(box->maximum(), 100);
             EXPECT_EQ(box->singleStep(), 10);
             EXPECT_EQ(box->suffix(), "%");
         }},
        {"a real in decimals, over the place's range", kRate, Place(0, "dsbRate", "Rate:").decimals(2, -5, 5),
         [](QWidget* w) {
             auto* box = qobject_cast<QDoubleSpinBox*>(w);
             ASSERT_TRUE(box);
             // Here the place's own range of -5 to 5 wins over the field's 0 to 100.
             EXPECT_EQ(box->minimum(), -5);
             EXPECT_EQ(box->maximum(), 5);
             EXPECT_EQ(box->decimals(), 2);
         }},
        {"a whole number", kCount, Place(0, "sbCount", "Count:"),
         [](QWidget* w) {
             auto* box = qobject_cast<QSpinBox*>(w);
             ASSERT_TRUE(box);
             // Compared with a fresh spin box, so the test does not depend on what Qt's default
             // limits are.
             EXPECT_EQ(box->minimum(), QSpinBox().minimum()) << "the field's range only where the form says so";
             EXPECT_EQ(box->maximum(), QSpinBox().maximum());
         }},
        {"a whole number in the field's range", kCount, Place(0, "sbCount", "Count:").fieldRange(),
         [](QWidget* w) {
             auto* box = qobject_cast<QSpinBox*>(w);
             ASSERT_TRUE(box);
             EXPECT_EQ(box->minimum(), 1);
             EXPECT_EQ(box->maximum(), 9);
         }},
        {"a whole number the form takes as typed text, even with choices", kCount,
         Place(0, "leCount", "Count:").wholeNumber().choices({"One", "Two"}),
         [](QWidget* w) { EXPECT_TRUE(qobject_cast<QLineEdit*>(w)); }},
        {"a whole number's choices", kCount, Place(0, "cbCount", "Count:").choices({"One", "Two"}),
         [](QWidget* w) {
             auto* box = qobject_cast<QComboBox*>(w);
             ASSERT_TRUE(box);
             // Must stop here when the count is wrong, before an entry is read by index.
             ASSERT_EQ(box->count(), 2);
             EXPECT_EQ(box->itemText(1), "Two");
         }},
        {"a flag", kOn, Place(0, "cbOn", "Switched on"),
         [](QWidget* w) {
             auto* box = qobject_cast<QCheckBox*>(w);
             ASSERT_TRUE(box);
             EXPECT_EQ(box->text(), "Switched on");
         }},
        {"a flag as a group", kOn, Place(0, "gbOn", "Limits").group(),
         [](QWidget* w) {
             auto* group = qobject_cast<QGroupBox*>(w);
             ASSERT_TRUE(group);
             EXPECT_EQ(group->title(), "Limits");
             EXPECT_TRUE(group->isCheckable());
             EXPECT_FALSE(group->isFlat());
         }},
        {"a flag as a flat group", kOn, Place(0, "gbOn", "Limits").group().flat(),
         [](QWidget* w) {
             auto* group = qobject_cast<QGroupBox*>(w);
             ASSERT_TRUE(group);
             EXPECT_TRUE(group->isCheckable());
             EXPECT_TRUE(group->isFlat());
         }},
        {"a series", kSeries, Place(0, "pbSeries", "Series:"),
         [](QWidget* w) {
             auto* button = qobject_cast<QPushButton*>(w);
             ASSERT_TRUE(button);
             EXPECT_EQ(button->text(), "Edit...");
             EXPECT_FALSE(button->autoDefault()) << "Enter in the dialog never opens the editor";
         }},
        {"the concentrations, even where the place asks for a spin box", kConc,
         Place(0, "pbConc", "Concentration:").decimals(2, 0, 1),
         [](QWidget* w) {
             // The field's own widget kind outranks what the place asks for; otherwise this real
             // number would get a spin box with decimals.
             auto* button = qobject_cast<QPushButton*>(w);
             ASSERT_TRUE(button);
             EXPECT_FALSE(button->autoDefault());
         }},
        {"the concentrations' auto-default button", kConc, Place(0, "pbConc", "Concentration:").autoDefaultButton(),
         [](QWidget* w) {
             auto* button = qobject_cast<QPushButton*>(w);
             ASSERT_TRUE(button);
             EXPECT_TRUE(button->autoDefault());
         }},
    };
    for (const Case& c : cases) {
        // Adds the case's name to failures raised inside its check, which does not know it.
        SCOPED_TRACE(c.what);
        // One dialog for each case, so no widget is left over when the next one is created.
        QDialog dialog;
        QWidget* widget = created(dialog, c.field, c.place);
        EXPECT_EQ(widget->objectName(), QLatin1String(c.place.name()));
        c.check(widget);
    }
}

TEST(RecordFormWidget, APolylineFormKeepsThePolygonsGroupAndButtonFlags)
{
    const Place polygon = Place(0, "gbOn", "Limits").group().flat().autoDefaultButton();
    // The upper place brings only a label; the group, flat and auto-default flags come from the
    // one beneath it.
    const Place polyline = Place().label("Line limits").over(polygon);
    EXPECT_TRUE(polyline.isGroup());
    EXPECT_TRUE(polyline.isFlat());
    EXPECT_TRUE(polyline.isAutoDefault());
    // Being flat does not follow from being a group: it is taken over only where the lower place
    // has it.
    EXPECT_FALSE(Place().over(Place(0, "gbOn", "Limits").group()).isFlat());
}
