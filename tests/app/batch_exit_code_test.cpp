// The exit code of an unattended run: what the script that started it learns.
#include "app/batch_run.h"

#include <gtest/gtest.h>

namespace {

TEST(BatchExitCodeTest, ASiteLeftWithoutItsPicturesFailsLikeAPageThatCouldNotBeWritten)
{
    const struct {
        PublishOutcome outcome;
        bool imageSetFailed;
        int exitCode;
    } cases[] = {
        {PublishOutcome::Published, false, ExitPublished},
        {PublishOutcome::Published, true, ExitPagesFailed},
        {PublishOutcome::PagesFailed, false, ExitPagesFailed},
        {PublishOutcome::PagesFailed, true, ExitPagesFailed},
        {PublishOutcome::Cancelled, false, ExitCancelled},
        {PublishOutcome::Refused, false, ExitRefused},
    };
    for (const auto& run : cases) {
        SCOPED_TRACE(static_cast<int>(run.outcome));
        BatchReport report;
        report.published.outcome = run.outcome;
        report.imageSet.failed = run.imageSetFailed;
        EXPECT_EQ(ExitCodeOf(report), run.exitCode);
    }
}

} // namespace
