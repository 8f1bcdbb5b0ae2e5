#pragma once

namespace klomb {

/// Where the replay recorder, and its camera, stand in a round.
enum class RecorderState {
    Paused,         ///< idle: a GIF is ready to share, an upload was cancelled, or nothing yet
    Ready,          ///< set up for the next run
    Recording,      ///< the camera films the run
    PreProcessing,  ///< the frames are read back and the file is being written
    Uploading,      ///< the player shared the file
};

}  // namespace klomb
