// The titles that the user's own pages carry in their <title> element, made
// fit to serve as title overrides, and the tail that most of them share
// when a documentation generator names the site in each (" — Widget 3
// manual").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// How much of a page is read for its title: a <title> lies in the head,
// near the top; one further down is not looked for.
inline constexpr std::size_t PageTitleReadLimit = 64 * 1024;

// The text of the first <title> element in head (the tag's name in any case,
// with or without attributes), with its character references decoded (the
// numeric ones and the common named ones), runs of white space made one
// space, and trimmed. "" when there is no complete element or its text is
// empty.
std::string PageTitle(std::string_view head);

// The tail shared by more than half of titles, at least two of them, from a
// separator (" — ", " – ", " - ", " | ", " :: ") to the end; of those shared
// by as many, the longest. "" when there is none.
std::string SharedTitleTail(const std::vector<std::string>& titles);
// The tail's name without its separator.
std::string TailName(const std::string& tail);
// title without tail at its end, where something is left before it.
std::string WithoutTail(const std::string& title, const std::string& tail);
