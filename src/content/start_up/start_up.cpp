#include "content/start_up/start_up.h"

#include "content/sounds/cues.h"
#include "engine/scene/assets.h"
#include "engine/storage/yaml.h"
#include "game/services/ads_ids.h"

void RegisterStartUp() {
    RegisterCues();
    Assets::Register<AdsIDS>(AdsIDS::databaseName, [] { return Yaml::Load("services/adverts.yaml").As<AdsIDS>(); });
}
