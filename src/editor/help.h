// The help book, HTML, installed beside the program.
#pragma once

#include <string>

// The book's contents page: help/index.html beside the program, else the
// installed book's, else the path beside the program all the same.
std::string HelpContentsPage();
