#include "support/site_reset.h"

#include "model/site.h"

void ResetSiteTo(tnSite& site, const std::string& contentFolder)
{
    site.Settings.ResetSettings();
    site.Rules.ResetRules();
    site.Settings.SetContentFolder(contentFolder);
}
