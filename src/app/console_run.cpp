#include "app/console_run.h"

#include "app/batch_run.h"
#include "app/process.h"
#include "app/texts.h"
#include "platform/console_ui.h"
#include "platform/shown_names.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

std::string ClosingLine(const PublishReport& report, double seconds)
{
    char time[32];
    std::snprintf(time, sizeof time, "%.1f", seconds);
    std::string line =
        WithValue(WithValue(AppTexts::PublishedIn, "%2", time), "%1", PublishedPagesText(report));
    if (!report.homeFrameset.empty()) {
        // A project may name its content folder relative to where it is run:
        // the page to open is named in full, to be copied or clicked.
        std::error_code error;
        const auto home = std::filesystem::absolute(std::filesystem::u8path(report.homeFrameset),
                                                    error);
        line += WithValue(
            AppTexts::OpenInBrowser, "%1",
            EscapedName(error ? report.homeFrameset : home.lexically_normal().u8string()));
    }
    return line + "\n";
}

std::string PageCountsLine(const PublishReport& report)
{
    const std::size_t compared = report.pagesUnchanged - report.pagesVouched;
    std::string line = WithValue(AppTexts::PageCounts, "%3", std::to_string(report.pagesVouched));
    line = WithValue(line, "%2", std::to_string(compared));
    return WithValue(line, "%1", std::to_string(report.pagesComposed));
}

bool PageCountsAsked()
{
    const char* value = std::getenv(AppTexts::PageCountsVariable);
    return value && *value;
}

} // namespace

ConsoleOptions ConsoleOptionsFor(const CTessarineCommandLineInfo& info)
{
    ConsoleOptions options;
    options.progressLine = !info.Quiet && StandardErrorIsTerminal();
    options.width = TerminalWidth();
    options.answerYes = info.AnswerYes;
    return options;
}

BatchCommands BatchCommandsFor(const CTessarineCommandLineInfo& info)
{
    BatchCommands commands;
    commands.ignoreEmptyFolders = info.IgnoreEmptyFolders;
    commands.titlesFromPages = info.TitlesFromPages;
    return commands;
}

void ReportBatchEnd(ConsoleUi& console, const CTessarineCommandLineInfo& info, int exitCode,
                    const BatchReport& report, std::chrono::steady_clock::time_point start)
{
    console.ClearProgress();
    if (!report.imageSet.line.empty())
        std::cerr << EscapedName(report.imageSet.line) << "\n";
    if (exitCode == ExitPublished && !info.Quiet) {
        const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
        std::cerr << ClosingLine(report.published, taken.count());
        if (PageCountsAsked())
            std::cerr << PageCountsLine(report.published);
    }
    std::cerr << std::flush;
}

int RunFromConsole(const CTessarineCommandLineInfo& info)
{
    const auto start = std::chrono::steady_clock::now();
    ConsoleUi console(std::cin, std::cerr, ConsoleOptionsFor(info));
    BatchReport report;
    const int exitCode = RunBatch(info.FileName, console, &report, BatchCommandsFor(info));
    ReportBatchEnd(console, info, exitCode, report, start);
    return exitCode;
}
