// Junctions, the links to folders that Windows makes without a privilege:
// the tests of the Windows side make them as the user's tools (mklink /J)
// do.
#pragma once

#ifdef _WIN32

#include <string>

// Makes link a junction to the folder target; false where the system makes
// none.
bool MakeJunction(const std::string& target, const std::string& link);

// Why a test that needs a junction is skipped where none can be made.
inline constexpr const char* NoJunctions = "the system makes no junctions (Wine makes none)";

#endif
