/*
 * Deals out the tips in file order, one a call, keeping its place in the preferences.
 */
#include "content/screens/tips.h"

#include "content/screens/saved_keys.h"
#include "engine/scene/assets.h"
#include "engine/storage/prefs.h"
#include "engine/storage/yaml.h"

Tip NextTip() {
    const auto tips = Assets::Cached<std::vector<Tip>>("Tips", [] {
        const Yaml file = Yaml::Load("tips.yaml");
        std::vector<Tip> all;
        for (const Yaml& tip : file.Items()) all.push_back({tip.Key(), tip.Scalar()});
        if (all.empty()) file.Fail("there must be a tip");
        return all;
    });
    // The remainder wraps the stored count, also after the list got shorter: with 5 tips a stored
    // 5 gives index 0.
    const size_t index = static_cast<size_t>(Prefs::GetInt(ScreenKeys::kNextTip)) % tips->size();
    Prefs::SetInt(ScreenKeys::kNextTip, static_cast<int>(index) + 1);
    return tips->at(index);
}
