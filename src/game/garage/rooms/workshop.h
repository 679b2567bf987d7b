#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "game/garage/part_groups.h"
#include "game/garage/power_parts.h"

/// Something that can be fitted, under the name by which its purchase is remembered.
struct Offer {
    std::string name;
    int price = 0;
};

/// The garage's till and work bay. It holds the chosen vehicle unmerged, so that every part can be changed.
class Workshop : public Component {
public:
    Pose stand;
    Ref<Node> vehicle;

    /// Its row's price, or that of its type's "DEFAULT" row.
    static Offer BodyPartOffer(PartType type, const std::string& name);
    /// Nothing for a stage that this kind of vehicle cannot have.
    std::optional<Offer> PowerPartOffer(PowerPartType type, int stage) const;
    /// Free once bought.
    int PriceOf(const Offer& offer) const;
    /// Pays from the player's money. With too little it changes nothing and answers false.
    bool Buy(const Offer& offer);
    /// Makes what the vehicle already wears free to go back to.
    void Own(const Offer& offer);

    int Stage(PowerPartType type) const;
    void SetStage(PowerPartType type, int stage);

    void Save() const;
    /// A copy of the vehicle as it is saved, for a test room to do with as it likes. It replaces the last one.
    Node& CopyForTest(const Pose& pose);
    void DropCopy();

    void OnCreate() override;

private:
    Ref<Node> copy_;
};
