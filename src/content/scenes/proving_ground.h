#pragma once

/// "ProvingGround": the mule among hills, for trying out handling and light.
void RegisterProvingGround();
