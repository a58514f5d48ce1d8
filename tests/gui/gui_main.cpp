// The tests run inside a wx application without a main loop: they call the
// window's handlers, and wxTheApp->ProcessIdle() where events are deferred.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class TestApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// A failed wx assertion would open a dialog and wait for a click.
void FailOnAssert(const wxString& file, int line, const wxString& function,
                  const wxString& condition, const wxString& message)
{
    ADD_FAILURE_AT(file.utf8_string().c_str(), line)
        << "wx assertion in " << function.utf8_string() << ": " << condition.utf8_string()
        << " " << message.utf8_string();
}

// The program started by the tests, and the recent-file lists of the
// window's tests, must not touch the user's configuration.
std::string UsePrivateConfiguration()
{
    char folder[] = "/tmp/tessarine-gui-config-XXXXXX";
    if (!mkdtemp(folder))
        return "";
    setenv("XDG_CONFIG_HOME", folder, 1);
    return folder;
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const std::string configFolder = UsePrivateConfiguration();
    wxApp::SetInstance(new TestApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "gui_tests need a display (run them under xvfb-run)\n");
        return 1;
    }
    wxTheApp->CallOnInit();
    wxTheApp->SetExitOnFrameDelete(false);
    wxSetAssertHandler(FailOnAssert);
    const int result = RUN_ALL_TESTS();
    wxTheApp->OnExit();
    wxEntryCleanup();
    if (!configFolder.empty())
        std::filesystem::remove_all(configFolder);
    return result;
}
