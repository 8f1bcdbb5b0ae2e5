#pragma once

#include <memory>
#include <string>

#include "base/json.h"
#include "game/core/boot_controller.h"
#include "game/model/enums.h"
#include "game/online/local_gif_host.h"
#include "platform/http_client.h"

namespace klomb {

class GIFController;
class LeaderBoardController;
class MissionController;

/// The game's one client of the network. At boot it asks the game's own endpoint for the mission
/// definitions and then for the second guest's record, one after the other; it posts scores
/// there, and sends a finished replay to the GIF host and hands the link to the share sheet.
/// Every answer of 200 goes through one walker, `accessData`, which dispatches by key.
///
/// With no endpoint configured nothing is ever sent. With no upload address a replay is kept in
/// the data folder by a local host, which answers the way the real one does, with no link.
class CloudController final : public BootController {
public:
    enum class Status { NotReady, Ready, Initializing, Processing, Unboxing, Error };

    // Configuration, from the services file as the boot reaches this controller.
    std::string m_URL;     ///< the endpoint, whose path is "/prod/klomb-ind"
    std::string m_APIKey;  ///< sent in the "x-api-key" header; never logged
    std::string m_GiphyProdKey;
    std::string m_GiphyTestKey;

    bool getMissions = true;     ///< ask for the mission definitions at boot
    bool getZedrikScore = true;  ///< ask for the second guest's record at boot
    bool isTesting = false;      ///< upload with the GIF host's test key
    std::string m_Tags = "Klomb, FenwarpGames";
    bool postDebug = false;  ///< log requests and answers, never a key
    std::string shareText = "My shift at the office did not end well. Watch it in Klomb! #Klomb";
    std::string shareSubject = "Get Klomb: the office is out to get you";
    Ref<MissionController> m_MissionController;
    Ref<LeaderBoardController> m_LeaderboardController;
    Ref<GIFController> m_GifController;  ///< told when an upload has been answered

    std::string m_UploadFile;  ///< the replay being sent or shared, on this machine
    Site m_Site = Site::GIPHY;
    ShareType m_ShareType = ShareType::NATIVE;
    std::string m_ShareURL;  ///< the last uploaded replay's public link; empty if kept here
    Status m_Status = Status::NotReady;
    std::string m_ErrorCode;  ///< the last transport error

    static void Describe(Schema<CloudController>& schema);
    /// Empty until one has loaded.
    static const Ref<CloudController>& Instance() { return instance; }

    void Subscribe() override;
    void OnDestroy() override;
    /// LOAD_1_CLOUD: takes `Instance` (another one destroys its object), reads the services and
    /// starts the boot sequence. With an endpoint, the missions wait for its answer.
    void Load();

    /// Posts a score with the form fields "installID", "deviceID", "score" and "type".
    void SendScore(std::string p_installID, std::string p_deviceID, std::string p_score,
                   std::string p_type);
    /// Sends the replay at that path to the site; only GIPHY is served.
    void UploadFile(std::string p_filePath, Site p_site, ShareType p_share);
    /// Stops every request and sequence of this controller; no late answer reaches the game.
    void Cancel();
    /// The upload's answer named the link: shares the replay with it.
    void ShareURL(const std::string& p_url);
    /// Shares the last uploaded replay again, if there is one.
    void ReShareURL();

    /// Walks an answer depth first, keys in their written order. A 10-letter key that begins
    /// "MISSION" is a mission, "ZEDRIKCORE" the guest's record, and in an upload's answer the
    /// first "id" of letters, digits, "-" and "_" builds the link and shares; everything else
    /// is walked. Each object ends with AWS_CONNECTION_STATUS(true) and the missions' post-load.
    void accessData(const Json& obj);

    void Ready() { m_Status = Status::Ready; }
    /// Ready, with no error.
    void Reset();
    /// From Ready to Initializing; from elsewhere it logs, and goes ahead all the same.
    void Initialize();
    /// From Initializing to Processing, likewise.
    void Process();
    /// Fires AWS_CONNECTION_STATUS(false) and keeps the text.
    void Error(std::string p_error);

    /// The request behind each call, as it goes out.
    HttpRequest MissionsRequest() const;
    HttpRequest ZedrikScoreRequest() const;
    HttpRequest PostScoreToAWS(std::string p_installID, std::string p_deviceID, std::string p_score,
                               std::string p_type) const;
    HttpRequest UploadRequest(std::string bytes) const;

private:
    /// The endpoint is configured and there is a network to reach it.
    bool IsOnline() const;
    HttpClient* Network() const;
    /// Hands the replay to the share sheet beside this controller.
    void Share(const std::string& url);
    /// The replays kept on this machine when there is no GIF host to send them to.
    LocalGifHost KeptReplays() const;
    void WalkAnswer(std::string_view body, bool isUpload);
    void TakeUploadId(const Json& value);

    Sequence Boot();
    /// Sends one request to the endpoint and walks its answer; sets `*finished` at the end.
    Sequence Request(HttpRequest request, std::shared_ptr<bool> finished);
    Sequence Upload(std::string path);

    /// An upload's answer is being walked and has not shared yet.
    bool _shareOnId = false;
    bool _keptHere = false;  ///< the last upload went to the local host
    std::string _uploadUrl;
    std::string _publicHost;

    static inline Ref<CloudController> instance;
};

/// The controller's `Instance`, or nullptr.
CloudController* Cloud();

}  // namespace klomb
