#pragma once

#include <filesystem>
#include <string>

namespace klomb {

/// Where the online services are and the keys they take, read from the services file. An empty
/// `url` or `uploadUrl` leaves that service unset, and the game uses its local stand-in.
struct Services {
    struct Cloud {
        std::string url;     ///< the endpoint, https
        std::string apiKey;  ///< sent in a header, never logged
    };
    struct GifHost {
        std::string uploadUrl;   ///< the upload endpoint, https
        std::string publicHost;  ///< the host name of the public links
        std::string apiKey;
        std::string testKey;
    };

    Cloud cloud;
    GifHost gifHost;
};

}  // namespace klomb
