// The small advert banner, which the menu's panels put up and take down. Without an advert manager there is none.
#pragma once

#include "game/services/ads_manager.h"

namespace SmallBanner {

inline void Show() {
    if (AdsManager::Instance) AdsManager::Instance->TopBannerAdmobsmallnew();
}
inline void Hide() {
    if (AdsManager::Instance) AdsManager::Instance->DestoryBannersmallnew();
}

}  // namespace SmallBanner
