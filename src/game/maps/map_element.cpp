/*
 * Fills one row of the map list and passes on what is done with it. `Show` copies a listing entry
 * into the texts and looks up the star in the stored favourites. A selection goes to the menu
 * above the row, a change of favourite goes to storage, and the picture comes later through
 * `SetMapPic`.
 */
#include "game/maps/map_element.h"

#include "engine/ui/ui.h"
#include "game/maps/community_maps_menu.h"
#include "game/maps/map_lists.h"

void MapElement::Show(const MapListing::Entry& map) {
    mapFileName = map.mapID;
    rating = map.rating;
    mapNameText->text = map.name;
    mapDescriptionText->text = map.description;
    mapAuthorText->text = map.author;
    mapRatingText->text = std::to_string(rating);
    // A rating of 0 leaves the text in the colour it already has.
    if (rating != 0) mapRatingText->color = rating > 0 ? likedColor : dislikedColor;
    for (Node* mark : hiddenMapMarks) mark->SetActive(!map.visible);
    ToggleStar(LevelEditorTools::IsMapInFavs(mapFileName));
}

void MapElement::SelectMyMap() {
    // A row outside such a menu ignores the selection.
    if (auto* browser = node.GetInParents<CommunityMapsMenu>()) browser->SelectMap(mapFileName);
}

void MapElement::ToggleFavorite(bool fav) {
    fav ? LevelEditorTools::AddMapToFavs(mapFileName) : LevelEditorTools::RemoveFromFavs(mapFileName);
    ToggleStar(fav);
}

void MapElement::ToggleStar(bool fav) {
    activeStar->SetActive(fav);
    inactiveStar->SetActive(!fav);
}

void MapElement::ToggleSelection(bool selected) {
    mainTab->selected = selected;
}

void MapElement::SetMapPic(TexturePtr tex) {
    mapPicImage->texture = std::move(tex);
    previewLoadingMessage->SetActive(false);
}
