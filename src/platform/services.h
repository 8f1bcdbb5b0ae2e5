#pragma once

#include <filesystem>
#include <string>

namespace klomb {

/// Where the online services are, who the game is to them and the keys they take, read from the
/// services file. An empty `url` or `uploadUrl` leaves that service unset, and the game uses its
/// local stand-in.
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

    /// Who the game is to the ad network: the pair for a phone, and the pair for anything else.
    struct Ads {
        std::string androidAppId;  ///< five decimal digits
        std::string androidToken;  ///< 32 hexadecimal digits
        std::string otherAppId;
        std::string otherToken;
    };

    Cloud cloud;
    GifHost gifHost;
    Ads ads;
};

}  // namespace klomb
