#include "editor/tessarine_view.h"

CTessarineView::CTessarineView(wxWindow* parent) : wxPanel(parent, wxID_ANY) {}
