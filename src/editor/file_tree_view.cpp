#include "editor/file_tree_view.h"

CFileTreeView::CFileTreeView(wxWindow* parent) : wxPanel(parent, wxID_ANY) {}
