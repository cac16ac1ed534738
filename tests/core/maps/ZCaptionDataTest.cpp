/*
 * Checks how a caption turns its typed text into the text shown for a moment in time, and that its
 * document keeps its fields. The fixture builds a small model with two stress periods and takes
 * its start and end as reference dates. Most tests go through shown, which puts the text into a
 * fresh caption and hands on both the result and whether a placeholder was replaced. Date
 * placeholders depend on the date alone; layer, period and step also need the active model.
 */
#include "core/model/ModelTestProject.h"
#include "core/maps/ZCaptionData.h"
#include "core/model/ZModflowData.h"
#include "core/model/ZModflowDiscretization.h"

#include <QLocale>

#include <gtest/gtest.h>

class ZCaptionDataTest : public ::testing::Test, public ModelTestProject
{
protected:
    void SetUp() override
    {
        model = std::make_unique<ZModflowData>(nullptr, QString());
        ASSERT_TRUE(model->InitializeNewModel(uniformGrid(3, 3, 2, 2)));
        ASSERT_NE(model->grid().discretization, nullptr);
        start = model->grid().discretization->GetStartDateTime();
        end = model->grid().discretization->GetEndDateTime();
        ASSERT_TRUE(start.isValid());
        // The tests below step just inside and outside this span, which therefore must not be
        // empty.
        ASSERT_LT(start, end);
    }

    QString shown(const QString& text, const QDateTime& when, const ZModflowData* active, bool* found = nullptr)
    {
        ZCaptionData caption;
        caption.m_qsDescription = text;
        // Processing always needs a variable for its flag, while most callers leave out theirs; a
        // local one serves both.
        bool placeholders = false;
        const QString result = caption.processedText(when, active, placeholders);
        if (found)
            *found = placeholders;
        return result;
    }

    std::unique_ptr<ZModflowData> model;
    QDateTime start;
    QDateTime end;
};

TEST_F(ZCaptionDataTest, PlaceholdersAreReplacedWithoutRegardToCase)
{
    // Single digits in month, day and time show that these are padded to two places.
    const QDateTime when(QDate(2021, 3, 7), QTime(4, 5, 9));
    // Month names come from the system's locale, so the expected text is built from it and the
    // test holds in any language.
    const QLocale locale = QLocale::system();
    struct Case {
        QString text;
        QString expected;
    };
    // The last text contains a backslash and an n as typed by a person, not a line break;
    // processing turns the pair into one.
    const Case cases[] = {
        {"Head at {YYYY}-{M}-{D}", "Head at 2021-03-07"},
        {"{yyyy}/{m}/{d} {hh}:{mm}:{ss}", "2021/03/07 04:05:09"},
        {"{Sm} {LM}", locale.monthName(3, QLocale::ShortFormat) + " " + locale.monthName(3, QLocale::LongFormat)},
        {"Layer {l}", "Layer 1"},
        {"Line one\\nLine two {yyyy}", "Line one\nLine two 2021"},
    };
    for (const Case& c : cases) {
        bool found = false;
        EXPECT_EQ(shown(c.text, when, model.get(), &found), c.expected) << c.text.toStdString();
        EXPECT_TRUE(found) << c.text.toStdString();
    }
}

