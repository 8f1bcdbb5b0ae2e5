#include "game/online/worker.h"

#include <chrono>

#include "game/online/gif_encoder.h"
#include "platform/task.h"

namespace klomb {
namespace {

constexpr int kFrameMilliseconds = 46;  // five hundredths of a second once rounded
constexpr int kLoopForever = 0;

}  // namespace

std::atomic<int> Worker::workerId = 1;

Worker::Worker(int frameCount, std::filesystem::path filePath, int gifQuality,
               SavedCallback onFileSaved, ProgressCallback onFileSaveProgress)
    : _id(workerId++),
      _frameCount(frameCount),
      _filePath(std::move(filePath)),
      _gifQuality(gifQuality),
      _onFileSaved(std::move(onFileSaved)),
      _onFileSaveProgress(std::move(onFileSaveProgress)) {}

Worker::~Worker() {
    Cancel();
    _task.reset();
}

void Worker::Cancel() {
    {
        const std::lock_guard lock(_mutex);
        _isCanceled = true;
    }
    _handedOver.notify_all();
}

void Worker::Add(GifFrame frame) {
    {
        const std::lock_guard lock(_mutex);
        if (_taking) _frames.push_back(std::move(frame));
    }
    _handedOver.notify_all();
}

std::optional<GifFrame> Worker::Next(const std::function<bool()>& cancelled) {
    // The task's own abort comes without a word, so the wait looks up now and then.
    constexpr auto kLookUp = std::chrono::milliseconds(20);
    std::unique_lock lock(_mutex);
    while (_frames.empty() && !cancelled()) _handedOver.wait_for(lock, kLookUp);
    if (cancelled()) return std::nullopt;
    GifFrame frame = std::move(_frames.front());
    _frames.pop_front();
    return frame;
}

void Worker::Start() {
    if (!_task) _task = std::make_unique<Task>([this](const Task& task) { Run(task); });
}

void Worker::Run(const Task& task) {
    const auto cancelled = [&] { return _isCanceled || task.IsAborted(); };
    GifEncoder encoder(kLoopForever, _gifQuality);
    encoder.SetDelay(kFrameMilliseconds);
    bool opened = false;
    bool written = false;
    try {
        opened = encoder.Start(_filePath);
        for (int i = 0; opened && i < _frameCount; ++i) {
            const std::optional<GifFrame> frame = Next(cancelled);
            if (!frame) break;
            encoder.AddFrame(*frame);
            if (_onFileSaveProgress) {
                _onFileSaveProgress(_id, static_cast<float>(i + 1) / _frameCount);
            }
        }
        if (opened) written = encoder.Finish();
    } catch (const std::exception&) {
        // A frame of the wrong size, or no memory for one: the file would be unreadable.
        if (opened) (void)encoder.Finish();
    }
    {
        const std::lock_guard lock(_mutex);
        _frames = {};
        _taking = false;
    }
    // Read once, so that what is reported and what is left on disk agree.
    const bool stopped = cancelled();
    if (written && !stopped) {
        if (_onFileSaved) _onFileSaved(_id, _filePath.string());
        _outcome = Outcome::Saved;
        return;
    }
    // Only a file this work opened is removed: a path that could not be opened may be
    // someone else's.
    std::error_code ignored;
    if (opened) std::filesystem::remove(_filePath, ignored);
    if (_onFileSaveProgress) _onFileSaveProgress(_id, 0);
    _outcome = stopped ? Outcome::Cancelled : Outcome::Failed;
}

}  // namespace klomb
