#include "project/form_values.h"

#include "model/settings.h"
#include "project/project.h"

namespace {

// The text values that mirror one setting each, unchanged both ways.
struct TextBinding {
    std::string tnFormValues::*value;
    std::string tnSettings::*setting;
};

constexpr TextBinding textBindings[] = {
    {&tnFormValues::Proxy1, &tnSettings::Proxy1},
    {&tnFormValues::Proxy2, &tnSettings::Proxy2},
    {&tnFormValues::SpaceProxy, &tnSettings::SpaceProxy},
    {&tnFormValues::Proxy1Becomes, &tnSettings::Proxy1Becomes},
    {&tnFormValues::Proxy2Becomes, &tnSettings::Proxy2Becomes},
    {&tnFormValues::CompanyName, &tnSettings::CompanyName},
    {&tnFormValues::BannerFrameAttributes, &tnSettings::BannerFrameAttributes},
    {&tnFormValues::ContentFrameAttributes, &tnSettings::ContentFrameAttributes},
    {&tnFormValues::FolderBackground, &tnSettings::FolderBackground},
    {&tnFormValues::BannerBackground, &tnSettings::BannerBackground},
    {&tnFormValues::EmphasizedCloseTag, &tnSettings::EmphasizedCloseTag},
    {&tnFormValues::RegularCloseTag, &tnSettings::RegularCloseTag},
    {&tnFormValues::EmphasizedOpenTag, &tnSettings::EmphasizedOpenTag},
    {&tnFormValues::RegularOpenTag, &tnSettings::RegularOpenTag},
    {&tnFormValues::InnerFramesetAttributes, &tnSettings::InnerFramesetAttributes},
    {&tnFormValues::OuterFramesetAttributes, &tnSettings::OuterFramesetAttributes},
    {&tnFormValues::TocBackground, &tnSettings::TocBackground},
    {&tnFormValues::TocFrameAttributes, &tnSettings::TocFrameAttributes},
    {&tnFormValues::SitemapHeight, &tnSettings::SitemapHeight},
    {&tnFormValues::SitemapWidth, &tnSettings::SitemapWidth},
    {&tnFormValues::TreeElementWidth, &tnSettings::TreeElementWidth},
    {&tnFormValues::TreeElementHeight, &tnSettings::TreeElementHeight},
};

void StoreToForm(tnFormValues& values, const tnSettings& settings)
{
    values.ContentFolder = settings.GetContentFolder();
    values.HideIgnoredFiles = settings.HideIgnoredFiles != 0 ? 1 : 0;
    values.HideDefinitions = settings.HideDefinitions != 0 ? 1 : 0;
    values.ExtensionRadio = settings.DefaultExtension == ".html" ? 1 : 0;
    values.OrderingChars = settings.OrderingChars;
    for (const TextBinding& binding : textBindings)
        values.*binding.value = settings.*binding.setting;
}

void FormToStore(tnFormValues& values, tnSettings& settings)
{
    CheckContentFolder(values.ContentFolder);
    settings.SetContentFolder(values.ContentFolder);
    settings.HideIgnoredFiles = values.HideIgnoredFiles == 1 ? 1 : 0;
    settings.HideDefinitions = values.HideDefinitions == 1 ? 1 : 0;
    settings.DefaultExtension = values.ExtensionRadio == 1 ? ".html" : ".htm";
    settings.OrderingChars = values.OrderingChars;
    for (const TextBinding& binding : textBindings)
        settings.*binding.setting = values.*binding.value;
}

} // namespace

void ExchangeSettings(tnFormValues& values, tnProject& project, bool toForm)
{
    if (toForm)
        StoreToForm(values, project.Settings);
    else
        FormToStore(values, project.Settings);
    project.ApplyModifiedRule();
}
