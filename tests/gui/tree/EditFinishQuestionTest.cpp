#include "gui/tree/EditFinishQuestion.h"

#include "support/RecordingInteraction.h"
#include "core/tree/ZObjectData.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// An edited object with a question of its own, recording how its edit was ended.
struct EditedObject : ZObjectData
{
    QString finishEditQuestion() const override { return question; }
    bool FinishEdit(EditEnd end) override
    {
        ended = end;
        return ZObjectData::FinishEdit(end);
    }
    QString question = QStringLiteral("Save the changes to Recharge of the model 'Valley'?");
    std::optional<EditEnd> ended;
};

// The answer decides how the edit ends; Cancel leaves it open, and an edit not to be asked about
// (or without changes) keeps what it has without a question.
TEST(EditFinishQuestion, TheAnswerKeepsDiscardsOrGoesOnEditing)
{
    using End = ZObjectData::EditEnd;
    struct Case
    {
        bool askToSave;
        bool changed;
        UserInteraction::Answer answer;
        bool finished;
        std::optional<End> ended;
        bool asked;
    };
    const Case cases[] = {
        {true, true, UserInteraction::Yes, true, End::Keep, true},
        {true, true, UserInteraction::No, true, End::Discard, true},
        {true, true, UserInteraction::Cancel, false, std::nullopt, true},
        {false, true, UserInteraction::No, true, End::Keep, false},
        {true, false, UserInteraction::No, true, End::Keep, false},
    };
    for (const Case& c : cases) {
        testsupport::RecordingInteraction interaction;
        interaction.answers = {c.answer};
        EditedObject object;
        if (!c.changed)
            object.question.clear();
        EXPECT_EQ(EditFinishQuestion::finish(object, c.askToSave), c.finished) << c.answer;
        EXPECT_EQ(object.ended, c.ended) << c.answer;
        EXPECT_EQ(interaction.questions,
                  c.asked ? QStringList{"Save the changes to Recharge of the model 'Valley'?"} : QStringList())
            << c.answer;
    }
}

}  // namespace
