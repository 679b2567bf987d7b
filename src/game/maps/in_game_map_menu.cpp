/*
 * Lets the player star and rate the map named by `GameState::mapToDownload`. The component keeps
 * no copy of either choice: an action writes to the stored lists, and `ShowStoredChoices` then
 * reads them back to set the star and the vote buttons.
 */
#include "game/maps/in_game_map_menu.h"

#include "engine/ui/ui.h"
#include "game/foundation/game_state.h"
#include "game/maps/level_web_handler.h"
#include "game/maps/map_lists.h"

using namespace LevelEditorTools;

void InGameMapMenu::OpenMenu() {
    menu->SetActive(true);
    ShowStoredChoices();
}

void InGameMapMenu::AddMapToFavs() {
    const std::string& map = GameState::mapToDownload;
    IsMapInFavs(map) ? RemoveFromFavs(map) : LevelEditorTools::AddMapToFavs(map);
    ShowStoredChoices();
}

void InGameMapMenu::VoteForMap(bool up) {
    if (DidIVoteForMap(GameState::mapToDownload)) return;
    // The stored vote is what blocks a second one, whether or not the request below gets through.
    AddMapToVoted(GameState::mapToDownload, up);
    LevelWebHandler::ChangeMapRating(GameState::mapToDownload, up);
    ShowStoredChoices();
}

void InGameMapMenu::ShowStoredChoices() {
    const std::optional<int> vote = DidIVoteForMap(GameState::mapToDownload);
    upvoteButton->interactable = downvoteButton->interactable = !vote;
    // Without a vote the optional equals neither 1 nor -1, so neither button is marked.
    upvoteButton->selected = vote == 1;
    downvoteButton->selected = vote == -1;

    const bool favourite = IsMapInFavs(GameState::mapToDownload);
    activeStar->SetActive(favourite);
    inactiveStar->SetActive(!favourite);
}
