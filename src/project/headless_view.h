// The view of a run without a display: the form without controls. It shows
// every setting as the store holds it and hands the content folder back as
// the window's field would, through the same exchange as the window's form,
// so that a project publishes the same bytes either way.
#pragma once

#include "project/form_exchange.h"
#include "project/project.h"

#include <string>

class HeadlessView : public tnView {
public:
    // Joins the project's views for its lifetime.
    explicit HeadlessView(tnProject& project) : project(project) { project.AddView(*this); }
    ~HeadlessView() override { project.RemoveView(*this); }

    void CommitEdits() override { ExchangeSettings(project, ContentFolder, false); }
    void OnSettingsReplaced() override { ExchangeSettings(project, ContentFolder, true); }
    void OnRefreshed(unsigned, bool) override { ExchangeSettings(project, ContentFolder, true); }

    // The content folder as the form's field holds it.
    std::string ContentFolder;

private:
    tnProject& project;
};
