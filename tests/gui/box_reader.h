// The system's message box as the window's user interface shows it: read
// once it is up, then answered with one of its buttons, as the user would
// (box_reader.cpp for GTK's message dialog, box_reader_windows.cpp for
// Windows' own).
#pragma once

#include <functional>
#include <string>
#include <vector>

enum class BoxIcon { None, Information, Warning, Error, Question };
enum class BoxButton { Ok, Cancel, Yes, No };

struct ShownBox {
    BoxIcon icon = BoxIcon::None;
    std::string caption;
    std::vector<BoxButton> buttons; // in the order Ok, Cancel, Yes, No
};

// Runs show; once its message box is up, reads it into shown and presses
// press.
void AnswerMessageBox(const std::function<void()>& show, BoxButton press, ShownBox& shown);
