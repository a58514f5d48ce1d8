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
            const BoxAnswer answer = MessageBox("Go on?", kind);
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
    ShowFailure("Generation of frame content for \r\n/site/tLoom/a.htm\r\nhas failed.",
                "No space left on device");
    ShowFailure("Generation of TOC content for \r\n/site/tLoom/toc1.htm\r\nhas failed.", "");
    EXPECT_EQ(out.str(), "Generation of frame content for \n/site/tLoom/a.htm\nhas failed.\n"
                         "  No space left on device\n"
                         "Generation of TOC content for \n/site/tLoom/toc1.htm\nhas failed.\n");
}

TEST(ConsoleUiTest, EachQuestionReadsItsOwnLine)
{
    std::istringstream in("no\nyes\n");
    std::ostringstream out;
    ConsoleUi ui(in, out);
    EXPECT_EQ(MessageBox("First?", BoxKind::YesNo), BoxAnswer::No);
    EXPECT_EQ(MessageBox("Second?", BoxKind::YesNo), BoxAnswer::Yes);
    EXPECT_EQ(MessageBox("Third?", BoxKind::YesNo), BoxAnswer::No);
}

TEST(ConsoleUiTest, AnsweringYesReadsNothing)
{
    std::istringstream in("no\n");
    std::ostringstream out;
    ConsoleOptions options;
    options.answerYes = true;
    ConsoleUi ui(in, out, options);
    EXPECT_EQ(MessageBox("Create them?", BoxKind::OkCancel), BoxAnswer::Ok);
    EXPECT_EQ(MessageBox("Sure?", BoxKind::YesNo), BoxAnswer::Yes);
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
        SetStatusText("Indexing /site/tLoom");
        SetStatusText("Indexing /site/tLoom/news");
        SetStatusText("Publishing /site/tLoom/caf\xC3\xA9/and/a/long/path");
        MessageBox("Told.", BoxKind::Plain);
        SetStatusText("Publishing /x");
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
        EXPECT_EQ(MessageBox("Told.", kind), BoxAnswer::Ok);
    SetStatusText("Publishing /site/tLoom");
    MessageBox("Generation of frame content for \r\n/site/x.htm\r\nhas failed.", BoxKind::Plain);
    {
        WaitCursor wait;
    }

    EXPECT_EQ(out.str(), "Told.\nTold.\nTold.\nTold.\n"
                         "Generation of frame content for \n/site/x.htm\nhas failed.\n");
    std::string rest;
    std::getline(in, rest);
    EXPECT_EQ(rest, "yes");
}

} // namespace
