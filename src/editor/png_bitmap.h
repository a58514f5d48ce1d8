// Pictures compiled into the program as the bytes of PNG files.
#pragma once

#include <wx/bitmap.h>

#include <cstddef>

wxBitmap BitmapFromPng(const unsigned char* bytes, std::size_t size);
