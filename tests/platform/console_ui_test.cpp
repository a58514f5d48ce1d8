#include "platform/console_ui.h"

#include <gtest/gtest.h>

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

TEST(ConsoleUiTest, EachQuestionReadsItsOwnLine)
{
    std::istringstream in("no\nyes\n");
    std::ostringstream out;
    ConsoleUi ui(in, out);
    EXPECT_EQ(MessageBox("First?", BoxKind::YesNo), BoxAnswer::No);
    EXPECT_EQ(MessageBox("Second?", BoxKind::YesNo), BoxAnswer::Yes);
    EXPECT_EQ(MessageBox("Third?", BoxKind::YesNo), BoxAnswer::No);
}

TEST(ConsoleUiTest, MessagesAndStatusesGoOutLineByLineWithoutReadingInput)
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

    EXPECT_EQ(out.str(), "Told.\nTold.\nTold.\nTold.\nPublishing /site/tLoom\n"
                         "Generation of frame content for \n/site/x.htm\nhas failed.\n");
    std::string rest;
    std::getline(in, rest);
    EXPECT_EQ(rest, "yes");
}

} // namespace
