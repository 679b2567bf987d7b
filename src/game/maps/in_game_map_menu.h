#pragma once

#include "engine/scene/node.h"

namespace ui {
class Button;
}

/// The menu of the community map that is being driven: a favourite's star, and one vote for good.
class InGameMapMenu : public Component {
public:
    Ref<Node> menu;
    Ref<Node> activeStar, inactiveStar;
    Ref<ui::Button> upvoteButton, downvoteButton;

    void OpenMenu();
    /// Takes it out again if it is among them.
    void AddMapToFavs();
    void VoteForMap(bool up);

private:
    void ShowStoredChoices();
};
