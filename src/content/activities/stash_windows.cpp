// What the stash hunt tells the player.
#include "content/activities/activities.h"
#include "content/activities/prizes.h"
#include "game/activities/stash/stash_manager.h"

namespace {

// One window serves every kind of find. Both headlines, the money row and the part column are
// built here, and each is handed to the manager through its own field, so that it can be dealt
// with apart from the rest.
void AddFindWindow(Node& canvas, StashManager& stash) {
    const kit::Window window(canvas, "Found!", 400);
    stash.StashCrateLabel = Headline(window, "package-variant", "Stash crate");
    stash.LockboxLabel = Headline(window, "lock-open", "Lockbox");

    const kit::Box money = window.Row().Justified(ui::Align::Stretch);
    stash.MoneyAmount = PrizeCard(money, "cash", "Money");
    stash.GoldAmount = PrizeCard(money, "coin", "Gold");
    stash.FoundStashMoneyAndGold = money;

    const kit::Box part = window.Column();
    // It starts without text, since this code does not know which part will be found.
    stash.MissingPartFoundText = Headline(part, "wrench", "");
    part.Caption("With all ten parts, your field find is yours to drive.").Centered();
    stash.FoundStashMissingPart = part;

    // The manager is captured by reference, so it has to outlive the button.
    window.Footer().Button("Collect", kit::kConfirmKeys, [&stash] { stash.CloseStashMessage(); }).Primary();
    stash.StashMessage = window.Hidden();
}

void AddLockboxNotices(const HudLayout& screen, StashManager& stash) {
    const kit::Window window(screen.canvas, "Lockbox!");
    Headline(window, "lock", "It blows up in about a minute");
    window.Text("Follow the red arrow to the red beam, and tap the crate in time to keep what is in it.").Centered();
    window.Footer().Button("Go", kit::kConfirmKeys, [&stash] { stash.CloseStashMessage(); }).Primary();
    stash.LockboxEnabledMessage = window.Hidden();

    // Both fields below get this one chip, so whatever is done through either shows on the same
    // piece of the HUD. It starts empty and hidden.
    const auto timer = screen.topCenter.Chip("lock", "").Named("Lockbox timer").Hidden();
    stash.LockboxTimer = timer;
    stash.LockboxTimeLeft = timer;
}

}  // namespace

void AddStashHunt(const HudLayout& screen) {
    // It lives to the end of the function, and so spans the manager's creation and the filling of
    // its fields.
    const Assembly assembly;
    auto& stash = Node::Create("StashManager").Add<StashManager>();
    AddFindWindow(screen.canvas, stash);
    AddLockboxNotices(screen, stash);
}
