/*
 * Runs Worker, which writes a GIF on its own thread, through its possible ends: saved, failed,
 * cancelled and destroyed midway. The fixture's callbacks gather progress and saves under a mutex,
 * and AwaitEnd polls until the outcome is known, after which tests read them without locking. The
 * `hold` hook lets a test stop the worker's thread at a chosen report, so a cancel lands at a
 * known frame.
 */
#include "game/online/worker.h"

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <mutex>
#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "platform/temp_folder.h"
#include "support/gif_decoder.h"

namespace klomb {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

std::vector<GifFrame> Frames(int count, int size = 16) {
    std::vector<GifFrame> frames;
    for (int i = 0; i < count; ++i) {
        GifFrame frame{size, size, std::vector<Pixel>(size_t(size) * size)};
        for (size_t p = 0; p < frame.Data.size(); ++p) {
            // The index i shifts red and blue, so frames differ from each other. Pixel 20 of frame
            // 2 at size 16 is 140 + 80 = 220, 16, 18; larger values wrap at 256.
            frame.Data[p] = {std::uint8_t(p * 7 + i * 40), std::uint8_t(p / size * 16),
                             std::uint8_t(i * 9)};
        }
        frames.push_back(std::move(frame));
    }
    return frames;
}

/// What a worker told, gathered from its thread. `hold` runs on that thread after each report.
class WorkerTest : public testing::Test {
protected:
    /// A worker that is handed all its frames before it starts.
    Worker& Make(std::vector<GifFrame> frames, const std::filesystem::path& path) {
        Make(static_cast<int>(frames.size()), path);
        for (GifFrame& frame : frames) worker->Add(std::move(frame));
        return *worker;
    }
    Worker& Make(int frameCount, const std::filesystem::path& path) {
        // emplace destroys the previous worker before building the next, so a test can call Make
        // repeatedly.
        worker.emplace(
            frameCount, path, 25,
            [this](int id, const std::string& saved) {
                const std::lock_guard lock(_mutex);
                saves.emplace_back(id, saved);
            },
            [this](int id, float progress) {
                {
                    // The lock ends with this block, before `hold` runs, so a hook that blocks
                    // doesn't keep the mutex.
                    const std::lock_guard lock(_mutex);
                    reporters.insert(id);
                    reports.push_back(progress);
                }
                // Empty in tests that don't set it, and calling an empty std::function throws. The
                // worker's thread reads it without a lock, so it has to be set before Start.
                if (hold) hold(progress);
            });
        return *worker;
    }
    void AwaitEnd() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (worker->Result() == Worker::Outcome::Working) {
            // Turns a worker that never ends into a failure after 60 seconds. It returns from
            // AwaitEnd alone, so the caller's next lines still run.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    TempFolder folder;
    std::filesystem::path file = folder.Path() / "replay.gif";
    std::function<void(float)> hold;
    std::optional<Worker> worker;
    // Read only once the worker has ended.
    std::vector<std::pair<int, std::string>> saves;
    std::vector<float> reports;
    std::set<int> reporters;

private:
    std::mutex _mutex;
};

TEST_F(WorkerTest, ReportsEachFrameThenTheSavedLoopingFile) {
    // This worker is never started; it is built for its id, and the next one built must get the
    // number after it.
    const int firstId = Worker(1, file, 25, nullptr, nullptr).Id();
    Make(Frames(4), file).Start();
    AwaitEnd();
    EXPECT_EQ(worker->Id(), firstId + 1);
    EXPECT_EQ(worker->Result(), Worker::Outcome::Saved);
    EXPECT_THAT(reports, ElementsAre(0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_THAT(reporters, ElementsAre(worker->Id()));
    EXPECT_THAT(saves, ElementsAre(std::pair(worker->Id(), file.string())));
    const DecodedGif gif = DecodedGif::Read(file);
    EXPECT_EQ(gif.frames.size(), 4u);
    EXPECT_EQ(gif.loops, 0);
    EXPECT_EQ(gif.frames[3].delay, 5);
}

TEST_F(WorkerTest, AFileThatCannotBeWrittenWhollyIsLeftNowhereAndNotReportedSaved) {
    struct Case {
        const char* name;
        std::filesystem::path path;
        rlim_t sizeLimit;  ///< bytes the process may write to a file
    };
    const Case cases[] = {
        {"no such folder", folder.Path() / "missing" / "replay.gif", RLIM_INFINITY},
        {"a disk that fills after a few frames", file, 20000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reports.clear();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlimit unlimited = limit;
        // Lowers the soft limit alone. The hard limit stays, which lets the process raise the soft
        // one again afterwards.
        limit.rlim_cur = c.sizeLimit;
        // Past the limit a write fails instead of ending the process.
        const auto previous = std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &limit);
        Make(Frames(10, 64), c.path).Start();
        AwaitEnd();
        // The limit and the signal setting apply to the whole process, so both are put back before
        // the checks, whether or not AwaitEnd failed.
        setrlimit(RLIMIT_FSIZE, &unlimited);
        std::signal(SIGXFSZ, previous);

        EXPECT_EQ(worker->Result(), Worker::Outcome::Failed);
        EXPECT_FALSE(std::filesystem::exists(c.path));
        EXPECT_THAT(saves, IsEmpty());
        ASSERT_FALSE(reports.empty());
        // A failure resets the progress to 0 as its last report, even when no frame was written.
        EXPECT_EQ(reports.back(), 0);
    }
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(WorkerTest, ACancelStopsBeforeTheNextFrameAndLeavesNoFile) {
    // 10 of 40 cancels midway; 40 cancels after the last frame is reported, when the file must
    // still be dropped rather than saved.
    for (const int cancelAt : {10, 40}) {
        SCOPED_TRACE(cancelAt);
        reports.clear();
        std::atomic<bool> reached = false;
        std::atomic<bool> cancelled = false;
        hold = [&](float progress) {
            if (progress != cancelAt / 40.0f) return;
            reached = true;
            while (!cancelled) std::this_thread::yield();
        };
        Make(Frames(40), file).Start();
        while (!reached) std::this_thread::yield();
        // The worker's thread is parked in `hold` at this moment. Cancel has to come before the
        // release on the next line, or another frame could slip through.
        worker->Cancel();
        cancelled = true;
        AwaitEnd();

        EXPECT_EQ(worker->Result(), Worker::Outcome::Cancelled);
        EXPECT_FALSE(std::filesystem::exists(file));
        EXPECT_THAT(saves, IsEmpty());
        std::vector<float> expected;
        for (int i = 1; i <= cancelAt; ++i) expected.push_back(i / 40.0f);
        // For cancelAt 10 the list is 0.025 up to 0.25, then this 0: eleven reports.
        expected.push_back(0);
        EXPECT_THAT(reports, ElementsAreArray(expected));
    }
}

TEST_F(WorkerTest, WritesFramesAsTheyAreHandedOverAndACancelEndsItsWaitForTheNext) {
    std::vector<GifFrame> frames = Frames(3);
    Make(3, file).Start();
    for (GifFrame& frame : frames) {
        // The pause makes the worker run out of frames, so it has to wait for each one instead of
        // ending early.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        worker->Add(std::move(frame));
    }
    AwaitEnd();
    EXPECT_EQ(worker->Result(), Worker::Outcome::Saved);
    EXPECT_EQ(DecodedGif::Read(file).frames.size(), 3u);

    const std::filesystem::path second = folder.Path() / "second.gif";
    std::atomic<bool> reported = false;
    hold = [&](float) { reported = true; };
    Make(3, second).Start();
    worker->Add(Frames(1)[0]);
    while (!reported) std::this_thread::yield();
    // One frame of three was handed over, so the worker is left waiting for the second. If Cancel
    // didn't wake it, AwaitEnd would run to its deadline.
    worker->Cancel();
    AwaitEnd();
    EXPECT_EQ(worker->Result(), Worker::Outcome::Cancelled);
    EXPECT_FALSE(std::filesystem::exists(second));
}

TEST_F(WorkerTest, QuittingWhileItWritesWaitsForItAndLeavesNoFile) {
    Make(Frames(90, 100), file).Start();
    // Destroying the worker must block until its thread has ended, as the file is looked for
    // straight away. Ninety frames of 10,000 pixels keep the writing going past this point.
    worker.reset();
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_THAT(saves, IsEmpty());
}

}  // namespace
}  // namespace klomb
