// Writes the seed corpus of both fuzzers from real projects saved by
// SaveProject, plus the few forms the writer never produces (wide strings,
// other versions, a cut file). Run it again after a change of the file
// format: fuzz_make_corpus tests/fuzz/corpus
#include "model/archive.h"
#include "project/project.h"
#include "publish_site.h"
#include "support/filled_site.h"
#include "support/recording_ui.h"
#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace std::string_literals;

// --- bytes the writer never produces ---

// The length prefix that WriteString gives a string of n bytes.
std::string LengthPrefix(std::size_t n)
{
    tnArchive archive;
    archive.WriteString(std::string(n, ' '));
    return archive.Bytes().substr(0, archive.Bytes().size() - n);
}

std::string Stored(const std::string& text)
{
    return LengthPrefix(text.size()) + text;
}

// The wide form: the marker FF FE FF, the length in UTF-16 units in the same
// scheme, then the units (little-endian).
std::string Wide(const std::u16string& text)
{
    std::string units;
    for (char16_t unit : text) {
        units += static_cast<char>(unit & 0xFF);
        units += static_cast<char>(unit >> 8);
    }
    return "\xFF\xFE\xFF" + LengthPrefix(text.size()) + units;
}

// Replaces the one stored string text by replacement.
std::string Replaced(std::string bytes, const std::string& text, const std::string& replacement)
{
    const std::size_t at = bytes.find(Stored(text));
    if (at == std::string::npos)
        throw std::logic_error("not in the file: " + text);
    return bytes.replace(at, Stored(text).size(), replacement);
}

// --- projects ---

std::string Saved(tnProject& project, const TempFolder& scratch)
{
    const std::string path = scratch / "saved.tne";
    if (SaveProject(project, path) != SaveResult::Saved)
        throw std::runtime_error("cannot save " + path);
    return ReadBytes(path);
}

// The maker of one seed: it prepares a new project and returns the bytes.
using Seed = std::string (*)(tnProject& project, const TempFolder& scratch);

std::string Defaults(tnProject& project, const TempFolder& scratch)
{
    return Saved(project, scratch);
}

std::string Everything(tnProject& project, const TempFolder& scratch)
{
    FillEverything(project);
    return Saved(project, scratch);
}

std::string WideStrings(tnProject& project, const TempFolder& scratch)
{
    project.Settings.CompanyName = "@company@";
    project.Rules.SetRule(TitleMap, "@key@", "@title@");
    std::string bytes = Saved(project, scratch);
    bytes = Replaced(bytes, "@company@", Wide(u"Caf\u00E9 \u20AC \U0001F600"));
    bytes = Replaced(bytes, "@key@", Wide(u"content\\\xD800 lone surrogate"));
    return Replaced(bytes, "@title@", Wide(std::u16string(300, u'\u00E9')));
}

// Prefixes of one, three and seven bytes.
std::string LongStrings(tnProject& project, const TempFolder& scratch)
{
    project.Settings.CompanyName = std::string(254, 'c');
    project.Settings.HomePage = std::string(255, 'h');
    project.Rules.SetRule(HeaderMap, "content", std::string(65533, 'v'));
    return Saved(project, scratch);
}

// A string and an array past the 2-byte lengths and counts.
std::string VeryLongStrings(tnProject& project, const TempFolder& scratch)
{
    project.Settings.BannerFrameAttributes = std::string(65534, 'b');
    *project.Rules.xGetArray(SeenFolders) = tnRuleArray(std::vector<std::string>(65535, ""));
    return Saved(project, scratch);
}

std::string OtherVersion(tnProject& project, const TempFolder& scratch)
{
    return "\x05" "1.0.1" + Everything(project, scratch).substr(6);
}

std::string EmptyVersion(tnProject& project, const TempFolder& scratch)
{
    return "\x00"s + Defaults(project, scratch).substr(6);
}

std::string LongVersion(tnProject& project, const TempFolder& scratch)
{
    return Stored(std::string(300, '1')) + Defaults(project, scratch).substr(6);
}

// Ends inside a string of the settings block.
std::string CutFile(tnProject& project, const TempFolder& scratch)
{
    return Everything(project, scratch).substr(0, 40);
}

std::string EmptyFile(tnProject&, const TempFolder&)
{
    return "";
}

// --- projects for the fixed site of fuzz_publish ---

std::string SiteRules(tnProject& project, const TempFolder& scratch)
{
    tnMapRules& r = project.Rules;
    r.SetRule(OrderMap, PublishSiteKey("news.html"), "0");
    r.SetRule(TitleMap, PublishSiteKey("1_club"), "The Club");
    r.SetRule(HeaderMap, PublishSiteKey("home.htm"), "<HEAD><TITLE>Home</TITLE></HEAD>");
    r.SetRule(VisibilityMap, PublishSiteKey("notes.txt"), "VISIBLE");
    r.SetRule(VisibilityMap, PublishSiteKey("1_club/history.htm"), "INVISIBLE");
    r.SetRule(ExpansionMap, PublishSiteKey("2_rowing"), "COLLAPSED");
    project.Settings.HomePage = PublishSiteKey("news.html");
    return Saved(project, scratch);
}

std::string SiteSettings(tnProject& project, const TempFolder& scratch)
{
    tnSettings& s = project.Settings;
    s.DefaultExtension = ".html";
    s.HideIgnoredFiles = 1;
    s.HideDefinitions = 1;
    s.OrderingChars = 2;
    s.SpaceProxy = " ";
    s.CompanyName = "<Club> & \"Co\"";
    *project.Rules.xGetArray(IgnoredFolders) = {"boats"};
    *project.Rules.xGetArray(RecognizedFolders) = {"images"};
    return Saved(project, scratch);
}

struct SeedFile {
    const char* target;
    const char* name;
    Seed make;
};

const SeedFile seeds[] = {
    {"fuzz_project_file", "defaults.tne", Defaults},
    {"fuzz_project_file", "everything.tne", Everything},
    {"fuzz_project_file", "wide-strings.tne", WideStrings},
    {"fuzz_project_file", "long-strings.tne", LongStrings},
    {"fuzz_project_file", "very-long-strings.tne", VeryLongStrings},
    {"fuzz_project_file", "version-1.0.1.tne", OtherVersion},
    {"fuzz_project_file", "version-empty.tne", EmptyVersion},
    {"fuzz_project_file", "version-long.tne", LongVersion},
    {"fuzz_project_file", "cut.tne", CutFile},
    {"fuzz_project_file", "empty.tne", EmptyFile},
    {"fuzz_publish", "defaults.tne", Defaults},
    {"fuzz_publish", "rules.tne", SiteRules},
    {"fuzz_publish", "settings.tne", SiteSettings},
};

void WriteSeeds(const fs::path& corpus)
{
    RecordingUi ui;
    const TempFolder scratch;
    for (const SeedFile& seed : seeds) {
        tnProject project{ui};
        project.OnNewDocument();
        const fs::path file = corpus / seed.target / seed.name;
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << seed.make(project, scratch);
        if (!out.flush())
            throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: fuzz_make_corpus <corpus folder>\n";
        return 2;
    }
    try {
        WriteSeeds(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "fuzz_make_corpus: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
