#include "platform/shown_names.h"

#include "platform/console_ui.h"
#include "platform/ui.h"
#include "support/recording_ui.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// A folder name that, printed raw, sets the terminal's title and clears it.
const std::string TitleAndClear = "x\x1b]0;TITLE\a\x1b[2Jy";

TEST(EscapedNameTest, ControlsAndInvalidUtf8AreEscapedAndCharactersKept)
{
    struct Case {
        std::string name;
        std::string shown;
    };
    const Case cases[] = {
        {"plain name.htm", "plain name.htm"},
        {TitleAndClear, "x\\e]0;TITLE\\x07\\e[2Jy"},
        {"a\nb\rc\td", "a\\nb\\rc\\td"},
        {std::string("nul\0del\x7f", 8), "nul\\x00del\\x7f"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\xA3", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x9A\xA3"},
        // Latin-1, a cut character, a lone continuation byte, overlong
        // forms, a surrogate, beyond U+10FFFF.
        {"caf\xE9", "caf\\xe9"},
        {"\xE2\x82", "\\xe2\\x82"},
        {"\x80x", "\\x80x"},
        {"\xC0\xAF", "\\xc0\\xaf"},
        {"\xE0\x80\xAF", "\\xe0\\x80\\xaf"},
        {"\xED\xA0\x80", "\\xed\\xa0\\x80"},
        {"\xF4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
        // C1 controls, raw and as UTF-8 (U+009B is a control sequence
        // introducer to some terminals); U+00A0 is a character.
        {"\x9B" "2J", "\\x9b2J"},
        {"\xC2\x9B" "2J \xC2\xA0", "\\xc2\\x9b2J \xC2\xA0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        EXPECT_EQ(EscapedName(c.name), c.shown);
    }
}

TEST(MarkedNameTest, BoxesShowTheBytesAndTerminalsTheEscapes)
{
    const std::string text = "The folder\r\n" + MarkedName(TitleAndClear) + "\ncannot be read:\n" +
                              MarkedName("a\nb") + MarkedName("") + MarkedName("caf\xE9") + "\n";
    EXPECT_EQ(WithNamesAsTheyAre(text), "The folder\r\n" + TitleAndClear +
                                            "\ncannot be read:\na\nbcaf\xE9\n");
    // The text's own line breaks stay line breaks; a name's never do.
    EXPECT_EQ(ForTerminal(text), "The folder\nx\\e]0;TITLE\\x07\\e[2Jy\ncannot be read:\n"
                                 "a\\nbcaf\\xe9\n");
}

TEST(MarkedNameTest, NoByteOfANameEndsItEarly)
{
    // Names that hold what a mark is made of, and the end of the next one.
    const std::string names[] = {
        std::string("\0", 1), std::string("\0" "3:\x1b[2J", 7), std::string("a\0" "99:", 5),
        "12:", std::string("\0" "0:", 3)};
    for (const std::string& name : names) {
        SCOPED_TRACE(EscapedName(name));
        const std::string text = "<" + MarkedName(name) + "|" + MarkedName("\x1b") + ">";
        EXPECT_EQ(WithNamesAsTheyAre(text), "<" + name + "|\x1b>");
        EXPECT_EQ(ForTerminal(text), "<" + EscapedName(name) + "|\\e>");
    }
}

TEST(MarkedNameTest, TextWithoutWholeMarksIsShownAsItIs)
{
    // Unmarked names still never reach a terminal raw; line breaks are the
    // text's own there.
    const std::string texts[] = {
        "Open /site/index.htm", std::string("cut\0" "5:abc", 9), std::string("bare\0", 5),
        std::string("\0" "x:", 3), "caf\xC3\xA9\r\n" + TitleAndClear};
    for (const std::string& text : texts) {
        SCOPED_TRACE(EscapedName(text));
        EXPECT_EQ(WithNamesAsTheyAre(text), text);
    }
    EXPECT_EQ(ForTerminal(texts[1]), "cut\\x005:abc");
    EXPECT_EQ(ForTerminal(texts[4]), "caf\xC3\xA9\nx\\e]0;TITLE\\x07\\e[2Jy");
}

TEST(ListedLinesTest, EachListedNameIsOneLineWhateverItsBytes)
{
    struct Case {
        const char* name;
        std::string list;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"one", "..\\" + MarkedName("news") + "\\tnFolder.htm\n", {"..\\news\\tnFolder.htm"}},
        {"two, the last unended", "..\\" + MarkedName("a") + "\n..\\" + MarkedName("b"),
         {"..\\a", "..\\b"}},
        {"a name with line breaks", "..\\" + MarkedName("two\nlines\r\n") + "\n",
         {"..\\two\nlines\r\n"}},
        {"a name that looks like a mark", MarkedName(MarkedName("x") + "\n") + "\n",
         {MarkedName("x") + "\n"}},
        {"an empty line kept", "a\n\nb\n", {"a", "", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListedLinesAsTheyAre(c.list), c.lines) << c.name;
}

TEST(MarkedNameTest, EachInterfaceGetsTheTextItShows)
{
    const std::string text = "Create\n" + MarkedName(TitleAndClear) + "?";
    {
        RecordingUi box;
        box.Message(text, BoxKind::OkCancel);
        ASSERT_EQ(box.messages.size(), 1u);
        EXPECT_EQ(box.messages[0].text, "Create\n" + TitleAndClear + "?");
    }
    std::istringstream in("no\n");
    std::ostringstream out;
    ConsoleOptions options;
    options.progressLine = true;
    options.redrawInterval = std::chrono::milliseconds(0);
    {
        ConsoleUi terminal(in, out, options);
        terminal.Progress(Pass::Indexing, 1, "/site/" + TitleAndClear + "\n");
        EXPECT_EQ(terminal.Message(text, BoxKind::OkCancel), BoxAnswer::Cancel);
    }
    EXPECT_EQ(out.str(), "\r\x1b[KIndexing (1) /site/x\\e]0;TITLE\\x07\\e[2Jy\\n"
                         "\r\x1b[KCreate\nx\\e]0;TITLE\\x07\\e[2Jy?\n[ok/cancel] \n");
}

} // namespace
