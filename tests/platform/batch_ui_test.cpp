#include "platform/batch_ui.h"

#include "platform/console_ui.h"
#include "platform/shown_names.h"
#include "support/recording_ui.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

// The window's side is a RecordingUi; the console writes to a string.
TEST(BatchUiTest, OnlyTheQuestionIsAskedInTheWindowUnlessTheRunAnswersIt)
{
    for (const bool answerYes : {false, true}) {
        SCOPED_TRACE(answerYes ? "--yes" : "asked");
        std::istringstream in("no\n");
        std::ostringstream out;
        ConsoleOptions options;
        options.answerYes = answerYes;
        options.progressLine = true;
        options.redrawInterval = std::chrono::milliseconds(0);
        RecordingUi window;
        window.Answer(BoxAnswer::Ok);
        ConsoleUi console(in, out, options);
        {
            BatchUi batch(window, console);
            batch.Message("Refused:\n" + MarkedName("/site/\x1b[2J") + "\n", BoxKind::Stop);
            batch.Progress(Pass::Publishing, 1, "/site/a");
            EXPECT_EQ(batch.Ask("Create\n%1?", MarkedName("/site/\x1b[2J"), BoxKind::OkCancel),
                      BoxAnswer::Ok);
            batch.Message("Generation failed.", BoxKind::Plain);
        }
        console.ClearProgress();

        const std::string question = "Create\n/site/\x1b[2J?";
        std::string expected = "Refused:\n/site/\\e[2J\n\n\r\x1b[KPublishing (1) /site/a\r\x1b[K";
        if (answerYes) {
            expected += "Create\n/site/\\e[2J?\n[ok/cancel] ok\n";
            EXPECT_TRUE(window.messages.empty());
        } else {
            ASSERT_EQ(window.messages.size(), 1u);
            EXPECT_EQ(window.messages[0].text, question);
            EXPECT_EQ(window.messages[0].kind, BoxKind::OkCancel);
        }
        EXPECT_EQ(window.statuses, std::vector<std::string>{"Publishing /site/a"});
        EXPECT_EQ(out.str(), expected + "Generation failed.\n");
    }
}

} // namespace
