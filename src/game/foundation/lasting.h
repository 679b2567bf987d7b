#pragma once

#include "engine/scene/node.h"

/// For the `OnCreate` of a component that outlives scenes and of which there is only one: the first becomes `instance`,
/// and a later one destroys its node and gets false.
template <class T>
bool BecomeLastingInstance(Ref<T>& instance, T& candidate) {
    if (instance) {
        candidate.node.Destroy();
        return false;
    }
    instance = candidate;
    candidate.node.KeepAcrossScenes();
    return true;
}
