// The tests run inside a wx application without a main loop: they call the
// window's handlers, and wxTheApp->ProcessIdle() where events are deferred.
#include "editor/wx_strings.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/utils.h>

#include <cstdio>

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
void UsePrivateConfiguration(const TempFolder& folder)
{
    wxSetEnv("XDG_CONFIG_HOME", ToWx(folder.Path()));
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    const TempFolder configFolder;
    UsePrivateConfiguration(configFolder);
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
    return result;
}
