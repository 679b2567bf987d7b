#pragma once

/// "Proving/Mule": a plain truck on bare wheels, without a suspension rig. The reference for how vehicles handle.
void RegisterMule();
