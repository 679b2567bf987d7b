/*
 * Registers the two templates for name pills. Each builder turns the given root itself into the
 * pill through `AddPill`, which also hands the name's text to the label component, and then adds
 * badges in front of the name. The player's pill carries two badges and a click handler, the
 * drone's a single badge.
 */
#include "game/hud/name_labels.h"

#include "content/screens/hud/parts.h"
#include "engine/scene/template.h"

namespace {

/// A label is never shown at more than half its size.
constexpr float kLetterSize = 48;

kit::Box AddPill(Node& root, NameLabel& label) {
    const kit::Box pill = kit::Box(root).Horizontal().Backed().Pad(28, 16).Gap(16).MaxSize(720, kInfinity);
    root.Require<ui::Image>().radius = kit::kRound;
    pill->pivot = kit::kBottom;
    pill->takesPointer = false;
    label.PlayerName = pill.Heading("").FontSize(kLetterSize).OneLine();
    return pill;
}

Node& AddBadge(const kit::Box& pill, std::string icon) {
    Node& badge = pill.Icon(std::move(icon), kLetterSize).Accent();
    // Moves the badge before the name. Of two badges, the one added last stands first.
    badge.SetSiblingIndex(0);
    return badge;
}

}  // namespace

void RegisterNameLabels() {
    RegisterTemplate("UI/PlayerInfoPanel", [](Node& root) {
        auto& label = root.Add<PlayerInfoUI>();
        const kit::Box pill = AddPill(root, label);
        label.NormalBadge = AddBadge(pill, "steering");
        label.droneBadge = AddBadge(pill, "drone");
        root.Add<ui::Button>().clicked.Add([&label] { label.OfferToFollow(); });
    });
    RegisterTemplate("UI/DroneInfoPanel",
                     [](Node& root) { AddBadge(AddPill(root, root.Add<DroneInfoUI>()), "drone"); });
}
