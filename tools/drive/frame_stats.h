#pragma once

#include <string>
#include <vector>

namespace klomb {

/// The cost of the frames since the last report.
class FrameStats {
public:
    void Add(float simulationMs, float frameMs, int triangles);
    /// One JSON line, then starts again. `triangles` is the mean of the frames that were drawn.
    std::string Report(int objects);

private:
    std::vector<float> _simulationMs;
    std::vector<float> _frameMs;
    std::vector<float> _triangles;
};

}  // namespace klomb
