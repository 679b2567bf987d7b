#pragma once

/// "Wraps/Wrap1" to "Wraps/Wrap6": stripes, flames, camouflage, a chequered tail, shards and contour lines.
void RegisterWrapPictures();