TEST_F(ZCaptionDataTest, PeriodAndStepFollowTheModelAndStayAsTypedOutsideItsTime)
{
    struct Case {
        const char* where;
        QDateTime when;
        QString expected;
    };
    const Case cases[] = {
        {"in the first step", start.addSecs(1), "Period 1, step 1"},
        {"at the end", end, QString("Period 2, step %1").arg(model->grid().discretization->GetNumberOfTimeSteps(1))},
        {"after the end", end.addDays(3), "Period {p}, step {t}"},
        {"before the start", start.addDays(-3), "Period {p}, step {t}"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown("Period {p}, step {t}", c.when, model.get()), c.expected) << c.where;
    // Outside the model's time only period and step stay as typed. The layer does not depend on
    // time and is replaced here too.
    EXPECT_EQ(shown("{yyyy} {p} {l}", end.addDays(3), model.get()),
              QString("%1 {p} 1").arg(end.addDays(3).date().year()))
        << "the other placeholders are still replaced";
}

TEST_F(ZCaptionDataTest, WithoutModelOrDateTheModelPlaceholdersStay)
{
    const QDateTime when(QDate(2021, 3, 7), QTime(4, 5, 9));
    // Without a model the layer stays as well, unlike in a caption shown outside the model's time.
    EXPECT_EQ(shown("{l} {p} {t} {yyyy}", when, nullptr), "{l} {p} {t} 2021");
    // Starts as true, so the check below passes only if the call really reports false.
    bool found = true;
    // The typed line break is converted even when no placeholder is, so that step does not depend
    // on the date.
    EXPECT_EQ(shown("{yyyy}\\n{p}", QDateTime(), model.get(), &found), "{yyyy}\n{p}");
    EXPECT_FALSE(found) << "an invalid date/time replaces nothing";
    EXPECT_EQ(shown("Plain", when, model.get(), &found), "Plain");
    EXPECT_FALSE(found);
}

TEST_F(ZCaptionDataTest, DocumentKeepsEveryField)
{
    ZCaptionData caption;
    caption.m_qsDescription = "Head at {yyyy}";
    // Fields get values that are easily told apart, and isEnabled is set against its default of
    // true, so a field lost on the way shows up in the copy.
    caption.m_fOpacity = 40;
    caption.p1 = ZPoint2D(0.1, 0.2);
    caption.p2 = ZPoint2D(0.3, 0.05);
    caption.color = QColor(10, 20, 30);
    caption.FontFamily = 2;
    caption.FontWeight = 1;
    caption.FontStyle = 1;
    caption.TextAlignment = 2;
    caption.TextShadow = true;
    caption.initialized = true;
    caption.isEnabled = false;
    caption.m_bVisible = true;
    caption.General_Expanded = true;
    const QByteArray document = caption.composeXML();
    EXPECT_TRUE(document.contains("<Details ")) << document.constData();
    EXPECT_FALSE(document.contains("CommonData"));
    EXPECT_TRUE(document.contains("m_DataVersion=\"1.00\"")) << document.constData();

    ZCaptionData copy;
    // Set to the opposite of the stored value, so the true found later can only come from the
    // document.
    copy.m_bVisible = false;
    QString error;
    ASSERT_TRUE(copy.readDocument(document, &error)) << error.toStdString();
    EXPECT_EQ(copy.m_qsDescription, caption.m_qsDescription);
    EXPECT_EQ(copy.m_fOpacity, 40);
    EXPECT_DOUBLE_EQ(copy.p1.x, 0.1);
    EXPECT_DOUBLE_EQ(copy.p1.y, 0.2);
    EXPECT_DOUBLE_EQ(copy.p2.x, 0.3);
    EXPECT_DOUBLE_EQ(copy.p2.y, 0.05);
    EXPECT_EQ(copy.color, QColor(10, 20, 30));
    EXPECT_EQ(copy.FontFamily, 2);
    EXPECT_EQ(copy.FontWeight, 1);
    EXPECT_EQ(copy.FontStyle, 1);
    EXPECT_EQ(copy.TextAlignment, 2);
    EXPECT_TRUE(copy.TextShadow);
    EXPECT_TRUE(copy.initialized);
    EXPECT_FALSE(copy.isEnabled);
    EXPECT_TRUE(copy.m_bVisible);
    EXPECT_TRUE(copy.General_Expanded);

    ZCaptionData defaults;
    // The element is there but carries no attributes, so these checks show what an incomplete
    // document yields: hidden, white, enabled and placed at 0.
    ASSERT_TRUE(defaults.readDocument("<ObjectData><Details/></ObjectData>", &error));
    EXPECT_FALSE(defaults.m_bVisible) << "a caption stored without the flag is hidden";
    EXPECT_DOUBLE_EQ(defaults.p1.x, 0.0);
    EXPECT_EQ(defaults.color, QColor(Qt::white));
    EXPECT_TRUE(defaults.isEnabled);
    // An unclosed document is refused, and the message names the class that was reading.
    EXPECT_FALSE(defaults.readDocument("<ObjectData><Details>", &error));
    EXPECT_TRUE(error.startsWith("ZCaptionData::readXML: ")) << error.toStdString();
}
