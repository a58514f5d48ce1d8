#include "publish/headless_form.h"

#include "indexer/indexer.h"
#include "model/rules.h"
#include "model/settings.h"
#include "platform/ui.h"

HeadlessForm::HeadlessForm(tnProject& project) : project(project)
{
    project.Form = this;
}

HeadlessForm::~HeadlessForm()
{
    if (project.Form == this)
        project.Form = nullptr;
}

void HeadlessForm::ExchangeSettings(bool toForm)
{
    ::ExchangeSettings(values, project, toForm);
}

// There is no tree view to take the focus.
void HeadlessForm::Refresh(unsigned flags, bool /*focusTree*/)
{
    ExchangeSettings(false);
    WaitCursor wait;
    RefreshModel(project.Root, flags);
    SetStatusText("Press F1 for help...");
    ExchangeSettings(true);
}

void HeadlessForm::OnInitialUpdate()
{
    if (project.DefaultsPending) {
        Settings().ResetSettings();
        Rules().ResetRules();
        project.DefaultsPending = false;
    }
    ExchangeSettings(true);
    Refresh(REFRESH_ALL, true);
}
