/*
 * Swaps two runs of numbers: with firstOfPaths 10, firstNew 15 and added 3, path object 12 becomes
 * 15 and new object 16 becomes 11.
 */
#include "game/editor/stamp_numbering.h"

int StampNumbering::Renumbered(int id) const {
    if (id < firstOfPaths) return id;
    return id < firstNew ? id + added : id + firstOfPaths - firstNew;
}
