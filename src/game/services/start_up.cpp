/*
 * Leads the player through timed scenes and the privacy notice to the main menu. `PrivacyCheker`
 * goes straight to `LoadMenu` if the notice was accepted before, and otherwise waits for
 * `acceptPrivacy`, which starts the same routine. `GDPRScript` works apart from that path, in a
 * chain of callbacks that can load its form repeatedly.
 */
#include "game/services/start_up.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/storage/prefs.h"
#include "game/foundation/database_manager.h"
#include "game/foundation/economy.h"
#include "game/foundation/saved_keys.h"
#include "game/services/ads_manager.h"
#include "game/services/remote_services.h"
#include "platform/analytics/analytics.h"
#include "platform/desktop/desktop.h"

namespace {

void GrantFirstCoins() {
    if (Prefs::GetInt(FoundationKeys::kFirstTimeCoinsAdd) != 0) return;
    // The flag is set before the coins are added, so a run that stops in between cannot lead to a
    // second grant.
    Prefs::SetInt(FoundationKeys::kFirstTimeCoinsAdd, 1);
    DatabaseManager::AddCoins(Economy::Get().firstCoins);
}

// Logs and tests in one step: an empty error counts as success.
bool Failed(const std::string& error) {
    if (!error.empty()) Log::Error("{}", error);
    return !error.empty();
}

}  // namespace

void DelayedSceneLoad::OnStart() {
    // A delay of 0, as in `LoadMainScene`, loads within this call and sets no timer.
    if (seconds <= 0) return Scene::Load(nextSceneName);
    After(seconds, [this] { Scene::Load(nextSceneName); });
}

void AdsInitialization::OnStart() {
    // Requested before the delay begins, so the advert can load while the scene waits.
    if (AdsManager::Instance) AdsManager::Instance->LoadAd();
    DelayedSceneLoad::OnStart();
}

void PrivacyCheker::OnStart() {
    if (DatabaseManager::GetPrivacyDone() != 0) {
        Start(LoadMenu());
    } else {
        Privacypanel->SetActive(true);
        LoadingScreen->SetActive(false);
        Prefs::SetInt(FoundationKeys::kMyFreeSpins, Prefs::GetCount(FoundationKeys::kMyFreeSpins, 1) + 1);
    }
    // From here on both paths run the same steps, even while the panel is still waiting for an
    // answer.
    Analytics::LogEvent("game_start");
    GrantFirstCoins();
    if (FirebaseInitializer::instance) FirebaseInitializer::instance->FetchFireBase();
}

void PrivacyCheker::acceptPrivacy() {
    Start(LoadMenu());
    // Makes later starts skip the panel. `LoadMenu` has got no further than its first wait by now,
    // so this is stored before the menu loads.
    DatabaseManager::SetPrivacyDone();
}

Routine PrivacyCheker::LoadMenu() {
    Privacypanel->SetActive(false);
    LoadingScreen->SetActive(true);
    // Real seconds pass even while game time stands still. Without an advert manager both waits
    // still run, 2 + 3 = 5 seconds in all.
    co_await RealSeconds(kBeforeAdvert);
    if (AdsManager::Instance) AdsManager::Instance->ShowAdIfAvailable();
    co_await RealSeconds(kAfterAdvert);
    Scene::LoadInBackground("MyMainMenu");
}

void GDPRScript::OnStart() {
    service->Update({.underAgeOfConsent = false}, [this](const std::string& error) {
        // An error, or no form on offer, ends the matter for this run.
        if (!Failed(error) && service->FormAvailable()) LoadForm();
    });
}

void GDPRScript::LoadForm() {
    using adverts::ConsentService;
    service->LoadForm([this](ConsentService::Form form, const std::string& error) {
        if (Failed(error)) return;
        // Keeps the form beyond this callback, whose parameter is gone when it returns.
        _consentForm = form;
        if (service->ConsentStatus() != ConsentService::Status::Required) return;
        form.show([this](const std::string& showError) {
            // Loading again checks the status anew, so the round ends once consent is no longer
            // required or a step fails.
            if (!Failed(showError)) LoadForm();
        });
    });
}

void checkinternet::OnEnable() {
    // Looked up only on enabling: a connection that comes or goes later does not change the
    // button.
    if (skip_btn) skip_btn->SetActive(!Desktop::HasInternet());
}
