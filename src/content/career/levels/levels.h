#pragma once

/// The scenes "RockParkNG" and "MyGamePlay", the forty level templates, and what they are built from.
void RegisterLevels();
