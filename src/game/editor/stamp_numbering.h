// The numbers of a map's extra objects once a stamp has added some. A rebuild places the objects of generation, then
// those of every stamp, then those of every path, so a stamp's new objects take their numbers before the paths'.
#pragma once

struct StampNumbering {
    int firstOfPaths = 0;  ///< The first path object's number before the stamp.
    int firstNew = 0;      ///< The stamp's first object's number as it was placed, after every other.
    int added = 0;         ///< Objects that the stamp placed.

    /// The number that object `id` gets in a rebuild.
    int Renumbered(int id) const;
};
