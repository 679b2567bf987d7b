// What free roam and the online game share about the game in progress, and the player's statistics.
#pragma once

#include <string>

enum class GameMode { None, Multiplayer, SinglePlayer };
enum class GameType { None, FreeRoam, CaptureTheFlag, TrailRace };
enum class Currency { Money, Gold, Cash };

struct StatsData {
    int Money = 0;
    int Gold = 0;
    int XP = 0;

    /// The text whose digest guards the stored record.
    std::string Dump() const;
    bool operator==(const StatsData&) const = default;
};

/// The fields last for one run and are never saved. An empty text means none.
struct GameState {
    static inline std::string CurrentVehicleID;
    static inline ::GameMode GameMode = ::GameMode::None;
    static inline ::GameType GameType = ::GameType::None;
    static inline std::string RoomName;
    static inline std::string Password;
    static inline std::string SceneName;
    static inline bool WaitingForRoom = false;
    static inline std::string PlayerName;
    static inline bool JustOpenedGame = true;
    static inline int TrailID = 0;
    static inline int TrailRaceBet = 0;
    static inline std::string mapToDownload;

    /// Sets the fields as a run finds them, and makes up the player's name if there is none yet.
    static void Begin();

    /// In a trail race or a game of capture the flag.
    static bool InContest() { return GameType == ::GameType::CaptureTheFlag || GameType == ::GameType::TrailRace; }
    static bool devRights();
    static int MaxPlayers();
    /// The name that other players see.
    static std::string playerName();

    /// Zeros when nothing is stored, or when the record does not match its digest.
    static StatsData LoadStatsData();
    static void SaveStatsData(const StatsData& stats);
    static void AddXP(int amount);
    /// Also tells the online service, when logged in. `Cash` is only reported.
    static void AddCurrency(int amount, Currency currency);
};
