#include "gui/widgets/FileOfferPrompt.h"

#include "core/model/QuietModelTreeLink.h"
#include "core/interaction/FileOffer.h"
#include "support/RecordingInteraction.h"

#include <gtest/gtest.h>

namespace {

// The model's tree item, keeping the logs it is asked to show.
struct LogShowingItem : QuietModelTreeLink
{
    void ShowCheckLogFile(const QString& logPath) override { shown << logPath; }
    QStringList shown;
};

// The offer's question is asked with its default; only Yes shows the log, and nothing offered
// asks nothing.
TEST(FileOfferPrompt, AModelsLogIsShownOnYesOnly)
{
    struct Case
    {
        const char* name;
        QString question;
        QList<UserInteraction::Answer> answers;
        bool shown;
    };
    const QString question = QStringLiteral("No error found.\nDo you want to open the log file?");
    const Case cases[] = {
        {"yes", question, {UserInteraction::Yes}, true},
        {"no", question, {UserInteraction::No}, false},
        {"the default", question, {}, false},
        {"nothing offered", QString(), {UserInteraction::Yes}, false},
    };
    for (const Case& c : cases) {
        testsupport::RecordingInteraction interaction;
        interaction.answers = c.answers;
        LogShowingItem item;
        FileOfferPrompt::offerModelLog(&item, {c.question, QStringLiteral("check.log"), UserInteraction::No});
        EXPECT_EQ(interaction.questions, c.question.isEmpty() ? QStringList() : QStringList{c.question}) << c.name;
        EXPECT_EQ(item.shown, c.shown ? QStringList{"check.log"} : QStringList()) << c.name;
    }
}

}  // namespace
