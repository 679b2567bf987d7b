/*
 * Runs the profile screen on top of the stored preferences, which hold the choices themselves. The
 * buttons write an index or a name there, and the ticks, pictures and greeting are then drawn from
 * what is stored. `ContinueAvatar` marks the profile as answered, saves and shares the name, and
 * closes the screen.
 */
#include "game/career/menu/avatar.h"

#include <fmt/format.h>

#include "engine/core/text.h"
#include "engine/storage/prefs.h"
#include "engine/ui/widgets.h"
#include "game/career/menu/main_menu.h"
#include "game/career/menu/marks.h"
#include "game/career/menu/small_banner.h"
#include "game/career/progress.h"
#include "game/career/saved_keys.h"
#include "game/foundation/data_store.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/saved_keys.h"
#include "game/foundation/utility.h"
#include "game/services/remote_switches.h"
#include "platform/analytics/analytics.h"

namespace {

constexpr int kLevelsPerRank = 5;
constexpr int kTopRank = 5;

void PlaceTick(Node& tick, Node& button) {
    // Keeping the local pose gives the tick the same offset on whichever button it moves to.
    tick.SetParent(&button, Keep::LocalPose);
    tick.SetSiblingIndex(0);
}

}  // namespace

std::optional<std::string> Avatar::RankFor(int modeSelected, int levelsUnlocked) {
    const bool ranked = modeSelected == 0 || modeSelected == 1;
    if (ranked && levelsUnlocked < 0) return std::nullopt;
    // Integer division makes steps of five: counts 0 to 5 give rank 1, 6 gives 5 / 5 + 1 = 2, and
    // 26 gives 6, which is capped to "RANK 05". Modes other than 0 and 1 show the top rank
    // whatever the count.
    const int earned = std::max(levelsUnlocked - 1, 0) / kLevelsPerRank + 1;
    return fmt::format("RANK {:02}", ranked ? std::min(earned, kTopRank) : kTopRank);
}

std::string Avatar::PlayerName() {
    return Prefs::GetString(CareerKeys::kName, "Tobin Marsh");
}

bool Avatar::Confirmed() {
    return Prefs::GetInt(CareerKeys::kProfileOpened) != 0;
}

void Avatar::ShareName() {
    const std::string name = PlayerName();
    if (!Confirmed() || text::Trim(name).empty()) return;
    DataStore::SetString(FoundationKeys::kGeneratedName, Utility::CleanBadWords(name));
}

int Avatar::Character() const {
    return Career::StoredIndex(CareerKeys::kAvatar, int(charctersImg.size()));
}

int Avatar::Flag() const {
    return Career::StoredIndex(CareerKeys::kFlag, int(flagsprit.size()));
}

void Avatar::OnEnable() {
    ShowChoices();
    updateprogressbar();
    checkrank();
    InputField->Set(PlayerName());
    SmallBanner::Hide();
    // Called by hand so that the pictures are right at once, without waiting for the next frame.
    OnFrame();
}

void Avatar::OnFrame() {
    // Read again in each frame, which is why `GetCharct` and `GetFlag` need only store an index
    // and leave these images alone.
    CharctImg->texture = charctersImg.at(Character());
    flagimage->texture = flagsprit.at(Flag());
}

void Avatar::ShowChoices() const {
    PlaceTick(*tickcharct, *CharacterImg.at(Character()));
    PlaceTick(*tickflag, *flagimages.at(Flag()));
    ShowOnly(greetings, Career::StoredIndex(CareerKeys::kGreetings, int(greetings.size())));
}

void Avatar::updateprogressbar() const {
    slider->Set(float(Prefs::GetInt(CareerKeys::kWinsOnProfile)) / float(totalLevels));
}

void Avatar::checkrank() const {
    // A negative count yields no rank, and the label then keeps its present text.
    rank->text = RankFor(Prefs::GetInt(CareerKeys::kRank), DatabaseManager::GetLevelsUnlocked()).value_or(rank->text);
}

void Avatar::GetCharct(int Index) const {
    Prefs::SetInt(CareerKeys::kAvatar, Index);
    ShowChoices();
}

void Avatar::GetFlag(int index) const {
    Prefs::SetInt(CareerKeys::kFlag, index);
    // The flag's index also selects the greeting and its clip, so `flagimages`, `flagsprit`,
    // `greetings` and `countrygreetings` must keep the same order.
    Prefs::SetInt(CareerKeys::kGreetings, index);
    ShowChoices();
    cntrygreetings->clip = countrygreetings.at(index);
    cntrygreetings->Play();
}

void Avatar::GetName() const {
    Prefs::SetString(CareerKeys::kName, InputField->Value());
    ShareName();
}

void Avatar::ContinueAvatar() const {
    // Has to come before `GetName`, because `ShareName` gives up while the profile is unconfirmed
    // and a new player's first name would not be shared.
    Prefs::SetInt(CareerKeys::kProfileOpened, 1);
    GetName();
    MainMenu::Instance->characterCheck();
    node.SetActive(false);
    SmallBanner::Show();
    RemoteSwitches::ShowInterstitialIf(RemoteSwitches::kAvatarContinue);
    Analytics::LogEvent("Avatar_select");
}
