// Names and paths inside the texts the core shows. A message box shows a
// name's bytes as they are, but a terminal must not: a name's control
// characters would drive it (set its title, clear the screen, move the
// cursor) and its line breaks would forge lines of the list of files a user
// is asked to agree to. So each name a message holds is marked where the
// message is composed, and each interface shows it as it must.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// name, marked as a name for a message text. The mark says how many bytes
// the name has, so that no byte of a name can end it early.
std::string MarkedName(std::string_view name);

// The text as a message box shows it: each marked name as its bytes.
std::string WithNamesAsTheyAre(std::string_view text);

// The lines of a list of names, one a line, each as a message box shows
// it: a line break inside a name does not end its line. No line for the
// break that ends the last.
std::vector<std::string> ListedLinesAsTheyAre(std::string_view list);

// The text as a terminal shows it: its own line breaks as "\n", every other
// control character and every byte that is not valid UTF-8 escaped, and each
// marked name as EscapedName shows it.
std::string ForTerminal(std::string_view text);

// A name as a terminal shows it: every control character ("\e", "\n",
// "\x07"), C1 control and byte that is not valid UTF-8 ("\xe9") escaped;
// everything else, multi-byte characters included, as it is.
std::string EscapedName(std::string_view name);
