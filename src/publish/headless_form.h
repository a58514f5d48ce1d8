// The form of a run without windows: it holds the form's values and does
// what the window's form does with them, without controls to read.
#pragma once

#include "model/form_values.h"
#include "model/project.h"

class HeadlessForm : public tnForm {
public:
    // Records itself as the project's form.
    explicit HeadlessForm(tnProject& project);
    ~HeadlessForm() override;

    void UpdateData(bool) override {}
    void ExchangeSettings(bool toForm) override;
    void Refresh(unsigned flags, bool focusTree) override;

    // The form's first initial update: defaults if pending, then a full refresh.
    void OnInitialUpdate();

    tnFormValues values;

private:
    tnProject& project;
};
