#include "platform/console_ui.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>

namespace {

TEST(ConsoleUiTest, QuestionsAreAnsweredByOneLineOfInput)
{
    struct Case {
        const char* input;
        bool consent;
    };
    const Case cases[] = {
        {"ok\n", true},  {"O\n", true},    {"Yes\n", true},  {"y", true},
        {" YES \n", true}, {"no\n", false}, {"cancel\n", false}, {"okay\n", false},
        {"yess\n", false}, {"\nyes\n", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("input: ") + c.input);
        for (BoxKind kind : {BoxKind::OkCancel, BoxKind::YesNo}) {
            std::istringstream in(c.input);
            std::ostringstream out;
            ConsoleUi ui(in, out);
            const BoxAnswer answer = ui.Message("Go on?", kind);
            if (kind == BoxKind::OkCancel) {
                EXPECT_EQ(answer, c.consent ? BoxAnswer::Ok : BoxAnswer::Cancel);
                EXPECT_EQ(out.str(), "Go on?\n[ok/cancel] \n");
            } else {
                EXPECT_EQ(answer, c.consent ? BoxAnswer::Yes : BoxAnswer::No);
                EXPECT_EQ(out.str(), "Go on?\n[yes/no] \n");
            }
        }
    }
}

TEST(ConsoleUiTest, AFailureGivesTheSystemsReasonOnTheNextLine)
{
    std::istringstream in;
    std::ostringstream out;
    ConsoleUi ui(in, out);
    ui.ShowFailure("Generation of frame content for \r\n/site/tLoom/a.htm\r\nhas failed.",
                   "No space left on device");
    ui.ShowFailure("Generation of TOC content for \r\n/site/tLoom/toc1.htm\r\nhas failed.", "");
    EXPECT_EQ(out.str(), "Generation of frame content for \n/site/tLoom/a.htm\nhas failed.\n"
                         "  No space left on device\n"
                         "Generation of TOC content for \n/site/tLoom/toc1.htm\nhas failed.\n");
}

TEST(ConsoleUiTest, EachQuestionReadsItsOwnLine)
{
    std::istringstream in("no\nyes\n");
    std::ostringstream out;
    ConsoleUi ui(in, out);
    EXPECT_EQ(ui.Message("First?", BoxKind::YesNo), BoxAnswer::No);
    EXPECT_EQ(ui.Message("Second?", BoxKind::YesNo), BoxAnswer::Yes);
    EXPECT_EQ(ui.Message("Third?", BoxKind::YesNo), BoxAnswer::No);
}

TEST(ConsoleUiTest, AnsweringYesReadsNothing)
{
    std::istringstream in("no\n");
    std::ostringstream out;
    ConsoleOptions options;
    options.answerYes = true;
    ConsoleUi ui(in, out, options);
    EXPECT_EQ(ui.Message("Create them?", BoxKind::OkCancel), BoxAnswer::Ok);
    EXPECT_EQ(ui.Message("Sure?", BoxKind::YesNo), BoxAnswer::Yes);
    EXPECT_EQ(out.str(), "Create them?\n[ok/cancel] ok\nSure?\n[yes/no] yes\n");
    std::string rest;
    std::getline(in, rest);
    EXPECT_EQ(rest, "no");
}

TEST(ConsoleUiTest, OnATerminalProgressIsOneLineWrittenOverAndCounted)
{
    std::istringstream in;
    std::ostringstream out;
    ConsoleOptions options;
    options.progressLine = true;
    options.redrawInterval = std::chrono::milliseconds(0);
    options.width = 32;
    {
        ConsoleUi ui(in, out, options);
        PassProgress indexing(ui, Pass::Indexing);
        indexing.Step("/site/tLoom");
        indexing.Step("/site/tLoom/news");
        // A status text of the window's own has no place on the console.
        ui.ShowStatus("Press F1 for help...");
        PassProgress publishing(ui, Pass::Publishing);
        publishing.Step("/site/tLoom/caf\xC3\xA9/and/a/long/path");
        ui.Message("Told.", BoxKind::Plain);
        publishing.Step("/x");
    }
    EXPECT_EQ(out.str(), "\r\x1b[KIndexing (1) /site/tLoom"
                         "\r\x1b[KIndexing (2) /site/tLoom/news"
                         // Cut to the width, never inside a character.
                         "\r\x1b[KPublishing (1) /site/tLoom/caf"
                         "\r\x1b[KTold.\n"
                         "\r\x1b[KPublishing (2) /x"
                         "\r\x1b[K");
}

TEST(ConsoleUiTest, ElsewhereOnlyMessagesGoOutWithoutReadingInput)
{
    std::istringstream in("yes\n");
    std::ostringstream out;
    ConsoleUi ui(in, out);
    for (BoxKind kind :
         {BoxKind::Plain, BoxKind::Information, BoxKind::Stop, BoxKind::Exclamation})
        EXPECT_EQ(ui.Message("Told.", kind), BoxAnswer::Ok);
    ui.Progress(Pass::Publishing, 1, "/site/tLoom");
    ui.Message("Generation of frame content for \r\n/site/x.htm\r\nhas failed.", BoxKind::Plain);
    {
        WaitCursor wait(ui);
    }

    EXPECT_EQ(out.str(), "Told.\nTold.\nTold.\nTold.\n"
                         "Generation of frame content for \n/site/x.htm\nhas failed.\n");
    std::string rest;
    std::getline(in, rest);
    EXPECT_EQ(rest, "yes");
}

} // namespace
