/*
 * Collects the timings and triangle counts of frames and boils them down, with the memory the
 * process holds at that moment, to one JSON line, after which the collection starts again from
 * nothing.
 */
#include "drive/frame_stats.h"

#include <malloc.h>
#include <unistd.h>
#include <fstream>
#include <numeric>

#include <fmt/format.h>

namespace klomb {
namespace {

double Mean(const std::vector<float>& values) {
    return values.empty() ? 0 : std::reduce(values.begin(), values.end(), 0.0) / values.size();
}

// Takes a copy, since sorting must not disturb the caller's order.
float Percentile(std::vector<float> values, int percent) {
    std::ranges::sort(values);
    // Of 200 values the 99th percentile is the one at index 198. The percentage must stay below
    // 100, or the index would pass the end.
    return values.empty() ? 0 : values[values.size() * percent / 100];
}

double ResidentMegabytes() {
    double totalPages = 0;
    double residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1 << 20);
}

/// What the process holds from the allocator: unlike the resident set, it leaves out what the
/// allocator keeps back for later.
double HeapMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

}  // namespace

void FrameStats::Add(float simulationMs, float frameMs, int triangles) {
    _simulationMs.push_back(simulationMs);
    _frameMs.push_back(frameMs);
    // Frames that drew nothing are left out, so they do not pull the mean down.
    if (triangles > 0) _triangles.push_back(static_cast<float>(triangles));
}

std::string FrameStats::Report(int objects) {
    std::string line = fmt::format(
        R"({{"frames": {}, "sim_ms": {:.3f}, "sim_ms_p99": {:.3f}, "frame_ms": {:.3f}, )"
        R"("frame_ms_median": {:.3f}, "frame_ms_p99": {:.3f}, "triangles": {:.0f}, "objects": {}, )"
        R"("rss_mb": {:.1f}, "heap_mb": {:.1f}}})",
        _frameMs.size(), Mean(_simulationMs), Percentile(_simulationMs, 99), Mean(_frameMs),
        Percentile(_frameMs, 50), Percentile(_frameMs, 99), Mean(_triangles), objects,
        ResidentMegabytes(), HeapMegabytes());
    *this = {};
    return line;
}

}  // namespace klomb
