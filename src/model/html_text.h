// File and folder names written into generated pages. A name may hold any
// byte but "/" and NUL, so it cannot be written as it stands: as text it could
// open a tag, as an address it could end the attribute, cut the address short
// or turn into a scheme. Only the bytes that would do so change, so ordinary
// names ("Q&A", "50%", "my page") are written exactly as before; in
// addresses every byte from 0x80 is percent-encoded, in text it stays.
#pragma once

#include <string>
#include <string_view>

class tnNode;

// name as HTML text: "<", ">" and '"' as character references, and "&" as
// "&amp;" where a browser would read a character reference from it.
std::string HtmlText(const std::string& name);
void AppendHtmlText(std::string_view name, std::string& out);
// text as typed HTML that shows that text: only "<", and an "&" where a
// browser would read a character reference from it, as references, so that
// a text kept to be written as typed (a title override) reads as itself.
std::string TypedHtmlText(std::string_view text);

// Appends the address of base + path, a relative path built from names with
// "/" between them, fit for an HREF or SRC value that decodes back to exactly
// those names. Percent-encodes '"', "<", ">", "#", "?", "\\", control
// characters, every byte from 0x80 (UTF-8 or not), a "%" that two hex digits
// follow and an "&" that would start a character reference. An address whose first segment holds a ":" would read
// as a scheme and gets "./" in front. The address comes in two parts so that
// a page puts its prefix before a node's path without joining them first.
void AppendUrlPath(std::string_view base, std::string_view path, std::string& out);

// The title of node as it goes into a page, title being its cached or
// freshly derived GetName(TitleMap). Titles stay plain names everywhere else
// (sorting, the tree pane), so the escaping happens here, where pages are
// written. A title the user typed in TitleMap is written as typed, since it
// may be meant as HTML; a title derived from the name is text.
std::string TitleHtml(const tnNode& node, const std::string& title);
void AppendTitleHtml(const tnNode& node, const std::string& title, std::string& out);
