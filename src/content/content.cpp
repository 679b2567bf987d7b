#include "content/content.h"

#include "content/scenes/proving_ground.h"
#include "content/start_up/start_up.h"
#include "content/vehicles/mule.h"

void RegisterContent() {
    RegisterStartUp();
    RegisterMule();
    RegisterProvingGround();
}
