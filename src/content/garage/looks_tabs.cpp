// The tabs that change how a vehicle looks: parts, paint and wraps.
#include <fmt/format.h>

#include "content/garage/garage.h"
#include "content/vehicles/body/fittings.h"
#include "game/garage/body_parts_switcher.h"
#include "game/garage/wraps.h"

namespace garage {
namespace {

/// Something that takes a colour, and what a first coat costs.
struct Paintable {
    Option option;
    std::function<void(Color)> paint;
};

// The callbacks hold references to the switcher and to elements of its partGroups, so both must
// outlive the list and partGroups must not be resized meanwhile.
std::vector<Paintable> PaintablesOf(BodyPartsSwitcher& body) {
    const auto priced = [](const char* name) { return Workshop::BodyPartOffer(PartType::Other, name); };
    std::vector<Paintable> all{
        {{"Body"}, [&body](Color color) { body.BodyColor = color; }},
        {{"Rims", priced("RimPaint")}, [&body](Color color) { body.FRimsColor = body.RRimsColor = color; }},
        {{"Beadlocks", priced("BeadlockPaint")},
         [&body](Color color) { body.FBeadlocksColor = body.RBeadlocksColor = color; }}};
    for (PartGroup& group : body.partGroups) {
        // A group needs a fitted part with something to draw, so the targets reflect what is
        // installed when the tab is filled.
        if (!group.Paintable || !group.Installed() || !group.Installed()->GetInChildren<MeshRenderer>()) continue;
        // These groups all carry the same BodyPartPaint offer, unlike rims and beadlocks, which
        // have one each.
        all.push_back({{Spoken(group.GroupName), priced("BodyPartPaint")}, [&group](Color color) {
                           group.color = color;
                           group.PaintPart();
                       }});
    }
    return all;
}

/// Saves the vehicle once it has been washed clean.
Routine Wash(Workshop& workshop, BodyPartsSwitcher& body) {
    body.WashVehicle();
    co_await Until([&body] { return !body.Washing; });
    // Rows::Action saves as soon as the routine has been started, so the finished wash needs a
    // save of its own.
    workshop.Save();
}

}  // namespace

void FillParts(const Rows& rows) {
    auto& body = rows.Part<BodyPartsSwitcher>();
    for (PartGroup& group : body.partGroups) {
        std::vector<Option> options;
        for (const Node* part : group.Parts) {
            // One option is pushed for each part, even a null one, so an option's index is also
            // its index in group.Parts. The first is Stock whatever its node is called, and has no
            // offer.
            if (options.empty()) {
                options.push_back({"Stock"});
            } else if (!part || part->name == body::kNoPart) {
                options.push_back({"None"});
            } else {
                options.push_back({Spoken(part->name), Workshop::BodyPartOffer(group.partType, part->name)});
            }
        }
        rows.Choice(Spoken(group.GroupName), options, group.InstalledPart, [&body, &group](int part) {
            body.InstallBodyPart(group, part);
            body.UpdateDirtiness();
        });
    }
}

void FillPaint(const Rows& rows) {
    auto& body = rows.Part<BodyPartsSwitcher>();
    const std::vector<Paintable> targets = PaintablesOf(body);
    // Shared by the dropdown and the palette, which both outlast this call. Picking Rims stores 1,
    // and the next colour then goes to targets.at(1). Rows::Choice charges before it stores, so an
    // unpaid target is not reached.
    const auto chosen = std::make_shared<int>(0);
    std::vector<Option> options;
    for (const Paintable& target : targets) options.push_back(target.option);
    rows.Choice("What to paint", options, 0, [chosen](int target) { *chosen = target; });
    rows.Colors([&body, targets, chosen](Color color) {
        targets.at(*chosen).paint(color);
        body.UpdateColor(false);
    });
    rows.Switch("Gloss", body.GlossyPaint, [&body](bool on) {
        body.GlossyPaint = on;
        body.UpdateColor(false);
    });
    rows.Action("Wash", [&workshop = rows.workshop, &body] { workshop.Start(Wash(workshop, body)); });
}

void FillWraps(const Rows& rows) {
    auto& body = rows.Part<BodyPartsSwitcher>();
    // A wrap's design, colour and placement are set together, so each control passes its own new
    // value and reads the other two from the switcher at that moment.
    const auto show = [&body](int id, Color color, Vec4 coords) { body.ChangeCurrentWrap(id, color, coords); };
    // None takes index 0, which makes the option index the wrap id. The search stops at the first
    // id without a picture: with pictures 1 to 3 the list ends at Design 3, and a gap would hide
    // the later ones.
    std::vector<Option> options{{"None"}};
    while (WrapPicture(int(options.size()))) options.push_back({fmt::format("Design {}", options.size())});
    rows.Choice("Wrap", options, body.AppliedWrapID,
                [&body, show](int id) { show(id, body.WrapColor, body.WrapCoords); });
    rows.Colors([&body, show](Color color) { show(body.AppliedWrapID, color, body.WrapCoords); });

    // The current coordinates are copied when the slider moves, not when it is built, so the other
    // three keep what their sliders have set since.
    const auto addCoordinate = [&](const char* label, int axis, float min, float max) {
        rows.Slider(label, min, max, body.WrapCoords[axis], [&body, show, axis](float value) {
            Vec4 coords = body.WrapCoords;
            coords[axis] = value;
            show(body.AppliedWrapID, body.WrapColor, coords);
        });
    };
    addCoordinate("Along", 0, -0.5f, 0.5f);
    addCoordinate("Up", 1, -0.5f, 0.5f);
    // Squeeze drives component 3 and Flatten component 2, so the order of the rows is not the
    // order of the indices.
    addCoordinate("Squeeze", 3, 0.5f, 2);
    addCoordinate("Flatten", 2, 0.5f, 2);

    // This row is built without a refill, so the callbacks below capture the one from the outer
    // rows.
    const Rows buttons(rows.list.Row().Justified(kit::Align::Stretch), rows.workshop);
    buttons.Action("Keep as a layer", [&body, show, refill = rows.refill] {
        // The wrap is shown with its current values, then baked, and only then reset to id 0.
        // Resetting first would leave nothing of the design to bake. The refill comes last so that
        // the controls start from the reset values.
        show(body.AppliedWrapID, body.WrapColor, body.WrapCoords);
        body.BakeWrap();
        show(0, body.WrapColor, kWholeWrap);
        refill();
    });
    buttons.Action("Strip all", [&body, show, refill = rows.refill] {
        show(0, body.WrapColor, kWholeWrap);
        body.ClearWraps();
        refill();
    });
}

}  // namespace garage
