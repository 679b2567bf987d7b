#pragma once

/// Makes every template, scene and asset findable by name. Call it once the engine runs.
void RegisterContent();
