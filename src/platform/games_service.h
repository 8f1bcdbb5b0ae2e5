#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace klomb {

/// One line of a board, as the service ranks it.
struct BoardScore {
    int rank = 0;        ///< 1 for the best; equal scores share a rank
    std::string player;  ///< the service's identifier of the player
    std::string name;    ///< what the service calls that player
    int64_t score = 0;   ///< as it was reported
};

/// The phone's games service: a player who signs in, boards of whole-number scores named by
/// the service's identifiers, and the service's own screen of them. Answers come on the main
/// thread, at once or in a later frame.
class GamesService {
public:
    using Answer = std::function<void(bool success)>;
    using ScoresAnswer = std::function<void(std::vector<BoardScore> best)>;

    virtual ~GamesService() = default;

    virtual bool IsSignedIn() const = 0;
    /// The signed-in player's identifier; empty while nobody is signed in.
    virtual std::string PlayerId() const = 0;
    /// Signs in with no question to the player, as the game starts.
    virtual void SignInSilently(Answer answer) = 0;
    /// Asks the player to sign in.
    virtual void SignIn(Answer answer) = 0;
    /// Until the next sign-in that asks, a silent one fails.
    virtual void SignOut() = 0;
    /// A board keeps each player's best. Fails while nobody is signed in.
    virtual void ReportScore(std::string_view board, int64_t score, Answer answer) = 0;
    /// Opens the service's own screen of the boards, and tells whether it has one.
    virtual bool ShowBoards() = 0;
    /// At most `count` of the board's best, in rank order; none while nobody is signed in.
    virtual void LoadScores(std::string_view board, int count, ScoresAnswer answer) = 0;
};

}  // namespace klomb
