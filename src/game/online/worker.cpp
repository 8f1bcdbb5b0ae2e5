#include "game/online/worker.h"

#include "game/online/gif_encoder.h"
#include "platform/task.h"

namespace klomb {
namespace {

constexpr int kFrameMilliseconds = 46;  // five hundredths of a second once rounded
constexpr int kLoopForever = 0;

}  // namespace

std::atomic<int> Worker::workerId = 1;

Worker::Worker(std::vector<GifFrame> frames, std::filesystem::path filePath, int gifQuality,
               SavedCallback onFileSaved, ProgressCallback onFileSaveProgress)
    : _id(workerId++),
      _frames(std::move(frames)),
      _filePath(std::move(filePath)),
      _gifQuality(gifQuality),
      _onFileSaved(std::move(onFileSaved)),
      _onFileSaveProgress(std::move(onFileSaveProgress)) {}

Worker::~Worker() {
    Cancel();
    _task.reset();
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
        for (size_t i = 0; opened && i < _frames.size() && !cancelled(); ++i) {
            encoder.AddFrame(_frames[i]);
            if (_onFileSaveProgress) {
                _onFileSaveProgress(_id, static_cast<float>(i + 1) / _frames.size());
            }
        }
        if (opened) written = encoder.Finish();
    } catch (const std::exception&) {
        // A frame of the wrong size, or no memory for one: the file would be unreadable.
        if (opened) (void)encoder.Finish();
    }
    _frames = {};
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
