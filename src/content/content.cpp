#include "content/content.h"

#include "content/scenes/proving_ground.h"
#include "content/vehicles/mule.h"

void RegisterContent() {
    RegisterMule();
    RegisterProvingGround();
}
