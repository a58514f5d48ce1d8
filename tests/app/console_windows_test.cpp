// What the program writes to a Windows console reaches it as whole
// characters in UTF-16, whatever the console's code page.
#ifdef _WIN32

#include "app/console_windows.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

TEST(ConsoleBufferTest, EveryCharacterReachesTheConsoleWholeHoweverTheWritesCutIt)
{
    std::vector<std::wstring> shown;
    ConsoleBuffer buffer([&shown](const std::wstring& text) { shown.push_back(text); });
    std::ostream out(&buffer);
    out << "Caf\xC3" << std::flush;           // cut inside the é
    out << "\xA9 \xCE\x9A\xCE" << std::flush; // the é, a Kappa, cut inside an alpha
    out << "\xB1\xF0\x9F\x98" << std::flush;  // the alpha, cut inside a smile
    out << "\x80\n" << std::flush;
    out << "\xF0\x9F" << std::flush;          // nothing whole to show
    EXPECT_EQ(shown, (std::vector<std::wstring>{L"Caf", L"\u00e9 \u039a", L"\u03b1",
                                                L"\U0001F600\n"}));
}

} // namespace

#endif
