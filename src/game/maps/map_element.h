#pragma once

#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "game/maps/map_listing.h"

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// One map in the list of a `CommunityMapsMenu`.
class MapElement : public Component {
public:
    std::string mapFileName;  ///< The map's id.
    int rating = 0;

    Ref<ui::Button> mainTab;
    Ref<ui::Text> mapNameText, mapDescriptionText, mapRatingText, mapAuthorText;
    Color likedColor, dislikedColor;  ///< Of a rating above and below 0.
    Ref<Node> inactiveStar, activeStar;
    std::vector<Ref<Node>> hiddenMapMarks;  ///< Shown on a map that only its author sees.
    // Of a featured map.
    Ref<ui::Image> mapPicImage;
    Ref<Node> previewLoadingMessage;

    void Show(const MapListing::Entry& map);
    void SelectMyMap();
    void ToggleFavorite(bool fav);
    void ToggleStar(bool fav);
    void ToggleSelection(bool selected);
    void SetMapPic(TexturePtr tex);
};
