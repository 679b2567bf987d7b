#pragma once

class AdsManager;

/// Gives the advert manager its waiting panels, and draws what the advert provider shows: a driving tip on a card, or
/// for a banner on a slim line at the screen's edge.
void AddHouseCards(AdsManager& ads);
