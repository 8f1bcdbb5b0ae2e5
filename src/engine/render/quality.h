#pragma once

namespace klomb {

enum class Quality {
    Full,    ///< multisampled edges, and many samples of the shadow map
    Thrifty  ///< edges smoothed by a filter, and one sample; for opaque pictures only
};

}  // namespace klomb
