#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "game/online/gif_frame.h"

namespace klomb {

class Task;

/// Encodes the replay's frames into a looping GIF on a thread of its own, five hundredths of a
/// second a frame, each as soon as it is handed over, so that few are held at a time. It runs once.
/// The callbacks run on that thread, so they must only store values that are safe to read from
/// another (atomics); each carries the worker's id, so a report from a worker that is no longer
/// wanted can be told apart and ignored.
class Worker {
public:
    enum class Outcome { Working, Saved, Cancelled, Failed };

    using SavedCallback = std::function<void(int id, const std::string& path)>;
    using ProgressCallback = std::function<void(int id, float progress)>;  ///< 0..1

    /// Takes the next id; the first worker's is 1. The file will hold `frameCount` frames, handed
    /// over by `Add`.
    Worker(int frameCount, std::filesystem::path filePath, int gifQuality,
           SavedCallback onFileSaved, ProgressCallback onFileSaveProgress);
    /// Cancels the work and waits for it to end.
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    int Id() const { return _id; }
    /// Starts the work. Progress follows each frame: 1/n, 2/n ... 1; then the file is reported
    /// saved. A file that could not be written wholly is deleted and not reported; progress
    /// drops back to 0.
    void Start();
    /// The work stops before its next frame, deletes its file, reports progress 0 and never
    /// reports the file saved; a cancel that comes after the last frame but before the end
    /// does the same.
    void Cancel();
    /// The next frame, from any thread; those beyond `frameCount` are left out.
    void Add(GifFrame frame);
    /// Once it is past `Working`, everything the work wrote can be read.
    Outcome Result() const { return _outcome; }

private:
    void Run(const Task& task);
    /// The next frame handed over, or none once the work is cancelled.
    std::optional<GifFrame> Next(const std::function<bool()>& cancelled);

    static std::atomic<int> workerId;

    const int _id;
    const int _frameCount;
    std::mutex _mutex;
    std::condition_variable _handedOver;
    std::deque<GifFrame> _frames;  ///< handed over and not yet taken, under `_mutex`
    bool _taking = true;           ///< under `_mutex`: false once the work has ended
    std::filesystem::path _filePath;
    int _gifQuality;
    SavedCallback _onFileSaved;
    ProgressCallback _onFileSaveProgress;
    std::atomic<bool> _isCanceled = false;
    std::atomic<Outcome> _outcome = Outcome::Working;
    std::unique_ptr<Task> _task;
};

}  // namespace klomb
