// The menu's panels. Each builds itself under `screen`, hidden unless it is the first, and wires itself to the menu.
#pragma once

#include "content/screens/kit/hooks.h"
#include "content/screens/kit/kit.h"
#include "engine/storage/yaml.h"
#include "game/career/menu/main_menu.h"

namespace career_menu {

/// assets/career/menu.yaml.
const Yaml& Table();

/// Returns the vehicle's name plate, which is hidden.
Node& AddMainPanel(const kit::Box& screen, MainMenu& menu);
void AddProfile(const kit::Box& screen, MainMenu& menu);
/// Its vehicles stand at `stand`.
void AddShowroom(const kit::Box& screen, MainMenu& menu, Node& stand);
void AddModes(const kit::Box& screen, MainMenu& menu);
void AddLevelGrid(const kit::Box& screen, MainMenu& menu);
void AddSpinWheel(const kit::Box& screen, MainMenu& menu);
void AddSlotMachine(const kit::Box& screen, MainMenu& menu);
void AddRewardStore(const kit::Box& screen, MainMenu& menu);
// These two return what opens them.
kit::Action AddDailyBoard(const kit::Box& screen, MainMenu& menu);
kit::Action AddBonusBoard(const kit::Box& screen);

}  // namespace career_menu
