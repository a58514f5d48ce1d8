// The view of a run without a display: the form's values without controls.
// It hands them to the project and takes them back exactly as the window's
// form does, so that a project publishes the same bytes either way.
#pragma once

#include "project/form_values.h"
#include "project/project.h"

class HeadlessView : public tnView {
public:
    // Joins the project's views for its lifetime.
    explicit HeadlessView(tnProject& project) : project(project) { project.AddView(*this); }
    ~HeadlessView() override { project.RemoveView(*this); }

    void CommitEdits() override { ExchangeSettings(values, project, false); }
    void OnSettingsReplaced() override { ExchangeSettings(values, project, true); }
    void OnRefreshed(unsigned, bool) override { ExchangeSettings(values, project, true); }

    tnFormValues values;

private:
    tnProject& project;
};
