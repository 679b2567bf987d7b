#pragma once

class AudioSource;
class Node;

/// Adds a source that plays the calm menu loop at the saved music volume.
AudioSource& AddMenuMusic(Node& node);
