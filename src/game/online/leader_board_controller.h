#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace klomb {

class GamesService;

/// The game's two boards on the games service: 0 the best single run, 1 the current character's
/// metres over all its runs. Signs the player in without a question as the game starts, gives
/// the installation an identifier of its own and reports scores in hundredths of a metre.
class LeaderBoardController final : public Component {
public:
    enum class LeaderboardType { Gamecenter, GooglePlay, AWS, None };

    /// One score on its way to a board, or one line read back from it.
    struct LeaderboardStruct {
        int64_t sScoreInt = 0;  ///< hundredths of a metre
        float sScoreFloat = 0;  ///< metres
        std::string sScoreString;
        std::string sUserName;
        int sBoardID = 0;
        LeaderboardType sType = LeaderboardType::None;
        int sRank = 0;
        std::string sUserID;
    };

    static constexpr int kBoardCount = 2;

    std::vector<std::string> GPGS_LeaderboardNames;  ///< the service's identifiers of the boards
    std::vector<std::string> GC_LeaderboardNames{"LSR", "TCD"};
    LeaderboardType DEVICE_ID = LeaderboardType::None;  ///< where scores go
    std::string INSTALL_ID;
    bool hasInit = false;  ///< the installation's identifier exists
    bool isAuthed = false;
    bool doAWS = false;        ///< also post each reported score to the cloud endpoint
    bool postDebug = false;    ///< log each report
    LeaderboardStruct mBoard;  ///< the last reported
    float zedrikScore = 0;     ///< metres: the second guest's record, from the cloud; not stored
    std::vector<LeaderboardStruct> LeadersList;  ///< the board last read, best first

    static void Describe(Schema<LeaderBoardController>& schema);
    void Validate(const Json& where, const Reader& reader) const override;
    /// Empty until one is created.
    static const Ref<LeaderBoardController>& Instance() { return instance; }

    /// Takes the place of `Instance`, or destroys its object if another has it.
    void OnCreate() override;
    void OnDestroy() override;

    void Auth();
    void CreateIdentity();
    void Init();
    /// Reports `board.sScoreFloat` metres to `board.sBoardID`, if a player is signed in.
    void Post(LeaderboardStruct board);
    void PostToGoogle();
    void PostToGameCenter();
    /// Copies the score being reported to the cloud endpoint, if it is configured.
    void PostToAWS();
    /// The service's own board screen if it has one, else `boardScreen`. Signed out, it asks the
    /// player to sign in and shows nothing yet.
    void ShowLeaderBoard();
    void LogIn();
    /// Takes the number of each "score" member of the cloud's answer; other kinds are passed over.
    void ParseZedrikScore(const Json& obj);
    /// Reads the best lines of a board into `LeadersList`, which it returns.
    const std::vector<LeaderboardStruct>& GetScores(int boardID);
    /// The signed-in player's identifier on the service, as `sUserID` carries it.
    std::string PlayerId() const;

    /// Metres as a board counts them, in hundredths, truncated towards zero and in 64 bits, so
    /// that no total overflows.
    static int64_t ToHundredths(float metres);

    Ref<Object> boardScreen;  ///< the game's own, for a service with none

private:
    void Report(const std::vector<std::string>& names);
    GamesService* Games() const;

    static inline Ref<LeaderBoardController> instance;
};

/// The component's `Instance`, or nullptr.
LeaderBoardController* Leaderboards();

}  // namespace klomb
