// The program with its window: start-up, the hand-over to a window already
// running, the publish of a -b start, and the exit code.
#pragma once

#include "app/command_line.h"
#include "editor/main_frame.h"

#include <wx/app.h>
#include <wx/weakref.h>

#include <chrono>
#include <memory>
#include <optional>

class BatchUi;
class CTessarineDoc;
class ConsoleUi;
class SingleInstance;
class WxFileChooser;
class WxUi;
class wxConfigBase;

class CTessarineApp : public wxApp {
public:
    explicit CTessarineApp(CTessarineCommandLineInfo commandLine);
    ~CTessarineApp() override;

    // Always true: a start that ends at once, handed over or without a
    // window, sets the exit code for OnRun instead.
    bool OnInit() override;
    // Runs the event loop where a window was opened; returns the run's exit
    // code.
    int OnRun() override;
    int OnExit() override;

private:
    bool HandedOverToRunningWindow();
    bool OpenWindow();
    void ListenForHandOvers();
    void TellOnTheConsole();
    void PublishAndQuit();

    CTessarineCommandLineInfo commandLine;
    int exitCode = 0;
    bool runLoop = false;
    std::unique_ptr<SingleInstance> instance;
    std::unique_ptr<wxConfigBase> config;
    std::unique_ptr<WxFileChooser> chooser;
    std::unique_ptr<CTessarineDoc> document;
    std::unique_ptr<WxUi> ui;
    // A -b run's: standard error, and the interface that sends every
    // message there but the question.
    std::unique_ptr<ConsoleUi> console;
    std::unique_ptr<BatchUi> batchUi;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    wxWeakRef<CMainFrame> frame;
};

// Runs the program with its window and returns its exit code; nullopt when
// no display could be opened (nothing has been shown then).
std::optional<int> RunWindow(int argc, char** argv, const CTessarineCommandLineInfo& commandLine);
